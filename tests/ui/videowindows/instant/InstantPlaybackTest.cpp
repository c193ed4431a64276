// A video window's instant playback against the simulator, driven as a user would: the switch to
// playback searches today and plays its last minutes; pause, normal speed and faster from the bar;
// tags added quickly and by name, renamed and deleted; the checked tags downloaded through the
// download dialog; back to live.  Beside it: where instant playback starts (also on another day),
// the search object's finish reports (a burst, a re-search, a failure that leaves it usable), the
// relay's text limit, the controls for each notification code, download refusals and stops, a
// disk shortage during a download and a clip, and the screenshots of instant playback with tags.
#include "../PlainPage.h"
#include "../VideoWindowFixture.h"

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Playback/DVRContinuousFile.h"
#include "module/Playback/PlaybackRemote.h"
#include "support/DialogDriver.h"
#include "support/NextStartStall.h"
#include "support/UiThreadWatch.h"
#include "ui/MainViewBusiness/PlayBackSearch.h"
#include "ui/PreviewPlayWnd/InstantPlayback.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/PreviewPlayWnd/RemoteSearchDownLoad.h"
#include "ui/shell/services/ErrorInfoMgr.h"
#include "ui/timewidgets/chart/LineEditDialog.h"
#include "ui/video/VideoSurface.h"
#include "ui/videowindows/PreviewPlayBottom.h"
#include "ui/widgets/base/CutTexts.h"
#include "ui/widgets/controls/SpeedLabel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>

using Dizid::CHandle;
using Dizid::CStream;
using B = CPreviewPlayBottom;

namespace
{
// The page's share of instant playback as the live-view page does it: a switch searches the
// calendar's day, the window's finish starts the playback, and the time bar follows.
class CInstantPage : public CPlainPage
{
public:
    explicit CInstantPage(CPreviewPlayWnd* window) : m_window(window)
    {
        QObject::connect(window, &CPreviewPlayWnd::SwitchToPlayBack, &m_widget,
                         [this] { m_window->InstantPlayback()->SearchDay(m_day); });
        QObject::connect(window->InstantPlayback()->GetPlaybackPtr(), &CPlayBackSearch::SearchFinish,
                         &m_widget,
                         [this](int id)
                         {
                             ++m_finishes;
                             if (id == m_window->GetWndNOInMaiview())
                                 m_window->InstantPlayback()->OnSearchFinished();
                         });
    }
    CPreviewPlayWnd* GetSelectedPlayWnd() const override { return m_window; }
    void UpdateBottomState() override { ++m_bottomUpdates; }
    void ShowSnapshotWnd(const QString& path) override { m_snapshots << path; }
    void SetTimeSlider(long time) override { m_sliderTimes.push_back(time); }

    CPreviewPlayWnd* m_window;
    QDate m_day = QDate::currentDate();
    int m_finishes = 0;
    int m_bottomUpdates = 0;
    QStringList m_snapshots;
    std::vector<long> m_sliderTimes;
};

std::shared_ptr<Dizid::CPlaybackFile> Recording(long begin, long end)
{
    return std::make_shared<Dizid::CDVRContinuousFile>("rec", 0u, begin, end, 0, false);
}
} // namespace

// ---- where instant playback starts ----------------------------------------------------------

TEST(InstantStartTime, StaysInsideTheSearchedDay)
{
    const long day = 1700000000L - 1700000000L % 86400; // a day's begin, as a plain number
    const long end = day + 86399;
    const PlaybackFileList wholeDay = {Recording(day, end)};
    const PlaybackFileList morning = {Recording(day + 3600, day + 7200), Recording(day + 7200, day + 9000)};
    struct tagCase
    {
        const char* what;
        long now;
        const PlaybackFileList* records;
        long expected;
    } cases[] = {
        {"today: now minus the offset", day + 36000, &wholeDay, day + 36000 - 300},
        {"an earlier day: the offset before its end", end + 86400 * 3, &wholeDay, end + 1 - 300},
        {"just after midnight: not before the day", day + 100, &wholeDay, day},
        {"a later day: its begin", day - 5000, &wholeDay, day},
        {"nothing recorded from there on: the last recording's last minutes", day + 36000, &morning,
         day + 9000 - 300},
        {"no recordings at all: the plain time", day + 36000, nullptr, day + 36000 - 300},
    };
    const PlaybackFileList none;
    for (const tagCase& c : cases)
        EXPECT_EQ(CInstantPlayback::InstantStartTime(c.now, 300, day, end, c.records ? *c.records : none),
                  c.expected)
            << c.what;
}

