// The dialog's Network page over stand-in device calls: what it reads, what it shows from the
// network record, and the work modes of two network cards.
#include "EncoderFixture.h"

#include "support/QtPrint.h"
#include "support/QuestionDriver.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace EncoderTest;

namespace
{
constexpr int s_nNetUser = 6;
constexpr int s_nNetworkRow = 3;

void SetAddressBlock(char (&ipv4)[16], char (&ipv6)[128], const std::string& four, const std::string& six)
{
    SetText(ipv4, sizeof(ipv4), four);
    SetText(ipv6, sizeof(ipv6), six);
}

DEZ_NETCFG_V30 NetworkRecord()
{
    DEZ_NETCFG_V30 net;
    std::memset(&net, 0, sizeof(net));
    SetAddressBlock(net.netIpAddress.ipv4, net.netIpAddress.ipv6, "10.0.0.7", "fd00::7");
    SetAddressBlock(net.netMask.ipv4, net.netMask.ipv6, "255.255.255.0", "ffff:ffff::");
    SetAddressBlock(net.netGateway.ipv4, net.netGateway.ipv6, "10.0.0.1", "fd00::1");
    SetAddressBlock(net.netMulticast.ipv4, net.netMulticast.ipv6, "239.1.1.1", "::");
    const uint8_t mac[6] = {0, 1, 2, 10, 11, 255};
    std::memcpy(net.netMac, mac, sizeof(mac));
    net.netNicType = 6;
    net.netPort = 8000;
    net.netMtu = 1500;
    net.netHttpPort = 8080;
    net.netDhcp = 1;
    return net;
}

DEZ_NETCFG_MULTI MultiRecord(int cards)
{
    DEZ_NETCFG_MULTI multi;
    std::memset(&multi, 0, sizeof(multi));
    multi.cardCount = static_cast<uint8_t>(cards);
    multi.defaultRoute = 1;
    for (int card = 0; card < 2; ++card)
    {
        DEZ_MULTI_CARD& entry = multi.cards[card];
        const std::string n = std::to_string(card + 1);
        SetAddressBlock(entry.address.ipv4, entry.address.ipv6, "192.168.1.1" + n, "fd01::" + n);
        SetAddressBlock(entry.mask.ipv4, entry.mask.ipv6, "255.255.0.0", "ffff::");
        SetAddressBlock(entry.gateway.ipv4, entry.gateway.ipv6, "192.168.1.254", "fd01::fe");
        entry.cardType = static_cast<uint32_t>(card + 2);
        entry.mtu = static_cast<uint16_t>(1400 + card);
        entry.mac[5] = static_cast<uint8_t>(0xA0 + card);
        entry.dhcp = static_cast<uint8_t>(card);
    }
    multi.devicePort = 8001;
    multi.httpPort = 81;
    SetAddressBlock(multi.multicast.ipv4, multi.multicast.ipv6, "239.2.2.2", "ff0e::2");
    return multi;
}

tagDEZ_NETWORK_BONDING BondingRecord(bool enabled, uint8_t take, uint8_t mode)
{
    tagDEZ_NETWORK_BONDING bonding;
    std::memset(&bonding, 0, sizeof(bonding));
    bonding.enabled = enabled ? 1 : 0;
    bonding.bond.takeWorkMode = take;
    bonding.bond.workMode = mode;
    bonding.bond.mainCard = 1;
    bonding.bond.dhcp = 1;
    bonding.bond.mtu = 9000;
    bonding.bond.mac[0] = 0xAB;
    SetAddressBlock(bonding.bond.address.ipv4, bonding.bond.address.ipv6, "172.16.0.9", "fd02::9");
    SetAddressBlock(bonding.bond.mask.ipv4, bonding.bond.mask.ipv6, "255.255.0.0", "ffff::");
    SetAddressBlock(bonding.bond.gateway.ipv4, bonding.bond.gateway.ipv6, "172.16.0.1", "fd02::1");
    return bonding;
}

class CDeviceConfigNetworkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, DeviceRecord(194));
        m_sim.records.Seed(DEZ_GET_NETCFG_V30, 0, NetworkRecord());
        m_sim.records.Seed(DEZ_GET_NETCFG_MULTI, 0, MultiRecord(2));
        m_sim.records.Seed(DEZ_GET_NETWORK_BONDING, 0, BondingRecord(false, 0, 0));
    }
    // The dialog with its Network page shown.
    std::unique_ptr<CDeviceConfig> OpenNetwork()
    {
        auto dialog = std::make_unique<CDeviceConfig>(s_nNetUser, nullptr, m_sim.Bind());
        EXPECT_TRUE(dialog->ShowDeviceInfo());
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(s_nNetworkRow);
        return dialog;
    }
    static bool Hidden(CDeviceConfig& dialog, const char* name) { return Find(dialog, name)->isHidden(); }
    static QComboBox* Box(CDeviceConfig& dialog, const char* name) { return Find<QComboBox>(dialog, name); }

    tagDeviceStandIns m_sim;
};
} // namespace

TEST_F(CDeviceConfigNetworkTest, ReadsOnceAndWritesNothing)
{
    auto dialog = OpenNetwork();
    std::vector<unsigned int> pageReads;
    bool afterFirstLoad = false;
    for (const auto& call : m_sim.records.Calls())
    {
        EXPECT_FALSE(call.write) << call.command;
        afterFirstLoad = afterFirstLoad || call.command == DEZ_GET_NETCFG_V30;
        if (afterFirstLoad)
            pageReads.push_back(call.command);
    }
    // No capability document: every service record but UPnP; SNMP by the device type.
    const std::vector<unsigned int> expected = {DEZ_GET_NETCFG_V30,
                                                DEZ_GET_NETWORK_BONDING,
                                                DEZ_GET_NETCFG_MULTI,
                                                DEZ_GET_DDNSCFG_V30,
                                                DEZ_GET_NTPCFG,
                                                DEZ_GET_EMAILCFG_V30,
                                                tagEncoderDeviceCalls::s_nRtspRecord,
                                                DEZ_GET_WIFI_CFG,
                                                DEZ_GET_WIFI_WORKMODE,
                                                DEZ_GET_SNMPCFG_V30};
    EXPECT_EQ(pageReads, expected);
    const size_t calls = m_sim.records.Calls().size();
    auto* list = Find<QListWidget>(*dialog, "m_pListWidget");
    list->setCurrentRow(0);
    list->setCurrentRow(s_nNetworkRow);
    EXPECT_EQ(m_sim.records.Calls().size(), calls) << "a second visit reads nothing";
    EXPECT_FALSE(dialog->IsDirty());
    // The services the stand-in does not hold are named on the page.
    EXPECT_NE(dialog->findChild<QWidget*>("page_Network")->findChild<QLabel*>("m_pReadFailureLabel"),
              nullptr);
}

