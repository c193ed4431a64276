// The encoder dialog through the events that make it read again, on the capability site: its own
// reboot and import, which are read again only once the device answers after its restart, and a
// device that restarted, dropped its link or stalled and came back with edits open, which keeps
// every edit unless the user chose to drop them.
#include "EncoderFixture.h"
#include "EncoderToasts.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"
#include "support/DevSimTestSuite.h"
#include "support/PageSnapshot.h"
#include "support/Pump.h"
#include "support/QuestionDriver.h"
#include "support/TempDir.h"
#include "ui/configkit/DeviceLoginWatch.h"
#include "ui/widgets/base/CutTexts.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <map>
#include <memory>

using namespace EncoderTest;
using namespace qDizid::EncoderConfig;

namespace
{
class CDeviceConfigReturnSimTest : public Dizid::Test::CDevSimLoginSuite<Dizid::Test::tagCapabilitySite>
{
protected:
    // A dialog whose log-in the test moves as the device list would (-1 while the device is away).
    std::unique_ptr<CDeviceConfig> Open(const std::shared_ptr<std::atomic<int>>& current,
                                        tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device())
    {
        calls.loginName = [](int) { return std::optional<std::string>("admin"); };
        calls.mayConfigure = [](int) { return true; };
        calls.mayTransferConfig = [] { return true; };
        calls.configFileFolder = [this] { return QString::fromStdString(m_dir / "config"); };
        calls.chooseFile = [this](QWidget*, bool, const QString&, const QString&, const QString&)
        { return m_chosen; };
        calls.login = [current](int) { return CDeviceLogin([current] { return current->load(); }); };
        auto dialog = std::make_unique<CDeviceConfig>(current->load(), nullptr, calls);
        EXPECT_TRUE(dialog->ShowDeviceInfo());
        dialog->show();
        QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                         [this](const QString& text) { m_notices << text; });
        QObject::connect(dialog.get(), &CDeviceConfig::SignalReadAgain, [this] { ++m_readAgain; });
        return dialog;
    }

    // The device list's part after a restart: away, then logged in again under a new id.
    void BackAfterRestart(const std::string& device, std::atomic<int>& current)
    {
        current.store(-1);
        DizidTest::Pump();
        current.store(LoggedInAfterRestart(device));
    }

    static QStringList Items(QComboBox* box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }

    static QString ReadFailure(CDeviceConfig& dialog)
    {
        auto* page = Find<QStackedWidget>(dialog, "m_pStackedWidget")->currentWidget();
        auto* label = page->findChild<QLabel*>(QStringLiteral("m_pReadFailureLabel"));
        return label == nullptr ? QString() : label->text();
    }

    static bool HasDisks(CDeviceConfig& dialog)
    {
        auto* list = Find<QListWidget>(dialog, "m_pListWidget");
        if (list->item(PageHDD)->isHidden())
            return false;
        list->setCurrentRow(PageHDD);
        const QAbstractItemModel* disks = Find<QTreeView>(dialog, "m_pHDDTreeView")->model();
        return disks != nullptr && disks->rowCount() > 0;
    }

    // The HDD page's first disk formatted (its question confirmed by the caller), waited for
    // until the run has ended; false when the page lists none or the run does not end.
    bool Format(CDeviceConfig& dialog, const std::string& device)
    {
        Sim().Command("format " + device + " normal");
        dialog.SetFormatPollMilliseconds(100);
        Find<QListWidget>(dialog, "m_pListWidget")->setCurrentRow(PageHDD);
        auto* disks = static_cast<QStandardItemModel*>(Find<QTreeView>(dialog, "m_pHDDTreeView")->model());
        if (disks == nullptr || disks->rowCount() == 0)
            return false;
        // One disk is enough to be read again.
        disks->item(0, 0)->setCheckState(Qt::Checked);
        // The key waits for a click on a disk's row.
        auto* view = Find<QTreeView>(dialog, "m_pHDDTreeView");
        view->setCurrentIndex(disks->index(0, 1));
        emit view->clicked(view->currentIndex());
        auto* line = Find<QLabel>(dialog, "m_plabelFormatHDDNum");
        Find<QPushButton>(dialog, "m_pHDDFromatBtn")->click();
        return DizidTest::PumpUntil([&] { return dialog.isEnabled() && line->text() == "Format Completed"; },
                                    std::chrono::seconds(30));
    }