TEST(RemotePlaybackData, KeepsAtMost256BytesOfAPathAndEndsWithZero)
{
    tagRemotePlaybackData data;
    EXPECT_EQ(sizeof(data), 264u);
    EXPECT_EQ(data.iFileIndex, -1);
    const std::string longPath(300, 'p');
    data.SetText(longPath.c_str());
    EXPECT_EQ(std::strlen(data.szText), 256u);
    data.SetText("/v/a.mp4");
    EXPECT_STREQ(data.szText, "/v/a.mp4");
}

// ---- against the simulator ------------------------------------------------------------------

class InstantPlayback : public VideoWindowsOnSimulator
{
protected:
    void SetUp() override
    {
        VideoWindowsOnSimulator::SetUp();
        std::vector<uint32_t> keys;
        for (const auto& stream : StreamsOf(m_site))
            keys.push_back(stream->GetLSH());
        LetOpPlayBackInstantly(keys);
        m_window = std::make_unique<CPreviewPlayWnd>(7);
        m_page = std::make_unique<CInstantPage>(m_window.get());
        m_window->SetMainviewWnd(m_page.get());
        m_window->resize(482, 362);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void TearDown() override
    {
        m_window.reset();
        m_page.reset();
        VideoWindowsOnSimulator::TearDown();
    }

    CInstantPlayback* Instant() const { return m_window->InstantPlayback(); }
    QToolButton* Button(B::Button button) const { return m_window->ToolBar()->GetButton(button); }

    void StartLive()
    {
        ASSERT_TRUE(m_window->StartPreview(m_camera)) << m_rows.join("\n").toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_window->LiveSurface()->PaintedPictures() > 3; }, 10000));
    }
    // Switches to instant playback from the bar and waits for pictures.
    void SwitchToPlayback()
    {
        StartLive();
        Button(B::Switch)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Instant()->PlaybackState() == 1; }, 20000))
            << m_rows.join("\n").toStdString();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return m_window->PlaybackSurface()->PaintedPictures() > 3; }, 10000));
    }
    // Tags of the day after a re-search (the finish reported as -1).
    PlaybackFileList TagsAfterResearch(int finishesBefore)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_page->m_finishes > finishesBefore; }, 10000));
        PlaybackFileList tags;
        Instant()->GetPlaybackPtr()->GetTagFiles(tags);
        return tags;
    }
    // Waits until the time shown moved on from what it was, so the next tag gets a time of its own.
    void WaitForNextSecond()
    {
        const long shown = Instant()->Engine()->m_player.GetOSDTime();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return Instant()->Engine()->m_player.GetOSDTime() > shown + 1; }, 10000));
    }
    // Makes `count` quick tags a second apart and opens the tag-download dialog on them; null when
    // a tag was not found by its re-search.
    CRemoteSearchDownLoad* QuickTagsToDownload(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            WaitForNextSecond();
            const int finishes = m_page->m_finishes;
            Button(B::QuickTag)->click();
            if (!QTest::qWaitFor([&] { return m_page->m_finishes > finishes; }, 10000))
            {
                ADD_FAILURE() << "quick tag " << i << " was not found by its re-search";
                return nullptr;
            }
        }
        Button(B::TagDownload)->click();
        return Instant()->DownloadDialog();
    }
    // The tags the simulator keeps from earlier tests of the run.
    PlaybackFileList ExistingTags() const
    {
        PlaybackFileList tags;
        Instant()->GetPlaybackPtr()->GetTagFiles(tags);
        return tags;
    }
    static QStringList Names(const PlaybackFileList& tags)
    {
        QStringList names;
        for (const auto& tag : tags)
            names << QString::fromStdString(tag->m_strFileName);
        return names;
    }
    // Confirms the next named-tag dialog with a name.
    [[nodiscard]] static DizidTest::CDialogAnswer AnswerTagDialog(const QString& name)
    {
        return DizidTest::OnDialog<CLineEditDialog>(
            [name](CLineEditDialog* dialog)
            {
                dialog->NameField()->setText(name);
                dialog->accept();
            });
    }
    void SaveShot(QWidget* widget, const char* file)
    {
        const QRect area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        const QImage shot = QGuiApplication::primaryScreen()
                                ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                                .toImage();
        ASSERT_TRUE(QDir().mkpath(DIZID_SCREENSHOT_DIR));
        ASSERT_TRUE(shot.save(QDir(DIZID_SCREENSHOT_DIR).filePath(file)));
        const QStringList cuts = qDizid::CutTexts(widget);
        EXPECT_TRUE(cuts.isEmpty()) << file << ": " << cuts.join(" ; ").toStdString();
    }

    std::unique_ptr<CPreviewPlayWnd> m_window;
    std::unique_ptr<CInstantPage> m_page;
};

