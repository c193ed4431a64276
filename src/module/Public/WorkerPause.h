// The pause between two passes of a worker, cut short when it is told to stop.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Dizid
{

// Threads: Wait on the worker; Arm and Stop from its owner.  Stop wakes a Wait in
// progress at once, so stopping a worker costs no more than its current pass.
class CWorkerPause
{
public:
    // Before starting the worker: waits last their full time again.
    void Arm()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStopping = false;
    }
    // Before ending the worker: the current and every later wait return at once.
    void Stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStopping = true;
        }
        m_wake.notify_all();
    }
    void Wait(std::chrono::milliseconds time)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait_for(lock, time, [this] { return m_bStopping; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bStopping = false;
};

} // namespace Dizid