    unsigned long long ConfigWrites(const std::string& device)
    {
        const auto numbers = Dizid::Test::CDevSimProcess::AnswerNumbers(Sim().Command("cfgwrites " + device));
        return numbers.empty() ? ~0ull : numbers.back();
    }

    const DizidTest::CTempDir m_dir;
    QString m_chosen;
    QStringList m_notices;
    int m_readAgain = 0;
};
} // namespace

// The dialog's own Reboot, and an import after which the recorder restarts, each also with its
// answer held past the time-out (the device goes down once it takes the command, so it may still
// restart: the dialog says so, not that it failed): nothing is read while the device goes down;
// once it answers again the Alarm page lists what it listed before and counts as read.
TEST_F(CDeviceConfigReturnSimTest, AnOwnRestartIsReadAgainOnceTheDeviceAnswers)
{
    const std::string device = "dvr194";
    for (const bool unanswered : {false, true})
    {
        for (const char* how : {"reboot", "import"})
        {
            SCOPED_TRACE(std::string(how) + (unanswered ? ", unanswered in time" : ""));
            auto current = std::make_shared<std::atomic<int>>(LoggedIn(device));
            auto owned = Open(current);
            CDeviceConfig& dialog = *owned;
            Find<QListWidget>(dialog, "m_pListWidget")->setCurrentRow(PageAlarm);
            auto* inputs = Find<QComboBox>(dialog, "m_pcomboBox_AlarmIn");
            auto* outputs = Find<QComboBox>(dialog, "m_pcomboBox_AlarmOut");
            const QStringList inputsRead = Items(inputs);
            const QStringList outputsRead = Items(outputs);
            auto* inputName = Find<QLineEdit>(dialog, "m_plineEdit_AlarmInName");
            const QString nameRead = inputName->text();
            ASSERT_FALSE(inputsRead.isEmpty());
            ASSERT_FALSE(outputsRead.isEmpty());
            QPushButton* key = Find<QPushButton>(dialog, "m_pRebootBtn");
            if (std::string(how) == "import")
            {
                m_chosen = QString::fromStdString(m_dir / device);
                Find<QPushButton>(dialog, "m_pExportCfgBtn")->click();
                m_chosen += ".bin";
                key = Find<QPushButton>(dialog, "m_pImportCfgBtn");
            }
            m_notices.clear();
            m_readAgain = 0;
            if (unanswered) // held past the SDK's 3 s time-out
                ASSERT_EQ(Sim().Command("stall " + device + " 5000"), "ok");
            {
                const auto yes = DizidTest::AnswerQuestion(true);
                key->click();
                ASSERT_TRUE(yes.Answered());
            }
            if (unanswered)
            {
                ASSERT_EQ(Sim().Command("stall " + device + " 0"), "ok");
                // The device's name comes first (from the device list, which this test does not fill).
                ASSERT_EQ(m_notices.size(), 1) << m_notices.join('|').toStdString();
                EXPECT_TRUE(m_notices.front().endsWith(" did not answer in time: it may be restarting. Its "
                                                       "settings are read again once it is back."))
                    << m_notices.front().toStdString();
            }
            EXPECT_EQ(m_readAgain, 0) << "read again while the device was going down";
            BackAfterRestart(device, *current);
            ASSERT_TRUE(DizidTest::PumpUntil([&] { return m_readAgain > 0; }, std::chrono::seconds(15)))
                << "the return went unseen";
            EXPECT_EQ(ReadFailure(dialog), "");
            EXPECT_TRUE(Find<QStackedWidget>(dialog, "m_pStackedWidget")->currentWidget()->isEnabled());
            EXPECT_EQ(Items(inputs), inputsRead);
            EXPECT_EQ(Items(outputs), outputsRead);
            EXPECT_EQ(inputName->text(), nameRead);
            dialog.OnClose();
        }
    }
}