TEST_F(InstantPlayback, IntegrationPlaysTheLastMinutesWithTagsAddedRenamedDeletedAndDownloaded)
{
    ApplyAppStyle();
    SwitchToPlayback();
    const long now = long(std::time(nullptr));
    long dayBegin = 0, dayEnd = 0;
    CPlayBackSearch::DaySpan(QDate::currentDate(), dayBegin, dayEnd);
    EXPECT_GE(long(Instant()->PlaybackStartTime()), dayBegin);
    EXPECT_LE(long(Instant()->PlaybackStartTime()), now - 300);
    EXPECT_EQ(m_page->m_sliderTimes.front(), long(Instant()->PlaybackStartTime()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_page->m_sliderTimes.size() > 2; }, 5000));
    EXPECT_GE(m_page->m_sliderTimes.back(), long(Instant()->PlaybackStartTime()));
    EXPECT_TRUE(Button(B::Stop)->isEnabled());
    EXPECT_EQ(Button(B::Play)->toolTip(), "Pause");

    // Pause, back to normal speed, then one step faster.
    Button(B::Play)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Instant()->PlaybackState() == 8; }, 5000));
    EXPECT_FALSE(Button(B::Fast)->isEnabled());
    EXPECT_FALSE(m_window->GetPlaybackAction(CPreviewPlayWnd::PbSnapshot)->isEnabled());
    EXPECT_EQ(Button(B::Play)->toolTip(), "Normal Play");
    Button(B::Play)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Instant()->PlaybackState() == 13; }, 5000));
    EXPECT_TRUE(Button(B::Fast)->isEnabled());
    EXPECT_EQ(m_window->SpeedLabel()->text(), "1x");
    Button(B::Fast)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_window->SpeedLabel()->text() == "2x"; }, 5000));
    Button(B::Slow)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_window->SpeedLabel()->text() == "1x"; }, 5000));

    // A picture for the page's list, and a clip of the playback with its two log rows.
    Button(B::PlaybackSnapshot)->click();
    ASSERT_EQ(m_page->m_snapshots.size(), 1) << m_rows.join("\n").toStdString();
    EXPECT_TRUE(QFileInfo::exists(m_page->m_snapshots.front()));
    Button(B::PlaybackClip)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Button(B::PlaybackClip)->toolTip() == "Stop Recording"; }, 5000))
        << m_rows.join("\n").toStdString();
    const quint64 painted = m_window->PlaybackSurface()->PaintedPictures();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return m_window->PlaybackSurface()->PaintedPictures() >= painted + 10; }, 10000))
        << "a clip with pictures in it";
    m_window->GetPlaybackAction(CPreviewPlayWnd::PbRecord)->trigger();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Button(B::PlaybackClip)->toolTip() == "Start Recording"; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            return std::any_of(m_toasts.begin(), m_toasts.end(),
                               [](const QString& toast) { return QFileInfo(toast).isFile(); });
        },
        10000))
        << m_toasts.join("\n").toStdString();
    int clipRows = 0;
    for (const DizidTest::tagLogRow& row : OperationRows())
        clipRows += (row.Code == 800 && row.Content == "Start Remote Playback Record") ||
                    (row.Code == 801 && row.Content == "Stop Remote Playback Record");
    EXPECT_EQ(clipRows, 2);

    // Tags: quick, named (the playback keeps running after the dialog), quick again.
    ASSERT_TRUE(Button(B::QuickTag)->isEnabled());
    const size_t before = ExistingTags().size();
    int finishes = m_page->m_finishes;
    Button(B::QuickTag)->click();
    ASSERT_EQ(TagsAfterResearch(finishes).size(), before + 1) << m_rows.join("\n").toStdString();
    EXPECT_EQ(Instant()->PlaybackState(), 11) << "a re-search starts no playback";
    WaitForNextSecond();
    finishes = m_page->m_finishes;
    const auto named = AnswerTagDialog("Gate opened");
    Button(B::CustomTag)->click();
    EXPECT_TRUE(named.Answered());
    EXPECT_FALSE(Instant()->Engine()->m_player.Port().IsPaused());
    EXPECT_TRUE(Names(TagsAfterResearch(finishes)).contains("Gate opened"));
    WaitForNextSecond();
    finishes = m_page->m_finishes;
    m_window->GetPlaybackAction(CPreviewPlayWnd::PbQuickTag)->trigger();
    PlaybackFileList tags = TagsAfterResearch(finishes);
    ASSERT_EQ(tags.size(), before + 3);

    // Renamed and deleted as the page's time bar does it, then searched again.
    const long first = tags[before]->m_tBeginTime;
    const long last = tags.back()->m_tBeginTime;
    Dizid::CPlaybackRemote* engine = Instant()->Engine();
    ASSERT_TRUE(DizidTest::OffUiThread([&] { return engine->ModifyLabelFile("Door left open", last); }));
    ASSERT_TRUE(DizidTest::OffUiThread([&] { return engine->DeleteLabelFiles(first); }));
    finishes = m_page->m_finishes;
    Instant()->GetPlaybackPtr()->ReStartSearch();
    tags = TagsAfterResearch(finishes);
    ASSERT_EQ(tags.size(), before + 2);
    EXPECT_EQ(Names(tags).mid(int(before)), QStringList({"Gate opened", "Door left open"}));

    // The download dialog lists the day's tags; the second one is downloaded.
    Button(B::TagDownload)->click();
    CRemoteSearchDownLoad* dialog = Instant()->DownloadDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    QStandardItemModel* model = dialog->Model();
    ASSERT_EQ(model->rowCount(), int(before) + 2);
    const int gate = int(before);
    const int door = gate + 1;
    EXPECT_EQ(model->item(door, CRemoteSearchDownLoad::ColumnName)->text(), "Door left open");
    EXPECT_EQ(model->item(gate, CRemoteSearchDownLoad::ColumnStatus)->text(), "Wait");
    EXPECT_FALSE(dialog->DownloadButton()->isEnabled());
    model->item(door, CRemoteSearchDownLoad::ColumnId)->setCheckState(Qt::Checked);
    ASSERT_TRUE(dialog->DownloadButton()->isEnabled());
    dialog->DownloadButton()->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        { return model->item(door, CRemoteSearchDownLoad::ColumnStatus)->text() == "Download Completed"; },
        30000))
        << model->item(door, CRemoteSearchDownLoad::ColumnStatus)->text().toStdString() << "\n"
        << m_rows.join("\n").toStdString();
    EXPECT_EQ(model->item(gate, CRemoteSearchDownLoad::ColumnStatus)->text(), "Wait");
    EXPECT_EQ(model->item(door, CRemoteSearchDownLoad::ColumnId)->checkState(), Qt::Unchecked);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_toasts.contains("Download complete!"); }, 10000));
    EXPECT_FALSE(dialog->StopButton()->isEnabled());
    bool downloaded = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Media().Path()))
        downloaded = downloaded || (entry.is_regular_file() && entry.file_size() > 0);
    EXPECT_TRUE(downloaded);

    // Stopped, Play starts again from the instant-playback start time.
    Button(B::Stop)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Instant()->PlaybackState() == 5; }, 5000));
    EXPECT_FALSE(Button(B::QuickTag)->isEnabled());
    EXPECT_EQ(Button(B::Play)->toolTip(), "Play");
    m_page->m_sliderTimes.clear();
    Button(B::Play)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Instant()->PlaybackState() == 1; }, 10000));
    ASSERT_FALSE(m_page->m_sliderTimes.empty());
    EXPECT_EQ(m_page->m_sliderTimes.front(), long(Instant()->PlaybackStartTime()));

    // Back to live: playback stopped, the dialog gone with it.
    Button(B::Switch)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Instant()->PlaybackState() == 5; }, 5000));
    EXPECT_FALSE(Instant()->IsPlaybacking());
    EXPECT_EQ(Instant()->DownloadDialog(), nullptr);
    EXPECT_EQ(m_window->GetWndState(), 0);
}

