#include "ui/encoderconfig/logic/NetworkSaveRules.h"

#include "ui/widgets/views/input/AddressCheck.h"

#include <QCoreApplication>

#include <cstring>
#include <iterator>
#include <string>

namespace qDizid
{
namespace EncoderSave
{

namespace
{
// The device types whose every network change needs a restart.
bool RestartsOnAnyNetworkChange(int type)
{
    return type == 200 || type == 201 || type == 202 || type == 2301;
}

template <size_t Width>
std::string FieldText(const char (&field)[Width])
{
    return std::string(field, strnlen(field, Width));
}

template <size_t Width>
bool TextDiffers(const char (&a)[Width], const char (&b)[Width])
{
    return FieldText(a) != FieldText(b);
}

// The address resolver's text sits in bytes the record does not name.
bool ResolverDiffers(const DEZ_NETCFG_V30& w, const DEZ_NETCFG_V30& l)
{
    const auto text = [](const uint8_t* bytes, size_t size)
    {
        return std::string(reinterpret_cast<const char*>(bytes),
                           strnlen(reinterpret_cast<const char*>(bytes), size));
    };
    return text(w.reserved5, sizeof(w.reserved5)) != text(l.reserved5, sizeof(l.reserved5));
}

template <size_t Width>
void PutText(char (&field)[Width], const std::string& text)
{
    std::memset(field, 0, Width);
    std::memcpy(field, text.data(), std::min(text.size(), Width - 1));
}

bool InterfaceDiffers(const DEZ_NETCFG_V30& w, const DEZ_NETCFG_V30& l)
{
    return w.netNicType != l.netNicType || w.netHttpPort != l.netHttpPort ||
           TextDiffers(w.netIpAddress.ipv4, l.netIpAddress.ipv4) ||
           TextDiffers(w.netMask.ipv4, l.netMask.ipv4) || TextDiffers(w.netGateway.ipv4, l.netGateway.ipv4) ||
           TextDiffers(w.netMulticast.ipv4, l.netMulticast.ipv4) ||
           TextDiffers(w.netMulticast.ipv6, l.netMulticast.ipv6) || ResolverDiffers(w, l);
}

bool PortOrPppoeDiffers(const tagNetworkRebootInput& in)
{
    const DEZ_NETCFG_V30& w = *in.netWorking;
    const DEZ_NETCFG_V30& l = *in.netLoaded;
    if (w.netPort != l.netPort || w.netPppoeEnable != l.netPppoeEnable ||
        TextDiffers(w.netPppoeUser, l.netPppoeUser) || TextDiffers(w.netPppoePassword, l.netPppoePassword))
        return true;
    if (in.multiWorking == nullptr || in.multiLoaded == nullptr)
        return false;
    const DEZ_PPPOECFG& mw = in.multiWorking->pppoe;
    const DEZ_PPPOECFG& ml = in.multiLoaded->pppoe;
    return mw.pppoeEnabled != ml.pppoeEnabled || TextDiffers(mw.pppoeUserName, ml.pppoeUserName) ||
           TextDiffers(mw.pppoePassword, ml.pppoePassword);
}

bool MulticastDiffers(const tagNetworkRebootInput& in)
{
    const DEZ_IP_PAIR& w = in.netWorking->netMulticast;
    const DEZ_IP_PAIR& l = in.netLoaded->netMulticast;
    if (TextDiffers(w.ipv4, l.ipv4) || TextDiffers(w.ipv6, l.ipv6))
        return true;
    if (in.multiWorking == nullptr || in.multiLoaded == nullptr)
        return false;
    // The multi-card record against its own copy as loaded: the two records need not agree.
    const DEZ_ADDRESS_BLOCK& mw = in.multiWorking->multicast;
    const DEZ_ADDRESS_BLOCK& ml = in.multiLoaded->multicast;
    return TextDiffers(mw.ipv4, ml.ipv4) || TextDiffers(mw.ipv6, ml.ipv6);
}

// The fields the device's own flags name, in the single-card record and in each card's entry of
// the multi-card record.
bool FlaggedFieldDiffers(const tagNetworkRebootInput& in)
{
    const DEZ_NETCFG_V30& w = *in.netWorking;
    const DEZ_NETCFG_V30& l = *in.netLoaded;
    bool http = w.netHttpPort != l.netHttpPort;
    bool port = w.netPort != l.netPort;
    bool dhcp = w.netDhcp != l.netDhcp;
    if (in.multiWorking != nullptr && in.multiLoaded != nullptr)
    {
        const DEZ_NETCFG_MULTI& mw = *in.multiWorking;
        const DEZ_NETCFG_MULTI& ml = *in.multiLoaded;
        http = http || mw.httpPort != ml.httpPort;
        port = port || mw.devicePort != ml.devicePort;
        for (size_t card = 0; card < std::size(mw.cards); ++card)
            dhcp = dhcp || mw.cards[card].dhcp != ml.cards[card].dhcp;
    }
    return (in.httpPortChangeNeedsReboot && http) || (in.devicePortChangeNeedsReboot && port) ||
           (in.dhcpChangeNeedsReboot && dhcp);
}
} // namespace

namespace
{
const QString s_strNoAddress = QStringLiteral("0.0.0.0");

QString Refuse(bool accepted, const char* message)
{
    return accepted ? QString() : QCoreApplication::translate("CDeviceConfig", message);
}

bool IsAddress(const QString& text)
{
    return qDizid::IsAvailableIpv4(text) || qDizid::ParseIpv6(text);
}

// Base 10; a text that is no number reads as 0.
bool InRange(const QString& text, long long low, long long high)
{
    const long long value = text.trimmed().toLongLong();
    return value >= low && value <= high;
}
} // namespace

QString FirstAddressRefusal(const QString& text, bool ipCamera)
{
    const QString typed = text.trimmed();
    return Refuse(IsAddress(typed) || (ipCamera && typed == s_strNoAddress), "IP address is not correct.");
}

QString SecondAddressRefusal(const QString& text, const QString& firstAddress)
{
    return Refuse(IsAddress(text.trimmed()) || firstAddress.trimmed() == s_strNoAddress,
                  "IP address is not correct.");
}

QString MaskRefusal(const QString& text)
{
    const QString mask = text.trimmed();
    if (mask.isEmpty())
        return Refuse(false, "Subnet mask address cannot be empty.");
    return Refuse(qDizid::IsNetMask(mask), "Subnet mask address is not correct.");
}

QString GatewayRefusal(const QString& gateway, const QString& address, const QString& mask)
{
    const QString typed = gateway.trimmed();
    if (typed.isEmpty())
        return Refuse(false, "Default gateway cannot be empty.");
    if (const QString wrong = Refuse(qDizid::IsAvailableIpv4(typed) ||
                                         (qDizid::ParseIpv6(typed) && qDizid::ParseIpv6(address.trimmed())),
                                     "Default gateway is not correct.");
        !wrong.isEmpty())
        return wrong;
    const QString ipv4 = address.trimmed();
    const QString netMask = mask.trimmed();
    const bool asked =
        qDizid::IsAvailableIpv4(typed) && qDizid::IsAvailableIpv4(ipv4) && qDizid::IsNetMask(netMask);
    return Refuse(!asked || qDizid::InOneSubnet(typed, ipv4, netMask),
                  "Default gateway is not in the subnet of the IP address and subnet mask.");
}

QString MulticastRefusal(const QString& text)
{
    const QString typed = text.trimmed();
    // "::" is the pair's "no IPv6 address", shown as its IPv4 text; the IPv6 text keeps 127
    // single-byte characters.  Anything else would read back otherwise than typed.
    const QByteArray bytes = typed.toLatin1();
    const bool fits = QString::fromLatin1(bytes) == typed && bytes.size() < int(sizeof(DEZ_IP_PAIR::ipv6));
    return Refuse(qDizid::IsMulticast(typed) && typed != QLatin1String("::") && fits,
                  "Multicast address is not correct.");
}

QString DevicePortRefusal(const QString& text)
{
    return Refuse(InRange(text, 2000, 65535), "Device port range is 2000-65535.");
}

QString HttpPortRefusal(const QString& text)
{
    return Refuse(InRange(text, 1, 65535), "Http port range is 1-65535.");
}

QString RtspPortRefusal(const QString& text)
{
    return Refuse(text.trimmed().toLongLong() == 554 || InRange(text, 1024, 65535),
                  "Rtsp port range should be 554 or 1024-65535.");
}

QString MtuRefusal(const QString& text)
{
    return Refuse(InRange(text, 500, 9676), "MTU ranges from 500 to 9676.");
}

bool RtspPortChecked(bool rtspDeclared, unsigned int readResult)
{
    if (rtspDeclared)
        return readResult != DEZ_ERR_NO_RIGHT && readResult != DEZ_ERR_UNSUPPORTED;
    return readResult == DEZ_ERR_NO_PRIVILEGE;
}

void StoreMulticast(char (&ipv4)[16], char (&ipv6)[128], const QString& typed)
{
    const QString text = typed.trimmed();
    if (qDizid::ParseIpv4Multicast(text) || text == QLatin1String("0.0.0.0"))
    {
        PutText(ipv4, text.toStdString());
        if (ipv6[0] != '\0')
            PutText(ipv6, "::");
    }
    else if (!text.isEmpty() && qDizid::ParseIpv6Multicast(text))
    {
        PutText(ipv6, text.toLatin1().toStdString());
        PutText(ipv4, "0.0.0.0");
    }
}

QString MulticastShown(const char (&ipv4)[16], const char (&ipv6)[128])
{
    const QString six = QString::fromLatin1(FieldText(ipv6).c_str());
    if (six != QLatin1String("::") && qDizid::ParseIpv6Multicast(six))
        return six;
    return QString::fromLatin1(FieldText(ipv4).c_str());
}

bool NetworkChangeNeedsReboot(const tagNetworkRebootInput& in)
{
    bool reboot = false;
    if (RestartsOnAnyNetworkChange(in.deviceType))
        reboot = std::memcmp(in.netWorking, in.netLoaded, sizeof(DEZ_NETCFG_V30)) != 0;
    else
        reboot = (!in.rv7700 && InterfaceDiffers(*in.netWorking, *in.netLoaded)) || PortOrPppoeDiffers(in);
    // A page that did not offer the mode (-1) changes none: only a mode chosen counts.
    reboot = reboot || (in.multiCard && in.mode >= 0 && in.mode != in.modeLoaded);
    reboot = reboot || (in.portFlagsSent && FlaggedFieldDiffers(in));
    return reboot || (in.multicastChangeNeedsReboot && MulticastDiffers(in));
}

} // namespace EncoderSave
} // namespace qDizid