TEST_F(CDeviceConfigNetworkTest, ShowsTheNetworkRecordOnOneCard)
{
    m_sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, DeviceRecord(11)); // no work modes
    DEZ_RTSPCFG rtsp;
    std::memset(&rtsp, 0, sizeof(rtsp));
    rtsp.port = 554;
    m_sim.records.Seed(tagEncoderDeviceCalls::s_nRtspRecord, 0, rtsp);
    auto dialog = OpenNetwork();
    EXPECT_EQ(Text(*dialog, "m_plineEdit_IPAddress"), "10.0.0.7");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_Mask"), "255.255.255.0");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_Gateway"), "10.0.0.1");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_MAC"), "00:01:02:0a:0b:ff");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_Multicast"), "239.1.1.1") << "\"::\" is no multicast address";
    EXPECT_EQ(Text(*dialog, "m_plineEdit_DevicePort"), "8000");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_HttpPort"), "8080");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_MTU"), "1500");
    EXPECT_EQ(Box(*dialog, "m_pcomboBox_NICType")->currentText(), "1000M Full-Dup");
    EXPECT_TRUE(Find<QCheckBox>(*dialog, "m_pcheckBox_ObtainAuto")->isChecked());
    EXPECT_FALSE(Find<QLineEdit>(*dialog, "m_plineEdit_IPAddress")->isReadOnly());
    // Without the capability's RTSP value the row shows the port read, to be changed like any other.
    EXPECT_FALSE(Hidden(*dialog, "m_plineEdit_RtspPort"));
    EXPECT_EQ(Text(*dialog, "m_plineEdit_RtspPort"), "554");
    for (const char* name : {"m_pNetWorkModeComboBox", "m_pDefaultRouteComboBox", "m_pMainNicComboBox",
                             "label_234", "m_plineEdit_IPAddress_6", "m_pPoelineEdit", "m_pUPnPBtn"})
        EXPECT_TRUE(Hidden(*dialog, name)) << name;
    EXPECT_FALSE(Find(*dialog, "m_plineEdit_MTU")->isEnabled()) << "generation 2 software";
}

TEST_F(CDeviceConfigNetworkTest, Ipv6LoginAndPppoe)
{
    m_sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, DeviceRecord(11));
    DEZ_NETCFG_V30 net = NetworkRecord();
    net.netPppoeEnable = 1;
    SetText(net.netMulticast.ipv6, sizeof(net.netMulticast.ipv6), "ff0e::1");
    m_sim.records.Seed(DEZ_GET_NETCFG_V30, 0, net);
    m_sim.loginAddress = std::string("fd00::7");
    auto dialog = OpenNetwork();
    EXPECT_EQ(Text(*dialog, "m_plineEdit_IPAddress"), "fd00::7");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_Mask"), "ffff:ffff::");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_Gateway"), "fd00::1");
    for (const char* name : {"m_plineEdit_IPAddress", "m_plineEdit_Mask", "m_plineEdit_Gateway"})
        EXPECT_TRUE(Find<QLineEdit>(*dialog, name)->isReadOnly()) << name;
    EXPECT_EQ(Text(*dialog, "m_plineEdit_Multicast"), "ff0e::1");
    // PPPoE dials the address: automatic addressing and the gateway cannot be set.
    auto* obtainAuto = Find<QCheckBox>(*dialog, "m_pcheckBox_ObtainAuto");
    EXPECT_FALSE(obtainAuto->isChecked());
    EXPECT_FALSE(obtainAuto->isEnabled());
    EXPECT_FALSE(Find(*dialog, "m_plineEdit_Gateway")->isEnabled());
}

TEST_F(CDeviceConfigNetworkTest, SeparateCardsShowAColumnEach)
{
    auto dialog = OpenNetwork();
    EXPECT_FALSE(Hidden(*dialog, "m_pNetWorkModeComboBox"));
    EXPECT_EQ(Box(*dialog, "m_pNetWorkModeComboBox")->currentIndex(), 2);
    EXPECT_FALSE(Hidden(*dialog, "m_pDefaultRouteComboBox"));
    EXPECT_EQ(Box(*dialog, "m_pDefaultRouteComboBox")->currentIndex(), 1);
    EXPECT_TRUE(Hidden(*dialog, "m_pMainNicComboBox"));
    for (const char* name : {"label_234", "label_206", "m_plineEdit_IPAddress_6", "m_plineEdit_MTU_6"})
        EXPECT_FALSE(Hidden(*dialog, name)) << name;
    EXPECT_EQ(Text(*dialog, "m_plineEdit_IPAddress"), "192.168.1.11");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_IPAddress_6"), "192.168.1.12");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_MAC_6"), "00:00:00:00:00:a1");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_MTU_6"), "1401");
    EXPECT_EQ(Box(*dialog, "m_pcomboBox_NICType")->currentData().toInt(), 2);
    EXPECT_EQ(Box(*dialog, "m_pcomboBox_NICType_6")->currentData().toInt(), 3);
    EXPECT_TRUE(Find<QCheckBox>(*dialog, "m_pcheckBox_ObtainAuto_6")->isChecked());
    EXPECT_FALSE(Find(*dialog, "m_plineEdit_MAC_6")->isEnabled());
    EXPECT_EQ(Text(*dialog, "m_plineEdit_DevicePort"), "8001");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_HttpPort"), "81");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_Multicast"), "ff0e::2");

    // Load balancing shows the bonded card alone.
    Box(*dialog, "m_pNetWorkModeComboBox")->setCurrentIndex(1);
    for (const char* name :
         {"label_234", "m_plineEdit_IPAddress_6", "m_pDefaultRouteComboBox", "m_pMainNicComboBox"})
        EXPECT_TRUE(Hidden(*dialog, name)) << name;
    EXPECT_EQ(Text(*dialog, "m_plineEdit_IPAddress"), "172.16.0.9");
    EXPECT_EQ(Box(*dialog, "m_pcomboBox_NICType")->currentText(), "10M/100M/1000M Auto");
    EXPECT_FALSE(Box(*dialog, "m_pcomboBox_NICType")->isEnabled());
    // The mode chosen is a change of the bonding record: the page's entry is marked.
    EXPECT_TRUE(dialog->IsDirty());
    EXPECT_TRUE(Find<QListWidget>(*dialog, "m_pListWidget")->item(s_nNetworkRow)->text().endsWith(" *"));
}

