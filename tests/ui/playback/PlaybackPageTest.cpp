// The remote playback page against the simulator's sample site, driven as a user would: cameras
// ticked in the tree, a day picked on the calendar, Search, a click on a time bar, the division
// buttons, Stop All, step playback of windows 0-3, and the refusals of the playback right.  Also
// the page's rules for divisions and tool placement, and a screenshot of the page after a search.
#include "ui/ptz/PtzSite.h"

#include "ProfileLoader.h"
#include "RecordingPlan.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Playback/PlaybackRemote.h"
#include "module/Playback/SynPlaybackRemote.h"
#include "module/Public/Observer.h"
#include "module/Public/Singleton.h"
#include "support/DevSimProcess.h"
#include "support/NextStartStall.h"
#include "support/PinLoadedLibraries.h"
#include "support/QuestionDriver.h"
#include "support/ScreenshotCheck.h"
#include "support/StallProbe.h"
#include "support/UiThreadWatch.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/models/ModelManager.h"
#include "ui/models/PlaybackGroupModel.h"
#include "ui/playback/logic/PlaybackWidgetPrivate.h"
#include "ui/playback/page/PlayBackWidget.h"
#include "ui/playback/page/PlaybackPageRules.h"
#include "ui/playback/page/PlaybackPages.h"
#include "ui/playback/tags/PlaybackTagToolBar.h"
#include "ui/playback/window/PlaybackWnd.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/timewidgets/CalendarWidget.h"
#include "ui/timewidgets/chart/MultiChartView.h"
#include "ui/timewidgets/chart/MultiTimeSlider.h"
#include "ui/timewidgets/chart/series/TimeRectSeries.h"
#include "ui/videowindows/InterfaceSplitManager.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/dialogs/busy/ChaseDialog.h"
#include "ui/widgets/dialogs/buttons/ToolButton.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"
#include "ui_PlayBackWidget.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "ui/widgets/base/ProgramFont.h"

using StreamHandle = Dizid::CHandle<Dizid::CStream>;

namespace
{
QDate Yesterday()
{
    return QDate::currentDate().addDays(-1);
}
qint64 DayBegin()
{
    return QDateTime(Yesterday(), QTime(0, 0)).toSecsSinceEpoch();
}
qint64 DayEnd()
{
    return QDateTime(Yesterday(), QTime(23, 59, 59)).toSecsSinceEpoch();
}

// Holds a remote's stop notice on the stopping thread until the UI thread lets it go from its
// event loop.  A UI thread that waits for the stop itself never does: the hold then gives up
// after ten seconds and tells so.
class CStopHold : public Dizid::CObserver
{
public:
    explicit CStopHold(Dizid::CPlaybackRemote* remote) : m_pRemote(remote) { RegisterWith(remote); }
    ~CStopHold() override { UnregisterWithAll(); }

    void Update() override
    {
        if (m_pRemote->GetState() != Dizid::PlaybackRemoteNotice::PlaybackStopped)
            return;
        std::unique_lock<std::mutex> lock(m_mutex);
        m_bHeld = true;
        m_bLetGo = m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_bLetGoAsked; });
    }
    // From the UI thread's event loop.
    void LetGo()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_bLetGoAsked = m_bHeld;
        m_changed.notify_all();
    }
    bool Held() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_bHeld;
    }
    bool LetGoByTheUiThread() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_bLetGo;
    }

private:
    Dizid::CPlaybackRemote* m_pRemote;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_bHeld = false;
    bool m_bLetGoAsked = false;
    bool m_bLetGo = false;
};

// Lets a held device answer go from the UI thread's event loop, once, and notes whether the call
// under test was still running then: a call that blocks the UI thread lets it go only after it ended.
class CLetGoFromTheEventLoop
{
public:
    CLetGoFromTheEventLoop(std::function<bool()> stillRunning, std::function<void()> letGo)
    {
        QObject::connect(&m_poll, &QTimer::timeout,
                         [this, stillRunning = std::move(stillRunning), letGo = std::move(letGo)]
                         {
                             if (m_bLetGo)
                                 return;
                             m_bWhileRunning = stillRunning();
                             letGo();
                             m_bLetGo = true;
                             m_poll.stop();
                         });
        m_poll.start(10);
    }
    bool Done() const { return m_bLetGo; }
    bool WhileRunning() const { return m_bWhileRunning; }

private:
    QTimer m_poll;
    bool m_bLetGo = false;
    bool m_bWhileRunning = false;
};

// A device that holds back every answer until this goes.
class CScopedStall
{
public:
    CScopedStall(const Dizid::Test::CDevSimProcess& sim, std::string device)
        : m_sim(sim), m_device(std::move(device)), m_bOn(sim.Stall(m_device, 20000))
    {
    }
    ~CScopedStall() { m_sim.Stall(m_device, 0); }
    CScopedStall(const CScopedStall&) = delete;
    CScopedStall& operator=(const CScopedStall&) = delete;
    bool On() const { return m_bOn; }
    bool Held() const { return DizidTest::HoldsStalledAnswer(m_sim, m_device); }
    void LetGo() const { m_sim.Stall(m_device, 0); }

private:
    const Dizid::Test::CDevSimProcess& m_sim;
    const std::string m_device;
    const bool m_bOn;
};
} // namespace

class PlaybackPageTest : public QObject
{
    Q_OBJECT
public:
    explicit PlaybackPageTest(DizidTest::CPtzSite& site) : m_site(site) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void divisionForABatch_data();
    void divisionForABatch();
    void toolPlacement_data();
    void toolPlacement();
    void constructionNamesWindowsAndShowsFour();
    void timelineShowsWholeNamesAndDate();
    void divisionButtonsShowAndMoveTheSelection();
    void selectionIgnoresBadIds();
    void cardFilterFollowsTheTickedCameras();
    void calendarMarksTheRecordDaysOfTheCurrentCamera();
    void searchOfFourTickedCamerasDrawsThePlan();
    void barRangeWidensToTheOtherWindowsSearches();
    void clickOnABarPlaysFromThatTime();
    void synchronousBoxJoinsTheSelectedPlayingWindow();
    void stepPlaybackStartsWindowsZeroToThreeTogether();
    void synchronousPlaybackOnAStalledDeviceSaysItDidNotAnswer();
    void stopAllStopsEveryWindow();
    void playStartsOneWindowPerEventLoopTurn();
    void sideToolsFollowTheSelectedWindow();
    void searchNeedsThePlaybackRight();
    void droppedCamerasNeedThePlaybackRight();
    void droppedZeroChannelAloneSearchesNothing();
    void searchLogsAnOfflineDeviceInFirst();
    void aCancelledSearchLeavesTheWindowAnswering();
    void updateStopsDownloadsWithTheWindowAnswering();
    void selectingAWindowNeverWaitsForItsRunningSearch();
    void aWindowsStopLeavesTheWindowAnsweringWhileTheNextFileStarts();
    void stopsOfPlayingWindowsLeaveTheWindowAnswering();
    void closingTheTabWhileIdleResetsThePage();
    void aCameraLeavingTheTreeResetsOnlyItsWindow();

private:
    CPlayBackWidgetPrivate& State() { return *m_page->Private(); }
    DizidUiForMac::Ui_CPlaybackWidgetClass& Form() { return *m_page->Form(); }
    QList<QModelIndex> CameraRows();
    void Tick(const QList<QModelIndex>& rows);
    // One window shown, window 0 selected, the first camera ticked and yesterday picked.
    void TickFirstCameraForWindow0();
    std::vector<DevSim::tagPlanSegment> PlanOf(const StreamHandle& camera) const;
    QList<int> ShownWindows();
    // A time at which windows 0-3 all have two minutes of recording, or -1.
    long CommonRecordedTime();
    // Plays the window from the start of its camera's first recording of the day.
    void PlayFromFirstRecording(int id);
    void Save(const QString& name);

