// Decides, picture by picture, whether a live stream's decoder decodes or skips, from how long
// the data have waited for it.  A stream behind skips the rest of its group of pictures and
// starts again at the next key frame (no reference a decoder needs is ever lost).  A stream that
// falls behind again soon after catching up cannot keep up at all: it decodes key frames only
// for a while (doubling while it stays so), then tries every picture again, with a shorter
// patience, so that a starved machine still shows each window a picture per group instead of
// long waits followed by bursts.
//
// A window that does not draw the pictures it gets (its renderer starved, or not shown at all)
// has the rest of the group skipped too: a picture decoded only to be replaced unseen takes the
// processor from the renderer that would show the others.  The next key frame is decoded again,
// so such a window still gets a picture per group, and all of them once it draws again.
//
// Thread contract: one decoder thread; no locking.
#pragma once

#include <chrono>

namespace Vudove
{

class CLiveCatchUp
{
public:
    using Clock = std::chrono::steady_clock;

    enum class EStep
    {
        Decode,
        SkipBehind, // counted as a picture skipped to catch up
    };

    // Data waiting longer than this make a stream that kept up fall behind.
    static constexpr std::chrono::milliseconds kMostLag{1000};
    // After a key-frame-only spell: the patience while trying every picture again.
    static constexpr std::chrono::milliseconds kTrialLag{300};
    // A stream is caught up when it decodes data that waited no longer than this.
    static constexpr std::chrono::milliseconds kCaughtUpLag{250};
    // Falling behind again within this time of catching up means it cannot keep up.
    static constexpr std::chrono::seconds kAgainWithin{5};
    static constexpr std::chrono::seconds kFirstKeyOnly{2};
    static constexpr std::chrono::seconds kLongestKeyOnly{32};
    // Every picture decoded this long after a spell without falling behind: patience restored.
    static constexpr std::chrono::seconds kTrial{10};

    // rendererBehind: the window dropped its last pictures undrawn (CPortPresenter).
    EStep Next(bool key, Clock::duration oldestWait, Clock::time_point now, bool rendererBehind = false);
    bool KeyFramesOnly(Clock::time_point now) const { return now < m_keyOnlyUntil; }
    // A new stream or a seek: what was learnt about the old one no longer holds.
    void Reset() { *this = CLiveCatchUp(); }

private:
    Clock::duration LagLimit(Clock::time_point now) const;
    void FallBehind(Clock::time_point now);

    bool m_waitingForKey = false;
    bool m_behind = false;
    bool m_caughtUpOnce = false;
    Clock::time_point m_caughtUpAt;
    Clock::duration m_keyOnly{0}; // length of the last key-frame-only spell; zero: none lately
    Clock::time_point m_keyOnlyUntil;
};

} // namespace Vudove
