// The announcing half of the core's observer pair.
#pragma once

#include <list>
#include <shared_mutex>

namespace Dizid
{

class CObserver;

// An object whose changes others follow.  NotifyObservers() calls Update() of every registered
// observer synchronously, on the notifying thread, most recently registered first; observers read
// the new state from the observable while they are called.
//
// Registrations are made from the observer's side (CObserver::RegisterWith/UnregisterWith), which
// keeps both sides' lists in step; RegisterObserver/UnregisterObserver are that operation's half
// here and are not meant to be called on their own.
//
// Threads: the list lock is held shared for a whole notification, so several threads may notify at
// once, and a registration or unregistration waits until every notification in progress has
// ended.  Inside Update() an observer must not register or unregister with, nor destroy, the
// observable notifying it (it would wait for itself); other observables are fine.
// Errors: NotifyObservers() calls every observer even when some throw, then throws CError with
// first-level code 1 and second-level code 0 (the observers' own exceptions are not passed on).
class CObservable
{
public:
    CObservable();
    // A copy starts with no observers.
    CObservable(const CObservable& other);
    // Keeps both sides' observers and notifies this side's observers.
    CObservable& operator=(const CObservable& other);
    // Makes every registered observer unregister.  No other thread may be registering with it or
    // notifying it at the same moment.
    virtual ~CObservable();

    void RegisterObserver(CObserver* observer);
    void UnregisterObserver(CObserver* observer);
    // Takes no lock: the answer may be stale at once when other threads change registrations.
    bool IsRegisterObserver(CObserver* observer) const;
    void NotifyObservers();

private:
    CObserver* FirstObserver() const;
    void RemoveFirstEntryOf(CObserver* observer);

    std::list<CObserver*> m_listObserver;
    mutable std::shared_mutex m_mutexObserver;
};

} // namespace Dizid
