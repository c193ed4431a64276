// The Log and Files pages' searches on simulated devices: the device log handed over in pages
// with the progress shown, its export read back, and the record files and pictures found,
// played, viewed, backed up and exported.
#include "EncoderFixture.h"

#include "EncoderShots.h"
#include "platform/Dudizavu/Dudizavu.h"

#include "module/InfoMgr/CapabilitySet/CapabilityApp/CapabilityApp.h"
#include "support/DevSimTestSuite.h"
#include "support/DialogDriver.h"
#include "support/Pump.h"
#include "support/StallProbe.h"
#include "support/TempDir.h"
#include "support/UiThreadWatch.h"
#include "support/WaitFor.h"
#include "ui/encoderconfig/storage/DeviceLogBackup.h"
#include "ui/encoderconfig/storage/ExportPicture.h"
#include "ui/encoderconfig/storage/RemoteBackup.h"
#include "ui/remotedevice/RemoteFileSearchThread.h"
#include "ui/remotedevice/players/PicturePlayWnd.h"
#include "ui/remotedevice/players/RemotePlayWnd.h"
#include "ui/videowindows/PlaySlider.h"
#include "ui/widgets/controls/Progress.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"
#include "ui/widgets/views/view/TableView.h"

#include "ui_DeviceWndConfig.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QFile>
#include <QPointer>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace EncoderTest;
using namespace qDizid::EncoderConfig;

namespace
{
class CDeviceConfigSearchSimTest : public Dizid::Test::CDevSimLoginSuite<Dizid::Test::tagCapabilitySite>
{
protected:
    std::unique_ptr<CDeviceConfig> Open(const std::string& device)
    {
        const int user = LoggedIn(device);
        tagEncoderDeviceCalls calls = tagEncoderDeviceCalls::Device();
        // The test's log-ins are the SDK's alone: it stands in for the client's device list.
        calls.loginName = [](int) { return std::optional<std::string>("admin"); };
        calls.loginAddress = [](int) { return std::optional<std::string>("127.0.0.2"); };
        calls.deviceName = [device](int) { return QString::fromStdString(device); };
        calls.searchAnswerMs = m_searchAnswerMs;
        calls.operationLog = [this](int, int type, const QString& text)
        { m_operationLogs.emplace_back(type, text); };
        auto dialog = std::make_unique<CDeviceConfig>(user, nullptr, calls);
        EXPECT_TRUE(dialog->ShowDeviceInfo()) << device;
        QObject::connect(dialog.get(), &CDeviceConfig::SignalNotice,
                         [this](const QString& text) { m_notices << text; });
        // The percentages the progress dialog shows, watched on its bar from its first report.
        QObject::connect(dialog.get(), &CDeviceConfig::SetProgressChanged,
                         [this, shown = dialog.get()](ProgressInfo)
                         {
                             auto* progress = shown->findChild<CProgress*>();
                             if (progress == nullptr || progress == m_watchedProgress)
                                 return;
                             m_watchedProgress = progress;
                             QObject::connect(progress->findChild<QProgressBar*>(),
                                              &QProgressBar::valueChanged,
                                              [this](int percent) { m_percents.push_back(percent); });
                         });
        return dialog;
    }

    // The device's own log entries made as many as leave total with its SMART entries.
    uint64_t SetLogEntries(const std::string& device, uint64_t total)
    {
        const auto counts = Dizid::Test::CDevSimProcess::AnswerNumbers(Sim().Command("devlog " + device));
        EXPECT_EQ(counts.size(), 2u);
        const uint64_t smart = counts.size() == 2 ? counts[1] : 0;
        EXPECT_EQ(Sim().Command("devlog " + device + " " + std::to_string(total - smart)), "ok");
        return smart;
    }

    static QStringList Column(const CTableView* table, int column)
    {
        QStringList texts;
        for (int row = 0; row < table->GetRowCount(); ++row)
            texts << table->GetText(row, column);
        return texts;
    }

    static void Tick(CTableView* table, int rows)
    {
        for (int row = 0; row < rows; ++row)
            table->SetUserDefineData(row, 0, int(Qt::Checked), Qt::CheckStateRole);
    }

    static void SetRange(QDateTimeEdit* start, QDateTimeEdit* stop, int daysBack)
    {
        const QDateTime now = QDateTime::currentDateTime();
        start->setDateTime(now.addDays(-daysBack));
        stop->setDateTime(now);
    }

