// The arming manager: which devices and NVRs are armed, their guards, the alarm
// source, and the front through which listeners register.
#pragma once

#include "module/Alarm/Core/Arming/AlarmChannelApi.h"
#include "module/Alarm/Core/Arming/ArmedLinks.h"
#include "module/Alarm/Core/Arming/DeviceGuard.h"
#include "module/Alarm/Core/Arming/NVRGuard.h"
#include "module/Alarm/Core/Center/AlarmCenter.h"
#include "module/Alarm/Core/Factory/AlarmDispatcher.h"
#include "module/Alarm/Core/Factory/AlarmFactoryV30.h"
#include "module/Alarm/Core/Neighbours/AlarmCameraLookup.h"
#include "module/Alarm/Core/Neighbours/AlarmSourceDirectory.h"
#include "module/InfoMgr/DataProcess/AlarmGuardDataProcess.h"
#include "module/Public/Handle.h"
#include "module/Public/RelinkableHandle.h"
#include "platform/DOD/DOD.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Dizid
{

// One guard per armed device or NVR, keyed by the object's key (LSH).  The user's
// choice is kept in TInfo_AlarmGuard, one row per armed object ({device, -1, -1} or
// {-1, NVR, -1}); the guard opens the object's alarm channel whenever it is logged in.
// The manager owns the guards: it empties a guard's handle before deleting it, so
// every copy held elsewhere reads empty at once.  It owns the alarm source too, and
// starts it after the alarm centre and stops it before.
//
// The process-wide manager is CSingleton<CAlarmMgr>::Instance(); the core's start-up
// calls InitAlarmMgr with the information model's directory and camera lookup (after
// the local-log manager), its shut-down UninitAlarmMgr.
//
// Threads: any thread.  Each guard map is touched only under its mutex, and no SDK
// call or guard operation runs with a map mutex held.  The error callback runs on the
// arming thread with m_CallBackMutex held; it must not set the callback.
// Errors: arming failures go to the debug log and the error callback; the guard and
// its row stay, so the object counts as armed and is retried at its next log-in.
class CAlarmMgr
{
public:
    using GuardErrorMsgCallBack = void (*)(const std::string& text, void* user);

    // The process-wide manager: the process-wide alarm centre and the device SDK.
    CAlarmMgr();
    CAlarmMgr(CAlarmCenter& center, CAlarmChannelApi& sdk);
    // Stops the alarm source if it still runs.
    ~CAlarmMgr();
    CAlarmMgr(const CAlarmMgr&) = delete;
    CAlarmMgr& operator=(const CAlarmMgr&) = delete;

    // Once, at start-up: arms every device and NVR that has a row, then starts the
    // centre and the source.  Rows of objects that no longer exist stay.
    void InitAlarmMgr(CAlarmSourceDirectory& directory, CAlarmCameraLookup& cameras);
    // At shut-down: stops the source, then the centre, then drops every guard (closing
    // open channels) but keeps the rows, so the next start arms the same objects.
    void UninitAlarmMgr();

    // Arms the object: a guard (made, and its row written, when there is none yet)
    // that opens the channel now if the object is logged in.  The guard's handle, or an
    // empty one when the object does not exist.
    CHandle<CDeviceGuard> OnGuardDevice(const std::shared_ptr<CAlarmGuardTarget>& device);
    CHandle<CNVRGuard> OnGuardNVR(const std::shared_ptr<CAlarmGuardTarget>& nvr);
    // Disarms and forgets the object: its guard goes (closing the channel) and its row
    // is deleted.  Nothing for an object that is not armed.
    void DelGuardDevice(uint32_t deviceLSH);
    void DelGuardNVR(uint32_t nvrLSH);
    // True when the object has a guard, whether or not its channel is open now.
    bool IsOnGuardDevice(uint32_t deviceLSH) const;
    bool IsOnGuardNVR(uint32_t nvrLSH) const;
    CHandle<CDeviceGuard> FindDeviceGuard(uint32_t deviceLSH) const;
    CHandle<CNVRGuard> FindNVRGuard(uint32_t nvrLSH) const;
    // Drops every guard, keeping the rows.
    void Clear();

    void RegisterListener(CAlarmListener* listener) { m_Center.RegisterListener(listener); }
    void UnregisterListener(CAlarmListener* listener) { m_Center.UnregisterListener(listener); }
    void ClearAlarms() { m_Center.ClearAlarms(); }

    void SetGuardErrorMsgCallBack(GuardErrorMsgCallBack callback, void* user);
    void SendErrorMsg(const std::string& text);

    CAlarmCenter& Center() { return m_Center; }
    CAlarmFactoryV30& Factory() { return *m_pAlarmFactory; }
    const CArmedLinks& ArmedLinks() const { return m_ArmedLinks; }

private:
    template <typename Guard>
    struct tagGuardMap
    {
        std::map<uint32_t, CRelinkableHandle<Guard>> guards;
        mutable DOD_Mutex mutex;
    };

    template <typename Guard>
    CHandle<Guard> Arm(tagGuardMap<Guard>& map, const std::shared_ptr<CAlarmGuardTarget>& target,
                       bool writeRow);
    template <typename Guard>
    void Disarm(tagGuardMap<Guard>& map, uint32_t lsh);
    template <typename Guard>
    void ClearGuards(tagGuardMap<Guard>& map);
    template <typename Guard>
    CHandle<Guard> Find(const tagGuardMap<Guard>& map, uint32_t lsh) const;
    tagGuardServices Services();
    void ArmFromRows(CAlarmSourceDirectory& directory);

    CAlarmCenter& m_Center;
    CAlarmChannelApi& m_Sdk;
    CArmedLinks m_ArmedLinks;
    CAlarmDispatcher m_Dispatcher;
    std::unique_ptr<CAlarmFactoryV30> m_pAlarmFactory;
    tagGuardMap<CDeviceGuard> m_DeviceGuards;
    tagGuardMap<CNVRGuard> m_NVRGuards;
    const bool m_bObserve = true;

    GuardErrorMsgCallBack m_pGuardErrorMsgCallBack = nullptr;
    void* m_pUserData = nullptr;
    DOD_Mutex m_CallBackMutex;
};

} // namespace Dizid
