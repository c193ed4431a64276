// Base of the core's long-running workers.
#pragma once

#include "platform/DOD/DOD.h"

#include <atomic>

namespace Dizid
{

// One worker thread of the runtime.  The derived class supplies InitInstance() (start-up step),
// Run() (one work step: true = call again, false = finished) and ExitInstance() (clean-up step),
// all run on the worker thread; loop intervals belong in Run() (usually a sleep at its end).
//
// Use: BeginThread() once from the owner; EndThread() once from another thread than the worker
// (never from Run(), it would wait for itself).  After EndThread(), or after the worker finished
// on its own, BeginThread() starts the object again.  A worker that finished on its own is joined
// by the next BeginThread(), EndThread() or the destructor, so no thread is left unjoined.
//
// Threads: stopping is cooperative: the stop request is read before each Run(), so stopping takes
// at most one Run().  The base holds no lock while calling the three steps; a caller of
// EndThread() must not hold a lock that Run() takes.
// Errors: a CError or std::bad_alloc thrown by a step ends the worker without ExitInstance(),
// releases a waiting BeginThread(), writes a debug line and offers the error (first-level code 6,
// second-level 1 for bad_alloc) to the error sinks (CErrorImplMgr).  Other exceptions end the
// process.
class CBaseThread
{
public:
    CBaseThread();
    // The owner calls EndThread() first.  A worker still running here is stopped and joined as a
    // last resort, which is only safe while the derived part is still alive.
    virtual ~CBaseThread();
    CBaseThread(const CBaseThread&) = delete;
    CBaseThread& operator=(const CBaseThread&) = delete;

    // Starts the worker and returns once InitInstance() has finished: true when the worker goes
    // on running, false when it was already running, could not be created, or has ended already
    // (InitInstance() returned false or threw).
    bool BeginThread();
    // Asks the worker to stop and waits for it: 0 when no thread was held, otherwise the result of
    // the runtime's wait (0 on success, -1 on failure).
    int EndThread();

protected:
    virtual bool InitInstance();
    virtual void ExitInstance();
    virtual bool Run() = 0;

    // Runtime id of the worker thread while it runs, 0 otherwise.
    int GetThreadId() const { return m_nThreadId.load(); }

private:
    static void* WorkThread(void* param);
    void Work();
    bool RunSteps(bool& startPosted);
    void ReleaseStarter(bool& startPosted);

    DOD_HANDLE m_hThread;
    std::atomic<int> m_nThreadId;
    DOD_SEM m_hStartSem;
    std::atomic<bool> m_bExit;
    // True from a successful InitInstance() until the work loop ends; a held thread that is not
    // running is finishing, and the owner joins it without waiting long.
    std::atomic<bool> m_bRunning;
};

} // namespace Dizid