    DizidTest::CPtzSite& m_site;
    DevSim::tagSiteProfile m_profile;
    CPlaybackGroupModel* m_pModel = nullptr;
    std::unique_ptr<CPlayBackWidget> m_page;
};

void PlaybackPageTest::initTestCase()
{
    QApplication::setStyle(new CDizidStyle);
    qApp->setStyleSheet(DizidStyleSheet());
    QVERIFY(QDir().mkpath(DIZID_SCREENSHOT_DIR));
    std::string error;
    QVERIFY2(DevSim::CProfileLoader::LoadFile(Dizid::Test::CDevSimProcess::SampleProfile(), m_profile, error),
             error.c_str());
    QVERIFY(m_site.LoginAs("root"));
    m_pModel = Dizid::CSingleton<CModelManager>::Instance()->GetModelAs<CPlaybackGroupModel>(11);
    QVERIFY(m_pModel != nullptr);
    // Made as the shell makes it: by the page registry, for view type 5.
    qDizid::RegisterPlaybackPage();
    m_page.reset(
        qobject_cast<CPlayBackWidget*>(Dizid::CSingleton<CViewStoregeManager>::Instance()->CreatViewByType(
            qDizid::struFrameTypeData::Playback)));
    QVERIFY(m_page != nullptr);
    m_page->resize(1280, 860);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    Form().m_pPlayBackTreeView->expandAll();
}

void PlaybackPageTest::cleanupTestCase()
{
    m_page.reset();
    DizidTest::PinLoadedLibraries();
}

QList<QModelIndex> PlaybackPageTest::CameraRows()
{
    QList<QModelIndex> rows;
    for (int group = 0; group < m_pModel->rowCount(); ++group)
    {
        const QModelIndex parent = m_pModel->index(group, 0);
        for (int row = 0; row < m_pModel->rowCount(parent); ++row)
        {
            const QModelIndex camera = m_pModel->index(row, 0, parent);
            if (!StreamIsZeroChannel(m_pModel->GetHStreamByIndex(camera)))
                rows << camera;
        }
    }
    return rows;
}

void PlaybackPageTest::Tick(const QList<QModelIndex>& rows)
{
    for (const QModelIndex& row : rows)
        QVERIFY(m_pModel->setData(row, Qt::Checked, Qt::CheckStateRole));
}

void PlaybackPageTest::TickFirstCameraForWindow0()
{
    const QList<QModelIndex> rows = CameraRows();
    QVERIFY(!rows.isEmpty());
    QTest::mouseClick(Form().m_pOneCutBtn, Qt::LeftButton);
    State().SetSelectWnd(0);
    Tick(rows.mid(0, 1));
    Form().m_pCalendarWidget->SetSelectedDate(Yesterday(), Yesterday());
}

std::vector<DevSim::tagPlanSegment> PlaybackPageTest::PlanOf(const StreamHandle& camera) const
{
    const uint32_t channel = static_cast<uint32_t>(camera->GetChannel()->GetData().ChannelNo);
    std::vector<DevSim::tagPlanSegment> plan;
    for (const auto& device : m_profile.devices)
        if (device.name == "dvr1")
            plan = DevSim::CRecordingPlan::ForDevice(device).Segments(channel, DayBegin(), DayEnd(),
                                                                      time(nullptr));
    while (!plan.empty() && plan.front().end <= DayBegin())
        plan.erase(plan.begin());
    return plan;
}

QList<int> PlaybackPageTest::ShownWindows()
{
    QList<int> shown;
    for (int id = 0; id < 16; ++id)
        if (State().Window(id)->isVisibleTo(Form().m_pPlayAreaWidget))
            shown << id;
    return shown;
}

long PlaybackPageTest::CommonRecordedTime()
{
    std::vector<std::vector<DevSim::tagPlanSegment>> plans;
    for (int id = 0; id < 4; ++id)
        plans.push_back(PlanOf(State().Remote(id)->GetStream()));
    for (int64_t t = DayBegin() + 60; t < DayEnd() - 180; t += 60)
    {
        bool everywhere = true;
        for (const auto& plan : plans)
            everywhere = everywhere && std::any_of(plan.begin(), plan.end(),
                                                   [t](const DevSim::tagPlanSegment& s)
                                                   { return s.begin <= t && t + 120 < s.end; });
        if (everywhere)
            return static_cast<long>(t);
    }
    return -1;
}

void PlaybackPageTest::PlayFromFirstRecording(int id)
{
    Dizid::CPlaybackRemote* remote = State().Remote(id);
    QVERIFY(remote != nullptr);
    const auto plan = PlanOf(remote->GetStream());
    QVERIFY(!plan.empty());
    const long at = static_cast<long>(std::max<int64_t>(plan.front().begin, DayBegin()) + 30);
    emit Form().m_pMultiTimeSlider->MouseClick(id, at);
    QTRY_VERIFY_WITH_TIMEOUT(State().IsPlaying(id) && remote->m_player.GetOSDTime() >= at, 20000);
}

void PlaybackPageTest::Save(const QString& name)
{
    QTest::qWait(400); // one tick of the windows' time labels, so the picture shows them filled
    const QImage shot = m_page->grab().toImage();
    const QString file = QDir(DIZID_SCREENSHOT_DIR).filePath(name + ".png");
    QVERIFY2(shot.save(file), qPrintable(file));
    QVERIFY2(!DizidTest::IsSingleColour(shot), qPrintable(name + " is blank"));
}

// ---- rules -----------------------------------------------------------------------------------

void PlaybackPageTest::divisionForABatch_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("sync");
    QTest::addColumn<int>("expected");
    QTest::newRow("3 cameras from one window") << 1 << 0 << 3 << false << 2;
    QTest::newRow("6 cameras give nine") << 1 << 0 << 6 << false << 4;
    QTest::newRow("12 cameras give sixteen") << 1 << 0 << 12 << false << 8;
    QTest::newRow("one camera never changes it") << 1 << 9 << 1 << false << 1;
    QTest::newRow("never smaller") << 8 << 0 << 2 << false << 8;
    QTest::newRow("step playback keeps four") << 2 << 2 << 3 << true << 2;
    QTest::newRow("reach of one keeps it") << 1 << 0 << 0 << false << 1;
    QTest::newRow("5 dropped on window 14") << 2 << 14 << 5 << false << 8;
}

void PlaybackPageTest::divisionForABatch()
{
    QFETCH(int, current);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(bool, sync);
    QFETCH(int, expected);
    QCOMPARE(qDizid::PlaybackDivisionFor(current, first, count, sync), expected);
}

