#include "ui/encoderconfig/channels/AlarmLinkLogic.h"

#include "module/Public/IPAlarmName.h"

#include <algorithm>

namespace Dizid
{
namespace
{
constexpr int s_nOwnOutputs = 32;
constexpr int s_nIpOutputs = 64;
constexpr int s_nOldIpChannels = 32;

// The bits of the handling methods.
constexpr uint32_t Monitor = 0x1;
constexpr uint32_t Audio = 0x2;
constexpr uint32_t Center = 0x4;
constexpr uint32_t AlarmOutput = 0x8;
constexpr uint32_t Email = 0x10;
constexpr uint32_t WirelessAudible = 0x20;
constexpr uint32_t FtpPicture = 0x200;

std::string IpOutputName(const tagAlarmSources& sources, const DEZ_IPALARMOUTINFO& output)
{
    if (sources.device != nullptr && sources.device->devType == CAlarmLinkLogic::s_nPcNvrType)
        return GetPCNVRIPAlarmOutName(sources.ipChannels, output);
    if (sources.ipChannels != nullptr)
        return GetIPAlarmOutName(sources.ipChannels, output);
    if (sources.oldIpChannels != nullptr)
        return GetIPAlarmOutName(*sources.oldIpChannels, output);
    return std::string();
}

QString Numbered(const QString& prefix, int number)
{
    return prefix + QString::asprintf("%02d", number);
}

// What the spin boxes show: their ranges are 1-255, 1-16 and 1-6.
int Clamped(int value, int highest)
{
    return std::clamp(value, 1, highest);
}
} // namespace

bool tagHandling::operator==(const tagHandling& other) const
{
    return monitor == other.monitor && audio == other.audio && center == other.center &&
           alarmOutput == other.alarmOutput && email == other.email && ftpPicture == other.ftpPicture &&
           wirelessAudible == other.wirelessAudible;
}

bool tagPtzAction::operator==(const tagPtzAction& other) const
{
    return kind == other.kind && preset == other.preset && patrol == other.patrol && pattern == other.pattern;
}

std::vector<tagLinkRow> CAlarmLinkLogic::OutputRows(const tagAlarmSources& sources)
{
    std::vector<tagLinkRow> rows;
    for (int output = 0; sources.outputs != nullptr && output < s_nOwnOutputs; ++output)
        if (sources.outputs[output].size != 0)
            rows.push_back({QString::asprintf("A->%d", output + 1), output});
    for (int entry = 0; sources.ipOutputs != nullptr && entry < s_nIpOutputs; ++entry)
    {
        const DEZ_IPALARMOUTINFO& output = sources.ipOutputs->outputs[entry];
        if (output.ipDeviceId != 0)
            rows.push_back({QString::fromStdString(IpOutputName(sources, output)), s_nOwnOutputs + entry});
    }
    return rows;
}

std::vector<tagLinkRow> CAlarmLinkLogic::AuxOutputRows(const DEZ_ALARMOUTCFG_V30* outputs)
{
    std::vector<tagLinkRow> rows;
    for (int output = 0; outputs != nullptr && output < s_nOwnOutputs; ++output)
        if (outputs[output].size != 0)
            rows.push_back({tr("Analog AlarmOut ") + QString::number(output + 1), output});
    return rows;
}

std::vector<tagLinkRow> CAlarmLinkLogic::ChannelRows(const tagAlarmSources& sources)
{
    std::vector<tagLinkRow> rows;
    const int analog = sources.device != nullptr ? sources.device->devCounts[DEZ_DEVCOUNT_ANALOG] : 0;
    for (int channel = 1; channel <= std::min(analog, s_nChannelPositions); ++channel)
        rows.push_back({Numbered(tr("Camera "), channel), channel - 1});
    if (sources.ipChannels != nullptr)
    {
        const uint32_t stored = sources.ipChannels->ipChanStart; // a packed field: read by value
        const int first = static_cast<int>(std::min<uint32_t>(stored, 0x10000));
        for (int k = 0; k < DEZ_MAX_CHANNELS; ++k)
        {
            const int position = first - 1 + k;
            if (sources.ipChannels->ipChanSources[k].direct.srcDevIndex != 0 && position >= 0 &&
                position < s_nChannelPositions)
                rows.push_back({Numbered(tr("IP Camera "), k + 1), position});
        }
    }
    else if (sources.oldIpChannels != nullptr)
    {
        for (int k = 0; k < s_nOldIpChannels; ++k)
            if (sources.oldIpChannels->channels[k].ipDeviceId != 0)
                rows.push_back({Numbered(tr("IP Camera "), k + 1), s_nOldIpChannels + k});
    }
    return rows;
}

std::vector<bool> CAlarmLinkLogic::Checks(const uint8_t* links, const std::vector<tagLinkRow>& rows)
{
    std::vector<bool> checks;
    for (const tagLinkRow& row : rows)
        checks.push_back(links[row.position] != 0);
    return checks;
}

void CAlarmLinkLogic::StoreChecks(uint8_t* links, int positions, const std::vector<tagLinkRow>& rows,
                                  const std::vector<bool>& checks)
{
    for (size_t row = 0; row < rows.size() && row < checks.size(); ++row)
        if (rows[row].position >= 0 && rows[row].position < positions)
            links[rows[row].position] = checks[row] ? 1 : 0;
}

std::vector<bool> CAlarmLinkLogic::KeepFirstChecked(std::vector<bool> checks, int limit)
{
    int kept = 0;
    for (size_t row = 0; row < checks.size(); ++row)
    {
        if (checks[row] && kept >= limit)
            checks[row] = false;
        else if (checks[row])
            ++kept;
    }
    return checks;
}

tagHandling CAlarmLinkLogic::Handling(uint32_t bits, bool ftpSupported)
{
    tagHandling handling;
    handling.monitor = bits & Monitor;
    handling.audio = bits & Audio;
    handling.center = bits & Center;
    handling.alarmOutput = bits & AlarmOutput;
    handling.email = bits & Email;
    handling.wirelessAudible = bits & WirelessAudible;
    handling.ftpPicture = ftpSupported && (bits & FtpPicture);
    return handling;
}

uint32_t CAlarmLinkLogic::HandlingBits(const tagHandling& handling, uint32_t stored, bool ftpSupported,
                                       bool wirelessShown)
{
    const uint32_t shown = Monitor | Audio | Center | AlarmOutput | Email |
                           (wirelessShown ? WirelessAudible : 0u) | (ftpSupported ? FtpPicture : 0u);
    uint32_t bits = stored & ~shown;
    bits |= handling.monitor ? Monitor : 0u;
    bits |= handling.audio ? Audio : 0u;
    bits |= handling.center ? Center : 0u;
    bits |= handling.alarmOutput ? AlarmOutput : 0u;
    bits |= handling.email ? Email : 0u;
    bits |= wirelessShown && handling.wirelessAudible ? WirelessAudible : 0u;
    bits |= ftpSupported && handling.ftpPicture ? FtpPicture : 0u;
    return bits;
}

tagPtzAction CAlarmLinkLogic::PtzAction(const DEZ_ALARMINCFG_V30& record, int position)
{
    tagPtzAction action;
    action.preset = Clamped(record.presetNumber[position], 255);
    action.patrol = Clamped(record.patrolNumber[position], 16);
    action.pattern = Clamped(record.patternNumber[position], 6);
    if (record.patternEnabled[position] != 0)
        action.kind = tagPtzAction::Pattern;
    else if (record.patrolEnabled[position] != 0)
        action.kind = tagPtzAction::Patrol;
    else if (record.presetEnabled[position] != 0)
        action.kind = tagPtzAction::Preset;
    return action;
}

void CAlarmLinkLogic::StorePtzAction(DEZ_ALARMINCFG_V30& record, int position, const tagPtzAction& action)
{
    if (position < 0 || position >= s_nChannelPositions)
        return;
    // Only what differs from what the record shows is written, and the number the chosen kind
    // runs: a number the boxes cannot show (0 of a channel never set) stays as the device gave it,
    // and so do flags the shown kind stands for.
    const tagPtzAction shown = PtzAction(record, position);
    if (action.kind != shown.kind)
    {
        record.presetEnabled[position] = action.kind == tagPtzAction::Preset;
        record.patrolEnabled[position] = action.kind == tagPtzAction::Patrol;
        record.patternEnabled[position] = action.kind == tagPtzAction::Pattern;
    }
    const auto store = [&action](uint8_t& number, int value, int shownValue, tagPtzAction::Kind kind)
    {
        if (value != shownValue || action.kind == kind)
            number = static_cast<uint8_t>(value);
    };
    store(record.presetNumber[position], action.preset, shown.preset, tagPtzAction::Preset);
    store(record.patrolNumber[position], action.patrol, shown.patrol, tagPtzAction::Patrol);
    store(record.patternNumber[position], action.pattern, shown.pattern, tagPtzAction::Pattern);
}

} // namespace Dizid