TEST_F(CDeviceConfigNetworkTest, OneCardAndUnknownCardType)
{
    DEZ_NETCFG_MULTI multi = MultiRecord(1);
    multi.cards[0].cardType = 0;
    m_sim.records.Seed(DEZ_GET_NETCFG_MULTI, 0, multi);
    auto dialog = OpenNetwork();
    EXPECT_EQ(Box(*dialog, "m_pNetWorkModeComboBox")->currentIndex(), 2);
    EXPECT_TRUE(Hidden(*dialog, "label_234"));
    EXPECT_TRUE(Hidden(*dialog, "m_plineEdit_IPAddress_6"));
    EXPECT_EQ(Box(*dialog, "m_pcomboBox_NICType")->currentIndex(), -1);
}

TEST_F(CDeviceConfigNetworkTest, BondedCardsFollowTheTakeByte)
{
    struct tagCase
    {
        uint8_t take;
        uint8_t mode;
        int boxIndex;
        const char* address;
        bool mainNicShown;
    } const cases[] = {
        {1, 0, 0, "172.16.0.9", true},  // fault tolerant, with its leading card
        {1, 1, 1, "172.16.0.9", false}, // load balancing
        {0, 1, 0, "10.0.0.7", false},   // not to be taken: the network record stays
    };
    for (const tagCase& row : cases)
    {
        m_sim.records.Seed(DEZ_GET_NETWORK_BONDING, 0, BondingRecord(true, row.take, row.mode));
        auto dialog = OpenNetwork();
        EXPECT_FALSE(Hidden(*dialog, "m_pNetWorkModeComboBox"));
        EXPECT_EQ(Box(*dialog, "m_pNetWorkModeComboBox")->currentIndex(), row.boxIndex) << int(row.take);
        EXPECT_EQ(Text(*dialog, "m_plineEdit_IPAddress"), row.address) << int(row.take);
        EXPECT_EQ(!Hidden(*dialog, "m_pMainNicComboBox"), row.mainNicShown) << int(row.take);
        EXPECT_FALSE(Box(*dialog, "m_pcomboBox_NICType")->isEnabled()) << int(row.take);
        EXPECT_TRUE(Hidden(*dialog, "m_plineEdit_IPAddress_6"));
        if (row.mainNicShown)
        {
            EXPECT_EQ(Box(*dialog, "m_pMainNicComboBox")->currentIndex(), 1);
            EXPECT_EQ(Text(*dialog, "m_plineEdit_MAC"), "ab:00:00:00:00:00");
            EXPECT_EQ(Text(*dialog, "m_plineEdit_MTU"), "9000");
        }
    }
}

namespace
{
class CDeviceConfigNetworkSaveTest : public CDeviceConfigNetworkTest
{
protected:
    void SetUp() override
    {
        CDeviceConfigNetworkTest::SetUp();
        m_sim.records.Link(DEZ_GET_NETCFG_V30, DEZ_SET_NETCFG_V30);
        m_sim.records.Link(DEZ_GET_NETCFG_MULTI, DEZ_SET_NETCFG_MULTI);
        m_sim.records.Link(DEZ_GET_NETWORK_BONDING, DEZ_SET_NETWORK_BONDING);
    }
    std::vector<unsigned int> WrittenCommands() const
    {
        std::vector<unsigned int> commands;
        for (const auto& call : m_sim.records.Writes())
            commands.push_back(call.command);
        return commands;
    }
    // Saves; true when the device asked for its restart (the question is declined).
    static bool SaveAskingReboot(CDeviceConfig& dialog)
    {
        const auto question = DizidTest::AnswerQuestion(false);
        dialog.ClickSaveBtn();
        return question.Answered();
    }
};
} // namespace

TEST_F(CDeviceConfigNetworkSaveTest, OneCardWritesTheNetworkRecordWithThatFieldAlone)
{
    m_sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, DeviceRecord(11));
    auto dialog = OpenNetwork();
    dialog->show();
    EXPECT_FALSE(SaveAskingReboot(*dialog));
    EXPECT_TRUE(m_sim.records.Writes().empty()) << "an unchanged page writes nothing";

    Find<QLineEdit>(*dialog, "m_plineEdit_DevicePort")->setText("8002");
    EXPECT_TRUE(SaveAskingReboot(*dialog)) << "a new device port takes effect after a restart";
    ASSERT_EQ(WrittenCommands(), std::vector<unsigned int>{DEZ_SET_NETCFG_V30});
    DEZ_NETCFG_V30 expected = NetworkRecord();
    expected.netPort = 8002;
    const DEZ_NETCFG_V30 stored = m_sim.records.Stored<DEZ_NETCFG_V30>(DEZ_GET_NETCFG_V30, 0);
    EXPECT_EQ(std::memcmp(&stored, &expected, sizeof(stored)), 0);
    ASSERT_EQ(m_sim.operationLogs.size(), 1u);
    EXPECT_EQ(m_sim.operationLogs[0], std::make_pair(1204, QString("Net Param Configuration")));

    // A multicast of "0.0.0.0" clears a set IPv6 multicast address.
    Find<QLineEdit>(*dialog, "m_plineEdit_Multicast")->setText("0.0.0.0");
    EXPECT_TRUE(SaveAskingReboot(*dialog));
    const DEZ_NETCFG_V30 cleared = m_sim.records.Stored<DEZ_NETCFG_V30>(DEZ_GET_NETCFG_V30, 0);
    EXPECT_STREQ(cleared.netMulticast.ipv4, "0.0.0.0");
    EXPECT_STREQ(cleared.netMulticast.ipv6, "::");
    EXPECT_EQ(m_sim.records.Writes().size(), 2u);
}

