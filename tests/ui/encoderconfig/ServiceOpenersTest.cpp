// The Network page's service buttons over stand-in device calls: which services are refused and
// how, the SNMP versions offered, and where the PPPoE settings land.
#include "EncoderFixture.h"

#include "support/DialogDriver.h"
#include "support/QtPrint.h"
#include "support/QuestionDriver.h"
#include "ui/encoderconfig/logic/NetworkServiceOpeners.h"
#include "ui/encoderconfig/network/EmailSettings.h"
#include "ui/encoderconfig/network/FtpSettings.h"
#include "ui/encoderconfig/network/PppoeSettings.h"
#include "ui/encoderconfig/network/SnmpSettings.h"
#include "ui/encoderconfig/network/WifiSettings.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace EncoderTest;
using namespace qDizid::EncoderConfig;

TEST(NetworkServiceOpeners, OnlyNotSupportedRefusesAndUPnPAsksInABox)
{
    const struct
    {
        ENetworkService service;
        unsigned int readError;
        const char* text; // nullptr: the dialog opens
        bool box;
    } cases[] = {
        {ENetworkService::Ntp, 23, "Device not support NTP config.", false},
        {ENetworkService::Email, 23, "Device not support Email config.", false},
        {ENetworkService::Ddns, 23, "Device not support DDNS config.", false},
        {ENetworkService::Wifi, 23, "Device not support Wifi config.", false},
        {ENetworkService::Ftp, 23, "Device not support Ftp config.", false},
        {ENetworkService::Snmp, 23, "Device not support SNMP config.", false},
        {ENetworkService::Upnp, 23, "Device not support UPnP config.", true},
        // Any other result opens the dialog on the record as it stands.
        {ENetworkService::Wifi, 0, nullptr, false},
        {ENetworkService::Email, 29, nullptr, false},
        {ENetworkService::Upnp, 0xFFFFFFFFu, nullptr, false},
        {ENetworkService::Snmp, 22, nullptr, false},
        // No gate at all.
        {ENetworkService::Pppoe, 23, nullptr, false},
        {ENetworkService::Bonjour, 23, nullptr, false},
        {ENetworkService::Qos, 23, nullptr, false},
        {ENetworkService::Socks, 23, nullptr, false},
        {ENetworkService::Https, 23, nullptr, false},
        {ENetworkService::Advance, 23, nullptr, false},
    };
    for (const auto& row : cases)
    {
        const auto refusal = ServiceRefusal(row.service, row.readError);
        SCOPED_TRACE(testing::Message()
                     << "service " << static_cast<int>(row.service) << ", error " << row.readError);
        ASSERT_EQ(refusal.has_value(), row.text != nullptr);
        if (refusal)
        {
            EXPECT_EQ(refusal->text, QString::fromLatin1(row.text));
            EXPECT_EQ(refusal->messageBox, row.box);
        }
    }
}

