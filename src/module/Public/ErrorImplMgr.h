// Registry of error sinks.
#pragma once

#include "platform/DOD/DOD.h"

#include <list>

namespace Dizid
{

class CError;
class CErrorImpl;

// The sinks that fatal errors are offered to when the code that caught them cannot pass them on.
// Reached through CSingleton<CErrorImplMgr>::Instance().  Sinks are not owned.
//
// Threads: every operation may be called from any thread.  Send holds the registry lock for the
// whole delivery, so errors are delivered one at a time and a sink never runs concurrently with
// itself.  From inside Receive a sink may call DelErrorImplAsyn (it takes only the removal lock);
// Add/Del from inside Receive are tolerated but do not change the delivery in progress.
// Lock order: the registry lock, then the removal lock.
class CErrorImplMgr
{
public:
    CErrorImplMgr();
    ~CErrorImplMgr();
    CErrorImplMgr(const CErrorImplMgr&) = delete;
    CErrorImplMgr& operator=(const CErrorImplMgr&) = delete;

    // Puts the sink first in line.  False for null or a sink already registered.
    bool AddErrorImpl(CErrorImpl* sink);
    // Removes the sink at once.
    void DelErrorImpl(CErrorImpl* sink);
    // Removes the sink at the start of the next Send; a delivery in progress skips it from now on.
    void DelErrorImplAsyn(CErrorImpl* sink);
    // Offers the error to every sink, most recently added first; true when at least one took it.
    // An exception from a sink's Receive leaves Send with the registry unlocked.
    bool Send(const CError* error);

private:
    void DelErrorImplAsynPrivate();
    bool IsRemovalRequested(CErrorImpl* sink);
    bool IsRegistered(CErrorImpl* sink) const;

    std::list<CErrorImpl*> m_listErrorImpl;
    DOD_Mutex m_mutexErrorImpl;
    std::list<CErrorImpl*> m_listDelAsyn;
    DOD_Mutex m_mutexDelAsyn;
};

} // namespace Dizid
