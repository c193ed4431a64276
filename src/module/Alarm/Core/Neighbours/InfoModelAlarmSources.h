// Alarm reception's view of the information model's devices, NVRs and channels: the
// directory of alarm senders, the camera look-up of the alarm centre, and the guard
// targets of the arming manager.
//
// Built once the device and NVR managers are in the tree (see ../CMakeLists.txt); it
// relies on these calls of theirs:
//   CSingleton<CDeviceMgr>::Instance(): GetAllDevices(std::vector<CHandle<CDevice>>&),
//       FindDevice(uint32_t LSH) const
//   CDevice: GetDeviceData() (the row: LSH, Name, Identifier), GetUserID() (SDK log-in id,
//       -1 when logged out), IsLogin() (the logged-in flag), GetChannelStartNo(),
//       GetEnableChannels(std::vector<CHandle<CChannel>>&) const, FindChannel(uint32_t) const,
//       GetState() during a notification (1 logged in, 2 logging out)
//   CChannel: GetChannelData() (LSH, Name, ChannelType, ChannelNo), GetStreamCount()
//       (the cameras built on it)
//   CSingleton<CNVRMgr>::Instance(): GetAllNVRs(std::vector<CHandle<CNVR>>&)
//   CNVR: GetNVRData() (LSH, Name, Identifier), GetUserID() (read under its mutex),
//       GetState() during a notification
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