void PlaybackPageTest::toolPlacement_data()
{
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<QPoint>("available");
    QTest::addColumn<QPoint>("expected");
    const QRect area(0, 0, 1280, 1000); // right 1279, bottom 999
    QTest::newRow("fits: not lifted") << QPoint(500, 600) << QPoint(500, 600) << QPoint(500, 600);
    QTest::newRow("past the right edge: moved in and lifted")
        << QPoint(1100, 600) << QPoint(1100, 600) << QPoint(1279 - 300, 600 - 28);
    QTest::newRow("past the bottom: moved up and lifted")
        << QPoint(500, 990) << QPoint(500, 990) << QPoint(500, 999 - 30 - 28);
    QTest::newRow("kept on a screen: lifted") << QPoint(-50, 600) << QPoint(0, 600) << QPoint(0, 600 - 28);
}

void PlaybackPageTest::toolPlacement()
{
    QFETCH(QPoint, anchor);
    QFETCH(QPoint, available);
    QFETCH(QPoint, expected);
    QCOMPARE(qDizid::PlaceFloatingTool(anchor, available, QSize(300, 30), QRect(0, 0, 1280, 1000), 28),
             expected);
}

// ---- the page --------------------------------------------------------------------------------

void PlaybackPageTest::constructionNamesWindowsAndShowsFour()
{
    QCOMPARE(m_page->GetType(), 5);
    QCOMPARE(State().m_vecPlaybackWnd.size(), 16);
    for (int id = 0; id < 16; ++id)
    {
        QCOMPARE(State().Window(id)->objectName(), QStringLiteral("pPlaybackWnd%1").arg(id));
        QCOMPARE(State().Window(id)->GetId(), static_cast<unsigned int>(id));
    }
    QCOMPARE(State().m_iSelectWnd, 0);
    QVERIFY(State().Window(0)->IsSelected());
    QCOMPARE(ShownWindows(), QList<int>({0, 1, 2, 3}));
    QVERIFY(Form().m_pSynchronousChkBox->isEnabled());
    QVERIFY(!Form().m_pVolumeBtn->isEnabled());
    QVERIFY(Form().m_pSyncBtn->isHidden());
    QVERIFY(Form().m_pFullScreenBtn->isHidden());
    QVERIFY(!State().m_pDynamicFrame->isVisible());
    // The side tools are found among the page's children by their member names.
    QCOMPARE(m_page->findChild<CSlider*>(QStringLiteral("m_pSensitivitySlider")),
             State().m_pSensitivitySlider);
    QCOMPARE(m_page->findChild<QToolButton*>(QStringLiteral("m_pDrawAreaBtn")), State().m_pDrawAreaBtn);
    QCOMPARE(m_page->findChild<CToolButton*>(QStringLiteral("m_pNextEventBtn")), State().m_pNextEventBtn);
    QCOMPARE(Form().m_pPlayBackTreeView->model(), m_pModel);
    // On a full HD screen the play area takes the width, not the left column, and the camera tree
    // the height: "File Type:" stays over its list.
    const QSize before = m_page->size();
    m_page->resize(1800, 1040);
    QTRY_VERIFY(Form().m_pPlayAreaWidget->width() > 1400);
    QTRY_VERIFY(Form().m_pPlayBackTreeView->height() > 500);
    const int gap = Form().m_pRecordTypeComboBox->geometry().top() - Form().label->geometry().top() -
                    Form().label->sizeHint().height();
    QVERIFY2(gap <= 8, qPrintable(QStringLiteral("%1 px under \"File Type:\"").arg(gap)));
    m_page->resize(before);
}

// The timeline names its rows after their windows, whole, and its play date is not cut at the top.
void PlaybackPageTest::timelineShowsWholeNamesAndDate()
{
    CMultiTimeSlider* timeline = Form().m_pMultiTimeSlider;
    timeline->ChartView()->RepaintPixmap();
    QStringList names;
    for (int id = 1; id <= 4; ++id)
        names << QStringLiteral("Window%1").arg(id, 2, 10, QLatin1Char('0'));
    QTRY_COMPARE(timeline->ShownChartNames().mid(0, 4), names);
    // The date is drawn in red: its topmost red pixel lies below the view's top edge.
    const QImage view = timeline->ChartView()->grab().toImage();
    int top = -1;
    for (int y = 0; y < 20 && top < 0; ++y)
        for (int x = 0; x < view.width() && top < 0; ++x)
        {
            const QColor pixel = view.pixelColor(x, y);
            if (pixel.red() > 150 && pixel.green() < 110 && pixel.blue() < 110)
                top = y;
        }
    QVERIFY2(top > 0, qPrintable(QStringLiteral("the date's top row is %1").arg(top)));
}

void PlaybackPageTest::divisionButtonsShowAndMoveTheSelection()
{
    State().SetSelectWnd(5);
    QTest::mouseClick(Form().m_pFourCutBtn, Qt::LeftButton);
    QCOMPARE(State().m_iSelectWnd, 0); // window 5 left the shown four
    State().SetSelectWnd(3);
    QTest::mouseClick(Form().m_pFourCutBtn, Qt::LeftButton);
    QCOMPARE(State().m_iSelectWnd, 3);
    QTest::mouseClick(Form().m_pOneCutBtn, Qt::LeftButton);
    QCOMPARE(ShownWindows(), QList<int>({0}));
    QCOMPARE(State().m_iSelectWnd, 0);
    QVERIFY(!Form().m_pSynchronousChkBox->isEnabled());
    QTest::mouseClick(Form().m_pNineBtn, Qt::LeftButton);
    QCOMPARE(ShownWindows().size(), 9);
    QTest::mouseClick(Form().m_pMoreCutBtn, Qt::LeftButton);
    QCOMPARE(ShownWindows().size(), 16);
    State().SetSelectWnd(12);
    QTest::mouseClick(Form().m_pFourCutBtn, Qt::LeftButton);
    QCOMPARE(ShownWindows(), QList<int>({0, 1, 2, 3}));
    QCOMPARE(State().m_iSelectWnd, 0);
    QVERIFY(Form().m_pSynchronousChkBox->isEnabled());
    QVERIFY(!State().Window(12)->IsSelected());
    QVERIFY(State().Window(0)->IsSelected());
}

void PlaybackPageTest::selectionIgnoresBadIds()
{
    State().SetSelectWnd(2);
    State().SetSelectWnd(-1);
    State().SetSelectWnd(16);
    QCOMPARE(State().m_iSelectWnd, 2);
    QVERIFY(State().GetSelectWnd() == State().Window(2));
    State().SetSelectWnd(0);
}