// While the device is away the Alarm page says it was not read and offers Read Again, in room that
// is not the page's: nothing on the dialog is cut or overlaps, and the page list needs no scroll
// bar.  Once the device is back and the page read, the offline result of a Save tried meanwhile
// goes from the result line and from the status line.
TEST_F(CDeviceConfigReturnSimTest, TheDeviceAwayTakesNoRoomFromThePageAndItsResultGoesWhenItIsBack)
{
    const tagToasts toasts;
    QSignalSpy withdrawn(toasts.service.get(), &CBusinessInterfaceMgr::SignalWithdrawInformation);
    auto current = std::make_shared<std::atomic<int>>(LoggedIn("dvr194"));
    auto owned = Open(current);
    CDeviceConfig& dialog = *owned;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* list = Find<QListWidget>(dialog, "m_pListWidget");
    list->setCurrentRow(PageGeneral);
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return Find<QWidget>(dialog, "m_pStackedWidget")->isVisible(); }));
    const int id = current->exchange(-1);
    auto* watch = dialog.findChild<CDeviceLoginWatch*>();
    ASSERT_NE(watch, nullptr);
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return watch->LastId() == -1; })) << "the absence went unseen";
    dialog.ClickSaveBtn();
    auto* result = Find<QLabel>(dialog, "m_pResultLabel");
    ASSERT_EQ(result->text(), CDeviceLogin::AwayNotice());
    list->setCurrentRow(PageAlarm);
    auto* readAgain = Find<QPushButton>(dialog, "m_pReadAgainBtn");
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return readAgain->isVisible(); })) << "no Read Again";
    EXPECT_EQ(ReadFailure(dialog), CDeviceLogin::AwayNotice());
    DizidTest::Pump();
    EXPECT_EQ(qDizid::CutTexts(&dialog).join('\n').toStdString(), "");
    EXPECT_FALSE(list->verticalScrollBar()->isVisible()) << "the page list lost its room";
    m_readAgain = 0;
    current->store(id);
    ASSERT_TRUE(DizidTest::PumpUntil([&] { return m_readAgain > 0; }, std::chrono::seconds(15)))
        << "the return went unseen";
    EXPECT_EQ(ReadFailure(dialog), "");
    EXPECT_TRUE(readAgain->isHidden());
    EXPECT_TRUE(result->text().isEmpty() || result->isHidden()) << result->text().toStdString();
    EXPECT_TRUE(std::any_of(withdrawn.begin(), withdrawn.end(),
                            [](const QList<QVariant>& taken)
                            { return taken.at(0).toString() == CDeviceLogin::AwayNotice(); }))
        << "the status line keeps the offline result";
    dialog.OnClose();
}

// A device that comes back with edits open keeps them and asks: Cancel keeps every edit (and a
// save then writes them), Confirm drops them and shows the device's settings.
TEST_F(CDeviceConfigReturnSimTest, EditsOpenWhenTheDeviceComesBackAreKeptUnlessDropped)
{
    const std::string device = "dvr194";
    for (const bool drop : {false, true})
    {
        SCOPED_TRACE(drop ? "dropped" : "kept");
        auto current = std::make_shared<std::atomic<int>>(LoggedIn(device));
        auto owned = Open(current);
        CDeviceConfig& dialog = *owned;
        Find<QListWidget>(dialog, "m_pListWidget")->setCurrentRow(PageGeneral);
        auto* name = Find<QLineEdit>(dialog, "m_plineEdit_DeviceName");
        const QString held = name->text();
        const QString edited = held == "Kept through" ? "Kept through 2" : "Kept through";
        name->setText(edited);
        m_readAgain = 0;
        ASSERT_EQ(Sim().Command("restart " + device + " 300"), "ok");
        const auto question = DizidTest::AnswerQuestion(drop);
        BackAfterRestart(device, *current);
        ASSERT_TRUE(DizidTest::PumpUntil([&] { return m_readAgain > 0; })) << "the return went unseen";
        EXPECT_TRUE(question.Answered()) << "the edits were decided on without a question";
        EXPECT_EQ(name->text(), drop ? held : edited);
        EXPECT_EQ(dialog.IsDirty(), !drop);
        Sim().Command("cfgwrites " + device + " reset");
        m_notices.clear();
        dialog.ClickSaveBtn();
        EXPECT_EQ(ConfigWrites(device), drop ? 0u : 1u) << m_notices.join('|').toStdString();
        if (!drop)
        {
            const auto kept = StateRecord<DEZ_DEVICECFG_V40>(Sim().StateDir(), device, DEZ_GET_DEVICECFG_V40);
            EXPECT_EQ(QString::fromLatin1(kept->devName, int(strnlen(kept->devName, sizeof(kept->devName)))),
                      edited);
        }
        dialog.OnClose();
    }
}

