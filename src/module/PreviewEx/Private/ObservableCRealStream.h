// Observable base of a shared live connection and of a taker's wrapper.
#pragma once

#include "module/Public/ErrorMgr.h"
#include "module/Public/LockedStateObservable.h"

#include <atomic>
#include <cstdint>

namespace Dizid
{
enum RealStreamState : int
{
    RealStreamNone = 0,
    RealStreamOpen = 1,   // the link is open (connected or reconnected); sub module and number 0
    RealStreamFailed = 2, // an attempt to open the link failed; sub module and number tell why
};

// Notifications carry a payload (the connection's watchdog thread id), a sub module and a number,
// stored under the object's own mutex before the observers run.  The state goes back to 0
// afterwards; payload, sub module and number keep their values.
class CObservableCRealStream : public CLockedStateObservable<RealStreamState>
{
public:
    using CLockedStateObservable<RealStreamState>::NotifyObservers;
    virtual void NotifyObservers(StateType state, void* payload, CErrorMgr::ErrorMgrSubModule subModule,
                                 int number)
    {
        NotifyState(
            state,
            [&]
            {
                m_payload = payload;
                m_notifySubModule = subModule;
                m_notifyNumber = number;
            },
            NoPayload);
    }
    void* GetPayload() const { return m_payload.load(); }
    CErrorMgr::ErrorMgrSubModule GetNotifySubModule() const { return m_notifySubModule.load(); }
    int GetNotifyNumber() const { return m_notifyNumber.load(); }

protected:
    CObservableCRealStream() = default;
    ~CObservableCRealStream() override = default;

private:
    std::atomic<void*> m_payload{reinterpret_cast<void*>(intptr_t(-1))};
    std::atomic<CErrorMgr::ErrorMgrSubModule> m_notifySubModule{CErrorMgr::SubOwn};
    std::atomic<int> m_notifyNumber{0};
};
} // namespace Dizid
