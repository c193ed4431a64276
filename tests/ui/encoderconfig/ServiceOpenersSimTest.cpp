// The Network page's service dialogs on the devices of the capability site, through the SDK:
// what the user sets reaches the simulator's state folder at the page's save, services a device
// lacks are named, and the mail test leaves the device with the settings it had.
#include "EncoderFixture.h"
#include "EncoderToasts.h"

#include "support/DevSimTestSuite.h"
#include "support/DialogDriver.h"
#include "support/Pump.h"
#include "support/QtPrint.h"
#include "support/QuestionDriver.h"
#include "ui/encoderconfig/network/EmailSettings.h"
#include "ui/encoderconfig/network/EmailUserSettings.h"
#include "ui/encoderconfig/network/FtpSettings.h"
#include "ui/encoderconfig/network/PppoeSettings.h"
#include "ui/encoderconfig/network/SnmpSettings.h"
#include "ui/encoderconfig/network/UpnpSettings.h"
#include "ui/encoderconfig/network/WifiSelect.h"
#include "ui/encoderconfig/network/WifiSettings.h"
#include "ui/netdialogs/DDNSSettings.h"
#include "ui/netdialogs/NTPSettings.h"
#include "ui/netdialogs/NetAdvanceSettings.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/view/TableView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

using namespace EncoderTest;

namespace
{
constexpr int s_nServicesSimNetworkRow = 3;

class CServiceOpenersSimTest : public Dizid::Test::CDevSimLoginSuite<Dizid::Test::tagCapabilitySite>
{
protected:
    // The dialog on a device, its Network page shown.
    std::unique_ptr<CDeviceConfig> OpenNetwork(const std::string& device)
    {
        const int user = LoggedIn(device);
        tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
        // The test's log-ins are the SDK's alone; the device manager does not hold them.
        calls.loginName = [](int) { return std::optional<std::string>("admin"); };
        calls.mayConfigure = [](int) { return true; };
        auto dialog = std::make_unique<CDeviceConfig>(user, nullptr, calls);
        EXPECT_TRUE(dialog->ShowDeviceInfo()) << device;
        dialog->show();
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(s_nServicesSimNetworkRow);
        return dialog;
    }

    // A record as the device keeps it in the state folder (passwords included); zeroed when the
    // device never stored one.
    template <class Record>
    static Record Stored(const std::string& device, unsigned int getCommand, bool mustExist = true)
    {
        Record record;
        std::memset(&record, 0, sizeof record);
        const std::string path =
            Sim().StateDir() + "/" + device + "/" + std::to_string(getCommand) + "_0.rec";
        std::ifstream file(path, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                      std::istreambuf_iterator<char>());
        if (bytes.empty())
        {
            EXPECT_FALSE(mustExist) << path;
            return record;
        }
        EXPECT_EQ(bytes.size(), sizeof record) << path;
        std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
        return record;
    }

    // The records written since the last reset: their count (the answer's closing "ok <count>")
    // and the answer itself, one "<command> <channel>" line per write, for the failure message.
    struct tagWrites
    {
        unsigned long long count = ~0ull;
        std::string log;
    };
    static tagWrites ConfigWrites(const std::string& device)
    {
        tagWrites writes;
        writes.log = Sim().Command("cfgwrites " + device);
        const size_t status = writes.log.rfind("ok ");
        if (status != std::string::npos)
            writes.count = std::stoull(writes.log.substr(status + 3));
        EXPECT_NE(status, std::string::npos) << writes.log;
        return writes;
    }

    // Saves, declining the restart a network change asks for.
    static void Save(CDeviceConfig& dialog)
    {
        const auto restart = DizidTest::AnswerQuestion(false);
        dialog.ClickSaveBtn();
    }

    // Confirms a service dialog as its Confirm button does; one that refuses is closed (a
    // failure naming the refusal), so that the test never waits in its loop.
    template <class Dialog>
    static void Confirm(Dialog* dialog, void (Dialog::*confirm)())
    {
        const auto box = DizidTest::OnDialog<CWarningDlg>(
            [](CWarningDlg* shown)
            {
                ADD_FAILURE() << "a refusal box";
                shown->reject();
            },
            std::chrono::milliseconds(500));
        (dialog->*confirm)();
        if (dialog->result() != 1)
        {
            ADD_FAILURE() << dialog->metaObject()->className()
                          << " refused: " << CToolTip::text().toStdString();
            dialog->reject();
        }
    }