void PlaybackPageTest::cardFilterFollowsTheTickedCameras()
{
    const QList<QModelIndex> rows = CameraRows();
    QVERIFY(Form().m_pCardCkBox->isEnabled() || !Form().m_pCardCkBox->isChecked());
    m_page->InitCardCheckBox(); // nothing ticked: the filter is offered
    QVERIFY(Form().m_pCardCkBox->isEnabled());
    Form().m_pCardCkBox->setChecked(true);
    Form().m_pCardLEdit->setText(QStringLiteral("12345"));
    QVERIFY(Form().m_pCardLEdit->isEnabled());
    Tick(rows.mid(0, 1)); // dvr1 is no ATM device
    QVERIFY(!Form().m_pCardCkBox->isEnabled());
    QVERIFY(!Form().m_pCardCkBox->isChecked());
    QVERIFY(Form().m_pCardLEdit->text().isEmpty());
    QVERIFY(!Form().m_pCardLEdit->isEnabled());
    m_pModel->setData(rows.at(0), Qt::Unchecked, Qt::CheckStateRole);
    QVERIFY(Form().m_pCardCkBox->isEnabled());
    QVERIFY(!Form().m_pCardLEdit->isEnabled());
    // Only digits, 32 at most.
    const QValidator* digits = Form().m_pCardLEdit->validator();
    int at = 0;
    for (QString text : {QStringLiteral("12a"), QString(33, QLatin1Char('1'))})
        QCOMPARE(digits->validate(text, at), QValidator::Invalid);
    QString card(32, QLatin1Char('9'));
    QCOMPARE(digits->validate(card, at), QValidator::Acceptable);
}

void PlaybackPageTest::calendarMarksTheRecordDaysOfTheCurrentCamera()
{
    CCalendarWidget* calendar = Form().m_pCalendarWidget;
    calendar->SetSelectedDate(Yesterday(), Yesterday());
    Form().m_pPlayBackTreeView->setCurrentIndex(CameraRows().at(0));
    QTRY_VERIFY_WITH_TIMEOUT(calendar->IsHasDayTick(Yesterday()), 10000);
    Form().m_pPlayBackTreeView->setCurrentIndex(m_pModel->index(0, 0)); // a group row
    QTRY_VERIFY(!calendar->IsHasDayTick(Yesterday()));
    Form().m_pPlayBackTreeView->clearSelection();
}

void PlaybackPageTest::searchOfFourTickedCamerasDrawsThePlan()
{
    const QList<QModelIndex> rows = CameraRows();
    QVERIFY(rows.size() >= 4);
    QTest::mouseClick(Form().m_pOneCutBtn, Qt::LeftButton);
    Tick(rows.mid(0, 4));
    Form().m_pCalendarWidget->SetSelectedDate(Yesterday(), Yesterday());
    const size_t queries = m_site.CountOperationRows(800);
    QTest::mouseClick(Form().m_pSearchBtn, Qt::LeftButton); // returns once the busy box closed

    // Four cameras from window 0 ask for the four-window division.
    QCOMPARE(ShownWindows(), QList<int>({0, 1, 2, 3}));
    QCOMPARE(State().m_iSearchStartWnd, 0);
    QCOMPARE(State().m_iSearchCount, 4);
    QCOMPARE(State().m_tmSearchStart, static_cast<time_t>(DayBegin()));
    QCOMPARE(State().m_tmSearchStop, static_cast<time_t>(DayEnd()));
    for (int id = 0; id < 4; ++id)
    {
        Dizid::CPlaybackRemote* remote = State().Remote(id);
        QVERIFY(remote != nullptr);
        const StreamHandle camera = m_pModel->GetHStreamByIndex(rows.at(id));
        QVERIFY(remote->GetStream().GetLink() == camera.GetLink());
        const auto plan = PlanOf(camera);
        const auto spans = State().m_mapRecordSegments.value(static_cast<unsigned int>(id));
        QVERIFY(!plan.empty());
        QCOMPARE(spans.size(), static_cast<int>(plan.size()));
        for (size_t i = 0; i < plan.size(); ++i)
            QCOMPARE(spans[int(i)].EndTime().toSecsSinceEpoch(), plan[i].end);
        QTRY_VERIFY(Form().m_pMultiTimeSlider->RowSeries(id)->SpanCount() >= static_cast<int>(plan.size()));
        QCOMPARE(rows.at(id).data(Qt::CheckStateRole).toInt(), 0); // ticks taken back after the search
    }
    QVERIFY(State().Remote(4) == nullptr);
    QCOMPARE(m_site.CountOperationRows(800), queries + 4);
    Save("playback-page-search");
}

void PlaybackPageTest::barRangeWidensToTheOtherWindowsSearches()
{
    State().SetSelectWnd(0);
    Form().m_pCalendarWidget->SetSelectedDate(QDate::currentDate(), QDate::currentDate());
    QDate first;
    QDate last;
    m_page->GetRangDate(first, last);
    QCOMPARE(first, Yesterday()); // windows 1-3 searched yesterday
    QCOMPARE(last, QDate::currentDate());
    Form().m_pCalendarWidget->SetSelectedDate(Yesterday(), Yesterday());
}

void PlaybackPageTest::clickOnABarPlaysFromThatTime()
{
    const StreamHandle camera = State().Remote(1)->GetStream();
    const auto plan = PlanOf(camera);
    QVERIFY(!plan.empty());
    const long at = static_cast<long>(std::max<int64_t>(plan.front().begin, DayBegin()) + 30);
    emit Form().m_pMultiTimeSlider->MouseClick(1, at);
    Dizid::CPlaybackRemote* remote = State().Remote(1);
    QTRY_VERIFY_WITH_TIMEOUT(remote->m_player.GetOSDTime() >= at, 10000);
    QVERIFY(remote->m_player.GetOSDTime() < at + 60);
    QVERIFY(State().IsPlaying(1));
    QVERIFY(!State().IsPlaying(0));
    // Selecting the playing window enables the volume button and shows its search conditions.
    State().SetSelectWnd(1);
    m_page->OnSelectedPlaybackWnd(1);
    QVERIFY(Form().m_pVolumeBtn->isEnabled());
    QCOMPARE(Form().m_pPlayBackTreeView->currentIndex(), m_pModel->GetStreamIndex(camera));
    QDate first;
    QDate last;
    Form().m_pCalendarWidget->GetSelectedDate(first, last);
    QCOMPARE(first, Yesterday());
    QCOMPARE(last, Yesterday());
    // The time bars follow the selected window's picture: their play time is the window's and
    // moves on with it, and the yellow play cursor runs through the rows under it.
    CMultiChartView* bars = Form().m_pMultiTimeSlider->ChartView();
    const auto barTime = [bars] { return QDateTime::fromString(bars->MidText(), "yyyy-MM-dd hh:mm:ss"); };
    QTRY_COMPARE(bars->MidText(), State().Window(1)->TimeText());
    QTRY_VERIFY_WITH_TIMEOUT(barTime().toSecsSinceEpoch() >= at + 2, 10000);
    QVERIFY(barTime().toSecsSinceEpoch() < at + 60);
    const QImage shot = bars->grab().toImage();
    const int cursor = bars->CursorColumn();
    int yellow = 0;
    for (int y = bars->CursorTop; y < shot.height(); ++y)
        yellow += shot.pixelColor(cursor, y) == QColor(Qt::yellow);
    QVERIFY2(yellow > shot.height() / 2, qPrintable(QString::number(yellow)));
    // A double click maximises the playing window over the others, a second one brings them back.
    CPlaybackWnd* window = State().Window(1);
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, window->rect().center());
    QVERIFY(State().m_pSplitManager->Maximized(window));
    QTRY_VERIFY(!State().Window(0)->isVisible());
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, window->rect().center());
    QVERIFY(!State().m_pSplitManager->Maximized(window));
    QTRY_VERIFY(State().Window(0)->isVisible());
    QVERIFY(window->isVisible());
    State().SetSelectWnd(0);
    QVERIFY(!Form().m_pVolumeBtn->isEnabled());
    // A second click moves the running playback.
    const long later = at + 120;
    if (later < plan.front().end)
    {
        emit Form().m_pMultiTimeSlider->MouseClick(1, later);
        QTRY_VERIFY_WITH_TIMEOUT(remote->m_player.GetOSDTime() >= later, 10000);
    }
}

