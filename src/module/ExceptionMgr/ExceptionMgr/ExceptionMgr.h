// Device SDK exceptions: a dropped link logs its device or NVR out, a failed talk stops the talk, a
// device that stops answering in time (its link still connected) is marked so, not logged out.
#pragma once

#include "module/ExceptionMgr/ExceptionMgr/DeviceRelogin.h"
#include "module/Public/BaseThread.h"
#include "module/Public/Singleton.h"

#include <atomic>
#include <cstdint>
#include <list>

namespace Dizid
{

// One queued report: EXCEPTION_EXCHANGE, EXCEPTION_NOT_ANSWERING or EXCEPTION_ANSWERING_AGAIN.
struct tagExceptionMsg
{
    uint32_t dwType;
    int lUserID;
};

// Reached through CSingleton<CExceptionMgr>::Instance(); started by the core initialisation and
// stopped by its shut-down.
//
// Threads: the SDK calls ExceptionCallBack on its link-monitor thread; the callback only queues
// (or, for a failed talk, stops the local talk) and returns.  The worker thread takes the queue
// every 40 ms and logs the owner of each log-in id out through its manager, never holding the
// queue's lock meanwhile, so a slow log-out never blocks the callback.  A device logged out so is
// handed to the re-login worker (CDeviceRelogin), which logs it in again once it answers.  Several reports
// for one link cause one log-out: once logged out the id matches nothing and later entries are dropped. The
// queue's lock is held only to queue and take entries, never around a call out (the talk stop, the log-outs),
// so observers notified by those calls may use this manager from any thread.
class CExceptionMgr : public CSingleton<CExceptionMgr>, public CBaseThread
{
public:
    // Creates the managers its worker uses if nothing has yet; they outlive it at exit because the
    // core initialisation asks for them before this one.
    CExceptionMgr();
    // Stops the worker and the callback if the shut-down did not.
    ~CExceptionMgr() override;

    // Registers the callback and starts the workers; the workers' start result.
    bool InitExceptionMgr();
    // Stops the workers (forgetting the devices waiting for a log-in), then removes the callback.
    void UninitExceptionMgr();

    // The SDK's exception callback; user is the manager.
    static void ExceptionCallBack(unsigned int type, int userID, int handle, void* user);

    // Reports queued and not yet handled (for diagnostics and tests).
    std::size_t PendingCount() const;
    // Devices logged out by a dropped link that wait for their next log-in.
    std::size_t ReloginPendingCount() const { return m_relogin.PendingCount(); }

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    void HandleExchangeFailure(int userID);
    void HandleAnswering(int userID, bool answering);

    std::list<tagExceptionMsg> m_listException;
    CDeviceRelogin m_relogin;
    std::atomic<bool> m_bCallbackSet{false};
};

} // namespace Dizid
