#include "ui/encoderconfig/logic/ChannelPageRules.h"

#include "ui/widgets/base/Helper.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace qDizid
{
namespace EncoderConfig
{

namespace
{
QString FieldString(const char* field, size_t size)
{
    return QString::fromLatin1(field, static_cast<int>(strnlen(field, size)));
}
} // namespace

uint32_t OwnProtocolType(const tagDEZ_IPC_PROTO_LIST& protocols)
{
    const uint32_t count = std::min<uint32_t>(protocols.count, std::size(protocols.protocols));
    for (uint32_t entry = 0; entry < count; ++entry)
    {
        const DEZ_PTZ_PROTOCOL& protocol = protocols.protocols[entry];
        const QByteArray text(protocol.name, static_cast<int>(strnlen(protocol.name, sizeof(protocol.name))));
        if (qDizid::ConvertToUnicode(text.constData(), false)
                .contains(QLatin1String("vur"), Qt::CaseInsensitive))
            return protocol.type;
    }
    return 0;
}

int ChannelDevice(const tagDEZ_IPPARACFG_V40& record, int channel)
{
    // Only a direct channel names an entry; the same byte of a server channel is its own.
    if (channel < 0 || channel >= DEZ_MAX_CHANNELS ||
        record.ipChanSources[channel].srcKind != DEZ_SOURCE_KIND_DIRECT)
        return -1;
    const int number = record.ipChanSources[channel].direct.srcDevIndex;
    return number >= 1 && number <= DEZ_MAX_IP_DEVICES ? number - 1 : -1;
}

bool IsChannelOnline(const tagDEZ_IPPARACFG_V40& record, int channel)
{
    return channel >= 0 && channel < DEZ_MAX_CHANNELS && record.ipChanSources[channel].direct.online != 0;
}

bool CameraQualifies(const tagDEZ_IPPARACFG_V40& record, int channel, uint32_t ownProtocol)
{
    const int device = ChannelDevice(record, channel);
    return IsChannelOnline(record, channel) && device >= 0 &&
           record.ipDevices[device].ipDevProtocol == static_cast<uint8_t>(ownProtocol);
}

void RemoveIpChannel(tagDEZ_IPPARACFG_V40& record, int channel)
{
    if (channel < 0 || channel >= DEZ_MAX_CHANNELS)
        return;
    const int device = ChannelDevice(record, channel);
    bool shared = false;
    for (int other = 0; other < DEZ_MAX_CHANNELS && device >= 0; ++other)
        shared = shared || (other != channel && ChannelDevice(record, other) == device);
    if (device >= 0 && !shared)
        std::memset(&record.ipDevices[device], 0, sizeof(record.ipDevices[device]));
    // The source block is bytes 4-39 of the entry; the kind and its padding stay.
    auto* entry = reinterpret_cast<unsigned char*>(&record.ipChanSources[channel]);
    std::memset(entry + 4, 0, 36);
}

void PutCameraAddress(tagDEZ_IPPARACFG_V40& record, int device, const tagDEZ_IPC_NETCFG& net)
{
    if (device < 0 || device >= DEZ_MAX_IP_DEVICES)
        return;
    DEZ_IPDEVINFO& entry = record.ipDevices[device];
    std::memset(entry.ipDevAddress.ipv4, 0, sizeof(entry.ipDevAddress.ipv4));
    std::memcpy(entry.ipDevAddress.ipv4, net.ipv4Address,
                std::min(strnlen(net.ipv4Address, sizeof(net.ipv4Address)), sizeof(entry.ipDevAddress.ipv4)));
    entry.ipDevPort = net.port;
}

QString CameraAddress(const tagDEZ_IPPARACFG_V40& record, int device)
{
    if (device < 0 || device >= DEZ_MAX_IP_DEVICES)
        return QString();
    const DEZ_IP_PAIR& address = record.ipDevices[device].ipDevAddress;
    return FieldString(address.ipv4, sizeof(address.ipv4));
}

QString IpChannelText(int channel)
{
    return QCoreApplication::translate("CDeviceConfig", "IP Camera ") +
           QString::asprintf("%02d", channel + 1);
}

} // namespace EncoderConfig
} // namespace qDizid
