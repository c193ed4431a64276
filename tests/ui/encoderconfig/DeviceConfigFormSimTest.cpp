// The form test of the encoder dialog on the capability site: every page each device lists,
// every typed field of its tables given the values an installer gets wrong and saved
// (tests/support/FormDriver.h).
#include "EncoderFixture.h"

#include "support/DevSimTestSuite.h"
#include "support/FormDriver.h"
#include "support/QtPrint.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <iterator>
#include <map>

using namespace EncoderTest;

namespace
{
// The devices of the capability site the dialog opens on (the decoders have no encoder pages).
const char* const s_devices[] = {
    "dvr194",      "dvr2301", "nvr202",  "pcnvr203",    "nvr200",     "ipc31",     "enc11",
    "atm87",       "nvr199",  "nvrbond", "nvrtwocards", "dvronecard", "dvrhybrid", "dvrnodoc",
    "dvroverride", "nvr205",  "dvrpir",  "dvrnonic",    "pcnvr2301",  "ipcnoccd",  "ipc188"};

// What the form test still finds, each with why it stays.
const std::vector<DizidTest::tagOpenFinding> s_openFindings = {};

// The e-mail dialog's rules across fields: a typed password is confirmed, and a changed account
// (server, port, user name) takes its password again.
std::map<QString, std::vector<DizidTest::tagCompanion>> EmailCompanions()
{
    const QString password = QStringLiteral("Mail1234");
    const std::vector<DizidTest::tagCompanion> passwordAgain = {
        {QStringLiteral("m_plineEdit_Password"), password},
        {QStringLiteral("m_plineEdit_ConfirmPassword"), password}};
    return {{QStringLiteral("m_plineEdit_Password"), {{QStringLiteral("m_plineEdit_ConfirmPassword"), {}}}},
            {QStringLiteral("m_plineEdit_UserName"), passwordAgain},
            {QStringLiteral("m_plineEdit_SMTP"), passwordAgain},
            {QStringLiteral("m_plineEdit_Port"), passwordAgain}};
}

constexpr int s_nFormNetworkRow = 3;

class CDeviceConfigFormSimTest : public Dizid::Test::CDevSimLoginSuite<Dizid::Test::tagCapabilitySite>
{
protected:
    std::unique_ptr<CDeviceConfig> Open(int user)
    {
        tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
        calls.loginName = [](int) { return std::optional<std::string>("admin"); };
        calls.mayConfigure = [](int) { return true; };
        calls.mayTransferConfig = [] { return true; };
        auto dialog = std::make_unique<CDeviceConfig>(user, nullptr, calls);
        EXPECT_TRUE(dialog->ShowDeviceInfo());
        dialog->show();
        return dialog;
    }

    unsigned long long ConfigWrites(const std::string& device)
    {
        const auto numbers = Dizid::Test::CDevSimProcess::AnswerNumbers(Sim().Command("cfgwrites " + device));
        Sim().Command("cfgwrites " + device + " reset");
        return numbers.empty() ? ~0ull : numbers.back();
    }

    // Each page the device lists, shown in turn.
    template <class Visit>
    static void EachPage(CDeviceConfig& dialog, const Visit& visit)
    {
        auto* list = Find<QListWidget>(dialog, "m_pListWidget");
        for (int page = 0; page < list->count(); ++page)
        {
            if (list->item(page)->isHidden())
                continue;
            list->setCurrentRow(page);
            DizidTest::Pump();
            visit(page, list->item(page)->text().simplified().toStdString());
        }
    }
};
} // namespace

// The devices in four groups, one test each, so that the groups run side by side.
constexpr int s_nFormGroups = 4;

class CDeviceConfigFormGroupTest : public CDeviceConfigFormSimTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(CDeviceConfigFormGroupTest, EveryTypedFieldRefusedAtItsFieldOrStoredAsTyped)
{
    std::vector<DizidTest::tagFormFinding> findings;
    int tries = 0;
    for (size_t index = static_cast<size_t>(GetParam()); index < std::size(s_devices); index += s_nFormGroups)
    {
        const char* device = s_devices[index];
        auto dialog = Open(LoggedIn(device));
        DizidTest::CFormDriver driver;
        const DizidTest::tagFormTarget target{std::string(device) + " encoder dialog", dialog.get(),
                                              [&dialog] { dialog->ClickSaveBtn(); },
                                              [this, device] { return ConfigWrites(device); }};
        EachPage(*dialog, [&](int, const std::string&) { tries += driver.TryEveryField(target, findings); });
        const DizidTest::CBoxCloser discard;
        dialog->OnClose();
    }
    const std::string unexplained = DizidTest::Unexplained(findings, s_openFindings);
    EXPECT_TRUE(unexplained.empty()) << tries << " tries:\n" << unexplained;
    EXPECT_GT(tries, 0);
}

INSTANTIATE_TEST_SUITE_P(DeviceGroups, CDeviceConfigFormGroupTest, ::testing::Range(0, s_nFormGroups));