TEST(NetworkServiceOpeners, SnmpVersionsFromTheListAndTheSupportFlag)
{
    const struct
    {
        std::vector<int> listed;
        bool v30Flag;
        tagSnmpVersions expected;
    } cases[] = {
        {{1, 2}, false, {true, true, false}},
        {{1, 2, 3}, false, {true, true, true}},
        {{2}, true, {false, true, true}},
        {{}, false, {false, false, false}}, // a capability not read lists nothing
        {{}, true, {false, false, true}},
        {{3, 7, 0}, false, {false, false, true}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(SnmpVersions(row.listed, row.v30Flag), row.expected)
            << testing::PrintToString(row.listed) << " flag " << row.v30Flag;
}

namespace
{
constexpr int s_nServicesUser = 12;
constexpr int s_nServicesNetworkRow = 3;

DEZ_NETCFG_MULTI ServicesMultiRecord()
{
    DEZ_NETCFG_MULTI multi;
    std::memset(&multi, 0, sizeof(multi));
    multi.cardCount = 2;
    for (int card = 0; card < 2; ++card)
    {
        SetText(multi.cards[card].address.ipv4, 16, "192.168.3." + std::to_string(card + 1));
        SetText(multi.cards[card].mask.ipv4, 16, "255.255.255.0");
        SetText(multi.cards[card].gateway.ipv4, 16, "192.168.3.254");
        multi.cards[card].cardType = 5;
        multi.cards[card].mtu = 1500;
    }
    multi.devicePort = 8000;
    multi.httpPort = 80;
    return multi;
}

class CServiceOpenersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DEZ_NETCFG_V30 net;
        std::memset(&net, 0, sizeof(net));
        SetText(net.netIpAddress.ipv4, 16, "10.0.0.7");
        SetText(net.netMask.ipv4, 16, "255.255.255.0");
        SetText(net.netGateway.ipv4, 16, "10.0.0.1");
        net.netPort = 8000;
        net.netHttpPort = 80;
        net.netMtu = 1500;
        net.netNicType = 5;
        m_sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, DeviceRecord(194));
        m_sim.records.Seed(DEZ_GET_NETCFG_V30, 0, net);
        m_sim.records.Seed(DEZ_GET_NETCFG_MULTI, 0, ServicesMultiRecord());
        tagDEZ_NETWORK_BONDING bonding;
        std::memset(&bonding, 0, sizeof(bonding));
        m_sim.records.Seed(DEZ_GET_NETWORK_BONDING, 0, bonding);
    }

    std::unique_ptr<CDeviceConfig> OpenNetwork()
    {
        auto dialog = std::make_unique<CDeviceConfig>(s_nServicesUser, nullptr, m_sim.Bind());
        EXPECT_TRUE(dialog->ShowDeviceInfo());
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(s_nServicesNetworkRow);
        return dialog;
    }

    // The bytes the save sent for a command, empty when it sent none.
    std::vector<uint8_t> Written(unsigned int command)
    {
        std::vector<uint8_t> bytes;
        for (const auto& call : m_sim.records.Calls())
            if (call.write && call.command == command)
                bytes = call.bytes;
        return bytes;
    }

    tagDeviceStandIns m_sim;
};
} // namespace

// The stand-in answers "not supported" for every service record it was not given: each gated
// button names its service and opens nothing; a record never read opens its dialog.
TEST_F(CServiceOpenersTest, UnsupportedServicesAreNamedAndOpenNothing)
{
    auto dialog = OpenNetwork();
    QSignalSpy notices(dialog.get(), &CDeviceConfig::SignalNotice);
    const struct
    {
        void (CDeviceConfig::*slot)();
        const char* notice;
    } refused[] = {
        {&CDeviceConfig::ShowEmailSettingsDlg, "Device not support Email config."},
        {&CDeviceConfig::ShowWifiSettingsDlg, "Device not support Wifi config."},
        {&CDeviceConfig::OnShowSnmpSettingsDlg, "Device not support SNMP config."},
    };
    for (const auto& row : refused)
    {
        const auto unwanted = DizidTest::OnDialog<QDialog>([](QDialog* shown) { shown->reject(); },
                                                           std::chrono::milliseconds(300));
        const int before = notices.count();
        (dialog.get()->*row.slot)();
        ASSERT_EQ(notices.count(), before + 1) << row.notice;
        EXPECT_EQ(notices.last().at(0).toString(), QString::fromLatin1(row.notice));
        EXPECT_FALSE(unwanted.Wait()) << "no dialog for " << row.notice;
    }
    // The FTP record is not read on this device type: the dialog opens on what it holds.
    const auto ftp = DizidTest::OnDialog<CFTPSettings>([](CFTPSettings* shown) { shown->reject(); });
    dialog->OnShowFtpSettingsDlg();
    EXPECT_TRUE(ftp.Answered());
    EXPECT_EQ(notices.count(), 3);
}

// A read that failed otherwise opens the dialog; a cancelled dialog changes nothing.
TEST_F(CServiceOpenersTest, OtherReadFailuresOpenAndCancelChangesNothing)
{
    m_sim.records.Fail(DEZ_GET_EMAILCFG_V30, 29);
    auto dialog = OpenNetwork();
    const auto email = DizidTest::OnDialog<CEmailSettings>(
        [](CEmailSettings* shown)
        {
            shown->findChild<QLineEdit*>("m_plineEdit_SMTP")->setText("smtp.example.org");
            shown->reject();
        });
    dialog->ShowEmailSettingsDlg();
    EXPECT_TRUE(email.Answered());
    EXPECT_FALSE(dialog->IsDirty());
}

