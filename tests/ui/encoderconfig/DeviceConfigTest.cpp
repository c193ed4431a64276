// The dialog over stand-in device calls: what construction and the first load ask, the Status
// page's texts and rate rows, and flow-test results arriving from another thread.
#include "EncoderFixture.h"

#include "platform/DevPanel/DevPanel.h"
#include "ui/encoderconfig/DeviceConfigOpener.h"

#include "support/Pump.h"
#include "support/QtPrint.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <map>
#include <thread>

using namespace EncoderTest;
using namespace qDizid::EncoderConfig;

namespace
{
constexpr int s_nUser = 5;

class CDeviceConfigTest : public ::testing::Test
{
protected:
    void Seed(const DEZ_DEVICECFG_V40& device) { m_sim.records.Seed(DEZ_GET_DEVICECFG_V40, 0, device); }
    void SeedCards(bool bonded, int cards)
    {
        tagDEZ_NETWORK_BONDING bonding;
        std::memset(&bonding, 0, sizeof(bonding));
        bonding.enabled = bonded ? 1 : 0;
        m_sim.records.Seed(DEZ_GET_NETWORK_BONDING, 0, bonding);
        DEZ_NETCFG_MULTI multi;
        std::memset(&multi, 0, sizeof(multi));
        multi.cardCount = static_cast<uint8_t>(cards);
        m_sim.records.Seed(DEZ_GET_NETCFG_MULTI, 0, multi);
    }
    std::unique_ptr<CDeviceConfig> Open()
    {
        auto dialog = std::make_unique<CDeviceConfig>(s_nUser, nullptr, m_sim.Bind());
        m_bShown = dialog->ShowDeviceInfo();
        return dialog;
    }
    static void Deliver(const tagFlowStart& start, uint32_t sent, uint32_t received)
    {
        tagDEZ_FLOW_INFO info;
        std::memset(&info, 0, sizeof(info));
        info.sentKbps = sent;
        info.receivedKbps = received;
        // The SDK calls back on a thread of its own.
        std::thread sdk([&] { start.callback(0, &info, start.target); });
        sdk.join();
    }

    tagDeviceStandIns m_sim;
    bool m_bShown = false;
};
} // namespace

TEST_F(CDeviceConfigTest, ConstructionAsksTheDeviceNothing)
{
    Seed(DeviceRecord(194));
    CDeviceConfig dialog(s_nUser, nullptr, m_sim.Bind());
    EXPECT_TRUE(m_sim.records.Calls().empty());
    EXPECT_EQ(m_sim.capabilityQueries.load(), 0);
    EXPECT_TRUE(m_sim.flowStarts.empty());
    // Every page is listed until the device is known; saving, the device actions, adding a user
    // and the searches with their backups are offered, the other page actions wait for their page.
    EXPECT_EQ(ShownPages(dialog), std::string(15, '1'));
    QWidget* form = Find(dialog, "m_pListWidget")->parentWidget();
    QStringList offered = {"m_pSaveBtn",    "m_pRebootBtn",    "m_pDefaultBtn",   "m_ppushButton_Update",
                           "m_pUserAddBtn", "m_pImportCfgBtn", "m_pExportCfgBtn", "m_pBtnSet"};
    offered << "m_pLogSearchBtn"
            << "m_pBtnBackupRemoteLog"
            << "m_pLogBackupBtn"
            << "m_pFileSearchBtn"
            << "m_pFileBackupBtn"
            << "m_pSnapshotSearchBtn"
            << "m_pBtnExportPic";
    // The channel page's actions that need no selected channel.
    offered += {"m_pDigitalAddBtn", "m_pRefreshBtn", "m_pProManageBtn", "m_ppushButton_zero_settings"};
    // The Network page's service buttons (rows of services the device lacks are hidden later).
    offered +=
        {"pNTPBtn",    "pDDNSBtn",   "pAdvanceBtn",   "pEmailBtn", "pPPOEBtn",    "m_pWifiBtn", "m_pFtpBtn",
         "m_pSnmpBtn", "m_pUPnPBtn", "m_pBtnBonjour", "m_pBtnQos", "m_pBtnSOCKS", "m_pBtnHTTPS"};
    // The form holds the page list and the dialog's buttons; each page is built at its first
    // showing (PagesAreBuiltAndReadWhenFirstShown).
    EXPECT_EQ(Find<QStackedWidget>(dialog, "m_pStackedWidget")->count(), 0);
    EXPECT_EQ(form->findChildren<QPushButton*>().size(), 6); // with Read Again, shown for an unread page
    EXPECT_EQ(dialog.size(), QSize(900, 660));
}

// A page is built and read when first shown, once: opening reads the Status page's records alone,
// showing General reads its own, showing it again reads nothing.
TEST_F(CDeviceConfigTest, PagesAreBuiltAndReadWhenFirstShown)
{
    using namespace qDizid::EncoderConfig;
    DEZ_DEVICECFG_V40 device = DeviceRecord(194);
    SetText(device.devName, sizeof(device.devName), "lobby");
    Seed(device);
    auto dialog = Open();
    ASSERT_TRUE(m_bShown);
    // Shown, it names its device.
    EXPECT_EQ(dialog->GetTitle(), "DVR-7 - Device Configuration");
    EXPECT_EQ(dialog->windowTitle(), "DVR-7 - Device Configuration");
    auto* stack = Find<QStackedWidget>(*dialog, "m_pStackedWidget");
    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(stack->currentWidget()->objectName(), "page_Status");
    EXPECT_EQ(dialog->findChild<QWidget*>("page_General"), nullptr);
    EXPECT_EQ(dialog->findChild<QWidget*>("m_plineEdit_DeviceName"), nullptr);
    const size_t opened = m_sim.records.Calls().size();

    ShowPages(*dialog, {PageGeneral});
    EXPECT_EQ(stack->count(), 2);
    EXPECT_EQ(stack->currentWidget()->objectName(), "page_General");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_DeviceName"), "lobby");
    const size_t general = m_sim.records.Calls().size();
    EXPECT_GT(general, opened);
    ShowPages(*dialog, {PageStatus, PageGeneral});
    EXPECT_EQ(stack->count(), 2);
    EXPECT_EQ(m_sim.records.Calls().size(), general);
    EXPECT_TRUE(m_sim.records.Writes().empty());
}