// In instant playback the window's own actions, which the page's tool bar calls, take the
// playback: a snapshot of the played picture for the page's list, a clip of the playback, and the
// playback player's sound.
TEST_F(InstantPlayback, IntegrationWindowActionsTakeThePlaybackInPlaybackMode)
{
    SwitchToPlayback();
    m_window->Snapshot();
    ASSERT_EQ(m_page->m_snapshots.size(), 1) << m_rows.join("\n").toStdString();
    EXPECT_TRUE(QFileInfo::exists(m_page->m_snapshots.front()));

    m_window->Record();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Button(B::PlaybackClip)->toolTip() == "Stop Recording"; }, 10000))
        << m_rows.join("\n").toStdString();
    EXPECT_TRUE(m_window->IsRecord());
    EXPECT_FALSE(m_window->IsLocalRecord());
    m_window->Record();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Button(B::PlaybackClip)->toolTip() == "Start Recording"; }, 10000));
    EXPECT_FALSE(m_window->IsRecord());

    m_window->OpenVoice();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Button(B::PlaybackSound)->toolTip() == "Close Voice"; }, 10000))
        << m_rows.join("\n").toStdString();
    EXPECT_TRUE(m_window->IsOpenVoice());
    m_window->CloseVoice();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Button(B::PlaybackSound)->toolTip() == "Open Voice"; }, 10000));
    EXPECT_FALSE(m_window->IsOpenVoice());
}

