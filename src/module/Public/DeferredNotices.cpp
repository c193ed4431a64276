#include "module/Public/DeferredNotices.h"

namespace Dizid
{

CDeferredNotices::CHeldLock::CHeldLock(CDeferredNotices& notices, DOD_Mutex& mutex)
    : m_notices(notices), m_mutex(mutex)
{
    m_mutex.Lock();
    m_notices.Acquired();
}

CDeferredNotices::CHeldLock::CHeldLock(CDeferredNotices& notices, DOD_Mutex& mutex, std::try_to_lock_t)
    : m_notices(notices), m_mutex(mutex), m_owns(mutex.TryLock())
{
    if (m_owns)
        m_notices.Acquired();
}

CDeferredNotices::CHeldLock::~CHeldLock()
{
    if (!m_owns)
        return;
    const bool last = m_notices.Released();
    m_mutex.Unlock();
    if (last)
        m_notices.RunKept();
}

void CDeferredNotices::Acquired()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_held[DOD_Thread_GetSelfId()]++;
}

bool CDeferredNotices::Released()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto held = m_held.find(DOD_Thread_GetSelfId());
    if (held == m_held.end() || --held->second > 0)
        return false;
    m_held.erase(held);
    return true;
}

void CDeferredNotices::Post(std::function<void()> notice)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const int self = DOD_Thread_GetSelfId();
        if (m_held.count(self) != 0)
        {
            m_kept.emplace_back(self, std::move(notice));
            return;
        }
    }
    notice();
}

void CDeferredNotices::RunKept()
{
    const int self = DOD_Thread_GetSelfId();
    std::vector<std::function<void()>> mine;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_held.count(self) != 0)
            return;
        auto kept = m_kept.begin();
        for (auto& notice : m_kept)
        {
            if (notice.first == self)
                mine.push_back(std::move(notice.second));
            else
                *kept++ = std::move(notice);
        }
        m_kept.erase(kept, m_kept.end());
    }
    for (const auto& notice : mine)
        notice();
}

} // namespace Dizid
