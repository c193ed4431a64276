// Default records of the configuration commands and the generic read and write.
#include "CommandTable.h"

#include "ConfigCommands.h"
#include "DeviceTypes.h"
#include "ModelDocuments.h"
#include "RecordBytes.h"
#include "SecretFields.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace DevSim
{
namespace
{
// ---- 100 / 101: device parameters; name, number and overwrite are the client's ----
void PatchDeviceCfg(const CSimDevice& device, int32_t, std::vector<uint8_t>& bytes)
{
    auto record = Take<DEZ_DEVICECFG>(bytes);
    PatchDeviceFields(device, record);
    Put(record, bytes);
}

void BuildDeviceCfg(const CSimDevice& device, int32_t channel, std::vector<uint8_t>& bytes)
{
    auto record = Zeroed<DEZ_DEVICECFG>();
    CopyText(record.devName, device.Profile().name);
    record.devNumber = 1;
    record.devOverwrite = 1;
    Put(record, bytes);
    PatchDeviceCfg(device, channel, bytes);
}

// ---- 118 / 119: the device clock, kept as an offset to this computer's clock -----
int64_t HostLocalSeconds(time_t now)
{
    tm local{};
    localtime_r(&now, &local);
    return static_cast<int64_t>(timegm(&local));
}

int ReadClock(const CSimDevice& device, const tagCommandEntry&, int32_t, std::vector<uint8_t>& bytes)
{
    const time_t deviceNow = static_cast<time_t>(HostLocalSeconds(std::time(nullptr)) + ClockOffset(device));
    tm fields{};
    gmtime_r(&deviceNow, &fields);
    DEZ_TIME record{static_cast<uint32_t>(fields.tm_year + 1900), static_cast<uint32_t>(fields.tm_mon + 1),
                    static_cast<uint32_t>(fields.tm_mday),        static_cast<uint32_t>(fields.tm_hour),
                    static_cast<uint32_t>(fields.tm_min),         static_cast<uint32_t>(fields.tm_sec)};
    Put(record, bytes);
    return DEZ_ERR_NONE;
}

int WriteClock(CSimDevice& device, const tagCommandEntry&, int32_t, const std::vector<uint8_t>& bytes)
{
    const auto time = Take<DEZ_TIME>(bytes);
    if (time.year < 1970 || time.year > 2100 || time.month < 1 || time.month > 12 || time.day < 1 ||
        time.day > 31 || time.hour > 23 || time.minute > 59 || time.second > 59)
    {
        return DEZ_ERR_PARAMETER;
    }
    tm fields{};
    fields.tm_year = static_cast<int>(time.year) - 1900;
    fields.tm_mon = static_cast<int>(time.month) - 1;
    fields.tm_mday = static_cast<int>(time.day);
    fields.tm_hour = static_cast<int>(time.hour);
    fields.tm_min = static_cast<int>(time.minute);
    fields.tm_sec = static_cast<int>(time.second);
    const int64_t offset = static_cast<int64_t>(timegm(&fields)) - HostLocalSeconds(std::time(nullptr));
    return SetClockOffset(device, offset) ? DEZ_ERR_NONE : DEZ_ERR_OPERATION;
}

// ---- 1002 / 1003: picture parameters ---------------------------------------------
void BuildPicCfg(const CSimDevice& device, int32_t channel, std::vector<uint8_t>& bytes)
{
    auto record = Blank<DEZ_PICCFG_V30>();
    const int64_t firstIp = device.Profile().FirstIpChannel();
    char name[33];
    if (channel >= firstIp)
    {
        std::snprintf(name, sizeof name, "IPCamera %02lld", static_cast<long long>(channel - firstIp + 1));
    }
    else
    {
        std::snprintf(name, sizeof name, "Camera %02d", device.ChannelIndex(channel) + 1);
    }
    CopyText(record.channelName, name);
    record.showName = 1;
    record.showTime = 1;
    record.osdAttribute = 2; // transparent, not flashing: a device's factory setting
    Put(record, bytes);
}

// ---- 1024 / 1025: one alarm input ------------------------------------------------
void BuildAlarmIn(const CSimDevice& device, int32_t input, std::vector<uint8_t>& bytes)
{
    auto record = Blank<DEZ_ALARMINCFG_V30>();
    const tagLiveState live = device.Live();
    if (input < 32 && live.analogChannels > 0)
    {
        record.recordChannelLinks[static_cast<uint32_t>(input) % live.analogChannels] = 1;
    }
    const uint32_t perChannel = device.Profile().ipAlarmInsPerChannel;
    if (input >= 32 && perChannel > 0)
    {
        const int64_t index = static_cast<int64_t>(device.Profile().FirstIpChannel()) -
                              device.Profile().firstChannel + (input - 32) / perChannel;
        if (index < DEZ_MAX_CHANNELS)
        {
            record.recordChannelLinks[index] = 1;
        }
    }
    Put(record, bytes);
}

// ---- 1038 / 1039: network disks (none until a client sets them) ---------------------
void BuildNetDisks(const CSimDevice&, int32_t, std::vector<uint8_t>& bytes)
{
    Put(Blank<tagDEZ_NET_DISKCFG>(), bytes);
}

// ---- 1040 / 1041: compression -----------------------------------------------------------
void BuildCompression(const CSimDevice& device, int32_t, std::vector<uint8_t>& bytes)
{
    auto record = Blank<DEZ_COMPRESSIONCFG_V30>();
    const auto stream = [](CompressionStreamBlock& block, uint8_t resolution, uint32_t kbps)
    {
        block.streamType = 1;
        block.resolution = resolution;
        block.videoBitrate = DEZ_BITRATE_CUSTOM | kbps << 10;
        block.iFrameInterval = 50;
    };
    stream(record.main, device.Profile().resolution, 4096);
    stream(record.event, device.Profile().resolution, 4096);
    stream(record.sub, 1, 512);
    Put(record, bytes);
}

// ---- 1050 / 1051: IP alarm inputs ---------------------------------------------------
void BuildIpAlarmIns(const CSimDevice& device, int32_t, std::vector<uint8_t>& bytes)
{
    auto record = Blank<DEZ_IPALARMINCFG>();
    const uint32_t perChannel = device.Profile().ipAlarmInsPerChannel;
    const uint32_t count = std::min<uint32_t>(device.IpAlarmInCount(), DEZ_MAX_IP_ALARMIN);
    for (uint32_t j = 0; j < count; ++j)
    {
        record.inputs[j].ipDeviceId = static_cast<uint8_t>(j / perChannel + 1);
        record.inputs[j].number = static_cast<uint8_t>(j % perChannel + 1);
    }
    Put(record, bytes);
}

// ---- 1062 / 1063: IP channels --------------------------------------------------------
void PatchIpPara(const CSimDevice& device, int32_t, std::vector<uint8_t>& bytes)
{
    auto record = Take<tagDEZ_IPPARACFG_V40>(bytes);
    const tagLiveState live = device.Live();
    record.ipCfgSize = sizeof record;
    record.analogChannelCount = live.analogChannels;
    record.ipChannelCount = live.ipChannels;
    record.ipChanStart = device.Profile().FirstIpChannel();
    Put(record, bytes);
}

void BuildIpPara(const CSimDevice& device, int32_t channel, std::vector<uint8_t>& bytes)
{
    auto record = Zeroed<tagDEZ_IPPARACFG_V40>();
    const tagLiveState live = device.Live();
    for (uint32_t i = 0; i < live.analogChannels && i < DEZ_MAX_CHANNELS; ++i)
    {
        record.analogEnabled[i] = 1;
    }
    for (uint32_t i = 0; i < live.ipChannels && i < DEZ_MAX_IP_DEVICES; ++i)
    {
        DEZ_IPDEVINFO& camera = record.ipDevices[i];
        camera.ipDevEnable = 1;
        CopyText(camera.ipDevUserName, "admin");
        // A name that never resolves: the simulator has no camera behind it.
        CopyText(camera.ipDevDomain, "ipcamera-" + std::to_string(i + 1) + ".invalid");
        CopyText(camera.ipDevAddress.ipv4, "0.0.0.0");
        camera.ipDevPort = 8000;
        DEZ_STREAM_MODE& source = record.ipChanSources[i];
        source.srcKind = DEZ_SOURCE_KIND_DIRECT;
        source.direct.online = 1;
        source.direct.srcDevIndex = static_cast<uint8_t>(i + 1);
        source.direct.srcDevChannel = 1;
    }
    Put(record, bytes);
    PatchIpPara(device, channel, bytes);
}

// ---- 1102 / 1103: zero channel; 1106 / 1107: its zoom --------------------------------------
void BuildZeroChannel(const CSimDevice&, int32_t, std::vector<uint8_t>& bytes)
{
    auto record = Blank<tagDEZ_ZEROCHANCFG>();
    record.enabled = 1;
    record.videoBitrate = 23; // the bit-rate code of 2048 kbps
    record.frameRate = 0;     // full frame rate
    Put(record, bytes);
}

void BuildZeroZoom(const CSimDevice&, int32_t, std::vector<uint8_t>& bytes)
{
    auto record = Blank<DEZ_ZERO_ZOOMCFG>();
    record.fullScreen = 1;
    Put(record, bytes);
}

// An IP alarm input exists while its entry of the IP alarm-input table is in use, so a table a
// client wrote with gaps leaves gaps in the inputs too.
bool IsIpAlarmInputInUse(const CSimDevice& device, int32_t input)
{
    if (input < 32 || input >= 32 + DEZ_MAX_IP_ALARMIN)
    {
        return false;
    }
    std::vector<uint8_t> bytes;
    if (ReadConfig(device, DEZ_GET_IPALARMINCFG, 0, bytes) != DEZ_ERR_NONE)
    {
        return false;
    }
    return Take<DEZ_IPALARMINCFG>(bytes).inputs[input - 32].ipDeviceId != 0;
}

bool ChannelFits(const CSimDevice& device, ChannelScope scope, int32_t channel)
{
    switch (scope)
    {
    case ChannelScope::Device:
        return true;
    case ChannelScope::Video:
        return device.IsVideoChannel(channel);
    case ChannelScope::Zero:
        return device.IsZeroChannel(channel);
    case ChannelScope::AlarmIn:
        return channel < 32 ? device.IsAlarmInput(channel) : IsIpAlarmInputInUse(device, channel);
    case ChannelScope::AlarmOut:
        return device.IsAlarmOutput(channel);
    case ChannelScope::Protocol:
        return channel >= 1 && channel <= DEZ_MAX_CUSTOM_PROTOCOLS;
    case ChannelScope::Array:
        return channel >= 0 && channel < DEZ_MAX_ARRAYS;
    }
    return false;
}

int BadChannel(ChannelScope scope)
{
    return scope == ChannelScope::AlarmIn || scope == ChannelScope::AlarmOut ? DEZ_ERR_ALARM_PORT
                                                                             : DEZ_ERR_CHANNEL;
}

int32_t StoreChannel(ChannelScope scope, int32_t channel)
{
    return scope == ChannelScope::Device ? 0 : channel;
}

bool Answers(const CSimDevice& device, const tagCommandEntry& entry)
{
    const CModelDocuments* documents = device.Profile().documents.get();
    if (entry.document != nullptr && documents != nullptr)
    {
        return documents->Find(entry.document) != nullptr;
    }
    return (entry.kinds & DeviceKindOf(device.Profile())) != 0;
}

const tagCommandEntry* Find(uint32_t command, bool set)
{
    for (const auto& entry : CommandTable())
    {
        // 0: the record has no command in that direction (read-only records).
        const uint32_t candidate = set ? entry.setCommand : entry.getCommand;
        if (candidate != 0 && candidate == command)
        {
            return &entry;
        }
    }
    return nullptr;
}
} // namespace

const std::vector<tagCommandEntry>& CommandTable()
{
    static const std::vector<tagCommandEntry> table = {
        {DEZ_GET_DEVICECFG, DEZ_SET_DEVICECFG, sizeof(DEZ_DEVICECFG), ChannelScope::Device, BuildDeviceCfg,
         PatchDeviceCfg},
        {DEZ_GET_TIMECFG, DEZ_SET_TIMECFG, sizeof(DEZ_TIME), ChannelScope::Device, nullptr, nullptr,
         ReadClock, WriteClock},
        {DEZ_GET_PICCFG_V30, DEZ_SET_PICCFG_V30, sizeof(DEZ_PICCFG_V30), ChannelScope::Video, BuildPicCfg},
        {DEZ_GET_ALARMINCFG_V30, DEZ_SET_ALARMINCFG_V30, sizeof(DEZ_ALARMINCFG_V30), ChannelScope::AlarmIn,
         BuildAlarmIn},
        {DEZ_GET_NET_DISKCFG, DEZ_SET_NET_DISKCFG, sizeof(tagDEZ_NET_DISKCFG), ChannelScope::Device,
         BuildNetDisks},
        {DEZ_GET_COMPRESSCFG_V30, DEZ_SET_COMPRESSCFG_V30, sizeof(DEZ_COMPRESSIONCFG_V30),
         ChannelScope::Video, BuildCompression},
        {DEZ_GET_IPALARMINCFG, DEZ_SET_IPALARMINCFG, sizeof(DEZ_IPALARMINCFG), ChannelScope::Device,
         BuildIpAlarmIns},
        WithSecrets<IpParaSecrets, PatchIpPara>({DEZ_GET_IPPARACFG_V40, DEZ_SET_IPPARACFG_V40,
                                                 sizeof(tagDEZ_IPPARACFG_V40), ChannelScope::Device,
                                                 BuildIpPara}),
        {DEZ_GET_ZEROCHANCFG, DEZ_SET_ZEROCHANCFG, sizeof(tagDEZ_ZEROCHANCFG), ChannelScope::Zero,
         BuildZeroChannel},
        {DEZ_GET_ZERO_ZOOM, DEZ_SET_ZERO_ZOOM, sizeof(DEZ_ZERO_ZOOMCFG), ChannelScope::Zero, BuildZeroZoom},
    };
    static const std::vector<tagCommandEntry> whole = []
    {
        std::vector<tagCommandEntry> all = table;
        const auto& more = ConfigCommandEntries();
        all.insert(all.end(), more.begin(), more.end());
        return all;
    }();
    return whole;
}

int64_t ClockOffset(const CSimDevice& device)
{
    int64_t offset = 0;
    std::vector<uint8_t> stored;
    if (device.Store().Get(DEZ_GET_TIMECFG, 0, stored) && stored.size() == sizeof offset)
    {
        std::memcpy(&offset, stored.data(), sizeof offset);
    }
    return offset;
}

bool SetClockOffset(CSimDevice& device, int64_t seconds)
{
    std::vector<uint8_t> stored(sizeof seconds);
    std::memcpy(stored.data(), &seconds, sizeof seconds);
    return device.Store().Put(DEZ_GET_TIMECFG, 0, stored);
}

int ReadConfig(const CSimDevice& device, uint32_t command, int32_t channel, std::vector<uint8_t>& record)
{
    const tagCommandEntry* entry = Find(command, false);
    if (entry == nullptr || !Answers(device, *entry))
    {
        return DEZ_ERR_UNSUPPORTED;
    }
    if (!ChannelFits(device, entry->scope, channel))
    {
        return BadChannel(entry->scope);
    }
    if (entry->read != nullptr)
    {
        return entry->read(device, *entry, channel, record);
    }
    if (device.Store().Get(entry->getCommand, StoreChannel(entry->scope, channel), record) &&
        record.size() == entry->size)
    {
        if (entry->patch != nullptr)
        {
            entry->patch(device, channel, record);
        }
        return DEZ_ERR_NONE;
    }
    entry->build(device, channel, record);
    return DEZ_ERR_NONE;
}

int WritableRecord(const CSimDevice& device, uint32_t command, int32_t channel, size_t size)
{
    const tagCommandEntry* entry = Find(command, true);
    if (entry == nullptr || !Answers(device, *entry))
    {
        return DEZ_ERR_UNSUPPORTED;
    }
    if (size != entry->size)
    {
        return DEZ_ERR_PARAMETER;
    }
    return ChannelFits(device, entry->scope, channel) ? DEZ_ERR_NONE : BadChannel(entry->scope);
}

int WriteConfig(CSimDevice& device, uint32_t command, int32_t channel, const std::vector<uint8_t>& record)
{
    if (const int refused = WritableRecord(device, command, channel, record.size()))
    {
        return refused;
    }
    const tagCommandEntry* entry = Find(command, true);
    if (entry->write != nullptr)
    {
        return entry->write(device, *entry, channel, record);
    }
    return device.Store().Put(entry->getCommand, StoreChannel(entry->scope, channel), record)
               ? DEZ_ERR_NONE
               : DEZ_ERR_OPERATION;
}
} // namespace DevSim
