#include "platform/Vudove/PortDecoder.h"

#include "platform/Vudove/PortPresenter.h"
#include "platform/Vudove/SoundOutput.h"

namespace Vudove
{
namespace
{
constexpr AVRational kMicroseconds = {1, 1000000};

// Frame threads hold back a picture each until more data or the end of the
// data comes: only files (which end) use them.  Streams use slice threads,
// which add no delay, and only for large pictures: waking a crew of threads
// for a small picture costs more than decoding it (a live view runs dozens).
constexpr int kSingleThreadPixels = 1280 * 720;
constexpr int kMostSliceThreads = 4;

// A transport stream read without probing gives no picture size before the first
// picture: the stream header's size stands in.  Unknown sizes count as large.
void ChooseThreads(AVCodecContext& context, const tagPlaySource& source)
{
    if (source.isFile)
    {
        context.thread_count = 0; // as many as the machine has
        context.thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
        return;
    }
    const bool known = context.width > 0 && context.height > 0;
    const int width = known ? context.width : source.header.width;
    const int height = known ? context.height : source.header.height;
    const bool small = width > 0 && height > 0 && width * height <= kSingleThreadPixels;
    context.thread_count = small ? 1 : kMostSliceThreads;
    context.thread_type = FF_THREAD_SLICE;
}

// A picture of more pixels than any supported device sends is refused: the decoder's frames
// follow the size a stream declares, so one hostile stream could otherwise take the memory of
// every preview.
constexpr std::int64_t kMostPicturePixels = RDX_MAX_PICTURE_PIXELS;

bool TooLarge(int width, int height)
{
    return static_cast<std::int64_t>(width) * height > kMostPicturePixels;
}

AVDiscard SkipLevel(unsigned throwBFrames)
{
    if (throwBFrames == 0)
        return AVDISCARD_DEFAULT;
    return throwBFrames == 1 ? AVDISCARD_BIDIR : AVDISCARD_NONREF;
}
} // namespace

CPortDecoder::CPortDecoder(tagPortShared& shared, CFrameQueue& queue, tagPlaySource source)
    : m_shared(shared), m_queue(queue), m_source(std::move(source)), m_packet(av_packet_alloc())
{
}

void CPortDecoder::ShowOnThisThread(CPortPresenter& presenter)
{
    m_presenter = &presenter;
    m_source.buffer->SetWaitHook([this] { return m_presenter->ShowDue(); });
}

void CPortDecoder::StopShowing()
{
    if (m_presenter)
        m_source.buffer->SetWaitHook({});
    m_presenter = nullptr;
}

void CPortDecoder::RequestStop()
{
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_stop = true;
    }
    m_requested.notify_all();
    if (m_source.buffer)
        m_source.buffer->Abort();
}

void CPortDecoder::RequestSeek(double fraction)
{
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_seek = true;
        m_seekFraction = fraction;
        m_queue.Clear(); // inside the lock: a decoder that sees the request sees the clear
    }
    m_requested.notify_all();
}

void CPortDecoder::RequestReset()
{
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        m_reset = true;
        m_queue.Clear();
        if (m_source.buffer)
        {
            m_source.buffer->Reset();
            m_source.buffer->Abort(); // out of a blocking read, to reopen on the new data
        }
    }
    m_requested.notify_all();
}

bool CPortDecoder::Stopping()
{
    std::lock_guard<std::mutex> lock(m_requestMutex);
    return m_stop;
}

void CPortDecoder::Run()
{
    LetWakersFinishTheirTurn();
    m_generation = m_queue.Generation();
    while (!Stopping())
    {
        if (!Open())
        {
            if (m_source.isFile)
            {
                m_shared.lastError = RDX_ERR_OPEN_FILE;
                return;
            }
            continue; // garbage or an abort before the tables: try on the next data
        }
        ReadUntilBreak();
    }
}

bool CPortDecoder::Open()
{
    FlushDecoders();
    m_waitKey = true;
    m_catchUp.Reset();
    if (m_source.isFile)
        return m_demuxer.OpenFile(m_source.path);
    m_source.buffer->ClearAbort();
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        if (m_stop)
            return false;
        m_reset = false;
        m_generation = m_queue.Generation();
    }
    return m_demuxer.OpenStream(m_source.header, *m_source.buffer);
}