TEST_F(CDeviceConfigTest, UnreadableDeviceParametersEndTheLoad)
{
    m_sim.records.Fail(DEZ_GET_DEVICECFG_V40, 7);
    auto dialog = Open();
    EXPECT_FALSE(m_bShown);
    ASSERT_EQ(m_sim.records.Calls().size(), 1u);
    EXPECT_EQ(m_sim.records.Calls()[0].command, unsigned(DEZ_GET_DEVICECFG_V40));
    EXPECT_EQ(m_sim.capabilityQueries.load(), 0);
    EXPECT_EQ(ShownPages(*dialog), std::string(15, '1')) << "no page gated";
}

// A dialog that did not open says why: a device that did not answer is told so, another refusal
// by its number.
TEST_F(CDeviceConfigTest, UnreadableDeviceParametersSayWhy)
{
    const struct
    {
        unsigned int error;
        bool silent;
    } cases[] = {{DEZ_ERR_TIMEOUT, true}, {DEZ_ERR_CONNECT, true}, {DEZ_ERR_UNSUPPORTED, false}};
    for (const auto& c : cases)
    {
        m_sim.records.Fail(DEZ_GET_DEVICECFG_V40, c.error);
        auto dialog = Open();
        EXPECT_FALSE(m_bShown);
        const QString reason = dialog->OpenFailure();
        EXPECT_EQ(reason.startsWith("The device did not answer. "), c.silent) << reason.toStdString();
        EXPECT_TRUE(reason.contains(QString("Error code is %1.").arg(c.error))) << reason.toStdString();
    }
    m_sim.records.Heal(DEZ_GET_DEVICECFG_V40);
    Seed(DeviceRecord(194));
    m_sim.loginName.reset();
    EXPECT_TRUE(Open()->OpenFailure().isEmpty()) << "a read that worked names no reason";
}

TEST_F(CDeviceConfigTest, UnknownDeviceIsNotShown)
{
    Seed(DeviceRecord(194));
    m_sim.loginName.reset();
    auto dialog = Open();
    EXPECT_FALSE(m_bShown);
    EXPECT_TRUE(m_sim.flowStarts.empty());
}

TEST_F(CDeviceConfigTest, FirstLoadReadsAndWritesNothing)
{
    Seed(DeviceRecord(194));
    auto dialog = Open();
    ASSERT_TRUE(m_bShown);
    // Device parameters, IP channels, IP alarm outputs, users, then the two network records.
    std::vector<unsigned int> reads;
    for (const auto& call : m_sim.records.Calls())
        reads.push_back(call.command);
    const std::vector<unsigned int> expected = {DEZ_GET_DEVICECFG_V40,   DEZ_GET_IPPARACFG_V40,
                                                DEZ_GET_IPALARMOUTCFG,   DEZ_GET_USERCFG_V30,
                                                DEZ_GET_NETWORK_BONDING, DEZ_GET_NETCFG_MULTI};
    EXPECT_EQ(reads, expected);
    EXPECT_EQ(m_sim.capabilityQueries.load(), 64 + 2) << "64 channel abilities, basic, alarm";
    auto* list = Find<QListWidget>(*dialog, "m_pListWidget");
    for (int row = 0; row < list->count(); ++row)
        list->setCurrentRow(row);
    EXPECT_TRUE(m_sim.records.Writes().empty());
}

TEST_F(CDeviceConfigTest, StatusShowsTheDeviceParameters)
{
    DEZ_DEVICECFG_V40 device = DeviceRecord(194);
    // Both texts fill their fields with no terminator: shown whole, nothing beyond.
    std::memcpy(device.devTypeName, "ABCDEFGHIJKLMNOPQRSTUVWX", 24);
    const std::string serial(48, 'S');
    std::memcpy(device.devSerial, serial.data(), 48);
    device.devSoftwareVersion[0] = (3u << 24) | (1u << 16) | 5u;
    device.devSoftwareVersion[1] = (14u << 16) | (4u << 8) | 23u;
    device.devDspVersion[0] = (5u << 16) | 2u;
    device.devDspVersion[1] = (2016u << 16) | (1u << 8) | 9u;
    device.devPanelVersion = 1;
    device.devHardwareVersion = 0x200;
    Seed(device);
    auto dialog = Open();
    ASSERT_TRUE(m_bShown);
    EXPECT_EQ(Text(*dialog, "m_plineEdit_DeviceType"), "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_SerialNumber"), QString::fromStdString(serial));
    EXPECT_EQ(Text(*dialog, "m_plineEdit_ChannelNumber"), "16");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_HDDNumber"), "1");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_AlarmInNumber"), "4");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_AlarmOutNumber"), "2");
    EXPECT_EQ(Text(*dialog, "m_plabel_Version"), "V3.1.5 build 140423");
    // A four-digit build year shows its last two digits, 2016 included.
    EXPECT_EQ(Text(*dialog, "m_plabel_EncodeVersion"), "V5.2 build 160109");
    EXPECT_EQ(Text(*dialog, "m_plabel_PanelVersion"), "V1");
    EXPECT_EQ(Text(*dialog, "m_plabel_HardwareVersion"), "0x200");
    EXPECT_FALSE(Find<QLineEdit>(*dialog, "m_plineEdit_ChannelNumber")->isEnabled());
    EXPECT_TRUE(Find<QLineEdit>(*dialog, "m_plineEdit_SerialNumber")->isReadOnly());
}

TEST_F(CDeviceConfigTest, HybridEncoderKeepsFewStatusRows)
{
    using namespace qDizid::EncoderConfig;
    DEZ_DEVICECFG_V40 device = DeviceRecord(2301);
    device.devSoftwareVersion[0] = (2u << 16) | 1u;
    Seed(device);
    auto dialog = Open();
    ShowPages(*dialog, {PageGeneral});
    ASSERT_TRUE(m_bShown);
    for (const char* name : {"label_7", "m_plineEdit_HDDNumber", "m_plabel_EncodeVersion",
                             "m_plabel_HardwareVersion", "m_pDefaultBtn", "m_plineEdit_DeviceNumber"})
        EXPECT_TRUE(Find(*dialog, name)->isHidden()) << name;
    for (const char* name :
         {"m_plineEdit_DeviceType", "m_plineEdit_SerialNumber", "m_plabel_Version", "m_pSaveBtn"})
        EXPECT_FALSE(Find(*dialog, name)->isHidden()) << name;
    EXPECT_EQ(Text(*dialog, "m_plabel_Version"), "V2.1 build 000000");
    const QString status = Text(*dialog, "m_pStatusInfoLabel");
    EXPECT_TRUE(status.contains("Display device information, "));
    EXPECT_FALSE(status.contains("including device type")) << "the first sentence only";
    EXPECT_EQ(ShownPages(*dialog).substr(10, 2), "00") << "no Holiday, no Other";
}

