// The dialog on simulated devices with values put there first: the Other and ATM pages show
// them and write nothing back; and the tour's screenshots of every page the devices offer
// (screenshots/encoderconfig/ in the build folder), each showing something.
#include "EncoderFixture.h"
#include "EncoderShots.h"

#include "support/DevSimTestSuite.h"
#include "support/Pump.h"
#include "support/QuestionDriver.h"
#include "support/ScreenshotCheck.h"
#include "support/StallProbe.h"
#include "support/UiThreadWatch.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/widgets/base/CutTexts.h"
#include "ui/widgets/dialogs/message/InformationDlg.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace EncoderTest;

namespace
{
class CDeviceConfigTourSimTest : public Dizid::Test::CDevSimLoginSuite<Dizid::Test::tagCapabilitySite>
{
protected:
    std::unique_ptr<CDeviceConfig> Open(int user)
    {
        tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
        calls.loginName = [](int) { return std::optional<std::string>("admin"); };
        calls.mayConfigure = [](int) { return true; }; // the installer may change what the tour shows
        auto dialog = std::make_unique<CDeviceConfig>(user, nullptr, calls);
        EXPECT_TRUE(dialog->ShowDeviceInfo());
        return dialog;
    }

    unsigned long long ConfigWrites(const std::string& device)
    {
        const auto numbers = Dizid::Test::CDevSimProcess::AnswerNumbers(Sim().Command("cfgwrites " + device));
        return numbers.empty() ? ~0ull : numbers.back();
    }

    static QComboBox* Box(CDeviceConfig& dialog, const char* name) { return Find<QComboBox>(dialog, name); }
};

} // namespace

TEST_F(CDeviceConfigTourSimTest, OtherAndAtmShowWhatTheDeviceHoldsAndWriteNothing)
{
    const int user = LoggedIn("atm87");
    // The device's values, set as any client would before the dialog opens.
    auto format = std::make_unique<tagDEZ_ATM_FRAMEFORMAT_V30>();
    ASSERT_TRUE(DizidTest::OffUiThread([&] { return DEZ_GetAtmFrameFormat_V30(user, 0, format.get()); }));
    format->enabled = 1;
    format->inputMode = 1;
    format->atmPort = 7001;
    format->protocolType = 41; // IP-FRAME-B
    ASSERT_TRUE(DizidTest::OffUiThread([&] { return DEZ_SetAtmFrameFormat_V30(user, 0, format.get()); }));
    DEZ_ZONEANDDST zone{};
    unsigned int returned = 0;
    ASSERT_TRUE(DizidTest::OffUiThread(
        [&] { return DEZ_GetDVRConfig(user, DEZ_GET_ZONEANDDST, 0, &zone, sizeof(zone), &returned); }));
    zone.dstEnabled = 1;
    zone.dstBias = 90;
    zone.dstStart = {9, 4, 0, 3, 0}; // October, the last Sunday, 3:00
    zone.dstEnd = {2, 1, 6, 1, 0};   // March, the second Saturday, 1:00
    ASSERT_TRUE(DizidTest::OffUiThread(
        [&] { return DEZ_SetDVRConfig(user, DEZ_SET_ZONEANDDST, 0, &zone, sizeof(zone)); }));
    Sim().Command("cfgwrites atm87 reset");

    auto dialog = Open(user);
    auto* list = Find<QListWidget>(*dialog, "m_pListWidget");
    ASSERT_FALSE(list->item(qDizid::EncoderConfig::PageATM)->isHidden());
    list->setCurrentRow(qDizid::EncoderConfig::PageATM);
    EXPECT_TRUE(Find<QCheckBox>(*dialog, "m_pcheckBox_EnableATM")->isChecked());
    EXPECT_EQ(Box(*dialog, "m_pcomboBox_InputMode")->currentText(), "IP Network");
    EXPECT_EQ(Text(*dialog, "m_plineEdit_Port"), "7001");
    EXPECT_EQ(Box(*dialog, "m_pcomboBox_ATM_Type")->currentText(), "IP-FRAME-B");
    EXPECT_EQ(Box(*dialog, "m_pcomboBox_ATM_Type")->count(), 3);

    list->setCurrentRow(qDizid::EncoderConfig::PageOther);
    // The simulator's port 1: code 7, eight data bits, transparent channel.
    EXPECT_EQ(Box(*dialog, "m_pcomboBox_bps")->currentText(), "2400");
    EXPECT_EQ(Box(*dialog, "m_pcomboBox_Databits")->currentText(), "8");
    EXPECT_EQ(Box(*dialog, "m_pcomboBox_Model")->currentText(), "Transparent Channel");
    EXPECT_TRUE(Box(*dialog, "m_pcomboBox_bps")->isEnabled());
    EXPECT_TRUE(Find<QCheckBox>(*dialog, "m_pChkBoxEnableDST")->isChecked());
    EXPECT_EQ(Box(*dialog, "m_pStartMonthComboBox")->currentText(), "October");
    EXPECT_EQ(Box(*dialog, "m_pStartIndexComboBox")->currentText(), "The last");
    EXPECT_EQ(Find<QSpinBox>(*dialog, "m_pspinBoxStartHour")->value(), 3);
    EXPECT_EQ(Box(*dialog, "m_pEndIndexComboBox")->currentText(), "The second");
    EXPECT_EQ(Box(*dialog, "m_pEndWeekComboBox")->currentText(), "Saturday");
    EXPECT_EQ(Box(*dialog, "m_pComboBoxDSTBias")->currentText(), "90m");
    EXPECT_EQ(Find<QTabWidget>(*dialog, "m_pTabWidgetOther")->count(), 3);
    EXPECT_FALSE(dialog->IsDirty());
    dialog->OnClose();
    EXPECT_EQ(ConfigWrites("atm87"), 0u);
}