bool CPortDecoder::HandleRequests()
{
    bool seek = false;
    double fraction = 0;
    {
        std::lock_guard<std::mutex> lock(m_requestMutex);
        if (m_stop)
            return false;
        seek = m_seek;
        fraction = m_seekFraction;
        m_seek = false;
        m_generation = m_queue.Generation();
    }
    if (seek)
    {
        m_demuxer.SeekFraction(fraction);
        FlushDecoders();
        m_waitKey = true;
        m_catchUp.Reset();
    }
    return true;
}

void CPortDecoder::WaitForRequest()
{
    std::unique_lock<std::mutex> lock(m_requestMutex);
    m_requested.wait(lock, [this] { return m_stop || m_seek || m_reset; });
}

void CPortDecoder::ReadUntilBreak()
{
    StreamFormat::tagDemuxedFrame frame;
    while (HandleRequests())
    {
        const int result = m_demuxer.Read(frame);
        if (result == 1)
        {
            Process(frame);
            continue;
        }
        if (!m_source.isFile)
            return; // aborted (stop or reset) or broken: reopen on what comes next
        DrainAtEnd();
        if (m_queue.Push({EQueuedKind::End, nullptr, 0, -1}, false, m_generation) ==
            CFrameQueue::EPush::Queued)
            WaitForRequest();
    }
}

void CPortDecoder::Process(const StreamFormat::tagDemuxedFrame& frame)
{
    if (frame.kind == StreamFormat::EMediaKind::Video)
    {
        if (!EnsureDecoder(m_video, m_videoParameters, frame.parameters, true))
            return;
        if (m_waitKey && !frame.key)
            return; // a new stream or a seek starts at a key frame
        m_waitKey = false;
        if (SkipToCatchUp(frame.key))
        {
            ++m_shared.skippedBehind;
            return;
        }
        RememberWall(frame.mediaUs, frame.wallUs);
        ApplyFrameSkipping();
        Decode(m_video.get(), &frame, EQueuedKind::Video);
        return;
    }
    // Sound is decoded only for the port that plays it.
    if (CSoundOutput::Instance().Owner() != m_shared.port)
        return;
    if (EnsureDecoder(m_audio, m_audioParameters, frame.parameters, false))
        Decode(m_audio.get(), &frame, EQueuedKind::Audio);
}

bool CPortDecoder::EnsureDecoder(StreamFormat::CodecContextPtr& context, const AVCodecParameters*& current,
                                 const AVCodecParameters* parameters, bool video)
{
    if (context && current == parameters)
        return true;
    context.reset();
    current = parameters;
    const AVCodec* codec = parameters ? avcodec_find_decoder(parameters->codec_id) : nullptr;
    if (codec)
        context.reset(avcodec_alloc_context3(codec));
    if (!context || avcodec_parameters_to_context(context.get(), parameters) < 0)
    {
        context.reset();
        m_shared.lastError = RDX_ERR_DECODER;
        return false;
    }
    context->pkt_timebase = kMicroseconds;
    if (video)
    {
        // A transport stream read without probing names no size before its first picture: the
        // stream header's size stands in.
        const bool known = parameters->width > 0 && parameters->height > 0;
        if (TooLarge(known ? parameters->width : m_source.header.width,
                     known ? parameters->height : m_source.header.height))
        {
            context.reset();
            RefuseTooLarge();
            return false;
        }
        // Also a size the stream changes to later: the decoder makes no frame much past it (its
        // frames are a little wider than the picture, for alignment); a picture past the cap
        // itself is refused as it comes out.
        context->max_pixels = kMostPicturePixels + kMostPicturePixels / 8;
        ChooseThreads(*context, m_source);
        m_appliedThrowB = 0;
    }
    if (avcodec_open2(context.get(), codec, nullptr) < 0)
    {
        context.reset();
        m_shared.lastError = RDX_ERR_DECODER;
        return false;
    }
    return true;
}

void CPortDecoder::RefuseTooLarge()
{
    m_shared.lastError = RDX_ERR_PICTURE_TOO_LARGE;
    m_shared.pictureTooLarge = true;
}

