#include "module/ExceptionMgr/ExceptionMgr/ExceptionMgr.h"

#include "module/Audio/VoiceIntercom.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/HandleException.h"
#include "platform/DOD/DOD.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <string>

namespace Dizid
{

namespace
{
// Guards the queue of every manager object (there is one).
DOD_Mutex mutex;

constexpr unsigned int kPassIntervalMs = 40;
} // namespace

CExceptionMgr::CExceptionMgr()
{
    CSingleton<CDeviceMgr>::Instance();
    CSingleton<CNVRMgr>::Instance();
    CSingleton<CVoiceIntercom>::Instance();
}

CExceptionMgr::~CExceptionMgr()
{
    UninitExceptionMgr();
}

bool CExceptionMgr::InitExceptionMgr()
{
    DEZ_SetExceptionCallBack_V30(0, nullptr, &CExceptionMgr::ExceptionCallBack, this);
    m_bCallbackSet = true;
    const bool relogin = m_relogin.BeginThread();
    return BeginThread() && relogin;
}

void CExceptionMgr::UninitExceptionMgr()
{
    EndThread();
    m_relogin.EndThread();
    m_relogin.Clear();
    if (m_bCallbackSet.exchange(false))
        DEZ_SetExceptionCallBack_V30(0, nullptr, nullptr, this);
}

void CExceptionMgr::ExceptionCallBack(unsigned int type, int userID, int, void* user)
{
    if (type == EXCEPTION_VOICE_EXCHANGE)
    {
        // Outside the queue's lock: the talk's observers may ask this manager from another thread.
        CSingleton<CVoiceIntercom>::Instance()->StopVoice(userID, true);
        return;
    }
    DOD_MutexGuard guard(mutex);
    const bool handled =
        type == EXCEPTION_EXCHANGE || type == EXCEPTION_NOT_ANSWERING || type == EXCEPTION_ANSWERING_AGAIN;
    if (handled && user != nullptr)
        static_cast<CExceptionMgr*>(user)->m_listException.push_back(tagExceptionMsg{type, userID});
}

std::size_t CExceptionMgr::PendingCount() const
{
    DOD_MutexGuard guard(mutex);
    return m_listException.size();
}

bool CExceptionMgr::InitInstance()
{
    // "Thread started" (GBK).
    WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__,
             "[qa][CExceptionMgr::InitInstance]\xbf\xaa\xca\xbc\xcf\xdf\xb3\xcc");
    return true;
}

void CExceptionMgr::ExitInstance()
{
    // "Thread ended" (GBK).
    WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__,
             "[qa][CExceptionMgr::ExitInstance]\xbd\xe1\xca\xf8\xcf\xdf\xb3\xcc");
}

bool CExceptionMgr::Run()
{
    mutex.Lock();
    // Entries appended while one is handled are taken in the same pass; only this thread erases.
    auto entry = m_listException.begin();
    while (entry != m_listException.end())
    {
        const tagExceptionMsg message = *entry;
        mutex.Unlock();
        if (message.dwType == EXCEPTION_EXCHANGE)
            HandleExchangeFailure(message.lUserID);
        else
            HandleAnswering(message.lUserID, message.dwType == EXCEPTION_ANSWERING_AGAIN);
        mutex.Lock();
        entry = m_listException.erase(entry);
    }
    mutex.Unlock();
    DOD_Sleep(kPassIntervalMs);
    return true;
}

// A slow device keeps its log-in: it is marked, and its observers told, not logged out.
void CExceptionMgr::HandleAnswering(int userID, bool answering)
{
    try
    {
        const CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDeviceByUserID(userID);
        if (!device.Empty())
            device->SetNotAnswering(userID, !answering);
    }
    catch (const CHandleException&)
    {
        // deleted meanwhile: nothing to mark
    }
}

// The managers log the owner out while holding their lists, so it cannot be deleted meanwhile.
void CExceptionMgr::HandleExchangeFailure(int userID)
{
    std::string name;
    try
    {
        CDeviceMgr* devices = CSingleton<CDeviceMgr>::Instance();
        // Read before the log-out, which clears the id; the device is asked for again by its key.
        const CHandle<CDevice> device = devices->FindDeviceByUserID(userID);
        const bool known = !device.Empty();
        const uint32_t lsh = known ? device->GetLSH() : 0;
        if (devices->LogoutByUserID(userID, &name))
        {
            if (known)
                m_relogin.Add(lsh);
            WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__,
                     "[qa][CExceptionMgr::Run]Receive EXCEPTION_EXCHANGE exception, device name [%s]",
                     name.c_str());
            return;
        }
    }
    catch (const CHandleException& error)
    {
        WriteLog(
            LOG_LEVEL_ERR, __FILE__, __LINE__,
            "[qa][CExceptionMgr::Run]CHandleException after receive EXCEPTION_EXCHANGE exception, Device is "
            "not existed, msg: [%s]",
            error.what());
    }
    try
    {
        if (CSingleton<CNVRMgr>::Instance()->LogoutByUserID(userID, &name))
        {
            WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__,
                     "[qa][CExceptionMgr::Run]Receive EXCEPTION_EXCHANGE exception, pcnvr name [%s]",
                     name.c_str());
        }
    }
    catch (const CHandleException& error)
    {
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                 "[qa][CExceptionMgr::Run]CHandleException after receive EXCEPTION_EXCHANGE exception, PCNVR "
                 "is not "
                 "existed, msg: [%s]",
                 error.what());
    }
}

} // namespace Dizid
