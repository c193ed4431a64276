#include "platform/Vudove/PlayerPort.h"

#include "platform/Vudove/PackedTime.h"
#include "platform/Vudove/PlaySession.h"
#include "platform/Vudove/SoundOutput.h"
#include "platform/Vudove/SurfaceRegistry.h"

#include <cmath>
#include <new>

namespace Vudove
{

CPlayerPort::CPlayerPort(int number) : m_number(number), m_shared(std::make_shared<tagPortShared>(number)) {}

CPlayerPort::~CPlayerPort()
{
    Shutdown();
}

void CPlayerPort::Shutdown()
{
    Stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_source = ESource::None;
    m_buffer.reset();
    m_path.clear();
    CSoundOutput::Instance().Release(m_number);
}

bool CPlayerPort::Fail(unsigned error)
{
    m_shared->lastError = error;
    return false;
}

std::shared_ptr<CPlaySession> CPlayerPort::Session()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_session;
}

// ---- stream mode ------------------------------------------------------------

bool CPlayerPort::SetStreamOpenMode(unsigned mode)
{
    if (mode != RDX_STREAM_REALTIME && mode != RDX_STREAM_FILE)
        return Fail(RDX_ERR_PARAMETER);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != ESource::None)
        return Fail(RDX_ERR_ORDER);
    m_openMode = mode;
    return true;
}

bool CPlayerPort::OpenStream(const unsigned char* head, unsigned headSize, unsigned bufferSize)
{
    if (!head || headSize < StreamFormat::kStreamHeaderSize || bufferSize < RDX_MIN_SOURCE_BUF ||
        bufferSize > RDX_MAX_SOURCE_BUF)
        return Fail(RDX_ERR_PARAMETER);
    StreamFormat::tagStreamHeader header{};
    if (!StreamFormat::DecodeStreamHeader(head, headSize, header))
        return Fail(RDX_ERR_HEADER);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != ESource::None)
        return Fail(RDX_ERR_ORDER);
    try
    {
        m_buffer = std::make_shared<StreamFormat::CStreamBuffer>(bufferSize);
    }
    catch (const std::bad_alloc&)
    {
        return Fail(RDX_ERR_ALLOC);
    }
    m_header = header;
    m_source = ESource::Stream;
    m_shared->realTime = m_openMode == RDX_STREAM_REALTIME;
    m_shared->ResetPictureStats();
    return true;
}

bool CPlayerPort::CloseStream()
{
    Stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != ESource::Stream)
        return Fail(RDX_ERR_ORDER);
    m_buffer.reset();
    m_source = ESource::None;
    return true;
}

bool CPlayerPort::InputData(const unsigned char* data, unsigned size)
{
    std::shared_ptr<StreamFormat::CStreamBuffer> buffer;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        buffer = m_buffer;
    }
    if (!buffer)
        return Fail(RDX_ERR_ORDER);
    // More than the whole buffer would never fit: refused for good, not "full".
    if (!data || size == 0 || size > buffer->Capacity())
        return Fail(RDX_ERR_PARAMETER);
    // Pictures this large are never decoded: keeping their data would only fill memory.
    if (m_shared->pictureTooLarge.load())
        return Fail(RDX_ERR_PICTURE_TOO_LARGE);
    if (buffer->Write(data, size))
        return true;
    ++m_shared->refusedInputs;
    return Fail(RDX_ERR_BUFFER_FULL);
}

bool CPlayerPort::ResetSourceBuffer()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != ESource::Stream)
        return Fail(RDX_ERR_ORDER);
    if (m_session)
        m_session->Reset();
    else
        m_buffer->Reset();
    return true;
}

unsigned CPlayerPort::SourceBufferRemain()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_buffer ? static_cast<unsigned>(m_buffer->Size()) : 0;
}

// ---- file mode --------------------------------------------------------------

bool CPlayerPort::OpenFile(const char* path)
{
    if (!path || !*path)
        return Fail(RDX_ERR_PARAMETER);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != ESource::None)
        return Fail(RDX_ERR_ORDER);
    StreamFormat::CStreamDemuxer demuxer;
    StreamFormat::tagFileSpan span;
    if (!demuxer.OpenFile(path) || !demuxer.ScanSpan(span))
        return Fail(RDX_ERR_OPEN_FILE);
    m_path = path;
    m_span = span;
    m_source = ESource::File;
    m_shared->realTime = false;
    m_shared->ResetPictureStats();
    return true;
}

