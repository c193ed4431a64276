// The record download dialog: period checks, reactions to the controller's download states, and
// downloads by file and by time in one press against the simulator (playback site: one-minute
// recordings).
#include "PlaybackSimFixture.h"

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Playback/DVRContinuousFile.h"
#include "module/Playback/DVRLabelFile.h"
#include "module/Playback/ObservablePlaybackRemote.h"
#include "module/Playback/PictureFile.h"
#include "module/Playback/PlaybackPicture.h"
#include "module/Playback/PlaybackRemote.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"
#include "support/MediaProbe.h"
#include "support/NextStartStall.h"
#include "support/TempDir.h"
#include "support/UiThreadWatch.h"
#include "support/WaitFor.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/BusinessRelated/DiskSpace.h"
#include "ui/BusinessRelated/DownloadRunModel.h"
#include "ui/playback/download/PlaybackDownLoad.h"
#include "ui/playback/logic/PlaybackWidgetPrivate.h"
#include "ui/remotedevice/players/PicturePlayWnd.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/events/PlaybackRemoteEvent.h"
#include "ui/widgets/views/view/HeaderView.h"
#include "ui/widgets/views/view/TableView.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <filesystem>

using Dizid::CHandle;
using Dizid::CPlaybackFile;
using Dizid::CStream;
using State = Dizid::CObservablePlaybackRemote::StateType;

namespace
{

constexpr int kResumeRole = 143;

// A controller's notification as the window hands it on.
class CEventMaker : public Dizid::CObserver
{
public:
    CEventMaker() { RegisterWith(&m_source); }
    ~CEventMaker() override { UnregisterWithAll(); }
    qDizid::CPlaybackRemoteEvent Make(State state, uint32_t value, int current, int last, const char* path)
    {
        Dizid::tagClipFileData file;
        file.LSH = 31;
        std::snprintf(file.FilePath, sizeof file.FilePath, "%s", path);
        m_file = file;
        m_current = current;
        m_last = last;
        m_source.NotifyObservers(state, value, nullptr);
        return m_event;
    }
    void Update() override
    {
        m_event = qDizid::CPlaybackRemoteEvent(m_source, 1, 2);
        m_event.SetDownload(m_file, m_current, m_last, 100);
    }

private:
    struct CSource : Dizid::CObservablePlaybackRemote
    {
    };
    CSource m_source;
    qDizid::CPlaybackRemoteEvent m_event;
    Dizid::tagClipFileData m_file;
    int m_current = -1, m_last = -1;
};

} // namespace

// The dialog of window 2 over three record files and no device.
class DownloadDialog : public DizidTest::CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        auto* remote = new Dizid::CPlaybackRemote;
        remote->SetStream(m_door);
        m_state.SetPlaybackRemote(2, remote);
        m_state.m_mapRecordFiles[2] = {&m_files[0], &m_files[1], &m_files[2]};
        m_dialog = std::make_unique<CPlaybackDownLoad>(&m_state, 2);
        m_dialog->SetDownLoadTitle("Hall Door");
        m_dialog->InitDownloadFiles();
    }
    void TearDown() override
    {
        m_dialog.reset();
        m_state.ClearResults();
        CBusinessTest::TearDown();
    }
    void SetPeriod(int period, const QDateTime& begin, const QDateTime& end)
    {
        m_dialog->PeriodBox(period)->setChecked(true);
        m_dialog->PeriodEdit(period, false)->setDateTime(begin);
        m_dialog->PeriodEdit(period, true)->setDateTime(end);
    }
    QString Status(int row) const { return m_dialog->FileModel()->index(row, 4).data().toString(); }
    QVariant Resume(int row) const { return m_dialog->FileModel()->index(row, 4).data(kResumeRole); }
    void Tick(int row) { m_dialog->FileModel()->item(row, 0)->setCheckState(Qt::Checked); }

    const QDateTime m_ten = QDateTime(QDate(2024, 3, 4), QTime(10, 0, 0));
    Dizid::CDVRContinuousFile m_files[3] = {
        {"a", 1000, 100, 200, 0, false}, {"b", 2000, 300, 400, 0, false}, {"c", 4000, 500, 600, 0, false}};
    CPlayBackWidgetPrivate m_state;
    std::unique_ptr<CPlaybackDownLoad> m_dialog;
};