TEST_F(InstantPlayback, IntegrationScreenshotOfInstantPlaybackWithTags)
{
    ApplyAppStyle();
    SwitchToPlayback();
    m_window->SetBorderColor(1);
    m_window->ShowToolBar();
    m_window->SpeedLabel()->show();
    const size_t before = ExistingTags().size();
    int finishes = m_page->m_finishes;
    const auto namedVan = AnswerTagDialog("Delivery van");
    Button(B::CustomTag)->click();
    ASSERT_TRUE(namedVan.Answered());
    ASSERT_EQ(TagsAfterResearch(finishes).size(), before + 1);
    WaitForNextSecond();
    finishes = m_page->m_finishes;
    const auto namedLeftOpen = AnswerTagDialog("Gate left open");
    Button(B::CustomTag)->click();
    ASSERT_TRUE(namedLeftOpen.Answered());
    ASSERT_EQ(TagsAfterResearch(finishes).size(), before + 2);
    QTest::qWait(300);
    SaveShot(m_window.get(), "instant-playback-window.png");
    Button(B::TagDownload)->click();
    CRemoteSearchDownLoad* dialog = Instant()->DownloadDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->move(m_window->mapToGlobal(QPoint(m_window->width() + 10, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    dialog->Model()->item(int(before), CRemoteSearchDownLoad::ColumnId)->setCheckState(Qt::Checked);
    QTest::qWait(300);
    SaveShot(dialog, "instant-playback-tag-download.png");
    EXPECT_TRUE(dialog->DownloadButton()->isEnabled());
}

TEST_F(InstantPlayback, IntegrationSearchReportsOnceForABurstAndMinusOneForARefresh)
{
    CPlayBackSearch* search = Instant()->GetPlaybackPtr();
    QSignalSpy finished(search, &CPlayBackSearch::SearchFinish);
    QDate today = QDate::currentDate();
    QDate yesterday = today.addDays(-1);
    EXPECT_FALSE(search->ReStartSearch()) << "nothing searched yet";
    ASSERT_TRUE(search->StartSearch(m_camera, yesterday));
    ASSERT_TRUE(search->StartSearch(m_camera, today));
    ASSERT_TRUE(finished.wait(20000));
    QTest::qWait(300);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), 7);
    EXPECT_EQ(search->GetSearchDate(), today) << "the latest request wins";
    PlaybackFileList records;
    search->GetResult(records);
    EXPECT_FALSE(records.empty());
    ASSERT_TRUE(search->ReStartSearch());
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(finished.at(1).at(0).toInt(), -1);
    CHandle<CStream> none;
    EXPECT_FALSE(search->StartSearch(none, today));
}

TEST_F(InstantPlayback, IntegrationAFailedSearchIsReportedAndTheNextOneRuns)
{
    CPlayBackSearch* search = Instant()->GetPlaybackPtr();
    QSignalSpy finished(search, &CPlayBackSearch::SearchFinish);
    QSignalSpy failed(search, &CPlayBackSearch::SearchFailed);
    QDate today = QDate::currentDate();
    m_live->Logout();
    ASSERT_TRUE(search->StartSearch(m_camera, today));
    ASSERT_TRUE(failed.wait(20000));
    EXPECT_EQ(finished.count(), 0);
    EXPECT_FALSE(search->IsSearching());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_rows.isEmpty(); }, 5000)) << "the error has an event row";
    ASSERT_TRUE(DizidTest::OffUiThread([this] { return m_live->Login(); }));
    ASSERT_TRUE(search->StartSearch(m_camera, today));
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(finished.at(0).at(0).toInt(), 7);
}