bool CPortDecoder::Decode(AVCodecContext* context, const StreamFormat::tagDemuxedFrame* frame,
                          EQueuedKind kind)
{
    if (frame)
    {
        // The demuxer's packet taken over (no new reference) with our media clock as time stamps.
        av_packet_move_ref(m_packet.get(), frame->packet);
        m_packet->pts = frame->mediaUs;
        m_packet->dts = frame->decodeUs;
    }
    m_queue.ReleaseReturned();
    int sent = avcodec_send_packet(context, frame ? m_packet.get() : nullptr);
    bool queued = true;
    if (sent == AVERROR(EAGAIN)) // output waiting first
    {
        queued = ReceiveFrames(context, kind);
        sent = avcodec_send_packet(context, frame ? m_packet.get() : nullptr);
    }
    av_packet_unref(m_packet.get());
    if (sent < 0 && sent != AVERROR(EAGAIN) && kind == EQueuedKind::Video)
    {
        ++m_shared.decodeErrors;
        if (TooLarge(context->width, context->height) ||
            TooLarge(context->coded_width, context->coded_height))
            RefuseTooLarge();
    }
    // A damaged packet is refused or concealed by the decoder; the stream goes on.
    return ReceiveFrames(context, kind) && queued && (sent >= 0 || sent == AVERROR_INVALIDDATA);
}

bool CPortDecoder::ReceiveFrames(AVCodecContext* context, EQueuedKind kind)
{
    for (;;)
    {
        AVFrame* shell = m_queue.AcquireShell();
        if (!shell)
            return false;
        if (avcodec_receive_frame(context, shell) < 0)
        {
            m_queue.Recycle(shell);
            return true;
        }
        if (kind == EQueuedKind::Video && TooLarge(shell->width, shell->height))
        {
            m_queue.Recycle(shell);
            RefuseTooLarge();
            return false;
        }
        const std::int64_t mediaUs =
            shell->best_effort_timestamp != AV_NOPTS_VALUE ? shell->best_effort_timestamp : shell->pts;
        const tagQueuedItem item{kind, shell, mediaUs, kind == EQueuedKind::Video ? WallOf(mediaUs) : -1};
        const CFrameQueue::EPush pushed =
            m_presenter ? PushAndShow(item) : m_queue.Push(item, m_shared.realTime, m_generation);
        if (pushed == CFrameQueue::EPush::Cleared)
            return false; // a seek, reset or stop: the rest is stale
    }
}

CFrameQueue::EPush CPortDecoder::PushAndShow(const tagQueuedItem& item)
{
    for (;;)
    {
        const std::uint64_t version = m_queue.Version();
        const auto due = m_presenter->ShowDue();
        const CFrameQueue::EPush pushed = m_queue.Push(item, m_shared.realTime, m_generation, false);
        if (pushed != CFrameQueue::EPush::Full)
        {
            if (pushed == CFrameQueue::EPush::Queued)
                m_presenter->ShowDue();
            return pushed;
        }
        if (Stopping())
        {
            m_queue.Recycle(item.frame);
            return CFrameQueue::EPush::Cleared;
        }
        if (due == std::chrono::steady_clock::time_point::max())
            m_queue.WaitChange(version);
        else
            m_queue.WaitChange(version, due);
    }
}

void CPortDecoder::DrainAtEnd()
{
    if (m_video)
        Decode(m_video.get(), nullptr, EQueuedKind::Video);
    if (m_audio)
        Decode(m_audio.get(), nullptr, EQueuedKind::Audio);
    FlushDecoders();
}

void CPortDecoder::FlushDecoders()
{
    if (m_video)
        avcodec_flush_buffers(m_video.get());
    if (m_audio)
        avcodec_flush_buffers(m_audio.get());
}

bool CPortDecoder::SkipToCatchUp(bool key)
{
    if (!m_shared.realTime || !m_source.buffer)
        return false;
    return m_catchUp.Next(key, m_source.buffer->OldestWait(), CLiveCatchUp::Clock::now(),
                          m_shared.rendererBehind) == CLiveCatchUp::EStep::SkipBehind;
}

void CPortDecoder::ApplyFrameSkipping()
{
    const unsigned wanted = m_shared.throwBFrames;
    if (wanted == m_appliedThrowB)
        return;
    m_video->skip_frame = SkipLevel(wanted);
    m_appliedThrowB = wanted;
}

void CPortDecoder::RememberWall(std::int64_t mediaUs, std::int64_t wallUs)
{
    if (wallUs < 0)
        return;
    m_recentWall[m_recentNext] = {mediaUs, wallUs};
    m_recentNext = (m_recentNext + 1) % m_recentWall.size();
    m_wallOffsetUs = wallUs - mediaUs;
    m_haveWallOffset = true;
}

std::int64_t CPortDecoder::WallOf(std::int64_t mediaUs) const
{
    for (const auto& entry : m_recentWall)
        if (entry.first == mediaUs && entry.second != 0)
            return entry.second;
    return m_haveWallOffset ? mediaUs + m_wallOffsetUs : -1;
}

} // namespace Vudove
