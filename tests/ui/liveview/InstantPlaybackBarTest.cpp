// The page's instant-playback bar against the simulator's recording plan, driven as a user
// would: a window switched to instant playback fills the time bar with the plan's spans of the
// day; a click on the bar plays from that moment; a tag added, renamed and deleted shows on the
// bar after each re-search; the calendar marks the plan's record days of the shown month (also
// after a month change) and a day chosen on it is searched and played; with the screenshot.
// Beside it: a clip recorded from a window plays in the program's local player from the browser
// and from the action cell of its log row; the title bar's "Open Video File" opens that player.
#include "LiveViewFixture.h"

#include "ProfileLoader.h"
#include "RecordingPlan.h"
#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"
#include "module/Playback/PlaybackRemote.h"
#include "ui/DizidApplication/PageHooks.h"
#include "ui/MainView/LiveViewHooks.h"
#include "ui/MainView/browser/DisplayPlayBackVideo.h"
#include "ui/MainViewBusiness/PlayBackSearch.h"
#include "ui/PreviewPlayWnd/InstantPlayback.h"
#include "ui/devicetools/SnapShotDialog.h"
#include "ui/models/ItemRoles.h"
#include "ui/models/views/MainviewGroupView.h"
#include "ui/pictures/PicLabel.h"
#include "ui/pictures/PicLabelList.h"
#include "ui/remotedevice/players/BasePlayWnd.h"
#include "ui/shell/title/TitleHooks.h"
#include "ui/timewidgets/CalendarLabel.h"
#include "ui/timewidgets/CalendarWidget.h"
#include "ui/timewidgets/chart/ChartView.h"
#include "ui/timewidgets/chart/TagTimeSlider.h"
#include "ui/timewidgets/chart/series/TagSeries.h"
#include "ui/timewidgets/chart/series/TimeRectSeries.h"
#include "ui/users/logs/LogMediaHooks.h"
#include "ui/users/logs/search/LogSearchThread.h"
#include "ui/videowindows/PreviewPlayBottom.h"
#include "ui/widgets/controls/VolumeButton.h"
#include "ui/widgets/views/combo/PathComboBox.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

using Dizid::CHandle;
using Dizid::CStream;

namespace
{
qint64 DayBegin(const QDate& day)
{
    return QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
}

// The simulator's plan for one channel of the live-view recorder.
class CPlan
{
public:
    explicit CPlan(uint32_t channel) : m_channel(channel)
    {
        DevSim::tagSiteProfile site;
        std::string error;
        EXPECT_TRUE(DevSim::CProfileLoader::LoadFile(DIZID_LIVEVIEW_PROFILE, site, error)) << error;
        for (const auto& device : site.devices)
            if (device.name == "dvr20")
                m_plan = std::make_unique<DevSim::CRecordingPlan>(DevSim::CRecordingPlan::ForDevice(device));
    }
    // The recordings inside a day (one that only ends at its first second is not).
    std::vector<DevSim::tagPlanSegment> Day(const QDate& day) const
    {
        const qint64 begin = DayBegin(day);
        auto segments = m_plan->Segments(m_channel, begin, begin + 86399, QDateTime::currentSecsSinceEpoch());
        segments.erase(std::remove_if(segments.begin(), segments.end(),
                                      [begin](const DevSim::tagPlanSegment& s) { return s.end <= begin; }),
                       segments.end());
        return segments;
    }
    // The days of a month with a recording, as the calendar should mark them.
    std::set<QDate> RecordDays(int year, int month) const
    {
        std::set<QDate> days;
        for (QDate day(year, month, 1); day.month() == month; day = day.addDays(1))
            if (day <= QDate::currentDate() && !Day(day).empty())
                days.insert(day);
        return days;
    }

private:
    uint32_t m_channel;
    std::unique_ptr<DevSim::CRecordingPlan> m_plan;
};

std::set<QDate> MarkedDays(const CCalendarWidget* calendar, int year, int month)
{
    std::set<QDate> days;
    for (QDate day(year, month, 1); day.month() == month; day = day.addDays(1))
        if (calendar->IsHasDayTick(day) && calendar->GetDayTickType(day) == CCalendarWidget::RecordDay)
            days.insert(day);
    return days;
}

int Spans(const CTagTimeSlider* bar)
{
    return static_cast<const CTimeRectSeries*>(bar->ChartView()->GetSeries(1))->SpanCount();
}

// The page as the screen shows it, with the calendar (a pop-up over the label) drawn where it opens.
void SaveTour(CMainViewMulit* page, CCalendarWidget* calendar)
{
    QWidget* shell = page->window();
    const QPoint origin = shell->mapToGlobal(QPoint(0, 0));
    QImage shot = QGuiApplication::primaryScreen()
                      ->grabWindow(0, origin.x(), origin.y(), shell->width(), shell->height())
                      .toImage();
    const QPoint label = page->CalendarLabel()->mapTo(shell, QPoint(0, 0));
    QPainter painter(&shot);
    painter.drawPixmap(label.x(), label.y() - calendar->height(), calendar->grab());
    painter.end();
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(DIZID_SCREENSHOT_DIR)));
    EXPECT_TRUE(shot.save(QStringLiteral(DIZID_SCREENSHOT_DIR "/liveview-instant-playback-bar.png")));
}