TEST_F(DownloadDialog, RowsSizesAndButton)
{
    QStandardItemModel* files = m_dialog->FileModel();
    ASSERT_EQ(files->rowCount(), 3);
    EXPECT_EQ(files->index(2, 0).data().toString(), "3");
    EXPECT_EQ(Status(0), "Wait");
    QWidget* download = m_dialog->Button("m_pDownloadBtn");
    EXPECT_FALSE(download->isEnabled());
    Tick(1);
    EXPECT_TRUE(download->isEnabled());
    EXPECT_EQ(m_dialog->GetFileSizeByFile(), 2000u);
    Tick(2);
    EXPECT_EQ(m_dialog->GetFileSizeByFile(), 6000u);
    // A period ending before it begins adds nothing.
    SetPeriod(0, m_ten, m_ten.addSecs(-60));
    EXPECT_EQ(m_dialog->GetFileSizeByTime(), 0u);
}

// Both lists fit the dialog: every caption whole (the first beside its "all rows" box), the
// times and the longest state whole, and no row scrolls sideways.
TEST_F(DownloadDialog, ListsShowWholeCaptionsTimesAndStates)
{
    m_dialog->show();
    const std::pair<int, const char*> lists[] = {{0, "m_pFileView"}, {2, "m_pTagsView"}};
    for (const auto& [tab, name] : lists)
    {
        m_dialog->findChild<QTabWidget*>("m_pDownloadTabWidget")->setCurrentIndex(tab);
        auto* view = m_dialog->findChild<CTableView*>(name);
        ASSERT_NE(view, nullptr) << name;
        ASSERT_TRUE(DizidTest::WaitFor([view] { return view->isVisible(); })) << name;
        auto* header = qobject_cast<CHeaderView*>(view->header());
        ASSERT_NE(header, nullptr);
        const QFontMetrics metrics(header->font());
        for (int section = 0; section < header->count(); ++section)
        {
            const QString caption = view->model()->headerData(section, Qt::Horizontal).toString();
            EXPECT_GE(header->CaptionRoom(section), metrics.horizontalAdvance(caption))
                << name << " " << qPrintable(caption);
        }
        const QFontMetrics cells(view->font());
        EXPECT_GE(header->sectionSize(2), cells.horizontalAdvance("2026-12-13 09:59:59")) << name;
        for (const QString& state : CDownloadRunModel::StateTexts())
            EXPECT_GE(header->sectionSize(CPlaybackDownLoad::kStatusColumn), cells.horizontalAdvance(state))
                << name << " " << qPrintable(state);
        EXPECT_LE(header->length(), view->viewport()->width()) << name;
    }
}

TEST_F(DownloadDialog, PeriodChecks)
{
    struct Case
    {
        int beginB, endB; // period 2, minutes after 10:00 (period 1 is 10:00-11:00)
        bool refused;
    };
    for (const Case& c : {Case{60, 120, true}, Case{61, 120, false}, Case{10, 20, true}, Case{-60, 0, true},
                          Case{-60, -1, false}})
    {
        SetPeriod(0, m_ten, m_ten.addSecs(3600));
        SetPeriod(1, m_ten.addSecs(c.beginB * 60), m_ten.addSecs(c.endB * 60));
        m_toasts.clear();
        EXPECT_EQ(m_dialog->CheckTimeOverlap(), c.refused) << c.beginB;
        EXPECT_EQ(m_toasts, c.refused ? QStringList{"The time cross."} : QStringList()) << c.beginB;
    }
    SetPeriod(0, m_ten, m_ten);
    m_toasts.clear();
    EXPECT_TRUE(m_dialog->CheckTimeOverlap());
    EXPECT_EQ(m_toasts, QStringList{"The segment 1 the start time should be earlier than end time."});
    // The file overlap test, bounds included.
    EXPECT_TRUE(m_dialog->IsHasFile(QDateTime::fromSecsSinceEpoch(200), QDateTime::fromSecsSinceEpoch(250)));
    EXPECT_TRUE(m_dialog->IsHasFile(QDateTime::fromSecsSinceEpoch(50), QDateTime::fromSecsSinceEpoch(700)));
    EXPECT_FALSE(m_dialog->IsHasFile(QDateTime::fromSecsSinceEpoch(201), QDateTime::fromSecsSinceEpoch(299)));
}