TEST_F(CDeviceConfigTest, Server200RefillsItsLists)
{
    Seed(DeviceRecord(200));
    // The daylight-saving tab stays: the device gives its record.
    m_sim.records.Seed(DEZ_GET_ZONEANDDST, 0, DEZ_ZONEANDDST{});
    auto dialog = Open();
    ShowPages(*dialog, {PageOther, PageException, PageLog});
    ASSERT_TRUE(m_bShown);
    auto* modes = Find<QComboBox>(*dialog, "m_pcomboBox_Model");
    ASSERT_EQ(modes->count(), 2);
    EXPECT_EQ(modes->itemData(1).toInt(), 4);
    auto* exceptions = Find<QComboBox>(*dialog, "m_pcomboBox_ExceptionType");
    ASSERT_EQ(exceptions->count(), 3);
    EXPECT_EQ(exceptions->itemText(2), "Illegal Access");
    EXPECT_EQ(exceptions->itemData(2).toInt(), 4);
    EXPECT_EQ(Find<QTabWidget>(*dialog, "m_pTabWidgetOther")->count(), 2);
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pMainTypecomboBox")->count(), 4);
    EXPECT_TRUE(m_sim.flowStarts.empty()) << "no network status on this type";
    EXPECT_TRUE(m_sim.records.Writes().empty());
}

TEST_F(CDeviceConfigTest, RateRowsFollowTheCards)
{
    struct tagRow
    {
        const char* what;
        bool bonded;
        int cards;
        std::vector<int> handles;
        std::vector<int32_t> cardsTested;
        QString firstCaption;
        bool firstRowShown;
        bool secondRowShown;
    };
    const tagRow rows[] = {
        {"bonded", true, 2, {7}, {DEZ_FLOW_CARD_BONDING}, "bonding:", true, false},
        {"two cards", false, 2, {7, 8}, {1, 0}, "LAN1:", true, true},
        {"one card", false, 1, {7}, {0}, "LAN1:", true, false},
        {"second test refused", false, 2, {-1, 8}, {1, 0}, "LAN1:", true, false},
        {"first test refused", false, 1, {-1}, {0}, "LAN1:", false, false},
    };
    for (const tagRow& row : rows)
    {
        m_sim.flowStarts.clear();
        m_sim.flowHandles = row.handles;
        Seed(DeviceRecord(194));
        SeedCards(row.bonded, row.cards);
        auto dialog = Open();
        ASSERT_TRUE(m_bShown) << row.what;
        std::vector<int32_t> tested;
        for (const tagFlowStart& start : m_sim.flowStarts)
        {
            tested.push_back(start.cardIndex);
            EXPECT_EQ(start.interval, 10u) << row.what;
        }
        EXPECT_EQ(tested, row.cardsTested) << row.what;
        EXPECT_EQ(Text(*dialog, "label_36"), row.firstCaption) << row.what;
        EXPECT_EQ(!Find(*dialog, "m_pLan1FlowLable")->isHidden(), row.firstRowShown) << row.what;
        EXPECT_EQ(!Find(*dialog, "m_pLan2FlowLable")->isHidden(), row.secondRowShown) << row.what;
        EXPECT_EQ(!Find(*dialog, "label_37")->isHidden(), row.secondRowShown) << row.what;
    }
}

TEST_F(CDeviceConfigTest, RatesArriveUntilTheDialogCloses)
{
    Seed(DeviceRecord(194));
    SeedCards(false, 2);
    auto dialog = Open();
    ASSERT_TRUE(m_bShown);
    ASSERT_EQ(m_sim.flowStarts.size(), 2u);
    const tagFlowStart second = m_sim.flowStarts[0];
    const tagFlowStart first = m_sim.flowStarts[1];
    Deliver(first, 1000, 2000);
    Deliver(second, 30, 40);
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return Text(*dialog, "label_42") == "Rev:40kbps"; }));
    EXPECT_EQ(Text(*dialog, "m_pLan1FlowLable"), "Send:1000kbps");
    EXPECT_EQ(Text(*dialog, "label_41"), "Rev:2000kbps");
    EXPECT_EQ(Text(*dialog, "m_pLan2FlowLable"), "Send:30kbps");

    // A reading queued as the dialog closes is not shown; each test is stopped on its own.
    Deliver(first, 5, 6);
    dialog->OnClose();
    DizidTest::Pump();
    EXPECT_EQ(Text(*dialog, "m_pLan1FlowLable"), "Send:1000kbps");
    // The second card's test started first (handle 7), the first card's got 8.
    EXPECT_EQ(m_sim.flowStops, (std::vector<int>{8, 7}));
    dialog.reset();
    EXPECT_EQ(m_sim.flowStops.size(), 2u) << "nothing stopped twice";
}

// A device may report a reading before its test's start has returned: that reading shows (the
// Status page once showed the second card's rates beside an empty first row).
TEST_F(CDeviceConfigTest, ReadingsThatCameAsTheTestsStartedShow)
{
    Seed(DeviceRecord(194));
    SeedCards(false, 2);
    m_sim.onFlowStart = [](const tagFlowStart& start)
    { start.cardIndex == 0 ? Deliver(start, 1000, 2000) : Deliver(start, 30, 40); };
    auto dialog = Open();
    ASSERT_TRUE(m_bShown);
    EXPECT_TRUE(DizidTest::PumpUntil(
        [&]
        { return Text(*dialog, "label_41") == "Rev:2000kbps" && Text(*dialog, "label_42") == "Rev:40kbps"; }))
        << Text(*dialog, "label_41") << " / " << Text(*dialog, "label_42");
    EXPECT_EQ(Text(*dialog, "m_pLan1FlowLable"), "Send:1000kbps");
    EXPECT_EQ(Text(*dialog, "m_pLan2FlowLable"), "Send:30kbps");
}

namespace
{
std::string BasicDocument(const char* localVout)
{
    return std::string("<BasicCapability version=\"2.0\"><SoftwareCapability>"
                       "<VideoOutScaleConfig>1</VideoOutScaleConfig><IPCPlug>1</IPCPlug>") +
           (localVout ? std::string("<LocalVout><mainVoutType opt=\"") + localVout + "\"/></LocalVout>"
                      : "") +
           "</SoftwareCapability></BasicCapability>";
}

QStringList Items(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}
} // namespace