bool Eventually(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 10000);
}

size_t Tags(const CTagTimeSlider* bar)
{
    return static_cast<size_t>(bar->TagSeries()->TagCount());
}

// A moment inside today's first recording, clear of its ends.
time_t InsideFirstRecording(const std::vector<DevSim::tagPlanSegment>& segments, qint64 dayBegin)
{
    for (const auto& segment : segments)
    {
        const qint64 t = std::max<qint64>(segment.begin, dayBegin) + 30;
        if (t + 60 < segment.end)
            return time_t(t);
    }
    return 0;
}
} // namespace

TEST_F(LiveViewOnSimulator, IntegrationInstantPlaybackBarShowsThePlanPlaysClicksTagsAndRecordDays)
{
    AllowInstantPlayback();
    CMainViewMulit* page = ShowPage0();
    ASSERT_TRUE(page->UiStartGroupPreview(m_four, false));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShowPictures(page, 4); }, 15000))
        << m_rows.join("\n").toStdString();
    CPreviewPlayWnd* window = page->PlayWnds()[0];
    const CHandle<CStream> camera = window->GetPreviewStream();
    const CPlan plan(static_cast<uint32_t>(camera->GetChannel()->GetData().ChannelNo));
    CTagTimeSlider* bar = page->TimeSlider();
    CCalendarWidget* calendar = page->CalendarLabel()->GetCalendarWidget();
    CInstantPlayback* instant = window->InstantPlayback();
    EXPECT_FALSE(bar->isVisible()) << "live video shows no time bar";

    // Switched to instant playback: the bar shows today's spans of the plan and the day plays.
    window->SingleClick();
    window->ToolBar()->GetButton(CPreviewPlayBottom::Switch)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return instant->PlaybackState() == 1; }, 20000))
        << m_rows.join("\n").toStdString();
    EXPECT_EQ(page->GetBottomState(), CMainViewMulit::StateInstantPlayback);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(page->CurrentSearch(), instant->GetPlaybackPtr());
    const QDate today = QDate::currentDate();
    EXPECT_EQ(Spans(bar), int(plan.Day(today).size()));

    // The record days of the shown month are the plan's.
    const std::set<QDate> thisMonth = plan.RecordDays(today.year(), today.month());
    EXPECT_TRUE(Eventually([&] { return MarkedDays(calendar, today.year(), today.month()) == thisMonth; }));

    // A click on the bar plays from that moment.
    const time_t clicked = InsideFirstRecording(plan.Day(today), DayBegin(today));
    ASSERT_NE(clicked, 0);
    emit bar->MouseClick(clicked);
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            const long shown = instant->Engine()->m_player.GetOSDTime();
            return shown >= clicked - 2 && shown < clicked + 60;
        },
        10000))
        << instant->Engine()->m_player.GetOSDTime() << " after a click at " << clicked;

    // A tag added in the window shows on the bar once its re-search ends; renamed from the bar, it
    // shows its new name.
    const size_t before = Tags(bar);
    window->ToolBar()->GetButton(CPreviewPlayBottom::QuickTag)->click();
    ASSERT_TRUE(Eventually([&] { return Tags(bar) == before + 1; })) << Tags(bar) << " tags";
    PlaybackFileList tags;
    instant->GetPlaybackPtr()->GetTagFiles(tags);
    ASSERT_EQ(tags.size(), before + 1);
    const long tagTime = tags.back()->m_tBeginTime;
    const int key = int(tagTime - DayBegin(today));
    emit bar->SignalSetTagLable(QStringLiteral("Gate opened"), time_t(tagTime));
    EXPECT_TRUE(Eventually([&] { return bar->TagSeries()->GetTagName(key) == "Gate opened"; }))
        << bar->TagSeries()->GetTagName(key).toStdString();

    // The tour's picture: one window in instant playback among live ones, the bar with spans and
    // the tag, the calendar open with its record days.
    window->ShowToolBar(); // its instant-playback buttons, as under the pointer
    EXPECT_TRUE(Eventually([&] { return window->ToolBar()->isVisible(); }));
    SaveTour(page, calendar);

    // Deleted from the bar, the tag leaves it.
    emit bar->SignalDelTag(time_t(tagTime));
    EXPECT_TRUE(Eventually([&] { return Tags(bar) == before; })) << Tags(bar) << " tags";
    EXPECT_TRUE(m_toasts.filter("tag failed").isEmpty()) << m_toasts.join("\n").toStdString();
    // Deleting it again fails, and says so.
    emit bar->SignalDelTag(time_t(tagTime));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !(m_toasts + m_rows).filter("Delete tag failed!").isEmpty(); }, 10000));

    // The previous month: its record days are the plan's.
    calendar->ShowPreviousMonth();
    const QDate previous = today.addMonths(-1);
    EXPECT_TRUE(MarkedDays(calendar, today.year(), today.month()).empty());
    const std::set<QDate> lastMonth = plan.RecordDays(previous.year(), previous.month());
    ASSERT_FALSE(lastMonth.empty());
    EXPECT_TRUE(
        Eventually([&] { return MarkedDays(calendar, previous.year(), previous.month()) == lastMonth; }));

    // Yesterday chosen on the calendar: searched, drawn and played.
    const QDate yesterday = today.addDays(-1);
    page->OnCalenderClick(yesterday);
    EXPECT_EQ(page->CalendarLabel()->getDate(), yesterday);
    // The finish notes a start time inside yesterday, then plays from it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return long(instant->PlaybackStartTime()) < DayBegin(today); }, 20000))
        << m_rows.join("\n").toStdString();
    EXPECT_GE(long(instant->PlaybackStartTime()), DayBegin(yesterday));
    EXPECT_EQ(Spans(bar), int(plan.Day(yesterday).size()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return instant->PlaybackState() == 1; }, 10000));
}

