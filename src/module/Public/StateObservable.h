// Observable that carries a state number during each notification (the plain flavour).
#pragma once

#include "module/Public/Observable.h"

#include <atomic>

namespace Dizid
{

// Base of the announcing classes (CObservableDevice, CObservableChannel, ...): the class declares
// its state numbers as an enumeration StateT whose 0 means "no notification in progress", and
// derives from CStateObservable<StateT>.  NotifyObservers(state) sets the state, notifies and
// resets it to 0, so an observer reads the state being notified from inside Update() and 0 at any
// other time.  A class with a payload adds its own NotifyObservers overload that calls
// NotifyState() with a setter and a resetter of its payload fields.
//
// Threads: the plain flavour takes no lock of its own: several threads may notify at once, each
// overwriting the state.  Classes whose notifications must not overlap use
// CLockedStateObservable.  The state is atomic because observers of several objects read a
// notifier's state from whatever thread they are called on.
// Errors: when an observer fails, the CError (first-level code 1) passes through and the state and
// payload keep the values of the failed notification.
template <typename StateT>
class CStateObservable : public CObservable
{
public:
    typedef StateT StateType;

    using CObservable::NotifyObservers;
    virtual void NotifyObservers(StateType state) { NotifyState(state, NoPayload, NoPayload); }

    StateType GetState() const { return m_state.load(); }

protected:
    CStateObservable() : m_state(StateType(0)) {}

    static void NoPayload() {}
    ~CStateObservable() override = default;

    template <typename SetPayload, typename ResetPayload>
    void NotifyState(StateType state, SetPayload setPayload, ResetPayload resetPayload)
    {
        m_state = state;
        setPayload();
        CObservable::NotifyObservers();
        m_state = StateType(0);
        resetPayload();
    }

    std::atomic<StateType> m_state;
};

} // namespace Dizid
