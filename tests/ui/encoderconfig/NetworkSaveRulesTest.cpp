// The Network page's save rules as tables: the refusals of its typed fields, how a typed multicast
// address lands in its pair, and which changes of the interface records need the device restarted.
#include "ui/encoderconfig/logic/NetworkSaveRules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

using namespace qDizid::EncoderSave;

namespace
{
template <size_t Width>
void PutField(char (&field)[Width], const std::string& text)
{
    std::memset(field, 0, Width);
    std::memcpy(field, text.data(), std::min(text.size(), Width));
}

template <size_t Width>
std::string FieldOf(const char (&field)[Width])
{
    return std::string(field, strnlen(field, Width));
}
} // namespace

TEST(NetworkSaveRules, MulticastLandsInItsHalfOfThePair)
{
    const struct
    {
        const char* typed;
        const char* ipv4Before;
        const char* ipv6Before;
        const char* ipv4After;
        const char* ipv6After;
    } cases[] = {
        {"239.1.1.9", "239.1.1.1", "", "239.1.1.9", ""},              // no IPv6 set: left empty
        {"0.0.0.0", "239.1.1.1", "ff0e::1", "0.0.0.0", "::"},         // clears a set IPv6 address
        {"ff0e::5", "239.1.1.1", "::", "0.0.0.0", "ff0e::5"},         // IPv6 sets IPv4 to none
        {"", "239.1.1.1", "ff0e::1", "239.1.1.1", "ff0e::1"},         // empty: both kept
        {"10.0.0.1", "239.1.1.1", "ff0e::1", "239.1.1.1", "ff0e::1"}, // not multicast: both kept
        {" 224.0.0.1 ", "239.1.1.1", "", "224.0.0.1", ""},            // trimmed
        {"239.255.255.255", "", "", "239.255.255.255", ""},           // 15 characters keep their zero
    };
    for (const auto& c : cases)
    {
        DEZ_IP_PAIR pair;
        PutField(pair.ipv4, c.ipv4Before);
        PutField(pair.ipv6, c.ipv6Before);
        StoreMulticast(pair.ipv4, pair.ipv6, QString::fromLatin1(c.typed));
        EXPECT_EQ(FieldOf(pair.ipv4), c.ipv4After) << c.typed;
        EXPECT_EQ(FieldOf(pair.ipv6), c.ipv6After) << c.typed;
        EXPECT_EQ(pair.ipv4[15], '\0') << c.typed;
    }
    DEZ_IP_PAIR shown;
    PutField(shown.ipv4, "239.1.1.1");
    PutField(shown.ipv6, "::");
    EXPECT_EQ(MulticastShown(shown.ipv4, shown.ipv6), "239.1.1.1");
    PutField(shown.ipv6, "ff0e::1");
    EXPECT_EQ(MulticastShown(shown.ipv4, shown.ipv6), "ff0e::1");
}

TEST(NetworkSaveRules, RestartByDeviceTypeAndField)
{
    enum Change
    {
        Nothing,
        Address,
        DevicePort,
        PppoeUser,
        MultiPppoe,
        Multicast,
        Unnamed // a byte no rule names
    };
    const struct
    {
        const char* what;
        int type;
        bool rv7700;
        Change change;
        bool multicastRule;
        bool reboot;
    } cases[] = {
        {"nothing changed", 11, false, Nothing, true, false},
        {"address, ordinary type", 11, false, Address, false, true},
        {"address, RV7700 family", 194, true, Address, false, false},
        {"device port, RV7700 family", 194, true, DevicePort, false, true},
        {"PPPoE user, RV7700 family", 194, true, PppoeUser, false, true},
        {"multi-card PPPoE", 194, true, MultiPppoe, false, true},
        {"multicast without the capability, RV7700", 194, true, Multicast, false, false},
        {"multicast with the capability, RV7700", 194, true, Multicast, true, true},
        {"any byte on an NVR of type 201", 201, false, Unnamed, false, true},
        {"an unnamed byte elsewhere", 11, false, Unnamed, false, false},
    };
    for (const auto& c : cases)
    {
        DEZ_NETCFG_V30 loaded;
        std::memset(&loaded, 0, sizeof(loaded));
        PutField(loaded.netIpAddress.ipv4, "10.0.0.7");
        DEZ_NETCFG_MULTI multiLoaded;
        std::memset(&multiLoaded, 0, sizeof(multiLoaded));
        DEZ_NETCFG_V30 working = loaded;
        DEZ_NETCFG_MULTI multiWorking = multiLoaded;
        switch (c.change)
        {
        case Nothing:
            break;
        case Address:
            PutField(working.netIpAddress.ipv4, "10.0.0.8");
            break;
        case DevicePort:
            working.netPort = 8002;
            break;
        case PppoeUser:
            PutField(working.netPppoeUser, "dialer");
            break;
        case MultiPppoe:
            multiWorking.pppoe.pppoeEnabled = 1;
            break;
        case Multicast:
            PutField(multiWorking.multicast.ipv4, "239.3.3.3");
            break;
        case Unnamed:
            working.netMac[0] = 1;
            break;
        }
        tagNetworkRebootInput input;
        input.deviceType = c.type;
        input.rv7700 = c.rv7700;
        input.multicastChangeNeedsReboot = c.multicastRule;
        input.netWorking = &working;
        input.netLoaded = &loaded;
        input.multiWorking = &multiWorking;
        input.multiLoaded = &multiLoaded;
        EXPECT_EQ(NetworkChangeNeedsReboot(input), c.reboot) << c.what;
    }
}