// The page's volume button in instant playback: offered while the playback plays, it opens the
// playback's sound; once the playback is stopped it is offered no more.
TEST_F(LiveViewOnSimulator, IntegrationVolumeButtonFollowsTheInstantPlayback)
{
    AllowInstantPlayback();
    CMainViewMulit* page = ShowPage0();
    ASSERT_TRUE(page->UiStartGroupPreview(m_four, false));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShowPictures(page, 1); }, 15000))
        << m_rows.join("\n").toStdString();
    CPreviewPlayWnd* window = page->PlayWnds()[0];
    CInstantPlayback* instant = window->InstantPlayback();
    window->SingleClick();
    window->ToolBar()->GetButton(CPreviewPlayBottom::Switch)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return instant->PlaybackState() == 1; }, 20000))
        << m_rows.join("\n").toStdString();
    CVolumeButton* volume = page->VolumeButton();
    EXPECT_TRUE(Eventually([&] { return volume->isEnabled(); }));

    emit volume->SignalVoiceOpened(true);
    EXPECT_TRUE(Eventually([&] { return volume->VoiceIsOpened(); })) << m_rows.join("\n").toStdString();
    EXPECT_TRUE(instant->Engine()->m_player.HasSound());

    window->ToolBar()->GetButton(CPreviewPlayBottom::Stop)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return instant->PlaybackState() == 5; }, 10000));
    EXPECT_TRUE(Eventually([&] { return !volume->isEnabled(); })) << "nothing plays back";
    EXPECT_FALSE(volume->VoiceIsOpened());
}

