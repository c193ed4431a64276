#include "platform/Vudove/PortPresenter.h"

#include "platform/Vudove/PackedTime.h"
#include "platform/Vudove/PortTable.h"
#include "platform/Vudove/SoundOutput.h"
#include "platform/Vudove/SurfaceRegistry.h"

#include <cmath>

namespace Vudove
{
namespace
{
// How late a picture may be before the clock restarts from it (catching up
// would only rush through stale pictures).
constexpr std::chrono::milliseconds kRealTimeLateness{300};
constexpr std::chrono::milliseconds kFileLateness{1000};
// A time stamp this far ahead is a jump in the stream, not a wait.
constexpr std::chrono::seconds kMaxWait{3};
// A live picture due this soon is shown at once: a few milliseconds early cannot be seen, and
// sleeping for them costs a second wake-up per picture.
constexpr std::chrono::milliseconds kRealTimeEarliness{4};
// Pictures in a row the window replaced undrawn before its renderer counts as behind: a single
// miss is a busy moment of the window, this many (over a tenth of a second at 25 a second) are
// a renderer that cannot keep up or a window not shown.
constexpr int kUndrawnBehind = 3;

bool Is420(int format)
{
    return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
}
} // namespace

void CPortPresenter::tagPlayClock::Rebase(std::int64_t mediaUs, Clock::time_point now, int speed)
{
    valid = true;
    anchorTime = now;
    anchorMediaUs = mediaUs;
    speedStep = speed;
}

CPortPresenter::Clock::time_point CPortPresenter::tagPlayClock::Due(std::int64_t mediaUs) const
{
    const double scaled = static_cast<double>(mediaUs - anchorMediaUs) * std::ldexp(1.0, -speedStep);
    return anchorTime + std::chrono::microseconds(static_cast<std::int64_t>(scaled));
}

CPortPresenter::CPortPresenter(tagPortShared& shared, CFrameQueue& queue) : m_shared(shared), m_queue(queue)
{
}

void CPortPresenter::RequestStop()
{
    m_stop = true;
    m_queue.Wake();
}

void CPortPresenter::Run()
{
    LetWakersFinishTheirTurn();
    m_generation = m_queue.Generation();
    while (!m_stop)
    {
        const std::uint64_t version = m_queue.Version();
        tagQueuedItem front;
        if (!m_queue.PeekFront(front))
        {
            m_queue.WaitChange(version);
            continue;
        }
        Clock::time_point due;
        switch (Decide(front, due))
        {
        case EAction::Wait:
            m_queue.WaitChange(version);
            break;
        case EAction::WaitUntil:
            m_queue.WaitChange(version, due);
            break;
        case EAction::Take:
            Take();
            break;
        }
    }
}

CPortPresenter::Clock::time_point CPortPresenter::ShowDue()
{
    while (!m_stop)
    {
        tagQueuedItem front;
        if (!m_queue.PeekFront(front))
            break;
        Clock::time_point due;
        switch (Decide(front, due))
        {
        case EAction::Wait:
            return Clock::time_point::max();
        case EAction::WaitUntil:
            return due;
        case EAction::Take:
            Take();
            break;
        }
    }
    return Clock::time_point::max();
}

CPortPresenter::EAction CPortPresenter::Decide(const tagQueuedItem& front, Clock::time_point& due)
{
    const std::uint64_t generation = m_queue.Generation();
    const int speed = m_shared.speedStep;
    const bool held = m_shared.paused || m_shared.stepping;
    // After a seek, a reset, a speed change or a pause the clock starts again.
    if (generation != m_generation || speed != m_clock.speedStep || held != m_wasHeld)
        m_clock.valid = false;
    m_generation = generation;
    m_wasHeld = held;
    if (front.kind == EQueuedKind::End)
        return EAction::Take;
    if (m_shared.stepping)
        return m_shared.stepRequests > 0 ? EAction::Take : EAction::Wait;
    if (m_shared.paused)
        return EAction::Wait;

    const Clock::time_point now = Clock::now();
    if (!m_clock.valid || m_shared.displayMode == RDX_DISPLAY_AT_ONCE)
        m_clock.Rebase(front.mediaUs, now, speed);
    due = m_clock.Due(front.mediaUs);
    const auto lateness = m_shared.realTime ? kRealTimeLateness : kFileLateness;
    if (due > now + kMaxWait || now - due > lateness)
    {
        if (due <= now)
            ++m_shared.lateRestarts;
        m_clock.Rebase(front.mediaUs, now, speed);
        due = now;
    }
    const auto earliness = m_shared.realTime ? kRealTimeEarliness : std::chrono::milliseconds(0);
    if (due > now + earliness && m_shared.realTime && speed == 0 && ComesOnItsOwn(front))
    {
        m_clock.Rebase(front.mediaUs, now, speed);
        due = now;
    }
    return due > now + earliness ? EAction::WaitUntil : EAction::Take;
}

// True when the picture was queued at least half their time distance after the one
// shown before: it came on its own, not in a burst with it.
bool CPortPresenter::ComesOnItsOwn(const tagQueuedItem& front) const
{
    if (!m_hasShown || front.kind != EQueuedKind::Video)
        return false;
    const std::int64_t apartUs = front.mediaUs - m_lastShownMediaUs;
    if (apartUs <= 0 || apartUs > std::chrono::microseconds(kMaxWait).count())
        return false;
    return front.queuedAt - m_lastShownQueuedAt >= std::chrono::microseconds(apartUs / 2);
}

void CPortPresenter::Take()
{
    tagQueuedItem item;
    if (!m_queue.PopFront(item))
        return;
    switch (item.kind)
    {
    case EQueuedKind::End:
    {
        const tagPortCallbacks callbacks = m_shared.Callbacks();
        if (callbacks.fileEnd)
            callbacks.fileEnd(m_shared.port, callbacks.fileEndUser);
        return;
    }
    case EQueuedKind::Audio:
        if (m_shared.speedStep == 0 && !m_shared.stepping)
            CSoundOutput::Instance().Write(m_shared.port, *item.frame);
        break;
    case EQueuedKind::Video:
        if (m_shared.stepping)
            --m_shared.stepRequests;
        Present(*item.frame, item);
        break;
    }
    m_queue.Recycle(item.frame);
}

void CPortPresenter::Present(AVFrame& decoded, const tagQueuedItem& item)
{
    const AVFrame* frame = As420(decoded);
    if (!frame)
        return;
    ++m_shared.shownPictures;
    m_hasShown = true;
    m_lastShownQueuedAt = item.queuedAt;
    m_lastShownMediaUs = item.mediaUs;
    m_shared.width = frame->width;
    m_shared.height = frame->height;
    m_shared.shownMediaUs = item.mediaUs;
    if (m_shared.firstShownMediaUs == kNoMediaTime)
        m_shared.firstShownMediaUs = item.mediaUs;
    m_shared.packedTime = PackedTimeOf(item.wallUs);

    const tagPortCallbacks callbacks = m_shared.Callbacks();
    RDX_PICTURE picture{};
    picture.width = frame->width;
    picture.height = frame->height;
    for (int i = 0; i < 3; ++i)
    {
        picture.planes[i] = frame->data[i];
        picture.strides[i] = frame->linesize[i];
    }
    picture.fullRange = frame->format == AV_PIX_FMT_YUVJ420P || frame->color_range == AVCOL_RANGE_JPEG;
    picture.port = m_shared.port;
    picture.packedTime = m_shared.packedTime;
    picture.mediaTimeMs = item.mediaUs / 1000;
    picture.region = VisibleRegion(callbacks, frame->width, frame->height);
    if (callbacks.display)
    {
        CCallbackPortScope scope(m_shared.port);
        callbacks.display(m_shared.port, reinterpret_cast<char*>(&picture), static_cast<int>(sizeof(picture)),
                          frame->width, frame->height, static_cast<int>(picture.mediaTimeMs), RDX_PIC_FRAME,
                          0);
    }
    void* window = m_shared.window;
    const bool dropped = window && CSurfaceRegistry::Instance().Deliver(window, *frame, picture,
                                                                        callbacks.draw, callbacks.drawUser);
    m_undrawnInARow = dropped ? m_undrawnInARow + 1 : 0;
    m_shared.rendererBehind = m_undrawnInARow >= kUndrawnBehind;
}

const AVFrame* CPortPresenter::As420(const AVFrame& frame)
{
    if (Is420(frame.format))
        return &frame;
    // Rare (4:2:2, 4:4:4 or 10-bit streams): converted into a fresh picture,
    // since the surface may still hold the previous one.
    m_converter.reset(sws_getCachedContext(
        m_converter.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
        frame.width, frame.height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr));
    m_converted.reset(av_frame_alloc());
    if (!m_converter || !m_converted)
        return nullptr;
    m_converted->format = AV_PIX_FMT_YUV420P;
    m_converted->width = frame.width;
    m_converted->height = frame.height;
    m_converted->color_range = frame.color_range;
    if (av_frame_get_buffer(m_converted.get(), 0) < 0)
        return nullptr;
    sws_scale(m_converter.get(), frame.data, frame.linesize, 0, frame.height, m_converted->data,
              m_converted->linesize);
    return m_converted.get();
}

std::uint32_t CPortPresenter::PackedTimeOf(std::int64_t wallUs)
{
    // 25 pictures a second share their second: one local-time conversion for them.
    const std::int64_t second = wallUs >= 0 ? wallUs / 1000000 : -1;
    if (second != m_packedSecond)
    {
        m_packedSecond = second;
        m_packedValue = PackWallTime(wallUs);
    }
    return m_packedValue;
}

RDX_RECT CPortPresenter::VisibleRegion(const tagPortCallbacks& callbacks, int width, int height) const
{
    if (!callbacks.regionEnabled)
        return RDX_RECT{};
    RDX_RECT region = callbacks.region;
    region.right = std::min<long>(region.right, width);
    region.bottom = std::min<long>(region.bottom, height);
    if (region.left >= region.right || region.top >= region.bottom)
        return RDX_RECT{};
    return region;
}

} // namespace Vudove