// Ticking Synchronous with a playing window selected moves the set to that window's picture
// time: each member's seek waits for its device, so it runs under the busy box.
void PlaybackPageTest::synchronousBoxJoinsTheSelectedPlayingWindow()
{
    Dizid::CPlaybackRemote* playing = State().Remote(1);
    if (!State().IsPlaying(1))
    {
        const auto plan = PlanOf(playing->GetStream());
        QVERIFY(!plan.empty());
        const long at = static_cast<long>(std::max<int64_t>(plan.front().begin, DayBegin()) + 30);
        emit Form().m_pMultiTimeSlider->MouseClick(1, at);
        QTRY_VERIFY_WITH_TIMEOUT(playing->m_player.GetOSDTime() >= at, 20000);
    }
    State().SetSelectWnd(1);
    m_site.ClearNotices();
    const long shown = playing->m_player.GetOSDTime();
    QVERIFY(shown > 0);
    Form().m_pSynchronousChkBox->click();
    QVERIFY(State().IsSyncPlayback());
    QVERIFY(State().m_pSynPlayback->IsSyncPlaying());
    QVERIFY2(m_site.m_toasts.isEmpty(), qPrintable(m_site.m_toasts.join('|')));
    QVERIFY(State().IsPlaying(1));
    QTRY_VERIFY_WITH_TIMEOUT(playing->m_player.GetOSDTime() > shown, 10000);
    QVERIFY(playing->m_player.GetOSDTime() < shown + 60);
    Form().m_pSynchronousChkBox->click();
    QVERIFY(!State().IsSyncPlayback());
    State().SetSelectWnd(0);
}

void PlaybackPageTest::stepPlaybackStartsWindowsZeroToThreeTogether()
{
    Form().m_pSynchronousChkBox->setChecked(true);
    QVERIFY(State().IsSyncPlayback());
    QVERIFY(!Form().m_pOneCutBtn->isEnabled());
    QVERIFY(!Form().m_pMoreCutBtn->isEnabled());
    const long at = CommonRecordedTime();
    if (at < 0)
        QSKIP("the four cameras have no recording at one time");
    emit Form().m_pMultiTimeSlider->MouseClick(2, at);
    for (int id = 0; id < 4; ++id)
    {
        QTRY_VERIFY_WITH_TIMEOUT(State().Remote(id)->m_player.GetOSDTime() >= at, 15000);
        QVERIFY2(State().Remote(id)->m_player.GetOSDTime() < at + 60, qPrintable(QString::number(id)));
    }
    Save("playback-page-playing");
    // The user's pause, given in one window, stands the group still: every window offers Play,
    // none says it waits for the others.
    State().Window(2)->OnPause();
    for (int id = 0; id < 4; ++id)
    {
        CPlaybackWnd* window = State().Window(id);
        QTRY_VERIFY_WITH_TIMEOUT(!window->Button("m_pPlayBtn")->isHidden(), 10000);
        QVERIFY2(window->Button("m_pPlayBtn")->isEnabled(), qPrintable(window->Title()));
        QVERIFY2(!window->Title().contains("Synchronizing"), qPrintable(window->Title()));
    }
    State().Window(0)->OnPlay();
    for (int id = 0; id < 4; ++id)
        QTRY_VERIFY_WITH_TIMEOUT(State().Window(id)->Button("m_pPlayBtn")->isHidden(), 10000);
    Form().m_pSynchronousChkBox->setChecked(false);
    QVERIFY(!State().IsSyncPlayback());
    QVERIFY(Form().m_pOneCutBtn->isEnabled());
}

// Synchronous playback while the recorder answers later than the time-out (its keep-alives too),
// tried twice: the window answers (no device call on the UI thread), each notice says the device
// did not answer in time, none shows a number without its words; once it answers the windows play.
void PlaybackPageTest::synchronousPlaybackOnAStalledDeviceSaysItDidNotAnswer()
{
    Form().m_pSynchronousChkBox->setChecked(true);
    const auto syncOff = qScopeGuard([this] { Form().m_pSynchronousChkBox->setChecked(false); });
    const long at = CommonRecordedTime();
    if (at < 0)
        QSKIP("the four cameras have no recording at one time");
    emit Form().m_pMultiTimeSlider->MouseClick(0, at);
    for (int id = 0; id < 4; ++id)
        QTRY_VERIFY_WITH_TIMEOUT(State().Remote(id)->m_player.GetOSDTime() >= at, 15000);
    m_site.ClearNotices();
    QVERIFY(m_site.Sim().Stall("dvr1", 8000));
    const auto unstall = qScopeGuard([this] { m_site.Sim().Stall("dvr1", 0); });
    for (const long shift : {60L, 90L})
    {
        const qsizetype before = m_site.m_toasts.size();
        emit Form().m_pMultiTimeSlider->MouseClick(0, at + shift);
        QTRY_VERIFY_WITH_TIMEOUT(m_site.m_toasts.size() > before, 60000);
    }
    QVERIFY(m_site.Sim().Stall("dvr1", 0));
    const QRegularExpression bare(QStringLiteral("Error code is \\d+\\.$"));
    for (const QString& toast : m_site.m_toasts)
    {
        QVERIFY2(toast.contains(QStringLiteral("did not answer in time")), qPrintable(toast));
        QVERIFY2(!toast.contains(QStringLiteral("Error code is 47")), qPrintable(toast));
        QVERIFY2(!bare.match(toast).hasMatch(), qPrintable(toast));
    }
    // Answering again: a new time plays on every window.
    QTRY_VERIFY_WITH_TIMEOUT(!DizidTest::HoldsStalledAnswer(m_site.Sim(), "dvr1"), 20000);
    const long again = at + 30;
    emit Form().m_pMultiTimeSlider->MouseClick(0, again);
    for (int id = 0; id < 4; ++id)
        QTRY_VERIFY_WITH_TIMEOUT(State().Remote(id)->m_player.GetOSDTime() >= again, 30000);
}

void PlaybackPageTest::stopAllStopsEveryWindow()
{
    QVERIFY(!m_page->IsEnableSwitch()); // windows play
    // Closing the tab asks first; declining keeps everything playing.
    QString question;
    QTimer::singleShot(50, this,
                       [&question]
                       {
                           QWidget* box = QApplication::activeModalWidget();
                           QVERIFY(box != nullptr);
                           for (const QLabel* label : box->findChildren<QLabel*>())
                               question += label->text();
                           QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("m_pCancelBtn")),
                                             Qt::LeftButton);
                       });
    QVERIFY(!m_page->IsClose());
    QVERIFY2(question.contains(QStringLiteral("Do you want to stop playback?")), qPrintable(question));
    QVERIFY(State().IsPlaying(0));
    QTest::mouseClick(Form().m_pStopAllBtn, Qt::LeftButton);
    for (int id = 0; id < 4; ++id)
        QTRY_VERIFY_WITH_TIMEOUT(!State().IsPlaying(id), 10000);
    QVERIFY(m_page->IsEnableSwitch());
    QVERIFY(State().Remote(0) != nullptr); // controllers and results stay
    QVERIFY(!State().m_mapRecordSegments.value(0).isEmpty());
}

