// Notifications that wait until their thread holds none of its owner's locks.  The owner takes
// its mutexes through CHeldLock, which counts them per thread; a notice posted by a thread that
// holds one is kept and runs when that thread releases its last one, on that thread, in the
// order posted.  So an observer may call the owner back from its notification, and never meets
// a lock order against the notification lock of another thread.
//
// Thread-safe: one internal mutex, never held while a notice runs or a lock is taken.
#pragma once

#include "platform/DOD/DOD.h"

#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace Dizid
{

class CDeferredNotices
{
public:
    // Takes mutex and counts it as held by this thread; the last release runs the thread's
    // kept notices.
    class CHeldLock
    {
    public:
        CHeldLock(CDeferredNotices& notices, DOD_Mutex& mutex);
        // Takes mutex only when it is free; OwnsLock tells.
        CHeldLock(CDeferredNotices& notices, DOD_Mutex& mutex, std::try_to_lock_t);
        ~CHeldLock();
        CHeldLock(const CHeldLock&) = delete;
        CHeldLock& operator=(const CHeldLock&) = delete;
        bool OwnsLock() const { return m_owns; }

    private:
        CDeferredNotices& m_notices;
        DOD_Mutex& m_mutex;
        bool m_owns = true;
    };

    // Runs notice now, or keeps it until this thread released its held locks.
    void Post(std::function<void()> notice);

private:
    void Acquired();
    // True when that was the thread's last held lock.
    bool Released();
    void RunKept();

    mutable std::mutex m_mutex;
    std::map<int, int> m_held; // thread id -> locks held
    std::vector<std::pair<int, std::function<void()>>> m_kept;
};

} // namespace Dizid