bool CPlayerPort::CloseFile()
{
    Stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != ESource::File)
        return Fail(RDX_ERR_ORDER);
    m_path.clear();
    m_source = ESource::None;
    return true;
}

bool CPlayerPort::SetFileEndCallback(RDX_FILE_END_CB callback, void* user)
{
    std::lock_guard<std::mutex> lock(m_shared->callbackMutex);
    m_shared->callbacks.fileEnd = callback;
    m_shared->callbacks.fileEndUser = user;
    return true;
}

bool CPlayerPort::GetFileTimeEx(unsigned* begin, unsigned* end, unsigned* reserved)
{
    if (!begin || !end)
        return Fail(RDX_ERR_PARAMETER);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != ESource::File)
        return Fail(RDX_ERR_ORDER);
    *begin = PackWallTime(m_span.firstWallUs);
    *end = PackWallTime(m_span.lastWallUs);
    if (reserved)
        *reserved = 0;
    return true;
}

unsigned CPlayerPort::FileTime()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source != ESource::File)
        return Fail(RDX_ERR_ORDER), 0;
    return static_cast<unsigned>((m_span.lastMediaUs - m_span.firstMediaUs + 500000) / 1000000);
}

bool CPlayerPort::SetPlayPos(float fraction)
{
    if (!(fraction >= 0.0f && fraction <= 1.0f))
        return Fail(RDX_ERR_PARAMETER);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source == ESource::Stream)
        return Fail(RDX_ERR_NOT_SUPPORTED);
    if (m_source != ESource::File || !m_session)
        return Fail(RDX_ERR_ORDER);
    m_session->Seek(fraction);
    return true;
}

float CPlayerPort::PlayPos()
{
    const std::int64_t shown = m_shared->shownMediaUs;
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::int64_t length = m_span.lastMediaUs - m_span.firstMediaUs;
    if (m_source != ESource::File || shown == kNoMediaTime || length <= 0)
        return 0.0f;
    const double fraction = static_cast<double>(shown - m_span.firstMediaUs) / static_cast<double>(length);
    return static_cast<float>(fraction < 0 ? 0 : (fraction > 1 ? 1 : fraction));
}

// ---- playing ----------------------------------------------------------------

bool CPlayerPort::Play(void* window)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_source == ESource::None)
        return Fail(RDX_ERR_ORDER);
    tagPortShared& shared = *m_shared;
    shared.window = window;
    shared.paused = false;
    shared.stepping = false;
    shared.stepRequests = 0;
    if (m_session)
    {
        m_session->Wake();
        return true;
    }
    shared.speedStep = 0;
    shared.shownMediaUs = kNoMediaTime;
    shared.firstShownMediaUs = kNoMediaTime;
    shared.packedTime = kNoPackedTime;
    tagPlaySource source;
    source.isFile = m_source == ESource::File;
    source.path = m_path;
    source.header = m_header;
    source.buffer = m_buffer;
    try
    {
        auto session = std::make_shared<CPlaySession>(m_shared, std::move(source));
        if (!session->Start())
            return Fail(RDX_ERR_THREAD);
        m_session = std::move(session);
    }
    catch (const std::bad_alloc&)
    {
        return Fail(RDX_ERR_ALLOC);
    }
    return true;
}

bool CPlayerPort::Stop()
{
    std::shared_ptr<CPlaySession> session;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        session.swap(m_session);
    }
    if (!session)
        return true;
    session->Stop(); // outside the lock: the display callback may call into this port
    CSurfaceRegistry::Instance().Clear(m_shared->window, m_number);
    m_shared->window = nullptr;
    m_shared->paused = false;
    m_shared->stepping = false;
    m_shared->speedStep = 0;
    return true;
}

bool CPlayerPort::Pause(bool pause)
{
    const std::shared_ptr<CPlaySession> session = Session();
    if (!session)
        return Fail(RDX_ERR_ORDER);
    m_shared->paused = pause;
    if (!pause)
        m_shared->stepping = false;
    session->Wake();
    return true;
}

bool CPlayerPort::ChangeSpeed(int step)
{
    const std::shared_ptr<CPlaySession> session = Session();
    if (!session)
        return Fail(RDX_ERR_ORDER);
    const int wanted = m_shared->speedStep + step;
    if (wanted > RDX_MAX_SPEED_STEP || wanted < RDX_MIN_SPEED_STEP)
        return Fail(RDX_ERR_SPEED_LIMIT);
    m_shared->speedStep = wanted;
    m_shared->paused = false;
    session->Wake();
    return true;
}

