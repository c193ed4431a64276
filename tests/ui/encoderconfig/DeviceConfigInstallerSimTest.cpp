// The encoder dialog as an installer meets it on the capability site: edits saved or closed from
// another page or tab than the one they were made on, refusals at the field, the restart a port
// change needs, a device that logged in again while the dialog was open, and values shown as the
// device holds them (an NVR's channel count, a disk's group, the resource bandwidths).
#include "EncoderFixture.h"

#include "platform/DevWire/DevWire.h"
#include "support/DevSimTestSuite.h"
#include "support/DialogDriver.h"
#include "support/Pump.h"
#include "support/QuestionDriver.h"
#include "support/TempDir.h"
#include "ui/encoderconfig/storage/HDDAttribute.h"

#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <QCheckBox>
#include <QLabel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>

using namespace EncoderTest;
using qDizid::EncoderConfig::PageChannels;
using qDizid::EncoderConfig::PageGeneral;
using qDizid::EncoderConfig::PageHDD;
using qDizid::EncoderConfig::PageNetwork;

namespace
{
constexpr int s_nSeparateCards = 2; // the "Mode:" box's index
constexpr int s_nAdvanceTab = 1;

class CDeviceConfigInstallerSimTest : public Dizid::Test::CDevSimLoginSuite<Dizid::Test::tagCapabilitySite>
{
protected:
    std::unique_ptr<CDeviceConfig> Open(const std::string& device)
    {
        tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
        calls.loginName = [](int) { return std::optional<std::string>("admin"); };
        calls.mayConfigure = [](int) { return true; };
        auto dialog = std::make_unique<CDeviceConfig>(LoggedIn(device), nullptr, calls);
        EXPECT_TRUE(dialog->ShowDeviceInfo()) << device;
        dialog->show();
        QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                         [this](const QString& text) { m_notices << text; });
        return dialog;
    }

    // The General page of a dialog whose log-in the test moves as the device list would (-1
    // while the device is away).
    std::unique_ptr<CDeviceConfig>
    OpenOnMovingLogin(const std::shared_ptr<std::atomic<int>>& current,
                      tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device())
    {
        calls.loginName = [](int) { return std::optional<std::string>("admin"); };
        calls.mayConfigure = [](int) { return true; };
        calls.login = [current](int) { return CDeviceLogin([current] { return current->load(); }); };
        auto dialog = std::make_unique<CDeviceConfig>(current->load(), nullptr, calls);
        EXPECT_TRUE(dialog->ShowDeviceInfo());
        dialog->show();
        QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                         [this](const QString& text) { m_notices << text; });
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(PageGeneral);
        return dialog;
    }

    // The Network page's General tab, its cards shown apart.
    void ShowNetworkCards(CDeviceConfig& dialog)
    {
        Find<QListWidget>(dialog, "m_pListWidget")->setCurrentRow(PageNetwork);
        Find<QTabWidget>(dialog, "tabWidget")->setCurrentIndex(0);
        ASSERT_EQ(Find<QComboBox>(dialog, "m_pNetWorkModeComboBox")->currentIndex(), s_nSeparateCards);
        ASSERT_FALSE(Find(dialog, "m_plineEdit_MTU_6")->isHidden()) << "the second card's column";
    }

    unsigned long long ConfigWrites(const std::string& device)
    {
        const auto numbers = Dizid::Test::CDevSimProcess::AnswerNumbers(Sim().Command("cfgwrites " + device));
        return numbers.empty() ? ~0ull : numbers.back();
    }

    QStringList m_notices;
};
} // namespace

