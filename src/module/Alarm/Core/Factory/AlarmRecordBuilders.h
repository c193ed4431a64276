// Turning one alarm message of a known sender into alarm records.  Used by the
// dispatch only; declared here so that tests reach each builder directly.
#pragma once

#include "module/Alarm/Core/Neighbours/AlarmSourceDirectory.h"
#include "module/Alarm/Core/Records/AlarmInfo.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Dizid
{
namespace AlarmBuilders
{

// Every builder replaces the batch's content with the records it makes, in the order
// it makes them: source device (NVR for CreateNVRAlarmsV30), the sender's key, the
// time of building.  Channels take part when enabled and not a zero channel, in the
// sender's channel-list order; a flag array entry counts only when it is exactly 1,
// and entry i stands for the channel numbered first channel + i.  A channel whose
// number lies below the first channel or past the array has no entry and is never
// selected: nothing outside the record is read for it.
// Errors: std::bad_alloc from an exhausted pool passes through (the batch then holds
// what was built before).  Types the records do not define give one log line each.
// Threads: the factory's thread; no state.

// The basic record (16 channel and disk words): types 0-10; 11 and above are logged.
void CreateCommAlarms(AlarmBatch& alarms, const tagAlarmSender& device, const DEZ_ALARMINFO& info);
// The V30 record of a device (64 channel bytes, 33 disk bytes): types 0-10, 12, 13;
// 11 and above 13 are logged.
void CreateCommAlarmsV30ForDevice(AlarmBatch& alarms, const tagAlarmSender& device,
                                  const DEZ_ALARMINFO_V30& info);
// The V30 record of an NVR: device-level disk, standard-mismatch and illegal-access
// alarms only (types 1, 4, 5, 7, 8); 11 and above 13 are logged, the others ignored.
void CreateNVRAlarmsV30(AlarmBatch& alarms, const tagAlarmSender& nvr, const DEZ_ALARMINFO_V30& info);
// One of the five analytics and detection messages (command and its payload record,
// of the command's exact length): at most one record, for the enabled non-zero channel
// whose number the message names.
void CreateAnalyticsAlarms(AlarmBatch& alarms, const tagAlarmSender& device, int command,
                           const char* payload);

// The keys of the channels a flag array selects; names gets their names, in step.
template <typename T, size_t N>
std::vector<uint32_t> GetAlarmChannelForDevice(std::vector<std::string>& names, const tagAlarmSender& device,
                                               const T (&flags)[N])
{
    names.clear();
    names.reserve(8);
    std::vector<uint32_t> channels;
    channels.reserve(8);
    for (const tagAlarmChannel& channel : device.EnabledChannels)
    {
        if (channel.ChannelType == 2)
        {
            continue;
        }
        // Unsigned: a number below the first channel wraps far past the array.
        const uint32_t index = channel.ChannelNo - device.ChannelStartNo;
        if (index < N && flags[index] == 1)
        {
            channels.push_back(channel.LSH);
            names.push_back(channel.Name);
        }
    }
    return channels;
}

// The key of the first enabled non-zero channel numbered channelNo (zero or one entry).
std::vector<uint32_t> GetAlarmChannelInfo(std::vector<std::string>& names, const tagAlarmSender& device,
                                          unsigned char channelNo);

// " HDD<n>" for every disk whose flag is 1, ascending.
template <typename T, size_t N>
std::string HDDsToString(const T (&flags)[N])
{
    std::string text;
    for (size_t i = 0; i < N; ++i)
    {
        if (flags[i] == 1)
        {
            text += " HDD" + std::to_string(i + 1);
        }
    }
    return text;
}

// " A<n+1>" for the device's own inputs (0-31), " D<n-31>" for its IP cameras'
// inputs (32-159), nothing from 160.
std::string AlarmInputToString(uint32_t inputNo);

} // namespace AlarmBuilders
} // namespace Dizid