TEST_F(CDeviceConfigTourSimTest, ItsOwnBasicCapabilityOverrulesTheModel)
{
    // dvr194 answers the recorder model's document; dvroverride, on the same model, its own.
    const struct
    {
        const char* device;
        bool offered;
    } rows[] = {{"dvr194", true}, {"dvroverride", false}};
    for (const auto& row : rows)
    {
        auto dialog = Open(LoggedIn(row.device));
        auto* list = Find<QListWidget>(*dialog, "m_pListWidget");
        EXPECT_EQ(!list->item(qDizid::EncoderConfig::PageZeroChannel)->isHidden(), row.offered) << row.device;
        list->setCurrentRow(qDizid::EncoderConfig::PageOther);
        EXPECT_EQ(Find<QTabWidget>(*dialog, "m_pTabWidgetOther")->indexOf(Find(*dialog, "tab_8")) == 0,
                  row.offered)
            << row.device;
        list->setCurrentRow(qDizid::EncoderConfig::PageFiles);
        EXPECT_EQ(!Find(*dialog, "m_pFileBackupBtn")->isHidden(), row.offered) << row.device;
        list->setCurrentRow(qDizid::EncoderConfig::PageGeneral);
        EXPECT_EQ(!Find(*dialog, "m_pcomboBox_MainScale")->isHidden(), row.offered) << row.device;
        auto* menuOutput = Find<QComboBox>(*dialog, "m_pcomboBox_MenuOutPutMode");
        EXPECT_EQ(!menuOutput->isHidden(), row.offered) << row.device;
        if (row.offered)
        {
            // The device's own choice among the options it lists.
            EXPECT_EQ(menuOutput->count(), 4) << row.device;
            EXPECT_EQ(menuOutput->currentText(), "Auto") << row.device;
            list->setCurrentRow(qDizid::EncoderConfig::PageZeroChannel);
            EXPECT_EQ(Find<QComboBox>(*dialog, "m_pcomboBox_zero_bitrate")->currentText(), "2048Kbps");
            EXPECT_EQ(Find<QComboBox>(*dialog, "m_pcomboBox_zero_rate")->currentText(), "Full Frame");
        }
        dialog->OnClose();
    }
}