// Texts the device sent with a blank after them show as sent; left alone they are no change,
// and Save writes nothing.
TEST_F(CDeviceConfigNetworkSaveTest, TextsReadWithABlankAfterThemAreNoChange)
{
    m_sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, DeviceRecord(11));
    DEZ_NETCFG_V30 net = NetworkRecord();
    SetAddressBlock(net.netIpAddress.ipv4, net.netIpAddress.ipv6, "10.0.0.7 ", "fd00::7");
    SetAddressBlock(net.netMask.ipv4, net.netMask.ipv6, "255.255.255.0 ", "ffff:ffff::");
    SetAddressBlock(net.netGateway.ipv4, net.netGateway.ipv6, "10.0.0.1 ", "fd00::1");
    SetAddressBlock(net.netMulticast.ipv4, net.netMulticast.ipv6, "239.1.1.1 ", "::");
    m_sim.records.Seed(DEZ_GET_NETCFG_V30, 0, net);
    auto dialog = OpenNetwork();
    dialog->show();
    EXPECT_EQ(Text(*dialog, "m_plineEdit_IPAddress"), "10.0.0.7 ");
    EXPECT_FALSE(SaveAskingReboot(*dialog));
    EXPECT_TRUE(m_sim.records.Writes().empty()) << "an unchanged page writes nothing";
}

TEST_F(CDeviceConfigNetworkSaveTest, Ipv6LoginAndPppoeKeepAddressesAndAutomaticAddressing)
{
    m_sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, DeviceRecord(11));
    DEZ_NETCFG_V30 net = NetworkRecord();
    net.netPppoeEnable = 1;
    m_sim.records.Seed(DEZ_GET_NETCFG_V30, 0, net);
    m_sim.loginAddress = std::string("fd00::7");
    auto dialog = OpenNetwork();
    dialog->show();
    Find<QLineEdit>(*dialog, "m_plineEdit_HttpPort")->setText("8081");
    EXPECT_TRUE(SaveAskingReboot(*dialog)) << "a new HTTP port takes effect after a restart";
    ASSERT_EQ(WrittenCommands(), std::vector<unsigned int>{DEZ_SET_NETCFG_V30});
    DEZ_NETCFG_V30 expected = net;
    expected.netHttpPort = 8081;
    const DEZ_NETCFG_V30 stored = m_sim.records.Stored<DEZ_NETCFG_V30>(DEZ_GET_NETCFG_V30, 0);
    EXPECT_EQ(std::memcmp(&stored, &expected, sizeof(stored)), 0)
        << "the IPv6 texts shown are not stored as IPv4 addresses; automatic addressing stays on";
}

// A default route or leading card no item carries shows no item and is kept: a save of the
// unchanged page wrote 255 over the device's value.
TEST_F(CDeviceConfigNetworkSaveTest, ARouteOrLeadingCardNoItemCarriesIsKept)
{
    DEZ_NETCFG_MULTI multi = MultiRecord(2);
    multi.defaultRoute = 7;
    m_sim.records.Seed(DEZ_GET_NETCFG_MULTI, 0, multi);
    tagDEZ_NETWORK_BONDING separate = BondingRecord(false, 0, 0);
    separate.flag = 1;
    m_sim.records.Seed(DEZ_GET_NETWORK_BONDING, 0, separate);
    DEZ_NETCFG_V30 net = NetworkRecord();
    net.netPort = 8001; // the ports the page shows from the multi-card record
    net.netHttpPort = 81;
    m_sim.records.Seed(DEZ_GET_NETCFG_V30, 0, net);
    {
        auto dialog = OpenNetwork();
        dialog->show();
        EXPECT_EQ(Box(*dialog, "m_pDefaultRouteComboBox")->currentIndex(), -1);
        EXPECT_FALSE(SaveAskingReboot(*dialog));
        EXPECT_TRUE(m_sim.records.Writes().empty()) << "separate cards";
    }
    tagDEZ_NETWORK_BONDING tolerant = BondingRecord(true, 1, 0);
    tolerant.bond.mainCard = 9;
    m_sim.records.Seed(DEZ_GET_NETWORK_BONDING, 0, tolerant);
    auto dialog = OpenNetwork();
    dialog->show();
    ASSERT_FALSE(Hidden(*dialog, "m_pMainNicComboBox"));
    EXPECT_EQ(Box(*dialog, "m_pMainNicComboBox")->currentIndex(), -1);
    SaveAskingReboot(*dialog); // the bonded page writes its record on every save
    EXPECT_EQ(m_sim.records.Stored<tagDEZ_NETWORK_BONDING>(DEZ_GET_NETWORK_BONDING, 0).bond.mainCard, 9)
        << "fault tolerant";
}