TEST_F(CDeviceConfigTest, GeneralShowsTheDeviceRecordsOnce)
{
    DEZ_DEVICECFG_V40 device = DeviceRecord(194);
    std::memcpy(device.devName, "0123456789abcdefghijklmnopqrstuv", 32); // the whole field, no terminator
    device.devNumber = 0;
    device.devOverwrite = 1;
    device.reserved1[3] = 2; // plug and play: neither off nor on
    Seed(device);
    DEZ_SCALECFG scale;
    std::memset(&scale, 0, sizeof(scale));
    scale.mainScale = 1;
    m_sim.records.Seed(tagEncoderDeviceCalls::s_nScaleRecord, 0, scale);
    tagDEZ_SYNCHRONOUS_IPC synchronous;
    std::memset(&synchronous, 0, sizeof(synchronous));
    synchronous.enabled = 2;
    m_sim.records.Seed(DEZ_GET_SYNCHRONOUS_IPC, 0, synchronous);
    tagDEZ_MENU_OUTPUT_MODE menu;
    std::memset(&menu, 0, sizeof(menu));
    menu.mode = 2;
    m_sim.records.Seed(DEZ_GET_MENU_OUTPUT_MODE, 0, menu);
    m_sim.basicDocument = BasicDocument("HDMI,VGA,HDMI/VGA");
    auto dialog = Open();
    ASSERT_TRUE(m_bShown);
    const size_t before = m_sim.records.Calls().size();
    Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(1);
    EXPECT_EQ(m_sim.records.Calls().size(), before + 3) << "scaling, synchronisation, menu output";

    EXPECT_EQ(Text(*dialog, "m_plineEdit_DeviceName"), "0123456789abcdefghijklmnopqrstuv");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_DeviceNumber"), "0");
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pcomboBox_RecordReplace")->currentText(), "Yes");
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pcomboBox_MainScale")->currentText(), "Enable");
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pcomboBox_SubScale")->currentText(), "Disable");
    auto* plug = Find<QCheckBox>(*dialog, "m_pcheckBox_IPCPlug");
    EXPECT_FALSE(plug->isHidden());
    EXPECT_FALSE(plug->isChecked());
    auto* synchronise = Find<QCheckBox>(*dialog, "m_pcheckBox_SynchronousIPC");
    EXPECT_FALSE(synchronise->isHidden());
    EXPECT_FALSE(synchronise->isChecked()) << "only 1 means on";
    // The device's options in the page's order; HDMI and HDMI/VGA share code 2, the first wins.
    auto* menuBox = Find<QComboBox>(*dialog, "m_pcomboBox_MenuOutPutMode");
    EXPECT_EQ(Items(menuBox), (QStringList{"HDMI", "HDMI/VGA", "VGA"}));
    EXPECT_EQ(menuBox->currentText(), "HDMI");
    EXPECT_EQ(dialog->findChild<QLabel*>("m_pReadFailureLabel"), nullptr);

    Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(0);
    Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(1);
    EXPECT_EQ(m_sim.records.Calls().size(), before + 3) << "read once";
    EXPECT_TRUE(m_sim.records.Writes().empty());
}

TEST_F(CDeviceConfigTest, GeneralMenuOutputRowAndFailedReads)
{
    struct tagRow
    {
        const char* what;
        int type;
        const char* localVout;
        bool rowShown;
    };
    const tagRow rows[] = {
        {"auto alone", 194, "auto", false},
        {"HDMI alone", 194, "HDMI", true},
        {"no local output", 194, nullptr, false},
        {"hybrid encoder", 2301, "auto,HDMI", false},
    };
    for (const tagRow& row : rows)
    {
        Seed(DeviceRecord(row.type));
        m_sim.basicDocument = BasicDocument(row.localVout);
        auto dialog = Open();
        ASSERT_TRUE(m_bShown) << row.what;
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(1);
        EXPECT_EQ(!Find(*dialog, "m_pcomboBox_MenuOutPutMode")->isHidden(), row.rowShown) << row.what;
        EXPECT_EQ(!Find(*dialog, "m_plabel_MenuOutPutMode")->isHidden(), row.rowShown) << row.what;
        // The scaling record was never seeded: its failed read is named on the page.
        auto* failures = dialog->findChild<QLabel*>("m_pReadFailureLabel");
        ASSERT_NE(failures, nullptr) << row.what;
        // Records refused for one reason share its sentence.
        EXPECT_TRUE(failures->text().startsWith("Not read from the device: Scaling parameters"))
            << failures->text();
        EXPECT_TRUE(failures->text().endsWith(". Device doesn't support this function.")) << failures->text();
        EXPECT_EQ(Find<QComboBox>(*dialog, "m_pcomboBox_MainScale")->currentText(), "Disable");
    }
}

// A device with one output besides "auto" shows its row with the device's mode, or no choice for a
// mode the list lacks, and a save leaves the record as read.
TEST_F(CDeviceConfigTest, ASingleMenuOutputShowsTheDevicesMode)
{
    const struct
    {
        uint8_t mode;
        const char* shown;
    } rows[] = {{2, "HDMI"}, {3, ""}};
    for (const auto& row : rows)
    {
        Seed(DeviceRecord(194));
        tagDEZ_MENU_OUTPUT_MODE menu;
        std::memset(&menu, 0, sizeof(menu));
        menu.mode = row.mode;
        m_sim.records.Seed(DEZ_GET_MENU_OUTPUT_MODE, 0, menu);
        m_sim.basicDocument = BasicDocument("HDMI");
        auto dialog = Open();
        ASSERT_TRUE(m_bShown);
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(1);
        auto* menuBox = Find<QComboBox>(*dialog, "m_pcomboBox_MenuOutPutMode");
        EXPECT_EQ(Items(menuBox), QStringList{"HDMI"});
        EXPECT_EQ(menuBox->currentText(), row.shown) << "mode " << int(row.mode);
        dialog->ClickSaveBtn();
        EXPECT_TRUE(m_sim.records.Writes().empty()) << "mode " << int(row.mode);
    }
}

TEST_F(CDeviceConfigTest, DaylightSavingFieldsFollowTheirSwitch)
{
    CDeviceConfig dialog(s_nUser, nullptr, m_sim.Bind());
    ShowPages(dialog, {PageOther});
    auto* enable = Find<QCheckBox>(dialog, "m_pChkBoxEnableDST");
    const char* const fields[] = {"m_pStartMonthComboBox", "m_pspinBoxEndHour", "m_pLabelDSTStopTimeMin",
                                  "m_pComboBoxDSTBias"};
    for (const char* name : fields)
        EXPECT_FALSE(Find(dialog, name)->isEnabled()) << name;
    auto* startMonth = Find<QComboBox>(dialog, "m_pStartMonthComboBox");
    auto* endMonth = Find<QComboBox>(dialog, "m_pEndMonthComboBox");
    ASSERT_EQ(startMonth->currentIndex(), endMonth->currentIndex()) << "a record never set";
    enable->setCheckState(Qt::Checked);
    for (const char* name : fields)
        EXPECT_TRUE(Find(dialog, name)->isEnabled()) << name;
    // Switched on, it offers a span Save takes, never one month to the same month.
    EXPECT_EQ(startMonth->currentText(), "March");
    EXPECT_EQ(endMonth->currentText(), "October");
    enable->setTristate(true);
    enable->setCheckState(Qt::PartiallyChecked);
    for (const char* name : fields)
        EXPECT_FALSE(Find(dialog, name)->isEnabled()) << name;
    EXPECT_TRUE(enable->isEnabled());
}