TEST_F(CDeviceConfigTourSimTest, AStalledDeviceKeepsTheWindowTurningAndItsLoadCancels)
{
    const int user = LoggedIn("dvr2301");
    tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
    calls.loginName = [](int) { return std::optional<std::string>("admin"); };
    CDeviceConfig dialog(user, nullptr, calls);
    dialog.show();
    Sim().Command("stall dvr2301 3000"); // each answer held back 3 s
    // While the device holds its answer the UI thread keeps turning: the busy dialog is up and
    // timer ticks arrive; the user cancels.
    int ticksWhileHeld = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout,
                     [&]
                     {
                         auto* busy = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                         if (busy == nullptr || !busy->isVisible() ||
                             !DizidTest::HoldsStalledAnswer(Sim(), "dvr2301"))
                             return;
                         if (++ticksWhileHeld == 10)
                             busy->reject();
                     });
    watch.start(20);
    EXPECT_FALSE(dialog.ShowDeviceInfo()) << "a cancelled load shows nothing";
    watch.stop();
    Sim().Command("stall dvr2301 0"); // every answer was held back until now
    EXPECT_GE(ticksWhileHeld, 10);
    // The Status page is built by a load that went through only.
    const auto* serial = dialog.findChild<QLineEdit*>(QStringLiteral("m_plineEdit_SerialNumber"));
    EXPECT_TRUE(serial == nullptr || serial->text().isEmpty()) << "nothing of the cancelled load shown";
}

TEST_F(CDeviceConfigTourSimTest, EveryPageOnTheTourDevices)
{
    ASSERT_TRUE(QDir().mkpath(DIZID_ENCODER_SCREENSHOT_DIR));
    const CAppStyle style;
    struct tagTourRow
    {
        const char* device;
        std::vector<int> pages; // empty: every page the device lists
    };
    using namespace qDizid::EncoderConfig;
    const tagTourRow rows[] = {
        {"dvr194", {}},
        {"atm87", {PageATM}},
        {"nvr200", {PageStatus, PageNetwork, PageException}},
        {"dvr2301", {PageStatus, PageNetwork, PageException}},
    };
    for (const tagTourRow& row : rows)
    {
        auto dialog = Open(LoggedIn(row.device));
        auto* list = Find<QListWidget>(*dialog, "m_pListWidget");
        std::vector<int> pages = row.pages;
        if (pages.empty())
            for (int page = 0; page < list->count(); ++page)
                if (!list->item(page)->isHidden())
                    pages.push_back(page);
        for (int page : pages)
        {
            ASSERT_FALSE(list->item(page)->isHidden()) << row.device << " page " << page;
            list->setCurrentRow(page);
            if (page == PageHoliday)
            {
                // The holiday table arrives from the device after the page shows.
                auto* holidays = Find<QTreeView>(*dialog, "m_pHolidayTreeView");
                ASSERT_TRUE(DizidTest::PumpUntil(
                    [holidays] { return holidays->model() != nullptr && holidays->model()->rowCount() > 0; }))
                    << row.device;
            }
            if (page == PageResource)
            {
                // The figures arrive with the page's first poll.
                auto* preview = Find<QLabel>(*dialog, "m_plabel_Preview");
                ASSERT_TRUE(DizidTest::PumpUntil([preview] { return !preview->text().isEmpty(); }))
                    << row.device;
            }
            if (page == PageStatus)
            {
                // The line speeds arrive from the device's flow test after the page shows.
                auto* lan1 = Find<QLabel>(*dialog, "m_pLan1FlowLable");
                ASSERT_TRUE(
                    DizidTest::PumpUntil([lan1] { return lan1->isHidden() || !lan1->text().isEmpty(); }))
                    << row.device;
            }
            const std::string name = std::string(row.device) + "-" +
                                     QString::asprintf("%02d", page).toStdString() + "-" +
                                     list->item(page)->text().simplified().replace(' ', '-').toStdString();
            Shoot(*dialog, name);
        }
        dialog->OnClose();
    }
}

