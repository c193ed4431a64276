// What the start-up log-in tests share: a clock of their own for the workers' waits and
// a list wrapper that counts passes and how many log-ins run at once.
#pragma once

#include "ui/shell/startup/LoginDevice.h"
#include "ui/shell/startup/LoginPace.h"
#include "ui/shell/startup/LoginTargets.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace StartupTest
{
// Short waits (the looks at the done bits) run in real time; the pause between passes
// ends only when the test moves the clock past it, or at a stop.
class CManualClock : public CLoginPace
{
public:
    bool WaitForStop(DOD_SEM* stop, unsigned int milliseconds) override
    {
        uint64_t deadline = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_waits.push_back(milliseconds);
            if (milliseconds < CLoginDevice::s_uPassPauseMs)
                deadline = 0;
            else
            {
                deadline = m_now + milliseconds;
                m_deadlines.push_back(deadline);
            }
        }
        if (deadline == 0)
            return DOD_SemTimedWait(stop, milliseconds) == 0;
        for (;;)
        {
            const bool stopped = DOD_SemTimedWait(stop, 5) == 0;
            std::lock_guard<std::mutex> lock(m_mutex);
            if (stopped || m_now >= deadline)
            {
                m_deadlines.erase(std::find(m_deadlines.begin(), m_deadlines.end(), deadline));
                return stopped;
            }
        }
    }
    void Advance(uint64_t milliseconds)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_now += milliseconds;
    }
    // Deadlines of the pauses being waited out now, on the clock's time.
    std::vector<uint64_t> PendingPauses() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_deadlines;
    }
    std::vector<unsigned int> Waits() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_waits;
    }

private:
    mutable std::mutex m_mutex;
    uint64_t m_now = 0;
    std::vector<uint64_t> m_deadlines;
    std::vector<unsigned int> m_waits;
};

struct tagCounts
{
    std::atomic<int> passes{0};
    std::atomic<int> logins{0};
    std::atomic<int> running{0};
    std::atomic<int> peak{0};
};

// Counts around another list: a pass begins with the count of entries.
class CCountingTargets : public CLoginTargets
{
public:
    CCountingTargets(std::unique_ptr<CLoginTargets> inner, tagCounts& counts)
        : m_inner(std::move(inner)), m_counts(counts)
    {
    }
    int Count() override
    {
        ++m_counts.passes;
        return m_inner->Count();
    }
    bool IsEmpty(int position) override { return m_inner->IsEmpty(position); }
    void Login(int position) override
    {
        const int now = ++m_counts.running;
        int seen = m_counts.peak.load();
        while (now > seen && !m_counts.peak.compare_exchange_weak(seen, now))
        {
        }
        m_inner->Login(position);
        --m_counts.running;
        ++m_counts.logins;
    }

private:
    std::unique_ptr<CLoginTargets> m_inner;
    tagCounts& m_counts;
};
} // namespace StartupTest