TEST_F(CDeviceConfigNetworkSaveTest, SeparateCardsWriteTheMultiCardRecordOnly)
{
    // Device 194 has two cards; bonding off means each card its own address.
    tagDEZ_NETWORK_BONDING bonding = BondingRecord(false, 0, 0);
    bonding.flag = 1;
    m_sim.records.Seed(DEZ_GET_NETWORK_BONDING, 0, bonding);
    DEZ_NETCFG_V30 net = NetworkRecord();
    net.netPort = 8001;
    net.netHttpPort = 81;
    m_sim.records.Seed(DEZ_GET_NETCFG_V30, 0, net);
    auto dialog = OpenNetwork();
    dialog->show();
    ASSERT_EQ(Box(*dialog, "m_pNetWorkModeComboBox")->currentIndex(), 2);
    EXPECT_FALSE(SaveAskingReboot(*dialog));
    EXPECT_TRUE(m_sim.records.Writes().empty());

    Find<QLineEdit>(*dialog, "m_plineEdit_MTU_6")->setText("1300");
    Box(*dialog, "m_pcomboBox_NICType")->setCurrentIndex(5);
    EXPECT_FALSE(SaveAskingReboot(*dialog)) << "an RV7700-family device restarts for no card setting";
    EXPECT_EQ(WrittenCommands(), std::vector<unsigned int>{DEZ_SET_NETCFG_MULTI})
        << "the single-card record is not sent in this mode";
    const DEZ_NETCFG_MULTI multi = m_sim.records.Stored<DEZ_NETCFG_MULTI>(DEZ_GET_NETCFG_MULTI, 0);
    EXPECT_EQ(multi.cards[1].mtu, 1300);
    EXPECT_EQ(multi.cards[0].cardType, 6u) << "\"1000M Full-Dup\"";
    const tagDEZ_NETWORK_BONDING kept =
        m_sim.records.Stored<tagDEZ_NETWORK_BONDING>(DEZ_GET_NETWORK_BONDING, 0);
    EXPECT_EQ(std::memcmp(&kept, &bonding, sizeof(bonding)), 0);

    // Switching to load balancing bonds the cards: the bonding record alone, and a restart.
    Box(*dialog, "m_pNetWorkModeComboBox")->setCurrentIndex(1);
    EXPECT_TRUE(SaveAskingReboot(*dialog));
    // The bonded "Auto" the card type box shows is no type the user chose: the single-card record
    // keeps its own.
    EXPECT_EQ(WrittenCommands(), (std::vector<unsigned int>{DEZ_SET_NETCFG_MULTI, DEZ_SET_NETWORK_BONDING}));
    const tagDEZ_NETWORK_BONDING bonded =
        m_sim.records.Stored<tagDEZ_NETWORK_BONDING>(DEZ_GET_NETWORK_BONDING, 0);
    EXPECT_EQ(bonded.enabled, 1);
    EXPECT_EQ(bonded.bond.workMode, 1);
    EXPECT_FALSE(SaveAskingReboot(*dialog)) << "the mode written is the mode loaded now";
    EXPECT_EQ(m_sim.records.Writes().size(), 2u);
}

// The cards apart keep their ports and MTUs in the multi-card record; the single-card record,
// never sent in that mode, keeps the device's old values.  Opened again and closed untouched,
// the page asks nothing and writes nothing (it asked "save the modified settings?" and waited).
TEST_F(CDeviceConfigNetworkSaveTest, AfterACardsApartSaveAnUntouchedPageIsNoChange)
{
    auto dialog = OpenNetwork();
    dialog->show();
    ASSERT_EQ(Box(*dialog, "m_pNetWorkModeComboBox")->currentIndex(), 2);
    Find<QLineEdit>(*dialog, "m_plineEdit_MTU")->setText("1350");
    Find<QLineEdit>(*dialog, "m_plineEdit_HttpPort")->setText("8088");
    Find<QLineEdit>(*dialog, "m_plineEdit_DevicePort")->setText("8100");
    SaveAskingReboot(*dialog);
    const DEZ_NETCFG_MULTI multi = m_sim.records.Stored<DEZ_NETCFG_MULTI>(DEZ_GET_NETCFG_MULTI, 0);
    ASSERT_EQ(multi.cards[0].mtu, 1350);
    ASSERT_EQ(multi.httpPort, 8088);
    dialog.reset();

    const size_t writes = m_sim.records.Writes().size();
    auto again = OpenNetwork();
    again->show();
    EXPECT_EQ(Text(*again, "m_plineEdit_HttpPort"), "8088");
    const auto question = DizidTest::AnswerQuestion(false);
    again->OnClose();
    EXPECT_FALSE(question.Answered()) << "closing an untouched page asked about edits";
    EXPECT_EQ(m_sim.records.Writes().size(), writes);
}

