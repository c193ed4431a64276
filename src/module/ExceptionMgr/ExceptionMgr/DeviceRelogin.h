// Logs devices in again soon after a dropped link logged them out, so their live pictures come
// back within seconds of the device's return instead of at the next pass of the log-in workers.
#pragma once

#include "module/Public/BaseThread.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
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
// Threads: Add comes from the exception manager's worker; this object's own worker hands the
// devices whose try is due to kLoginWorkers log-in threads of its own (started and stopped with
// it), so that a device that holds its answers holds only one of them; no lock of this object is
// held during a log-in.
class CDeviceRelogin : public CBaseThread
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kFirstTry{1000};
    static constexpr std::chrono::milliseconds kFirstPause{1000};
    static constexpr std::chrono::milliseconds kLongestPause{30000};
    static constexpr std::chrono::seconds kGiveUpAfter{60};
    static constexpr unsigned kLoginWorkers = 4;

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
    bool InitInstance() override;
    void ExitInstance() override;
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
    // A log-in thread: tries the devices handed to it until the threads stop.
    void LogInDue();
    // Stops and joins the log-in threads; devices handed over but not tried are due again.
    void StopLoginWorkers();

    mutable std::mutex m_mutex;
    std::vector<tagWaiting> m_waiting;
    std::deque<uint32_t> m_due; // taken, waiting for a log-in thread
    std::condition_variable m_dueChanged;
    bool m_stopping = false;
    std::vector<std::thread> m_loginWorkers;
};

} // namespace Dizid
