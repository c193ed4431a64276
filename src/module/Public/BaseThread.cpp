#include "module/Public/BaseThread.h"

#include "module/Public/Error.h"
#include "module/Public/ErrorImplMgr.h"
#include "module/Public/Singleton.h"

#include <new>

namespace Dizid
{

CBaseThread::CBaseThread()
    : m_hThread(nullptr), m_nThreadId(0), m_hStartSem(nullptr), m_bExit(false), m_bRunning(false)
{
}

CBaseThread::~CBaseThread()
{
    if (m_hThread != nullptr)
    {
        if (m_bRunning)
            DOD_OutputDebug("[CBaseThread::~CBaseThread]Worker thread [%d] still running at destruction",
                            m_nThreadId.load());
        EndThread();
    }
    if (m_hStartSem != nullptr)
        DOD_SemDestroy(&m_hStartSem);
}

bool CBaseThread::BeginThread()
{
    if (m_hThread != nullptr)
    {
        if (m_bRunning)
            return false;
        // The worker has finished on its own or is finishing: join it before starting anew.
        EndThread();
        if (m_hThread != nullptr)
            return false;
    }
    if (DOD_SemCreate(&m_hStartSem, 0) != 0)
        return false;

    m_bExit = false;
    m_bRunning = false;
    m_hThread = DOD_Thread_Create(WorkThread, this, 0);
    if (m_hThread == nullptr)
    {
        DOD_SemDestroy(&m_hStartSem);
        m_hStartSem = nullptr;
        return false;
    }
    DOD_SemWait(&m_hStartSem);
    DOD_SemDestroy(&m_hStartSem);
    m_hStartSem = nullptr;
    return m_bRunning;
}

int CBaseThread::EndThread()
{
    if (m_hThread == nullptr)
        return 0;
    m_bExit = true;
    int result = DOD_Thread_Wait(m_hThread);
    if (result == 0)
        m_hThread = nullptr;
    return result;
}

bool CBaseThread::InitInstance()
{
    return true;
}

void CBaseThread::ExitInstance() {}

void* CBaseThread::WorkThread(void* param)
{
    static_cast<CBaseThread*>(param)->Work();
    return nullptr;
}

void CBaseThread::Work()
{
    m_nThreadId = DOD_Thread_GetSelfId();
    bool startPosted = false;
    try
    {
        if (RunSteps(startPosted))
            ExitInstance();
    }
    catch (const CError& error)
    {
        DOD_OutputDebug(
            "[qa][CBaseThread::WorkThread]The thread quit with a CError exception. Thread id: [%d],  "
            "error code level1: [%d], error code level2: [%d], error message :[%s]",
            m_nThreadId.load(), error.GetErrorLevel1(), error.GetErrorLevel2(), error.GetErrorMsg().c_str());
        m_bRunning = false;
        ReleaseStarter(startPosted);
        CSingleton<CErrorImplMgr>::Instance()->Send(&error);
    }
    catch (const std::bad_alloc& error)
    {
        DOD_OutputDebug(
            "[CBaseThread::WorkThread]The thread quit with a bad_alloc exception. Thread id: [%d], "
            "error message [%s]",
            m_nThreadId.load(), error.what());
        m_bRunning = false;
        ReleaseStarter(startPosted);
        CError outOfMemory(CError::ThreadOutOfMemory, error.what(), 1);
        CSingleton<CErrorImplMgr>::Instance()->Send(&outOfMemory);
    }
    ReleaseStarter(startPosted);
    m_nThreadId = 0;
}

// Runs InitInstance() and the work loop; true when ExitInstance() is still to run.
bool CBaseThread::RunSteps(bool& startPosted)
{
    if (!InitInstance())
    {
        ExitInstance();
        return false;
    }
    m_bRunning = true;
    ReleaseStarter(startPosted);
    while (!m_bExit)
    {
        if (!Run())
            break;
    }
    m_bRunning = false;
    return true;
}

void CBaseThread::ReleaseStarter(bool& startPosted)
{
    if (startPosted)
        return;
    startPosted = true;
    DOD_SemPost(&m_hStartSem);
}

} // namespace Dizid
