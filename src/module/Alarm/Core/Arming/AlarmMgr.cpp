// Arming and disarming, start-up and shut-down of alarm reception.
#include "module/Alarm/Core/Arming/AlarmMgr.h"

#include "module/Alarm/Core/Records/AlarmInfoKinds.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/Error.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"

#include <algorithm>
#include <vector>

namespace Dizid
{
namespace
{
// The row of an armed object: its key in the column of its kind.
tagAlarmGuardData RowOf(const CDeviceGuard*, uint32_t lsh)
{
    tagAlarmGuardData row;
    row.DeviceLSH = lsh;
    return row;
}

tagAlarmGuardData RowOf(const CNVRGuard*, uint32_t lsh)
{
    tagAlarmGuardData row;
    row.NVRLSH = lsh;
    return row;
}

// The process-wide centre's holder is set up before main, ahead of the manager's, so
// the centre outlives the manager at exit (the manager's source feeds the centre).  The
// record pools are built ahead of that holder: the centre may still hold records at exit.
const bool g_centerFirst = (PrepareAlarmPools(), CSingleton<CAlarmCenter>::Instance(), true);
} // namespace

CAlarmMgr::CAlarmMgr() : CAlarmMgr(*CSingleton<CAlarmCenter>::Instance(), DeviceSdkAlarmChannels()) {}

CAlarmMgr::CAlarmMgr(CAlarmCenter& center, CAlarmChannelApi& sdk)
    : m_Center(center), m_Sdk(sdk), m_Dispatcher(center, m_ArmedLinks),
      m_pAlarmFactory(std::make_unique<CAlarmFactoryV30>(m_Dispatcher))
{
}

CAlarmMgr::~CAlarmMgr()
{
    m_pAlarmFactory->StopAlarms();
    Clear();
}

void CAlarmMgr::InitAlarmMgr(CAlarmSourceDirectory& directory, CAlarmCameraLookup& cameras)
{
    m_Center.SetCameraLookup(&cameras);
    m_Dispatcher.SetDirectory(&directory);
    ArmFromRows(directory);
    m_Center.StartCenter();
    m_pAlarmFactory->ProductAlarms();
}

void CAlarmMgr::ArmFromRows(CAlarmSourceDirectory& directory)
{
    std::vector<tagAlarmGuardData> rows;
    try
    {
        CAlarmGuardDataProcess::Select(rows);
    }
    catch (const CError& error)
    {
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "[qa][CAlarmMgr::InitAlarmMgr]armed objects not read: %s",
                 error.GetErrorMsg().c_str());
    }
    const auto hasRow = [&rows](uint32_t tagAlarmGuardData::*column, uint32_t lsh)
    {
        return std::any_of(rows.begin(), rows.end(),
                           [&](const tagAlarmGuardData& row) { return row.*column == lsh; });
    };
    for (const auto& device : directory.GetDeviceTargets())
    {
        try
        {
            if (device && hasRow(&tagAlarmGuardData::DeviceLSH, device->GetLSH()))
            {
                Arm(m_DeviceGuards, device, false);
            }
        }
        catch (const CHandleException&)
        {
            // The device went meanwhile.
        }
    }
    for (const auto& nvr : directory.GetNVRTargets())
    {
        try
        {
            if (nvr && hasRow(&tagAlarmGuardData::NVRLSH, nvr->GetLSH()))
            {
                Arm(m_NVRGuards, nvr, false);
            }
        }
        catch (const CHandleException&)
        {
        }
    }
}

void CAlarmMgr::UninitAlarmMgr()
{
    m_pAlarmFactory->StopAlarms();
    m_Center.Close();
    Clear();
}

CHandle<CDeviceGuard> CAlarmMgr::OnGuardDevice(const std::shared_ptr<CAlarmGuardTarget>& device)
{
    return Arm(m_DeviceGuards, device, true);
}

CHandle<CNVRGuard> CAlarmMgr::OnGuardNVR(const std::shared_ptr<CAlarmGuardTarget>& nvr)
{
    return Arm(m_NVRGuards, nvr, true);
}

void CAlarmMgr::DelGuardDevice(uint32_t deviceLSH)
{
    Disarm(m_DeviceGuards, deviceLSH);
}

void CAlarmMgr::DelGuardNVR(uint32_t nvrLSH)
{
    Disarm(m_NVRGuards, nvrLSH);
}

