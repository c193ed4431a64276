#include "ui/remotedevice/NvrChannels.h"

#include <cstring>
#include <iterator>

namespace qDizid
{
namespace NvrChannels
{

namespace
{
const uint8_t s_nDirect = 0;
const uint8_t s_nKindsAlwaysInUse[] = {1, 2, 5};
} // namespace

bool IsSourceInUse(const DEZ_STREAM_MODE& source)
{
    if (source.srcKind == s_nDirect)
        return source.direct.srcDevIndex != 0;
    for (const uint8_t kind : s_nKindsAlwaysInUse)
    {
        if (source.srcKind == kind)
            return true;
    }
    return false;
}

int ChannelOfSource(const tagDEZ_IPPARACFG_V40& table, int index)
{
    if (index < 0 || index >= s_nSourceEntries)
        return -1;
    const long long channel = static_cast<long long>(table.ipChanStart) + index;
    return channel >= 1 && channel <= s_nLastChannel ? static_cast<int>(channel) : -1;
}

bool DeleteSource(tagDEZ_IPPARACFG_V40& table, int index)
{
    if (index < 0 || index >= s_nSourceEntries)
        return false;
    DEZ_STREAM_MODE& source = table.ipChanSources[index];
    uint8_t* bytes = reinterpret_cast<uint8_t*>(&source);
    // The description bytes each kind clears, from byte 4 on.
    const size_t kindBytes[] = {36, 492, 298, 0, 0, 216};
    const uint8_t kind = source.srcKind;
    if (kind >= std::size(kindBytes) || kindBytes[kind] == 0)
        return false;
    const uint8_t device = source.direct.srcDevIndex;
    std::memset(bytes + 4, 0, kindBytes[kind]);
    source.srcKind = s_nDirect;
    if (kind != s_nDirect || device == 0 || device > DEZ_MAX_IP_DEVICES)
        return true;
    for (int other = 0; other < s_nSourceEntries; ++other)
    {
        if (other != index && table.ipChanSources[other].srcKind == s_nDirect &&
            table.ipChanSources[other].direct.srcDevIndex == device)
            return true;
    }
    std::memset(&table.ipDevices[device - 1], 0, sizeof(table.ipDevices[device - 1]));
    return true;
}

std::vector<tagIpChannel> ChannelsInUse(const tagDEZ_IPPARACFG_V40& table)
{
    std::vector<tagIpChannel> channels;
    for (int index = 0; index < s_nSourceEntries; ++index)
    {
        const int channel = ChannelOfSource(table, index);
        if (channel > 0 && IsSourceInUse(table.ipChanSources[index]))
            channels.push_back({index, index + 1, channel});
    }
    return channels;
}

} // namespace NvrChannels
} // namespace qDizid
