// The dialog's Files, Log, Other and ATM pages over fake device calls: the lists that depend on
// the device as tables, each page's first show, and edits that keep what the page cannot show.
#include "EncoderFixture.h"

#include "support/QtPrint.h"
#include "ui/configkit/FieldReveal.h"
#include "ui/encoderconfig/EncoderPageLists.h"
#include "ui/widgets/base/CutTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace EncoderTest;
using namespace qDizid::EncoderConfig;

namespace
{
struct tagChannelCase
{
    const char* what;
    int analog;
    int firstIp;
    std::vector<int> ipDevices;
    ChoiceList expected;
};

std::unique_ptr<tagDEZ_ATM_PROTOCOL> AtmProtocols()
{
    auto protocols = std::make_unique<tagDEZ_ATM_PROTOCOL>();
    std::memset(protocols.get(), 0, sizeof(*protocols));
    protocols->netIntercept.count = 2;
    protocols->netIntercept.protocols[0] = {1, "NET-A"};
    protocols->netIntercept.protocols[1] = {2, "NET-B"};
    protocols->ipNetwork.count = 1;
    protocols->ipNetwork.protocols[0] = {40, "IP-FRAME"};
    protocols->serialIntercept.count = 1;
    protocols->serialIntercept.protocols[0] = {20, "SERIAL-TEXT"};
    protocols->custom.code = 255;
    return protocols;
}
} // namespace

TEST(EncoderPageLists, FileChannelItems)
{
    const tagChannelCase cases[] = {
        {"four analog, IP from 33, slot 1 empty",
         4,
         33,
         {3, 0, 5},
         {{"Camera 01", 0},
          {"Camera 02", 1},
          {"Camera 03", 2},
          {"Camera 04", 3},
          {"IP Camera 01", 32},
          {"IP Camera 03", 34}}},
        {"nothing at all", 0, 1, std::vector<int>(64, 0), {}},
        {"IP only, from 1", 0, 1, {0, 0, 1}, {{"IP Camera 03", 2}}},
        {"a negative count lists nothing", -3, 1, {}, {}},
    };
    for (const tagChannelCase& row : cases)
        EXPECT_EQ(FileChannelItems(row.analog, row.firstIp, row.ipDevices), row.expected) << row.what;
    EXPECT_EQ(FileChannelItems(255, 1, {}).size(), 64u) << "never more analog channels than the record holds";
    EXPECT_EQ(FileChannelItems(0, 1, std::vector<int>(80, 1)).size(), 64u) << "never more IP slots than 64";
}

TEST(EncoderPageLists, AtmTypesPerInputMode)
{
    const auto protocols = AtmProtocols();
    EXPECT_EQ(AtmTypeItems(*protocols, 0), (ChoiceList{{"NET-A", 1}, {"NET-B", 2}, {"Customize", 255}}));
    EXPECT_EQ(AtmTypeItems(*protocols, 1), (ChoiceList{{"IP-FRAME", 40}}));
    EXPECT_EQ(AtmTypeItems(*protocols, 2), (ChoiceList{{"SERIAL-TEXT", 20}, {"Customize", 255}}));
    EXPECT_EQ(AtmTypeItems(*protocols, 3), ChoiceList{});
    EXPECT_EQ(AtmTypeItems(*protocols, 4), ChoiceList{});
    // A count past the list and a description filling its field stay within the record.
    protocols->ipNetwork.count = 100000;
    std::memset(protocols->ipNetwork.protocols[0].description, 'X', 32);
    const ChoiceList many = AtmTypeItems(*protocols, 1);
    ASSERT_EQ(many.size(), 256u);
    EXPECT_EQ(many.front().first, QString(32, 'X'));
}

TEST(EncoderPageLists, EveryPictureTypeHasItsOwnCode)
{
    const ChoiceList types = SnapshotTypes();
    ASSERT_EQ(types.size(), 11u);
    std::set<int> codes;
    for (const auto& [text, code] : types)
        EXPECT_TRUE(codes.insert(code).second) << text.toStdString() << " shares code " << code;
    EXPECT_EQ(types.back(), (std::pair<QString, int>("Capture", s_nPictureTypeCapture)));
    EXPECT_EQ(types.front(), (std::pair<QString, int>("All", 255)));
}