// Both cards' values and the RTSP port, typed on the General tab and saved while the Advance tab
// shows, reach the device; the save reports success only then.
TEST_F(CDeviceConfigInstallerSimTest, BothCardsSavedFromTheAdvanceTabAreKept)
{
    for (const std::string device : {"dvr194", "nvr199"})
    {
        SCOPED_TRACE(device);
        m_notices.clear();
        Sim().Command("cfgwrites " + device + " reset");
        auto dialog = Open(device);
        ShowNetworkCards(*dialog);
        if (HasFatalFailure())
            return;
        Find<QLineEdit>(*dialog, "m_plineEdit_MTU")->setText("1400");
        Find<QLineEdit>(*dialog, "m_plineEdit_MTU_6")->setText("1300");
        Find<QLineEdit>(*dialog, "m_plineEdit_HttpPort")->setText("8088");
        auto* rtsp = Find<QLineEdit>(*dialog, "m_plineEdit_RtspPort");
        ASSERT_FALSE(rtsp->isHidden());
        rtsp->setText("1554");
        Find<QTabWidget>(*dialog, "tabWidget")->setCurrentIndex(s_nAdvanceTab);
        {
            const auto restart = DizidTest::OnDialog<CWarningDlg>(
                [](CWarningDlg* question) { question->reject(); }, std::chrono::seconds(2));
            dialog->ClickSaveBtn();
        }
        for (const QString& notice : m_notices)
            EXPECT_FALSE(notice.contains("failed")) << notice.toStdString();
        const auto multi = StateRecord<DEZ_NETCFG_MULTI>(Sim().StateDir(), device, DEZ_GET_NETCFG_MULTI);
        EXPECT_EQ(multi->cards[0].mtu, 1400u);
        EXPECT_EQ(multi->cards[1].mtu, 1300u);
        EXPECT_EQ(multi->httpPort, 8088u);
        EXPECT_EQ(StateRecord<DEZ_RTSPCFG>(Sim().StateDir(), device, DevWire::kRecordRtsp)->port, 1554u);
        dialog->OnClose();
        EXPECT_NE(ConfigWrites(device), 0u);
    }
}

// Closing with the second card's edit, from another page and tab, asks about it; a field check
// refuses a value typed on one page when Save is pressed on another, and focuses the field.
TEST_F(CDeviceConfigInstallerSimTest, EditsOnAnotherPageAreAskedAboutAndChecked)
{
    const std::string device = "dvr194";
    Sim().Command("cfgwrites " + device + " reset");
    auto dialog = Open(device);
    auto* list = Find<QListWidget>(*dialog, "m_pListWidget");
    ShowNetworkCards(*dialog);
    if (HasFatalFailure())
        return;
    auto* secondMtu = Find<QLineEdit>(*dialog, "m_plineEdit_MTU_6");
    secondMtu->setText(QString::number(secondMtu->text().toInt() == 1450 ? 1451 : 1450));
    Find<QTabWidget>(*dialog, "tabWidget")->setCurrentIndex(s_nAdvanceTab);
    list->setCurrentRow(PageGeneral);
    {
        // "Do you want to save the modified settings?", discarded: the dialog closes unsaved.
        const auto question = DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Discard);
        dialog->OnClose();
        EXPECT_TRUE(question.Answered()) << "closing did not ask about the edit";
    }
    EXPECT_EQ(ConfigWrites(device), 0u);

    auto again = Open(device);
    auto* againList = Find<QListWidget>(*again, "m_pListWidget");
    ShowNetworkCards(*again);
    if (HasFatalFailure())
        return;
    auto* mtu = Find<QLineEdit>(*again, "m_plineEdit_MTU");
    const QString loaded = mtu->text();
    mtu->setText("100");
    againList->setCurrentRow(PageGeneral);
    again->ClickSaveBtn();
    EXPECT_EQ(ConfigWrites(device), 0u) << "MTU 100 reached the device";
    EXPECT_EQ(againList->currentRow(), PageNetwork);
    EXPECT_EQ(Find<QTabWidget>(*again, "tabWidget")->currentIndex(), 0);
    EXPECT_EQ(again->focusWidget(), mtu);
    mtu->setText(loaded);
    again->OnClose();
}

