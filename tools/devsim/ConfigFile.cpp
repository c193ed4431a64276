#include "ConfigFile.h"

#include "CommandTable.h"

#include "platform/DevWire/DeviceFiles.h"

#include <utility>

namespace DevSim
{
namespace
{
constexpr size_t kMaxFileRecord = 1024 * 1024;

std::vector<int32_t> ChannelsOf(const CSimDevice& device, ChannelScope scope)
{
    if (scope == ChannelScope::Device)
    {
        return {0};
    }
    std::vector<int32_t> channels;
    if (scope == ChannelScope::Video)
    {
        const auto first = static_cast<int32_t>(device.Profile().firstChannel);
        const auto analog = static_cast<int32_t>(device.Live().analogChannels);
        for (int32_t channel = first; channel < first + analog; ++channel)
        {
            channels.push_back(channel);
        }
    }
    return channels;
}
} // namespace

std::vector<uint8_t> ExportConfigFile(const CSimDevice& device)
{
    std::vector<DevWire::tagConfigFileRecord> records;
    for (const tagCommandEntry& entry : CommandTable())
    {
        if (entry.setCommand == 0)
        {
            continue;
        }
        for (const int32_t channel : ChannelsOf(device, entry.scope))
        {
            DevWire::tagConfigFileRecord record{entry.setCommand, channel, {}};
            if (ReadConfig(device, entry.getCommand, channel, record.bytes) == DEZ_ERR_NONE &&
                WritableRecord(device, entry.setCommand, channel, record.bytes.size()) == DEZ_ERR_NONE)
            {
                records.push_back(std::move(record));
            }
        }
    }
    return DevWire::MakeConfigFile(device.Profile().typeCode, records);
}

int ImportConfigFile(CSimDevice& device, const uint8_t* file, size_t size)
{
    uint32_t type = 0;
    std::vector<DevWire::tagConfigFileRecord> records;
    if (!DevWire::ReadConfigFile(file, size, kMaxFileRecord, type, records) ||
        type != device.Profile().typeCode)
    {
        return DEZ_ERR_PARAMETER;
    }
    for (const DevWire::tagConfigFileRecord& record : records)
    {
        if (WritableRecord(device, record.command, record.channel, record.bytes.size()) != DEZ_ERR_NONE)
        {
            return DEZ_ERR_PARAMETER;
        }
    }
    for (const DevWire::tagConfigFileRecord& record : records)
    {
        if (const int failed = WriteConfig(device, record.command, record.channel, record.bytes))
        {
            return failed;
        }
    }
    return DEZ_ERR_NONE;
}

bool RestartsAfterImport(uint32_t typeCode)
{
    // The types whose clients tell the user the device is rebooting after an import.
    static const std::pair<uint32_t, uint32_t> kRanges[] = {
        {65, 65},   {68, 68},   {76, 77},   {90, 92},     {95, 98},     {112, 113},
        {116, 119}, {186, 191}, {194, 198}, {2007, 2007}, {2202, 2203}, {2205, 2205}};
    for (const auto& [low, high] : kRanges)
    {
        if (typeCode >= low && typeCode <= high)
        {
            return true;
        }
    }
    return false;
}
} // namespace DevSim