TEST_F(InstantPlayback, IntegrationTagDownloadRefusalsAndAStopMarkOnlyTheFileInProgress)
{
    // Nothing plays yet: a quick tag does nothing and says nothing.
    StartLive();
    m_window->GetPlaybackAction(CPreviewPlayWnd::PbQuickTag)->trigger();
    QTest::qWait(200);
    EXPECT_TRUE(m_toasts.isEmpty());
    EXPECT_EQ(m_page->m_finishes, 0);
    Button(B::Switch)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Instant()->PlaybackState() == 1; }, 20000));
    CRemoteSearchDownLoad* dialog = QuickTagsToDownload(3);
    ASSERT_NE(dialog, nullptr);
    QStandardItemModel* model = dialog->Model();
    const int rows = model->rowCount();
    ASSERT_GE(rows, 3);

    dialog->OnDownLoad();
    EXPECT_TRUE(m_toasts.contains("Please select download file."));

    std::vector<Dizid::tagPermissionWrap> rights;
    std::vector<uint32_t> keys;
    for (const auto& stream : StreamsOf(m_site))
        keys.push_back(stream->GetLSH());
    for (int code : {1, 7, 9})
        rights.push_back({Dizid::tagPermissionData::PermissionTypes(code), keys});
    Grant("op", rights);
    LoginAs("op");
    model->item(rows - 1, CRemoteSearchDownLoad::ColumnId)->setCheckState(Qt::Checked);
    dialog->DownloadButton()->click();
    EXPECT_TRUE(std::any_of(m_toasts.begin(), m_toasts.end(),
                            [](const QString& t) { return t.endsWith(" No remote download privilege."); }))
        << m_toasts.join("\n").toStdString();
    EXPECT_FALSE(Instant()->Engine()->m_downloader.IsDownloading());

    // Allowed again: every row downloads, slowly; a tag is refused meanwhile; Stop ends it.
    for (int code : {8})
        rights.push_back({Dizid::tagPermissionData::PermissionTypes(code), keys});
    Grant("op", rights);
    LoginAs("op");
    for (int row = 0; row < rows; ++row)
        model->item(row, CRemoteSearchDownLoad::ColumnId)->setCheckState(Qt::Checked);
    dialog->DownloadButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->StopButton()->isEnabled(); }, 10000))
        << m_rows.join("\n").toStdString();
    EXPECT_TRUE(Instant()->IsDownloadTag());
    dialog->SpeedEdit()->setText("8");
    dialog->SetButton()->click();
    // Between two files the device has no stream to slow down ("failed"); the limit still holds
    // from the next file on, which keeps the last rows waiting below.
    EXPECT_TRUE(m_toasts.contains("Flow control set successful.") ||
                m_toasts.contains("Flow control set failed."))
        << m_toasts.join("\n").toStdString();
    Button(B::QuickTag)->click();
    EXPECT_TRUE(m_toasts.contains("Please stop download first."));
    // A search meanwhile leaves the engine's lists alone and still reports.
    const size_t tagsBefore = ExistingTags().size();
    const int finishes = m_page->m_finishes;
    ASSERT_TRUE(Instant()->GetPlaybackPtr()->ReStartSearch());
    EXPECT_EQ(TagsAfterResearch(finishes).size(), tagsBefore);
    EXPECT_TRUE(Instant()->Engine()->m_downloader.IsDownloading());
    dialog->StopButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->StopButton()->isEnabled(); }, 10000));
    QStringList statuses;
    for (int row = 0; row < rows; ++row)
        statuses << model->item(row, CRemoteSearchDownLoad::ColumnStatus)->text();
    EXPECT_EQ(statuses.count("Manual Stop"), 1) << statuses.join(",").toStdString();
    EXPECT_EQ(statuses.last(), "Wait") << statuses.join(",").toStdString();
    EXPECT_TRUE(dialog->DownloadButton()->isEnabled()) << "the rows not downloaded stay checked";
}