namespace
{
// Every page the list offers, shown in turn: its snapshot without the edited field, or nothing
// when the page says it was not read.
std::map<int, QStringList> EveryPage(CDeviceConfig& dialog)
{
    auto* list = Find<QListWidget>(dialog, "m_pListWidget");
    std::map<int, QStringList> pages;
    for (int page = 0; page < list->count(); ++page)
    {
        if (list->item(page)->isHidden())
            continue;
        list->setCurrentRow(page);
        DizidTest::PumpUntil([&] { return Settled(dialog, page); }, std::chrono::seconds(3));
        QWidget* shown = ShownPage(dialog);
        if (shown->findChild<QLabel*>(QStringLiteral("m_pReadFailureLabel")) != nullptr)
        {
            pages[page] = QStringList{QStringLiteral("not read")};
            continue;
        }
        QStringList lines = DizidTest::PageSnapshot(shown);
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const QString& line)
                                   { return line.contains("m_plineEdit_DeviceName"); }),
                    lines.end());
        pages[page] = lines;
    }
    return pages;
}
} // namespace

// After every event that makes the dialog read again, on every device of the site, every page
// shows what a dialog opened afresh shows (the device's values) or says it was not read, and the
// edit made before the event is kept (the import's question says it drops the edits).
TEST_F(CDeviceConfigReturnSimTest, EveryPageFollowsTheDeviceThroughEveryReturn)
{
    const std::vector<std::string> every = {"reboot", "import", "restart", "drop",
                                            "stall",  "reset",  "format"};
    // nvr200 restarts after a format (the recorders here do not).
    const std::pair<const char*, std::vector<std::string>> rows[] = {
        {"dvr194", every},   {"nvr199", every}, {"nvr202", every},     {"ipc31", every},
        {"ipcnoccd", every}, {"atm87", every},  {"nvr200", {"format"}}};
    for (const auto& [device, events] : rows)
    {
        for (const std::string& event : events)
        {
            SCOPED_TRACE(std::string(device) + " " + event);
            auto current = std::make_shared<std::atomic<int>>(LoggedIn(device));
            auto owned = Open(current);
            CDeviceConfig& dialog = *owned;
            auto* list = Find<QListWidget>(dialog, "m_pListWidget");
            if (event == "format" && !HasDisks(dialog))
            {
                dialog.OnClose();
                continue; // no disks to format
            }
            list->setCurrentRow(PageGeneral);
            auto* name = Find<QLineEdit>(dialog, "m_plineEdit_DeviceName");
            const QString held = name->text();
            const QString edited = held == "Through" ? "Through 2" : "Through";
            name->setText(edited);
            m_readAgain = 0;
            // The action's own questions confirmed; every other one (keep the edits? reboot now?)
            // answered with Return, which keeps and runs nothing.
            DizidTest::CReturnOnQuestions answers({"Are you sure you want to reboot", "The changes not saved",
                                                   "Are you sure you want to resume", "All data on Hard disk",
                                                   "HDD formatting succeed. This will take effect"});
            if (event == "format")
                ASSERT_TRUE(Format(dialog, device));
            else if (event == "reboot")
                Find<QPushButton>(dialog, "m_pRebootBtn")->click();
            else if (event == "import")
            {
                m_chosen = QString::fromStdString(m_dir / device);
                Find<QPushButton>(dialog, "m_pExportCfgBtn")->click();
                m_chosen += ".bin";
                Find<QPushButton>(dialog, "m_pImportCfgBtn")->click();
            }
            else if (event == "reset")
                Find<QPushButton>(dialog, "m_pDefaultBtn")->click();
            else if (event == "restart")
                ASSERT_EQ(Sim().Command("restart " + std::string(device) + " 300"), "ok");
            else if (event == "drop")
                ASSERT_EQ(Sim().Command("drop " + std::string(device)), "ok");
            else
                ASSERT_EQ(Sim().Command("stall " + std::string(device) + " 1500"), "ok");
            const auto* abilities = Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
            const bool restarts =
                event == "reboot" || event == "restart" ||
                (event == "format" && abilities->IsNeedRebootAfterFormat(dialog.DeviceType())) ||
                (event == "import" &&
                 Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance()->IsNeedRebootAfterImportCfg(
                     dialog.DeviceType()));
            if (event == "stall")
            {
                // Away while it does not answer, back under the same log-in.
                const int id = current->exchange(-1);
                DizidTest::PumpUntil([] { return false; }, std::chrono::milliseconds(600));
                ASSERT_EQ(Sim().Command("stall " + std::string(device) + " 0"), "ok");
                current->store(id);
            }
            else if (event == "drop")
            {
                current->store(-1);
                DizidTest::Pump();
                current->store(LoggedIn(device));
            }
            else if (restarts)
                BackAfterRestart(device, *current);
            // A reset, and an import the device takes without a restart, are read again at once;
            // a format without a restart reads its disks again.
            if (event != "reset" && !((event == "import" || event == "format") && !restarts))
            {
                ASSERT_TRUE(DizidTest::PumpUntil([&] { return m_readAgain > 0; }, std::chrono::seconds(15)))
                    << "the return went unseen";
            }
            const bool dropped = event == "import";
            EXPECT_EQ(name->text() == edited, !dropped) << "the edit: " << name->text().toStdString();
            EXPECT_EQ(dialog.IsDirty(), !dropped);
            const std::map<int, QStringList> shown = EveryPage(dialog);
            // The edit is still there once its page is shown again; then closed without a question.
            Find<QListWidget>(dialog, "m_pListWidget")->setCurrentRow(PageGeneral);
            EXPECT_EQ(name->text() == edited, !dropped) << "shown again: " << name->text().toStdString();
            name->setText(dropped ? name->text() : held);
            auto fresh = Open(current);
            const std::map<int, QStringList> afresh = EveryPage(*fresh);
            for (const auto& [page, lines] : shown)
            {
                if (lines == QStringList{QStringLiteral("not read")} || (page == PageGeneral && !dropped))
                    continue;
                const QStringList difference = DizidTest::SnapshotDifference(afresh.at(page), lines);
                EXPECT_TRUE(difference.isEmpty()) << "page " << page << ":\n"
                                                  << difference.join("\n").toStdString();
            }
            fresh->OnClose();
            dialog.OnClose();
            DizidTest::Pump();
        }
    }
}