// Every field of the page refused in the order of its checks, each at its field on the page's
// first tab whichever page and tab Save was pressed on; once all are mended the save lands.
TEST_F(CDeviceConfigNetworkSaveTest, RefusalsComeInTheirOrderAtTheirField)
{
    tagDEZ_NETWORK_BONDING bonding = BondingRecord(false, 0, 0);
    bonding.flag = 1;
    m_sim.records.Seed(DEZ_GET_NETWORK_BONDING, 0, bonding);
    auto dialog = OpenNetwork();
    dialog->show();
    ASSERT_EQ(Box(*dialog, "m_pNetWorkModeComboBox")->currentIndex(), 2) << "both cards shown";
    const struct
    {
        const char* field;
        const char* typed;
        const char* refusal;
        const char* mended;
    } chain[] = {
        {"m_plineEdit_IPAddress", "x", "IP address is not correct.", "192.168.1.11"},
        {"m_plineEdit_IPAddress_6", "300.1.1.1", "IP address is not correct.", "192.168.1.12"},
        {"m_plineEdit_DevicePort", "1999", "Device port range is 2000-65535.", "8001"},
        {"m_plineEdit_Mask", "", "Subnet mask address cannot be empty.", "255.255.0.0"},
        {"m_plineEdit_Mask_6", "255.0.255.0", "Subnet mask address is not correct.", "0.0.0.0"},
        {"m_plineEdit_Gateway", "", "Default gateway cannot be empty.", "192.168.1.254"},
        {"m_plineEdit_Gateway_6", "bad", "Default gateway is not correct.", "192.168.1.254"},
        {"m_plineEdit_Multicast", "192.168.1.1", "Multicast address is not correct.", "ff0e::2"},
        {"m_plineEdit_HttpPort", "0", "Http port range is 1-65535.", "81"},
        {"m_plineEdit_MTU", "499", "MTU ranges from 500 to 9676.", "1400"},
        {"m_plineEdit_MTU_6", "9677", "MTU ranges from 500 to 9676.", "1300"},
    };
    for (const auto& link : chain)
        Find<QLineEdit>(*dialog, link.field)->setText(link.typed);
    auto* list = Find<QListWidget>(*dialog, "m_pListWidget");
    auto* tabs = Find<QTabWidget>(*dialog, "tabWidget");
    for (const auto& link : chain)
    {
        SCOPED_TRACE(link.field);
        list->setCurrentRow(0);
        tabs->setCurrentIndex(1);
        dialog->ClickSaveBtn();
        EXPECT_TRUE(m_sim.records.Writes().empty());
        EXPECT_EQ(list->currentRow(), s_nNetworkRow);
        EXPECT_EQ(tabs->currentIndex(), 0);
        auto* field = Find<QLineEdit>(*dialog, link.field);
        // The MTUs this software version leaves disabled take no focus.
        if (field->isEnabled())
        {
            EXPECT_EQ(dialog->focusWidget(), field);
        }
        EXPECT_EQ(CToolTip::text(), link.refusal);
        field->setText(link.mended);
    }
    list->setCurrentRow(0);
    SaveAskingReboot(*dialog);
    const DEZ_NETCFG_MULTI multi = m_sim.records.Stored<DEZ_NETCFG_MULTI>(DEZ_GET_NETCFG_MULTI, 0);
    EXPECT_EQ(multi.cards[1].mtu, 1300);
    EXPECT_STREQ(multi.cards[1].mask.ipv4, "0.0.0.0");
    EXPECT_STREQ(multi.cards[0].address.ipv4, "192.168.1.11");
}

// A field the device's gates or the work mode leave out is neither checked nor written.
TEST_F(CDeviceConfigNetworkSaveTest, FieldsTheDeviceLacksAreNeitherCheckedNorWritten)
{
    const auto stored = [this] { return m_sim.records.Stored<DEZ_NETCFG_V30>(DEZ_GET_NETCFG_V30, 0); };
    const auto storedMulti = [this]
    { return m_sim.records.Stored<DEZ_NETCFG_MULTI>(DEZ_GET_NETCFG_MULTI, 0); };
    const struct
    {
        const char* what;
        std::function<void(tagDeviceStandIns&)> device;
        std::vector<std::pair<const char*, const char*>> typed;
        std::function<void()> kept;
    } cases[] = {
        {"the second card beside a bonded one",
         [](tagDeviceStandIns& sim)
         { sim.records.Seed(DEZ_GET_NETWORK_BONDING, 0, BondingRecord(true, 1, 1)); },
         {{"m_plineEdit_IPAddress_6", "x"},
          {"m_plineEdit_Mask_6", "x"},
          {"m_plineEdit_Gateway_6", "x"},
          {"m_plineEdit_MTU_6", "1"}},
         [&]
         {
             const DEZ_NETCFG_MULTI multi = storedMulti();
             const DEZ_NETCFG_MULTI seeded = MultiRecord(2);
             EXPECT_EQ(std::memcmp(&multi, &seeded, sizeof(multi)), 0);
         }},
        {"the second card of a record with one",
         [](tagDeviceStandIns& sim) { sim.records.Seed(DEZ_GET_NETCFG_MULTI, 0, MultiRecord(1)); },
         {{"m_plineEdit_IPAddress_6", "x"}, {"m_plineEdit_MTU_6", "1"}},
         [&] { EXPECT_EQ(storedMulti().cards[1].mtu, MultiRecord(1).cards[1].mtu); }},
        {"the MTU a type-200 server does not show",
         [](tagDeviceStandIns& sim) { sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, DeviceRecord(200)); },
         {{"m_plineEdit_MTU", "1"}},
         [&] { EXPECT_EQ(stored().netMtu, NetworkRecord().netMtu); }},
        {"masks and gateways over an IPv6 log-in",
         [](tagDeviceStandIns& sim)
         {
             sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, DeviceRecord(11));
             sim.loginAddress = std::string("fd00::7");
         },
         {{"m_plineEdit_Mask", ""}, {"m_plineEdit_Gateway", "x"}},
         [&]
         {
             EXPECT_STREQ(stored().netMask.ipv4, "255.255.255.0");
             EXPECT_STREQ(stored().netGateway.ipv4, "10.0.0.1");
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        SetUp();
        c.device(m_sim);
        auto dialog = OpenNetwork();
        dialog->show();
        for (const auto& [field, text] : c.typed)
            Find<QLineEdit>(*dialog, field)->setText(text);
        Find<QLineEdit>(*dialog, "m_plineEdit_HttpPort")->setText("8090");
        const size_t before = m_sim.records.Writes().size();
        SaveAskingReboot(*dialog);
        EXPECT_GT(m_sim.records.Writes().size(), before) << "refused: " << CToolTip::text().toStdString();
        // The single-card record is not sent while the cards are apart.
        EXPECT_TRUE(stored().netHttpPort == 8090 || storedMulti().httpPort == 8090);
        c.kept();
    }
}