TEST_F(DownloadDialog, StatesMarkRowsAndKeepResumeIds)
{
    // The download list of rows 0 and 2, as a start by file makes it (no device: the start fails).
    Tick(0);
    Tick(2);
    LoginAs("op"); // no download permission
    m_dialog->OnDownLoad();
    EXPECT_EQ(m_toasts, QStringList{"Door No remote download privilege."});
    LoginAs("root");
    m_dialog->OnDownLoad();
    EXPECT_EQ(m_dialog->DownloadMode(), CPlaybackDownLoad::ModeFile);
    EXPECT_TRUE(m_toasts.last().startsWith("Start remote download failed!"))
        << m_toasts.join("|").toStdString();

    CEventMaker events;
    m_dialog->OnPlaybackRemoteEvent(events.Make(State::DownloadNextFile, 0, 0, -1, ""));
    EXPECT_EQ(Status(0), "Downloading");
    m_dialog->OnPlaybackRemoteEvent(events.Make(State::DownloadFileDone, 0, 0, -1, "/v/a.mp4"));
    EXPECT_EQ(Status(0), "Download Completed");
    EXPECT_EQ(m_dialog->FileModel()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_EQ(m_toasts.last(), "/v/a.mp4");

    m_dialog->OnPlaybackRemoteEvent(events.Make(State::DownloadException, 77, 1, 1, "/v/c.mp4"));
    EXPECT_EQ(Status(2), "Download Exception");
    EXPECT_EQ(Resume(2).toUInt(), 77u);
    EXPECT_EQ(m_toasts.last(), "Hall Door Download Exception.");

    m_dialog->OnPlaybackRemoteEvent(events.Make(State::DownloadStopped, 0, -1, 1, "/v/c.mp4"));
    EXPECT_EQ(Status(2), "Manual Stop");
    EXPECT_EQ(Resume(2).toUInt(), CPlaybackDownLoad::kNoResume);
    // A stop forced by the disk check resumes from the stop's own saved part, never from the
    // downloader's earlier file (here 31) when that save failed.
    auto* run = m_dialog->findChild<CDownloadRunModel*>();
    ASSERT_NE(run, nullptr);
    for (const uint32_t saved : {88u, uint32_t(CPlaybackDownLoad::kNoResume)})
    {
        run->SetDiskError(1);
        m_dialog->OnPlaybackRemoteEvent(events.Make(State::DownloadStopped, saved, -1, 1, "/v/c.mp4"));
        EXPECT_EQ(Status(2), "Disk Full");
        EXPECT_EQ(Resume(2).toUInt(), saved);
    }
    // Indexes outside the list change nothing.
    m_dialog->OnPlaybackRemoteEvent(events.Make(State::DownloadFileDone, 0, 5, -1, "/v/x.mp4"));
    EXPECT_EQ(Status(1), "Wait");
}

// Once a run has ended (Stop greyed, DownLoad offered again), no row still reads "Downloading":
// a file whose save failed gets no "done" of its own, and the run goes on with the next file.
TEST_F(DownloadDialog, EndedRunLeavesNoRowDownloading)
{
    const struct
    {
        State end;
        unsigned int diskError;
        const char* left;
    } ends[] = {
        {State::DownloadException, 0, "Download Exception"},
        {State::DownloadStopped, 0, "Manual Stop"},
        {State::DownloadStopped, 1, "Disk Full"},
        {State::DownloadDiskLimit, 0, "Disk Full"},
    };
    auto* run = m_dialog->findChild<CDownloadRunModel*>();
    ASSERT_NE(run, nullptr);
    QWidget* stop = m_dialog->Button("m_pStopBtn");
    QWidget* download = m_dialog->Button("m_pDownloadBtn");
    for (const auto& end : ends)
    {
        SCOPED_TRACE(int(end.end));
        Tick(0);
        Tick(2);
        m_dialog->OnDownLoad(); // no device: the start fails, the run's rows are kept
        CEventMaker events;
        m_dialog->OnPlaybackRemoteEvent(events.Make(State::DownloadNextFile, 0, 0, -1, ""));
        m_dialog->OnPlaybackRemoteEvent(events.Make(State::DownloadStarted, 0, 0, -1, ""));
        EXPECT_TRUE(stop->isEnabled());
        m_dialog->OnPlaybackRemoteEvent(events.Make(State::DownloadNextFile, 0, 1, -1, ""));
        EXPECT_EQ(Status(2), "Downloading");
        run->SetDiskError(end.diskError);
        m_dialog->OnPlaybackRemoteEvent(events.Make(end.end, 55, -1, 1, "/v/c.mp4"));
        EXPECT_FALSE(stop->isEnabled());
        EXPECT_TRUE(download->isEnabled());
        EXPECT_EQ(Status(2), end.left);
        EXPECT_EQ(Status(0), end.left);
        EXPECT_EQ(Resume(0).toUInt(), CPlaybackDownLoad::kNoResume); // nothing of it was kept
    }
}

TEST_F(DownloadDialog, ResetReloadsAndClearsPeriods)
{
    SetPeriod(2, m_ten, m_ten.addSecs(60));
    Tick(0);
    m_dialog->InitDownloadFiles(); // no reset: the ticks stay
    EXPECT_EQ(m_dialog->FileModel()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    m_dialog->Reset();
    EXPECT_FALSE(m_dialog->PeriodBox(2)->isChecked());
    EXPECT_EQ(m_dialog->PeriodEdit(2, true)->dateTime(), QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    m_dialog->InitDownloadFiles();
    EXPECT_EQ(m_dialog->FileModel()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

TEST_F(DownloadDialog, TagRowsFollowTheWindowAndFlowControlRange)
{
    // Names as the device keeps them, in its codec.
    Dizid::CDVRLabelFile first("door", "1", 150), second("gate", "2", 350),
        third(qDizid::ConvertFromUnicodeQString(QString::fromUtf8("Hof Süd 南门"), true), "3", 550);
    m_state.m_mapTagFiles[2] = {&first, &third};
    m_dialog->Reset();
    m_dialog->InitDownloadFiles();
    QStandardItemModel* tags = m_dialog->TagModel();
    ASSERT_EQ(tags->rowCount(), 2);
    m_state.m_mapTagFiles[2] = {&second, &first, &third};
    m_dialog->InsertLabelFile(&second);
    ASSERT_EQ(tags->rowCount(), 3);
    EXPECT_EQ(tags->index(0, 1).data().toString(), "gate");
    EXPECT_EQ(tags->index(2, 0).data().toString(), "3");
    m_dialog->DeleteLabelFiles(1);
    ASSERT_EQ(tags->rowCount(), 2);
    EXPECT_EQ(tags->index(1, 0).data().toString(), "2");
    EXPECT_EQ(tags->index(1, 1).data().toString(), QString::fromUtf8("Hof Süd 南门"));

    auto* speed = m_dialog->findChild<QLineEdit*>("m_pSpeedLineEdit");
    ASSERT_NE(speed, nullptr);
    for (const auto& [text, accepted] :
         {std::pair<QString, bool>{"0", true}, {"32768", true}, {"32769", false}})
    {
        QString value = text;
        int position = 0;
        EXPECT_EQ(speed->validator()->validate(value, position) == QValidator::Acceptable, accepted)
            << text.toStdString();
    }
    m_toasts.clear();
    m_dialog->OnSetFlowControl(); // nothing runs
    EXPECT_EQ(m_toasts, QStringList{"Flow control set when downloading."});
}

// One press downloads two ticked files and then a ticked period, each into the video folder.
class DownloadOnSimulator : public DizidTest::CPlaybackSimTest
{
protected:
    static void SetUpTestSuite() { StartSimulator(DIZID_PLAYBACK_SITE); }
    void SetUp() override
    {
        CPlaybackSimTest::SetUp();
        LoginAs("root");
        std::filesystem::create_directories(m_video.Path() + "/video");
        Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg()->SetVideoFile(m_video.Path() +
                                                                                          "/video/");
    }
    std::vector<std::string> Videos() const
    {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_video.Path()))
            if (entry.path().extension() == ".mp4")
                found.push_back(entry.path().string());
        return found;
    }

    // Window 0's controller on the camera, with the recordings of the last minutes searched.
    std::vector<CPlaybackFile*> SearchWindow0(long minutes, Dizid::CPlaybackRemote*& remote)
    {
        remote = new Dizid::CPlaybackRemote;
        remote->SetStream(m_camera);
        m_state.SetPlaybackRemote(0, remote);
        const long now = static_cast<long>(std::time(nullptr));
        std::vector<CPlaybackFile*> files;
        EXPECT_TRUE(DizidTest::OffUiThread(
            [&] {
                return remote->FindRocordFiles(files, now - minutes * 60, now - 300, 255,
                                               Dizid::LockedType::All, "");
            }));
        m_state.m_mapRecordFiles[0] = files;
        return files;
    }

    DizidTest::CTempDir m_video;
};

namespace
{
// Window 0's dialog "Site Cam" over its searched files, told the controller's states as the
// window tells them.
struct tagWindow0Dialog
{
    tagWindow0Dialog(CPlayBackWidgetPrivate& state, Dizid::CPlaybackRemote* remote)
        : dialog(&state, 0), relay(state, 0, dialog)
    {
        relay.RegisterWith(remote);
        dialog.SetDownLoadTitle("Site Cam");
        dialog.InitDownloadFiles();
    }
    CPlaybackDownLoad dialog;
    DizidTest::CDownloadRelay relay;
};
} // namespace

TEST_F(DownloadOnSimulator, IntegrationFilesThenPeriodInOnePress)
{
    Dizid::CPlaybackRemote* remote = nullptr;
    const std::vector<CPlaybackFile*> files = SearchWindow0(30, remote);
    ASSERT_GE(files.size(), 2u);

    tagWindow0Dialog window(m_state, remote);
    CPlaybackDownLoad& dialog = window.dialog;
    DizidTest::CDownloadRelay& relay = window.relay;
    ASSERT_EQ(dialog.FileModel()->rowCount(), static_cast<int>(files.size()));
    dialog.FileModel()->item(0, 0)->setCheckState(Qt::Checked);
    dialog.FileModel()->item(1, 0)->setCheckState(Qt::Checked);
    const CPlaybackFile* longest = *std::max_element(
        files.begin(), files.end(),
        [](auto* a, auto* b) { return a->m_tEndTime - a->m_tBeginTime < b->m_tEndTime - b->m_tBeginTime; });
    ASSERT_GE(longest->m_tEndTime - longest->m_tBeginTime, 30);
    const long from = longest->m_tBeginTime + 5;
    dialog.PeriodBox(1)->setChecked(true);
    dialog.PeriodEdit(1, false)->setDateTime(QDateTime::fromSecsSinceEpoch(from));
    dialog.PeriodEdit(1, true)->setDateTime(QDateTime::fromSecsSinceEpoch(from + 20));
    static_cast<QPushButton*>(dialog.Button("m_pDownloadBtn"))->click();

    ASSERT_TRUE(DizidTest::WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            return !m_toasts.filter("Site Cam Download Completed.").isEmpty();
        },
        std::chrono::minutes(3)))
        << m_toasts.join("|").toStdString();
    relay.UnregisterWithAll();
    EXPECT_EQ(dialog.FileModel()->index(0, 4).data().toString(), "Download Completed");
    EXPECT_EQ(dialog.FileModel()->index(1, 4).data().toString(), "Download Completed");
    EXPECT_FALSE(dialog.PeriodBox(1)->isChecked());
    const std::vector<std::string> videos = Videos();
    ASSERT_EQ(videos.size(), 3u);
    // The end notice says where the files went.
    EXPECT_EQ(
        m_toasts.filter("Site Cam Download Completed."),
        QStringList{"Site Cam Download Completed. Saved in " +
                    QString::fromStdString(std::filesystem::path(videos.front()).parent_path().string())})
        << m_toasts.join("|").toStdString();
    ASSERT_EQ(DizidTest::MissingFFmpegTools(), "");
    {
        std::vector<double> lengths, expected{20.0};
        for (const std::string& path : videos)
            lengths.push_back(DizidTest::ProbeDuration(path));
        for (int i : {0, 1})
            expected.push_back(double(files[size_t(i)]->m_tEndTime - files[size_t(i)]->m_tBeginTime));
        std::sort(lengths.begin(), lengths.end());
        std::sort(expected.begin(), expected.end());
        for (size_t i = 0; i < lengths.size(); ++i)
            EXPECT_NEAR(lengths[i], expected[i], 3.0) << i;
    }
    const std::vector<DizidTest::tagLogRow> rows = OperationRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().Code, 804);
    EXPECT_EQ(rows.front().Content, "Start Remote Files Download");
}