// What a user types is refused at its field with the range's text, page and tab shown, whichever
// page Save was pressed on: five digits in a port stay as typed, and an empty device name is no name.
TEST_F(CDeviceConfigInstallerSimTest, TypedValuesOutOfRangeAreRefusedWithTheirText)
{
    const struct
    {
        const char* device;
        int page;
        const char* field;
        const char* typed;
        const char* refusal;
    } cases[] = {
        {"dvr194", PageNetwork, "m_plineEdit_HttpPort", "70000", "Http port range is 1-65535."},
        {"dvr194", PageNetwork, "m_plineEdit_DevicePort", "70000", "Device port range is 2000-65535."},
        {"dvr194", PageNetwork, "m_plineEdit_MTU", "10000", "MTU ranges from 500 to 9676."},
        {"dvr194", PageGeneral, "m_plineEdit_DeviceName", " ", "Device name cannot be empty."},
        // A name the device would cut is refused whole.
        {"dvr194", PageGeneral, "m_plineEdit_DeviceName", "A recorder name of forty-one characters..",
         "The text takes 41 bytes; the device keeps at most 32."},
        // So is a PoE network address past its 16 bytes (an NVR's channels offer the card choice).
        {"nvr202", PageNetwork, "m_pPoelineEdit", "192.168.254.254/24", "IP address is not correct."},
    };
    std::string opened;
    std::unique_ptr<CDeviceConfig> dialog;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.device) + " " + c.field);
        if (opened != c.device)
        {
            if (dialog)
                dialog->OnClose();
            opened = c.device;
            Sim().Command("cfgwrites " + opened + " reset");
            dialog = Open(opened);
        }
        auto* list = Find<QListWidget>(*dialog, "m_pListWidget");
        list->setCurrentRow(c.page);
        auto* edit = Find<QLineEdit>(*dialog, c.field);
        ASSERT_FALSE(edit->isHidden());
        const QString loaded = edit->text();
        edit->clear();
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(edit->text(), c.typed);
        list->setCurrentRow(c.page == PageGeneral ? PageNetwork : PageGeneral);
        dialog->ClickSaveBtn();
        EXPECT_EQ(ConfigWrites(c.device), 0u);
        EXPECT_EQ(list->currentRow(), c.page);
        EXPECT_EQ(dialog->focusWidget(), edit);
        EXPECT_EQ(CToolTip::text(), c.refusal);
        edit->setText(loaded);
    }
    dialog->OnClose();
}

// The device says a new HTTP port takes a restart: the save asks for it, and the port is kept.
TEST_F(CDeviceConfigInstallerSimTest, AnHttpPortChangeAsksForTheRestartTheDeviceNeeds)
{
    const std::string device = "dvr194";
    auto dialog = Open(device);
    Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(PageNetwork);
    auto* http = Find<QLineEdit>(*dialog, "m_plineEdit_HttpPort");
    const QString port = http->text() == "7000" ? QStringLiteral("7001") : QStringLiteral("7000");
    http->setText(port);
    {
        const auto restart = DizidTest::AnswerQuestion(false);
        dialog->ClickSaveBtn();
        EXPECT_TRUE(restart.Answered()) << "no restart question";
    }
    EXPECT_TRUE(m_notices.isEmpty()) << m_notices.join("|").toStdString();
    const auto multi = StateRecord<DEZ_NETCFG_MULTI>(Sim().StateDir(), device, DEZ_GET_NETCFG_MULTI);
    EXPECT_EQ(QString::number(multi->httpPort), port);
    dialog->OnClose();
}

// A save refused at the field, then one that landed with its restart declined: the result line
// says the last save landed, never the refusal before it.
TEST_F(CDeviceConfigInstallerSimTest, ASaveThatLandedNeverShowsTheRefusalBefore)
{
    auto dialog = Open("dvr194");
    Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(PageNetwork);
    auto* http = Find<QLineEdit>(*dialog, "m_plineEdit_HttpPort");
    const QString port = http->text() == "7000" ? QStringLiteral("7001") : QStringLiteral("7000");
    http->setText("70000");
    dialog->ClickSaveBtn();
    auto* result = Find<QLabel>(*dialog, "m_pResultLabel");
    EXPECT_EQ(result->text(), "Not saved: Http port range is 1-65535.");
    http->setText(port);
    {
        const auto declined = DizidTest::AnswerQuestion(false);
        dialog->ClickSaveBtn();
        EXPECT_TRUE(declined.Answered()) << "no restart question";
    }
    EXPECT_EQ(result->text(), "Save successful.");
    dialog->OnClose();
}