    static int OpenSearches(const std::string& device)
    {
        const auto counts = Dizid::Test::CDevSimProcess::AnswerNumbers(Sim().Command("searches " + device));
        return counts.empty() ? -1 : int(counts[0]);
    }

    int m_searchAnswerMs = 60000;
    QStringList m_notices;
    std::vector<int> m_percents;
    QPointer<CProgress> m_watchedProgress;
    std::vector<std::pair<int, QString>> m_operationLogs;
};

template <class Widget>
Widget* Ui(CDeviceConfig& dialog, const char* name)
{
    return Find<Widget>(dialog, name);
}
} // namespace

TEST_F(CDeviceConfigSearchSimTest, LogArrivesInPagesAndExportsReadBack)
{
    const uint64_t smart = SetLogEntries("dvr194", 120);
    auto dialog = Open("dvr194");
    ShowPages(*dialog, {PageLog});
    auto* table = Ui<CTableView>(*dialog, "m_pLogTreeView");
    dialog->QueryRemoteLog(); // "All": both searches, entries of every type
    ASSERT_EQ(table->GetRowCount(), 120);
    EXPECT_EQ(m_percents, std::vector<int>({41, 83, 100}));
    QStringList ids;
    for (int id = 1; id <= 120; ++id)
        ids << QString::number(id);
    EXPECT_EQ(Column(table, 0), ids);
    const QStringList times = Column(table, 1);
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end())) << times.join(",").toStdString();
    {
        // The tour's picture of a search: the Log page with the device's entries listed.
        const CAppStyle style;
        Ui<QListWidget>(*dialog, "m_pListWidget")->setCurrentRow(9);
        Shoot(*dialog, "dvr194-log-search");
        dialog->hide();
    }

    // The export holds every row, in order, and the chosen name gets its extension.
    DizidTest::CTempDir folder;
    dialog->OnBackUp(QString::fromStdString(folder / "devlog"));
    EXPECT_TRUE(m_notices.contains("Backup successful.")) << m_notices.join("|").toStdString();
    QFile file(QString::fromStdString(folder / "devlog.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray xml = file.readAll();
    EXPECT_EQ(xml.count("<Log>"), 120);
    EXPECT_TRUE(xml.contains("<ID>120</ID>"));

    // A target nobody may write: a box says so, and no success is claimed.
    m_notices.clear();
    QString boxText;
    const auto box = DizidTest::OnDialog<CWarningDlg>(
        [&boxText](CWarningDlg* warning)
        {
            for (QLabel* label : warning->findChildren<QLabel*>())
                boxText += label->text();
            warning->reject();
        });
    dialog->OnBackUp(QStringLiteral("/proc/devlog.xml"));
    EXPECT_TRUE(box.Answered());
    EXPECT_TRUE(boxText.contains("Open file failed!")) << boxText.toStdString();
    EXPECT_FALSE(m_notices.contains("Backup successful."));

    // SMART information alone: by type, information, "SMART Information".
    m_percents.clear();
    Ui<QComboBox>(*dialog, "m_pQueryModecomboBox")->setCurrentIndex(1);
    auto* majors = Ui<QComboBox>(*dialog, "m_pMainTypecomboBox");
    majors->setCurrentIndex(majors->findData(4));
    auto* minors = Ui<QComboBox>(*dialog, "m_pMinorTypecomboBox");
    ASSERT_GE(minors->findData(162), 0);
    minors->setCurrentIndex(minors->findData(162));
    dialog->QueryRemoteLog();
    ASSERT_EQ(uint64_t(table->GetRowCount()), smart);
    for (const QString& type : Column(table, 2))
        EXPECT_EQ(type, majors->currentText());
}

TEST_F(CDeviceConfigSearchSimTest, LogQueriesThatEndEarly)
{
    SetLogEntries("dvr194", 120);
    auto dialog = Open("dvr194");
    ShowPages(*dialog, {PageLog});
    auto* table = Ui<CTableView>(*dialog, "m_pLogTreeView");
    auto* modes = Ui<QComboBox>(*dialog, "m_pQueryModecomboBox");
    auto* start = Ui<QDateTimeEdit>(*dialog, "m_pLogStartDateTimeEdit");
    auto* stop = Ui<QDateTimeEdit>(*dialog, "m_pLogStopDateTimeEdit");
    // By time, the stop before the start: refused before any device call.
    modes->setCurrentIndex(2);
    EXPECT_TRUE(start->isEnabled());
    EXPECT_FALSE(Ui<QComboBox>(*dialog, "m_pMainTypecomboBox")->isEnabled());
    start->setDateTime(QDateTime::currentDateTime());
    stop->setDateTime(QDateTime::currentDateTime().addDays(-1));
    dialog->QueryRemoteLog();
    EXPECT_EQ(m_notices, QStringList({"The start time should be earlier than end time."}));
    // A range before every entry: nothing found.
    m_notices.clear();
    start->setDateTime(QDateTime::currentDateTime().addYears(-5));
    stop->setDateTime(QDateTime::currentDateTime().addYears(-4));
    dialog->QueryRemoteLog();
    EXPECT_EQ(table->GetRowCount(), 0);
    EXPECT_EQ(m_notices, QStringList({"No log found!"}));
    // Refused by the device: the device name, a blank and the refusal.
    m_notices.clear();
    modes->setCurrentIndex(0);
    ASSERT_EQ(Sim().Command("deny dvr194 findlog 13"), "ok");
    dialog->QueryRemoteLog();
    EXPECT_EQ(Sim().Command("deny dvr194 findlog off"), "ok");
    EXPECT_EQ(m_notices, QStringList({"dvr194 No query log privilege."}));
    EXPECT_EQ(table->GetRowCount(), 0);
}

// A log or file search the device refuses says so, by the right it lacks or with the failure and
// its reason: an empty table alone would read as nothing found.
TEST_F(CDeviceConfigSearchSimTest, ASearchTheDeviceRefusesSaysWhy)
{
    SetLogEntries("dvr194", 120);
    auto dialog = Open("dvr194");
    ShowPages(*dialog, {PageLog, PageFiles});
    const struct
    {
        const char* action;
        const char* error;
        const char* notice; // its start
    } cases[] = {
        {"findlog", "29", "dvr194 Search failed!"},
        {"findfile", "29", "dvr194 Search failed!"},
        {"findfile", "2", "dvr194 No query file privilege."},
    };
    for (const auto& c : cases)
    {
        m_notices.clear();
        ASSERT_EQ(Sim().Command(std::string("deny dvr194 ") + c.action + " " + c.error), "ok");
        if (std::string(c.action) == "findlog")
            dialog->QueryRemoteLog();
        else
            dialog->QueryRemoteFile();
        EXPECT_EQ(Sim().Command(std::string("deny dvr194 ") + c.action + " off"), "ok");
        ASSERT_EQ(m_notices.size(), 1) << c.action << " " << c.error;
        EXPECT_TRUE(m_notices.front().startsWith(c.notice)) << m_notices.front().toStdString();
    }
    EXPECT_EQ(Ui<CTableView>(*dialog, "m_pLogTreeView")->GetRowCount(), 0);
    EXPECT_EQ(Ui<CTableView>(*dialog, "m_pFileTableView")->GetRowCount(), 0);
}

// A device answers at most 4000 entries a search: a list it cut says so below it, with advice the
// page lets the user follow ("All" has no times to narrow), the next search that fits takes the
// note away.
TEST_F(CDeviceConfigSearchSimTest, ALogListTheDeviceCutSaysSo)
{
    SetLogEntries("dvr194", 5000);
    auto dialog = Open("dvr194");
    ShowPages(*dialog, {PageLog});
    auto* table = Ui<CTableView>(*dialog, "m_pLogTreeView");
    auto* note = Ui<QLabel>(*dialog, "m_plabel_LogCut");
    dialog->QueryRemoteLog();
    ASSERT_EQ(table->GetRowCount(), DEZ_MAX_RESULTS_PER_SEARCH) << m_notices.join("|").toStdString();
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(), "Only the newest 4000 entries are listed; search by time for the earlier ones.");
    SetLogEntries("dvr194", 120);
    dialog->QueryRemoteLog();
    EXPECT_EQ(table->GetRowCount(), 120);
    EXPECT_TRUE(note->isHidden());
}