// A finished search of a window that is not selected draws nothing and starts nothing; a day
// chosen while the selected window shows live video searches nothing.
TEST_F(LiveViewOnSimulator, OnlyTheSelectedWindowsSearchReachesTheInstantPlaybackBar)
{
    AllowInstantPlayback();
    CMainViewMulit* page = ShowPage0();
    ASSERT_TRUE(page->UiStartGroupPreview(m_four, false));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShowPictures(page, 2); }, 15000));
    CPreviewPlayWnd* other = page->PlayWnds()[1];
    page->PlayWnds()[0]->SingleClick();
    ASSERT_EQ(page->GetSelectedPlayWnd(), page->PlayWnds()[0]);
    const QDate today = QDate::currentDate();
    EXPECT_TRUE(Eventually(
        [&] {
            return !MarkedDays(page->CalendarLabel()->GetCalendarWidget(), today.year(), today.month())
                        .empty();
        }));

    QSignalSpy finished(other->InstantPlayback()->GetPlaybackPtr(), &CPlayBackSearch::SearchFinish);
    // Queued after the page's own share of the finish, so it runs once the page has had it.
    QObject after;
    int handled = 0;
    QObject::connect(other->InstantPlayback()->GetPlaybackPtr(), &CPlayBackSearch::SearchFinish, &after,
                     [&handled] { ++handled; });
    ASSERT_TRUE(other->InstantPlayback()->SearchDay(QDate::currentDate()));
    ASSERT_TRUE(Eventually([&] { return handled == 1; }));
    EXPECT_EQ(Spans(page->TimeSlider()), 0);
    EXPECT_EQ(other->InstantPlayback()->PlaybackState(), 5) << "nothing plays";

    const int searchesBefore = finished.size();
    page->OnCalenderClick(QDate::currentDate().addDays(-2));
    EXPECT_EQ(page->GetSelectedPlayWnd()->InstantPlayback()->GetSearchDate(), QDate());
    EXPECT_FALSE(page->TimeSlider()->isVisible());
    EXPECT_EQ(finished.size(), searchesBefore);
}