// The tour's picture of a failed save's report: the notice naming the device and each record
// the device refused.
TEST_F(CDeviceConfigTourSimTest, FailedSaveReportScreenshot)
{
    const CAppStyle style;
    CBusinessInterfaceMgr notices;
    tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
    calls.loginName = [](int) { return std::optional<std::string>("admin"); };
    calls.mayConfigure = [](int) { return true; };
    calls.deviceName = [](int) { return QStringLiteral("Warehouse DVR"); };
    CDeviceConfig dialog(LoggedIn("dvr194"), nullptr, calls);
    ASSERT_TRUE(dialog.ShowDeviceInfo());
    QStringList shown;
    QObject::connect(&dialog, &CDeviceConfig::SignalNotice, [&shown](const QString& text) { shown << text; });
    dialog.show();
    const std::string refused[] = {std::to_string(DEZ_SET_DEVICECFG_V40),
                                   std::to_string(DEZ_SET_EXCEPTIONCFG_V30)};
    for (const std::string& command : refused)
        ASSERT_EQ(Sim().Command("deny dvr194 " + command + " 29"), "ok");
    auto* list = Find<QListWidget>(dialog, "m_pListWidget");
    list->setCurrentRow(qDizid::EncoderConfig::PageGeneral);
    Find<QLineEdit>(dialog, "m_plineEdit_DeviceName")->setText("Refused name");
    list->setCurrentRow(qDizid::EncoderConfig::PageException);
    auto* audio = Find<QCheckBox>(dialog, "m_pExceptioncheckBox_Audio");
    audio->setChecked(!audio->isChecked());
    dialog.ClickSaveBtn();
    for (const std::string& command : refused)
        EXPECT_EQ(Sim().Command("deny dvr194 " + command + " off"), "ok");
    ASSERT_EQ(shown, QStringList{"Warehouse DVR Save failed! Error item: General, Exception. General Param "
                                 "Configuration: Device operation failed. Exception Param "
                                 "Configuration: Device operation failed."});
    CInformationDlg* report = CInformationDlg::SharedInstance();
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(DizidTest::PumpUntil([report] { return report->isVisible(); }));
    ShootWindow(*report, "save-failed-report");
    const auto leave = DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Discard);
    dialog.OnClose();
}

namespace
{
// A field and the label that names it, at the widths the page's form gives them.
struct tagFormRow
{
    const char* label;
    const char* field;
    int labelWidth;
    int fieldWidth;
};

struct tagFormPage
{
    const char* device;
    int page;
    std::vector<tagFormRow> rows;
};

// The field width of a network card's column: that of its type box.
constexpr int s_nCardColumn = 0;

// Where the widget stands in the dialog.
QRect Placed(CDeviceConfig& dialog, const QWidget* widget)
{
    return QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
}
} // namespace

