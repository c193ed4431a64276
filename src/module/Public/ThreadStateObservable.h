// Locked observable that also tells which thread is notifying (the locked-with-thread-id flavour).
#pragma once

#include "module/Public/LockedStateObservable.h"
#include "platform/DOD/DOD.h"

#include <atomic>

namespace Dizid
{

// As CLockedStateObservable, and during a notification GetNotifyThreadId() is the runtime id of
// the notifying thread (DOD_Thread_GetSelfId()), 0 otherwise.  An observer compares it with its own
// thread id to learn that a call into the object came back from this very notification.
template <typename StateT>
class CThreadStateObservable : public CLockedStateObservable<StateT>
{
    typedef CLockedStateObservable<StateT> Base;

public:
    typedef StateT StateType;

    using Base::NotifyObservers;
    void NotifyObservers(StateType state) override { NotifyState(state, Base::NoPayload, Base::NoPayload); }

    int GetNotifyThreadId() const { return m_notifyThreadId.load(); }

protected:
    CThreadStateObservable() = default;
    ~CThreadStateObservable() override = default;

    template <typename SetPayload, typename ResetPayload>
    void NotifyState(StateType state, SetPayload setPayload, ResetPayload resetPayload)
    {
        Base::NotifyState(
            state,
            [&]
            {
                m_notifyThreadId = DOD_Thread_GetSelfId();
                setPayload();
            },
            [&]
            {
                resetPayload();
                m_notifyThreadId = 0;
            });
    }

    std::atomic<int> m_notifyThreadId{0};
};

} // namespace Dizid