bool CPlayerPort::Fast()
{
    return ChangeSpeed(1);
}

bool CPlayerPort::Slow()
{
    return ChangeSpeed(-1);
}

bool CPlayerPort::OneByOne()
{
    const std::shared_ptr<CPlaySession> session = Session();
    if (!session)
        return Fail(RDX_ERR_ORDER);
    m_shared->stepping = true;
    m_shared->paused = false;
    ++m_shared->stepRequests;
    session->Wake();
    return true;
}

bool CPlayerPort::ThrowBFrameNum(unsigned count)
{
    m_shared->throwBFrames = count;
    return true;
}

bool CPlayerPort::SetDisplayBuf(unsigned pictures)
{
    if (pictures < RDX_MIN_DISPLAY_BUF || pictures > RDX_MAX_DISPLAY_BUF)
        return Fail(RDX_ERR_PARAMETER);
    m_shared->displayBuffers = pictures;
    if (const std::shared_ptr<CPlaySession> session = Session())
        session->SetDisplayBuffers(pictures);
    return true;
}

bool CPlayerPort::SetDisplayMode(unsigned mode)
{
    if (mode != RDX_DISPLAY_BY_TIME && mode != RDX_DISPLAY_AT_ONCE)
        return Fail(RDX_ERR_PARAMETER);
    m_shared->displayMode = mode;
    return true;
}

bool CPlayerPort::SetDisplayCallback(RDX_DISPLAY_CB callback)
{
    std::lock_guard<std::mutex> lock(m_shared->callbackMutex);
    m_shared->callbacks.display = callback;
    return true;
}

bool CPlayerPort::RegisterDrawFun(RDX_DRAW_CB callback, int user)
{
    std::lock_guard<std::mutex> lock(m_shared->callbackMutex);
    m_shared->callbacks.draw = callback;
    m_shared->callbacks.drawUser = user;
    return true;
}

bool CPlayerPort::SetDisplayRegion(unsigned regionNumber, const RDX_RECT* rect, int enable)
{
    if (regionNumber != 0)
        return Fail(RDX_ERR_NOT_SUPPORTED);
    const bool whole = !rect || !enable;
    if (!whole && (rect->left < 0 || rect->top < 0 || rect->right <= rect->left || rect->bottom <= rect->top))
        return Fail(RDX_ERR_PARAMETER);
    std::lock_guard<std::mutex> lock(m_shared->callbackMutex);
    m_shared->callbacks.regionEnabled = !whole;
    m_shared->callbacks.region = whole ? RDX_RECT{} : *rect;
    return true;
}

bool CPlayerPort::GetPictureSize(unsigned* width, unsigned* height)
{
    if (!width || !height)
        return Fail(RDX_ERR_PARAMETER);
    if (m_shared->width <= 0)
        return Fail(RDX_ERR_NO_PICTURE);
    *width = static_cast<unsigned>(m_shared->width.load());
    *height = static_cast<unsigned>(m_shared->height.load());
    return true;
}

bool CPlayerPort::GetPictureStats(RDX_PICTURE_STATS* stats)
{
    if (!stats)
        return Fail(RDX_ERR_PARAMETER);
    stats->shown = m_shared->shownPictures;
    stats->droppedQueueFull = m_shared->droppedQueueFull;
    stats->decodeErrors = m_shared->decodeErrors;
    stats->lateRestarts = m_shared->lateRestarts;
    stats->refusedInputs = m_shared->refusedInputs;
    stats->skippedBehind = m_shared->skippedBehind;
    return true;
}

std::int64_t CPlayerPort::PlayStartMediaUs() const
{
    return m_source == ESource::File ? m_span.firstMediaUs : m_shared->firstShownMediaUs.load();
}

unsigned CPlayerPort::PlayedTime()
{
    const std::int64_t shown = m_shared->shownMediaUs;
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::int64_t start = PlayStartMediaUs();
    if (shown == kNoMediaTime || start == kNoMediaTime || shown < start)
        return 0;
    return static_cast<unsigned>((shown - start) / 1000000);
}

unsigned CPlayerPort::SpecialData()
{
    return m_shared->packedTime;
}

} // namespace Vudove