namespace
{
class CFourPagesTest : public ::testing::Test
{
protected:
    std::unique_ptr<CDeviceConfig> Open(int type)
    {
        DEZ_DEVICECFG_V40 device = DeviceRecord(type);
        device.devCounts[DEZ_DEVCOUNT_ANALOG] = 4;
        m_sim->records.Seed(DEZ_GET_DEVICECFG_V40, 0, device);
        auto dialog = std::make_unique<CDeviceConfig>(9, nullptr, m_sim->Bind());
        EXPECT_TRUE(dialog->ShowDeviceInfo());
        return dialog;
    }

    void ShowPage(CDeviceConfig& dialog, int page)
    {
        auto* list = Find<QListWidget>(dialog, "m_pListWidget");
        ASSERT_FALSE(list->item(page)->isHidden()) << "page " << page;
        list->setCurrentRow(page);
    }

    static QStringList TabTexts(CDeviceConfig& dialog)
    {
        QStringList texts;
        auto* tabs = Find<QTabWidget>(dialog, "m_pTabWidgetOther");
        for (int tab = 0; tab < tabs->count(); ++tab)
            texts << tabs->widget(tab)->objectName();
        return texts;
    }

    static QStringList Items(CDeviceConfig& dialog, const char* box)
    {
        QStringList texts;
        auto* combo = Find<QComboBox>(dialog, box);
        for (int item = 0; item < combo->count(); ++item)
            texts << combo->itemText(item);
        return texts;
    }

    static std::unique_ptr<tagDEZ_IPPARACFG_V40> IpChannels(std::initializer_list<int> ipDevices)
    {
        auto record = std::make_unique<tagDEZ_IPPARACFG_V40>();
        std::memset(record.get(), 0, sizeof(*record));
        record->ipChanStart = 33;
        int slot = 0;
        for (int device : ipDevices)
            record->ipChanSources[slot++].direct.srcDevIndex = static_cast<uint8_t>(device);
        return record;
    }

    std::unique_ptr<tagDeviceStandIns> m_sim = std::make_unique<tagDeviceStandIns>();
};

DEZ_RS232CFG_V30 SerialPorts()
{
    DEZ_RS232CFG_V30 ports;
    std::memset(&ports, 0, sizeof(ports));
    ports.ports[0] = {9, 3, 1, 2, 1, 3}; // 9600 8 2 even software, PTZ
    ports.ports[1] = {14, 2, 0, 1, 2, 2};
    return ports;
}

DEZ_ZONEANDDST Dst()
{
    DEZ_ZONEANDDST zone;
    std::memset(&zone, 0, sizeof(zone));
    zone.dstEnabled = 1;
    zone.dstBias = 60;
    zone.dstStart = {2, 4, 0, 2, 0}; // March, the last, Sunday, 2:00
    zone.dstEnd = {11, 0, 6, 23, 0}; // December, the first, Saturday, 23:00
    return zone;
}
} // namespace

