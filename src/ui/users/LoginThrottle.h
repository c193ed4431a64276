// Slows guessing at the log-in and unlock dialog.  After s_nFreeFailures failed
// attempts in a row, every further attempt must wait a delay that doubles with each
// failure, up to s_nMaxDelayMs; a successful log-in clears the count.  Nobody waits:
// an attempt made too early is refused and told how long is left.
//
// Shared() serves the whole program, so that building the dialog anew does not reset
// the count.  Tests build their own with a clock they drive.  UI thread only.
#pragma once

#include <cstdint>
#include <functional>

class CLoginThrottle
{
public:
    static constexpr int s_nFreeFailures = 3;
    static constexpr int64_t s_nFirstDelayMs = 1000;
    static constexpr int64_t s_nMaxDelayMs = 60000;

    // Milliseconds from any fixed origin, never going back.
    using Clock = std::function<int64_t()>;

    // An empty clock reads the steady clock.
    explicit CLoginThrottle(Clock clock = Clock());

    static CLoginThrottle& Shared();

    // 0 when an attempt may be made now.
    int64_t RemainingMs() const;
    void NoteFailure();
    void NoteSuccess();

    // The wait imposed after `failures` failures in a row.
    static int64_t DelayAfter(int failures);

private:
    int64_t Now() const;

    Clock m_clock;
    int m_nFailures = 0;
    int64_t m_nAllowedAt = 0;
};
