#include "module/Public/ErrorImplMgr.h"

#include "module/Public/ErrorImpl.h"

#include <algorithm>
#include <vector>

namespace Dizid
{

CErrorImplMgr::CErrorImplMgr() = default;

CErrorImplMgr::~CErrorImplMgr() = default;

bool CErrorImplMgr::AddErrorImpl(CErrorImpl* sink)
{
    if (sink == nullptr)
        return false;
    DOD_MutexGuard guard(m_mutexErrorImpl);
    if (IsRegistered(sink))
        return false;
    m_listErrorImpl.push_front(sink);
    return true;
}

void CErrorImplMgr::DelErrorImpl(CErrorImpl* sink)
{
    DOD_MutexGuard guard(m_mutexErrorImpl);
    m_listErrorImpl.remove(sink);
}

void CErrorImplMgr::DelErrorImplAsyn(CErrorImpl* sink)
{
    DOD_MutexGuard guard(m_mutexDelAsyn);
    if (std::find(m_listDelAsyn.begin(), m_listDelAsyn.end(), sink) == m_listDelAsyn.end())
        m_listDelAsyn.push_front(sink);
}

bool CErrorImplMgr::Send(const CError* error)
{
    DOD_MutexGuard guard(m_mutexErrorImpl);
    DelErrorImplAsynPrivate();

    // Walk a snapshot: the registry mutex is recursive, so a sink that breaks the rule and adds or
    // removes sinks from Receive must not invalidate the walk.
    const std::vector<CErrorImpl*> sinks(m_listErrorImpl.begin(), m_listErrorImpl.end());
    bool taken = false;
    for (CErrorImpl* sink : sinks)
    {
        if (IsRemovalRequested(sink) || !IsRegistered(sink))
            continue;
        if (sink->Receive(error))
            taken = true;
    }
    return taken;
}

void CErrorImplMgr::DelErrorImplAsynPrivate()
{
    DOD_MutexGuard guard(m_mutexDelAsyn);
    for (CErrorImpl* sink : m_listDelAsyn)
        m_listErrorImpl.remove(sink);
    m_listDelAsyn.clear();
}

bool CErrorImplMgr::IsRemovalRequested(CErrorImpl* sink)
{
    DOD_MutexGuard guard(m_mutexDelAsyn);
    return std::find(m_listDelAsyn.begin(), m_listDelAsyn.end(), sink) != m_listDelAsyn.end();
}

bool CErrorImplMgr::IsRegistered(CErrorImpl* sink) const
{
    return std::find(m_listErrorImpl.begin(), m_listErrorImpl.end(), sink) != m_listErrorImpl.end();
}

} // namespace Dizid