void PlaybackPageTest::playStartsOneWindowPerEventLoopTurn()
{
    QVERIFY(!State().IsSyncPlayback());
    for (int id = 0; id < 4; ++id)
        State().Window(id)->OnPlay(); // four presses within one turn of the event loop
    QVERIFY(State().IsPlaying(0));
    for (int id = 1; id < 4; ++id)
    {
        QVERIFY(State().IsStartQueued(id));
        QVERIFY(!State().IsPlaying(id));
    }
    QCoreApplication::processEvents(); // one turn: one more window
    QVERIFY(State().IsPlaying(1));
    QVERIFY(State().IsStartQueued(3));
    for (int id = 2; id < 4; ++id)
        QTRY_VERIFY_WITH_TIMEOUT(State().IsPlaying(id), 10000);

    // Stop All also forgets the starts still waiting.
    QTest::mouseClick(Form().m_pStopAllBtn, Qt::LeftButton);
    for (int id = 0; id < 4; ++id)
        State().Window(id)->OnPlay();
    QTest::mouseClick(Form().m_pStopAllBtn, Qt::LeftButton);
    for (int id = 0; id < 4; ++id)
    {
        QVERIFY(!State().IsStartQueued(id));
        QTRY_VERIFY_WITH_TIMEOUT(!State().IsPlaying(id), 10000);
    }
}

void PlaybackPageTest::sideToolsFollowTheSelectedWindow()
{
    CPlaybackTagToolBar* tags = State().m_pTagToolBar;
    QFrame* smart = State().m_pDynamicFrame;
    emit State().m_pSensitivitySlider->SignalLevelChanged(2);
    QCOMPARE(State().m_iSensitivity, 3);
    State().SetSelectWnd(0);
    QVERIFY(State().IsSupportTag(0));
    State().m_mapToolBarState[0] = 2;
    m_page->OnShowToolBar(0);
    QVERIFY(tags->isVisible());
    QVERIFY(!smart->isVisible());
    // Over the window's lower right corner, on the screen.
    const QRect window(State().Window(0)->mapToGlobal(QPoint(0, 0)), State().Window(0)->size());
    QVERIFY(window.adjusted(0, 0, 0, tags->height() + 1).contains(tags->geometry().topRight()));
    // A window without a tool open hides both; a stopped window keeps the smart-search frame away.
    m_page->OnShowToolBar(1);
    QVERIFY(!tags->isVisible());
    State().m_mapToolBarState[0] = 1;
    m_page->OnShowToolBar(0);
    QVERIFY(!smart->isVisible());
    // Its own close button hides the tag tool bar and forgets it.
    State().m_mapToolBarState[0] = 2;
    m_page->OnShowToolBar(0);
    QVERIFY(tags->isVisible());
    emit tags->SignalHideTag();
    QVERIFY(!tags->isVisible());
    QCOMPARE(State().m_mapToolBarState.value(0), 0);
    // Hiding the page hides the tools; showing it does not bring them back.
    State().m_mapToolBarState[0] = 2;
    m_page->OnShowToolBar(0);
    m_page->hide();
    QVERIFY(!tags->isVisible());
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QVERIFY(!tags->isVisible());
    State().m_mapToolBarState[0] = 1;
    QTest::mouseClick(State().m_pCloseAnalysisBtn, Qt::LeftButton);
    QCOMPARE(State().m_mapToolBarState.value(0), 0);
}

void PlaybackPageTest::searchNeedsThePlaybackRight()
{
    const QList<QModelIndex> rows = CameraRows();
    QPushButton* search = Form().m_pSearchBtn;
    QToolButton* play = State().Window(0)->Button("m_pPlayBtn");
    const auto cleanUp = qScopeGuard(
        [this]
        {
            m_site.GrantOp(7, {});
            m_site.LoginAs("root");
            m_page->OnUpdate();
        });
    State().SetSelectWnd(0);
    Dizid::CPlaybackRemote* before = State().Remote(0);
    const QString refusal =
        qDizid::ConvertToUnicode(m_pModel->GetHStreamByIndex(rows.at(0))->GetName().c_str(), false) +
        " No remote playback privilege.";
    QVERIFY(m_site.LoginAs("op"));
    m_page->OnUpdate(); // as the user switch tells every page
    m_site.ClearNotices();
    // Nothing ticked: nothing to refuse yet.
    QVERIFY(search->isEnabled());
    Tick(rows.mid(0, 1));
    // The key says why before the click, and a click searches nothing on the device.
    QVERIFY(!search->isEnabled());
    QCOMPARE(search->toolTip(), refusal);
    QTest::mouseClick(search, Qt::LeftButton);
    QVERIFY(State().Remote(0) == before);
    // Reached another way, the search still stops at the camera with the reason.
    m_page->OnSearchPlayback();
    QTRY_COMPARE(m_site.m_toasts, QStringList({refusal}));
    QVERIFY(State().Remote(0) == before);
    QCOMPARE(rows.at(0).data(Qt::CheckStateRole).toInt(), 2); // nothing changed
    m_pModel->setData(rows.at(0), Qt::Unchecked, Qt::CheckStateRole);
    QVERIFY(search->isEnabled());
    QVERIFY(search->toolTip().isEmpty());
    // With the right on that camera the search runs.
    QVERIFY(m_site.GrantOp(7, {static_cast<uint32_t>(m_pModel->GetHStreamByIndex(rows.at(0))->GetLSH())}));
    QVERIFY(m_site.LoginAs("op"));
    m_page->OnUpdate();
    Tick(rows.mid(0, 1));
    QVERIFY(search->isEnabled());
    QVERIFY(search->toolTip().isEmpty());
    QTest::mouseClick(search, Qt::LeftButton);
    QVERIFY(State().Remote(0) != before);
    QVERIFY(State().Window(0)->StreamLSH() == m_pModel->GetHStreamByIndex(rows.at(0))->GetLSH());
    QVERIFY(play->isEnabled());
    QCOMPARE(play->toolTip(), QString("Play"));
    // A switch to a user without the right: the found camera's window does not offer Play, nor
    // Search the ticked camera; back with the right, both are offered again.
    QVERIFY(m_site.GrantOp(7, {}));
    QVERIFY(m_site.LoginAs("op"));
    m_page->OnUpdate();
    Tick(rows.mid(0, 1)); // the search took the ticks
    QVERIFY(!search->isEnabled());
    QCOMPARE(search->toolTip(), refusal);
    QVERIFY(!play->isEnabled());
    QCOMPARE(play->toolTip(), refusal);
    QVERIFY(!State().Window(0)->Action("m_pPlayAction")->isEnabled());
    QVERIFY(m_site.LoginAs("root"));
    m_page->OnUpdate();
    QVERIFY(search->isEnabled());
    QVERIFY(play->isEnabled());
    QCOMPARE(play->toolTip(), QString("Play"));
    QVERIFY(State().Window(0)->Action("m_pPlayAction")->isEnabled());
    m_pModel->setData(rows.at(0), Qt::Unchecked, Qt::CheckStateRole);
}

