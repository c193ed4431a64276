#include "module/Public/IPAlarmName.h"

#include <cstdio>

namespace Dizid
{

namespace
{

std::string Compose(const char* format, int channel, int number)
{
    char text[32];
    std::snprintf(text, sizeof text, format, channel, number);
    return text;
}

// 1-based position of the first channel whose IP device id matches, 0 when none does.
template <typename IdOf>
int FindChannel(int channelCount, uint8_t ipDeviceId, IdOf idOf)
{
    if (ipDeviceId == 0)
        return 0;
    for (int c = 0; c < channelCount; ++c)
    {
        if (idOf(c) == ipDeviceId)
            return c + 1;
    }
    return 0;
}

std::string NameV31(const tagDEZ_IPPARACFG_V31& ipPara, const DEZ_IPALARMININFO& entry, const char* format)
{
    int channel = FindChannel(DEZ_MAX_IP_DEVICES_V31, entry.ipDeviceId,
                              [&](int c) { return ipPara.channels[c].ipDeviceId; });
    return channel == 0 ? std::string() : Compose(format, channel, entry.number);
}

std::string NameV40(const tagDEZ_IPPARACFG_V40* ipPara, const DEZ_IPALARMININFO& entry, const char* format)
{
    if (ipPara == nullptr)
        return std::string();
    int channel = FindChannel(DEZ_MAX_CHANNELS, entry.ipDeviceId,
                              [&](int c) { return ipPara->ipChanSources[c].direct.srcDevIndex; });
    return channel == 0 ? std::string() : Compose(format, channel, entry.number);
}

std::string NamePCNVR(const DEZ_IPALARMININFO& entry, const char* format)
{
    if (entry.ipDeviceId < 1 || entry.ipDeviceId > 63)
        return std::string();
    return Compose(format, entry.ipDeviceId, entry.number);
}

const char kInFormat[] = "D%d<-%d";
const char kOutFormat[] = "D%d->%d";

} // namespace

std::string GetIPAlarmInName(const tagDEZ_IPPARACFG_V31& ipPara, const DEZ_IPALARMININFO& entry)
{
    return NameV31(ipPara, entry, kInFormat);
}

std::string GetIPAlarmInName(const tagDEZ_IPPARACFG_V40* ipPara, const DEZ_IPALARMININFO& entry)
{
    return NameV40(ipPara, entry, kInFormat);
}

std::string GetIPAlarmOutName(const tagDEZ_IPPARACFG_V31& ipPara, const DEZ_IPALARMOUTINFO& entry)
{
    return NameV31(ipPara, entry, kOutFormat);
}

std::string GetIPAlarmOutName(const tagDEZ_IPPARACFG_V40* ipPara, const DEZ_IPALARMOUTINFO& entry)
{
    return NameV40(ipPara, entry, kOutFormat);
}

std::string GetPCNVRIPAlarmInName(const tagDEZ_IPPARACFG_V40*, const DEZ_IPALARMININFO& entry)
{
    return NamePCNVR(entry, kInFormat);
}

std::string GetPCNVRIPAlarmOutName(const tagDEZ_IPPARACFG_V40*, const DEZ_IPALARMOUTINFO& entry)
{
    return NamePCNVR(entry, kOutFormat);
}

} // namespace Dizid