// The device restarts with the dialog open and logs in again under another id: while it is away
// a save says so and sends nothing, and closing with edits asks (Cancel keeps the dialog and the
// edit).  Once it is back the page is read again (the edit made against the settings read before
// the restart is dropped once the user agreed) and a save made then lands.
TEST_F(CDeviceConfigInstallerSimTest, ASaveAfterTheDeviceLoggedInAgainLands)
{
    const std::string device = "dvr194";
    auto current = std::make_shared<std::atomic<int>>(LoggedIn(device));
    auto owned = OpenOnMovingLogin(current);
    CDeviceConfig& dialog = *owned;
    auto* name = Find<QLineEdit>(dialog, "m_plineEdit_DeviceName");
    const QString edited = name->text() == "After the restart" ? "After the restart 2" : "After the restart";
    name->setText(edited);

    ASSERT_EQ(Sim().Command("restart " + device + " 500"), "ok");
    current->store(-1);
    Sim().Command("cfgwrites " + device + " reset");
    dialog.ClickSaveBtn();
    EXPECT_EQ(m_notices.value(0), CDeviceLogin::AwayNotice());
    EXPECT_EQ(ConfigWrites(device), 0u);
    {
        // Cancel: the edits stay, and so does the dialog.
        const auto question = DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Stay);
        dialog.OnClose();
        EXPECT_TRUE(question.Answered()) << "closing threw the edit away without asking";
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(name->text(), edited);
    }

    int readAgain = 0;
    QObject::connect(&dialog, &CDeviceConfig::SignalReadAgain, [&readAgain] { ++readAgain; });
    const auto drop = DizidTest::AnswerQuestion(true);
    current->store(LoggedInAfterRestart(device));
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return readAgain > 0; }))
        << "the page was not read again once the device was back";
    EXPECT_TRUE(drop.Answered()) << "the edit was dropped without a question";
    EXPECT_NE(name->text(), edited);
    name->setText(edited);
    m_notices.clear();
    dialog.ClickSaveBtn();
    EXPECT_EQ(m_notices, QStringList{"Save successful."});
    const auto kept = StateRecord<DEZ_DEVICECFG_V40>(Sim().StateDir(), device, DEZ_GET_DEVICECFG_V40);
    EXPECT_EQ(QString::fromLatin1(kept->devName, int(strnlen(kept->devName, sizeof(kept->devName)))), edited);
    dialog.OnClose();
}

// The configuration file exported with Device No. 3, the number then saved as 5, the file imported
// with the dialog open (the recorder restarts and logs in again): the page shows the imported
// settings, and a later save of another field keeps them.
TEST_F(CDeviceConfigInstallerSimTest, AnImportWithTheDialogOpenIsNotUndoneByALaterSave)
{
    const std::string device = "dvr194";
    const DizidTest::CTempDir folder;
    auto current = std::make_shared<std::atomic<int>>(LoggedIn(device));
    QString chosen;
    tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
    calls.mayTransferConfig = [] { return true; };
    calls.configFileFolder = [&folder] { return QString::fromStdString(folder / "config"); };
    calls.chooseFile = [&chosen](QWidget*, bool, const QString&, const QString&, const QString&)
    { return chosen; };
    auto owned = OpenOnMovingLogin(current, calls);
    CDeviceConfig& dialog = *owned;
    auto* number = Find<QLineEdit>(dialog, "m_plineEdit_DeviceNumber");
    auto* replace = Find<QComboBox>(dialog, "m_pcomboBox_RecordReplace");
    number->setText("3");
    dialog.ClickSaveBtn();
    chosen = QString::fromStdString(folder / "dvr194");
    Find<QPushButton>(dialog, "m_pExportCfgBtn")->click();
    ASSERT_TRUE(m_notices.contains("Export Remote config file successful!"))
        << m_notices.join('|').toStdString();
    const int replaced = replace->currentData().toInt();
    number->setText("5");
    dialog.ClickSaveBtn();
    ASSERT_EQ(StateRecord<DEZ_DEVICECFG_V40>(Sim().StateDir(), device, DEZ_GET_DEVICECFG_V40)->devNumber, 5u);

    chosen = QString::fromStdString(folder / "dvr194.bin");
    {
        const auto confirm = DizidTest::AnswerQuestion(true);
        Find<QPushButton>(dialog, "m_pImportCfgBtn")->click();
        ASSERT_TRUE(confirm.Answered());
    }
    int readAgain = 0;
    QObject::connect(&dialog, &CDeviceConfig::SignalReadAgain, [&readAgain] { ++readAgain; });
    // The device list's part: the recorder restarts and is logged in again.
    current->store(LoggedInAfterRestart(device));
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return readAgain > 0; })) << "the device's return went unseen";
    EXPECT_EQ(number->text(), "3") << "the page shows what it read before the import";
    ASSERT_TRUE(number->isEnabled());
    replace->setCurrentIndex(replace->findData(replaced == 0 ? 1 : 0));
    dialog.ClickSaveBtn();
    const auto stored = StateRecord<DEZ_DEVICECFG_V40>(Sim().StateDir(), device, DEZ_GET_DEVICECFG_V40);
    EXPECT_EQ(stored->devNumber, 3u) << "the save undid the import";
    EXPECT_EQ(int(stored->devOverwrite), replaced == 0 ? 1 : 0);
    dialog.OnClose();
}

