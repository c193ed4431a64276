// The following half of the core's observer pair.
#pragma once

#include <list>
#include <shared_mutex>

namespace Dizid
{

class CObservable;

// Whoever reacts to an observable's changes.  Update() is called on the notifying thread while the
// notification is in progress: it reads what it needs and returns quickly (UI observers copy the
// state and post it to their own thread).
//
// Registering twice with one observable means two calls per notification; one UnregisterWith
// removes one registration.  A copy is registered with everything its source is registered with.
//
// Threads: lock order is this observer's lock, then the observable's.  A derived observer that
// may be notified from another thread calls UnregisterWithAll() first thing in its own
// destructor: once it returns no Update() runs or will run, whereas the base destructor runs
// only after the derived members are gone.
class CObserver
{
public:
    CObserver();
    CObserver(const CObserver& other);
    CObserver& operator=(const CObserver& other);
    virtual ~CObserver();

    virtual void Update() = 0;

    // Null does nothing.
    void RegisterWith(CObservable* observable);
    // Null, or an observable not registered with, does nothing.
    void UnregisterWith(CObservable* observable);
    // Leaves every observable; waits for notifications in progress on them.
    void UnregisterWithAll();

private:
    void RegisterCopiedList();

    std::list<CObservable*> m_listObservable;
    mutable std::shared_mutex m_mutexObservable;
};

} // namespace Dizid