// The device's own restart flags: a port or addressing change in either interface record asks for
// the restart when the device says so, whatever the family rules say.
TEST(NetworkSaveRules, PortChangesFollowTheDevicesFlags)
{
    enum Flag
    {
        Http,
        Port,
        Dhcp
    };
    const struct
    {
        const char* what;
        bool sent;
        Flag flag;
        std::function<void(DEZ_NETCFG_V30&, DEZ_NETCFG_MULTI&)> change;
        bool reboot;
    } cases[] = {
        {"HTTP port of the cards apart", true, Http, [](auto&, auto& m) { m.httpPort = 7000; }, true},
        {"HTTP port, flag not sent", false, Http, [](auto&, auto& m) { m.httpPort = 7000; }, false},
        {"HTTP port, only another flag set", true, Port, [](auto&, auto& m) { m.httpPort = 7000; }, false},
        {"device port of the cards apart", true, Port, [](auto&, auto& m) { m.devicePort = 8002; }, true},
        {"second card's DHCP", true, Dhcp, [](auto&, auto& m) { m.cards[1].dhcp = 1; }, true},
        {"single card's DHCP", true, Dhcp, [](auto& n, auto&) { n.netDhcp = 1; }, true},
        {"nothing flagged changed", true, Http, [](auto& n, auto&) { n.netMtu = 1400; }, false},
    };
    for (const auto& c : cases)
    {
        DEZ_NETCFG_V30 loaded;
        std::memset(&loaded, 0, sizeof(loaded));
        DEZ_NETCFG_MULTI multiLoaded;
        std::memset(&multiLoaded, 0, sizeof(multiLoaded));
        DEZ_NETCFG_V30 working = loaded;
        DEZ_NETCFG_MULTI multiWorking = multiLoaded;
        c.change(working, multiWorking);
        tagNetworkRebootInput input;
        input.deviceType = 194;
        input.rv7700 = true; // the family rules ask for no restart here
        input.portFlagsSent = c.sent;
        input.httpPortChangeNeedsReboot = c.flag == Http;
        input.devicePortChangeNeedsReboot = c.flag == Port;
        input.dhcpChangeNeedsReboot = c.flag == Dhcp;
        input.netWorking = &working;
        input.netLoaded = &loaded;
        input.multiWorking = &multiWorking;
        input.multiLoaded = &multiLoaded;
        EXPECT_EQ(NetworkChangeNeedsReboot(input), c.reboot) << c.what;
    }
}

TEST(NetworkSaveRules, ChangedWorkModeRestartsOnlyAMultiCardDevice)
{
    DEZ_NETCFG_V30 net;
    std::memset(&net, 0, sizeof(net));
    tagNetworkRebootInput input;
    input.deviceType = 194;
    input.rv7700 = true;
    input.netWorking = &net;
    input.netLoaded = &net;
    input.mode = 1;
    input.modeLoaded = 2;
    input.multiCard = true;
    EXPECT_TRUE(NetworkChangeNeedsReboot(input));
    input.multiCard = false;
    EXPECT_FALSE(NetworkChangeNeedsReboot(input));
    // A page that showed no mode box chose none: it restarts nothing, save after save.
    input.multiCard = true;
    input.mode = -1;
    input.modeLoaded = 0;
    EXPECT_FALSE(NetworkChangeNeedsReboot(input));
}

