// Alarm kinds of the simulator and the records their messages carry.
#include "AlarmMessages.h"

#include "platform/DevWire/DevWire.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace DevSim
{
namespace
{
// What a kind fills in besides its type.
enum class Uses
{
    Nothing,
    ChannelFlag,  // the channel's flag
    InputAndLink, // the input number, and the linked channel's flag when a channel is given
    Disk,         // the disk's flag
    ChannelNumber // the channel number byte of an analytics record
};

struct tagAlarmKind
{
    const char* name;
    uint32_t code;
    uint32_t type; // alarm-info type, rule event or audio type
    Uses uses;
};

constexpr tagAlarmKind kKinds[] = {
    {"alarmin", DEZ_MSG_ALARM_V30, 0, Uses::InputAndLink},
    {"hddfull", DEZ_MSG_ALARM_V30, 1, Uses::Disk},
    {"videoloss", DEZ_MSG_ALARM_V30, 2, Uses::ChannelFlag},
    {"motion", DEZ_MSG_ALARM_V30, 3, Uses::ChannelFlag},
    {"hddunformatted", DEZ_MSG_ALARM_V30, 4, Uses::Disk},
    {"hdderror", DEZ_MSG_ALARM_V30, 5, Uses::Disk},
    {"tampering", DEZ_MSG_ALARM_V30, 6, Uses::ChannelFlag},
    {"standardmismatch", DEZ_MSG_ALARM_V30, 7, Uses::Nothing},
    {"illegalaccess", DEZ_MSG_ALARM_V30, 8, Uses::Nothing},
    {"signalexception", DEZ_MSG_ALARM_V30, 9, Uses::ChannelFlag},
    {"recorderror", DEZ_MSG_ALARM_V30, 10, Uses::ChannelFlag},
    {"raid", DEZ_MSG_ALARM_V30, 12, Uses::Disk},
    {"resolution", DEZ_MSG_ALARM_V30, 13, Uses::ChannelFlag},
    {"linecross", DEZ_MSG_RULE_ALARM, 1, Uses::ChannelNumber},
    {"intrusion", DEZ_MSG_RULE_ALARM, 8, Uses::ChannelNumber},
    {"face", DEZ_MSG_FACE_SNAP, 0, Uses::ChannelNumber},
    {"scenechange", DEZ_MSG_SCENE_CHANGE, 0, Uses::ChannelNumber},
    {"audioexception", DEZ_MSG_AUDIO_EXCEPTION, 1, Uses::ChannelNumber},
    {"audiomutation", DEZ_MSG_AUDIO_EXCEPTION, 2, Uses::ChannelNumber},
    {"defocus", DEZ_MSG_DEFOCUS, 0, Uses::ChannelNumber},
};

constexpr uint32_t kMaxCount = 10000000;
constexpr uint32_t kMaxRate = 100000;
constexpr uint32_t kMaxInput = 4095;

bool ParseNumber(const std::string& text, uint32_t max, uint32_t& value)
{
    char* end = nullptr;
    const unsigned long long parsed = std::strtoull(text.c_str(), &end, 0);
    if (text.empty() || text[0] == '-' || *end != '\0' || parsed > max)
    {
        return false;
    }
    value = static_cast<uint32_t>(parsed);
    return true;
}

bool ParseRange(const std::string& text, tagValueRange& range)
{
    const size_t dash = text.find('-');
    const std::string first = text.substr(0, dash);
    const std::string last = dash == std::string::npos ? first : text.substr(dash + 1);
    range.given = ParseNumber(first, 0xFFFF, range.first) && ParseNumber(last, 0xFFFF, range.last) &&
                  range.first <= range.last;
    return range.given;
}

bool ParseOption(const std::string& key, const std::string& value, tagAlarmRequest& request)
{
    if (key == "channel")
        return ParseRange(value, request.channel);
    if (key == "input")
        return ParseRange(value, request.input);
    if (key == "disk")
        return ParseRange(value, request.disk);
    if (key == "count")
        return ParseNumber(value, kMaxCount, request.count) && request.count > 0;
    if (key == "rate")
        return ParseNumber(value, kMaxRate, request.rate);
    if (key == "type")
        return (request.typeGiven = ParseNumber(value, 0xFFFFFFFFu, request.type));
    if (key == "serial")
    {
        request.serial = value;
        return !value.empty() && value.size() <= DEZ_SERIALNO_LEN;
    }
    if (key == "format")
    {
        request.basic = value == "basic";
        return value == "basic" || value == "v30";
    }
    return false;
}

// The range's value for the n-th message, with the given cycle length of the ranges before it.
uint32_t Pick(const tagValueRange& range, uint32_t fallback, uint64_t n, uint64_t before)
{
    if (!range.given)
    {
        return fallback;
    }
    return range.first + static_cast<uint32_t>((n / before) % range.Count());
}

struct tagPicked
{
    uint32_t channel;
    uint32_t input;
    uint32_t disk;
};

tagPicked PickValues(const tagAlarmRequest& request, uint64_t n, uint32_t firstChannel)
{
    const uint64_t inputs = request.input.given ? request.input.Count() : 1;
    const uint64_t channels = request.channel.given ? request.channel.Count() : 1;
    return {Pick(request.channel, firstChannel, n, inputs), Pick(request.input, 0, n, 1),
            Pick(request.disk, 1, n, inputs * channels)};
}

template <typename Record>
std::vector<uint8_t> Bytes(const Record& record)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(bytes, bytes + sizeof record);
}

uint64_t MonotonicNs()
{
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

// The alarm-info records, V30 and basic form, with one flag set as the kind uses it.
std::vector<uint8_t> AlarmInfoV30(const tagAlarmKind& kind, const tagAlarmRequest& request,
                                  const tagPicked& value, uint32_t firstChannel)
{
    DEZ_ALARMINFO_V30 record;
    std::memset(&record, 0, sizeof record);
    record.dwType = request.typeGiven ? request.type : kind.type;
    record.dwInputNo = value.input;
    record.deviceTimeNs = MonotonicNs();
    const uint32_t index = value.channel - firstChannel;
    if (kind.uses == Uses::InputAndLink && request.channel.given)
        record.byInputLinkChannel[index] = 1;
    if (kind.uses == Uses::ChannelFlag)
        record.byChannelFlag[index] = 1;
    if (kind.uses == Uses::Disk)
        record.byDiskFlag[value.disk - 1] = 1;
    return Bytes(record);
}

std::vector<uint8_t> AlarmInfoBasic(const tagAlarmKind& kind, const tagAlarmRequest& request,
                                    const tagPicked& value, uint32_t firstChannel)
{
    DEZ_ALARMINFO record;
    std::memset(&record, 0, sizeof record);
    record.dwType = request.typeGiven ? request.type : kind.type;
    record.dwInputNo = value.input;
    const uint32_t index = value.channel - firstChannel;
    if (kind.uses == Uses::InputAndLink && request.channel.given)
        record.dwInputLinkChannel[index] = 1;
    if (kind.uses == Uses::ChannelFlag)
        record.dwChannelFlag[index] = 1;
    if (kind.uses == Uses::Disk)
        record.dwDiskFlag[value.disk - 1] = 1;
    return Bytes(record);
}

template <typename Record>
std::vector<uint8_t> ChannelRecord(uint32_t channel)
{
    Record record;
    std::memset(&record, 0, sizeof record);
    record.size = sizeof record;
    record.byChannelNo = static_cast<uint8_t>(channel);
    return Bytes(record);
}

std::vector<uint8_t> Analytics(const tagAlarmKind& kind, uint32_t channel)
{
    switch (kind.code)
    {
    case DEZ_MSG_RULE_ALARM:
    {
        tagVLKVCA_RULE_ALARM record;
        std::memset(&record, 0, sizeof record);
        record.size = sizeof record;
        record.dwRuleEvent = kind.type;
        record.byChannelNo = static_cast<uint8_t>(channel);
        return Bytes(record);
    }
    case DEZ_MSG_AUDIO_EXCEPTION:
    {
        tagDEZ_AUDIOEXCEPTION_ALARM record;
        std::memset(&record, 0, sizeof record);
        record.size = sizeof record;
        record.byAudioAlarmType = static_cast<uint8_t>(kind.type);
        record.byChannelNo = static_cast<uint8_t>(channel);
        return Bytes(record);
    }
    case DEZ_MSG_FACE_SNAP:
        return ChannelRecord<tagVLKVCA_FACESNAP_RESULT>(channel);
    case DEZ_MSG_SCENE_CHANGE:
        return ChannelRecord<tagDEZ_SCENECHANGE_DETECTION_RESULT>(channel);
    default:
        return ChannelRecord<tagDEZ_DEFOCUS_ALARM>(channel);
    }
}

bool Fits(const tagValueRange& range, uint32_t min, uint32_t max)
{
    return !range.given || (range.first >= min && range.last <= max);
}
} // namespace

bool ParseAlarmRequest(const std::vector<std::string>& words, tagAlarmRequest& request, std::string& error)
{
    request = tagAlarmRequest();
    const std::string kind = words.empty() ? std::string() : words[0];
    size_t index = 0;
    while (index < std::size(kKinds) && kind != kKinds[index].name)
    {
        ++index;
    }
    if (index == std::size(kKinds))
    {
        error = "unknown alarm kind '" + kind + "' (" + AlarmKindNames() + ")";
        return false;
    }
    request.kind = index;
    for (size_t i = 1; i < words.size(); ++i)
    {
        const size_t equals = words[i].find('=');
        if (equals == std::string::npos ||
            !ParseOption(words[i].substr(0, equals), words[i].substr(equals + 1), request))
        {
            error =
                "bad alarm option '" + words[i] +
                "' (channel=N[-M] input=N[-M] disk=N[-M] serial=TEXT count=N rate=N format=v30|basic type=N)";
            return false;
        }
    }
    if (request.basic && kKinds[request.kind].code != DEZ_MSG_ALARM_V30)
    {
        error = "format=basic is only for the alarm-info kinds";
        return false;
    }
    return true;
}

bool CheckAlarmRequest(const tagAlarmRequest& request, uint32_t firstChannel, std::string& error)
{
    const tagAlarmKind& kind = kKinds[request.kind];
    const uint32_t flags = request.basic ? 16 : 64;
    const bool channelFits = kind.uses == Uses::ChannelNumber
                                 ? Fits(request.channel, 0, 255)
                                 : Fits(request.channel, firstChannel, firstChannel + flags - 1);
    if (!channelFits)
    {
        error = "channel out of the record's range";
        return false;
    }
    if (!Fits(request.disk, 1, request.basic ? 16 : DEZ_MAX_DISKS))
    {
        error = "disk out of the record's range";
        return false;
    }
    if (!Fits(request.input, 0, kMaxInput))
    {
        error = "input out of range (0-" + std::to_string(kMaxInput) + ")";
        return false;
    }
    return true;
}

std::vector<uint8_t> BuildAlarmPush(const tagAlarmRequest& request, uint64_t n, const std::string& serial,
                                    uint32_t firstChannel)
{
    const tagAlarmKind& kind = kKinds[request.kind];
    const tagPicked value = PickValues(request, n, firstChannel);
    std::vector<uint8_t> record;
    if (kind.uses == Uses::ChannelNumber)
        record = Analytics(kind, value.channel);
    else if (request.basic)
        record = AlarmInfoBasic(kind, request, value, firstChannel);
    else
        record = AlarmInfoV30(kind, request, value, firstChannel);

    char sender[DEZ_SERIALNO_LEN] = {};
    const std::string& claimed = request.serial.empty() ? serial : request.serial;
    std::memcpy(sender, claimed.data(), std::min(claimed.size(), sizeof sender));
    DevWire::CWriter push;
    push.U32(AlarmMessageCode(request)).Raw(sender, sizeof sender).Blob(record.data(), record.size());
    return push.Data();
}

uint32_t AlarmMessageCode(const tagAlarmRequest& request)
{
    return request.basic ? DEZ_MSG_ALARM : kKinds[request.kind].code;
}

std::string AlarmKindNames()
{
    std::string names;
    for (const auto& kind : kKinds)
    {
        names += (names.empty() ? "" : ", ") + std::string(kind.name);
    }
    return names;
}
} // namespace DevSim