// The Network page's service dialogs, tried through their openers on devices that offer them.
TEST_F(CDeviceConfigFormSimTest, EveryServiceDialogFieldRefusedAtItsFieldOrStoredAsTyped)
{
    struct tagService
    {
        const char* name;
        const char* button; // on the Network page
        void (CDeviceConfig::*open)();
        std::vector<QString> switches;
    };
    const tagService services[] = {
        {"NTP", "pNTPBtn", &CDeviceConfig::ShowNTPSettingsDlg, {"m_pcheckBox_Enable"}},
        {"DDNS", "pDDNSBtn", &CDeviceConfig::ShowDDNSSettingsDlg, {"m_pcheckBox_EnableDDNS"}},
        {"advanced", "pAdvanceBtn", &CDeviceConfig::ShowAdvanceSettingsDlg, {}},
        {"e-mail", "pEmailBtn", &CDeviceConfig::ShowEmailSettingsDlg, {"m_pcheckBox_Authentication"}},
        {"PPPoE", "pPPOEBtn", &CDeviceConfig::ShowPPPOESettingsDlg, {"m_pcheckBox_Enable"}},
        {"Wi-Fi", "m_pWifiBtn", &CDeviceConfig::ShowWifiSettingsDlg, {}},
        {"FTP", "m_pFtpBtn", &CDeviceConfig::OnShowFtpSettingsDlg, {"m_pcheckBox_Enable"}},
        {"SNMP",
         "m_pSnmpBtn",
         &CDeviceConfig::OnShowSnmpSettingsDlg,
         {"m_pcheckBox_EnableV1", "m_pcheckBox_EnableV2"}},
        {"UPnP", "m_pUPnPBtn", &CDeviceConfig::OnShowUPnPSettingsDlg, {"m_pcheckBox_EnableUPnP"}},
    };
    std::vector<DizidTest::tagFormFinding> findings;
    int tries = 0;
    for (const char* device : {"dvr194", "ipc31"})
    {
        auto dialog = Open(LoggedIn(device));
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(s_nFormNetworkRow);
        DizidTest::CSubDialogDriver driver;
        for (const tagService& service : services)
        {
            if (Find(*dialog, service.button)->isHidden())
                continue;
            DizidTest::tagSubDialogTarget target{std::string(device) + " " + service.name + " dialog",
                                                 [&dialog, open = service.open] { (dialog.get()->*open)(); },
                                                 service.switches, [&dialog] { dialog->ClickSaveBtn(); },
                                                 [this, device] { return ConfigWrites(device); }};
            if (std::string(service.name) == "e-mail")
                target.companions = EmailCompanions();
            tries += driver.TryEveryField(target, findings);
        }
        const DizidTest::CBoxCloser discard;
        dialog->OnClose();
    }
    const std::string unexplained = DizidTest::Unexplained(findings, s_openFindings);
    EXPECT_TRUE(unexplained.empty()) << tries << " tries:\n" << unexplained;
    EXPECT_GT(tries, 0);
}

// Controls the reachability tour has not shown usable on any device yet, each with why.
const char* const s_pNoDeviceService =
    "the page hides its row on every device: its dialog keeps nothing of the device's";
const std::map<std::string, const char*> s_notYetReached = {
    {"CDeviceConfig/m_pReadAgainBtn",
     "shown only for a page whose read failed (ARefusedReadIsShownAndReadAgain)"},
    {"CDeviceConfig/m_pCancelBtn", "the frame's own key, not used by this dialog"},
    {"CDeviceConfig/m_pConfirmBtn", "the frame's own key, not used by this dialog"},
    {"CDeviceConfig/m_pLeftBtn", "the frame's own key, not used by this dialog"},
    {"CDeviceConfig/m_pCifBtn", "the frame's own key, not used by this dialog"},
    {"CDeviceConfig/m_p4CifBtn", "the frame's own key, not used by this dialog"},
    {"CDeviceConfig/m_plineEdit_DeviceType", "shows the device's value"},
    {"CDeviceConfig/m_plineEdit_ChannelNumber", "shows the device's value"},
    {"CDeviceConfig/m_plineEdit_HDDNumber", "shows the device's value"},
    {"CDeviceConfig/m_plineEdit_MAC", "shows the device's value"},
    {"CDeviceConfig/m_plineEdit_MAC_6", "shows the device's value"},
    {"CDeviceConfig/m_plineEdit_AlarmInNumber", "shows the device's value"},
    {"CDeviceConfig/m_plineEdit_AlarmOutNumber", "shows the device's value"},
    {"CDeviceConfig/m_pBtnBonjour", s_pNoDeviceService},
    {"CDeviceConfig/m_pBtnHTTPS", s_pNoDeviceService},
    {"CDeviceConfig/m_pBtnQos", s_pNoDeviceService},
    {"CDeviceConfig/m_pBtnSOCKS", s_pNoDeviceService},
    {"CDeviceConfig/m_pHDDDeleteBtn",
     "enabled by a disk in the invalid state, which no device of the site holds yet"},
    {"CDeviceConfig/m_pUserRemoveBtn",
     "the tour chooses the first account, the administrator, whom no one removes"},
    {"CDeviceConfig/m_pcomboBox_ATM_Num", "holds the one ATM input there is, ATM1"},
    {"CDeviceConfig/m_plineEdit_AlarmInIP",
     "shows the chosen input's source: Local or its IP device's address"},
    {"CDeviceConfig/m_plineEdit_AlarmOutIP",
     "shows the chosen output's source: Local or its IP device's address"},
};

// Each control of every page the devices list usable (shown and enabled) on some device of the
// site, in some state its boxes and tabs give.
TEST_F(CDeviceConfigFormSimTest, EveryControlIsUsableOnSomeDevice)
{
    DizidTest::CReachability reach;
    for (const char* device : s_devices)
    {
        auto dialog = Open(LoggedIn(device));
        const DizidTest::CBoxCloser answers;
        EachPage(*dialog, [&](int, const std::string& page)
                 { DizidTest::TryBoxes(dialog.get(), std::string(device) + " " + page, reach); });
        dialog->OnClose();
    }
    const std::string unlisted = reach.Unlisted(s_notYetReached);
    EXPECT_TRUE(unlisted.empty()) << "never usable on any device of the site:\n" << unlisted;
    EXPECT_GT(reach.Count(), 0u);
}