// A device that answers a file search with "busy" for ever: the user's Cancel ends it without a
// word, and a search left alone gives up after its time with a message, the busy dialog gone and
// the search closed on the device.
TEST_F(CDeviceConfigSearchSimTest, AFileSearchTheDeviceNeverAnswersEnds)
{
    m_searchAnswerMs = 1500;
    auto dialog = Open("dvr194");
    ShowPages(*dialog, {PageFiles});
    ASSERT_EQ(Sim().Command("search dvr194 busy"), "ok");
    {
        const auto cancel = DizidTest::OnDialog<CProgress>([](CProgress* busy) { busy->reject(); });
        dialog->QueryRemoteFile();
        ASSERT_TRUE(cancel.Answered());
    }
    EXPECT_TRUE(m_notices.isEmpty()) << "a cancelled search found nothing to say";

    dialog->QueryRemoteFile();
    ASSERT_EQ(Sim().Command("search dvr194 normal"), "ok");
    EXPECT_EQ(m_notices, QStringList{"dvr194 The device did not answer the search."});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no busy dialog left";
    EXPECT_EQ(Ui<CTableView>(*dialog, "m_pFileTableView")->GetRowCount(), 0);
    EXPECT_TRUE(DizidTest::WaitFor([] { return OpenSearches("dvr194") == 0; }));
}

