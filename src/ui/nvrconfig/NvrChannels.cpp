#include "ui/nvrconfig/NvrChannels.h"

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
    if (source.streamMode == s_nDirect)
        return source.ipDeviceId != 0;
    for (const uint8_t kind : s_nKindsAlwaysInUse)
    {
        if (source.streamMode == kind)
            return true;
    }
    return false;
}

int ChannelOfSource(const tagDEZ_IPPARACFG_V40& table, int index)
{
    if (index < 0 || index >= s_nSourceEntries)
        return -1;
    const long long channel = static_cast<long long>(table.firstIpChannelNo) + index;
    return channel >= 1 && channel <= s_nLastChannel ? static_cast<int>(channel) : -1;
}

std::vector<tagIpChannel> ChannelsInUse(const tagDEZ_IPPARACFG_V40& table)
{
    std::vector<tagIpChannel> channels;
    for (int index = 0; index < s_nSourceEntries; ++index)
    {
        const int channel = ChannelOfSource(table, index);
        if (channel > 0 && IsSourceInUse(table.streamModes[index]))
            channels.push_back({index, index + 1, channel});
    }
    return channels;
}

} // namespace NvrChannels
} // namespace qDizid