// A recorder counts its analog channels; one with none (an NVR) its IP channels.
TEST_F(CDeviceConfigInstallerSimTest, TheStatusPageCountsTheChannelsTheDeviceRecords)
{
    const struct
    {
        const char* device;
        const char* channels;
    } rows[] = {{"dvr194", "4"}, {"nvr199", "16"}, {"nvr200", "4"}};
    for (const auto& row : rows)
    {
        auto dialog = Open(row.device);
        EXPECT_EQ(Find<QLineEdit>(*dialog, "m_plineEdit_ChannelNumber")->text().toStdString(), row.channels)
            << row.device;
        dialog->OnClose();
    }
}

// The disk's dialog selects the group the table names.
TEST_F(CDeviceConfigInstallerSimTest, ADisksDialogSelectsTheGroupItsRowNames)
{
    auto dialog = Open("dvr194");
    Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(qDizid::EncoderConfig::PageHDD);
    auto* view = Find<QTreeView>(*dialog, "m_pHDDTreeView");
    auto* disks = static_cast<QStandardItemModel*>(view->model());
    ASSERT_GT(disks->rowCount(), 0);
    const QString group = disks->item(0, 6)->text();
    view->setCurrentIndex(disks->index(0, 1));
    QString offered;
    const auto attribute = DizidTest::OnDialog<CHDDAttribute>(
        [&offered](CHDDAttribute* shown)
        {
            offered = shown->findChild<QComboBox*>("m_pcomboBoxGroup")->currentText();
            shown->reject();
        });
    dialog->ModifyHDD();
    ASSERT_TRUE(attribute.Answered());
    EXPECT_EQ(group, "Group" + offered.rightJustified(2, '0')) << offered.toStdString();
    EXPECT_FALSE(offered.isEmpty()) << group.toStdString();
    dialog->OnClose();
}

// The resource page gives each bandwidth the device reports, in Mbps.
TEST_F(CDeviceConfigInstallerSimTest, TheResourcePageShowsEachBandwidth)
{
    auto dialog = Open("nvr199");
    Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(qDizid::EncoderConfig::PageResource);
    auto text = [&dialog](const char* name) { return Find<QLabel>(*dialog, name)->text(); };
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return text("m_plabel_IPCModule").endsWith(" Mbps"); }))
        << text("m_plabel_IPCModule").toStdString();
    EXPECT_NE(text("m_plabel_IPCModule"), "0.00 Mbps") << "the IP channels' stream";
    for (const char* name : {"m_plabel_Preview", "m_plabel_Playback"})
        EXPECT_TRUE(text(name).endsWith(" Mbps")) << name << ": " << text(name).toStdString();
    dialog->OnClose();
}

// Records the device refused to read are named with the device's reason, never a bare number:
// the catalogue's sentence where it has one, else a sentence that names the number.
TEST_F(CDeviceConfigInstallerSimTest, ReadRefusalsNameTheirReason)
{
    const std::string menu = std::to_string(DEZ_GET_MENU_OUTPUT_MODE);
    const std::string synchronise = std::to_string(DEZ_GET_SYNCHRONOUS_IPC);
    ASSERT_EQ(Sim().Command("deny dvr194 " + menu + " 47"), "ok");
    ASSERT_EQ(Sim().Command("deny dvr194 " + synchronise + " 347"), "ok");
    auto dialog = Open("dvr194");
    Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(PageGeneral);
    EXPECT_EQ(Sim().Command("deny dvr194 " + menu + " off"), "ok");
    EXPECT_EQ(Sim().Command("deny dvr194 " + synchronise + " off"), "ok");
    auto* failures = dialog->findChild<QLabel*>("m_pReadFailureLabel");
    ASSERT_NE(failures, nullptr);
    const QString text = failures->text();
    EXPECT_TRUE(text.contains("Synronous. The device refused the request (error 347)."))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains("Menu Output Mode. The user does not exist. Registered User ID has written off or "
                      "not available."))
        << text.toStdString();
    EXPECT_FALSE(text.contains("(47)")) << text.toStdString();
}