// Cancel while the device holds the search's request: the window answers until the device's
// answer comes.  The device holds it until the dialog's event loop lets it go after the cancel,
// the search thread still waiting; a UI thread that joins the search thread never lets it go.
TEST_F(CDeviceConfigSearchSimTest, ACancelWhileTheDeviceHoldsTheSearchLeavesTheWindowAnswering)
{
    auto dialog = Open("dvr194");
    ShowPages(*dialog, {PageFiles});
    auto* worker = dialog->findChild<RemoteFileSearchThread*>();
    ASSERT_NE(worker, nullptr);
    ASSERT_EQ(Sim().Command("search dvr194 busy"), "ok"); // the search asks again and again
    struct tagUnstall
    {
        ~tagUnstall()
        {
            Sim().Stall("dvr194", 0);
            Sim().Command("search dvr194 normal");
        }
    } unstall;
    bool stalled = false;
    bool cancelled = false;
    bool letGo = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout,
                     [&]
                     {
                         auto* progress = qobject_cast<CProgress*>(QApplication::activeModalWidget());
                         if (!stalled && progress != nullptr)
                             stalled = Sim().Stall("dvr194", 60000);
                         else if (stalled && !cancelled && progress != nullptr &&
                                  DizidTest::HoldsStalledAnswer(Sim(), "dvr194"))
                         {
                             // Outside this timer's own call: the timer then also ticks in a
                             // wait that runs the event loop.
                             QMetaObject::invokeMethod(progress, &CProgress::reject, Qt::QueuedConnection);
                             cancelled = true;
                         }
                         else if (cancelled && !letGo && worker->isRunning())
                             letGo = Sim().Stall("dvr194", 0);
                     });
    poll.start(10);
    dialog->QueryRemoteFile(); // returns once the search ended
    poll.stop();
    ASSERT_TRUE(cancelled) << "the search never reached the device";
    EXPECT_TRUE(letGo) << "the window waited for the device after the cancel";
    EXPECT_TRUE(DizidTest::WaitFor([worker] { return worker->isFinished(); }));
    EXPECT_TRUE(DizidTest::WaitFor([] { return OpenSearches("dvr194") == 0; }));
}

// The picture search on a device that answers "busy" for ever: the user's Cancel gives the
// picture search's own failure notice, and a search left alone gives up after its time as the
// file search does, with one message, no busy dialog and the search closed on the device.
TEST_F(CDeviceConfigSearchSimTest, APictureSearchTheDeviceNeverAnswersEnds)
{
    m_searchAnswerMs = 1500;
    auto dialog = Open("dvr194");
    ShowPages(*dialog, {PageFiles});
    dialog->OnSnapshotFileRadioClick();
    SetRange(Ui<QDateTimeEdit>(*dialog, "m_pSnapshotStartDateTime"),
             Ui<QDateTimeEdit>(*dialog, "m_pSnapshotStopDateTime"), 10);
    ASSERT_EQ(Sim().Command("search dvr194 busy"), "ok");
    {
        const auto cancel = DizidTest::OnDialog<CProgress>([](CProgress* busy) { busy->reject(); });
        dialog->OnSnapshotSearchClick();
        ASSERT_TRUE(cancel.Answered());
    }
    ASSERT_TRUE(DizidTest::PumpUntil([this] { return !m_notices.isEmpty(); }));
    EXPECT_EQ(m_notices, QStringList{"Query remote snapshot file failed!"});
    EXPECT_TRUE(DizidTest::WaitFor([] { return OpenSearches("dvr194") == 0; }));
    m_notices.clear();

    dialog->OnSnapshotSearchClick();
    ASSERT_EQ(Sim().Command("search dvr194 normal"), "ok");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no busy dialog left";
    EXPECT_TRUE(DizidTest::WaitFor([] { return OpenSearches("dvr194") == 0; }));
    // The stopped worker has ended, so whatever it sent is queued now: none of it may follow.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_notices, QStringList{"dvr194 The device did not answer the search."});
    EXPECT_EQ(Ui<CTableView>(*dialog, "m_pSnapshotFileList")->GetRowCount(), 0);
}