// The program's own hook: a clip recorded from a live window and double-clicked in the clip
// browser opens in the local file player, which plays it.
TEST_F(LiveViewOnSimulator, RecordedClipPlaysInTheProgramsPlayer)
{
    InstallPageHooks();
    AllowInstantPlayback();
    CMainViewMulit* page = ShowPage0();
    CHandle<CStream> camera = StreamsOf(m_four)[0];
    CPreviewPlayWnd* window = page->PlayWnds()[0];
    ASSERT_TRUE(page->UiStartStreamPreview(camera, window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShowPictures(page, 1, 4); }, 15000));
    window->Record();
    ASSERT_TRUE(window->IsLocalRecord()) << m_toasts.join("\n").toStdString();
    const quint64 shown = window->LiveSurface()->PaintedPictures();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window->LiveSurface()->PaintedPictures() > shown + 20; }, 10000));
    window->Record();
    std::vector<Dizid::tagClipFileData> clips;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            Dizid::CSingleton<Dizid::CFileMgr>::Instance()->FindClipFilesByStream(
                clips, 0, time(nullptr) + 60, camera->GetLSH());
            return !clips.empty();
        },
        10000));

    CMainviewGroupModel* model = m_registry->GetMainviewGroupModel();
    const QModelIndex group = model->GetGroupIndex(m_four);
    for (int row = 0; row < model->rowCount(group); ++row)
        if (model->index(row, 0, group).data(qDizid::RoleItemType).toInt() == qDizid::ItemLocalClips)
            page->Tree()->setCurrentIndex(model->index(row, 0, group));
    CDisplayPicture* browser = page->ClipBrowser();
    ASSERT_TRUE(browser->isVisible());
    QList<CPicLabel*> thumbnails;
    browser->PicList()->GetPicLabels(&thumbnails);
    ASSERT_EQ(thumbnails.size(), 1);
    QTest::mouseDClick(thumbnails[0], Qt::LeftButton);
    auto* player = browser->findChild<CBasePlayWnd*>();
    ASSERT_NE(player, nullptr) << m_toasts.join("\n").toStdString();
    EXPECT_EQ(player->PlayFileName(), std::string(clips[0].FilePath));
    EXPECT_TRUE(QTest::qWaitFor([&] { return player->Engine().IsPlaying(); }, 5000));
    qDizid::CLiveViewHooks::PlayClip = nullptr;

    // The same clip from the action cell of a log row (as the log search page and the log file
    // viewer hand it over): it plays in the owner's one player with the row's camera, and a
    // row's picture shows in the owner's one picture viewer.
    QWidget logs;
    QStandardItemModel rows;
    auto* cell = new QStandardItem;
    cell->setData(clips[0].LSH, CLogSearchThread::RoleClipLSH);
    cell->setData(Dizid::INVALID_LSH, CLogSearchThread::RoleSnapshotLSH);
    cell->setData(camera->GetLSH(), CLogSearchThread::RoleCameraLSH);
    rows.appendRow(cell);
    const QModelIndex action = rows.index(0, 0);
    qDizid::OpenLogRowMedia(&logs, action, true, QStringLiteral(" is not exist."));
    auto* logPlayer = logs.findChild<CBasePlayWnd*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(logPlayer, nullptr) << m_toasts.join("\n").toStdString();
    EXPECT_EQ(logPlayer->PlayFileName(), std::string(clips[0].FilePath));
    EXPECT_EQ(uint32_t(logPlayer->m_iStreamLSH), camera->GetLSH());
    EXPECT_TRUE(QTest::qWaitFor([&] { return logPlayer->Engine().IsPlaying(); }, 5000));
    qDizid::OpenLogRowMedia(&logs, action, true, QStringLiteral(" is not exist."));
    EXPECT_EQ(logs.findChildren<CBasePlayWnd*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);

    const QString picture = QFileInfo(QString::fromLocal8Bit(clips[0].FilePath)).dir().filePath("shot.png");
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(picture));
    ASSERT_TRUE(CLogMediaHooks::ShowSnapshot);
    CLogMediaHooks::ShowSnapshot(&logs, picture);
    auto* viewer = logs.findChild<SnapShotDialog*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->PathField()->currentText(), picture);
    logPlayer->close();
    CLogMediaHooks::PlayClip = nullptr;
    CLogMediaHooks::ShowSnapshot = nullptr;

    // The title bar's "Open Video File" opens the program's stand-alone player, which offers to
    // open a file and plays the one given.
    ASSERT_TRUE(qDizid::CTitleHooks::CreateViewer);
    std::unique_ptr<QWidget> opened(
        qDizid::CTitleHooks::CreateViewer(qDizid::CTitleHooks::FilePlayer, nullptr));
    auto* standAlone = qobject_cast<CBasePlayWnd*>(opened.get());
    ASSERT_NE(standAlone, nullptr);
    standAlone->show();
    EXPECT_TRUE(standAlone->findChild<QToolButton*>("m_pBtnPath")->isVisible());
    standAlone->SetPlayFileName(clips[0].FilePath);
    standAlone->OnStartPlay();
    EXPECT_TRUE(QTest::qWaitFor([&] { return standAlone->Engine().IsPlaying(); }, 5000));
    standAlone->close();
    qDizid::CTitleHooks::CreateViewer = nullptr;
}