// A dialog made larger gives the room to each page's list: the disks, the log, the files and the
// IP channels (an NVR may hold 64 of them).
TEST_F(CDeviceConfigInstallerSimTest, EachPagesListTakesTheRoomOfALargerDialog)
{
    using namespace qDizid::EncoderConfig;
    const struct
    {
        int page;
        const char* list;
    } rows[] = {
        {PageHDD, "m_pHDDTreeView"},
        {PageLog, "m_pLogTreeView"},
        {PageFiles, "m_pFileTableView"},
        {PageChannels, "m_pDigitalView"},
    };
    const QSize larger(1300, 900);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.list);
        auto dialog = Open("nvr199");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(row.page);
        auto* list = Find<QWidget>(*dialog, row.list);
        ASSERT_TRUE(DizidTest::PumpUntil([&] { return list->isVisible(); }));
        const QSize before = list->size();
        dialog->resize(larger);
        ASSERT_TRUE(DizidTest::PumpUntil([&] { return dialog->size() == larger; }));
        EXPECT_TRUE(DizidTest::PumpUntil([&] { return list->height() >= before.height() + 150; }))
            << list->height() << " from " << before.height();
        EXPECT_GE(list->width(), before.width() + 300) << "from " << before.width();
        dialog->OnClose();
    }
}

// A tour of the dialog's questions answered by a reflex Return, on three devices: the recorder
// is not rebooted (by its key, nor after a save that takes a restart), a save that restarts it
// writes nothing, no IP channel leaves the list and the RAID mode stays (the dialog stays open).
TEST_F(CDeviceConfigInstallerSimTest, ReturnOnEveryQuestionRunsNothing)
{
    for (const std::string device : {"dvr194", "nvr202", "nvr199"})
        Sim().Command("cfgwrites " + device + " reset");
    QStringList returned;
    {
        auto dialog = Open("dvr194");
        auto* list = Find<QListWidget>(*dialog, "m_pListWidget");
        {
            const DizidTest::CReturnOnQuestions reflex;
            Find<QPushButton>(*dialog, "m_pRebootBtn")->click();
            // The HTTP port takes a reboot once saved.
            list->setCurrentRow(PageNetwork);
            auto* http = Find<QLineEdit>(*dialog, "m_plineEdit_HttpPort");
            http->setText(http->text() == "7000" ? QStringLiteral("7001") : QStringLiteral("7000"));
            dialog->ClickSaveBtn();
            // The reboot key and the offer after this save rebooted nothing (no reboot notice, checked
            // below); the writes so far are forgotten.
            Sim().Command("cfgwrites dvr194 reset");
            // An analog channel switched off restarts the recorder once saved.
            list->setCurrentRow(PageChannels);
            Find<QListWidget>(*dialog, "m_pAnalogView")->setCurrentRow(1);
            dialog->SetAnalogChannel();
            dialog->ClickSaveBtn();
            EXPECT_TRUE(reflex.LeftOpen().isEmpty()) << reflex.LeftOpen().join('|').toStdString();
            returned << reflex.Returned();
        }
        EXPECT_EQ(ConfigWrites("dvr194"), 0u) << "the save that restarts the recorder was written";
        EXPECT_FALSE(m_notices.join('|').contains("reboot", Qt::CaseInsensitive))
            << m_notices.join('|').toStdString();
        const auto discard = DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Discard);
        dialog->OnClose();
    }
    {
        auto dialog = Open("nvr202");
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(PageChannels);
        auto* digital = Find<QListWidget>(*dialog, "m_pDigitalView");
        const int channels = digital->count();
        ASSERT_GT(channels, 0);
        digital->setCurrentRow(channels - 1);
        {
            const DizidTest::CReturnOnQuestions reflex;
            dialog->DeleteIPC();
            returned << reflex.Returned();
        }
        EXPECT_EQ(digital->count(), channels) << "an IP channel was deleted";
        const auto discard = DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Discard);
        dialog->OnClose();
    }
    {
        auto dialog = Open("nvr199");
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(PageHDD);
        auto* raid = Find<QCheckBox>(*dialog, "m_pcheckBoxRaid");
        ASSERT_TRUE(raid->isChecked()) << "nvr199 records in RAID mode";
        {
            const DizidTest::CReturnOnQuestions reflex;
            raid->click();
            returned << reflex.Returned();
        }
        EXPECT_TRUE(raid->isChecked());
        EXPECT_TRUE(dialog->isVisible()) << "the RAID switch closed the dialog";
        EXPECT_EQ(ConfigWrites("nvr199"), 0u) << "the RAID mode was written";
        dialog->OnClose();
    }
    EXPECT_EQ(returned.size(), 5) << returned.join('|').toStdString();
}