TEST_F(CDeviceConfigSearchSimTest, RecordFilesAreFoundPlayedAndBackedUpByTwenty)
{
    auto dialog = Open("dvr194");
    ShowPages(*dialog, {PageFiles});
    auto* table = Ui<CTableView>(*dialog, "m_pFileTableView");
    SetRange(Ui<QDateTimeEdit>(*dialog, "m_pFileStartDateTimeEdit"),
             Ui<QDateTimeEdit>(*dialog, "m_pFileStopDateTimeEdit"), 2);
    dialog->QueryRemoteFile();
    ASSERT_GT(table->GetRowCount(), 21);
    EXPECT_EQ(table->GetText(0, 0), "1");
    EXPECT_TRUE(table->GetText(0, 2).endsWith('M'));
    EXPECT_EQ(m_operationLogs.size(), 1u);
    EXPECT_EQ(m_percents.back(), 100);

    // The View cell plays the row's file on the channel searched.
    dialog->OnRecordFileListClick(table->model()->index(0, 6));
    auto* player = dialog->findChild<CRemotePlayWnd*>();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->isVisible());
    // A click at three quarters of the position slider plays from there: the new stream and its
    // header are waited for under the busy box.
    ASSERT_TRUE(DizidTest::PumpUntil([player] { return player->IsPlaying(); }));
    auto* slider = player->findChild<CPlaySlider*>();
    ASSERT_NE(slider, nullptr);
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier,
                      QPoint(slider->width() * 3 / 4, slider->height() / 2));
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(DizidTest::PumpUntil([slider] { return slider->value() >= 70; }));
    player->OnStopPlay();
    player->hide();

    Tick(table, 21);
    dialog->BackupFile();
    EXPECT_EQ(m_notices.last(), "Only support select 20 files.");
    table->SetUserDefineData(20, 0, int(Qt::Unchecked), Qt::CheckStateRole);
    bool opened = false;
    const auto backup = DizidTest::OnDialog<CRemoteBackup>(
        [&opened](CRemoteBackup* shown)
        {
            opened = true;
            shown->reject();
        });
    dialog->BackupFile();
    EXPECT_TRUE(backup.Answered());
    EXPECT_TRUE(opened);
    // Closed without a backup: no operation-log row beside the search's.
    EXPECT_EQ(m_operationLogs.size(), 1u);
    for (int row = 0; row < 20; ++row)
        table->SetUserDefineData(row, 0, int(Qt::Unchecked), Qt::CheckStateRole);
    dialog->BackupFile();
    EXPECT_EQ(m_notices.last(), "Please select one file at least.");
}

TEST_F(CDeviceConfigSearchSimTest, PicturesArriveByFiveHundredAndTheViewerWraps)
{
    auto dialog = Open("dvr194");
    ShowPages(*dialog, {PageFiles});
    if (Ui<QWidget>(*dialog, "m_pSnapshotFileRadio")->isHidden())
        GTEST_SKIP() << "dvr194 keeps no pictures to back up";
    dialog->OnSnapshotFileRadioClick();
    auto* list = Ui<CTableView>(*dialog, "m_pSnapshotFileList");
    SetRange(Ui<QDateTimeEdit>(*dialog, "m_pSnapshotStartDateTime"),
             Ui<QDateTimeEdit>(*dialog, "m_pSnapshotStopDateTime"), 10);
    dialog->OnSnapshotSearchClick();
    const int total = list->GetRowCount();
    ASSERT_GT(total, 500);
    EXPECT_EQ(m_percents.size(), size_t((total + 499) / 500));
    EXPECT_EQ(m_percents.front(), 500 * 100 / total);
    EXPECT_EQ(m_percents.back(), 100);
    EXPECT_EQ(Column(list, 0).last(), QString::number(total));
    EXPECT_TRUE(m_notices.isEmpty()) << m_notices.join("|").toStdString();

    // The last picture's Next shows the first, the first's Previous the last.
    dialog->OnSnapshotListClick(list->model()->index(total - 1, 4));
    auto* viewer = dialog->findChild<CPicturePlayWnd*>();
    ASSERT_NE(viewer, nullptr);
    viewer->OnNext();
    EXPECT_EQ(list->currentIndex().row(), 0);
    viewer->OnBefore();
    EXPECT_EQ(list->currentIndex().row(), total - 1);
    viewer->hide();

    Tick(list, 51);
    dialog->BackupFile();
    EXPECT_EQ(m_notices.last(), "Only support select 50 files.");
    // The export takes every ticked picture.
    bool exportShown = false;
    const auto exporter = DizidTest::OnDialog<CExportPicture>(
        [&exportShown](CExportPicture* shown)
        {
            exportShown = true;
            shown->reject();
        });
    dialog->OnExportPicture();
    EXPECT_TRUE(exporter.Answered());
    EXPECT_TRUE(exportShown);
}

