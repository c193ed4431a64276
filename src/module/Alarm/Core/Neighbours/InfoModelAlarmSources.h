// Alarm reception's view of the information model's devices, NVRs and channels: the
// directory of alarm senders, the camera look-up of the alarm centre, and the guard
// targets of the arming manager.
//
// The managers are the process-wide CSingleton<CDeviceMgr> and CSingleton<CNVRMgr>; the
// sender of a log-in is found with their FindDeviceByUserID and FindNVRByUserID, a
// device's "logged in" is its IsOnline() (log-in done, channels on line), an NVR's its
// log-in id being 0 or more.
#pragma once

#include "module/Alarm/Core/Neighbours/AlarmCameraLookup.h"
#include "module/Alarm/Core/Neighbours/AlarmSourceDirectory.h"
#include "module/Public/Handle.h"

#include <memory>

namespace Dizid
{

class CDevice;
class CNVR;

// Threads: any thread; every call goes through the managers' own locks and the
// objects' handles.  Errors: an object deleted while it is read raises
// CHandleException, which the alarm module's callers catch.
class CInfoModelAlarmSources : public CAlarmSourceDirectory, public CAlarmCameraLookup
{
public:
    bool FindSenderByLogin(int loginId, tagAlarmSender& sender) const override;
    std::vector<std::shared_ptr<CAlarmGuardTarget>> GetDeviceTargets() override;
    std::vector<std::shared_ptr<CAlarmGuardTarget>> GetNVRTargets() override;
    Result FindChannelCamera(uint32_t deviceLSH, uint32_t channelLSH) const override;
};

// The one instance the core's start-up hands to CAlarmMgr::InitAlarmMgr (twice: as
// directory and as camera look-up).
CInfoModelAlarmSources& InfoModelAlarmSources();

// Arming targets of the model's objects, for CAlarmMgr::OnGuardDevice and OnGuardNVR.
std::shared_ptr<CAlarmGuardTarget> DeviceGuardTarget(const CHandle<CDevice>& device);
std::shared_ptr<CAlarmGuardTarget> NVRGuardTarget(const CHandle<CNVR>& nvr);

} // namespace Dizid