// Each field stands right beside its label at the form's widths, the label showing its caption,
// whatever room the page has.  Label columns are wider than the form's 130 where a caption needs
// it in the program's font (General 150, Network 140, ATM 175, ZeroChannel 155, Resource User 170),
// and the schedule boxes 170 wide for their template names.
TEST_F(CDeviceConfigTourSimTest, FormPagesKeepTheirFieldsBesideTheirLabels)
{
    const CAppStyle style;
    using namespace qDizid::EncoderConfig;
    const tagFormPage pages[] = {
        {"dvr194",
         PageGeneral,
         {{"label", "m_plineEdit_DeviceName", 150, 200},
          {"label_2", "m_plineEdit_DeviceNumber", 150, 200},
          {"label_3", "m_pcomboBox_RecordReplace", 150, 200},
          {"m_plabel_MenuOutPutMode", "m_pcomboBox_MenuOutPutMode", 150, 200}}},
        {"dvr194",
         PageNetwork,
         {{"label_163", "m_pcomboBox_NICType", 140, s_nCardColumn},
          {"label_158", "m_plineEdit_IPAddress", 140, s_nCardColumn},
          {"label_181", "m_plineEdit_Gateway", 140, s_nCardColumn},
          {"m_pMtuLabel", "m_plineEdit_MTU", 140, s_nCardColumn},
          {"label_203", "m_plineEdit_IPAddress_6", 140, s_nCardColumn},
          {"label_38", "m_plineEdit_MTU_6", 140, s_nCardColumn},
          {"label_179", "m_plineEdit_DevicePort", 140, s_nCardColumn},
          {"label_21", "m_plineEdit_RtspPort", 140, s_nCardColumn}}},
        {"dvr194",
         PageAlarm,
         {{"label_135", "m_pcomboBox_AlarmIn", 130, 270},
          {"label_124", "m_plineEdit_AlarmInName", 130, 270},
          {"label_133", "m_pComboboxAlarmInSchedule", 130, 170},
          {"label_125", "m_pcomboBox_AlarmOut", 130, 270},
          {"label_137", "m_pComboboxAlarmOutSchedule", 130, 170}}},
        {"dvr194", PageException, {{"label_140", "m_pcomboBox_ExceptionType", 130, 250}}},
        {"dvr194",
         PageFiles,
         {{"label_19", "m_pcomboBoxChannel", 110, 190},
          {"label_20", "m_pcomboBoxAttribute", 110, 190},
          {"m_pStartLabel_3", "m_pFileStartDateTimeEdit", 110, 190},
          {"m_pStopLabel_3", "m_pFileStopDateTimeEdit", 110, 190}}},
        {"dvr194",
         PageZeroChannel,
         {{"label_226", "m_pcomboBox_zero_coding", 155, 200},
          {"label_224", "m_pcomboBox_zero_bitrate", 155, 200},
          {"label_228", "m_pcomboBox_zero_dwelltime", 155, 200},
          {"label_227", "m_ppushButton_zero_settings", 155, 90}}},
        {"dvr194",
         PageResource,
         {{"label_233", "m_plabel_Preview", 170, 200}, {"label_236", "m_plabel_IPCModule", 170, 200}}},
        {"dvr194",
         PageOther,
         {{"label_248", "m_pcomboBox_bps", 130, 200}, {"label_252", "m_pcomboBox_Model", 130, 200}}},
        {"atm87",
         PageATM,
         {{"label_238", "m_pcomboBox_InputMode", 175, 200},
          {"label_240", "m_plineEdit_Port", 175, 200},
          {"label_242", "m_pcomboBox_ATM_Type", 175, 200}}},
        {"nvr200",
         PageNetwork,
         {{"label_158", "m_plineEdit_IPAddress", 140, s_nCardColumn},
          {"label_229", "m_plineEdit_Mask_6", 140, s_nCardColumn}}},
        {"dvr2301",
         PageStatus,
         {{"label_5", "m_plineEdit_DeviceType", 130, 200}, {"label_26", "m_plabel_Version", 130, -1}}},
        {"dvr2301",
         PageNetwork,
         {{"label_163", "m_pcomboBox_NICType", 140, s_nCardColumn},
          {"m_pMulticastLabel", "m_plineEdit_Multicast", 140, s_nCardColumn}}},
    };
    for (const tagFormPage& form : pages)
    {
        auto dialog = Open(LoggedIn(form.device));
        dialog->show();
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(form.page);
        QCoreApplication::processEvents();
        for (const tagFormRow& row : form.rows)
        {
            SCOPED_TRACE(std::string(form.device) + " " + row.field);
            auto* label = Find<QLabel>(*dialog, row.label);
            QWidget* field = Find(*dialog, row.field);
            ASSERT_TRUE(label->isVisible() && field->isVisible());
            EXPECT_FALSE(label->text().isEmpty());
            const QRect labelPlace = Placed(*dialog, label);
            const QRect fieldPlace = Placed(*dialog, field);
            EXPECT_EQ(labelPlace.width(), row.labelWidth);
            if (row.fieldWidth > 0)
            {
                EXPECT_EQ(fieldPlace.width(), row.fieldWidth);
            }
            if (row.fieldWidth == s_nCardColumn)
            {
                // A card's fields line up under its type box, at least as wide as the form's.
                EXPECT_EQ(fieldPlace.width(), Find(*dialog, "m_pcomboBox_NICType")->width());
                EXPECT_GE(fieldPlace.width(), 160);
            }
            const int gap = fieldPlace.left() - labelPlace.right() - 1;
            EXPECT_GE(gap, 0);
            EXPECT_LE(gap, 12) << "the field stands away from its label";
            EXPECT_LE(std::abs(fieldPlace.center().y() - labelPlace.center().y()), 4)
                << "not on its label's row";
        }
        dialog->OnClose();
    }
}