    template <class Widget>
    static Widget* In(QWidget* dialog, const char* name)
    {
        auto* widget = dialog->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // The SMTP password typed and confirmed: pointed at another server or account, the device's
    // stored one does not go along.
    static void TypeMailPassword(QWidget* shown)
    {
        In<QLineEdit>(shown, "m_plineEdit_Password")->setText("mail-secret");
        In<QLineEdit>(shown, "m_plineEdit_ConfirmPassword")->setText("mail-secret");
    }
};

std::string FieldText(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

} // namespace

// enc11 answers "not supported" for the Wi-Fi settings; dvr194, whose capability lists no Wi-Fi,
// offers no Wi-Fi button, and is told to answer so for the others.
TEST_F(CServiceOpenersSimTest, ServicesTheDeviceLacksAreNamedAndOpenNothing)
{
    {
        auto dialog = OpenNetwork("enc11");
        QSignalSpy notices(dialog.get(), &CDeviceConfig::SignalNotice);
        dialog->ShowWifiSettingsDlg();
        ASSERT_EQ(notices.count(), 1);
        EXPECT_EQ(notices.last().at(0).toString(), "Device not support Wifi config.");
    }
    const unsigned int gets[] = {DEZ_GET_EMAILCFG_V30, DEZ_GET_SNMPCFG_V30, DEZ_GET_FTPCFG,
                                 DEZ_GET_NATCFG,       DEZ_GET_NTPCFG,      DEZ_GET_DDNSCFG_V30};
    for (const unsigned int get : gets)
        ASSERT_EQ(Sim().Command("deny dvr194 " + std::to_string(get) + " 23"), "ok") << get;
    auto dialog = OpenNetwork("dvr194");
    for (const unsigned int get : gets)
        Sim().Command("deny dvr194 " + std::to_string(get) + " off");
    EXPECT_TRUE(Find(*dialog, "m_pWifiBtn")->isHidden());
    QSignalSpy notices(dialog.get(), &CDeviceConfig::SignalNotice);
    const std::pair<void (CDeviceConfig::*)(), const char*> refused[] = {
        {&CDeviceConfig::ShowEmailSettingsDlg, "Device not support Email config."},
        {&CDeviceConfig::OnShowSnmpSettingsDlg, "Device not support SNMP config."},
        {&CDeviceConfig::OnShowFtpSettingsDlg, "Device not support Ftp config."},
        {&CDeviceConfig::ShowNTPSettingsDlg, "Device not support NTP config."},
        {&CDeviceConfig::ShowDDNSSettingsDlg, "Device not support DDNS config."},
    };
    for (const auto& [slot, text] : refused)
    {
        const auto unwanted = DizidTest::OnDialog<QDialog>([](QDialog* shown) { shown->reject(); },
                                                           std::chrono::milliseconds(300));
        (dialog.get()->*slot)();
        ASSERT_FALSE(notices.isEmpty()) << text;
        EXPECT_EQ(notices.last().at(0).toString(), QString::fromLatin1(text));
        EXPECT_FALSE(unwanted.Wait()) << text;
    }
    const auto box = DizidTest::OnDialog<CWarningDlg>([](CWarningDlg* shown) { shown->reject(); });
    dialog->OnShowUPnPSettingsDlg();
    EXPECT_TRUE(box.Answered()) << "UPnP asks in a box";
    EXPECT_EQ(notices.last().at(0).toString(), "Device not support UPnP config.");
}

// Wi-Fi on ipc31: an access point picked (WPA2-PSK) with WPS by push button; the save writes the settings,
// the WPS state and starts the connection; a second save sends nothing.
TEST_F(CServiceOpenersSimTest, WifiSettingsReachTheDevice)
{
    auto dialog = OpenNetwork("ipc31");
    ASSERT_FALSE(Find(*dialog, "m_pWifiBtn")->isHidden());
    Sim().Command("cfgwrites ipc31 reset");
    const auto wifi = DizidTest::OnDialog<CWifiSettings>(
        [](CWifiSettings* shown)
        {
            // The device's first access point: its SSID and WPA2-PSK.
            const auto picker = DizidTest::OnDialog<CWifiSelect>(
                [](CWifiSelect* list)
                {
                    CTableView* table = In<CTableView>(list, "tableWidget");
                    ASSERT_GE(table->GetRowCount(), 1);
                    table->setCurrentIndex(table->model()->index(0, 1));
                    QTest::keyClick(list, Qt::Key_Enter);
                });
            In<QPushButton>(shown, "m_pSelectBtn")->click();
            EXPECT_TRUE(picker.Answered());
            EXPECT_TRUE(In<QRadioButton>(shown, "radioButton_WPA2PSK")->isChecked());
            In<QLineEdit>(shown, "lineEdit_KEY_1")->setText("lab-passphrase");
            In<QCheckBox>(shown, "m_pcheckBox_WPS")->setChecked(true);
            In<QRadioButton>(shown, "m_pradioButton_PBC")->click();
            Confirm<CWifiSettings>(shown, &CWifiSettings::SlotSettings);
        });
    dialog->ShowWifiSettingsDlg();
    ASSERT_TRUE(wifi.Answered());
    Save(*dialog);
    const auto stored = Stored<tagDEZ_WIFI_CFG>("ipc31", DEZ_GET_WIFI_CFG);
    EXPECT_EQ(FieldText(stored.wifiSsid, sizeof stored.wifiSsid), "site-office");
    EXPECT_EQ(stored.wifiSecurityMode, 4u);
    EXPECT_EQ(FieldText(stored.security.psk.pskKey, sizeof stored.security.psk.pskKey), "lab-passphrase");
    EXPECT_EQ(Stored<tagDEZ_WPS_PARAM>("ipc31", DEZ_GET_WPS_CFG).enabled, 1);
    const auto request = Stored<tagDEZ_WPS_CONNECT_PARAM_>("ipc31", DEZ_WPS_CONNECT);
    EXPECT_EQ(request.wpsConnectSize, sizeof request);
    EXPECT_EQ(request.wpsConnectType, 0) << "push button";
    const auto written = ConfigWrites("ipc31");
    EXPECT_GE(written.count, 2u) << written.log;

    Sim().Command("cfgwrites ipc31 reset");
    const auto unchanged = DizidTest::OnDialog<CWifiSettings>(
        [](CWifiSettings* shown) { Confirm<CWifiSettings>(shown, &CWifiSettings::SlotSettings); });
    dialog->ShowWifiSettingsDlg();
    ASSERT_TRUE(unchanged.Answered());
    Save(*dialog);
    const auto again = ConfigWrites("ipc31");
    EXPECT_EQ(again.count, 0u) << "an unchanged dialog sends nothing: " << again.log;
}

// PPPoE on dvr194 (one card): the block goes into the network record; FTP, SNMP v2c and UPnP
// into their own records; the UPnP table shows the state the device derives.
TEST_F(CServiceOpenersSimTest, PppoeFtpSnmpAndUpnpReachTheDevice)
{
    auto dialog = OpenNetwork("dvr194");
    auto* mode = Find<QComboBox>(*dialog, "m_pNetWorkModeComboBox");
    const bool multiRecord = !mode->isHidden() && mode->currentIndex() == 2;
    Find<QCheckBox>(*dialog, "m_pcheckBox_ObtainAuto")->setChecked(false);
    const auto pppoe = DizidTest::OnDialog<CPPPOESettings>(
        [](CPPPOESettings* shown)
        {
            In<QCheckBox>(shown, "m_pcheckBox_Enable")->setChecked(true);
            In<QLineEdit>(shown, "m_plineEdit_User")->setText("dsl-user");
            In<QLineEdit>(shown, "m_plineEdit_Password")->setText("dsl-secret");
            In<QLineEdit>(shown, "m_plineEdit_ConfirmPassword")->setText("dsl-secret");
            Confirm<CPPPOESettings>(shown, &CPPPOESettings::SlotSettings);
        });
    dialog->ShowPPPOESettingsDlg();
    ASSERT_TRUE(pppoe.Answered());
    EXPECT_FALSE(Find(*dialog, "m_pcheckBox_ObtainAuto")->isEnabled());

    const auto ftp = DizidTest::OnDialog<CFTPSettings>(
        [](CFTPSettings* shown)
        {
            In<QCheckBox>(shown, "m_pcheckBox_Enable")->setChecked(true);
            In<QLineEdit>(shown, "m_plineEdit_Server")->setText("192.0.2.10");
            In<QLineEdit>(shown, "m_plineEdit_Port")->setText("2121");
            In<QLineEdit>(shown, "m_plineEdit_Username")->setText("uploader");
            In<QLineEdit>(shown, "m_plineEdit_Password")->setText("ftp-secret");
            Confirm<CFTPSettings>(shown, &CFTPSettings::SlotSettings);
        });
    dialog->OnShowFtpSettingsDlg();
    ASSERT_TRUE(ftp.Answered());

    const auto snmp = DizidTest::OnDialog<CSNMPSettings>(
        [](CSNMPSettings* shown)
        {
            EXPECT_EQ(shown->size(), QSize(400, 660)) << "version 3 offered";
            In<QCheckBox>(shown, "m_pcheckBox_EnableV1")->setChecked(false);
            In<QCheckBox>(shown, "m_pcheckBox_EnableV2")->setChecked(true);
            In<QCheckBox>(shown, "m_pcheckBox_EnableV3")->setChecked(false);
            In<QLineEdit>(shown, "m_plineEdit_Community_Read")->setText("site-ro");
            In<QLineEdit>(shown, "m_plineEdit_Community_Write")->setText("site-rw");
            In<QLineEdit>(shown, "m_plineEdit_Trap_IP")->setText("192.0.2.30");
            In<QLineEdit>(shown, "m_plineEdit_Trap_Port")->setText("162");
            In<QLineEdit>(shown, "m_pSnmpPortEdit")->setText("161");
            Confirm<CSNMPSettings>(shown, &CSNMPSettings::OnSlotSettings);
        });
    dialog->OnShowSnmpSettingsDlg();
    ASSERT_TRUE(snmp.Answered());

    int stateRows = -1;
    const auto upnp = DizidTest::OnDialog<UPnPSettings>(
        [&stateRows](UPnPSettings* shown)
        {
            In<QCheckBox>(shown, "m_pcheckBox_EnableUPnP")->setChecked(true);
            In<QLineEdit>(shown, "m_plineEdit_WebServerPort")->setText("8081");
            In<QLineEdit>(shown, "m_plineEdit_AdminPort")->setText("8000");
            In<QLineEdit>(shown, "m_plineEdit_RtspPort")->setText("554");
            stateRows = In<CTableView>(shown, "m_ptreeView_PortStatus")->GetRowCount();
            Confirm<UPnPSettings>(shown, &UPnPSettings::OnSlotSettings);
        });
    dialog->OnShowUPnPSettingsDlg();
    ASSERT_TRUE(upnp.Answered());
    EXPECT_EQ(stateRows, 3) << "HTTP, server and RTSP ports";
    Save(*dialog);

    // The opener's rule: the multi-card record in "Multiple Settings", else the network record.
    if (multiRecord)
    {
        const auto multi = Stored<DEZ_NETCFG_MULTI>("dvr194", DEZ_GET_NETCFG_MULTI);
        EXPECT_EQ(multi.pppoe.pppoeEnabled, 1u);
        EXPECT_EQ(FieldText(multi.pppoe.pppoeUserName, sizeof multi.pppoe.pppoeUserName), "dsl-user");
        EXPECT_EQ(FieldText(multi.pppoe.pppoePassword, sizeof multi.pppoe.pppoePassword), "dsl-secret");
    }
    else
    {
        const auto net = Stored<DEZ_NETCFG_V30>("dvr194", DEZ_GET_NETCFG_V30);
        EXPECT_EQ(net.netPppoeEnable, 1u);
        EXPECT_EQ(FieldText(net.netPppoeUser, sizeof net.netPppoeUser), "dsl-user");
        EXPECT_EQ(FieldText(net.netPppoePassword, sizeof net.netPppoePassword), "dsl-secret");
    }
    const auto ftpStored = Stored<DEZ_FTPCFG>("dvr194", DEZ_GET_FTPCFG);
    EXPECT_EQ(ftpStored.ftpEnabled, 1u);
    EXPECT_EQ(FieldText(ftpStored.ftpServerAddress, sizeof ftpStored.ftpServerAddress), "192.0.2.10");
    EXPECT_EQ(ftpStored.ftpPort, 2121u);
    EXPECT_EQ(FieldText(ftpStored.ftpPassword, sizeof ftpStored.ftpPassword), "ftp-secret");
    const auto snmpStored = Stored<tagDEZ_SNMPCFG_V30>("dvr194", DEZ_GET_SNMPCFG_V30);
    EXPECT_EQ(snmpStored.snmpV2cEnabled, 1);
    EXPECT_EQ(snmpStored.snmpV1Enabled, 0);
    EXPECT_EQ(snmpStored.snmpV3Enabled, 0);
    EXPECT_EQ(FieldText(snmpStored.readCommunity, sizeof snmpStored.readCommunity), "site-ro");
    EXPECT_EQ(FieldText(snmpStored.writeCommunity, sizeof snmpStored.writeCommunity), "site-rw");
    EXPECT_EQ(FieldText(snmpStored.trapAddress, sizeof snmpStored.trapAddress), "192.0.2.30");
    const auto natStored = Stored<tagDEZ_NAT_CFG>("dvr194", DEZ_GET_NATCFG);
    EXPECT_EQ(natStored.natUpnpEnabled, 1);
    EXPECT_EQ(natStored.natHttpMapping.mapPort, 8081);

    // Opened again after the save and confirmed as they show (the passwords typed are not shown
    // again), the four dialogs send nothing.
    Sim().Command("cfgwrites dvr194 reset");
    const auto pppoeAgain = DizidTest::OnDialog<CPPPOESettings>(
        [](CPPPOESettings* shown) { Confirm<CPPPOESettings>(shown, &CPPPOESettings::SlotSettings); });
    dialog->ShowPPPOESettingsDlg();
    ASSERT_TRUE(pppoeAgain.Answered());
    const auto ftpAgain = DizidTest::OnDialog<CFTPSettings>(
        [](CFTPSettings* shown) { Confirm<CFTPSettings>(shown, &CFTPSettings::SlotSettings); });
    dialog->OnShowFtpSettingsDlg();
    ASSERT_TRUE(ftpAgain.Answered());
    const auto snmpAgain = DizidTest::OnDialog<CSNMPSettings>(
        [](CSNMPSettings* shown) { Confirm<CSNMPSettings>(shown, &CSNMPSettings::OnSlotSettings); });
    dialog->OnShowSnmpSettingsDlg();
    ASSERT_TRUE(snmpAgain.Answered());
    const auto upnpAgain = DizidTest::OnDialog<UPnPSettings>(
        [](UPnPSettings* shown) { Confirm<UPnPSettings>(shown, &UPnPSettings::OnSlotSettings); });
    dialog->OnShowUPnPSettingsDlg();
    ASSERT_TRUE(upnpAgain.Answered());
    Save(*dialog);
    const auto again = ConfigWrites("dvr194");
    EXPECT_EQ(again.count, 0u) << "unchanged dialogs send nothing: " << again.log;
}

// NTP, DDNS and the advanced settings on dvr194, through their buttons: each reaches its record at
// the page's save (the DNS server through the network record), and the three dialogs confirmed
// as they open send nothing.
TEST_F(CServiceOpenersSimTest, NtpDdnsAndAdvancedSettingsReachTheDevice)
{
    auto dialog = OpenNetwork("dvr194");
    auto* mode = Find<QComboBox>(*dialog, "m_pNetWorkModeComboBox");
    const bool multiRecord = !mode->isHidden() && mode->currentIndex() == 2;
    const auto ntp = DizidTest::OnDialog<CNTPSettings>(
        [](CNTPSettings* shown)
        {
            In<QCheckBox>(shown, "m_pcheckBox_Enable")->setChecked(true);
            In<QLineEdit>(shown, "m_plineEdit_Server")->setText("time.example.org");
            In<QLineEdit>(shown, "m_plineEdit_Port")->setText("123");
            In<QLineEdit>(shown, "m_plineEdit_Time")->setText("90");
            Confirm<CNTPSettings>(shown, &CNTPSettings::SlotSettings);
        });
    ASSERT_FALSE(Find(*dialog, "pNTPBtn")->isHidden());

    Find<QPushButton>(*dialog, "pNTPBtn")->click();
    ASSERT_TRUE(ntp.Answered());
    int ddnsType = -1;
    const auto ddns = DizidTest::OnDialog<CDDNSSettings>(
        [&ddnsType](CDDNSSettings* shown)
        {
            auto* types = In<QComboBox>(shown, "m_pcomboBox_Protocol");
            // The device lists its host types (0, 1, 2): those and no others are offered.
            EXPECT_EQ(types->count(), 3);
            In<QCheckBox>(shown, "m_pcheckBox_EnableDDNS")->setChecked(true);
            types->setCurrentIndex(1);
            ddnsType = types->currentData().toInt();
            In<QLineEdit>(shown, "m_plineEdit_ServerName")->setText("members.example.org");
            In<QLineEdit>(shown, "m_plineEdit_Domain")->setText("depot.example.org");
            In<QLineEdit>(shown, "m_plineEdit_UserName")->setText("depot");
            In<QLineEdit>(shown, "m_plineEdit_Password")->setText("ddns-secret");
            In<QLineEdit>(shown, "m_plineEdit_ConfirmPassword")->setText("ddns-secret");
            Confirm<CDDNSSettings>(shown, &CDDNSSettings::SlotSettings);
        });
    ASSERT_FALSE(Find(*dialog, "pDDNSBtn")->isHidden());
    dialog->ShowDDNSSettingsDlg();
    ASSERT_TRUE(ddns.Answered());
    // Looked at once more before the save: the password typed is not shown, and not dropped.
    const auto ddnsLook = DizidTest::OnDialog<CDDNSSettings>(
        [](CDDNSSettings* shown)
        {
            EXPECT_EQ(In<QLineEdit>(shown, "m_plineEdit_Password")->text(), "");
            Confirm<CDDNSSettings>(shown, &CDDNSSettings::SlotSettings);
        });
    dialog->ShowDDNSSettingsDlg();
    ASSERT_TRUE(ddnsLook.Answered());
    const auto advanced = DizidTest::OnDialog<CNetAdvanceSettings>(
        [](CNetAdvanceSettings* shown)
        {
            In<QLineEdit>(shown, "m_plineEdit_DNS1")->setText("192.0.2.53");
            In<QLineEdit>(shown, "m_plineEdit_HostIP")->setText("192.0.2.80");
            In<QLineEdit>(shown, "m_plineEdit_HostPort")->setText("7300");
            Confirm<CNetAdvanceSettings>(shown, &CNetAdvanceSettings::SlotSettings);
        });
    ASSERT_FALSE(Find(*dialog, "pAdvanceBtn")->isHidden());
    dialog->ShowAdvanceSettingsDlg();
    ASSERT_TRUE(advanced.Answered());
    Save(*dialog);

    const auto ntpStored = Stored<DEZ_NTPPARA>("dvr194", DEZ_GET_NTPCFG);
    EXPECT_EQ(ntpStored.enabled, 1);
    EXPECT_EQ(FieldText(ntpStored.server, sizeof ntpStored.server), "time.example.org");
    EXPECT_EQ(ntpStored.intervalMinutes, 90);
    const auto ddnsStored = Stored<DEZ_DDNSPARA_V30>("dvr194", DEZ_GET_DDNSCFG_V30);
    ASSERT_EQ(ddnsType, 1);
    EXPECT_EQ(ddnsStored.ddnsEnable, 1);
    EXPECT_EQ(ddnsStored.ddnsType, 1);
    const DEZ_DDNS_ENTRY& entry = ddnsStored.ddnsEntries[1];
    EXPECT_EQ(FieldText(entry.ddnsServer, sizeof entry.ddnsServer), "members.example.org");
    EXPECT_EQ(FieldText(entry.ddnsDomain, sizeof entry.ddnsDomain), "depot.example.org");
    EXPECT_EQ(FieldText(entry.ddnsPassword, sizeof entry.ddnsPassword), "ddns-secret");
    // The record the save writes: the multi-card one in "Multiple Settings", else the network one.
    if (multiRecord)
    {
        const auto multi = Stored<DEZ_NETCFG_MULTI>("dvr194", DEZ_GET_NETCFG_MULTI);
        EXPECT_EQ(FieldText(multi.cards[0].dns1.ipv4, sizeof multi.cards[0].dns1.ipv4), "192.0.2.53");
        EXPECT_EQ(FieldText(multi.alarmHost.ipv4, sizeof multi.alarmHost.ipv4), "192.0.2.80");
        EXPECT_EQ(multi.alarmHostPort, 7300);
    }
    else
    {
        const auto net = Stored<DEZ_NETCFG_V30>("dvr194", DEZ_GET_NETCFG_V30);
        EXPECT_EQ(FieldText(net.netDns1.ipv4, sizeof net.netDns1.ipv4), "192.0.2.53");
        EXPECT_EQ(FieldText(net.netAlarmHost.ipv4, sizeof net.netAlarmHost.ipv4), "192.0.2.80");
        EXPECT_EQ(net.netAlarmHostPort, 7300);
    }

    Sim().Command("cfgwrites dvr194 reset");
    const auto ntpAgain = DizidTest::OnDialog<CNTPSettings>(
        [](CNTPSettings* shown)
        {
            EXPECT_EQ(In<QLineEdit>(shown, "m_plineEdit_Server")->text(), "time.example.org");
            Confirm<CNTPSettings>(shown, &CNTPSettings::SlotSettings);
        });
    dialog->ShowNTPSettingsDlg();
    ASSERT_TRUE(ntpAgain.Answered());
    const auto ddnsAgain = DizidTest::OnDialog<CDDNSSettings>(
        [](CDDNSSettings* shown) { Confirm<CDDNSSettings>(shown, &CDDNSSettings::SlotSettings); });
    dialog->ShowDDNSSettingsDlg();
    ASSERT_TRUE(ddnsAgain.Answered());
    const auto advancedAgain = DizidTest::OnDialog<CNetAdvanceSettings>(
        [](CNetAdvanceSettings* shown)
        {
            EXPECT_EQ(In<QLineEdit>(shown, "m_plineEdit_DNS1")->text(), "192.0.2.53");
            Confirm<CNetAdvanceSettings>(shown, &CNetAdvanceSettings::SlotSettings);
        });
    dialog->ShowAdvanceSettingsDlg();
    ASSERT_TRUE(advancedAgain.Answered());
    Save(*dialog);
    const auto again = ConfigWrites("dvr194");
    EXPECT_EQ(again.count, 0u) << "unchanged dialogs send nothing: " << again.log;
}

// A device whose cards each keep their own address ("Multiple Settings") keeps its DNS servers
// and alarm host in the multi-card record: the advanced settings go there.
TEST_F(CServiceOpenersSimTest, AdvancedSettingsOfSeparateCardsGoToTheMultiCardRecord)
{
    auto dialog = OpenNetwork("nvrtwocards");
    auto* mode = Find<QComboBox>(*dialog, "m_pNetWorkModeComboBox");
    ASSERT_FALSE(mode->isHidden());
    mode->setCurrentIndex(2);
    const auto advanced = DizidTest::OnDialog<CNetAdvanceSettings>(
        [](CNetAdvanceSettings* shown)
        {
            In<QLineEdit>(shown, "m_plineEdit_DNS2")->setText("192.0.2.54");
            In<QLineEdit>(shown, "m_plineEdit_HostPort")->setText("7400");
            Confirm<CNetAdvanceSettings>(shown, &CNetAdvanceSettings::SlotSettings);
        });
    dialog->ShowAdvanceSettingsDlg();
    ASSERT_TRUE(advanced.Answered());
    Save(*dialog);
    const auto multi = Stored<DEZ_NETCFG_MULTI>("nvrtwocards", DEZ_GET_NETCFG_MULTI);
    EXPECT_EQ(FieldText(multi.cards[0].dns2.ipv4, sizeof multi.cards[0].dns2.ipv4), "192.0.2.54");
    EXPECT_EQ(multi.alarmHostPort, 7400);
}

// The mail test on dvr194 ends each way the device may end it: each end has its notice, Test
// is offered again and the device holds the settings it had before the test.
TEST_F(CServiceOpenersSimTest, MailTestEndsLeaveTheDeviceAsItWas)
{
    auto dialog = OpenNetwork("dvr194");
    // Zeroed when the device still holds its settings from the profile.
    const auto before = Stored<DEZ_EMAILCFG_V30>("dvr194", DEZ_GET_EMAILCFG_V30, false);
    ASSERT_EQ(Sim().Command("longop dvr194 time 300"), "ok");
    const struct
    {
        const char* end;
        const char* notice;
    } ends[] = {
        {"done", "Test Email successful."},
        {"odd", "Network exception."},
        {"failed", "Email test failed! Please check the settings and network status."},
        {"neterror", "Email test failed! Please check the settings and network status."},
    };
    for (const auto& row : ends)
    {
        SCOPED_TRACE(row.end);
        ASSERT_EQ(Sim().Command(std::string("longop dvr194 mailtest ") + row.end), "ok");
        QString notice;
        bool testOffered = false;
        const auto email = DizidTest::OnDialog<CEmailSettings>(
            [&](CEmailSettings* shown)
            {
                QObject::connect(shown, &CEmailSettings::SignalNotice,
                                 [&notice](const QString& text) { notice = text; });
                In<QLineEdit>(shown, "m_plineEdit_SMTP")->setText("mail.example.org");
                In<QLineEdit>(shown, "m_plineEdit_Port")->setText("2525");
                In<QLineEdit>(shown, "m_plineEdit_UserName")->setText("mailer");
                TypeMailPassword(shown); // another server: the password goes with it
                shown->TestEmail();
                EXPECT_TRUE(shown->IsTesting());
                DizidTest::PumpUntil([shown] { return !shown->IsTesting(); }, std::chrono::seconds(20));
                testOffered = In<QPushButton>(shown, "m_pTestBtn")->isEnabled();
                shown->reject();
            });
        dialog->ShowEmailSettingsDlg();
        ASSERT_TRUE(email.Answered());
        EXPECT_EQ(notice, QString::fromLatin1(row.notice));
        EXPECT_TRUE(testOffered);
        const auto after = Stored<DEZ_EMAILCFG_V30>("dvr194", DEZ_GET_EMAILCFG_V30);
        EXPECT_EQ(FieldText(after.smtpServer, sizeof after.smtpServer),
                  FieldText(before.smtpServer, sizeof before.smtpServer));
        EXPECT_EQ(after.smtpPort, before.smtpPort);
    }
    Sim().Command("longop dvr194 mailtest done");
}

// The e-mail dialog's rows follow the device: the port row (with SSL and Test) for the RV7700
// family and types 2301 and 200, the interval row everywhere but type 200.
TEST_F(CServiceOpenersSimTest, EmailRowsFollowTheDevice)
{
    const struct
    {
        const char* device;
        bool portRow;
        bool intervalRow;
    } rows[] = {
        {"dvr194", true, true},
        {"dvr2301", true, true},
        {"nvr200", true, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.device);
        auto dialog = OpenNetwork(row.device);
        bool port = false;
        bool interval = false;
        const auto email = DizidTest::OnDialog<CEmailSettings>(
            [&](CEmailSettings* shown)
            {
                port = !In<QWidget>(shown, "m_plineEdit_Port")->isHidden() &&
                       !In<QWidget>(shown, "m_pTestBtn")->isHidden();
                interval = !In<QWidget>(shown, "m_pcomboBox_Interval")->isHidden();
                shown->reject();
            });
        dialog->ShowEmailSettingsDlg();
        ASSERT_TRUE(email.Answered());
        EXPECT_EQ(port, row.portRow);
        EXPECT_EQ(interval, row.intervalRow);
        EXPECT_FALSE(dialog->IsDirty()) << "a cancelled dialog changes nothing";
    }
}

// A save the device refuses record by record (an account without the right) names each
// refused record and reports no success.
TEST_F(CServiceOpenersSimTest, ARefusedSaveNamesEachRecord)
{
    auto dialog = OpenNetwork("dvr2301");
    QSignalSpy notices(dialog.get(), &CDeviceConfig::SignalNotice);
    const auto email = DizidTest::OnDialog<CEmailSettings>(
        [](CEmailSettings* shown)
        {
            In<QLineEdit>(shown, "m_plineEdit_SMTP")->setText("relay.example.org");
            TypeMailPassword(shown);
            Confirm<CEmailSettings>(shown, &CEmailSettings::SlotSettings);
        });
    dialog->ShowEmailSettingsDlg();
    ASSERT_TRUE(email.Answered());
    const auto ftp = DizidTest::OnDialog<CFTPSettings>(
        [](CFTPSettings* shown)
        {
            In<QCheckBox>(shown, "m_pcheckBox_Enable")->setChecked(true);
            In<QLineEdit>(shown, "m_plineEdit_Server")->setText("192.0.2.20");
            In<QLineEdit>(shown, "m_plineEdit_Port")->setText("21");
            In<QLineEdit>(shown, "m_plineEdit_Username")->setText("uploader");
            In<QLineEdit>(shown, "m_plineEdit_Password")->setText("ftp-secret");
            Confirm<CFTPSettings>(shown, &CFTPSettings::SlotSettings);
        });
    dialog->OnShowFtpSettingsDlg();
    ASSERT_TRUE(ftp.Answered());
    const unsigned int sets[] = {DEZ_SET_EMAILCFG_V30, DEZ_SET_FTPCFG};
    for (const unsigned int set : sets)
        ASSERT_EQ(Sim().Command("deny dvr2301 " + std::to_string(set) + " 2"), "ok");
    Save(*dialog);
    for (const unsigned int set : sets)
        Sim().Command("deny dvr2301 " + std::to_string(set) + " off");
    ASSERT_FALSE(notices.isEmpty());
    const QString report = notices.last().at(0).toString();
    EXPECT_TRUE(report.contains("Save failed! Error item:")) << report;
    EXPECT_TRUE(report.contains("Email ")) << report;
    EXPECT_TRUE(report.contains("FTP: ")) << report; // each refusal under its item's name
    for (const QList<QVariant>& notice : notices)
        EXPECT_NE(notice.at(0).toString(), "Save successful.");

    // The device takes them now: the next save writes both and says so.
    notices.clear();
    Sim().Command("cfgwrites dvr2301 reset");
    Save(*dialog);
    ASSERT_FALSE(notices.isEmpty()) << "the second save tells its outcome";
    EXPECT_EQ(notices.last().at(0).toString(), "Save successful.");
    const auto emailStored = Stored<DEZ_EMAILCFG_V30>("dvr2301", DEZ_GET_EMAILCFG_V30);
    EXPECT_EQ(FieldText(emailStored.smtpServer, sizeof emailStored.smtpServer), "relay.example.org");
    EXPECT_EQ(Stored<DEZ_FTPCFG>("dvr2301", DEZ_GET_FTPCFG).ftpEnabled, 1u);
}

namespace
{
// One security setting made in the Wi-Fi dialog and what the device must then hold.
struct tagWifiSecurityRow
{
    const char* what;
    std::function<void(CWifiSettings*)> set;
    std::function<void(const tagDEZ_WIFI_CFG&)> expect;
};

template <class Widget>
Widget* WifiField(CWifiSettings* dialog, const char* name)
{
    auto* widget = dialog->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

void Click(CWifiSettings* dialog, const char* name)
{
    WifiField<QRadioButton>(dialog, name)->click();
}

void Type(CWifiSettings* dialog, const char* name, const char* text)
{
    WifiField<QLineEdit>(dialog, name)->setText(QString::fromLatin1(text));
}

std::vector<tagWifiSecurityRow> WifiSecurityRows()
{
    return {
        {"none", [](CWifiSettings* d) { Click(d, "radioButton_None"); },
         [](const tagDEZ_WIFI_CFG& w) { EXPECT_EQ(w.wifiSecurityMode, 0u); }},
        {"WEP 64-bit hexadecimal, key 2",
         [](CWifiSettings* d)
         {
             Click(d, "radioButton_WEP");
             Click(d, "radioButton_64bit");
             Click(d, "radioButton_Hex");
             Click(d, "radioButton_Key_2");
             Type(d, "lineEdit_KEY_2", "0123456789");
         },
         [](const tagDEZ_WIFI_CFG& w)
         {
             EXPECT_EQ(w.wifiSecurityMode, 1u);
             EXPECT_EQ(w.security.wep.wepKeyLength, 0u);
             EXPECT_EQ(w.security.wep.wepKeyType, 0u);
             EXPECT_EQ(w.security.wep.wepDefaultKey, 1u);
             EXPECT_EQ(FieldText(w.security.wep.wepKeys[1], 33), "0123456789");
         }},
        {"WEP 128-bit ASCII, key 1",
         [](CWifiSettings* d)
         {
             Click(d, "radioButton_WEP");
             Click(d, "radioButton_128bit");
             Click(d, "radioButton_ASCII");
             Click(d, "radioButton_Key_1");
             Type(d, "lineEdit_KEY_1", "abcdefghijklm");
         },
         [](const tagDEZ_WIFI_CFG& w)
         {
             EXPECT_EQ(w.wifiSecurityMode, 1u);
             EXPECT_EQ(w.security.wep.wepKeyLength, 1u);
             EXPECT_EQ(w.security.wep.wepKeyType, 1u);
             EXPECT_EQ(w.security.wep.wepDefaultKey, 0u);
             EXPECT_EQ(FieldText(w.security.wep.wepKeys[0], 33), "abcdefghijklm");
         }},
        {"WPA2 enterprise, EAP-TTLS",
         [](CWifiSettings* d)
         {
             Click(d, "radioButton_WPA2_Enterprise");
             Click(d, "m_pradioButton_TTLS");
             Type(d, "m_plineEdit_AnonyIdentity", "anon");
             Type(d, "m_plineEdit_Username", "camera-ttls");
             Type(d, "m_plineEdit_Password", "ttls-secret");
         },
         [](const tagDEZ_WIFI_CFG& w)
         {
             EXPECT_EQ(w.wifiSecurityMode, 5u);
             EXPECT_EQ(w.security.enterprise.eapMethod, 0);
             EXPECT_EQ(FieldText(w.security.enterprise.eapUserName, 32), "camera-ttls");
             EXPECT_EQ(FieldText(w.security.enterprise.eapPassword, 32), "ttls-secret");
         }},
        {"WPA2 enterprise, EAP-PEAP",
         [](CWifiSettings* d)
         {
             Click(d, "radioButton_WPA2_Enterprise");
             Click(d, "m_pradioButton_PEAP");
             Type(d, "m_plineEdit_AnonyIdentity", "anon");
             Type(d, "m_plineEdit_Username", "camera-peap");
             Type(d, "m_plineEdit_Password", "peap-secret");
         },
         [](const tagDEZ_WIFI_CFG& w)
         {
             EXPECT_EQ(w.wifiSecurityMode, 5u);
             EXPECT_EQ(w.security.enterprise.eapMethod, 1);
             EXPECT_EQ(FieldText(w.security.enterprise.eapUserName, 32), "camera-peap");
         }},
        {"WPA2 enterprise, EAP-TLS",
         [](CWifiSettings* d)
         {
             Click(d, "radioButton_WPA2_Enterprise");
             Click(d, "m_pradioButton_TLS");
             Type(d, "m_plineEdit_Identity", "cam-31");
             Type(d, "m_plineEdit_Password", "key-secret");
         },
         [](const tagDEZ_WIFI_CFG& w)
         {
             EXPECT_EQ(w.wifiSecurityMode, 5u);
             EXPECT_EQ(w.security.enterprise.eapMethod, 2);
             EXPECT_EQ(FieldText(w.security.enterprise.eapAnonymousIdentity, 32), "cam-31");
             EXPECT_EQ(FieldText(w.security.enterprise.eapUserName, 32), "key-secret");
         }},
    };
}
} // namespace

// Each security setting of the dialog reaches ipc31 at the page's save.
TEST_F(CServiceOpenersSimTest, WifiSecuritySettingsReachTheDevice)
{
    auto dialog = OpenNetwork("ipc31");
    for (const tagWifiSecurityRow& row : WifiSecurityRows())
    {
        SCOPED_TRACE(row.what);
        bool accepted = false;
        const auto wifi = DizidTest::OnDialog<CWifiSettings>(
            [&](CWifiSettings* shown)
            {
                Type(shown, "lineEdit_SSID", "dizid-lab");
                row.set(shown);
                Confirm<CWifiSettings>(shown, &CWifiSettings::SlotSettings);
                accepted = shown->result() == 1;
                if (!accepted)
                    shown->reject();
            });
        dialog->ShowWifiSettingsDlg();
        ASSERT_TRUE(wifi.Answered());
        ASSERT_TRUE(accepted) << "the dialog refused the setting";
        Save(*dialog);
        row.expect(Stored<tagDEZ_WIFI_CFG>("ipc31", DEZ_GET_WIFI_CFG));
    }
}

// ipc31's Wi-Fi work mode, its WPS PIN renewed and a connection by the access point's PIN: the
// renewal and the request reach the device at once, the work mode and WPS at the page's save.
TEST_F(CServiceOpenersSimTest, WifiWorkModePinRenewalAndAccessPointPinReachTheDevice)
{
    tagToasts toasts;
    auto dialog = OpenNetwork("ipc31");
    QString renewed;
    const auto wifi = DizidTest::OnDialog<CWifiSettings>(
        [&](CWifiSettings* shown)
        {
            auto* workMode = In<QComboBox>(shown, "comboBox_NIC");
            EXPECT_FALSE(workMode->isHidden()) << "the work mode was read";
            workMode->setCurrentIndex(1);
            In<QLineEdit>(shown, "lineEdit_SSID")->setText("site-office");
            In<QRadioButton>(shown, "radioButton_None")->click();
            // The renewal belongs to WPS: its button works only while WPS is on.
            auto* wps = In<QCheckBox>(shown, "m_pcheckBox_WPS");
            wps->setChecked(false);
            EXPECT_FALSE(In<QPushButton>(shown, "m_pBtnUpdate")->isEnabled());
            wps->setChecked(true);
            auto* pin = In<QLineEdit>(shown, "m_plineEdit_DevicePing");
            const QString before = pin->text();
            EXPECT_EQ(before.size(), 8) << before.toStdString();
            In<QPushButton>(shown, "m_pBtnUpdate")->click();
            EXPECT_EQ(toasts.Last(), "Update device Pin code succeed.");
            renewed = pin->text();
            EXPECT_EQ(renewed.size(), 8) << renewed.toStdString();
            EXPECT_NE(renewed, before);
            In<QRadioButton>(shown, "m_pradioButton_APPIN")->click();
            In<QLineEdit>(shown, "m_plineEdit_Ping")->setText("87654321");
            In<QLineEdit>(shown, "m_plineEdit_EssID")->setText("site-office");
            In<QPushButton>(shown, "m_pBtnSetWPS")->click();
            EXPECT_EQ(toasts.Last(), "Correct successful.");
            Confirm<CWifiSettings>(shown, &CWifiSettings::SlotSettings);
        });
    dialog->ShowWifiSettingsDlg();
    ASSERT_TRUE(wifi.Answered());
    const auto pin = Stored<tagDEZ_PIN_PARAM>("ipc31", DEZ_GET_DEVICE_PIN);
    EXPECT_EQ(QString::fromStdString(FieldText(pin.pin, sizeof pin.pin)), renewed);
    const auto request = Stored<tagDEZ_WPS_CONNECT_PARAM_>("ipc31", DEZ_WPS_CONNECT);
    EXPECT_EQ(request.wpsConnectType, 1) << "the access point's PIN";
    EXPECT_EQ(FieldText(request.wpsRouterPin, sizeof request.wpsRouterPin), "87654321");
    EXPECT_EQ(FieldText(request.wpsSsid, sizeof request.wpsSsid), "site-office");
    Save(*dialog);
    const auto workMode = Stored<tagDEZ_WIFI_WORKMODE>("ipc31", DEZ_GET_WIFI_WORKMODE);
    EXPECT_EQ(workMode.workModeSize, sizeof workMode);
    EXPECT_EQ(workMode.workMode, 1u) << "wired";
    EXPECT_EQ(Stored<tagDEZ_WPS_PARAM>("ipc31", DEZ_GET_WPS_CFG).enabled, 1);
}

// The three certificate uploads on ipc31 end each way the device may end them (finished, failed,
// disconnected, stopped, the dialog closed while one runs): each end has its notice, the file
// reaches the device, and every upload the device started is closed.
TEST_F(CServiceOpenersSimTest, CertificateUploadsEndAsTheDeviceSaysAndAreAllClosed)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("client.pem");
    const std::string certificate = "-----BEGIN CERTIFICATE-----\nZGl6aWQ=\n-----END CERTIFICATE-----\n";
    {
        std::ofstream file(path.toStdString(), std::ios::binary);
        file << certificate;
    }
    ASSERT_EQ(Sim().Command("longop ipc31 time 300"), "ok");
    const auto countsBefore =
        Dizid::Test::CDevSimProcess::AnswerNumbers(Sim().Command("longop ipc31 open certificate"));
    ASSERT_EQ(countsBefore.size(), 2u);
    tagToasts toasts;
    auto dialog = OpenNetwork("ipc31");
    const struct
    {
        const char* end;
        const char* button;
        const char* path;
        const char* bar;
        const char* notice;
    } ends[] = {
        {"done", "m_pBtnCAUpload", "m_pCAPath", "m_pCAProgressBar", "Certificate uploading completed."},
        {"failed", "m_pBtnUserUpload", "m_pUserPath", "m_pUserProgressBar", "Certificate uploading failed."},
        {"neterror", "m_pBtnPrivateKeyUpload", "m_pPrivateKeyPath", "m_pPricateKeyProgressBar",
         "Network disconnected. Unknown status."},
    };
    const auto wifi = DizidTest::OnDialog<CWifiSettings>(
        [&](CWifiSettings* shown)
        {
            In<QRadioButton>(shown, "radioButton_WPA2_Enterprise")->click();
            In<QRadioButton>(shown, "m_pradioButton_TLS")->click();
            for (const auto& row : ends)
            {
                SCOPED_TRACE(row.end);
                ASSERT_EQ(Sim().Command(std::string("longop ipc31 certificate ") + row.end), "ok");
                In<QComboBox>(shown, row.path)->addItem(path);
                In<QComboBox>(shown, row.path)->setCurrentIndex(In<QComboBox>(shown, row.path)->count() - 1);
                auto* button = In<QPushButton>(shown, row.button);
                ASSERT_TRUE(button->isVisible());
                button->click();
                EXPECT_EQ(button->text(), "Stop");
                EXPECT_TRUE(DizidTest::PumpUntil([button] { return button->text() == "Upload"; }));
                EXPECT_EQ(toasts.Last(), QString::fromLatin1(row.notice));
                if (std::string(row.end) == "done")
                {
                    EXPECT_EQ(In<QProgressBar>(shown, row.bar)->value(), 100);
                }
            }
            // One that never ends: stopped by its button, then one left running as the dialog closes.
            ASSERT_EQ(Sim().Command("longop ipc31 certificate never"), "ok");
            auto* ca = In<QPushButton>(shown, "m_pBtnCAUpload");
            ca->click();
            ASSERT_EQ(ca->text(), "Stop");
            ca->click();
            EXPECT_EQ(toasts.Last(), "Stopping certificate uploading completed.");
            EXPECT_EQ(ca->text(), "Upload");
            ca->click();
            ASSERT_EQ(ca->text(), "Stop");
            shown->reject();
        });
    dialog->ShowWifiSettingsDlg();
    ASSERT_TRUE(wifi.Answered());
    Sim().Command("longop ipc31 certificate done");
    const auto closedAll = [this, &countsBefore]
    {
        const auto counts =
            Dizid::Test::CDevSimProcess::AnswerNumbers(Sim().Command("longop ipc31 open certificate"));
        return counts.size() == 2 && counts[0] == 0 && counts[1] == countsBefore[1] + 5;
    };
    EXPECT_TRUE(DizidTest::PumpUntil(closedAll)) << Sim().Command("longop ipc31 open certificate");
    for (const int kind : {0, 1, 2})
    {
        const std::string kept =
            Sim().StateDir() + "/ipc31/" + std::to_string(0x00E00001) + "_" + std::to_string(kind) + ".rec";
        std::ifstream file(kept, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes, certificate) << kept;
    }
}

// nvr200's mail sender and second receiver edited through their editor: the rows show them and
// the device holds them after the page's save, the other receivers as they were.
TEST_F(CServiceOpenersSimTest, MailSenderAndReceiversReachTheDevice)
{
    auto dialog = OpenNetwork("nvr200");
    const auto before = Stored<DEZ_EMAILCFG_V30>("nvr200", DEZ_GET_EMAILCFG_V30, false);
    const struct
    {
        int row;
        const char* name;
        const char* address;
    } parties[] = {{0, "Depot camera", "camera@example.org"}, {2, "Night desk", "desk@example.org"}};
    const auto email = DizidTest::OnDialog<CEmailSettings>(
        [&](CEmailSettings* shown)
        {
            auto* rows = In<CTableView>(shown, "m_ptreeView_Address");
            ASSERT_EQ(rows->GetRowCount(), 4) << "the sender and three receivers";
            for (const auto& party : parties)
            {
                SCOPED_TRACE(party.row);
                const auto editor = DizidTest::OnDialog<CEmailUserSettings>(
                    [&party](CEmailUserSettings* edit)
                    {
                        In<QLineEdit>(edit, "m_plineEdit_UserName")->setText(party.name);
                        In<QLineEdit>(edit, "m_plineEdit_Address")->setText(party.address);
                        Confirm<CEmailUserSettings>(edit, &CEmailUserSettings::SlotSettings);
                    });
                rows->setCurrentIndex(rows->model()->index(party.row, 1));
                In<QPushButton>(shown, "m_pModifyBtn")->click();
                ASSERT_TRUE(editor.Answered());
                EXPECT_EQ(rows->model()->index(party.row, 2).data().toString(), party.address);
            }
            In<QLineEdit>(shown, "m_plineEdit_SMTP")->setText("mail.example.org");
            TypeMailPassword(shown);
            Confirm<CEmailSettings>(shown, &CEmailSettings::SlotSettings);
        });
    dialog->ShowEmailSettingsDlg();
    ASSERT_TRUE(email.Answered());
    Save(*dialog);
    const auto stored = Stored<DEZ_EMAILCFG_V30>("nvr200", DEZ_GET_EMAILCFG_V30);
    EXPECT_EQ(FieldText(stored.emailSender.partyName, 32), "Depot camera");
    EXPECT_EQ(FieldText(stored.emailSender.partyAddress, 48), "camera@example.org");
    EXPECT_EQ(FieldText(stored.emailReceivers[1].partyName, 32), "Night desk");
    EXPECT_EQ(FieldText(stored.emailReceivers[1].partyAddress, 48), "desk@example.org");
    for (const int untouched : {0, 2})
        EXPECT_EQ(FieldText(stored.emailReceivers[untouched].partyAddress, 48),
                  FieldText(before.emailReceivers[untouched].partyAddress, 48))
            << untouched;
}

// A camera type with a second FTP server (ipc188, two separate cards): both servers reach their
// own records.
TEST_F(CServiceOpenersSimTest, BothFtpServersReachTheDevice)
{
    auto dialog = OpenNetwork("ipc188");
    const auto ftp = DizidTest::OnDialog<CFTPSettings>(
        [](CFTPSettings* shown)
        {
            In<QCheckBox>(shown, "m_pcheckBox_Enable")->setChecked(true);
            In<QLineEdit>(shown, "m_plineEdit_Server")->setText("192.0.2.10");
            In<QLineEdit>(shown, "m_plineEdit_Port")->setText("21");
            In<QLineEdit>(shown, "m_plineEdit_Username")->setText("first");
            In<QLineEdit>(shown, "m_plineEdit_Password")->setText("first-secret");
            auto* tabs = In<QTabWidget>(shown, "FTPtabWidget");
            ASSERT_TRUE(tabs->isTabEnabled(1)) << "the second server is offered";
            tabs->setCurrentIndex(1);
            In<QCheckBox>(shown, "m_pcheckBox_SecondEnable")->setChecked(true);
            In<QLineEdit>(shown, "m_plineEdit_SecondServer")->setText("192.0.2.11");
            In<QLineEdit>(shown, "m_plineEdit_SecondPort")->setText("2121");
            In<QLineEdit>(shown, "m_plineEdit_SecondUsername")->setText("second");
            In<QLineEdit>(shown, "m_plineEdit_SecondPassword")->setText("second-secret");
            Confirm<CFTPSettings>(shown, &CFTPSettings::SlotSettings);
        });
    dialog->OnShowFtpSettingsDlg();
    ASSERT_TRUE(ftp.Answered());
    Save(*dialog);
    const auto first = Stored<DEZ_FTPCFG>("ipc188", DEZ_GET_FTPCFG);
    EXPECT_EQ(first.ftpEnabled, 1);
    EXPECT_EQ(FieldText(first.ftpServerAddress, sizeof first.ftpServerAddress), "192.0.2.10");
    EXPECT_EQ(FieldText(first.ftpPassword, sizeof first.ftpPassword), "first-secret");
    const auto second = Stored<DEZ_FTPCFG>("ipc188", DEZ_GET_FTPCFG_SECOND);
    EXPECT_EQ(second.ftpEnabled, 1);
    EXPECT_EQ(FieldText(second.ftpServerAddress, sizeof second.ftpServerAddress), "192.0.2.11");
    EXPECT_EQ(second.ftpPort, 2121u);
    EXPECT_EQ(FieldText(second.ftpUserName, sizeof second.ftpUserName), "second");
    EXPECT_EQ(FieldText(second.ftpPassword, sizeof second.ftpPassword), "second-secret");
}

// SNMP v1 with its communities and both v3 users on dvr194, then UPnP switched on and off again:
// each reaches its record, and the mapping state the device derives follows (mapped while on,
// nothing mapped once off).
TEST_F(CServiceOpenersSimTest, SnmpV1AndV3UsersAndUpnpOnAndOffReachTheDevice)
{
    auto dialog = OpenNetwork("dvr194");
    const auto snmp = DizidTest::OnDialog<CSNMPSettings>(
        [](CSNMPSettings* shown)
        {
            In<QCheckBox>(shown, "m_pcheckBox_EnableV1")->setChecked(true);
            In<QCheckBox>(shown, "m_pcheckBox_EnableV2")->setChecked(false);
            In<QCheckBox>(shown, "m_pcheckBox_EnableV3")->setChecked(true);
            In<QLineEdit>(shown, "m_plineEdit_Community_Read")->setText("v1-read");
            In<QLineEdit>(shown, "m_plineEdit_Community_Write")->setText("v1-write");
            In<QLineEdit>(shown, "m_plineEdit_Trap_IP")->setText("192.0.2.30");
            In<QLineEdit>(shown, "m_plineEdit_Trap_Port")->setText("162");
            In<QLineEdit>(shown, "m_pSnmpPortEdit")->setText("161");
            auto* rwLevel = In<QComboBox>(shown, "m_pcomboBox_RWSecLevel");
            rwLevel->setCurrentIndex(rwLevel->findData(3));
            In<QLineEdit>(shown, "m_pRWUserName")->setText("operator-rw");
            In<QRadioButton>(shown, "radioButton_RWAuthtype2")->click();
            In<QLineEdit>(shown, "m_pRWLicensepw")->setText("rw-auth-pass");
            In<QLineEdit>(shown, "m_pRWLicensepwConfirm")->setText("rw-auth-pass");
            In<QRadioButton>(shown, "radioButton_RWPrivtype2")->click();
            In<QLineEdit>(shown, "m_pRWPrivatepw")->setText("rw-priv-pass");
            In<QLineEdit>(shown, "m_pRWPrivatepwConfirm")->setText("rw-priv-pass");
            auto* roLevel = In<QComboBox>(shown, "m_pcomboBox_ROSecLevel");
            roLevel->setCurrentIndex(roLevel->findData(2));
            In<QLineEdit>(shown, "m_pRUserName")->setText("viewer-ro");
            In<QRadioButton>(shown, "radioButton_ROAuthtype1")->click();
            In<QLineEdit>(shown, "m_pRLicensepw")->setText("ro-auth-pass");
            In<QLineEdit>(shown, "m_pRLicensepwConfirm")->setText("ro-auth-pass");
            Confirm<CSNMPSettings>(shown, &CSNMPSettings::OnSlotSettings);
        });
    dialog->OnShowSnmpSettingsDlg();
    ASSERT_TRUE(snmp.Answered());
    // UPnP on first, so that switching it off is a change whatever the device held before.
    const auto upnpOn = DizidTest::OnDialog<UPnPSettings>(
        [](UPnPSettings* shown)
        {
            In<QCheckBox>(shown, "m_pcheckBox_EnableUPnP")->setChecked(true);
            In<QLineEdit>(shown, "m_plineEdit_WebServerPort")->setText("8082");
            In<QLineEdit>(shown, "m_plineEdit_AdminPort")->setText("8000");
            In<QLineEdit>(shown, "m_plineEdit_RtspPort")->setText("554");
            Confirm<UPnPSettings>(shown, &UPnPSettings::OnSlotSettings);
        });
    dialog->OnShowUPnPSettingsDlg();
    ASSERT_TRUE(upnpOn.Answered());
    Save(*dialog);

    const auto snmpStored = Stored<tagDEZ_SNMPCFG_V30>("dvr194", DEZ_GET_SNMPCFG_V30);
    EXPECT_EQ(snmpStored.snmpV1Enabled, 1);
    EXPECT_EQ(snmpStored.snmpV2cEnabled, 0);
    EXPECT_EQ(snmpStored.snmpV3Enabled, 1);
    EXPECT_EQ(FieldText(snmpStored.readCommunity, 32), "v1-read");
    EXPECT_EQ(FieldText(snmpStored.writeCommunity, 32), "v1-write");
    EXPECT_EQ(FieldText(snmpStored.rwUserName, 32), "operator-rw");
    EXPECT_EQ(snmpStored.rwSecurityLevel, 3);
    EXPECT_EQ(snmpStored.rwAuthAlgorithm, 1) << "SHA";
    EXPECT_EQ(snmpStored.rwPrivAlgorithm, 1) << "AES";
    EXPECT_EQ(FieldText(snmpStored.rwAuthPassword, 16), "rw-auth-pass");
    EXPECT_EQ(FieldText(snmpStored.rwPrivPassword, 16), "rw-priv-pass");
    EXPECT_EQ(FieldText(snmpStored.roUserName, 32), "viewer-ro");
    EXPECT_EQ(snmpStored.roSecurityLevel, 2);
    EXPECT_EQ(snmpStored.roAuthAlgorithm, 0) << "MD5";
    EXPECT_EQ(FieldText(snmpStored.roAuthPassword, 16), "ro-auth-pass");
    const auto natOn = Stored<tagDEZ_NAT_CFG>("dvr194", DEZ_GET_NATCFG);
    EXPECT_EQ(natOn.natUpnpEnabled, 1);
    EXPECT_EQ(natOn.natHttpMapping.mapPort, 8082);

    // The state table as the dialog shows it: (external port, status) of the HTTP, server and
    // RTSP rows; the dialog switches UPnP to on (true) or off (false) and confirms, or only
    // looks (nullopt).
    const auto stateRowsThen = [&dialog](std::optional<bool> switchTo)
    {
        std::vector<std::pair<QString, QString>> rows;
        const auto upnp = DizidTest::OnDialog<UPnPSettings>(
            [&rows, switchTo](UPnPSettings* shown)
            {
                CTableView* table = In<CTableView>(shown, "m_ptreeView_PortStatus");
                for (int row = 0; row < table->GetRowCount(); ++row)
                    rows.emplace_back(table->model()->index(row, 4).data().toString(),
                                      table->model()->index(row, 5).data().toString());
                if (!switchTo)
                    return shown->reject();
                In<QCheckBox>(shown, "m_pcheckBox_EnableUPnP")->setChecked(*switchTo);
                Confirm<UPnPSettings>(shown, &UPnPSettings::OnSlotSettings);
            });
        dialog->OnShowUPnPSettingsDlg();
        EXPECT_TRUE(upnp.Answered());
        return rows;
    };
    using Rows = std::vector<std::pair<QString, QString>>;
    EXPECT_EQ(stateRowsThen(false), (Rows{{"8082", "Valid"}, {"8000", "Valid"}, {"554", "Valid"}}))
        << "mapped while on";
    Save(*dialog);
    EXPECT_EQ(Stored<tagDEZ_NAT_CFG>("dvr194", DEZ_GET_NATCFG).natUpnpEnabled, 0);
    EXPECT_EQ(stateRowsThen(std::nullopt), (Rows{{"0", "Not Valid"}, {"0", "Not Valid"}, {"0", "Not Valid"}}))
        << "nothing mapped once off";
}

// The NTP road: the NTP button's dialog edits the record, the save sends that one record, logs
// one "NTP Param Configuration" row and reports success; the device holds the server typed.
TEST_F(CServiceOpenersSimTest, NtpSettingsAreOneWriteAndOneLogRow)
{
    const int user = LoggedIn("dvr194");
    tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
    calls.loginName = [](int) { return std::optional<std::string>("admin"); };
    calls.mayConfigure = [](int) { return true; };
    std::vector<std::pair<int, QString>> logged;
    calls.operationLog = [&logged](int, int type, const QString& text) { logged.emplace_back(type, text); };
    CDeviceConfig dialog(user, nullptr, calls);
    ASSERT_TRUE(dialog.ShowDeviceInfo());
    QStringList notices;
    QObject::connect(&dialog, &CDeviceConfig::SignalNotice,
                     [&notices](const QString& text) { notices << text; });
    dialog.show();
    Find<QListWidget>(dialog, "m_pListWidget")->setCurrentRow(s_nServicesSimNetworkRow);
    Sim().Command("cfgwrites dvr194 reset");
    const auto ntp = DizidTest::OnDialog<CNTPSettings>(
        [](CNTPSettings* shown)
        {
            EXPECT_EQ(shown->GetTitle(), "NTP Settings");
            In<QCheckBox>(shown, "m_pcheckBox_Enable")->setChecked(true);
            In<QLineEdit>(shown, "m_plineEdit_Server")->setText("192.0.2.40");
            In<QLineEdit>(shown, "m_plineEdit_Port")->setText("123");
            In<QLineEdit>(shown, "m_plineEdit_Time")->setText("60");
            Confirm<CNTPSettings>(shown, &CNTPSettings::SlotSettings);
        });
    QTest::mouseClick(Find<QPushButton>(dialog, "pNTPBtn"), Qt::LeftButton);
    ASSERT_TRUE(ntp.Answered());
    dialog.ClickSaveBtn();
    EXPECT_EQ(notices, QStringList{"Save successful."});
    const std::string writes = Sim().Command("cfgwrites dvr194");
    EXPECT_NE(writes.find(std::to_string(DEZ_SET_NTPCFG) + " 0"), std::string::npos) << writes;
    EXPECT_NE(writes.find("ok 1"), std::string::npos) << "that record alone: " << writes;
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].first, 1205);
    EXPECT_EQ(logged[0].second, "NTP Param Configuration");
    const auto stored = Stored<DEZ_NTPPARA>("dvr194", DEZ_GET_NTPCFG);
    EXPECT_EQ(stored.enabled, 1);
    EXPECT_EQ(FieldText(stored.server, sizeof stored.server), "192.0.2.40");
    EXPECT_EQ(stored.intervalMinutes, 60);
    dialog.ClickSaveBtn();
    EXPECT_EQ(logged.size(), 1u) << "an unchanged save logs nothing";
    dialog.OnClose();
}
