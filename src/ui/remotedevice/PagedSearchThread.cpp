#include "ui/remotedevice/PagedSearchThread.h"

#include "platform/DOD/DOD.h"

#include <algorithm>

void DeviceSearchSleep(unsigned int milliseconds)
{
    DOD_Sleep(milliseconds);
}

void CPagedSearchThread::StartNow()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_bTaken = true;
    m_wake.notify_all();
}

void CPagedSearchThread::stop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_bStop.store(true);
    m_wake.notify_all();
}

void CPagedSearchThread::ClearStop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_bStop.store(false);
    m_bTaken = false;
}

void CPagedSearchThread::DeliverPages(int total, const std::function<void(int first, int count)>& page)
{
    for (int first = 0; first < total && !Stopped(); first += m_nPageRows)
    {
        const int count = std::min(m_nPageRows, total - first);
        std::unique_lock<std::mutex> lock(m_mutex);
        m_bTaken = false;
        page(first, count);
        if (first + count >= total)
            return;
        m_bWaiting.store(true);
        while (!m_bTaken && !Stopped())
            m_wake.wait(lock);
        m_bWaiting.store(false);
    }
}