TEST(NetworkSaveRules, FieldRefusalsWithTheirTexts)
{
    const QString address = QStringLiteral("IP address is not correct.");
    const QString maskEmpty = QStringLiteral("Subnet mask address cannot be empty.");
    const QString maskWrong = QStringLiteral("Subnet mask address is not correct.");
    const QString gatewayEmpty = QStringLiteral("Default gateway cannot be empty.");
    const QString gatewayWrong = QStringLiteral("Default gateway is not correct.");
    const QString gatewayOutside =
        QStringLiteral("Default gateway is not in the subnet of the IP address and subnet mask.");
    const QString devicePort = QStringLiteral("Device port range is 2000-65535.");
    const QString http = QStringLiteral("Http port range is 1-65535.");
    const QString rtsp = QStringLiteral("Rtsp port range should be 554 or 1024-65535.");
    const QString mtu = QStringLiteral("MTU ranges from 500 to 9676.");
    const struct
    {
        const char* what;
        QString refusal;
        QString expected; // empty: accepted
    } cases[] = {
        {"IPv4 address with blanks", FirstAddressRefusal(" 192.168.1.64 ", false), {}},
        {"IPv6 address", FirstAddressRefusal("fe80::64", false), {}},
        {"no address on a recorder", FirstAddressRefusal("0.0.0.0", false), address},
        {"no address on an IP camera", FirstAddressRefusal("0.0.0.0", true), {}},
        {"multicast as device address", FirstAddressRefusal("224.1.1.1", false), address},
        {"empty address", FirstAddressRefusal("", false), address},
        {"second card address", SecondAddressRefusal("300.1.1.1", "192.168.1.64"), address},
        {"second card beside no first address", SecondAddressRefusal("300.1.1.1", "0.0.0.0"), {}},
        {"empty mask", MaskRefusal(" "), maskEmpty},
        {"broken mask", MaskRefusal("255.0.255.0"), maskWrong},
        {"mask", MaskRefusal("255.255.255.0"), {}},
        {"empty gateway", GatewayRefusal("", "192.168.1.64"), gatewayEmpty},
        {"IPv6 gateway beside an IPv4 address", GatewayRefusal("fe80::1", "192.168.1.64"), gatewayWrong},
        {"IPv6 gateway beside an IPv6 address", GatewayRefusal("fe80::1", "fe80::64"), {}},
        {"garbage gateway beside an IPv6 address", GatewayRefusal("gateway", "fe80::64"), gatewayWrong},
        {"gateway in the subnet", GatewayRefusal(" 192.168.1.1 ", "192.168.1.64", "255.255.255.0"), {}},
        {"gateway outside the subnet", GatewayRefusal("192.168.2.1", " 192.168.1.64", "255.255.255.0"),
         gatewayOutside},
        {"gateway in a wider subnet", GatewayRefusal("192.168.2.1", "192.168.1.64", "255.255.0.0"), {}},
        {"gateway beside no mask", GatewayRefusal("10.0.0.1", "192.168.1.64", "0.0.0.0"), {}},
        {"gateway not asked against a subnet", GatewayRefusal("10.0.0.1", "192.168.1.64"), {}},
        {"IPv6 gateway beside an IPv6 address and a mask",
         GatewayRefusal("fe80::1", "fe80::64", "255.255.255.0"),
         {}},
        {"IPv4 multicast", MulticastRefusal("239.1.1.1"), {}},
        {"IPv6 multicast", MulticastRefusal("ff02::1"), {}},
        {"unicast as multicast", MulticastRefusal("192.168.1.1"), "Multicast address is not correct."},
        // Texts that would read back otherwise than typed: "::" shows as the pair's IPv4 text, a
        // character no byte stands for as another, a text past the field cut.
        {"no IPv6 address as multicast", MulticastRefusal(" :: "), "Multicast address is not correct."},
        {"IPv6 multicast with a character outside the codec",
         MulticastRefusal(QString::fromUtf8("ff02::1%\xe0\xb8\x81")), "Multicast address is not correct."},
        {"IPv6 multicast of 127 characters", MulticastRefusal("ff02::1%" + QString(119, 'e')), {}},
        {"IPv6 multicast of 128 characters", MulticastRefusal("ff02::1%" + QString(120, 'e')),
         "Multicast address is not correct."},
        {"device port 1999", DevicePortRefusal("1999"), devicePort},
        {"device port 2000", DevicePortRefusal("2000"), {}},
        {"device port 65535 with blanks", DevicePortRefusal(" 65535 "), {}},
        {"device port 65536", DevicePortRefusal("65536"), devicePort},
        {"HTTP port 0", HttpPortRefusal("0"), http},
        {"HTTP port of letters", HttpPortRefusal("http"), http},
        {"HTTP port 1", HttpPortRefusal("1"), {}},
        {"RTSP 554", RtspPortRefusal("554"), {}},
        {"RTSP 555", RtspPortRefusal("555"), rtsp},
        {"RTSP 1023", RtspPortRefusal("1023"), rtsp},
        {"RTSP 1024", RtspPortRefusal("1024"), {}},
        {"RTSP 65536", RtspPortRefusal("65536"), rtsp},
        {"MTU 499", MtuRefusal("499"), mtu},
        {"MTU 500", MtuRefusal("500"), {}},
        {"MTU 9676", MtuRefusal("9676"), {}},
        {"MTU 9677", MtuRefusal("9677"), mtu},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.refusal, c.expected) << c.what;
}

TEST(NetworkSaveRules, RtspPortCheckedByDeclarationAndReadResult)
{
    const struct
    {
        bool declared;
        unsigned int readResult;
        bool checked;
    } cases[] = {
        {true, 0, true},
        {true, DEZ_ERR_NO_RIGHT, false},    // not the device's to change
        {true, DEZ_ERR_UNSUPPORTED, false}, // the same
        {true, DEZ_ERR_NO_PRIVILEGE, true},
        {false, 0, false},
        {false, DEZ_ERR_NO_PRIVILEGE, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RtspPortChecked(c.declared, c.readResult), c.checked) << c.declared << " " << c.readResult;
}
