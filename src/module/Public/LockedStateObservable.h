// Observable with a state number whose notifications never overlap (the locked flavour).
#pragma once

#include "module/Public/StateObservable.h"
#include "platform/DOD/DOD.h"

namespace Dizid
{

// As CStateObservable, but each notification runs under the object's own m_notifyMutex, so two
// threads never notify the same object at once and an observer sees one consistent state and
// payload.  The mutex is recursive: an observer may make the same object notify again from
// Update() on the same thread.  It is released when an observer's failure leaves as CError.
template <typename StateT>
class CLockedStateObservable : public CStateObservable<StateT>
{
    typedef CStateObservable<StateT> Base;

public:
    typedef StateT StateType;

    using Base::NotifyObservers;
    void NotifyObservers(StateType state) override { NotifyState(state, Base::NoPayload, Base::NoPayload); }

protected:
    CLockedStateObservable() = default;
    ~CLockedStateObservable() override = default;

    template <typename SetPayload, typename ResetPayload>
    void NotifyState(StateType state, SetPayload setPayload, ResetPayload resetPayload)
    {
        DOD_MutexGuard guard(m_notifyMutex);
        Base::NotifyState(state, setPayload, resetPayload);
    }

    DOD_Mutex m_notifyMutex;
};

} // namespace Dizid
