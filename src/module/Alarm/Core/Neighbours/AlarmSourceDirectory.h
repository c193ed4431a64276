// What the alarm dispatch and the arming manager ask of the information model about
// the devices and NVRs that send alarms.
#pragma once

#include "module/Alarm/Core/Neighbours/AlarmGuardTarget.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Dizid
{

// One video channel of a device, as the alarm builders read it.
struct tagAlarmChannel
{
    uint32_t LSH = 0;
    std::string Name;
    int32_t ChannelType = 0; // 0 analogue, 1 IP, 2 zero channel
    uint32_t ChannelNo = 0;  // as the device numbers it
};

// The device or NVR holding a log-in, copied at one moment.
struct tagAlarmSender
{
    enum Kind
    {
        Device,
        NVR,
    };

    Kind kind = Device;
    uint32_t LSH = 0;
    std::string Name;   // bytes as stored
    std::string Serial; // the stored serial number
    // Device: its logged-in flag (log-in done, channels on line).  NVR: its log-in id is 0 or more.
    bool LoggedIn = false;
    // Devices only: the first analogue channel number the device reported at its last
    // log-in (1 before any), and its enabled channels in the order of its channel list.
    uint32_t ChannelStartNo = 1;
    std::vector<tagAlarmChannel> EnabledChannels;
};

class CAlarmSourceDirectory
{
public:
    virtual ~CAlarmSourceDirectory() = default;

    // The device or NVR whose current SDK log-in id is loginId, copied into sender;
    // false when no registered device or NVR holds that log-in.  An implementation
    // may throw CHandleException when the object goes while it is read.
    // Threads: called on the alarm factory's thread.
    virtual bool FindSenderByLogin(int loginId, tagAlarmSender& sender) const = 0;

    // Every registered device (NVR), in stored order, as arming targets.
    // Threads: called by the arming manager's start-up.
    virtual std::vector<std::shared_ptr<CAlarmGuardTarget>> GetDeviceTargets() = 0;
    virtual std::vector<std::shared_ptr<CAlarmGuardTarget>> GetNVRTargets() = 0;
};

} // namespace Dizid