namespace
{
// The rows of a tree view's first column.
QStringList FirstColumn(QTreeView& view)
{
    QStringList names;
    for (int row = 0; row < view.model()->rowCount(); ++row)
        names << view.model()->index(row, 0).data().toString();
    return names;
}
} // namespace

// The questions of the actions that cannot be undone and are not the dialog's keys, answered by
// Cancel, Escape and the question's close with the device name edited: the configuration import,
// the upgrade, the disk format and a user's delete.  Each keeps the dialog and every edit, starts
// nothing and sends nothing; the dialog still asks about the edits.
TEST_F(CDeviceConfigReturnSimTest, CancelOnTheMaintenanceQuestionsKeepsTheDialogAndItsEdits)
{
    using DizidTest::KeepingAnswer;
    const std::string device = "dvr194";
    auto current = std::make_shared<std::atomic<int>>(LoggedIn(device));
    auto owned = Open(current);
    CDeviceConfig& dialog = *owned;
    auto* list = Find<QListWidget>(dialog, "m_pListWidget");
    list->setCurrentRow(PageGeneral);
    auto* name = Find<QLineEdit>(dialog, "m_plineEdit_DeviceName");
    const QString edited = name->text() == "Kept" ? "Kept 2" : "Kept";
    name->setText(edited);

    list->setCurrentRow(PageUser);
    auto* users = Find<QTreeView>(dialog, "m_pUserTreeView");
    const QStringList usersRead = FirstColumn(*users);
    const int operatorRow = int(usersRead.indexOf("operator"));
    ASSERT_GE(operatorRow, 0) << usersRead.join('|').toStdString();
    list->setCurrentRow(PageHDD);
    auto* disks = Find<QTreeView>(dialog, "m_pHDDTreeView");
    ASSERT_GT(disks->model()->rowCount(), 0);
    auto* formatLine = Find<QLabel>(dialog, "m_plabelFormatHDDNum");
    const QString formatLineRead = formatLine->text();
    list->setCurrentRow(PageOther);
    auto* upgradeFile = Find<QComboBox>(dialog, "m_pcomboBox_Updatefile");
    upgradeFile->clear();
    upgradeFile->addItem(QString::fromStdString(m_dir / "firmware.dav"));
    m_chosen = QString::fromStdString(m_dir / "dvr194.bin");

    const std::pair<const char*, std::function<void()>> triggers[] = {
        {"import", [&] { Find<QPushButton>(dialog, "m_pImportCfgBtn")->click(); }},
        {"upgrade",
         [&]
         {
             list->setCurrentRow(PageOther);
             Find<QPushButton>(dialog, "m_ppushButton_Update")->click();
         }},
        {"format",
         [&]
         {
             list->setCurrentRow(PageHDD);
             auto* model = static_cast<QStandardItemModel*>(disks->model());
             model->item(0, 0)->setCheckState(Qt::Checked);
             // The key waits for a click on a disk's row.
             disks->setCurrentIndex(model->index(0, 1));
             emit disks->clicked(disks->currentIndex());
             Find<QPushButton>(dialog, "m_pHDDFromatBtn")->click();
         }},
        {"user delete",
         [&]
         {
             list->setCurrentRow(PageUser);
             users->setCurrentIndex(users->model()->index(operatorRow, 0));
             ASSERT_TRUE(Find<QPushButton>(dialog, "m_pUserRemoveBtn")->isEnabled());
             Find<QPushButton>(dialog, "m_pUserRemoveBtn")->click();
         }},
    };
    Sim().Command("cfgwrites " + device + " reset");
    // Every action the device takes is in its log.
    const std::string logged = Sim().Command("devlog " + device);
    QStringList asked;
    for (const auto& [trigger, act] : triggers)
    {
        for (const KeepingAnswer answer :
             {KeepingAnswer::CancelKey, KeepingAnswer::Escape, KeepingAnswer::WindowClose})
        {
            SCOPED_TRACE(std::string(trigger) + ", " + DizidTest::KeepingAnswerName(answer));
            QString text;
            bool stayedOpen = false;
            {
                const DizidTest::CDialogAnswer question =
                    DizidTest::AnswerKeeping(answer, &text, &stayedOpen);
                act();
                EXPECT_TRUE(question.Answered()) << "no question";
            }
            asked << text;
            EXPECT_TRUE(stayedOpen) << "Escape answered the question";
            EXPECT_TRUE(dialog.isVisible()) << "the dialog closed";
            EXPECT_TRUE(dialog.isEnabled()) << "something started";
            EXPECT_TRUE(list->isEnabled()) << "an upgrade started";
            EXPECT_EQ(name->text(), edited);
            EXPECT_TRUE(dialog.IsDirty());
            EXPECT_EQ(FirstColumn(*users), usersRead) << "a user left the list";
            EXPECT_EQ(formatLine->text(), formatLineRead) << "a format started";
            EXPECT_EQ(ConfigWrites(device), 0u);
            EXPECT_EQ(Sim().Command("devlog " + device), logged) << "the device took an action";
        }
    }
    EXPECT_EQ(m_readAgain, 0);
    EXPECT_TRUE(m_notices.isEmpty()) << m_notices.join('|').toStdString();
    asked.removeDuplicates();
    EXPECT_EQ(asked.size(), 4) << asked.join('|').toStdString();
    list->setCurrentRow(PageUser);
    const auto discard = DizidTest::AnswerCloseQuestion(CWarningDlg::CloseAnswer::Discard);
    dialog.OnClose();
    EXPECT_TRUE(discard.Answered()) << "the edits were dropped: the close asked nothing";
}