// PPPoE on a device with two cards in "Multiple Settings": the block lands in the multi-card
// record only, and no interface may take its address automatically while PPPoE dials.
TEST_F(CServiceOpenersTest, PppoeLandsInTheRecordTheModeNames)
{
    auto dialog = OpenNetwork();
    auto* mode = Find<QComboBox>(*dialog, "m_pNetWorkModeComboBox");
    ASSERT_FALSE(mode->isHidden());
    mode->setCurrentIndex(2);
    auto* autoFirst = Find<QCheckBox>(*dialog, "m_pcheckBox_ObtainAuto");
    auto* autoSecond = Find<QCheckBox>(*dialog, "m_pcheckBox_ObtainAuto_6");
    autoFirst->setChecked(false);
    autoSecond->setChecked(false);
    const auto setPppoe = [](bool on)
    {
        return DizidTest::OnDialog<CPPPOESettings>(
            [on](CPPPOESettings* shown)
            {
                shown->findChild<QCheckBox*>("m_pcheckBox_Enable")->setChecked(on);
                shown->findChild<QLineEdit*>("m_plineEdit_User")->setText("dial-user");
                shown->findChild<QLineEdit*>("m_plineEdit_Password")->setText("dial-pass");
                shown->findChild<QLineEdit*>("m_plineEdit_ConfirmPassword")->setText("dial-pass");
                shown->SlotSettings();
            });
    };
    {
        const auto pppoe = setPppoe(true);
        dialog->ShowPPPOESettingsDlg();
        ASSERT_TRUE(pppoe.Answered());
    }
    EXPECT_FALSE(autoFirst->isEnabled());
    EXPECT_FALSE(autoSecond->isEnabled());
    {
        const auto reboot = DizidTest::AnswerQuestion(false);
        dialog->ClickSaveBtn();
    }
    const std::vector<uint8_t> multi = Written(DEZ_SET_NETCFG_MULTI);
    ASSERT_EQ(multi.size(), sizeof(DEZ_NETCFG_MULTI));
    DEZ_NETCFG_MULTI sent;
    std::memcpy(&sent, multi.data(), sizeof sent);
    EXPECT_EQ(sent.pppoe.pppoeEnabled, 1u);
    EXPECT_STREQ(sent.pppoe.pppoeUserName, "dial-user");
    EXPECT_EQ(std::string(sent.pppoe.pppoePassword, 9), "dial-pass");
    EXPECT_TRUE(Written(DEZ_SET_NETCFG_V30).empty()) << "the single-card record holds no PPPoE change";

    const auto off = setPppoe(false);
    dialog->ShowPPPOESettingsDlg();
    ASSERT_TRUE(off.Answered());
    EXPECT_TRUE(autoFirst->isEnabled());
    EXPECT_TRUE(autoSecond->isEnabled());
}

// A PPPoE switch the device sent as 2 is on for the automatic-address box as for the PPPoE dialog:
// the box is off when the page shows and stays off once the dialog is confirmed as it came.
TEST_F(CServiceOpenersTest, APppoeSwitchOfTwoIsOnForTheAddressBoxToo)
{
    DEZ_NETCFG_V30 net = m_sim.records.Stored<DEZ_NETCFG_V30>(DEZ_GET_NETCFG_V30, 0);
    net.netPppoeEnable = 2;
    net.netDhcp = 1;
    SetText(net.netPppoeUser, sizeof net.netPppoeUser, "dialer");
    m_sim.records.Seed(DEZ_GET_NETCFG_V30, 0, net);
    auto dialog = OpenNetwork();
    auto* obtainAuto = Find<QCheckBox>(*dialog, "m_pcheckBox_ObtainAuto");
    EXPECT_FALSE(obtainAuto->isEnabled()) << "as the page shows";
    EXPECT_FALSE(obtainAuto->isChecked()) << "as the page shows";
    const auto pppoe = DizidTest::OnDialog<CPPPOESettings>(
        [](CPPPOESettings* shown)
        {
            EXPECT_TRUE(shown->findChild<QCheckBox*>("m_pcheckBox_Enable")->isChecked());
            shown->SlotSettings();
            if (shown->isVisible())
            {
                ADD_FAILURE() << "the dialog refused its own block";
                shown->reject();
            }
        });
    dialog->ShowPPPOESettingsDlg();
    ASSERT_TRUE(pppoe.Answered());
    EXPECT_FALSE(obtainAuto->isEnabled()) << "once the dialog was confirmed as it came";
}

