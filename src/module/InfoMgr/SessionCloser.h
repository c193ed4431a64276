// Closes device sessions on threads of their own, so that whoever drops a session (the UI thread
// removing a device, the shutdown clearing the devices) never waits on the device for it.  The
// SDK call is bounded by its own time-out; Drain waits for the log-outs still running and is
// called before the SDK stops.
//
// Thread-safe: one internal mutex, never held while a session closes.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Dizid
{

class CSessionCloser
{
public:
    ~CSessionCloser();

    // Starts logging userID out (a negative id is no session: nothing happens).
    void Close(int userID);

    // Waits until every log-out started has ended.
    void Drain();

    // Log-outs still running (those that ended are joined first).
    std::size_t Running();

private:
    struct tagLogout
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    // Joins the log-outs that ended; called with m_mutex held.
    void ReapEnded();

    std::mutex m_mutex;
    std::vector<tagLogout> m_running;
};

} // namespace Dizid