// The picture player over a device picture search: Next and Previous wrap at both ends, the size
// buttons switch between CIF and 4CIF, and closing returns to CIF.
TEST_F(DownloadOnSimulator, IntegrationPicturePlayerStepsThroughTheSearch)
{
    Dizid::CPlaybackPicture pictures(m_video.Path() + "/");
    pictures.SetParams(m_live->GetUserID(), 1);
    std::vector<Dizid::CPictureFile*> found;
    const long now = static_cast<long>(std::time(nullptr));
    ASSERT_TRUE(
        DizidTest::OffUiThread([&] { return pictures.FindPicFiles(found, now - 1800, now - 300, 0xff, ""); }))
        << pictures.GetLastErrorCode();
    ASSERT_GE(found.size(), 3u);
    const int last = static_cast<int>(found.size()) - 1;

    CPicturePlayWnd player;
    player.SetParams(&pictures, static_cast<int>(found.size()));
    EXPECT_FALSE(player.StartPlayByIndex(last + 1));
    ASSERT_TRUE(player.StartPlayByIndex(last));
    EXPECT_FALSE(player.Picture().isNull());
    int forward = 0, backward = 0;
    QObject::connect(&player, &CPicturePlayWnd::SignalNextPicture, [&] { ++forward; });
    QObject::connect(&player, &CPicturePlayWnd::SignalBeforePicture, [&] { ++backward; });
    player.OnNext();
    EXPECT_EQ(player.CurrentIndex(), 0);
    player.OnBefore();
    EXPECT_EQ(player.CurrentIndex(), last);
    EXPECT_EQ(forward, 1);
    EXPECT_EQ(backward, 1);

    player.show();
    player.On4CifBtnClicked();
    EXPECT_EQ(player.size(), QSize(712, 667));
    EXPECT_GE(player.Picture().width(), 704);
    player.close();
    EXPECT_EQ(player.size(), QSize(360, 359));
}