void PlaybackPageTest::droppedCamerasNeedThePlaybackRight()
{
    const QList<QModelIndex> rows = CameraRows();
    QVERIFY(m_site.LoginAs("op"));
    m_site.ClearNotices();
    Dizid::CPlaybackRemote* before = State().Remote(2);
    QItemSelectionModel* selection = Form().m_pPlayBackTreeView->selectionModel();
    selection->select(rows.at(1), QItemSelectionModel::ClearAndSelect);
    selection->select(rows.at(2), QItemSelectionModel::Select);
    emit State().Window(2)->SignalSearchSelected(2);
    QTRY_COMPARE(m_site.m_toasts.size(), 1);
    QVERIFY(m_site.m_toasts.at(0).endsWith(" No remote playback privilege."));
    QVERIFY(State().Remote(2) == before);
    QVERIFY(State().Remote(3) != nullptr);
    QVERIFY(m_site.LoginAs("root"));
    selection->clearSelection();
}

void PlaybackPageTest::droppedZeroChannelAloneSearchesNothing()
{
    QModelIndex zero;
    const QModelIndex site = m_pModel->index(0, 0);
    for (int row = 0; row < m_pModel->rowCount(site); ++row)
        if (StreamIsZeroChannel(m_pModel->GetHStreamByIndex(m_pModel->index(row, 0, site))))
            zero = m_pModel->index(row, 0, site);
    QVERIFY(zero.isValid());
    Dizid::CPlaybackRemote* before = State().Remote(5);
    Form().m_pPlayBackTreeView->selectionModel()->select(zero, QItemSelectionModel::ClearAndSelect);
    emit State().Window(5)->SignalSearchSelected(5);
    QCOMPARE(State().m_iSearchStartWnd, 5);
    QCOMPARE(State().m_iSearchCount, 1);
    QVERIFY(State().Remote(5) == before);
    Form().m_pPlayBackTreeView->selectionModel()->clearSelection();
}

// A search over a camera whose device is offline logs the device in first, with the window
// answering (under the busy box), and then finds the camera's recordings.
void PlaybackPageTest::searchLogsAnOfflineDeviceInFirst()
{
    const QList<QModelIndex> rows = CameraRows();
    QVERIFY(!rows.isEmpty());
    const StreamHandle camera = m_pModel->GetHStreamByIndex(rows.at(0));
    const Dizid::CHandle<Dizid::CDevice> device =
        Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->FindDevice(camera->GetChannel());
    QVERIFY(!device.Empty());
    DizidTest::OffUiThread([&device] { device->Logout(); });
    QVERIFY(!device->IsOnline());
    QTest::mouseClick(Form().m_pOneCutBtn, Qt::LeftButton);
    State().SetSelectWnd(0);
    Tick(rows.mid(0, 1));
    Form().m_pCalendarWidget->SetSelectedDate(Yesterday(), Yesterday());
    QTest::mouseClick(Form().m_pSearchBtn, Qt::LeftButton); // returns once the busy box closed

    QVERIFY(device->IsOnline());
    Dizid::CPlaybackRemote* remote = State().Remote(0);
    QVERIFY(remote != nullptr);
    QVERIFY(remote->GetStream().GetLink() == camera.GetLink());
    const auto plan = PlanOf(camera);
    QVERIFY(!plan.empty());
    QCOMPARE(State().m_mapRecordSegments.value(0u).size(), static_cast<int>(plan.size()));
}

// Search's Cancel while the device has not answered yet: the window answers until the device's
// answer comes.  The device holds the search's request until the page's event loop lets it go
// after the cancel; a UI thread that waits for the search thread never does, and the search then
// ends at the link's time-out.
void PlaybackPageTest::aCancelledSearchLeavesTheWindowAnswering()
{
    const QList<QModelIndex> rows = CameraRows();
    QVERIFY(!rows.isEmpty());
    TickFirstCameraForWindow0();
    struct tagUnstall
    {
        DizidTest::CPtzSite& site;
        ~tagUnstall() { site.Sim().Stall("dvr1", 0); }
    } unstall{m_site};
    QVERIFY(m_site.Sim().Stall("dvr1", 60000));
    bool cancelled = false;
    bool letGo = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this,
            [&]
            {
                auto* busy = qobject_cast<ChaseDialog*>(QApplication::activeModalWidget());
                if (!cancelled && busy != nullptr && DizidTest::HoldsStalledAnswer(m_site.Sim(), "dvr1"))
                {
                    busy->reject();
                    cancelled = true;
                }
                else if (cancelled && !letGo)
                {
                    letGo = m_site.Sim().Stall("dvr1", 0);
                }
            });
    poll.start(10);
    QTest::mouseClick(Form().m_pSearchBtn, Qt::LeftButton); // returns once the search ended
    poll.stop();
    QVERIFY2(cancelled, "the search never reached the device");
    QVERIFY2(letGo, "the window waited for the device after the cancel");
    QCOMPARE(rows.at(0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked)); // a cancel keeps the ticks
    m_pModel->setData(rows.at(0), Qt::Unchecked, Qt::CheckStateRole);
}

// The page's update for a new user stops a window's download with the window answering, also
// while the next file's start waits for the device.  The device holds that start until the page's
// event loop lets it go after the update began; an update that waits for the download's worker on
// the UI thread lets it go only after the stop ended (the start given up at the link's time-out).
void PlaybackPageTest::updateStopsDownloadsWithTheWindowAnswering()
{
    TickFirstCameraForWindow0();
    QTest::mouseClick(Form().m_pSearchBtn, Qt::LeftButton);
    Dizid::CPlaybackRemote* remote = State().Remote(0);
    QVERIFY(remote != nullptr);
    std::vector<Dizid::CPlaybackFile*> files = State().m_mapRecordFiles.value(0u);
    QVERIFY(files.size() >= 2);
    files.resize(2);
    QTemporaryDir video;
    Dizid::CSystemCfg* config = Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg();
    QVERIFY(config->SetVideoFile(video.path().toStdString() + "/"));
    DizidTest::CNextStartStall next(m_site.Sim(), "dvr1", remote->m_downloader);
    QVERIFY(DizidTest::OffUiThread([&] { return remote->StartDownload(files, {}, {}); }));
    QTRY_VERIFY2_WITH_TIMEOUT(next.Held(), "the next file's start never reached the device", 30000);
    const CLetGoFromTheEventLoop letGo([remote] { return remote->m_downloader.IsDownloading(); },
                                       [&next] { next.LetGo(); });
    m_page->OnUpdate();
    QTRY_VERIFY_WITH_TIMEOUT(letGo.Done() && !remote->m_downloader.IsDownloading(), 30000);
    QVERIFY2(letGo.WhileRunning(), "the window waited for the next file's start");
}