// Rows a device has not are left out without a trace: the rows that remain follow each other
// at the form's spacing and the room left over stays below them.
TEST_F(CDeviceConfigTourSimTest, HiddenRowsGiveTheirRoomToTheEndOfThePage)
{
    const CAppStyle style;
    auto dialog = Open(LoggedIn("dvr2301"));
    dialog->show();
    auto* list = Find<QListWidget>(*dialog, "m_pListWidget");
    list->setCurrentRow(qDizid::EncoderConfig::PageStatus);
    QCoreApplication::processEvents();
    const auto top = [&](const char* name) { return Placed(*dialog, Find(*dialog, name)).top(); };
    const auto bottom = [&](const char* name) { return Placed(*dialog, Find(*dialog, name)).bottom(); };
    // Description, a 10-pixel spacer, then the device type: two spacings of 8 between them.
    EXPECT_LE(top("m_plineEdit_DeviceType") - bottom("m_pStatusInfoLabel"), 30);
    // The rate rows of a device without network status leave no gap above the versions.
    EXPECT_LE(top("label_25") - bottom("m_plineEdit_SerialNumber"), 12);
    list->setCurrentRow(qDizid::EncoderConfig::PageNetwork);
    QCoreApplication::processEvents();
    const char* rows[] = {"m_pcomboBox_NICType",  "m_plineEdit_IPAddress", "m_plineEdit_Mask",
                          "m_plineEdit_Gateway",  "m_plineEdit_MAC",       "m_plineEdit_DevicePort",
                          "m_plineEdit_Multicast"};
    for (size_t i = 1; i < std::size(rows); ++i)
        EXPECT_LE(top(rows[i]) - bottom(rows[i - 1]), 10) << rows[i - 1] << " to " << rows[i];
    dialog->OnClose();
}

// The room a closed box leaves its text beside its frame and arrow, as its style draws it: the
// label keeps a pixel each side of its field.
namespace
{
int TextRoom(const QComboBox& box)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.frame = box.hasFrame();
    option.subControls = QStyle::SC_All;
    int field =
        box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box).width();
    // The program's style sheet draws the label through the style it wraps, beside that style's arrow.
    if (const auto* wrapped = box.style()->findChild<const QStyle*>(QString(), Qt::FindDirectChildrenOnly))
        field = std::min(
            field, wrapped->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box)
                       .width());
    return field - 2;
}
} // namespace

// Every network card type shows whole in its box, one card or two side by side ("10M/100M/1000M
// Auto" the longest), and the page still holds every text.
TEST_F(CDeviceConfigTourSimTest, CardTypesShowWhole)
{
    const CAppStyle style;
    const struct
    {
        const char* device;
        std::vector<const char*> boxes;
    } devices[] = {{"nvr200", {"m_pcomboBox_NICType", "m_pcomboBox_NICType_6"}},
                   {"dvr2301", {"m_pcomboBox_NICType"}}};
    for (const auto& device : devices)
    {
        SCOPED_TRACE(device.device);
        auto dialog = Open(LoggedIn(device.device));
        dialog->show();
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(qDizid::EncoderConfig::PageNetwork);
        QCoreApplication::processEvents();
        for (const char* name : device.boxes)
        {
            auto* box = Find<QComboBox>(*dialog, name);
            ASSERT_TRUE(box->isVisible()) << name;
            const QFontMetrics metrics(box->font());
            // Only the box is looked at: the page does not hear of the choices.
            const QSignalBlocker quiet(box);
            const int shown = box->currentIndex();
            for (int item = 0; item < box->count(); ++item)
            {
                box->setCurrentIndex(item);
                EXPECT_LE(metrics.horizontalAdvance(box->itemText(item)), TextRoom(*box))
                    << name << ": " << box->itemText(item).toStdString();
            }
            box->setCurrentIndex(box->findText(QStringLiteral("10M/100M/1000M Auto")));
            const QStringList cuts = qDizid::CutTexts(Find(*dialog, "tab"));
            EXPECT_TRUE(cuts.isEmpty()) << cuts.join(" ; ").toStdString();
            box->setCurrentIndex(shown);
        }
        dialog->OnClose();
    }
}