// A broken link ends the download with an exception that keeps the saved part; the next press
// continues that part instead of starting a new file.
TEST_F(DownloadOnSimulator, IntegrationExceptionThenResumeContinuesThePartialFile)
{
    Dizid::CPlaybackRemote* remote = nullptr;
    const std::vector<CPlaybackFile*> files = SearchWindow0(60, remote);
    size_t whole = files.size();
    for (size_t i = 0; i < files.size() && whole == files.size(); ++i)
        if (files[i]->m_tEndTime - files[i]->m_tBeginTime >= 50)
            whole = i;
    ASSERT_LT(whole, files.size()) << "a recording of most of a minute";

    tagWindow0Dialog window(m_state, remote);
    CPlaybackDownLoad& dialog = window.dialog;
    DizidTest::CDownloadRelay& relay = window.relay;
    dialog.FileModel()->item(int(whole), 0)->setCheckState(Qt::Checked);
    auto pressAndWaitFor = [&](const QString& toast)
    {
        m_toasts.clear();
        static_cast<QPushButton*>(dialog.Button("m_pDownloadBtn"))->click();
        return DizidTest::WaitFor(
            [&]
            {
                QCoreApplication::processEvents();
                return !m_toasts.filter(toast).isEmpty();
            },
            std::chrono::minutes(2));
    };

    ASSERT_TRUE(s_sim->SetPlaybackFault("dvr1", Dizid::Test::EPlaybackFault::Break));
    ASSERT_TRUE(pressAndWaitFor("Site Cam Download Exception.")) << m_toasts.join("|").toStdString();
    ASSERT_TRUE(s_sim->SetPlaybackFault("dvr1", Dizid::Test::EPlaybackFault::Normal));
    EXPECT_EQ(dialog.FileModel()->index(int(whole), 4).data().toString(), "Download Exception");
    const unsigned int resume = dialog.FileModel()->index(int(whole), 4).data(kResumeRole).toUInt();
    EXPECT_NE(resume, CPlaybackDownLoad::kNoResume);
    ASSERT_EQ(Videos().size(), 1u);

    ASSERT_TRUE(pressAndWaitFor("Site Cam Download Completed.")) << m_toasts.join("|").toStdString();
    relay.UnregisterWithAll();
    EXPECT_EQ(dialog.FileModel()->index(int(whole), 4).data().toString(), "Download Completed");
    const std::vector<std::string> videos = Videos();
    ASSERT_EQ(videos.size(), 1u) << "the saved part was continued";
    ASSERT_EQ(DizidTest::MissingFFmpegTools(), "");
    {
        EXPECT_NEAR(DizidTest::ProbeDuration(videos.front()),
                    double(files[whole]->m_tEndTime - files[whole]->m_tBeginTime), 3.0);
    }
}

