// The display thread of a playing port: takes the decoded pictures and sound
// from the queue when their time comes (by time stamps, scaled by the speed
// step; at once in the at-once display mode), shows each picture (display
// callback, then the window's surface) and plays the sound of the port that has
// the sound output.  Pause and single-frame stepping hold the queue.
//
// A live picture that comes before its time on its own (queued at least half its
// time distance after the picture shown before, not in a burst with it) moves the
// clock to itself and is shown at once: the clock follows the earliest arrivals, so
// a steady stream is shown as it comes with one wake-up per picture, and only
// bursts are spread out by their time stamps.
//
// A window whose renderer replaces the port's pictures undrawn, several in a row, is behind:
// the live decoder is told so (tagPortShared::rendererBehind) and skips to the next key frame.
//
// A live port has one thread, which decodes and calls ShowDue between its pictures and while it
// waits for data, instead of Run.
//
// Thread contract: Run or ShowDue on the display thread; RequestStop from any thread.
#pragma once

#include "platform/StreamFormat/FFmpegPtr.h"
#include "platform/Vudove/FrameQueue.h"
#include "platform/Vudove/PortShared.h"

#include <atomic>
#include <chrono>

namespace Vudove
{

class CPortPresenter
{
public:
    CPortPresenter(tagPortShared& shared, CFrameQueue& queue);

    void Run();
    void RequestStop();
    // Shows what is due now; returns when the front item comes due, time_point::max() when nothing
    // will before a change (an empty queue, a pause).
    std::chrono::steady_clock::time_point ShowDue();

private:
    using Clock = std::chrono::steady_clock;

    // Maps media time to the steady clock at the current speed.
    struct tagPlayClock
    {
        bool valid = false;
        Clock::time_point anchorTime;
        std::int64_t anchorMediaUs = 0;
        int speedStep = 0;

        void Rebase(std::int64_t mediaUs, Clock::time_point now, int speed);
        Clock::time_point Due(std::int64_t mediaUs) const;
    };

    // What to do with the item at the front of the queue.
    enum class EAction
    {
        Wait,      // until something changes
        WaitUntil, // until the due time
        Take,
    };

    EAction Decide(const tagQueuedItem& front, Clock::time_point& due);
    bool ComesOnItsOwn(const tagQueuedItem& front) const;
    void Take();
    void Present(AVFrame& frame, const tagQueuedItem& item);
    const AVFrame* As420(const AVFrame& frame);
    std::uint32_t PackedTimeOf(std::int64_t wallUs);
    RDX_RECT VisibleRegion(const tagPortCallbacks& callbacks, int width, int height) const;

    tagPortShared& m_shared;
    CFrameQueue& m_queue;
    std::atomic<bool> m_stop{false};
    tagPlayClock m_clock;
    std::uint64_t m_generation = 0;
    bool m_wasHeld = false;
    bool m_hasShown = false;
    int m_undrawnInARow = 0; // pictures the window replaced undrawn, one after the other
    Clock::time_point m_lastShownQueuedAt;
    std::int64_t m_lastShownMediaUs = 0;
    std::int64_t m_packedSecond = -2; // the second m_packedValue packs (-1: no time)
    std::uint32_t m_packedValue = 0;
    StreamFormat::SwsPtr m_converter;
    StreamFormat::FramePtr m_converted;
};

} // namespace Vudove