namespace
{
struct tagUser
{
    int entry;
    const char* name;
    int level;
    const char* address;
};

DEZ_USER_V30 Users(const std::vector<tagUser>& users)
{
    DEZ_USER_V30 record;
    std::memset(&record, 0, sizeof(record));
    record.recordLength = sizeof(record);
    for (const tagUser& user : users)
    {
        DEZ_USER_INFO_V30& entry = record.users[user.entry];
        SetText(entry.name, sizeof(entry.name), user.name);
        SetText(entry.password, sizeof(entry.password), "secret");
        entry.level = static_cast<uint8_t>(user.level);
        SetText(entry.boundAddress.ipv4, sizeof(entry.boundAddress.ipv4), user.address);
        const uint8_t mac[6] = {0x00, 0x1A, 0xBC, 0xDE, 0xF0, static_cast<uint8_t>(user.entry)};
        std::memcpy(entry.boundMac, mac, sizeof(mac));
    }
    return record;
}

QStringList Column(QTreeView* view, int column)
{
    QStringList texts;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        texts << view->model()->index(row, column).data().toString();
    return texts;
}
} // namespace

TEST_F(CDeviceConfigTest, UserPageViewFollowsTheLoginLevel)
{
    const std::string longName(32, 'n');
    const DEZ_USER_V30 users = Users({{0, "root", 255, "0.0.0.0"},
                                      {2, "op", 1, "10.0.0.5"},
                                      {5, "late", 255, "0.0.0.0"},
                                      {6, longName.c_str(), 2, "0.0.0.0"},
                                      {7, "odd", 9, "0.0.0.0"}});
    struct tagRow
    {
        const char* login;
        QStringList names;
    };
    const tagRow rows[] = {
        {"root",
         {"root", "op", "late", QString::fromStdString(longName), "odd"}}, // 255 in entry 0: administrator
        {"op", {"op"}},                                                    // operator: own row only
        {"late", {"late"}},                                                // 255 in another entry
        {"nobody",
         {"root", "op", "late", QString::fromStdString(longName), "odd"}},        // no entry: administrator
        {"odd", {"root", "op", "late", QString::fromStdString(longName), "odd"}}, // unlisted level
    };
    for (const tagRow& row : rows)
    {
        Seed(DeviceRecord(194));
        m_sim.records.Seed(DEZ_GET_USERCFG_V30, 0, users);
        m_sim.loginName = std::string(row.login);
        auto dialog = Open();
        ASSERT_TRUE(m_bShown);
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(5);
        auto* view = Find<QTreeView>(*dialog, "m_pUserTreeView");
        EXPECT_EQ(Column(view, 0), row.names) << row.login;
        if (row.names.size() == 5)
        {
            EXPECT_EQ(Column(view, 1),
                      (QStringList{"Administrator", "Operator", "Guest", "Administrator", ""}));
            EXPECT_EQ(Column(view, 2)[1], "10.0.0.5");
            EXPECT_EQ(Column(view, 3)[1], "00:1a:bc:de:f0:02");
        }
    }
}

TEST_F(CDeviceConfigTest, GuestAccountPrioritiesAreShownOnly)
{
    Seed(DeviceRecord(194));
    m_sim.records.Seed(
        DEZ_GET_USERCFG_V30, 0,
        Users({{0, "admin", 2, "0.0.0.0"}, {1, "guest", 0, "0.0.0.0"}, {3, "op", 1, "0.0.0.0"}}));
    m_sim.basicDocument = "<BasicCapability version=\"2.0\"><SoftwareCapability><GuestUser>1</GuestUser>"
                          "</SoftwareCapability></BasicCapability>";
    auto dialog = Open();
    ASSERT_TRUE(m_bShown);
    Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(5);
    auto* view = Find<QTreeView>(*dialog, "m_pUserTreeView");
    EXPECT_EQ(Column(view, 1), (QStringList{"Administrator", "Guest", "Guest"}));
    EXPECT_FALSE(dialog->IsDirty()) << "the device's levels stay in the record";
    EXPECT_TRUE(m_sim.records.Writes().empty());
}

namespace
{
// Four own alarm outputs and IP alarm-output entries 0, 1 and 7 (IP devices 1, 2, 3 on IP
// channels 1, 2, 3); the exception record as given.
void SeedAlarmOutputs(DizidTest::CFakeConfigSdk& records)
{
    for (int output = 0; output < 4; ++output)
    {
        DEZ_ALARMOUTCFG_V30 record;
        std::memset(&record, 0, sizeof(record));
        record.size = sizeof(record);
        records.Seed(DEZ_GET_ALARMOUTCFG_V30, output, record);
    }
    auto ipParams = std::make_unique<tagDEZ_IPPARACFG_V40>();
    std::memset(ipParams.get(), 0, sizeof(*ipParams));
    for (int channel = 0; channel < 3; ++channel)
        ipParams->ipChanSources[channel].direct.srcDevIndex = static_cast<uint8_t>(channel + 1);
    records.Seed(DEZ_GET_IPPARACFG_V40, 0, *ipParams);
    DEZ_IPALARMOUTCFG ipOutputs;
    std::memset(&ipOutputs, 0, sizeof(ipOutputs));
    ipOutputs.outputs[0] = {1, 1, {}};
    ipOutputs.outputs[1] = {2, 1, {}};
    ipOutputs.outputs[7] = {3, 2, {}};
    records.Seed(DEZ_GET_IPALARMOUTCFG, 0, ipOutputs);
}

QStringList Ticked(QTreeView* view)
{
    QStringList ticked;
    auto* model = static_cast<QStandardItemModel*>(view->model());
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->item(row)->checkState() == Qt::Checked)
            ticked << model->item(row)->text();
    return ticked;
}
} // namespace