// Two cards each on a network of their own, each with a router there (not the loopback).
TEST_F(CDeviceConfigTourSimTest, TwoCardsShowTheirOwnNetworks)
{
    for (const char* device : {"dvr194", "nvr200"})
    {
        SCOPED_TRACE(device);
        auto dialog = Open(LoggedIn(device));
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(qDizid::EncoderConfig::PageNetwork);
        ASSERT_FALSE(Find(*dialog, "m_plineEdit_IPAddress_6")->isHidden());
        const QString cards[2][3] = {
            {Text(*dialog, "m_plineEdit_IPAddress"), Text(*dialog, "m_plineEdit_Mask"),
             Text(*dialog, "m_plineEdit_Gateway")},
            {Text(*dialog, "m_plineEdit_IPAddress_6"), Text(*dialog, "m_plineEdit_Mask_6"),
             Text(*dialog, "m_plineEdit_Gateway_6")}};
        EXPECT_NE(cards[0][0], cards[1][0]);
        for (const auto& card : cards)
        {
            const QHostAddress address(card[0]);
            const QHostAddress gateway(card[2]);
            ASSERT_FALSE(address.isNull()) << card[0].toStdString();
            EXPECT_FALSE(gateway.isLoopback()) << card[2].toStdString();
            const int prefix = QHostAddress::parseSubnet("0.0.0.0/" + card[1]).second;
            EXPECT_TRUE(gateway.isInSubnet(address, prefix))
                << card[2].toStdString() << " outside its card's network";
        }
        dialog->OnClose();
    }
}

// The disk and log tables reach down the page, their columns wide enough for their captions.
TEST_F(CDeviceConfigTourSimTest, DiskAndLogTablesTakeThePage)
{
    const CAppStyle style;
    auto dialog = Open(LoggedIn("dvr194"));
    dialog->show();
    auto* list = Find<QListWidget>(*dialog, "m_pListWidget");
    const struct
    {
        int page;
        const char* table;
        int roomBelow; // what the form puts under the table
    } tables[] = {{qDizid::EncoderConfig::PageHDD, "m_pHDDTreeView", 140},
                  {qDizid::EncoderConfig::PageLog, "m_pLogTreeView", 50},
                  {qDizid::EncoderConfig::PageHoliday, "m_pHolidayTreeView", 10},
                  {qDizid::EncoderConfig::PageFiles, "m_pFileTableView", 50},
                  {qDizid::EncoderConfig::PageUser, "m_pUserTreeView", 10}};
    for (const auto& t : tables)
    {
        SCOPED_TRACE(t.table);
        list->setCurrentRow(t.page);
        QCoreApplication::processEvents();
        auto* table = Find<QTreeView>(*dialog, t.table);
        const QWidget* page = Find<QStackedWidget>(*dialog, "m_pStackedWidget")->currentWidget();
        EXPECT_LE(page->height() - (table->mapTo(page, QPoint(0, 0)).y() + table->height()), t.roomBelow);
        const QHeaderView* header = table->header();
        for (int section = 0; section < header->count(); ++section)
        {
            if (header->isSectionHidden(section))
                continue;
            const QString caption = header->model()->headerData(section, Qt::Horizontal).toString();
            // The header's own measure of its caption, in the style that draws it.
            EXPECT_GE(header->sectionSize(section), header->sectionSizeHint(section))
                << caption.toStdString();
        }
    }
    dialog->OnClose();
}
