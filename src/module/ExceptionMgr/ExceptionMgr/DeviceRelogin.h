// Logs devices in again soon after a dropped link logged them out, so their live pictures come
// back within seconds of the device's return instead of at the next pass of the log-in workers.
#pragma once

#include "module/Public/BaseThread.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <vector>

namespace Dizid
{

// Devices are kept by their LSH, never by the log-in id: the next log-in gives a new id.
// A device is tried kFirstTry after its log-out, then after pauses that double from kFirstPause
// up to kLongestPause, until it is online (logged in by this worker or by anyone else), deleted,
// or kGiveUpAfter has passed; the log-in workers' passes cover it after that.  A device that
// refuses the account (wrong password, locked account, unknown log-in id) is not tried again:
// each further try would count towards locking the account, which others share.  It keeps that
// refusal as its last error.
//
// Threads: Add comes from the exception manager's worker; the log-ins run on this object's own
// worker, one device at a time, with no lock of this object held.
class CDeviceRelogin : public CBaseThread
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kFirstTry{1000};
    static constexpr std::chrono::milliseconds kFirstPause{1000};
    static constexpr std::chrono::milliseconds kLongestPause{30000};
    static constexpr std::chrono::seconds kGiveUpAfter{60};

    // The pause after the given number of failed tries (1 or more).
    static std::chrono::milliseconds PauseAfter(unsigned failures);

    CDeviceRelogin() = default;
    ~CDeviceRelogin() override;

    // Asks for the device to be logged in again; a device asked for already starts over.
    void Add(uint32_t deviceLSH);
    // Forgets every device (the worker stopped or the process shuts down).
    void Clear();
    // Devices still waiting for a log-in (for diagnostics and tests).
    std::size_t PendingCount() const;

protected:
    bool Run() override;

private:
    enum class Outcome
    {
        Settled, // online, or gone: no longer needs a log-in
        Refused, // the device refused the account: trying again would lock it
        Failed,  // it did not answer, or not yet: tried again
    };
    struct tagWaiting
    {
        uint32_t lsh;
        Clock::time_point nextTry;
        Clock::time_point giveUpAt;
        unsigned failures = 0;
    };
    // Takes the devices whose try is due; those past their time are dropped.
    std::vector<uint32_t> TakeDue(Clock::time_point now);
    // One log-in attempt.
    static Outcome TryLogin(uint32_t lsh);
    // After a try: a settled or refused device leaves the list, another is tried again after its pause.
    void Settle(uint32_t lsh, Outcome outcome, Clock::time_point now);

    mutable std::mutex m_mutex;
    std::vector<tagWaiting> m_waiting;
};

} // namespace Dizid