// A window's Stop while its player's worker waits for the device's answer to the next file's
// start returns to the event loop: the device holds that start until the page's event loop lets
// it go after the Stop began; a Stop that waits on the UI thread for the player's stream lock
// lets it go only after the start gave up.
void PlaybackPageTest::aWindowsStopLeavesTheWindowAnsweringWhileTheNextFileStarts()
{
    TickFirstCameraForWindow0();
    QTest::mouseClick(Form().m_pSearchBtn, Qt::LeftButton);
    Dizid::CPlaybackRemote* remote = State().Remote(0);
    QVERIFY(remote != nullptr);
    const std::vector<Dizid::CPlaybackFile*> files = State().m_mapRecordFiles.value(0u);
    QVERIFY(files.size() >= 2);
    const long nearEnd = files.front()->m_tEndTime - 3;
    emit Form().m_pMultiTimeSlider->MouseClick(0, nearEnd);
    QTRY_VERIFY_WITH_TIMEOUT(State().IsPlaying(0) && remote->m_player.GetOSDTime() >= nearEnd, 20000);
    const CScopedStall stall(m_site.Sim(), "dvr1");
    QVERIFY(stall.On());
    QTRY_VERIFY2_WITH_TIMEOUT(stall.Held(), "the next file's start never reached the device", 20000);
    bool stopping = true;
    const CLetGoFromTheEventLoop letGo([&stopping] { return stopping; }, [&stall] { stall.LetGo(); });
    const auto before = std::chrono::steady_clock::now();
    State().Window(0)->OnStop();
    const auto stopMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before)
            .count();
    stopping = false;
    QTRY_VERIFY_WITH_TIMEOUT(letGo.Done(), 30000);
    QVERIFY2(letGo.WhileRunning(),
             qPrintable(QString("the window waited %1 ms for the next file's start").arg(stopMs)));
    QVERIFY(!State().IsPlaying(0));
    QTRY_VERIFY_WITH_TIMEOUT(m_site.Sim().PlaybackCount("dvr1") == 0, 10000);
}

// Selecting a window shows its last search's range at once, also while a new search of its
// camera waits for the device's answer: the device holds that search's answer for 20 s.
void PlaybackPageTest::selectingAWindowNeverWaitsForItsRunningSearch()
{
    TickFirstCameraForWindow0();
    QTest::mouseClick(Form().m_pSearchBtn, Qt::LeftButton);
    Dizid::CPlaybackRemote* remote = State().Remote(0);
    QVERIFY(remote != nullptr);
    CScopedStall stall(m_site.Sim(), "dvr1");
    QVERIFY(stall.On());
    auto search = std::async(std::launch::async,
                             [remote]
                             {
                                 std::vector<Dizid::CPlaybackFile*> files;
                                 return remote->FindRocordFiles(files, DayBegin(), DayEnd(), 255,
                                                                Dizid::LockedType::All, "");
                             });
    QTRY_VERIFY2_WITH_TIMEOUT(stall.Held(), "the search never reached the device", 20000);
    Form().m_pCalendarWidget->SetSelectedDate(QDate::currentDate(), QDate::currentDate());
    const auto before = std::chrono::steady_clock::now();
    m_page->OnSelectedPlaybackWnd(0);
    const auto selectMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before)
            .count();
    stall.LetGo();
    search.wait();
    QVERIFY2(selectMs < 500, qPrintable(QString("the selection waited %1 ms for the search").arg(selectMs)));
    QDate begin;
    QDate end;
    Form().m_pCalendarWidget->GetSelectedDate(begin, end);
    QCOMPARE(begin, Yesterday());
    // The page's windows again hold the records of the page's own search.
    QTest::mouseClick(Form().m_pSearchBtn, Qt::LeftButton);
}

// A new search over a playing window, and closing the tab while a window plays, stop the old
// playbacks with the window answering (under the busy box), not with the UI thread waiting.
void PlaybackPageTest::stopsOfPlayingWindowsLeaveTheWindowAnswering()
{
    State().SetSelectWnd(0);
    for (const bool search : {true, false})
    {
        PlayFromFirstRecording(0);
        if (QTest::currentTestFailed())
            return;
        Dizid::CPlaybackRemote* playing = State().Remote(0);
        CStopHold hold(playing);
        QTimer letGo;
        connect(&letGo, &QTimer::timeout, this, [&hold] { hold.LetGo(); });
        letGo.start(10);
        if (search)
        {
            Tick(CameraRows().mid(0, 1));
            QTest::mouseClick(Form().m_pSearchBtn, Qt::LeftButton);
            QVERIFY(State().Remote(0) != playing);
        }
        else
        {
            const auto yes = DizidTest::AnswerQuestion(true);
            QVERIFY(m_page->IsClose());
            QVERIFY(yes.Answered());
            QVERIFY(State().m_mapPlaybackRemote.isEmpty());
        }
        const char* what = search ? "search" : "close";
        QVERIFY2(hold.Held(), what);
        QVERIFY2(hold.LetGoByTheUiThread(), what);
    }
}

void PlaybackPageTest::closingTheTabWhileIdleResetsThePage()
{
    Tick(CameraRows().mid(0, 2));
    Form().m_pRecordTypeComboBox->setCurrentIndex(2);
    QTest::mouseClick(Form().m_pMoreCutBtn, Qt::LeftButton);
    State().SetSelectWnd(9);
    QVERIFY(m_page->IsClose()); // nothing plays: no question
    for (const QModelIndex& row : CameraRows())
        QCOMPARE(row.data(Qt::CheckStateRole).toInt(), 0);
    QCOMPARE(Form().m_pRecordTypeComboBox->currentIndex(), 0);
    QVERIFY(!Form().m_pCardCkBox->isChecked());
    QDate first;
    QDate last;
    Form().m_pCalendarWidget->GetSelectedDate(first, last);
    QCOMPARE(first, QDate::currentDate());
    QCOMPARE(last, QDate::currentDate());
    QVERIFY(!Form().m_pSynchronousChkBox->isChecked());
    QVERIFY(Form().m_pSynchronousChkBox->isEnabled());
    QCOMPARE(ShownWindows(), QList<int>({0, 1, 2, 3}));
    QCOMPARE(State().m_iSelectWnd, 0);
    QVERIFY(State().m_mapPlaybackRemote.isEmpty());
    QVERIFY(State().m_mapRecordSegments.isEmpty());
}

// Last: it deletes a camera of the site.
void PlaybackPageTest::aCameraLeavingTheTreeResetsOnlyItsWindow()
{
    const QList<QModelIndex> rows = CameraRows();
    Tick(rows.mid(0, 3));
    Form().m_pCalendarWidget->SetSelectedDate(Yesterday(), Yesterday());
    QTest::mouseClick(Form().m_pSearchBtn, Qt::LeftButton);
    for (unsigned int id = 0; id < 3; ++id)
        QVERIFY(State().m_mapRecordSegments.contains(id));
    const StreamHandle gone = State().Remote(2)->GetStream();
    Dizid::CPlaybackRemote* remote = State().Remote(2);
    m_site.m_site->Delete(gone);
    QTRY_VERIFY(!State().m_mapRecordSegments.contains(2));
    QVERIFY(State().m_mapRecordSegments.contains(0));
    QVERIFY(State().m_mapRecordSegments.contains(1));
    QVERIFY(State().Remote(2) == remote); // the controller stays until the next search
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    return DizidTest::CPtzSite::Run(
        [&](DizidTest::CPtzSite& site)
        {
            PlaybackPageTest test(site);
            return QTest::qExec(&test, argc, argv);
        });
}

#include "PlaybackPageTest.moc"