// A tour of the dialog's questions answered by Cancel, Escape and the question's close, with the
// device name edited and an analog channel switched off: the reboot and the factory reset, the save
// that restarts the recorder, and the dialog's close; an IP channel's delete and the RAID switch.
// Each keeps the dialog and every edit and sends nothing; the dialog still asks about the edits.
TEST_F(CDeviceConfigInstallerSimTest, CancelOnEveryQuestionKeepsTheDialogAndItsEdits)
{
    using DizidTest::KeepingAnswer;
    const KeepingAnswer answers[] = {KeepingAnswer::CancelKey, KeepingAnswer::Escape,
                                     KeepingAnswer::WindowClose};
    QStringList asked;
    {
        auto dialog = Open("dvr194");
        auto* list = Find<QListWidget>(*dialog, "m_pListWidget");
        list->setCurrentRow(PageGeneral);
        auto* name = Find<QLineEdit>(*dialog, "m_plineEdit_DeviceName");
        const QString edited = name->text() == "Toured" ? "Roamed" : "Toured";
        name->setText(edited);
        // An analog channel switched off restarts the recorder once saved.
        list->setCurrentRow(PageChannels);
        auto* analog = Find<QListWidget>(*dialog, "m_pAnalogView");
        analog->setCurrentRow(1);
        dialog->SetAnalogChannel();
        Sim().Command("cfgwrites dvr194 reset");
        m_notices.clear();
        const std::pair<const char*, std::function<void()>> triggers[] = {
            {"reboot", [&] { Find<QPushButton>(*dialog, "m_pRebootBtn")->click(); }},
            {"factory settings", [&] { Find<QPushButton>(*dialog, "m_pDefaultBtn")->click(); }},
            {"a save that restarts it", [&] { dialog->ClickSaveBtn(); }},
            {"the dialog's close", [&] { dialog->OnClose(); }},
        };
        for (const auto& [trigger, act] : triggers)
        {
            for (const KeepingAnswer answer : answers)
            {
                SCOPED_TRACE(std::string(trigger) + ", " + DizidTest::KeepingAnswerName(answer));
                QString text;
                {
                    const DizidTest::CDialogAnswer question = DizidTest::AnswerKeeping(answer, &text);
                    act();
                    EXPECT_TRUE(question.Answered()) << "no question";
                }
                asked << text;
                EXPECT_TRUE(dialog->isVisible()) << "the dialog closed";
                EXPECT_EQ(name->text(), edited);
                EXPECT_EQ(ConfigWrites("dvr194"), 0u);
            }
        }
        EXPECT_FALSE(m_notices.join('|').contains("reboot", Qt::CaseInsensitive))
            << m_notices.join('|').toStdString();
        EXPECT_FALSE(m_notices.join('|').contains("factory", Qt::CaseInsensitive))
            << m_notices.join('|').toStdString();
        // The edits kept are the ones the dialog holds: it still asks about them.
        const auto discard = DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Discard);
        dialog->OnClose();
        EXPECT_TRUE(discard.Answered());
    }
    {
        auto dialog = Open("nvr202");
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(PageChannels);
        auto* digital = Find<QListWidget>(*dialog, "m_pDigitalView");
        const int channels = digital->count();
        ASSERT_GT(channels, 0);
        digital->setCurrentRow(channels - 1);
        Sim().Command("cfgwrites nvr202 reset");
        for (const KeepingAnswer answer : answers)
        {
            SCOPED_TRACE(std::string("delete an IP channel, ") + DizidTest::KeepingAnswerName(answer));
            QString text;
            {
                const DizidTest::CDialogAnswer question = DizidTest::AnswerKeeping(answer, &text);
                dialog->DeleteIPC();
                EXPECT_TRUE(question.Answered()) << "no question";
            }
            asked << text;
            EXPECT_EQ(digital->count(), channels) << "an IP channel was deleted";
            EXPECT_EQ(ConfigWrites("nvr202"), 0u);
        }
        dialog->OnClose();
    }
    // The RAID box, once per dialog (a box asked again is the box's own test).
    for (const KeepingAnswer answer : answers)
    {
        SCOPED_TRACE(std::string("RAID switch, ") + DizidTest::KeepingAnswerName(answer));
        auto dialog = Open("nvr199");
        Find<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(PageHDD);
        auto* raid = Find<QCheckBox>(*dialog, "m_pcheckBoxRaid");
        ASSERT_TRUE(raid->isChecked()) << "nvr199 records in RAID mode";
        Sim().Command("cfgwrites nvr199 reset");
        QString text;
        {
            const DizidTest::CDialogAnswer question = DizidTest::AnswerKeeping(answer, &text);
            raid->click();
            EXPECT_TRUE(question.Answered()) << "no question";
        }
        asked << text;
        EXPECT_TRUE(raid->isChecked());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(ConfigWrites("nvr199"), 0u) << "the RAID mode was written";
        dialog->OnClose();
    }
    asked.removeDuplicates();
    EXPECT_EQ(asked.size(), 6) << asked.join('|').toStdString();
}