TEST_F(CFourPagesTest, FilesListTheDeviceChannelsOnceAndItsOptions)
{
    m_sim->records.Seed(DEZ_GET_IPPARACFG_V40, 0, *IpChannels({2, 0, 7}));
    m_sim->basicDocument =
        "<BasicCapability version=\"2.0\"><SoftwareCapability><BackupSupport>0</BackupSupport>"
        "</SoftwareCapability></BasicCapability>";
    auto dialog = Open(194);
    ShowPage(*dialog, PageFiles);
    const QStringList expected = {"Camera 01", "Camera 02",    "Camera 03",
                                  "Camera 04", "IP Camera 01", "IP Camera 03"};
    EXPECT_EQ(Items(*dialog, "m_pcomboBoxChannel"), expected);
    EXPECT_EQ(Items(*dialog, "m_pSnapshotChannelCmb"), expected);
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pcomboBoxChannel")->itemData(5).toInt(), 34);
    EXPECT_TRUE(Find(*dialog, "m_pFileBackupBtn")->isHidden()) << "no backup on this device";
    EXPECT_TRUE(Find(*dialog, "m_pBtnExportPic")->isHidden());
    EXPECT_FALSE(Find(*dialog, "m_pcomboBoxAttribute")->isHidden());
    EXPECT_EQ(Items(*dialog, "m_pcomboBoxAttribute"), (QStringList{"All", "Unlocked", "Locked"}));
    // Both result tables: a check box over the first column to pick every row.
    for (const char* table : {"m_pFileTableView", "m_pSnapshotFileList"})
    {
        const QAbstractItemModel* model = Find<QTreeView>(*dialog, table)->model();
        ASSERT_NE(model, nullptr) << table;
        EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), Qt::Unchecked) << table;
        EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "File Name") << table;
    }
    EXPECT_EQ(Find<QTreeView>(*dialog, "m_pFileTableView")->model()->columnCount(), 7);
    auto* start = Find<QDateTimeEdit>(*dialog, "m_pFileStartDateTimeEdit");
    auto* stop = Find<QDateTimeEdit>(*dialog, "m_pFileStopDateTimeEdit");
    EXPECT_EQ(start->time(), QTime(0, 0, 0));
    EXPECT_EQ(stop->time(), QTime(23, 59, 59));
    EXPECT_EQ(start->date(), stop->date());
    ShowPage(*dialog, PageStatus);
    ShowPage(*dialog, PageFiles);
    EXPECT_EQ(Items(*dialog, "m_pcomboBoxChannel").size(), expected.size()) << "filled once";
}

TEST_F(CFourPagesTest, FilesOfAHybridEncoderHaveNoLockFilter)
{
    auto dialog = Open(2301);
    ShowPage(*dialog, PageFiles);
    EXPECT_TRUE(Find(*dialog, "m_pcomboBoxAttribute")->isHidden());
    EXPECT_TRUE(Find(*dialog, "label_20")->isHidden());
    EXPECT_FALSE(Find(*dialog, "m_pFileBackupBtn")->isHidden()) << "no capability document: the button stays";
}

TEST_F(CFourPagesTest, LogStartsWithQueryModeAllAndItsFieldsOff)
{
    auto dialog = Open(201);
    ShowPage(*dialog, PageLog);
    EXPECT_EQ(Items(*dialog, "m_pQueryModecomboBox"),
              (QStringList{"All", "By Type", "By Time", "By Type and Time"}));
    EXPECT_EQ(Items(*dialog, "m_pMainTypecomboBox"), (QStringList{"All", "Exception", "Operation"}));
    for (const char* field :
         {"m_pMainTypecomboBox", "m_pMinorTypecomboBox", "m_pLogStartDateTimeEdit", "m_pLogStopDateTimeEdit"})
        EXPECT_FALSE(Find(*dialog, field)->isEnabled()) << field;
    EXPECT_EQ(Find<QDateTimeEdit>(*dialog, "m_pLogStopDateTimeEdit")->time(), QTime(23, 59, 59));
    const QAbstractItemModel* rows = Find<QTreeView>(*dialog, "m_pLogTreeView")->model();
    ASSERT_EQ(rows->columnCount(), 9);
    EXPECT_EQ(rows->headerData(8, Qt::Horizontal).toString(), "Description");
}

