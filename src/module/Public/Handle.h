// Shared handle to a domain object owned elsewhere.
#pragma once

#include "module/Public/GeneralHandleException.h"
#include "module/Public/Observable.h"
#include "module/Public/Observer.h"
#include "platform/DOD/DOD.h"

#include <atomic>
#include <functional>
#include <memory>

namespace Dizid
{

// A value that refers to an object of class T (derived from CObservable) owned by one owner.  All
// copies share one link; when the owner deletes the object it first unlinks its
// CRelinkableHandle<T>, so every copy anywhere reads empty at that moment and a dereference
// throws CGeneralHandleException<T> instead of touching freed memory.
//
// The link is an observable: register with GetLink() to hear every notification of the object
// (passed on while the object's notification is in progress) and, once, its unlink (during which
// the handle already reads empty).
//
// Threads: any thread may copy, compare, test and dereference.  Each copy has its own recursive
// mutex, taken before the link's mutex.  A dereference only proves that the owner had not yet
// deleted the object: keeping it alive while it is used is the owner's locking.
// Errors: operator-> and CurrentLink() throw CGeneralHandleException<T> ("empty Handle cannot be
// dereferenced") on an empty handle; Empty(), GetLink(), copying, assignment and comparison never
// throw for one.
template <typename T>
class CHandle
{
protected:
    class CLink;

public:
    // Empty, and not observing anything.
    CHandle() : m_link(std::make_shared<CLink>(nullptr, false)) {}
    // A new link to p (empty when p is null); with observe the link passes on p's notifications.
    CHandle(T* p, bool observe) : m_link(std::make_shared<CLink>(p, observe)) {}
    CHandle(const CHandle& other) : m_link(other.SharedLink()) {}
    CHandle& operator=(const CHandle& other)
    {
        if (this == &other)
            return *this;
        std::shared_ptr<CLink> previous = other.SharedLink();
        {
            DOD_MutexGuard guard(m_mutex);
            m_link.swap(previous);
        }
        // The old link may die here; its destructor leaves the object's observer list, which must
        // not happen under this handle's mutex.
        return *this;
    }
    ~CHandle() = default;

    T* operator->() const { return CurrentLink(); }
    T* CurrentLink() const
    {
        DOD_MutexGuard guard(m_mutex);
        T* target = m_link->Target();
        if (target == nullptr)
            throw CGeneralHandleException<T>("empty Handle cannot be dereferenced");
        return target;
    }

    bool Empty() const
    {
        DOD_MutexGuard guard(m_mutex);
        return m_link->Target() == nullptr;
    }

    CObservable* GetLink() const
    {
        DOD_MutexGuard guard(m_mutex);
        return m_link.get();
    }

    // Identity of the link, not of the object: copies are equal, separate creations are not.
    bool operator==(const CHandle& other) const { return m_link == other.m_link; }
    bool operator!=(const CHandle& other) const { return m_link != other.m_link; }
    bool operator<(const CHandle& other) const
    {
        return std::less<CLink*>()(m_link.get(), other.m_link.get());
    }

protected:
    // The link shared by all copies: follows the object and passes its notifications on.
    class CLink : public CObservable, public CObserver
    {
    public:
        CLink(T* p, bool observe) { LinkTo(p, observe); }
        ~CLink() override { UnregisterWithAll(); }
        CLink(const CLink&) = delete;
        CLink& operator=(const CLink&) = delete;

        void Update() override { CObservable::NotifyObservers(); }

        // Follows p from now on and tells the link's observers; relinking to what it already
        // has changes nothing and tells nobody.  The link's mutex is never held while observer
        // locks are taken.
        void LinkTo(T* p, bool observe)
        {
            T* previous = nullptr;
            bool previousObserved = false;
            {
                DOD_MutexGuard guard(m_mutex);
                if (p == m_pTarget && observe == m_bObserve)
                    return;
                previous = m_pTarget;
                previousObserved = m_bObserve;
            }
            if (previous != nullptr && previousObserved)
                UnregisterWith(previous);
            {
                DOD_MutexGuard guard(m_mutex);
                m_pTarget = p;
                m_bObserve = observe;
                if (p != nullptr)
                    m_bEmpty = false;
            }
            if (p != nullptr && observe)
                RegisterWith(p);
            CObservable::NotifyObservers();
        }

        // Once set it is never cleared: an unlinked link stays empty.
        void MarkEmpty() { m_bEmpty = true; }

        // The object, or null when the link is empty.
        T* Target() const
        {
            DOD_MutexGuard guard(m_mutex);
            return m_bEmpty ? nullptr : m_pTarget;
        }

    private:
        // Atomic: set under the unlinking handle's mutex, read under other handles' mutexes.
        std::atomic<bool> m_bEmpty{true};
        mutable DOD_Mutex m_mutex;
        T* m_pTarget = nullptr;
        bool m_bObserve = false;
    };

    std::shared_ptr<CLink> SharedLink() const
    {
        DOD_MutexGuard guard(m_mutex);
        return m_link;
    }

    std::shared_ptr<CLink> m_link;
    mutable DOD_Mutex m_mutex;
};

} // namespace Dizid