// Edits typed for the cards apart are not written once the user chose a bonded mode instead.
TEST_F(CDeviceConfigNetworkSaveTest, EditsOfTheModeLeftAreNotWritten)
{
    tagDEZ_NETWORK_BONDING bonding = BondingRecord(false, 0, 0);
    bonding.flag = 1;
    m_sim.records.Seed(DEZ_GET_NETWORK_BONDING, 0, bonding);
    auto dialog = OpenNetwork();
    dialog->show();
    Find<QLineEdit>(*dialog, "m_plineEdit_MTU_6")->setText("1300");
    Find<QLineEdit>(*dialog, "m_plineEdit_IPAddress")->setText("192.168.1.77");
    EXPECT_TRUE(dialog->IsDirty());
    Box(*dialog, "m_pNetWorkModeComboBox")->setCurrentIndex(1);
    EXPECT_EQ(Text(*dialog, "m_plineEdit_IPAddress"), "172.16.0.9") << "the bonded address shows";
    Find<QLineEdit>(*dialog, "m_plineEdit_IPAddress")->setText("172.16.0.10");
    EXPECT_TRUE(SaveAskingReboot(*dialog)) << "a new work mode";
    const auto writes = WrittenCommands();
    EXPECT_EQ(std::count(writes.begin(), writes.end(), DEZ_SET_NETCFG_MULTI), 0);
    const auto bonded = m_sim.records.Stored<tagDEZ_NETWORK_BONDING>(DEZ_GET_NETWORK_BONDING, 0);
    EXPECT_STREQ(bonded.bond.address.ipv4, "172.16.0.10");
    EXPECT_EQ(bonded.bond.workMode, 1);
    // Back to the cards apart: they show as the device holds them.
    Box(*dialog, "m_pNetWorkModeComboBox")->setCurrentIndex(2);
    EXPECT_EQ(Text(*dialog, "m_plineEdit_MTU_6"), "1401");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_IPAddress"), "192.168.1.11");
}

// An address the device's 16-byte field cannot hold is refused at its field, never cut: an IPv6
// address typed over an IPv4 log-in once reached the device as its first 16 characters.
TEST_F(CDeviceConfigNetworkSaveTest, AnAddressPastItsFieldIsRefusedNotCut)
{
    m_sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, DeviceRecord(11));
    auto dialog = OpenNetwork();
    dialog->show();
    const struct
    {
        const char* field;
        const char* typed;
        const char* refusal;
    } cases[] = {
        {"m_plineEdit_IPAddress", "fd00::1234:5678:9abc", "IP address is not correct."},
        {"m_plineEdit_Gateway", "fd00::1234:5678:9abc", "Default gateway is not correct."},
    };
    // An IPv6 gateway needs an IPv6 address beside it; one that fits the field is stored as typed.
    Find<QLineEdit>(*dialog, "m_plineEdit_IPAddress")->setText("fd00::7");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.field);
        auto* field = Find<QLineEdit>(*dialog, c.field);
        const QString before = field->text();
        field->setText(c.typed);
        EXPECT_FALSE(SaveAskingReboot(*dialog)) << "saved";
        EXPECT_TRUE(m_sim.records.Writes().empty());
        EXPECT_EQ(dialog->focusWidget(), field);
        EXPECT_EQ(CToolTip::text(), c.refusal);
        field->setText(before);
    }
    SaveAskingReboot(*dialog);
    EXPECT_STREQ(m_sim.records.Stored<DEZ_NETCFG_V30>(DEZ_GET_NETCFG_V30, 0).netIpAddress.ipv4, "fd00::7");
}

// A gateway outside the subnet of the card's address and mask is refused at the gateway: the
// device would reach it through none of its cards.  A wider mask takes it in, and a gateway
// PPPoE gives (greyed) is never asked about.
TEST_F(CDeviceConfigNetworkSaveTest, AGatewayOutsideTheSubnetIsRefusedAtItsField)
{
    m_sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, DeviceRecord(11));
    auto dialog = OpenNetwork();
    dialog->show();
    auto* gateway = Find<QLineEdit>(*dialog, "m_plineEdit_Gateway");
    Find<QLineEdit>(*dialog, "m_plineEdit_IPAddress")->setText("192.168.1.64");
    Find<QLineEdit>(*dialog, "m_plineEdit_Mask")->setText("255.255.255.0");
    gateway->setText("192.168.2.1");
    EXPECT_FALSE(SaveAskingReboot(*dialog));
    EXPECT_TRUE(m_sim.records.Writes().empty());
    EXPECT_EQ(dialog->focusWidget(), gateway);
    EXPECT_EQ(CToolTip::text(), "Default gateway is not in the subnet of the IP address and subnet mask.");
    CToolTip::HideTipImmediately();

    Find<QLineEdit>(*dialog, "m_plineEdit_Mask")->setText("255.255.0.0");
    SaveAskingReboot(*dialog);
    const DEZ_NETCFG_V30 stored = m_sim.records.Stored<DEZ_NETCFG_V30>(DEZ_GET_NETCFG_V30, 0);
    EXPECT_STREQ(stored.netGateway.ipv4, "192.168.2.1");
    EXPECT_STREQ(stored.netMask.ipv4, "255.255.0.0");

    DEZ_NETCFG_V30 dialled = NetworkRecord();
    dialled.netPppoeEnable = 1;
    SetAddressBlock(dialled.netGateway.ipv4, dialled.netGateway.ipv6, "100.64.0.1", "::");
    m_sim.records.Seed(DEZ_GET_NETCFG_V30, 0, dialled);
    auto pppoe = OpenNetwork();
    pppoe->show();
    ASSERT_FALSE(Find(*pppoe, "m_plineEdit_Gateway")->isEnabled());
    Find<QLineEdit>(*pppoe, "m_plineEdit_HttpPort")->setText("8081");
    SaveAskingReboot(*pppoe);
    EXPECT_EQ(m_sim.records.Stored<DEZ_NETCFG_V30>(DEZ_GET_NETCFG_V30, 0).netHttpPort, 8081);
}