TEST_F(CFourPagesTest, OtherShowsPortOneAndTheDaylightSavingTime)
{
    m_sim->records.Seed(DEZ_GET_RS232CFG_V30, 0, SerialPorts());
    m_sim->records.Seed(DEZ_GET_ZONEANDDST, 0, Dst());
    auto dialog = Open(194);
    ShowPage(*dialog, PageOther);
    EXPECT_EQ(TabTexts(*dialog), (QStringList{"tab_8", "tab_9", "tab_10"}));
    EXPECT_TRUE(Find(*dialog, "m_pcomboBox_COM")->isHidden());
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pcomboBox_bps")->currentText(), "9600");
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pcomboBox_Databits")->currentText(), "8");
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pcomboBox_Stopbits")->currentText(), "2");
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pcomboBox_Parity")->currentText(), "Even");
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pcomboBox_FlowControl")->currentText(), "Software");
    // PTZ is no item on this device: no work mode shown, the line settings read-only.
    auto* mode = Find<QComboBox>(*dialog, "m_pcomboBox_Model");
    EXPECT_EQ(mode->currentIndex(), -1);
    EXPECT_FALSE(Find(*dialog, "m_pcomboBox_bps")->isEnabled());
    mode->setCurrentIndex(mode->findData(1));
    EXPECT_TRUE(Find(*dialog, "m_pcomboBox_bps")->isEnabled()) << "Control Panel sets the line";
    EXPECT_TRUE(Find<QCheckBox>(*dialog, "m_pChkBoxEnableDST")->isChecked());
    EXPECT_TRUE(Find(*dialog, "m_pStartMonthComboBox")->isEnabled());
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pStartMonthComboBox")->currentText(), "March");
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pStartIndexComboBox")->currentText(), "The last");
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pStartWeekComboBox")->currentText(), "Sunday");
    EXPECT_EQ(Find<QSpinBox>(*dialog, "m_pspinBoxStartHour")->value(), 2);
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pEndMonthComboBox")->currentText(), "December");
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pEndWeekComboBox")->currentText(), "Saturday");
    EXPECT_EQ(Find<QSpinBox>(*dialog, "m_pspinBoxEndHour")->value(), 23);
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pComboBoxDSTBias")->currentText(), "60m");
    EXPECT_TRUE(Find(*dialog, "m_pBtnSet")->isHidden()) << "remote control is type 31's";
    // Every month shows whole in both month boxes (the longest, September, among them).
    dialog->show();
    for (const char* name : {"m_pStartMonthComboBox", "m_pEndMonthComboBox"})
    {
        auto* box = Find<QComboBox>(*dialog, name);
        ASSERT_TRUE(qDizid::ConfigKit::RevealField(box));
        ASSERT_EQ(box->count(), 12);
        for (int month = 0; month < box->count(); ++month)
        {
            box->setCurrentIndex(month);
            EXPECT_EQ(qDizid::CutTexts(box->parentWidget()), QStringList()) << name << " " << month;
        }
    }
}

TEST_F(CFourPagesTest, OtherDropsTheTabsTheDeviceLacks)
{
    struct tagRow
    {
        const char* what;
        int type;
        bool rs232;
        unsigned int dstError; // 0: read
        QStringList tabs;
    };
    const unsigned int unsupported = DizidTest::CFakeConfigSdk::s_nNotSupported;
    const tagRow rows[] = {
        {"no serial configuration", 194, false, 0, {"tab_9", "tab_10"}},
        {"no DST", 194, true, unsupported, {"tab_8", "tab_9"}},
        {"neither", 194, false, unsupported, {"tab_9"}},
        {"type 200 without DST", 200, true, unsupported, {"tab_8"}},
        {"type 200 with nothing", 200, false, unsupported, {}},
        {"DST failing otherwise keeps its tab", 194, true, 2, {"tab_8", "tab_9", "tab_10"}},
    };
    for (const tagRow& row : rows)
    {
        m_sim = std::make_unique<tagDeviceStandIns>();
        m_sim->basicDocument =
            std::string("<BasicCapability version=\"2.0\"><SoftwareCapability><RS232Config>") +
            (row.rs232 ? "1" : "0") + "</RS232Config></SoftwareCapability></BasicCapability>";
        m_sim->records.Seed(DEZ_GET_RS232CFG_V30, 0, SerialPorts());
        m_sim->records.Seed(DEZ_GET_ZONEANDDST, 0, Dst());
        if (row.dstError != 0)
            m_sim->records.Fail(DEZ_GET_ZONEANDDST, row.dstError);
        auto dialog = Open(row.type);
        ShowPage(*dialog, PageOther);
        EXPECT_EQ(TabTexts(*dialog), row.tabs) << row.what;
        // Only a real failure is named; a device without DST simply has no DST.
        EXPECT_EQ(dialog->findChild<QWidget*>("m_pReadFailureLabel") != nullptr, row.dstError == 2)
            << row.what;
    }
}