TEST_F(InstantPlayback, NotificationCodesSetTheBarAndMenu)
{
    using S = Dizid::PlaybackRemoteNotice;
    struct tagRow
    {
        S::StateType code;
        int state;
        const char* playTip;
        bool stop, fast, frame, snapshot;
    } rows[] = {
        {S::PlaybackStarted, 1, "Pause", true, true, true, true},
        {S::PlaybackPaused, 8, "Normal Play", true, false, false, false},
        {S::PlaybackResumed, 9, "Pause", true, true, true, true},
        {S::PlaybackFrame, 12, "Normal Play", true, false, true, false},
        {S::PlaybackNormal, 13, "Pause", true, true, true, true},
        {S::PlaybackState3, 13, "Pause", true, true, true, true},
        {S::VolumeChanged, 13, "Pause", true, true, true, true},
        {S::PlaybackStopped, 5, "Play", false, false, false, false},
    };
    REMOTE_PLAYBACK_DATA data;
    for (const tagRow& row : rows)
    {
        Instant()->UpdatePlaybackState(row.code, data, 0xFFFFFFFFu);
        const std::string at = "code " + std::to_string(int(row.code));
        EXPECT_EQ(Instant()->PlaybackState(), row.state) << at;
        EXPECT_EQ(Button(B::Play)->toolTip(), row.playTip) << at;
        EXPECT_EQ(Button(B::Stop)->isEnabled(), row.stop) << at;
        EXPECT_EQ(Button(B::Fast)->isEnabled(), row.fast) << at;
        EXPECT_EQ(m_window->GetPlaybackAction(CPreviewPlayWnd::PbSlow)->isEnabled(), row.fast) << at;
        EXPECT_EQ(Button(B::SingleFrame)->isEnabled(), row.frame) << at;
        EXPECT_EQ(m_window->GetPlaybackAction(CPreviewPlayWnd::PbSnapshot)->isEnabled(), row.snapshot) << at;
    }
    EXPECT_FALSE(Button(B::QuickTag)->isEnabled()) << "no tags while stopped";
    Instant()->UpdatePlaybackState(S::ClipStarted, data, 0xFFFFFFFFu);
    EXPECT_EQ(m_window->GetPlaybackAction(CPreviewPlayWnd::PbRecord)->text(), "Stop Recording");
    Instant()->UpdatePlaybackState(S::ClipStopped, data, 0xFFFFFFFFu);
    EXPECT_EQ(Button(B::PlaybackClip)->toolTip(), "Start Recording");
    Instant()->UpdatePlaybackState(S::SoundOpened, data, 0xFFFFFFFFu);
    EXPECT_EQ(Button(B::PlaybackSound)->toolTip(), "Close Voice");
    Instant()->UpdatePlaybackState(S::SoundClosed, data, 0xFFFFFFFFu);
    EXPECT_EQ(m_window->GetPlaybackAction(CPreviewPlayWnd::PbSound)->text(), "Open Sound");
    Instant()->UpdatePlaybackState(S::PlaybackEnded, data, 0xFFFFFFFFu);
    EXPECT_TRUE(m_toasts.contains("Playback finished."));
    EXPECT_EQ(m_window->SpeedLabel()->text(), "1x");
}