// A bonding the device does not ask to take shows the network record under the mode box's first
// mode: saved untouched, nothing is written (the network record's values went into the bonded
// entry), and a typed address goes to the bonded entry alone.
TEST_F(CDeviceConfigNetworkSaveTest, ABondedModeTheDeviceDidNotNameWritesOnlyWhatWasTyped)
{
    const tagDEZ_NETWORK_BONDING bonding = BondingRecord(true, 0, 1);
    m_sim.records.Seed(DEZ_GET_NETWORK_BONDING, 0, bonding);
    auto dialog = OpenNetwork();
    dialog->show();
    ASSERT_EQ(Text(*dialog, "m_plineEdit_IPAddress"), "10.0.0.7");
    SaveAskingReboot(*dialog);
    EXPECT_TRUE(m_sim.records.Writes().empty());

    Find<QLineEdit>(*dialog, "m_plineEdit_IPAddress")->setText("10.0.0.20");
    SaveAskingReboot(*dialog);
    EXPECT_EQ(WrittenCommands(), std::vector<unsigned int>{DEZ_SET_NETWORK_BONDING});
    const auto stored = m_sim.records.Stored<tagDEZ_NETWORK_BONDING>(DEZ_GET_NETWORK_BONDING, 0);
    EXPECT_STREQ(stored.bond.address.ipv4, "10.0.0.20");
    EXPECT_EQ(bonding.flag, 0);
    EXPECT_EQ(stored.flag, 1) << "a bonding record a client writes carries 1 in its byte 5";
    EXPECT_EQ(stored.bond.mtu, bonding.bond.mtu);
    EXPECT_EQ(stored.bond.mainCard, bonding.bond.mainCard);
    EXPECT_EQ(stored.bond.workMode, bonding.bond.workMode);
}

// A device of several cards that offers no work mode has no record for the first card's address:
// a changed address, mask or gateway is refused at its field instead of being dropped at Save,
// and the rest of the page still saves.
TEST_F(CDeviceConfigNetworkSaveTest, AnAddressWithNoRecordToHoldItIsRefused)
{
    m_sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, DeviceRecord(2301));
    m_sim.basicDocument = "<BasicCapability version=\"2.0\"><HardwareCapability><MultiNetworkCard>1"
                          "</MultiNetworkCard></HardwareCapability></BasicCapability>";
    auto dialog = OpenNetwork();
    dialog->show();
    ASSERT_TRUE(Hidden(*dialog, "m_pNetWorkModeComboBox"));
    ASSERT_EQ(Text(*dialog, "m_plineEdit_IPAddress"), "10.0.0.7");
    const struct
    {
        const char* field;
        const char* typed;
    } cases[] = {{"m_plineEdit_IPAddress", "10.0.0.8"},
                 {"m_plineEdit_Mask", "255.255.0.0"},
                 {"m_plineEdit_Gateway", "10.0.0.2"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.field);
        auto* field = Find<QLineEdit>(*dialog, c.field);
        const QString before = field->text();
        field->setText(c.typed);
        SaveAskingReboot(*dialog);
        EXPECT_TRUE(m_sim.records.Writes().empty());
        EXPECT_EQ(dialog->focusWidget(), field);
        EXPECT_TRUE(CToolTip::text().contains("offers no work mode")) << CToolTip::text().toStdString();
        field->setText(before);
    }
    Find<QLineEdit>(*dialog, "m_plineEdit_DevicePort")->setText("8002");
    SaveAskingReboot(*dialog);
    ASSERT_EQ(WrittenCommands(), std::vector<unsigned int>{DEZ_SET_NETCFG_V30});
    const auto stored = m_sim.records.Stored<DEZ_NETCFG_V30>(DEZ_GET_NETCFG_V30, 0);
    EXPECT_EQ(stored.netPort, 8002);
    EXPECT_STREQ(stored.netIpAddress.ipv4, "10.0.0.7");
}

// One rule shows, checks and writes the second card: a card count of 1 is one card, any other
// count two, on a device offering work modes whose multi-card record was read.  A one-card
// device (an ATM recorder) and a refused record show no second column and write none.
TEST_F(CDeviceConfigNetworkSaveTest, TheSecondCardFollowsTheCardCount)
{
    constexpr int s_nAtmRecorder = 87;
    constexpr int s_nOneCardEncoder = 11;
    struct tagDevice
    {
        int type;
        bool recordRead;
        bool workModes;
    } const devices[] = {
        {194, true, true},
        {194, false, true},
        {s_nAtmRecorder, true, false},
        {s_nOneCardEncoder, true, false},
    };
    for (const tagDevice& device : devices)
        for (int cards = 0; cards <= 3; ++cards)
        {
            SCOPED_TRACE(testing::Message()
                         << "type " << device.type << " read " << device.recordRead << " cards " << cards);
            m_sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, DeviceRecord(device.type));
            m_sim.records.Seed(DEZ_GET_NETCFG_MULTI, 0, MultiRecord(cards));
            m_sim.records.Heal(DEZ_GET_NETCFG_MULTI);
            if (!device.recordRead)
                m_sim.records.Fail(DEZ_GET_NETCFG_MULTI, DEZ_ERR_UNSUPPORTED);
            const size_t writesBefore = m_sim.records.Writes().size();
            auto dialog = OpenNetwork();
            dialog->show();
            const bool twoCards = device.workModes && device.recordRead && cards != 1;
            EXPECT_EQ(!Hidden(*dialog, "m_pNetWorkModeComboBox"), device.workModes);
            if (device.workModes)
            {
                ASSERT_EQ(Box(*dialog, "m_pNetWorkModeComboBox")->currentIndex(), 2);
                EXPECT_TRUE(Box(*dialog, "m_pcomboBox_NICType")->isEnabled()) << "Multiple Settings";
            }
            for (const char* name :
                 {"label_234", "label_206", "m_plineEdit_IPAddress_6", "m_plineEdit_MTU_6"})
                EXPECT_EQ(!Hidden(*dialog, name), twoCards) << name;
            // A second card shown is checked and written; one not shown is neither.
            QLineEdit* address = Find<QLineEdit>(*dialog, "m_plineEdit_IPAddress_6");
            address->setText("192.168.1.400");
            if (twoCards)
            {
                dialog->ClickSaveBtn();
                EXPECT_EQ(m_sim.records.Writes().size(), writesBefore) << "a wrong address is refused";
            }
            address->setText("192.168.1.40");
            SaveAskingReboot(*dialog);
            const DEZ_NETCFG_MULTI multi = m_sim.records.Stored<DEZ_NETCFG_MULTI>(DEZ_GET_NETCFG_MULTI, 0);
            EXPECT_STREQ(multi.cards[1].address.ipv4, twoCards ? "192.168.1.40" : "192.168.1.12");
        }
}