TEST_F(CFourPagesTest, Type200ChoosesAmongEightPortsAndKeepsWhatItCannotShow)
{
    DEZ_RS232CFG_V30 ports = SerialPorts();
    ports.ports[1].baudRate = 99; // no such code
    m_sim->records.Seed(DEZ_GET_RS232CFG_V30, 0, ports);
    auto dialog = Open(200);
    ShowPage(*dialog, PageOther);
    auto* com = Find<QComboBox>(*dialog, "m_pcomboBox_COM");
    EXPECT_FALSE(com->isHidden());
    EXPECT_EQ(com->count(), 8);
    auto* mode = Find<QComboBox>(*dialog, "m_pcomboBox_Model");
    EXPECT_EQ(mode->currentText(), "PTZ Mode");
    EXPECT_FALSE(Find(*dialog, "m_pcomboBox_Parity")->isEnabled());
    mode->setCurrentIndex(mode->findData(4));
    EXPECT_TRUE(Find(*dialog, "m_pcomboBox_Parity")->isEnabled()) << "Alarm Box Mode";
    com->setCurrentIndex(1);
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pcomboBox_bps")->currentIndex(), -1) << "port 2's unknown rate";
    EXPECT_EQ(Find<QComboBox>(*dialog, "m_pcomboBox_Parity")->currentText(), "Odd");
    com->setCurrentIndex(0);
    EXPECT_EQ(mode->currentText(), "Alarm Box Mode") << "port 1 kept the mode chosen";
    EXPECT_TRUE(dialog->IsDirty());
    // Port 2 showed neither its rate nor its mode; leaving it kept the device's codes, so with
    // port 1 back in PTZ mode every port is as the device sent it.
    mode->setCurrentIndex(mode->findData(3));
    com->setCurrentIndex(1);
    com->setCurrentIndex(0);
    EXPECT_FALSE(dialog->IsDirty()) << "every port as the device sent it again";
}

TEST_F(CFourPagesTest, AtmShowsTheModeItsFieldsAndProtocol)
{
    struct tagRow
    {
        const char* what;
        uint8_t enabled;
        uint8_t mode;
        uint32_t protocol;
        const char* address;
        const char* port;
        bool addressOn;
        bool portOn;
        QStringList types;
        const char* type;
    };
    const tagRow rows[] = {
        {"network interception",
         1,
         0,
         2,
         "10.0.0.9",
         "",
         true,
         false,
         {"NET-A", "NET-B", "Customize"},
         "NET-B"},
        {"IP network", 1, 1, 40, "", "5000", false, true, {"IP-FRAME"}, "IP-FRAME"},
        {"serial network", 1, 3, 0, "", "", false, false, {}, ""},
        {"serial interception, unknown protocol",
         1,
         2,
         77,
         "",
         "",
         false,
         false,
         {"SERIAL-TEXT", "Customize"},
         ""}, // no choice shown: the device's 77 stays until the user picks one
        {"enable byte 2 is off",
         2,
         0,
         2,
         "10.0.0.9",
         "",
         false,
         false,
         {"NET-A", "NET-B", "Customize"},
         "NET-B"},
    };
    for (const tagRow& row : rows)
    {
        m_sim = std::make_unique<tagDeviceStandIns>();
        auto format = std::make_unique<tagDEZ_ATM_FRAMEFORMAT_V30>();
        std::memset(format.get(), 0, sizeof(*format));
        format->enabled = row.enabled;
        format->inputMode = row.mode;
        format->protocolType = row.protocol;
        format->atmPort = 5000;
        SetText(format->atmAddress, sizeof(format->atmAddress), "10.0.0.9");
        m_sim->records.Seed(tagEncoderDeviceCalls::s_nAtmFrameRecord, 0, *format);
        m_sim->records.Seed(tagEncoderDeviceCalls::s_nAtmProtocolRecord, 0, *AtmProtocols());
        auto dialog = Open(87);
        ShowPage(*dialog, PageATM);
        EXPECT_EQ(Items(*dialog, "m_pcomboBox_ATM_Num"), QStringList{"ATM1"}) << row.what;
        EXPECT_EQ(Find<QCheckBox>(*dialog, "m_pcheckBox_EnableATM")->isChecked(), row.enabled == 1)
            << row.what;
        EXPECT_EQ(Find<QComboBox>(*dialog, "m_pcomboBox_InputMode")->currentIndex(), row.mode) << row.what;
        EXPECT_EQ(Find<QComboBox>(*dialog, "m_pcomboBox_InputMode")->isEnabled(), row.enabled == 1)
            << row.what;
        EXPECT_EQ(Text(*dialog, "m_plineEdit_IP"), row.address) << row.what;
        EXPECT_EQ(Text(*dialog, "m_plineEdit_Port"), row.port) << row.what;
        EXPECT_EQ(Find(*dialog, "m_plineEdit_IP")->isEnabled(), row.addressOn) << row.what;
        EXPECT_EQ(Find(*dialog, "m_plineEdit_Port")->isEnabled(), row.portOn) << row.what;
        EXPECT_EQ(Items(*dialog, "m_pcomboBox_ATM_Type"), row.types) << row.what;
        EXPECT_EQ(Find<QComboBox>(*dialog, "m_pcomboBox_ATM_Type")->currentText(), row.type) << row.what;
        EXPECT_FALSE(dialog->IsDirty()) << row.what;
    }
}