// The device restarts or drops the session with edits on two pages, and the page on show cannot
// be read when it is back: once the user drops the edits no page keeps a change mark, and Save
// says it has nothing to save instead of "saved".
TEST_F(CDeviceConfigInstallerSimTest, MarksFollowWhatDiffersAfterTheDeviceLoggedInAgain)
{
    const std::string device = "dvr194";
    const std::string deny = "deny " + device + " " + std::to_string(DEZ_GET_NETCFG_V30) + " ";
    for (const std::string how : {"restart", "drop"})
    {
        SCOPED_TRACE(how);
        auto current = std::make_shared<std::atomic<int>>(LoggedIn(device));
        auto owned = OpenOnMovingLogin(current);
        CDeviceConfig& dialog = *owned;
        auto* list = Find<QListWidget>(dialog, "m_pListWidget");
        const auto marked = [list]
        {
            QStringList titles;
            for (int row = 0; row < list->count(); ++row)
                if (list->item(row)->text().endsWith(" *"))
                    titles << list->item(row)->text();
            return titles.join('|').toStdString();
        };
        Find<QLineEdit>(dialog, "m_plineEdit_DeviceName")->setText("Marked");
        list->setCurrentRow(PageNetwork);
        auto* mtu = Find<QLineEdit>(dialog, "m_plineEdit_MTU");
        const QString held = mtu->text();
        mtu->setText(held == "1400" ? "1401" : "1400");
        ASSERT_EQ(marked(), "General *|Network *");

        int readAgain = 0;
        QObject::connect(&dialog, &CDeviceConfig::SignalReadAgain, [&readAgain] { ++readAgain; });
        ASSERT_EQ(Sim().Command(deny + "2"), "ok");
        const auto drop = DizidTest::AnswerQuestion(true);
        if (how == "restart")
        {
            ASSERT_EQ(Sim().Command("restart " + device + " 500"), "ok");
            current->store(-1);
            current->store(LoggedInAfterRestart(device));
        }
        else
        {
            ASSERT_EQ(Sim().Command("drop " + device), "ok");
            current->store(LoggedIn(device));
        }
        ASSERT_TRUE(DizidTest::PumpUntil([&] { return readAgain > 0; })) << "the return went unseen";
        EXPECT_TRUE(drop.Answered()) << "the edits were dropped without a question";
        EXPECT_EQ(marked(), "");

        ASSERT_EQ(Sim().Command(deny + "off"), "ok");
        Sim().Command("cfgwrites " + device + " reset");
        m_notices.clear();
        dialog.ClickSaveBtn();
        EXPECT_EQ(m_notices, QStringList{"Nothing to save: no setting was changed."});
        EXPECT_EQ(ConfigWrites(device), 0u);
        Find<QPushButton>(dialog, "m_pReadAgainBtn")->click();
        EXPECT_EQ(mtu->text(), held) << "the page shows what the device holds";
        EXPECT_EQ(marked(), "");
        dialog.OnClose();
    }
}