TEST_F(CDeviceConfigTest, ExceptionRowsCarryTheirOwnFlags)
{
    DEZ_DEVICECFG_V40 device = DeviceRecord(194);
    device.devCounts[DEZ_DEVCOUNT_ALARM_OUT] = 4;
    Seed(device);
    SeedAlarmOutputs(m_sim.records);
    DEZ_EXCEPTION_V30 exceptions;
    std::memset(&exceptions, 0, sizeof(exceptions));
    exceptions.size = sizeof(exceptions);
    exceptions.handles[0].excActions = 0x01 | 0x02 | 0x08 | 0x40; // two bits the page does not show
    exceptions.handles[0].reserved[1] = 1;                        // own output 2
    exceptions.handles[0].reserved[32 + 7] = 1;                   // IP entry 7, the table's last row
    exceptions.handles[2].excActions = 0x04;
    m_sim.records.Seed(DEZ_GET_EXCEPTIONCFG_V30, 0, exceptions);
    auto dialog = Open();
    ASSERT_TRUE(m_bShown);
    Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(7);
    auto* view = Find<QTreeView>(*dialog, "m_pAnalogTreeView");
    EXPECT_EQ(Column(view, 0), (QStringList{"A->1", "A->2", "A->3", "A->4", "D1->1", "D2->1", "D3->2"}));
    EXPECT_EQ(Ticked(view), (QStringList{"A->2", "D3->2"}));
    EXPECT_TRUE(Find<QCheckBox>(*dialog, "m_pExceptioncheckBox_Audio")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(*dialog, "m_pExceptioncheckBox_Alarmout")->isChecked());
    EXPECT_TRUE(view->isEnabled());

    // Away and back without a change: nothing differs from what the device sent.
    auto* types = Find<QComboBox>(*dialog, "m_pcomboBox_ExceptionType");
    types->setCurrentIndex(types->findData(2));
    EXPECT_FALSE(Find<QCheckBox>(*dialog, "m_pExceptioncheckBox_Upcenter")->isEnabled());
    EXPECT_TRUE(Find<QCheckBox>(*dialog, "m_pExceptioncheckBox_Upcenter")->isChecked());
    EXPECT_FALSE(view->isEnabled());
    types->setCurrentIndex(0);
    EXPECT_FALSE(dialog->IsDirty()) << "hidden bits and the upload bit of type 2 kept";
    EXPECT_EQ(Ticked(view), (QStringList{"A->2", "D3->2"}));

    // A row ticked stays ticked across a switch, and marks the record changed.
    auto* model = static_cast<QStandardItemModel*>(view->model());
    model->item(5)->setCheckState(Qt::Checked);
    types->setCurrentIndex(1);
    EXPECT_TRUE(Ticked(view).isEmpty());
    types->setCurrentIndex(0);
    EXPECT_EQ(Ticked(view), (QStringList{"A->2", "D2->1", "D3->2"}));
    EXPECT_TRUE(dialog->IsDirty());
    EXPECT_TRUE(m_sim.records.Writes().empty());
    auto* pages = Find<QListWidget>(*dialog, "m_pListWidget");
    EXPECT_TRUE(pages->item(7)->text().endsWith(" *")) << "the page's record differs";

    // Saved from another page, the type still shown keeps what it shows: the box ticked last,
    // the row ticked before, and the bits the page does not show.
    Find<QCheckBox>(*dialog, "m_pExceptioncheckBox_Email")->setChecked(true);
    m_sim.records.Link(DEZ_GET_EXCEPTIONCFG_V30, DEZ_SET_EXCEPTIONCFG_V30);
    pages->setCurrentRow(0);
    QStringList notices;
    QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                     [&notices](const QString& text) { notices << text; });
    dialog->ClickSaveBtn();
    EXPECT_EQ(notices, QStringList{"Save successful."});
    const auto written = m_sim.records.Stored<DEZ_EXCEPTION_V30>(DEZ_GET_EXCEPTIONCFG_V30, 0);
    EXPECT_EQ(written.handles[0].excActions, 0x01u | 0x02u | 0x08u | 0x10u | 0x40u);
    EXPECT_EQ(written.handles[0].reserved[33], 1);
    EXPECT_EQ(written.handles[2].excActions, 0x04u);
    EXPECT_FALSE(pages->item(7)->text().endsWith(" *"));
}

TEST_F(CDeviceConfigTest, ExceptionTypesByDeviceType)
{
    struct tagRow
    {
        int type;
        QStringList items;
    };
    const tagRow rows[] = {
        {2301,
         {"HDD Full", "HDD Fault", "Network Broken", "Illegal Access", "Video Out Standard Mismatch",
          "Video Signal Exception"}},
        {200, {"HDD Fault", "Network Broken", "Illegal Access"}},
        {194,
         {"HDD Full", "HDD Fault", "Network Broken", "IP Address Conflict", "Illegal Access",
          "Video Out Standard Mismatch", "Video Signal Exception", "Record | Capture Exception",
          "Array Exception", "Input/recording resolution mismatch"}},
    };
    for (const tagRow& row : rows)
    {
        Seed(DeviceRecord(row.type));
        DEZ_EXCEPTION_V30 exceptions;
        std::memset(&exceptions, 0, sizeof(exceptions));
        exceptions.handles[1].excActions = 0x10;
        m_sim.records.Seed(DEZ_GET_EXCEPTIONCFG_V30, 0, exceptions);
        auto dialog = Open();
        ASSERT_TRUE(m_bShown);
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(7);
        EXPECT_EQ(Items(Find<QComboBox>(*dialog, "m_pcomboBox_ExceptionType")), row.items) << row.type;
        // The first listed type is shown: on 200 that is entry 1.
        EXPECT_EQ(Find<QCheckBox>(*dialog, "m_pExceptioncheckBox_Email")->isChecked(), row.type == 200)
            << row.type;
        EXPECT_FALSE(dialog->IsDirty());
    }
}

