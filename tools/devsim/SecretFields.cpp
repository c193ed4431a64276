#include "SecretFields.h"

#include "RecordBytes.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <algorithm>
#include <cstring>

namespace DevSim
{
namespace
{
bool AllZero(const std::vector<uint8_t>& record, const tagSecretSpan& span)
{
    const auto begin = record.begin() + static_cast<std::ptrdiff_t>(span.offset);
    return std::all_of(begin, begin + static_cast<std::ptrdiff_t>(span.length),
                       [](uint8_t byte) { return byte == 0; });
}

bool Fits(const std::vector<uint8_t>& record, const tagSecretSpan& span)
{
    return span.offset + span.length <= record.size();
}

} // namespace

void HideSecrets(SecretSpansFn spans, std::vector<uint8_t>& record)
{
    for (const tagSecretSpan& span : spans(record))
    {
        if (Fits(record, span))
        {
            std::memset(record.data() + span.offset, 0, span.length);
        }
    }
}

void KeepUnsentSecrets(SecretSpansFn spans, const std::vector<uint8_t>& stored, std::vector<uint8_t>& written)
{
    const std::vector<tagSecretSpan> storedSpans = spans(stored);
    for (const tagSecretSpan& span : spans(written))
    {
        const bool sameField = std::find(storedSpans.begin(), storedSpans.end(), span) != storedSpans.end();
        if (sameField && Fits(written, span) && Fits(stored, span) && AllZero(written, span))
        {
            std::memcpy(written.data() + span.offset, stored.data() + span.offset, span.length);
        }
    }
}

std::vector<tagSecretSpan> EmailSecrets(const std::vector<uint8_t>&)
{
    return {{offsetof(DEZ_EMAILCFG_V30, smtpPassword), sizeof(DEZ_EMAILCFG_V30::smtpPassword)}};
}

std::vector<tagSecretSpan> FtpSecrets(const std::vector<uint8_t>&)
{
    return {{offsetof(DEZ_FTPCFG, ftpPassword), sizeof(DEZ_FTPCFG::ftpPassword)}};
}

std::vector<tagSecretSpan> SnmpSecrets(const std::vector<uint8_t>&)
{
    using T = tagDEZ_SNMPCFG_V30;
    return {{offsetof(T, readCommunity), sizeof(T::readCommunity)},
            {offsetof(T, writeCommunity), sizeof(T::writeCommunity)},
            {offsetof(T, rwAuthPassword), sizeof(T::rwAuthPassword)},
            {offsetof(T, rwPrivPassword), sizeof(T::rwPrivPassword)},
            {offsetof(T, roAuthPassword), sizeof(T::roAuthPassword)},
            {offsetof(T, roPrivPassword), sizeof(T::roPrivPassword)}};
}

// The key or password of the record's own security mode: WEP keys one by one, the
// pre-shared key, the private-key password of EAP-TLS or the password of the others.
std::vector<tagSecretSpan> WifiSecrets(const std::vector<uint8_t>& record)
{
    const auto wifi = Take<tagDEZ_WIFI_CFG>(record);
    constexpr size_t security = offsetof(tagDEZ_WIFI_CFG, security);
    switch (wifi.wifiSecurityMode)
    {
    case 1:
    {
        std::vector<tagSecretSpan> keys;
        for (size_t k = 0; k < 4; ++k)
        {
            keys.push_back(
                {security + offsetof(DEZ_WIFI_WEP, wepKeys) + k * sizeof wifi.security.wep.wepKeys[0],
                 sizeof wifi.security.wep.wepKeys[0]});
        }
        return keys;
    }
    case 2:
    case 4:
        return {{security + offsetof(DEZ_WIFI_PSK, pskKey), sizeof wifi.security.psk.pskKey}};
    case 3:
    case 5:
        if (wifi.security.enterprise.eapMethod == 2)
        {
            return {{security + offsetof(DEZ_WIFI_ENTERPRISE, eapUserName),
                     sizeof wifi.security.enterprise.eapUserName}};
        }
        return {{security + offsetof(DEZ_WIFI_ENTERPRISE, eapPassword),
                 sizeof wifi.security.enterprise.eapPassword}};
    default:
        return {};
    }
}

std::vector<tagSecretSpan> NetSecrets(const std::vector<uint8_t>&)
{
    return {{offsetof(DEZ_NETCFG_V30, netPppoePassword), sizeof(DEZ_NETCFG_V30::netPppoePassword)}};
}

std::vector<tagSecretSpan> DdnsSecrets(const std::vector<uint8_t>&)
{
    std::vector<tagSecretSpan> spans;
    for (size_t t = 0; t < DEZ_DDNS_TYPES; ++t)
    {
        spans.push_back({offsetof(DEZ_DDNSPARA_V30, ddnsEntries) + t * sizeof(DEZ_DDNS_ENTRY) +
                             offsetof(DEZ_DDNS_ENTRY, ddnsPassword),
                         sizeof(DEZ_DDNS_ENTRY::ddnsPassword)});
    }
    return spans;
}

std::vector<tagSecretSpan> MultiNetSecrets(const std::vector<uint8_t>&)
{
    return {{offsetof(DEZ_NETCFG_MULTI, pppoe) + offsetof(DEZ_PPPOECFG, pppoePassword),
             sizeof(DEZ_PPPOECFG::pppoePassword)}};
}

namespace
{
template <size_t Count>
void AddDevicePasswords(size_t devicesAt, std::vector<tagSecretSpan>& spans)
{
    for (size_t d = 0; d < Count; ++d)
    {
        spans.push_back({devicesAt + d * sizeof(DEZ_IPDEVINFO) + offsetof(DEZ_IPDEVINFO, ipDevPassword),
                         sizeof(DEZ_IPDEVINFO::ipDevPassword)});
    }
}

// Where a stream source of the given kind keeps its password, from the entry's start; 0: none.
size_t SourcePasswordAt(uint8_t kind)
{
    switch (kind)
    {
    case DEZ_SOURCE_KIND_STREAM_MEDIA:
        return offsetof(DEZ_STREAM_MODE, media.password);
    case DEZ_SOURCE_KIND_IPSERVER:
        return offsetof(DEZ_STREAM_MODE, ipServer.password);
    case DEZ_SOURCE_KIND_VTDDNS:
        return offsetof(DEZ_STREAM_MODE, vtDdns.password);
    default:
        return 0;
    }
}
} // namespace

std::vector<tagSecretSpan> IpParaSecrets(const std::vector<uint8_t>& record)
{
    std::vector<tagSecretSpan> spans;
    if (record.size() != sizeof(tagDEZ_IPPARACFG_V40))
    {
        return spans;
    }
    AddDevicePasswords<DEZ_MAX_IP_DEVICES>(offsetof(tagDEZ_IPPARACFG_V40, ipDevices), spans);
    for (size_t c = 0; c < DEZ_MAX_CHANNELS; ++c)
    {
        const size_t entry = offsetof(tagDEZ_IPPARACFG_V40, ipChanSources) + c * sizeof(DEZ_STREAM_MODE);
        const size_t password = SourcePasswordAt(record[entry + offsetof(DEZ_STREAM_MODE, srcKind)]);
        if (password != 0)
        {
            // Every kind's password is 16 bytes.
            spans.push_back({entry + password, sizeof(DEZ_SOURCE_IPSERVER::password)});
        }
    }
    return spans;
}

std::vector<tagSecretSpan> IpParaV31Secrets(const std::vector<uint8_t>& record)
{
    std::vector<tagSecretSpan> spans;
    if (record.size() == sizeof(tagDEZ_IPPARACFG_V31))
    {
        AddDevicePasswords<DEZ_MAX_IP_DEVICES_V31>(offsetof(tagDEZ_IPPARACFG_V31, ipDevices), spans);
    }
    return spans;
}

int WriteKeepingSecrets(SecretSpansFn spans, CSimDevice& device, const tagCommandEntry& entry,
                        const std::vector<uint8_t>& record)
{
    std::vector<uint8_t> kept = record;
    std::vector<uint8_t> stored;
    if (device.Store().Get(entry.getCommand, 0, stored) && stored.size() == kept.size())
    {
        KeepUnsentSecrets(spans, stored, kept);
    }
    return device.Store().Put(entry.getCommand, 0, kept) ? DEZ_ERR_NONE : DEZ_ERR_OPERATION;
}
} // namespace DevSim
