// Slows guessing at the log-in and unlock dialog.  After s_nFreeFailures failed
// attempts in a row, every further attempt must wait a delay that doubles with each
// failure, up to s_nMaxDelayMs; a successful log-in clears the count.  Nobody waits:
// an attempt made too early is refused and told how long is left.
//
// Shared() serves the whole program, so that building the dialog anew does not reset
// the count, and keeps the count and the deadline in a file beside the database, so that
// restarting the program does not reset them either.  The default clock is the wall clock;
// a clock set back never makes the wait longer than the delay of the count.  Tests build
// their own with a clock they drive.  UI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class CLoginThrottle
{
public:
    static constexpr int s_nFreeFailures = 3;
    static constexpr int64_t s_nFirstDelayMs = 1000;
    static constexpr int64_t s_nMaxDelayMs = 60000;

    // Milliseconds from any fixed origin, never going back.
    using Clock = std::function<int64_t()>;

    // An empty clock reads the wall clock.  With a state file the count and deadline are read
    // from it and written to it at each change (owner-only); an unreadable file counts nothing.
    explicit CLoginThrottle(Clock clock = Clock(), std::string stateFile = std::string());

    static CLoginThrottle& Shared();

    // 0 when an attempt may be made now.
    int64_t RemainingMs() const;
    void NoteFailure();
    void NoteSuccess();

    // The wait imposed after `failures` failures in a row.
    static int64_t DelayAfter(int failures);

    // The state file's name, in the database folder.
    static constexpr const char* s_szStateFile = "LoginDelay";

private:
    int64_t Now() const;
    void Load();
    void Save() const;

    Clock m_clock;
    std::string m_stateFile;
    int m_nFailures = 0;
    int64_t m_nAllowedAt = 0;
};