namespace
{
QStringList ListTexts(QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

void SetSlot(tagDEZ_IPPARACFG_V40& record, int slot, uint8_t kind, uint8_t device, bool enabled,
             const char* address)
{
    DEZ_STREAM_MODE& mode = record.ipChanSources[slot];
    mode.srcKind = kind;
    mode.direct.srcDevIndex = device;
    mode.direct.online = enabled ? 1 : 0;
    if (kind == DEZ_SOURCE_KIND_IPSERVER)
        std::strcpy(mode.ipServer.serverAddress.ipv4, address);
    else if (kind == DEZ_SOURCE_KIND_VTDDNS)
        std::strcpy(mode.vtDdns.server, address);
}

// A channel record of a device without IP channels, every analog channel off.
std::unique_ptr<tagDEZ_IPPARACFG_V40> NoIpChannels()
{
    auto record = std::make_unique<tagDEZ_IPPARACFG_V40>();
    std::memset(record.get(), 0, sizeof(*record));
    return record;
}
} // namespace

TEST_F(CDeviceConfigTest, ChannelListsNumberBySlotAndSkipUnusableSlots)
{
    DEZ_DEVICECFG_V40 device = DeviceRecord(194);
    device.devCounts[DEZ_DEVCOUNT_ANALOG] = 6;
    Seed(device);
    auto ipParams = std::make_unique<tagDEZ_IPPARACFG_V40>();
    std::memset(ipParams.get(), 0, sizeof(*ipParams));
    ipParams->analogEnabled[4] = 1;
    SetSlot(*ipParams, 0, 0, 0, true, "");        // empty
    SetSlot(*ipParams, 2, 0, 3, false, "");       // IP device 3, disabled
    SetSlot(*ipParams, 3, 2, 0, true, "0.0.0.0"); // no server: skipped, the list goes on
    SetSlot(*ipParams, 4, 1, 0, true, "");        // a kind the page does not list
    SetSlot(*ipParams, 5, 5, 0, true, "0.0.0.0"); // kind 5 needs only an address
    SetSlot(*ipParams, 9, 0, 3, true, "");        // configured after the unusable slots
    SetSlot(*ipParams, 11, 2, 0, false, "10.0.0.9");
    m_sim.records.Seed(DEZ_GET_IPPARACFG_V40, 0, *ipParams);
    auto dialog = Open();
    ASSERT_TRUE(m_bShown);
    const size_t before = m_sim.records.Calls().size();
    Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(2);
    EXPECT_EQ(m_sim.records.Calls().size(), before + 1 + 16) << "protocol list and 16 custom protocols";

    auto* analog = Find<QListWidget>(*dialog, "m_pAnalogView");
    EXPECT_EQ(ListTexts(analog),
              (QStringList{"Camera 01", "Camera 02", "Camera 03", "Camera 04", "Camera 05", "Camera 06"}));
    EXPECT_EQ(analog->item(4)->data(Qt::UserRole).toInt(), 4);
    EXPECT_TRUE(analog->item(4)->data(Qt::UserRole + 1).toBool());
    EXPECT_FALSE(analog->item(5)->data(Qt::UserRole + 1).toBool());
    EXPECT_EQ(analog->currentRow(), 0);

    auto* digital = Find<QListWidget>(*dialog, "m_pDigitalView");
    EXPECT_EQ(ListTexts(digital),
              (QStringList{"IP Camera 03", "IP Camera 06", "IP Camera 10", "IP Camera 12"}));
    EXPECT_EQ(digital->item(2)->data(Qt::UserRole).toInt(), 9);
    EXPECT_FALSE(digital->item(0)->data(Qt::UserRole + 1).toBool());
    EXPECT_TRUE(m_sim.records.Writes().empty());
}

// The Channels page has no field of its own; what its lists change marks its entry, and a
// change undone leaves nothing differing.
TEST_F(CDeviceConfigTest, ChannelsEntryMarkedWhileItsRecordsDiffer)
{
    DEZ_DEVICECFG_V40 device = DeviceRecord(194);
    device.devCounts[DEZ_DEVCOUNT_ANALOG] = 2;
    Seed(device);
    m_sim.records.Seed(DEZ_GET_IPPARACFG_V40, 0, *NoIpChannels());
    auto dialog = Open();
    ASSERT_TRUE(m_bShown);
    auto* pages = Find<QListWidget>(*dialog, "m_pListWidget");
    pages->setCurrentRow(2);
    const QString title = pages->item(2)->text();
    auto* analog = Find<QListWidget>(*dialog, "m_pAnalogView");
    analog->item(1)->setSelected(true);
    auto* toggle = Find<QPushButton>(*dialog, "m_pAnalogChannelBtn");
    ASSERT_TRUE(toggle->isEnabled());
    toggle->click();
    EXPECT_EQ(pages->item(2)->text(), title + " *");
    toggle->click();
    EXPECT_EQ(pages->item(2)->text(), title);
    EXPECT_FALSE(dialog->IsDirty());
}

TEST_F(CDeviceConfigTest, ChannelCountsStayInsideTheRecord)
{
    DEZ_DEVICECFG_V40 device = DeviceRecord(194);
    device.devCounts[DEZ_DEVCOUNT_ANALOG] = 200;
    Seed(device);
    auto dialog = Open();
    ASSERT_TRUE(m_bShown);
    Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(2);
    EXPECT_EQ(Find<QListWidget>(*dialog, "m_pAnalogView")->count(), 64);
    EXPECT_EQ(Find<QListWidget>(*dialog, "m_pDigitalView")->count(), 0);
    EXPECT_EQ(Find<QListWidget>(*dialog, "m_pAnalogView")->item(63)->text(), "Camera 64");
}

TEST(EncoderUsageText, MbpsWithTwoDecimals)
{
    EXPECT_EQ(CDeviceConfig::UsageText(1536), "1.50 Mbps");
    EXPECT_EQ(CDeviceConfig::UsageText(0), "0.00 Mbps");
    EXPECT_EQ(CDeviceConfig::UsageText(0xFFFFFFFFu), "4194304.00 Mbps");
}

TEST_F(CDeviceConfigTest, ResourceUsagePollsWithOneTimerAndMarksFailures)
{
    Seed(DeviceRecord(194));
    tagVLKDEVICE_NET_USING_INFO usage;
    std::memset(&usage, 0, sizeof(usage));
    usage.previewKbps = 1536;
    usage.playbackKbps = 0;
    usage.ipChannelKbps = 2048;
    m_sim.records.Seed(DEZ_GET_NET_USING_INFO, 0, usage);
    auto dialog = Open();
    ASSERT_TRUE(m_bShown);
    auto polls = [&]
    {
        int count = 0;
        for (const auto& call : m_sim.records.Calls())
            count += call.command == unsigned(DEZ_GET_NET_USING_INFO) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(polls(), 0) << "no poll before the page is shown";
    auto* list = Find<QListWidget>(*dialog, "m_pListWidget");
    list->setCurrentRow(13);
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return Text(*dialog, "m_plabel_IPCModule") == "2.00 Mbps"; }));
    EXPECT_EQ(Text(*dialog, "m_plabel_Preview"), "1.50 Mbps");
    EXPECT_EQ(Text(*dialog, "m_plabel_Playback"), "0.00 Mbps");
    auto* timer = dialog->findChild<QTimer*>("m_pUsageTimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);

    // Another visit neither polls at once nor starts another timer; the poll goes on elsewhere.
    const int before = polls();
    list->setCurrentRow(0);
    list->setCurrentRow(13);
    EXPECT_EQ(polls(), before);
    EXPECT_EQ(dialog->findChildren<QTimer*>("m_pUsageTimer").size(), 1);

    m_sim.records.Fail(DEZ_GET_NET_USING_INFO, 7);
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return Text(*dialog, "m_plabel_Preview") == "--"; }));
    EXPECT_EQ(Text(*dialog, "m_plabel_IPCModule"), "--");
    EXPECT_TRUE(m_sim.records.Writes().empty());
}