TEST_F(CDeviceConfigSearchSimTest, DeviceLogBackupTakesTheTickedDisks)
{
    auto dialog = Open("dvr194");
    ASSERT_TRUE(dialog->ChangePagetoHDD());
    QString boxText;
    // The next message box's texts, the box closed.
    const auto readBox = [&boxText]
    {
        boxText.clear();
        return DizidTest::OnDialog<CWarningDlg>(
            [&boxText](CWarningDlg* warning)
            {
                for (QLabel* label : warning->findChildren<QLabel*>())
                    boxText += label->text();
                warning->reject();
            });
    };
    const auto none = readBox();
    dialog->DeviceLogBackup();
    EXPECT_TRUE(none.Answered());
    EXPECT_TRUE(boxText.contains("Please select one disk at least.")) << boxText.toStdString();

    auto* disks = qobject_cast<QStandardItemModel*>(Ui<CTableView>(*dialog, "m_pHDDTreeView")->model());
    ASSERT_NE(disks, nullptr);
    ASSERT_GE(disks->rowCount(), 1);
    disks->item(0, 0)->setData(int(Qt::Checked), Qt::CheckStateRole);
    bool opened = false;
    const auto backup = DizidTest::OnDialog<CDeviceLogBackup>(
        [&opened](CDeviceLogBackup* shown)
        {
            opened = true;
            shown->reject();
        });
    dialog->DeviceLogBackup();
    EXPECT_TRUE(backup.Answered());
    EXPECT_TRUE(opened);

    // More disks than the request holds are refused with the limit, never as "none selected".
    while (disks->rowCount() < 129)
        disks->appendRow(new QStandardItem(QString::number(disks->rowCount() + 1)));
    for (int row = 0; row < disks->rowCount(); ++row)
        disks->item(row, 0)->setData(int(Qt::Checked), Qt::CheckStateRole);
    const auto tooMany = readBox();
    dialog->DeviceLogBackup();
    EXPECT_TRUE(tooMany.Answered());
    EXPECT_TRUE(boxText.contains("At most 128 disks can take the log at once; 129 are selected."))
        << boxText.toStdString();
}

// The capability site's override devices reach the gates no model document opens: PIR alarms
// alone bring the Alarm page, and channels without a network-card choice hide the PoE row.
TEST_F(CDeviceConfigSearchSimTest, OverrideDevicesReachThePirAndCardChoiceGates)
{
    auto pir = Open("dvrpir");
    ShowPages(*pir, {PageAlarm});
    EXPECT_EQ(ShownPages(*pir)[4], '1') << ShownPages(*pir);
    auto* alarmTypes = Ui<QComboBox>(*pir, "m_pcomboBox_AlarmType");
    EXPECT_GE(alarmTypes->findText("Pir Alarm"), 0);

    // PoE ports are an NVR's: a DVR's channels offer no card choice either.
    const std::pair<const char*, bool> rows[] = {{"nvr202", true}, {"dvr194", false}, {"dvrnonic", false}};
    for (const auto& [device, poeShown] : rows)
    {
        auto dialog = Open(device);
        ASSERT_TRUE(dialog->ChangePagetoNetwork()) << device;
        EXPECT_EQ(!Ui<QWidget>(*dialog, "m_pPoe_label")->isHidden(), poeShown) << device;
    }
    // Every channel slot answers its dynamic abilities, so the dialog's first load asks none in
    // vain.
    unsigned int error = 0;
    Dizid::DynChannelAbility slot;
    const int user = LoggedIn("dvr194");
    EXPECT_TRUE(DizidTest::OffUiThread(
        [&] { return Dizid::CCapabilityApp::GetDynChannelAbility(slot, error, user, 40); }))
        << error;
}