bool CAlarmMgr::IsOnGuardDevice(uint32_t deviceLSH) const
{
    return !Find(m_DeviceGuards, deviceLSH).Empty();
}

bool CAlarmMgr::IsOnGuardNVR(uint32_t nvrLSH) const
{
    return !Find(m_NVRGuards, nvrLSH).Empty();
}

CHandle<CDeviceGuard> CAlarmMgr::FindDeviceGuard(uint32_t deviceLSH) const
{
    return Find(m_DeviceGuards, deviceLSH);
}

CHandle<CNVRGuard> CAlarmMgr::FindNVRGuard(uint32_t nvrLSH) const
{
    return Find(m_NVRGuards, nvrLSH);
}

void CAlarmMgr::Clear()
{
    ClearGuards(m_DeviceGuards);
    ClearGuards(m_NVRGuards);
}

void CAlarmMgr::SetGuardErrorMsgCallBack(GuardErrorMsgCallBack callback, void* user)
{
    DOD_MutexGuard guard(m_CallBackMutex);
    m_pGuardErrorMsgCallBack = callback;
    m_pUserData = user;
}

void CAlarmMgr::SendErrorMsg(const std::string& text)
{
    DOD_MutexGuard guard(m_CallBackMutex);
    if (m_pGuardErrorMsgCallBack != nullptr)
    {
        m_pGuardErrorMsgCallBack(text, m_pUserData);
    }
}

tagGuardServices CAlarmMgr::Services()
{
    tagGuardServices services;
    services.sdk = &m_Sdk;
    services.armedLinks = &m_ArmedLinks;
    services.reportFailure = [this](const std::string& text) { SendErrorMsg(text); };
    return services;
}

template <typename Guard>
CHandle<Guard> CAlarmMgr::Arm(tagGuardMap<Guard>& map, const std::shared_ptr<CAlarmGuardTarget>& target,
                              bool writeRow)
{
    try
    {
        if (!target || !target->Exists())
        {
            return CHandle<Guard>();
        }
        const uint32_t lsh = target->GetLSH();
        CHandle<Guard> handle;
        bool created = false;
        {
            DOD_MutexGuard guard(map.mutex);
            const auto found = map.guards.find(lsh);
            if (found != map.guards.end())
            {
                handle = found->second;
            }
            else
            {
                CRelinkableHandle<Guard> made(new Guard(target, m_bObserve, Services()), true);
                map.guards.emplace(lsh, made);
                handle = made;
                created = true;
            }
        }
        // The row is the user's choice: written whether or not the channel opens now.
        if (created && writeRow)
        {
            CAlarmGuardDataProcess::InsertInto(RowOf(static_cast<Guard*>(nullptr), lsh));
        }
        handle->OnGuard();
        return handle;
    }
    catch (const CHandleException&)
    {
        return CHandle<Guard>();
    }
}

template <typename Guard>
void CAlarmMgr::Disarm(tagGuardMap<Guard>& map, uint32_t lsh)
{
    CRelinkableHandle<Guard> handle;
    {
        DOD_MutexGuard guard(map.mutex);
        const auto found = map.guards.find(lsh);
        if (found == map.guards.end())
        {
            return;
        }
        handle = found->second;
        map.guards.erase(found);
    }
    try
    {
        Guard* guard = handle.CurrentLink();
        handle.Unlink();
        delete guard;
    }
    catch (const CHandleException&)
    {
    }
    CAlarmGuardDataProcess::Delete(RowOf(static_cast<Guard*>(nullptr), lsh));
}

template <typename Guard>
void CAlarmMgr::ClearGuards(tagGuardMap<Guard>& map)
{
    std::map<uint32_t, CRelinkableHandle<Guard>> taken;
    {
        DOD_MutexGuard guard(map.mutex);
        taken.swap(map.guards);
    }
    for (auto& entry : taken)
    {
        try
        {
            Guard* guard = entry.second.CurrentLink();
            entry.second.Unlink();
            delete guard;
        }
        catch (const CHandleException&)
        {
        }
    }
}

template <typename Guard>
CHandle<Guard> CAlarmMgr::Find(const tagGuardMap<Guard>& map, uint32_t lsh) const
{
    DOD_MutexGuard guard(map.mutex);
    const auto found = map.guards.find(lsh);
    return found == map.guards.end() ? CHandle<Guard>() : CHandle<Guard>(found->second);
}

} // namespace Dizid