// The disk check that ends a download while the next file's start waits for the device leaves the
// window answering.  The device holds that start until the dialog's event loop lets it go, once
// the check found the disk short.  A check that waits for the download's worker on the UI thread
// lets it go only after the stop ended (the start given up at the link's time-out).
TEST_F(DownloadOnSimulator, IntegrationADiskCheckNeverWaitsForTheNextFilesStart)
{
    Dizid::CPlaybackRemote* remote = nullptr;
    const std::vector<CPlaybackFile*> files = SearchWindow0(30, remote);
    ASSERT_GE(files.size(), 2u);
    tagWindow0Dialog window(m_state, remote);
    CPlaybackDownLoad& dialog = window.dialog;
    dialog.FileModel()->item(0, 0)->setCheckState(Qt::Checked);
    dialog.FileModel()->item(1, 0)->setCheckState(Qt::Checked);
    auto* run = dialog.findChild<CDownloadRunModel*>();
    ASSERT_NE(run, nullptr);
    bool diskShort = false;
    bool checked = false;
    run->SetSpaceCheck(
        [&]
        {
            checked = checked || diskShort;
            return diskShort ? int(qDizid::SpaceNotEnough) : int(qDizid::SpaceEnough);
        });
    DizidTest::CNextStartStall next(*s_sim, "dvr1", remote->m_downloader);
    bool letGo = false;
    bool letGoWhileStopping = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout,
                     [&]
                     {
                         if (!diskShort)
                             diskShort = next.Held();
                         else if (checked && !letGo)
                         {
                             letGoWhileStopping = remote->m_downloader.IsDownloading();
                             next.LetGo();
                             letGo = true;
                         }
                     });
    poll.start(10);
    static_cast<QPushButton*>(dialog.Button("m_pDownloadBtn"))->click();
    ASSERT_TRUE(DizidTest::WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            return letGo && !remote->m_downloader.IsDownloading();
        },
        std::chrono::seconds(60)))
        << "disk short " << diskShort << ", checked " << checked;
    poll.stop();
    EXPECT_TRUE(letGoWhileStopping) << "the window waited for the next file's start";
    EXPECT_TRUE(DizidTest::WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            return dialog.FileModel()->index(1, 4).data().toString() == "Disk Full";
        },
        std::chrono::seconds(10)))
        << dialog.FileModel()->index(1, 4).data().toString().toStdString();
    window.relay.UnregisterWithAll();
    EXPECT_EQ(dialog.FileModel()->index(0, 4).data().toString(), "Download Completed");
}