// The Wi-Fi button reads the device's WPS state again: a change made on the device since the
// page was loaded shows in the dialog.
TEST_F(CServiceOpenersTest, WifiDialogShowsTheWpsStateOfNow)
{
    tagDEZ_WIFI_CFG wifi;
    std::memset(&wifi, 0, sizeof(wifi));
    wifi.wifiCfgSize = sizeof(wifi);
    m_sim.records.Seed(DEZ_GET_WIFI_CFG, 0, wifi);
    tagDEZ_WPS_PARAM wps;
    std::memset(&wps, 0, sizeof(wps));
    wps.size = sizeof(wps);
    m_sim.records.Seed(DEZ_GET_WPS_CFG, 0, wps);
    auto dialog = OpenNetwork();
    wps.enabled = 1;
    m_sim.records.Seed(DEZ_GET_WPS_CFG, 0, wps);
    bool wpsShown = false;
    const auto shown = DizidTest::OnDialog<CWifiSettings>(
        [&wpsShown](CWifiSettings* settings)
        {
            wpsShown = settings->findChild<QCheckBox*>("m_pcheckBox_WPS")->isChecked();
            settings->reject();
        });
    dialog->ShowWifiSettingsDlg();
    ASSERT_TRUE(shown.Answered());
    EXPECT_TRUE(wpsShown);
    EXPECT_FALSE(dialog->IsDirty()) << "what the device holds is loaded, not an edit";
}

// A service dialog edits the page's records: the page's list entry is marked once a confirmed
// dialog changed them, and not after one cancelled.
TEST_F(CServiceOpenersTest, AConfirmedServiceDialogMarksThePage)
{
    // Cards apart as a client wrote them: the page as loaded is no change.
    tagDEZ_NETWORK_BONDING bonding;
    std::memset(&bonding, 0, sizeof(bonding));
    bonding.flag = 1;
    m_sim.records.Seed(DEZ_GET_NETWORK_BONDING, 0, bonding);
    auto dialog = OpenNetwork();
    auto* entry = Find<QListWidget>(*dialog, "m_pListWidget")->item(s_nServicesNetworkRow);
    auto* button = Find<QPushButton>(*dialog, "pPPOEBtn");
    {
        const auto cancelled = DizidTest::OnDialog<CPPPOESettings>(
            [](CPPPOESettings* shown)
            {
                shown->findChild<QCheckBox*>("m_pcheckBox_Enable")->setChecked(true);
                shown->reject();
            });
        button->click();
        ASSERT_TRUE(cancelled.Answered());
    }
    EXPECT_FALSE(entry->text().endsWith(" *")) << entry->text().toStdString();
    const auto confirmed = DizidTest::OnDialog<CPPPOESettings>(
        [](CPPPOESettings* shown)
        {
            shown->findChild<QCheckBox*>("m_pcheckBox_Enable")->setChecked(true);
            shown->findChild<QLineEdit*>("m_plineEdit_User")->setText("dial-user");
            shown->findChild<QLineEdit*>("m_plineEdit_Password")->setText("dial-pass");
            shown->findChild<QLineEdit*>("m_plineEdit_ConfirmPassword")->setText("dial-pass");
            shown->SlotSettings();
        });
    button->click();
    ASSERT_TRUE(confirmed.Answered());
    EXPECT_TRUE(entry->text().endsWith(" *")) << entry->text().toStdString();
}