TEST_F(CFourPagesTest, AtmModeSwitchOffersThatModesFirstProtocol)
{
    auto format = std::make_unique<tagDEZ_ATM_FRAMEFORMAT_V30>();
    std::memset(format.get(), 0, sizeof(*format));
    format->enabled = 1;
    format->inputMode = 0;
    format->protocolType = 255;
    m_sim->records.Seed(tagEncoderDeviceCalls::s_nAtmFrameRecord, 0, *format);
    m_sim->records.Seed(tagEncoderDeviceCalls::s_nAtmProtocolRecord, 0, *AtmProtocols());
    auto dialog = Open(87);
    ShowPage(*dialog, PageATM);
    auto* types = Find<QComboBox>(*dialog, "m_pcomboBox_ATM_Type");
    EXPECT_EQ(types->currentText(), "Customize");
    Find<QComboBox>(*dialog, "m_pcomboBox_InputMode")->setCurrentIndex(2);
    EXPECT_EQ(types->currentText(), "SERIAL-TEXT") << "not the record's mode: the first item";
    Find<QComboBox>(*dialog, "m_pcomboBox_InputMode")->setCurrentIndex(0);
    EXPECT_EQ(types->currentText(), "Customize") << "the record's mode: its protocol";
    Find<QCheckBox>(*dialog, "m_pcheckBox_EnableATM")->setChecked(false);
    EXPECT_FALSE(types->isEnabled());
    EXPECT_EQ(types->currentText(), "Customize") << "fields keep their values while off";
}

// The customised protocol's three settings keys follow "Customize" only while ATM input is on:
// shown off by the device, switched off or on by the user.
TEST_F(CFourPagesTest, AtmSettingsKeysAreOffWhileAtmInputIs)
{
    const char* const keys[] = {"m_pButton_Packet_Set", "m_pButton_Transaction_Set", "m_pButton_Channel_Set"};
    for (const uint8_t enabled : {uint8_t(0), uint8_t(1)})
    {
        m_sim = std::make_unique<tagDeviceStandIns>();
        auto format = std::make_unique<tagDEZ_ATM_FRAMEFORMAT_V30>();
        std::memset(format.get(), 0, sizeof(*format));
        format->enabled = enabled;
        format->inputMode = 0;
        format->protocolType = 255; // the customised protocol
        m_sim->records.Seed(tagEncoderDeviceCalls::s_nAtmFrameRecord, 0, *format);
        m_sim->records.Seed(tagEncoderDeviceCalls::s_nAtmProtocolRecord, 0, *AtmProtocols());
        auto dialog = Open(87);
        ShowPage(*dialog, PageATM);
        ASSERT_EQ(Find<QComboBox>(*dialog, "m_pcomboBox_ATM_Type")->currentText(), "Customize");
        auto* enable = Find<QCheckBox>(*dialog, "m_pcheckBox_EnableATM");
        for (const bool on : {enabled == 1, enabled != 1, enabled == 1})
        {
            enable->setChecked(on);
            for (const char* key : keys)
                EXPECT_EQ(Find(*dialog, key)->isEnabled(), on)
                    << key << " with ATM input " << (on ? "on" : "off") << ", device's switch "
                    << int(enabled);
        }
    }
}
