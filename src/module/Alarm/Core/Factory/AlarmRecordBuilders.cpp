// Alarm records from the alarm-info records (basic and V30) and the analytics messages.
#include "module/Alarm/Core/Factory/AlarmRecordBuilders.h"

#include "module/Alarm/Core/Records/AlarmInfoKinds.h"
#include "module/Log/logmodule/LogModule.h"

#include <cstring>

namespace Dizid
{
namespace AlarmBuilders
{
namespace
{
// Alarm types: the basic record defines 0-10, the V30 record also 12 and 13.
constexpr uint32_t kLastBasicType = 10;
constexpr uint32_t kUndefinedType = 11;
constexpr uint32_t kLastV30Type = 13;

// The fields both alarm-info records carry, copied out of the packed record into
// aligned arrays.
template <typename T, size_t NChannels, size_t NDisks>
struct tagAlarmInfoFields
{
    uint32_t type;
    uint32_t inputNo;
    T link[NChannels];
    T channels[NChannels];
    T disks[NDisks];
};
using BasicFields = tagAlarmInfoFields<uint32_t, 16, 16>;
using V30Fields = tagAlarmInfoFields<uint8_t, 64, DEZ_MAX_DISKS>;

BasicFields FieldsOf(const DEZ_ALARMINFO& info)
{
    BasicFields fields;
    fields.type = info.dwType;
    fields.inputNo = info.dwInputNo;
    std::memcpy(fields.link, info.dwInputLinkChannel, sizeof fields.link);
    std::memcpy(fields.channels, info.dwChannelFlag, sizeof fields.channels);
    std::memcpy(fields.disks, info.dwDiskFlag, sizeof fields.disks);
    return fields;
}

V30Fields FieldsOf(const DEZ_ALARMINFO_V30& info)
{
    V30Fields fields;
    fields.type = info.dwType;
    fields.inputNo = info.dwInputNo;
    std::memcpy(fields.link, info.byInputLinkChannel, sizeof fields.link);
    std::memcpy(fields.channels, info.byChannelFlag, sizeof fields.channels);
    std::memcpy(fields.disks, info.byDiskFlag, sizeof fields.disks);
    return fields;
}

void LogUndefinedType(uint32_t type)
{
    // "alarm type not defined by the SDK, possibly from a customised device"
    WriteLog(
        LOG_LEVEL_INF, __FILE__, __LINE__,
        "[qa]SDK\xce\xb4\xb6\xa8\xd2\xe5\xb5\xc4\xb1\xa8\xbe\xaf\xc0\xe0\xd0\xcd\xa3\xac\xbf\xc9\xc4\xdc\xc0"
        "\xb4\xd4\xb4\xd3\xda\xb6\xa8\xd6\xc6\xb5\xc4\xc9\xe8\xb1\xb8\xa3\xac"
        "[%d]",
        static_cast<int>(type));
}

template <typename Kind>
void DeviceAlarm(AlarmBatch& alarms, CAlarmInfo::Source source, const tagAlarmSender& sender,
                 const std::string& details)
{
    alarms.push_back(MakeAlarm<Kind>(source, sender.LSH, details));
}

// One record per selected channel; details: device name, a space, channel name, suffix.
template <typename Kind>
void ChannelAlarms(AlarmBatch& alarms, const tagAlarmSender& device, const std::vector<uint32_t>& channels,
                   const std::vector<std::string>& names, const std::string& suffix = std::string())
{
    for (size_t i = 0; i < channels.size(); ++i)
    {
        alarms.push_back(MakeAlarm<Kind>(CAlarmInfo::Device, device.LSH, channels[i],
                                         device.Name + " " + names[i] + suffix));
    }
}

template <typename Kind, typename Fields>
void FlaggedChannelAlarms(AlarmBatch& alarms, const tagAlarmSender& device, const Fields& fields)
{
    std::vector<std::string> names;
    const std::vector<uint32_t> channels = GetAlarmChannelForDevice(names, device, fields.channels);
    ChannelAlarms<Kind>(alarms, device, channels, names);
}

// An alarm input: one record per linked channel, or one without a channel.
template <typename Fields>
void InputAlarms(AlarmBatch& alarms, const tagAlarmSender& device, const Fields& fields)
{
    const std::string input = AlarmInputToString(fields.inputNo);
    std::vector<std::string> names;
    const std::vector<uint32_t> channels = GetAlarmChannelForDevice(names, device, fields.link);
    if (channels.empty())
    {
        alarms.push_back(MakeAlarm<CSemaphoreAlarmInfo>(CAlarmInfo::Device, device.LSH,
                                                        CAlarmInfo::kNoChannel, device.Name + " " + input));
        return;
    }
    ChannelAlarms<CSemaphoreAlarmInfo>(alarms, device, channels, names, input);
}

// The records of one alarm type of a device, over either record's fields.
template <typename Fields>
void DeviceRecords(AlarmBatch& alarms, const tagAlarmSender& device, const Fields& fields)
{
    const std::string disks = device.Name + HDDsToString(fields.disks);
    switch (fields.type)
    {
    case AlarmType::Semaphore:
        return InputAlarms(alarms, device, fields);
    case AlarmType::HDDFull:
        return DeviceAlarm<CHDDFullAlarmInfo>(alarms, CAlarmInfo::Device, device, disks);
    case AlarmType::SignalLoss:
        return FlaggedChannelAlarms<CSignalLossAlarmInfo>(alarms, device, fields);
    case AlarmType::MotionDetection:
        return FlaggedChannelAlarms<CMotionDetectionAlarmInfo>(alarms, device, fields);
    case AlarmType::HDDNotFormatted:
        return DeviceAlarm<CHDDNotFormattedAlarmInfo>(alarms, CAlarmInfo::Device, device, disks);
    case AlarmType::HDDReadAndWriteFailed:
        return DeviceAlarm<CHDDReadAndWriteFailedAlarmInfo>(alarms, CAlarmInfo::Device, device, disks);
    case AlarmType::MaskAlarm:
        return FlaggedChannelAlarms<CMaskAlarmAlarmInfo>(alarms, device, fields);
    case AlarmType::VideoStandardNotMatch:
        return DeviceAlarm<CVideoStandardNotMatchAlarmInfo>(alarms, CAlarmInfo::Device, device, device.Name);
    case AlarmType::IllegalAccess:
        return DeviceAlarm<CIllegalAccessAlarmInfo>(alarms, CAlarmInfo::Device, device, device.Name);
    case AlarmType::VidoSignalExcepted:
        return FlaggedChannelAlarms<CVidoSignalExceptedAlarmInfo>(alarms, device, fields);
    case AlarmType::RecordExcepted:
        return FlaggedChannelAlarms<CRecordExceptedAlarmInfo>(alarms, device, fields);
    case AlarmType::RaidExcepted:
        return DeviceAlarm<CRaidExceptedAlarmInfo>(alarms, CAlarmInfo::Device, device, disks);
    case AlarmType::ResolutionNotMatch:
        return FlaggedChannelAlarms<CResolutionNotMatchAlarmInfo>(alarms, device, fields);
    default:
        return;
    }
}

template <typename Kind>
void NumberedChannelAlarm(AlarmBatch& alarms, const tagAlarmSender& device, unsigned char channelNo)
{
    std::vector<std::string> names;
    const std::vector<uint32_t> channels = GetAlarmChannelInfo(names, device, channelNo);
    ChannelAlarms<Kind>(alarms, device, channels, names);
}

template <typename Record>
Record Read(const char* payload)
{
    Record record;
    std::memcpy(&record, payload, sizeof record);
    return record;
}
} // namespace

void CreateCommAlarms(AlarmBatch& alarms, const tagAlarmSender& device, const DEZ_ALARMINFO& info)
{
    alarms.clear();
    const BasicFields fields = FieldsOf(info);
    if (fields.type > kLastBasicType)
    {
        LogUndefinedType(fields.type);
        return;
    }
    DeviceRecords(alarms, device, fields);
}

void CreateCommAlarmsV30ForDevice(AlarmBatch& alarms, const tagAlarmSender& device,
                                  const DEZ_ALARMINFO_V30& info)
{
    alarms.clear();
    const V30Fields fields = FieldsOf(info);
    if (fields.type == kUndefinedType || fields.type > kLastV30Type)
    {
        LogUndefinedType(fields.type);
        return;
    }
    DeviceRecords(alarms, device, fields);
}

void CreateNVRAlarmsV30(AlarmBatch& alarms, const tagAlarmSender& nvr, const DEZ_ALARMINFO_V30& info)
{
    alarms.clear();
    const V30Fields fields = FieldsOf(info);
    const std::string disks = nvr.Name + HDDsToString(fields.disks);
    switch (fields.type)
    {
    case AlarmType::HDDFull:
        return DeviceAlarm<CHDDFullAlarmInfo>(alarms, CAlarmInfo::NVR, nvr, disks);
    case AlarmType::HDDNotFormatted:
        return DeviceAlarm<CHDDNotFormattedAlarmInfo>(alarms, CAlarmInfo::NVR, nvr, disks);
    case AlarmType::HDDReadAndWriteFailed:
        return DeviceAlarm<CHDDReadAndWriteFailedAlarmInfo>(alarms, CAlarmInfo::NVR, nvr, disks);
    case AlarmType::VideoStandardNotMatch:
        return DeviceAlarm<CVideoStandardNotMatchAlarmInfo>(alarms, CAlarmInfo::NVR, nvr, nvr.Name);
    case AlarmType::IllegalAccess:
        return DeviceAlarm<CIllegalAccessAlarmInfo>(alarms, CAlarmInfo::NVR, nvr, nvr.Name);
    default:
        if (fields.type == kUndefinedType || fields.type > kLastV30Type)
        {
            LogUndefinedType(fields.type);
        }
        return;
    }
}

void CreateAnalyticsAlarms(AlarmBatch& alarms, const tagAlarmSender& device, int command, const char* payload)
{
    alarms.clear();
    switch (command)
    {
    case DEZ_MSG_RULE_ALARM:
    {
        const auto rule = Read<tagVLKVCA_RULE_ALARM>(payload);
        if (rule.dwRuleEvent == 8)
            NumberedChannelAlarm<CVcaIntrusionAlarmInfo>(alarms, device, rule.byChannelNo);
        else if (rule.dwRuleEvent == 1)
            NumberedChannelAlarm<CVcaTraversePlaneAlarmInfo>(alarms, device, rule.byChannelNo);
        return;
    }
    case DEZ_MSG_FACE_SNAP:
        return NumberedChannelAlarm<CUploadFaceSnapAlarmInfo>(
            alarms, device, Read<tagVLKVCA_FACESNAP_RESULT>(payload).byChannelNo);
    case DEZ_MSG_SCENE_CHANGE:
        return NumberedChannelAlarm<CSceneChangeAlarmInfo>(
            alarms, device, Read<tagDEZ_SCENECHANGE_DETECTION_RESULT>(payload).byChannelNo);
    case DEZ_MSG_AUDIO_EXCEPTION:
    {
        const auto audio = Read<tagDEZ_AUDIOEXCEPTION_ALARM>(payload);
        if (audio.byAudioAlarmType == 2)
            NumberedChannelAlarm<CAudioMutationAlarmInfo>(alarms, device, audio.byChannelNo);
        else if (audio.byAudioAlarmType == 1)
            NumberedChannelAlarm<CAudioExceptionAlarmInfo>(alarms, device, audio.byChannelNo);
        return;
    }
    case DEZ_MSG_DEFOCUS:
        return NumberedChannelAlarm<CDefocusAlarmInfo>(alarms, device,
                                                       Read<tagDEZ_DEFOCUS_ALARM>(payload).byChannelNo);
    default:
        return;
    }
}

std::vector<uint32_t> GetAlarmChannelInfo(std::vector<std::string>& names, const tagAlarmSender& device,
                                          unsigned char channelNo)
{
    names.clear();
    std::vector<uint32_t> channels;
    for (const tagAlarmChannel& channel : device.EnabledChannels)
    {
        if (channel.ChannelType != 2 && channel.ChannelNo == channelNo)
        {
            channels.push_back(channel.LSH);
            names.push_back(channel.Name);
            break;
        }
    }
    return channels;
}

std::string AlarmInputToString(uint32_t inputNo)
{
    if (inputNo < 32)
    {
        return " A" + std::to_string(inputNo + 1);
    }
    if (inputNo < 160)
    {
        return " D" + std::to_string(inputNo - 31);
    }
    return std::string();
}

} // namespace AlarmBuilders
} // namespace Dizid