// Going back to live while the tag download's next file waits on the device leaves the window
// answering.  The device holds that start until the window's event loop lets it go during the
// switch; a switch that waits for the download's worker on the UI thread lets it go only after the
// device gave up holding (20 s).
TEST_F(InstantPlayback, IntegrationGoingLiveNeverWaitsForTheNextFilesStart)
{
    SwitchToPlayback();
    CRemoteSearchDownLoad* dialog = QuickTagsToDownload(2);
    ASSERT_NE(dialog, nullptr);
    QStandardItemModel* model = dialog->Model();
    ASSERT_GE(model->rowCount(), 2);
    for (int row = 0; row < model->rowCount(); ++row)
        model->item(row, CRemoteSearchDownLoad::ColumnId)->setCheckState(Qt::Checked);
    Dizid::CStreamDownloader& downloader = Instant()->Engine()->m_downloader;
    // Longer than the hold, so that the start waits for the device's answer, not a time-out.
    ASSERT_TRUE(DEZ_SetConnectTime(30000, 0));
    DizidTest::CNextStartStall next(*s_sim, "dvr1", downloader);
    dialog->DownloadButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return next.Held(); }, 30000)) << m_rows.join("\n").toStdString();

    bool switching = false;
    bool letGoWhileStopping = false;
    qint64 longestGap = 0;
    QElapsedTimer sinceTick;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout,
                     [&]
                     {
                         longestGap = std::max(longestGap, sinceTick.restart());
                         if (switching && !letGoWhileStopping && downloader.IsDownloading())
                         {
                             letGoWhileStopping = true;
                             next.LetGo();
                         }
                     });
    sinceTick.start();
    tick.start(10);
    ASSERT_TRUE(downloader.IsDownloading());
    QElapsedTimer took;
    took.start();
    switching = true;
    Button(B::Switch)->click();
    switching = false;
    // The last tick's distance to the switch's end counts too.
    longestGap = std::max(longestGap, sinceTick.elapsed());
    tick.stop();
    ::testing::Test::RecordProperty("longest UI gap ms", static_cast<int>(longestGap));
    EXPECT_TRUE(letGoWhileStopping) << "the window waited for the next file's start; " << took.elapsed()
                                    << " ms, held " << next.Held() << ", gap " << longestGap;
    // Far below the device's hold, far above a loaded machine's pauses.
    EXPECT_LT(longestGap, 5000);
    EXPECT_FALSE(downloader.IsDownloading());
    EXPECT_EQ(m_window->GetWndState(), 0);
}

// A video folder whose free space cannot be read counts as a shortage (a relative folder).
TEST_F(InstantPlayback, IntegrationDiskShortageStopsDownloadAndClip)
{
    SwitchToPlayback();
    auto* config = Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg();
    const QString shortage = Dizid::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(3);
    ASSERT_FALSE(shortage.isEmpty());

    // A download stops at the next check; its file in progress reads "Manual Stop".
    CRemoteSearchDownLoad* dialog = QuickTagsToDownload(2);
    ASSERT_NE(dialog, nullptr);
    QStandardItemModel* model = dialog->Model();
    for (int row = 0; row < model->rowCount(); ++row)
        model->item(row, CRemoteSearchDownLoad::ColumnId)->setCheckState(Qt::Checked);
    dialog->DownloadButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->StopButton()->isEnabled(); }, 10000));
    dialog->SpeedEdit()->setText("8");
    dialog->SetButton()->click();
    ASSERT_TRUE(config->SetVideoFile("relative-video/"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->StopButton()->isEnabled(); }, 8000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_rows.contains(shortage); }, 5000))
        << m_rows.join("\n").toStdString();
    QStringList statuses;
    for (int row = 0; row < model->rowCount(); ++row)
        statuses << model->item(row, CRemoteSearchDownLoad::ColumnStatus)->text();
    EXPECT_EQ(statuses.count("Manual Stop"), 1) << statuses.join(",").toStdString();
    m_rows.clear();
    m_toasts.clear();
    ASSERT_TRUE(config->SetVideoFile(Media().Path() + "/"));

    // A clip of the playback stops at its next check; the shortage is told after its file.
    Button(B::PlaybackClip)->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Button(B::PlaybackClip)->toolTip() == "Stop Recording"; }, 5000));
    ASSERT_TRUE(config->SetVideoFile("relative-video/"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Button(B::PlaybackClip)->toolTip() == "Start Recording"; }, 8000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_rows.contains(shortage); }, 10000))
        << m_rows.join("\n").toStdString();
    const auto path = std::find_if(m_toasts.begin(), m_toasts.end(),
                                   [](const QString& toast) { return QFileInfo(toast).isFile(); });
    ASSERT_NE(path, m_toasts.end()) << m_toasts.join("\n").toStdString();
    EXPECT_LT(path - m_toasts.begin(), m_toasts.indexOf(shortage)) << "the file first, then the shortage";
    EXPECT_EQ(m_rows.count(shortage), 1);

    // Still short: a new clip is refused with the same text.
    Button(B::PlaybackClip)->click();
    EXPECT_EQ(m_rows.count(shortage), 2);
    QTest::qWait(300);
    EXPECT_EQ(Button(B::PlaybackClip)->toolTip(), "Start Recording");
    EXPECT_FALSE(Instant()->IsPlaybackRecord());
    config->SetVideoFile(Media().Path() + "/");
}
