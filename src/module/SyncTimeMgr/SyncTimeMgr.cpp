#include "module/SyncTimeMgr/SyncTimeMgr.h"

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Log/logmodule/LogModule.h"

namespace Dizid
{

CSyncTimeMgr::CSyncTimeMgr()
{
    CSingleton<CDeviceMgr>::Instance();
    CSingleton<CSystemCfgMgr>::Instance();
}

CSyncTimeMgr::~CSyncTimeMgr()
{
    EndThread();
}

void CSyncTimeMgr::InitSyncTimeMgr()
{
    tagSystemParamData params;
    if (CSingleton<CSystemCfgMgr>::Instance()->GetSystemParam(params) && params.IsAutoSyncTime)
        BeginThread();
}

void CSyncTimeMgr::UninitSyncTimeMgr()
{
    EndThread();
}

bool CSyncTimeMgr::StartSyncTime()
{
    return BeginThread();
}

void CSyncTimeMgr::StopSyncTime()
{
    EndThread();
}

std::vector<tagDeviceData> CSyncTimeMgr::GetLastSuccDeviceDatas() const
{
    DOD_MutexGuard guard(m_Mutex);
    return m_vecSuccDevices;
}

std::vector<tagDeviceData> CSyncTimeMgr::GetLastFailDeviceDatas() const
{
    DOD_MutexGuard guard(m_Mutex);
    return m_vecFailDevices;
}

void CSyncTimeMgr::SetClock(Clock clock)
{
    m_clock = std::move(clock);
}

std::time_t CSyncTimeMgr::Now() const
{
    return m_clock ? m_clock() : std::time(nullptr);
}

bool CSyncTimeMgr::CheckOnce()
{
    tagSystemParamData params;
    if (!CSingleton<CSystemCfgMgr>::Instance()->GetSystemParam(params))
        return false;
    if (!m_trigger.IsDue(GetText(params.SyncTime), Now()))
        return false;
    {
        DOD_MutexGuard guard(m_Mutex);
        CSingleton<CDeviceMgr>::Instance()->CheckTimeAll(m_vecSuccDevices, m_vecFailDevices);
    }
    NotifyObservers(SyncTimeFinished);
    return true;
}

bool CSyncTimeMgr::InitInstance()
{
    m_trigger.Reset(Now());
    // "Thread started" (GBK).
    WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__,
             "[qa][CCheckTimeMgr::InitInstance]\xbf\xaa\xca\xbc\xcf\xdf\xb3\xcc");
    return true;
}

void CSyncTimeMgr::ExitInstance()
{
    // "Thread ended" (GBK).
    WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__,
             "[qa][CCheckTimeMgr::ExitInstance]\xbd\xe1\xca\xf8\xcf\xdf\xb3\xcc");
}

bool CSyncTimeMgr::Run()
{
    CheckOnce();
    DOD_Sleep(m_passIntervalMs.load());
    return true;
}

} // namespace Dizid
