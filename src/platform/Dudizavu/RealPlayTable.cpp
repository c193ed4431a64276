// Stream handles and the stream threads.
#include "RealPlayTable.h"
#include "StreamThreads.h"

#include "ClientEffects.h"
#include "SdkRequest.h"

#include <climits>
#include <vector>

namespace Dudizavu
{
namespace
{
thread_local bool t_streamThread = false;
} // namespace

CRealPlayTable& CRealPlayTable::Instance()
{
    static CRealPlayTable table;
    return table;
}

CRealPlayTable::~CRealPlayTable()
{
    CloseAll();
}

int CRealPlayTable::Add(const std::shared_ptr<CStreamReceiver>& play)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closed)
    {
        return -1;
    }
    // Handles are not reused soon: a stale handle held by a caller matches nothing.
    int handle = m_nextHandle;
    while (m_plays.count(handle) != 0)
    {
        handle = handle == INT_MAX ? 0 : handle + 1;
    }
    m_nextHandle = handle == INT_MAX ? 0 : handle + 1;
    m_plays[handle] = play;
    play->SetHandle(handle);
    return handle;
}

std::shared_ptr<CStreamReceiver> CRealPlayTable::FindAny(int handle) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_plays.find(handle);
    return found == m_plays.end() ? nullptr : found->second;
}

void CRealPlayTable::TakeIf(int handle,
                            const std::function<bool(const std::shared_ptr<CStreamReceiver>&)>& accept)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_plays.find(handle);
    if (found == m_plays.end() || !accept(found->second))
    {
        return;
    }
    m_plays.erase(found);
    CClientEffects::Instance().Forget(handle);
}

void CRealPlayTable::CloseAll()
{
    std::map<int, std::shared_ptr<CStreamReceiver>> plays;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
        plays.swap(m_plays);
    }
    for (auto& entry : plays)
    {
        CClientEffects::Instance().Forget(entry.first);
        entry.second->Stop();
    }
    const int own = OnStreamThread() ? 1 : 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [&] { return m_threads <= own; });
    m_closed = false;
}

void CRealPlayTable::MarkStreamThread()
{
    t_streamThread = true;
}

bool CRealPlayTable::OnStreamThread()
{
    return t_streamThread;
}

void CRealPlayTable::ThreadStarted()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_threads;
}

void CRealPlayTable::ThreadEnded()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    --m_threads;
    m_idle.notify_all();
}

int CRealPlayTable::Threads() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_threads;
}

int RunningStreamThreads()
{
    return CRealPlayTable::Instance().Threads();
}

void CRealPlayTable::SetResponseCallback(DEZ_PREVIEW_RESPONSE_CALLBACK callback, void* user)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_response = callback;
    m_responseUser = user;
}

std::pair<DEZ_PREVIEW_RESPONSE_CALLBACK, void*> CRealPlayTable::ResponseCallback() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return {m_response, m_responseUser};
}

int LaunchStream(const std::shared_ptr<CStreamReceiver>& play)
{
    CRealPlayTable& table = CRealPlayTable::Instance();
    const int handle = table.Add(play);
    if (handle < 0)
    {
        play->Stop();
        return FailHandle(DEZ_ERR_ORDER); // the SDK is being cleaned up
    }
    if (!play->Start())
    {
        table.Take<CStreamReceiver>(handle);
        play->Stop();
        return FailHandle(DEZ_ERR_NO_MEMORY);
    }
    return handle;
}
} // namespace Dudizavu
