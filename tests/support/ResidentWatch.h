// A bound on what a step of a test may cost: while the watch lives, a thread of its own samples
// the program's resident memory; past the limit of growth, or past the deadline, it says which and
// ends the program at once.  A view that reads without end (a picture taken from /dev/zero) never
// returns to the test, so only such a watch can fail it before the machine runs out of memory.
// Peak() gives the largest growth seen, for the test's own check once the step returned.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include <unistd.h>

namespace DizidTest
{
// The program's resident memory in bytes (0 where it cannot be read).
inline long long ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long long size = 0;
    long long resident = 0;
    if (!(statm >> size >> resident))
        return 0;
    return resident * sysconf(_SC_PAGESIZE);
}

class CResidentWatch
{
public:
    CResidentWatch(std::string what, long long growthLimit, std::chrono::milliseconds deadline)
        : m_what(std::move(what)), m_base(ResidentBytes()), m_limit(growthLimit),
          m_end(std::chrono::steady_clock::now() + deadline), m_thread([this] { Watch(); })
    {
    }
    ~CResidentWatch()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    CResidentWatch(const CResidentWatch&) = delete;
    CResidentWatch& operator=(const CResidentWatch&) = delete;

    long long Peak() const { return m_peak.load(); }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_stop; }))
        {
            const long long growth = ResidentBytes() - m_base;
            if (growth > m_peak.load())
                m_peak = growth;
            if (growth > m_limit)
                Fail("resident memory grew by " + std::to_string(growth >> 20) + " MB");
            if (std::chrono::steady_clock::now() > m_end)
                Fail("the deadline passed");
        }
    }
    [[noreturn]] void Fail(const std::string& why) const
    {
        std::fprintf(stderr, "FAIL! %s: %s\n", m_what.c_str(), why.c_str());
        std::fflush(stderr);
        std::_Exit(3);
    }

    const std::string m_what;
    const long long m_base;
    const long long m_limit;
    const std::chrono::steady_clock::time_point m_end;
    std::atomic<long long> m_peak{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread; // last: starts once the rest is set
};
} // namespace DizidTest