TEST_F(CDeviceConfigTest, StalledDeviceKeepsTheWindowLiveAndItsLoadCancels)
{
    Seed(DeviceRecord(194));
    m_sim.records.Hold(DEZ_GET_IPPARACFG_V40);
    CDeviceConfig dialog(s_nUser, nullptr, m_sim.Bind());
    dialog.show();
    // While the device holds its answer the UI thread keeps turning (how fast is the bench's
    // business): the busy dialog is up and timer ticks arrive.
    int ticksWhileHeld = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout,
                     [&]
                     {
                         auto* busy = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                         if (m_sim.records.Waiting() != 1 || busy == nullptr || !busy->isVisible())
                             return;
                         if (++ticksWhileHeld == 30)
                         {
                             busy->reject();
                             m_sim.records.Release();
                         }
                     });
    watch.start(10);
    EXPECT_FALSE(dialog.ShowDeviceInfo()) << "a cancelled load shows nothing";
    watch.stop();
    EXPECT_GE(ticksWhileHeld, 30);
    EXPECT_EQ(m_sim.capabilityQueries.load(), 0) << "the load ended at the cancel";
    EXPECT_TRUE(m_sim.flowStarts.empty());
}

TEST(EncoderConfigOpener, RemoteSettingOpensTheRegisteredDialog)
{
    ASSERT_EQ(AB_REM_Init(), AB_REM_TRUE);
    AB_REM_DEVICE_INFO device{};
    AB_REM_SetDeviceDialog(nullptr, nullptr);
    int error = 0;
    EXPECT_EQ(AB_REM_ShowDeviceConfig(3, &device), AB_REM_FALSE);
    AB_REM_GetLastErrorInfo(&error);
    EXPECT_EQ(error, AB_REM_ERR_NOT_AVAILABLE);

    qDizid::EncoderConfig::RegisterDeviceDialog();
    // A log-in the SDK does not know: the device parameters cannot be read, so no dialog shows,
    // and the panel's error says why.
    EXPECT_EQ(AB_REM_ShowDeviceConfig(3, &device), AB_REM_FALSE);
    const std::string text = AB_REM_GetLastErrorInfo(&error);
    EXPECT_EQ(error, AB_REM_ERR_DIALOG);
    EXPECT_EQ(text.rfind("The device configuration dialog could not be opened. Error code is ", 0), 0u)
        << text;
    AB_REM_SetDeviceDialog(nullptr, nullptr);
    AB_REM_Cleanup();
}

TEST_F(CDeviceConfigTest, FormTextsAndFixedLists)
{
    CDeviceConfig dialog(s_nUser, nullptr, m_sim.Bind());
    EXPECT_EQ(dialog.GetTitle(), "Device Configuration");
    EXPECT_EQ(dialog.windowTitle(), "Device Configuration");
    auto* list = Find<QListWidget>(dialog, "m_pListWidget");
    QStringList pages;
    for (int row = 0; row < list->count(); ++row)
        pages << list->item(row)->text();
    EXPECT_EQ(pages,
              (QStringList{"Status", "General", "Channels", "Network", "Alarm", "User", "HDD", "Exception",
                           "Files", "Log", "Holiday", "Other", "ZeroChannel", "Resource User", "ATM"}));
    // Every page built, in page order.
    for (int row = 0; row < list->count(); ++row)
        list->setCurrentRow(row);
    EXPECT_EQ(Text(dialog, "label_232"), "Resource Usage Status");
    EXPECT_EQ(Text(dialog, "label_59"), "Digital Channels:  ");
    EXPECT_EQ(Find<QWidget>(dialog, "m_pStatusInfoLabel")->parentWidget()->objectName(), "page_Status");

    const QStringList months = Items(Find<QComboBox>(dialog, "m_pStartMonthComboBox"));
    EXPECT_EQ(months.size(), 12);
    EXPECT_EQ(months.first(), "January");
    EXPECT_EQ(Items(Find<QComboBox>(dialog, "m_pEndMonthComboBox")), months);
    EXPECT_EQ(Items(Find<QComboBox>(dialog, "m_pStartIndexComboBox")),
              (QStringList{"The first", "The second", "The third", "Fourth", "The last"}));
    EXPECT_EQ(Items(Find<QComboBox>(dialog, "m_pEndWeekComboBox")).first(), "Sunday");
    EXPECT_EQ(Items(Find<QComboBox>(dialog, "m_pDefaultRouteComboBox")), (QStringList{"LAN1", "LAN2"}));
    EXPECT_EQ(Items(Find<QComboBox>(dialog, "m_pMainNicComboBox")), (QStringList{"LAN1", "LAN2"}));
    EXPECT_EQ(Items(Find<QComboBox>(dialog, "m_pNetWorkModeComboBox")),
              (QStringList{"NetWork Fault Tolerant", "Load Balancing", "Multiple Settings"}));
    EXPECT_EQ(Find<QComboBox>(dialog, "m_pcomboBox_InputMode")->currentText(), "Network Interception");

    QWidget* form = list->parentWidget();
    std::map<QString, int> captions;
    for (QPushButton* button : form->findChildren<QPushButton*>())
        ++captions[button->text()];
    EXPECT_EQ(captions["Settings"], 19);
    EXPECT_EQ(captions["Setting"], 1);
    EXPECT_EQ(captions["Search"], 3);
    EXPECT_EQ(captions["Backup"], 2);

    // The tab chain runs through the pages in page order, from the page list to Save.
    QStringList chain;
    QWidget* widget = list;
    do
    {
        chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != list);
    int previous = -1;
    for (const char* name :
         {"m_pListWidget", "m_plineEdit_DeviceType", "m_plineEdit_SerialNumber", "m_plineEdit_DeviceName",
          "m_pDigitalRemBtn", "tabWidget", "pDDNSBtn", "m_pcomboBox_AlarmIn", "m_pUserTreeView",
          "m_pcomboBox_ExceptionType", "m_pFileBackupBtn", "m_pLogTreeView", "m_pHolidayTreeView",
          "m_ppushButton_zero_settings", "m_pRebootBtn", "m_pDefaultBtn", "m_pSaveBtn"})
    {
        const int position = chain.indexOf(QString::fromLatin1(name));
        EXPECT_GT(position, previous) << name;
        previous = position;
    }
}
