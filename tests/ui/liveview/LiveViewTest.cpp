// The live view driven as a user would: pages sharing the 64 windows, every division, a group
// previewed and cycled, a camera moved between windows, full screen and back, the live view saved
// and restored; with the screenshots of the live view.
#include "LiveViewFixture.h"

#include "module/PreviewEx/WorkStateMgr.h"
#include "platform/Dudizavu/DudizavuThreadCheck.h"
#include "support/StallProbe.h"
#include "support/UiThreadWatch.h"
#include "ui/MainView/CyclePreviewParams.h"
#include "ui/MainView/MainviewStartButton.h"
#include "ui/MainView/SelectCutNum.h"
#include "ui/models/views/MainviewGroupView.h"
#include "ui/videowindows/InterfaceSplitManager.h"
#include "ui/videowindows/StreamStateWnd.h"
#include "ui/widgets/base/CutTexts.h"
#include "ui/widgets/dialogs/busy/ChaseDialog.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <set>

using Dizid::CHandle;
using Dizid::CStream;

namespace
{
using S = CInterfaceSplitManager;

// Pool indexes of a page's windows, in page order.
std::vector<int> Numbers(const CMainViewMulit* page)
{
    std::vector<int> numbers;
    for (const CPreviewPlayWnd* window : page->PlayWnds())
        numbers.push_back(window->GetWndNOInMaiview());
    return numbers;
}

std::vector<int> Range(int first, int count)
{
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i)
        numbers.push_back(first + i);
    return numbers;
}

// Busy boxes shown over the program while it lives.
class CBusyBoxes : public QObject
{
public:
    CBusyBoxes() { qApp->installEventFilter(this); }
    int Shown() const { return m_shown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<ChaseDialog*>(watched) != nullptr)
            ++m_shown;
        return false;
    }

private:
    int m_shown = 0;
};

std::atomic<int> g_uiThreadDeviceCalls{0};

DEZ_BOOL CountUiThreadDeviceCalls()
{
    if (QThread::currentThread() != qApp->thread())
        return DEZ_FALSE;
    ++g_uiThreadDeviceCalls;
    return DEZ_TRUE;
}

int VisibleWindows(const CMainViewMulit* page)
{
    int visible = 0;
    for (const CPreviewPlayWnd* window : page->PlayWnds())
        visible += window->isVisible() ? 1 : 0;
    return visible;
}

Dizid::CPreviewWorkState& Work()
{
    return Dizid::CSingleton<Dizid::CWorkStateMgr>::Instance()->m_previewWorkState;
}

// Saves the widget's picture and checks that it is neither blank nor of one colour, and that no
// text on it is cut off.
// fromScreen false: as the widget paints itself even when it is a window (a pop-up just closed
// may still be on the screen).
void SaveShot(QWidget* widget, const QString& name, bool fromScreen = true)
{
    QDir().mkpath(QStringLiteral(DIZID_SCREENSHOT_DIR));
    // Top-level pop-ups as the screen shows them; everything else as the widget paints itself.
    const QImage image = fromScreen && widget->isWindow() && widget->screen()
                             ? widget->screen()->grabWindow(widget->winId()).toImage()
                             : widget->grab().toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 20u) << name.toStdString();
    EXPECT_TRUE(image.save(QStringLiteral(DIZID_SCREENSHOT_DIR "/") + name));
    const QStringList cuts = qDizid::CutTexts(widget);
    EXPECT_TRUE(cuts.isEmpty()) << name.toStdString() << " cuts: " << cuts.join(" ; ").toStdString();
}

QWidget* CycleChild(CMainViewMulit* page, const char* name)
{
    QWidget* child = page->CyclePopup()->findChild<QWidget*>(QString::fromLatin1(name));
    if (child == nullptr)
        qFatal("no %s in the cycle settings", name);
    return child;
}

void ClickDivision(CMainViewMulit* page, int type)
{
    QTest::mouseClick(page->ToolButton("m_pBtnCutMore"), Qt::LeftButton);
    ASSERT_TRUE(page->DivisionPopup()->isVisible());
    QTest::mouseClick(page->DivisionPopup()->Button(type), Qt::LeftButton);
    EXPECT_FALSE(page->DivisionPopup()->isVisible()) << "a choice closes the picker";
}
} // namespace

// Pages take their share of the 64 windows as they open, and give them back as they close.
TEST_F(LiveViewOnSimulator, PagesShareTheSixtyFourWindows)
{
    CMainViewContainer& c = *m_container;
    auto page = [&c](int i) { return c.Page(i); };
    ASSERT_TRUE(WaitUntilBuilt());
    c.OpenMainView(2);
    EXPECT_EQ(Numbers(page(0)), Range(0, 64));
    c.OpenMainView(16);
    EXPECT_EQ(Numbers(page(0)), Range(0, 32));
    EXPECT_EQ(Numbers(page(1)), Range(32, 32));
    c.OpenMainView(17); // page 0 gives its last 16
    EXPECT_EQ(Numbers(page(0)), Range(0, 16));
    EXPECT_EQ(Numbers(page(2)), Range(16, 16));
    EXPECT_EQ(page(1)->GetPlayWndCount(), 32);
    EXPECT_EQ(c.OpenMainView(17), page(2)); // already open: nothing moves
    EXPECT_EQ(Numbers(page(2)), Range(16, 16));
    c.CloseMainView(16); // 16 freed windows to page 0, 16 to page 2
    EXPECT_EQ(page(0)->GetPlayWndCount(), 32);
    EXPECT_EQ(page(2)->GetPlayWndCount(), 32);
    EXPECT_EQ(Numbers(page(0)),
              []
              {
                  auto n = Range(0, 16);
                  auto m = Range(32, 16);
                  n.insert(n.end(), m.begin(), m.end());
                  return n;
              }());
    // Position ids name a window by page and place.
    EXPECT_EQ(c.PlayWndPosIndexToID(2000), 16);
    EXPECT_EQ(c.PlayWndPosIndexToID(2031), page(2)->PlayWnds().back()->GetWndNOInMaiview());
    EXPECT_EQ(c.PlayWndPosIndexToID(1000), -1);
    EXPECT_EQ(c.PlayWndPosIndexToID(4000), -1);
    EXPECT_EQ(c.PlayWndIDToPosIndex(33), 17);
    EXPECT_EQ(c.LayoutString(), "0-2_1-0_2-2_3-0_");
    c.CloseMainView(2);
    c.CloseMainView(17);
    EXPECT_EQ(c.GetOpenedMainViewCount(), 0);
    EXPECT_EQ(page(2)->GetLayoutType(), 0);
    c.OpenMainView(18);
    EXPECT_EQ(Numbers(page(3)), Range(0, 64));
    bool cycling = true;
    EXPECT_TRUE(c.CanOpenMainView(2, cycling));
    EXPECT_FALSE(cycling);
    EXPECT_FALSE(c.CanOpenMainView(3, cycling));
}

namespace
{
// What the container had made when a page painted first.
class CFirstPaintLook : public QObject
{
public:
    explicit CFirstPaintLook(const CMainViewContainer& container) : m_container(container) {}
    std::optional<int> windows;
    bool ptzPanel = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !windows)
        {
            windows = m_container.MadeWindows();
            ptzPanel = m_container.PtzPanel() != nullptr;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const CMainViewContainer& m_container;
};
} // namespace

// Page 0, shown at log-in, paints before the container makes anything more, so that its first
// picture does not wait for windows; then the build goes on to its end.
TEST_F(LiveViewOnSimulator, PageZeroPaintsBeforeTheBuildGoesOn)
{
    CMainViewContainer& c = *m_container;
    CFirstPaintLook look(c);
    c.Page(0)->installEventFilter(&look);
    ShowPage0(false);
    ASSERT_TRUE(QTest::qWaitFor([&look] { return look.windows.has_value(); }, 30000));
    EXPECT_EQ(*look.windows, 0);
    EXPECT_FALSE(look.ptzPanel);
    EXPECT_TRUE(WaitUntilBuilt());
    EXPECT_EQ(c.Page(0)->GetPlayWndCount(), 64);
}

// The container makes its windows and pages from the event loop.  Page 0, opened at once, takes
// each window as it is made and lays out the first in its division; a page opened meanwhile has
// the rest made first, so that no window is lost or doubled; and the windows play.
TEST_F(LiveViewOnSimulator, WindowsMadeFromTheEventLoopJoinTheirPages)
{
    CMainViewContainer& c = *m_container;
    EXPECT_EQ(c.MadeWindows(), 0);
    CMainViewMulit* page = ShowPage0(false);
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->GetPlayWndCount() >= 4; }, 60000));
    EXPECT_EQ(Numbers(page), Range(0, c.MadeWindows()));
    EXPECT_EQ(page->GetLayoutType(), S::Split2x2_4);
    EXPECT_EQ(VisibleWindows(page), 4);
    EXPECT_EQ(page->GetSelectedPlayWnd(), page->PlayWnds().front());

    c.OpenMainView(16); // most likely before the last window is made
    EXPECT_TRUE(c.IsBuilt());
    EXPECT_EQ(Numbers(page), Range(0, 32));
    EXPECT_EQ(Numbers(c.Page(1)), Range(32, 32));
    c.CloseMainView(16);
    EXPECT_EQ(Numbers(page), Range(0, 64));
    EXPECT_EQ(VisibleWindows(page), 4);

    // The group of twenty gets a window each, and plays.
    page->OnGroupDoubleClicked(m_registry->GetMainviewGroupModel()->GetGroupIndex(m_site));
    EXPECT_GE(VisibleWindows(page), 20);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShowPictures(page, 20); }, 30000));
}

// Every division from the pop-up, then the group of four in "4x4-16" and the group of twenty
// cycling over the sixteen windows of "4x4-16"; what runs is saved as the cycle it is.
TEST_F(LiveViewOnSimulator, DivisionsGroupPreviewAndCycle)
{
    CMainViewMulit* page = ShowPage0();
    EXPECT_EQ(page->GetLayoutType(), S::Split2x2_4);
    for (int type : {S::Split1x1_1, S::Split2x2_4, S::Split3x3_9, S::Split4x4_16, S::Split5x5_25,
                     S::Split7x7_32, S::Split8x8_64})
    {
        ClickDivision(page, type);
        EXPECT_EQ(page->GetLayoutType(), type);
        EXPECT_EQ(VisibleWindows(page), S::GetWndCountByType(type));
    }
    // The picker offers every division to a page of 64 windows.
    QTest::mouseClick(page->ToolButton("m_pBtnCutMore"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page->DivisionPopup()));
    for (int type = 1; type <= 17; ++type)
        EXPECT_TRUE(page->DivisionPopup()->Button(type)->isVisible());
    SaveShot(page->DivisionPopup(), QStringLiteral("liveview-division-popup.png"));
    QTest::mouseClick(page->ToolButton("m_pBtnCutMore"), Qt::LeftButton);
    EXPECT_FALSE(page->DivisionPopup()->isVisible());
    SaveShot(m_shell.get(), QStringLiteral("liveview-64-windows.png"), false);

    // A double click on the group of four starts its cameras in the operator's "4x4-16", which
    // has a window for each.
    ClickDivision(page, S::Split4x4_16);
    CMainviewGroupView* tree = page->Tree();
    const QModelIndex four = m_registry->GetMainviewGroupModel()->GetGroupIndex(m_four);
    page->OnGroupDoubleClicked(four);
    EXPECT_EQ(page->GetLayoutType(), S::Split4x4_16);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShowPictures(page, 4); }, 20000));
    EXPECT_EQ(page->StartButton()->GetState(), CMainviewStartButton::StateStopAll);
    EXPECT_FALSE(page->IsMultiCyclePreview());
    tree->setCurrentIndex(four);
    tree->scrollTo(four, QAbstractItemView::PositionAtTop);
    SaveShot(m_shell.get(), QStringLiteral("liveview-4-pictures.png"));

    // The group again while it shows: its windows stop (side by side) and start again.
    const CNewPictures again(page, 4);
    page->OnGroupDoubleClicked(four);
    ASSERT_TRUE(QTest::qWaitFor([&] { return again.Shown(); }, 20000));
    EXPECT_EQ(page->StartButton()->GetState(), CMainviewStartButton::StateStopAll);

    // The start button now stops everything.
    QTest::mouseClick(page->StartButton(), Qt::LeftButton);
    EXPECT_FALSE(page->IsAnyWindowWorking());
    EXPECT_EQ(page->StartButton()->GetState(), CMainviewStartButton::StateStart);

    // With no group chosen in the tree the cycle key says what it needs, and the settings of a
    // cycle not yet running are open to change without a word against it.
    tree->setCurrentIndex(QModelIndex());
    QTest::mouseClick(page->ToolButton("m_pBtnCycle"), Qt::LeftButton);
    EXPECT_FALSE(page->IsMultiCyclePreview());
    EXPECT_EQ(CToolTip::text(), QString("Choose a group in the tree to cycle its cameras."));
    CToolTip::HideTipImmediately();
    QTest::mouseClick(page->ToolButton("m_pBtnCyclePreviewCtrl"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page->CyclePopup()));
    EXPECT_TRUE(CycleChild(page, "m_pRadioSingle")->isEnabled());
    EXPECT_FALSE(CycleChild(page, "label_7")->isVisible());
    QTest::mouseClick(page->ToolButton("m_pBtnCyclePreviewCtrl"), Qt::LeftButton);

    // Twenty cameras with "4x4-16" shown and the multi-window cycle type: a cycle over 16 windows.
    ClickDivision(page, S::Split4x4_16);
    tree->setCurrentIndex(m_registry->GetMainviewGroupModel()->GetGroupIndex(m_site));
    QTest::mouseClick(page->ToolButton("m_pBtnCycle"), Qt::LeftButton);
    ASSERT_TRUE(page->IsMultiCyclePreview());
    EXPECT_FALSE(page->ToolButton("m_pBtnCutMore")->isEnabled());
    EXPECT_TRUE(m_container->IsStreamCyclePreview(StreamsOf(m_site)[3]));
    bool cycling = false;
    EXPECT_FALSE(m_container->CanOpenMainView(16, cycling));
    EXPECT_TRUE(cycling);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShowPictures(page, 16); }, 30000));
    SaveShot(m_shell.get(), QStringLiteral("liveview-16-pictures.png"));

    // The cycle settings pop-up shows the running cycle, read-only.
    QTest::mouseClick(page->ToolButton("m_pBtnCyclePreviewCtrl"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page->CyclePopup()));
    EXPECT_TRUE(page->CyclePopup()->IsMultiWindowCycle());
    EXPECT_EQ(page->CyclePopup()->GetCycleTime(), 20u);
    EXPECT_FALSE(CycleChild(page, "m_pRadioSingle")->isEnabled());
    EXPECT_TRUE(CycleChild(page, "label_7")->isVisible());
    SaveShot(page->CyclePopup(), QStringLiteral("liveview-cycle-popup.png"));
    QTest::mouseClick(page->ToolButton("m_pBtnCyclePreviewCtrl"), Qt::LeftButton);
    EXPECT_FALSE(page->CyclePopup()->isVisible());

    m_container->SaveState();
    {
        std::lock_guard<DOD_Mutex> lock(Work().m_mutex);
        EXPECT_EQ(Work().m_strParam, "0-8_1-0_2-0_3-0_");
        EXPECT_TRUE(Work().m_lstStreamPreview.empty());
        ASSERT_EQ(Work().m_lstGroupCycling.size(), 1u);
        EXPECT_EQ(Work().m_lstGroupCycling.front().GroupLSH, m_site->GetLSH());
        std::vector<int> expected{20};
        auto positions = Range(0, 16);
        expected.insert(expected.end(), positions.begin(), positions.end());
        EXPECT_EQ(Work().m_lstGroupCycling.front().Params, expected);
    }
    QTest::mouseClick(page->ToolButton("m_pBtnCycle"), Qt::LeftButton);
    EXPECT_FALSE(page->IsMultiCyclePreview());
    EXPECT_TRUE(page->ToolButton("m_pBtnCutMore")->isEnabled());

    // The next start resumes the cycle over the same windows with its dwell time.
    Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg()->SetIsResumePreview(true);
    m_container.reset(); // its pages first: the shell is their parent
    m_shell.reset();
    m_container = std::make_unique<CMainViewContainer>(m_registry->GetMainviewGroupModel());
    page = ShowPage0();
    m_container->RestoreState();
    EXPECT_EQ(page->GetLayoutType(), S::Split4x4_16);
    ASSERT_TRUE(page->IsMultiCyclePreview());
    EXPECT_EQ(page->GroupCycleInterval(), 20u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShowPictures(page, 16); }, 30000));
}

// With "Resume Preview" off (the default) a saved live view comes back as its layout only, and
// the operator is told why the windows are empty; with nothing saved nothing is said.
TEST_F(LiveViewOnSimulator, ASavedLiveViewNotResumedIsSaid)
{
    Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg()->SetIsResumePreview(false);
    CMainViewMulit* page = ShowPage0();
    ClickDivision(page, S::Split3x3_9);
    CHandle<CStream> camera = StreamsOf(m_site)[1];
    for (const bool withCameras : {true, false})
    {
        if (withCameras)
        {
            ASSERT_TRUE(page->UiStartStreamPreview(camera, page->PlayWnds()[2]));
        }
        m_container->SaveState();
        m_container.reset(); // its pages first: the shell is their parent
        m_shell.reset();
        m_container = std::make_unique<CMainViewContainer>(m_registry->GetMainviewGroupModel());
        page = ShowPage0();
        m_toasts.clear();
        m_container->RestoreState();
        EXPECT_EQ(page->GetLayoutType(), S::Split3x3_9);
        EXPECT_FALSE(page->IsAnyWindowWorking());
        const QStringList said = m_toasts.filter(QStringLiteral("\"Resume Preview\" is off"));
        if (withCameras)
            EXPECT_EQ(said, QStringList{"The live view of the last session was not started again (1 "
                                        "camera(s) or cycle(s)): \"Resume Preview\" is off in the system "
                                        "options."})
                << m_toasts.join("|").toStdString();
        else
            EXPECT_TRUE(said.isEmpty()) << m_toasts.join("|").toStdString();
    }
}

// A camera started in a window that cycles a group on its own shows there for the time being;
// the window's cycle goes on (its next step replaces the camera).
TEST_F(LiveViewOnSimulator, CameraStartedInACyclingWindowShowsWhileTheCycleGoesOn)
{
    CMainViewMulit* page = ShowPage0();
    CPreviewPlayWnd* window = page->PlayWnds()[0];
    ASSERT_TRUE(window->StartGroupCyclePreview(m_four, 20));
    const auto group = StreamsOf(m_four);
    // The cycle's first camera is up before anything else takes the window.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return std::find(group.begin(), group.end(), window->GetPreviewStream()) != group.end(); },
        20000));
    CHandle<CStream> other = StreamsOf(m_site)[10];
    ASSERT_TRUE(page->UiStartStreamPreview(other, window));
    EXPECT_TRUE(window->GetPreviewStream() == other);
    EXPECT_TRUE(window->IsSingalCyclePreview());
    EXPECT_TRUE(m_container->IsPlayWndInCyclePreview(m_container->GetPlayWndIndex(window)));
    EXPECT_TRUE(m_container->IsStreamCyclePreview(group[1]));
    window->StopCyclePreview();
    EXPECT_FALSE(window->IsSingalCyclePreview());
}

// A group switch never waits for the windows' stops: here each stop queues behind a start that
// waits on a stalled recorder, and the switch returns while the recorder still holds those
// requests; once it answers, every window shows its new stream (or the camera dropped on it).
TEST_F(LiveViewOnSimulator, GroupSwitchReturnsBeforeAStalledDevicesStopsEnd)
{
    CMainViewMulit* page = ShowPage0();
    const QModelIndex four = m_registry->GetMainviewGroupModel()->GetGroupIndex(m_four);
    page->OnGroupDoubleClicked(four);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShowPictures(page, 4); }, 20000));

    // Longer than the stall, so that the starts wait for the recorder's answer, not a time-out.
    ASSERT_TRUE(DEZ_SetConnectTime(30000, 0));
    ASSERT_TRUE(s_sim->Stall("dvr20", 20000));
    page->OnGroupDoubleClicked(four); // the new starts wait on the recorder
    const bool held = QTest::qWaitFor([] { return DizidTest::HoldsStalledAnswer(*s_sim, "dvr20"); }, 10000);
    const CNewPictures again(page, 4);
    page->OnGroupDoubleClicked(four); // each window's stop queues behind its held start
    const bool returnedWhileHeld = DizidTest::HoldsStalledAnswer(*s_sim, "dvr20");
    EXPECT_FALSE(page->PlayWnds()[0]->IsPreviewing());
    EXPECT_EQ(page->StartButton()->GetState(), CMainviewStartButton::StateStopAll);
    EXPECT_TRUE(held);
    EXPECT_TRUE(returnedWhileHeld);

    // A camera dropped meanwhile on the first window follows that window's stop and the group's
    // start queued behind it, and is what the window shows in the end.  The drop waits under the
    // busy box, where the recorder is let answer.
    QTimer release;
    QObject::connect(&release, &QTimer::timeout,
                     [&release]
                     {
                         if (QApplication::activeModalWidget() == nullptr)
                             return;
                         release.stop();
                         s_sim->Stall("dvr20", 0);
                     });
    release.start(20);
    const int siteRow = m_registry->GetMainviewGroupModel()->GetGroupIndex(m_site).row();
    page->OnGetDropSigFromGroup(siteRow, 5, page->PlayWnds()[0]);
    ASSERT_TRUE(s_sim->Stall("dvr20", 0));
    std::vector<Dizid::CHandle<Dizid::CStream>> shown = StreamsOf(m_four);
    shown[0] = StreamsOf(m_site)[5];
    const auto showingTheGroupAndTheDrop = [&]
    {
        for (int i = 0; i < 4; ++i)
            if (!(page->PlayWnds()[i]->GetPreviewStream() == shown[i]))
                return false;
        return again.Shown();
    };
    EXPECT_TRUE(QTest::qWaitFor(showingTheGroupAndTheDrop, 20000));
    EXPECT_TRUE(page->PlayWnds()[0]->IsPreviewing());
}

// The multi-window cycle drives the engines itself, so it waits for the starts still in flight;
// it waits with the window answering (under the busy box), here until the recorder the starts
// wait on is let answer.
TEST_F(LiveViewOnSimulator, CycleWaitsForStartsInFlightWithTheWindowAnswering)
{
    CMainViewMulit* page = ShowPage0();
    ClickDivision(page, S::Split4x4_16);
    // Longer than the stall, so that the starts wait for the recorder's answer, not a time-out.
    ASSERT_TRUE(DEZ_SetConnectTime(30000, 0));
    ASSERT_TRUE(s_sim->Stall("dvr20", 20000));
    page->OnGroupDoubleClicked(m_registry->GetMainviewGroupModel()->GetGroupIndex(m_four));
    ASSERT_TRUE(QTest::qWaitFor([] { return DizidTest::HoldsStalledAnswer(*s_sim, "dvr20"); }, 10000));

    bool inClick = false;
    bool releasedInClick = false;
    QTimer release;
    QObject::connect(&release, &QTimer::timeout,
                     [&]
                     {
                         release.stop();
                         releasedInClick = inClick;
                         s_sim->Stall("dvr20", 0);
                     });
    release.start(100);
    page->Tree()->setCurrentIndex(m_registry->GetMainviewGroupModel()->GetGroupIndex(m_site));
    inClick = true;
    QTest::mouseClick(page->ToolButton("m_pBtnCycle"), Qt::LeftButton);
    inClick = false;
    ASSERT_TRUE(s_sim->Stall("dvr20", 0));
    EXPECT_TRUE(releasedInClick);
    ASSERT_TRUE(page->IsMultiCyclePreview());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShowPictures(page, 16); }, 30000));
    QTest::mouseClick(page->ToolButton("m_pBtnCycle"), Qt::LeftButton);
    EXPECT_FALSE(page->IsMultiCyclePreview());
}

// During an outage of the recorder (logged out, stalled so that its log-ins time out) the windows
// say so themselves: those of a group started together are marked together, not one log-in
// time-out after the other, and a camera double-clicked into a window shows no busy box over the
// program.  No device call runs on the UI thread meanwhile.
TEST_F(LiveViewOnSimulator, WindowsOfARecorderThatDoesNotAnswerSaySoAtOnce)
{
    CMainViewMulit* page = ShowPage0();
    ClickDivision(page, S::Split2x2_4);
    const CBusyBoxes busy;
    DizidTest::OffUiThread([this] { m_dvr->Logout(); });
    ASSERT_TRUE(s_sim->Stall("dvr20", 60000));
    g_uiThreadDeviceCalls = 0;
    DEZ_SetUiThreadCheck(&CountUiThreadDeviceCalls);
    struct tagUnstall
    {
        ~tagUnstall()
        {
            DizidTest::InstallUiThreadWatch(); // the program's watch again for the tests that follow
            s_sim->Stall("dvr20", 0);
        }
    } unstall;
    const QString offline("DVR device is offline.");
    const auto marked = [page](int i) { return page->PlayWnds()[i]->IsWaitingForDevice(); };

    const QModelIndex four = m_registry->GetMainviewGroupModel()->GetGroupIndex(m_four);
    page->OnGroupDoubleClicked(four);
    ASSERT_TRUE(QTest::qWaitFor([&] { return marked(0) || marked(1) || marked(2) || marked(3); }, 20000));
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_TRUE(marked(i)) << "window " << i;
        EXPECT_EQ(page->PlayWnds()[i]->StateMarkText(), offline) << "window " << i;
    }

    page->StopAllPreviewForSwitch(); // the starts still wait on the recorder
    CPreviewPlayWnd* selected = page->GetSelectedPlayWnd();
    ASSERT_NE(selected, nullptr);
    EXPECT_FALSE(selected->IsWaitingForDevice());
    page->OnGroupDoubleClicked(m_registry->GetMainviewGroupModel()->index(0, 0, four));
    EXPECT_TRUE(selected->IsWaitingForDevice());
    EXPECT_EQ(selected->StateMarkText(), offline);
    // Its log-in runs on a worker: nothing covered the program meanwhile.
    EXPECT_EQ(busy.Shown(), 0);
    EXPECT_EQ(g_uiThreadDeviceCalls.load(), 0);

    // The recorder back: every window starts by itself.
    ASSERT_TRUE(s_sim->Stall("dvr20", 0));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return selected->IsPreviewing() && !selected->IsWaitingForDevice(); }, 30000));
}

// The bar's record key, pressed on the selected window, stays down while that window records and
// comes up when it stops: without it nothing on the page says a recording is under way.
TEST_F(LiveViewOnSimulator, RecordKeyStaysDownWhileTheSelectedWindowRecords)
{
    CMainViewMulit* page = ShowPage0();
    CPreviewPlayWnd* selected = page->GetSelectedPlayWnd();
    ASSERT_NE(selected, nullptr);
    ASSERT_TRUE(page->UiStartStreamPreview(StreamsOf(m_site)[0], selected));
    ASSERT_TRUE(QTest::qWaitFor([&] { return selected->LiveSurface()->PaintedPictures() > 0; }, 20000));
    auto* key = page->findChild<QToolButton*>(QStringLiteral("m_pBtnLocalRecord"));
    ASSERT_NE(key, nullptr);
    page->SetSelectedPlayWnd(selected, true); // chosen again, as a click on it does
    ASSERT_TRUE(QTest::qWaitFor([&] { return key->isEnabled(); }, 5000));
    EXPECT_FALSE(key->isChecked());

    key->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return selected->IsLocalRecord(); }, 10000));
    EXPECT_TRUE(key->isChecked());
    EXPECT_EQ(key->toolTip(), QStringLiteral("Stop Recording"));

    key->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !selected->IsLocalRecord(); }, 10000));
    EXPECT_FALSE(key->isChecked());
    EXPECT_EQ(key->toolTip(), QStringLiteral("Start Recording"));
}

// A camera put on a window leaves the window that showed it; two windows swap; double click
// maximises; full screen and Escape back.
TEST_F(LiveViewOnSimulator, CameraMovesMaximiseAndFullScreen)
{
    CMainViewMulit* page = ShowPage0();
    const auto cameras = StreamsOf(m_site);
    CPreviewPlayWnd* w0 = page->PlayWnds()[0];
    CPreviewPlayWnd* w2 = page->PlayWnds()[2];
    CPreviewPlayWnd* w3 = page->PlayWnds()[3];
    CHandle<CStream> first = cameras[0];
    CHandle<CStream> second = cameras[1];
    ASSERT_TRUE(page->UiStartStreamPreview(first, w2));
    ASSERT_TRUE(page->UiStartStreamPreview(second, w0));
    ASSERT_TRUE(page->UiStartStreamPreview(first, w3)); // one camera, one window
    EXPECT_FALSE(w2->IsPreviewing());
    EXPECT_TRUE(w3->GetPreviewStream() == first);
    EXPECT_TRUE(m_container->IsStreamNormalPreview(first));

    EXPECT_TRUE(m_container->ExchangePreview(0, 3));
    EXPECT_TRUE(w0->GetPreviewStream() == first);
    EXPECT_TRUE(w3->GetPreviewStream() == second);
    // Onto an empty window: a move, reported as false since the empty side starts nothing.
    EXPECT_FALSE(m_container->ExchangePreview(3, 2));
    EXPECT_TRUE(w2->GetPreviewStream() == second);
    EXPECT_FALSE(w3->IsPreviewing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w2->LiveSurface()->PaintedPictures() > 2; }, 20000));

    // Keyboard moves: right from the last window wraps to the first, up from the top row stays.
    EXPECT_EQ(m_container->MoveSelectPlayWndToNext(3, CKeyboardLiveView::MoveRight), 0);
    EXPECT_EQ(m_container->MoveSelectPlayWndToNext(1, CKeyboardLiveView::MoveUp), 1);
    EXPECT_EQ(page->GetSelectedPlayWnd(), page->PlayWnds()[1]);

    // A double click maximises a working window and restores the grid; an idle window stays.
    QTest::mouseDClick(w3->LiveSurface(), Qt::LeftButton);
    EXPECT_TRUE(page->PlayWnds()[0]->isVisible());
    emit w2->DoubleClickedSignal();
    EXPECT_FALSE(w0->isVisible());
    EXPECT_TRUE(page->SplitManager().Maximized(w2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w2->width() == page->GetPlayArea()->width(); }, 5000));
    emit w2->DoubleClickedSignal();
    EXPECT_TRUE(w0->isVisible());

    page->FullScreenCtrl();
    ASSERT_TRUE(page->IsFullScreen());
    QWidget* area = page->GetPlayArea();
    EXPECT_TRUE(area->isWindow());
    EXPECT_FALSE(m_shell->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(area));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return area->width() >= area->screen()->geometry().width() - 2; }, 5000));
    const quint64 painted = w2->LiveSurface()->PaintedPictures();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w2->LiveSurface()->PaintedPictures() > painted + 2; }, 10000));
    SaveShot(area, QStringLiteral("liveview-full-screen.png"));
    QTest::keyClick(area, Qt::Key_Escape);
    EXPECT_FALSE(page->IsFullScreen());
    EXPECT_FALSE(area->isWindow());
    EXPECT_TRUE(m_shell->isVisible());
}

// The live view saved at exit comes back at the next start: layout, cameras in their places and
// the display scale; a record that does not fit the open pages still gives the scale.
TEST_F(LiveViewOnSimulator, SavesAndRestoresTheLiveView)
{
    auto* config = Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg();
    config->SetIsResumePreview(true);
    CMainViewMulit* page = ShowPage0();
    ClickDivision(page, S::Split3x3_9);
    const auto cameras = StreamsOf(m_site);
    CHandle<CStream> seven = cameras[7];
    CHandle<CStream> twelve = cameras[12];
    ASSERT_TRUE(page->UiStartStreamPreview(seven, page->PlayWnds()[0]));
    ASSERT_TRUE(page->UiStartStreamPreview(twelve, page->PlayWnds()[4]));
    m_container->SaveState();
    {
        std::lock_guard<DOD_Mutex> lock(Work().m_mutex);
        EXPECT_EQ(Work().m_strParam, "0-4_1-0_2-0_3-0_");
        ASSERT_EQ(Work().m_lstStreamPreview.size(), 2u);
        EXPECT_EQ(Work().m_lstStreamPreview.front().StreamLSH, seven->GetLSH());
        EXPECT_EQ(Work().m_lstStreamPreview.front().Position, 0);
        EXPECT_EQ(Work().m_lstStreamPreview.back().StreamLSH, twelve->GetLSH());
        EXPECT_EQ(Work().m_lstStreamPreview.back().Position, 4);
    }

    // The next start: a fresh container, page 0 open again.
    m_container.reset(); // its pages first: the shell is their parent
    m_shell.reset();
    config->SetDisplayScale(Dizid::tagSystemParamData::DisplayScales(2));
    m_container = std::make_unique<CMainViewContainer>(m_registry->GetMainviewGroupModel());
    page = ShowPage0();
    EXPECT_EQ(page->GetLayoutType(), S::Split2x2_4);
    m_container->RestoreState();
    EXPECT_EQ(page->GetLayoutType(), S::Split3x3_9);
    EXPECT_TRUE(page->PlayWnds()[0]->GetPreviewStream() == seven);
    EXPECT_TRUE(page->PlayWnds()[4]->GetPreviewStream() == twelve);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return page->PlayWnds()[4]->LiveSurface()->PaintedPictures() > 2; }, 20000));
    int w = 0, h = 0;
    page->PlayWnds()[0]->GetStreamSize(w, h);
    EXPECT_EQ(w, 16);

    // Saved with page 0 alone, restored with pages 0 and 1 open: only the scale comes back.
    m_container->SaveState();
    m_container.reset(); // its pages first: the shell is their parent
    m_shell.reset();
    config->SetDisplayScale(Dizid::tagSystemParamData::DisplayScales(1));
    m_container = std::make_unique<CMainViewContainer>(m_registry->GetMainviewGroupModel());
    page = ShowPage0();
    m_container->OpenMainView(16);
    m_container->RestoreState();
    EXPECT_EQ(page->GetLayoutType(), S::Split2x2_4);
    EXPECT_FALSE(page->IsAnyWindowWorking());
    page->PlayWnds()[0]->GetStreamSize(w, h);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 3);

    // A scale changed in the system options reaches the windows through the page's slot, the way
    // the options dialog calls it.
    config->SetDisplayScale(Dizid::tagSystemParamData::DisplayScales(2));
    ASSERT_TRUE(QMetaObject::invokeMethod(page, "OnDisplayScaleChanged"));
    page->PlayWnds()[0]->GetStreamSize(w, h);
    EXPECT_EQ(w, 16);
}

// The memory watchdog stops one window at a time, the one with the largest picture first (a
// window of pictures still to come last), and keeps what ran: one restart plays the same cameras
// in the same windows again, once.
TEST_F(LiveViewOnSimulator, PreviewsStoppedForMemoryStartAgainWithOneAction)
{
    CMainViewMulit* page = ShowPage0();
    ClickDivision(page, S::Split3x3_9);
    const auto cameras = StreamsOf(m_site);
    CHandle<CStream> three = cameras[3];
    CHandle<CStream> nine = cameras[9];
    ASSERT_TRUE(page->UiStartStreamPreview(three, page->PlayWnds()[1]));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return page->PlayWnds()[1]->LiveSurface()->PicturePixels() > 0; }, 20000));
    ASSERT_TRUE(s_sim->Stall("dvr20", 20000)); // window 5's start waits: no picture yet
    ASSERT_TRUE(page->UiStartStreamPreview(nine, page->PlayWnds()[5]));
    m_container->SetMemNotEnoughStopPlay();
    EXPECT_FALSE(page->PlayWnds()[1]->IsPreviewing()) << "the window with the larger picture goes first";
    ASSERT_TRUE(s_sim->Stall("dvr20", 0));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return page->PlayWnds()[5]->LiveSurface()->PicturePixels() > 0; }, 20000))
        << "the other window goes on";
    m_container->SetMemNotEnoughStopPlay();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page->IsAnyWindowWorking(); }, 20000));

    m_container->RestartMemStoppedPreviews();
    EXPECT_TRUE(page->PlayWnds()[1]->IsPreviewing());
    EXPECT_TRUE(page->PlayWnds()[1]->GetPreviewStream() == three);
    EXPECT_TRUE(page->PlayWnds()[5]->GetPreviewStream() == nine);
    EXPECT_FALSE(page->PlayWnds()[0]->IsPreviewing());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return page->PlayWnds()[5]->LiveSurface()->PaintedPictures() > 2; }, 20000));

    // Stopped by hand afterwards: a second restart starts nothing.
    page->StopWorking();
    m_container->RestartMemStoppedPreviews();
    EXPECT_FALSE(page->IsAnyWindowWorking());
}

// The memory watchdog's stop and the Stop All key never wait for the windows' stops: here each
// stop queues behind a start that waits on a stalled recorder, and both return while the recorder
// still holds those requests.
TEST_F(LiveViewOnSimulator, MemoryStopAndStopAllReturnBeforeAStalledDevicesStopsEnd)
{
    CMainViewMulit* page = ShowPage0();
    const QModelIndex four = m_registry->GetMainviewGroupModel()->GetGroupIndex(m_four);
    const struct
    {
        const char* what;
        std::function<void()> stop;
    } cases[] = {
        // One window a call: once per window, then once more for what is still starting.
        {"memory watchdog",
         [this]
         {
             for (int call = 0; call < 5; ++call)
                 m_container->SetMemNotEnoughStopPlay();
         }},
        {"Stop All key", [page] { page->OnStartPreviewBtnClicked(); }},
    };
    // Longer than the stall, so that the starts wait for the recorder's answer, not a time-out.
    ASSERT_TRUE(DEZ_SetConnectTime(30000, 0));
    for (const auto& c : cases)
    {
        page->OnGroupDoubleClicked(four);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ShowPictures(page, 4); }, 20000)) << c.what;
        ASSERT_TRUE(s_sim->Stall("dvr20", 20000));
        page->OnGroupDoubleClicked(four); // the new starts wait on the recorder
        const bool held =
            QTest::qWaitFor([] { return DizidTest::HoldsStalledAnswer(*s_sim, "dvr20"); }, 10000);
        ASSERT_EQ(page->StartButton()->GetState(), CMainviewStartButton::StateStopAll) << c.what;
        c.stop();
        const bool returnedWhileHeld = DizidTest::HoldsStalledAnswer(*s_sim, "dvr20");
        EXPECT_TRUE(held) << c.what;
        EXPECT_TRUE(returnedWhileHeld) << c.what;
        EXPECT_FALSE(page->PlayWnds()[0]->IsPreviewing()) << c.what;
        ASSERT_TRUE(s_sim->Stall("dvr20", 0));
        // Once the recorder answers, the queued stops end every window.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !page->IsAnyWindowWorking(); }, 20000)) << c.what;
    }
}

// Runs stop while the stalled recorder holds a stream request: the stop returns before its answer,
// far below any device wait and far above the stop's own work on a loaded machine.
static void ExpectStopReturnsWhileHeld(const Dizid::Test::CDevSimProcess& sim, const char* what,
                                       const std::function<void()>& stop)
{
    QElapsedTimer took;
    took.start();
    stop();
    const qint64 ms = took.elapsed();
    const bool returnedWhileHeld = DizidTest::HoldsStalledAnswer(sim, "dvr20");
    ::testing::Test::RecordProperty(what, static_cast<int>(ms));
    EXPECT_TRUE(returnedWhileHeld) << what;
    EXPECT_LT(ms, 5000) << what;
}

// A window's direct stops never wait on its device: here each stop ends the last taker of a link
// whose worker waits for a stalled recorder to open the stream (its request times out after the
// 30 s connect time-out), and returns at once; the window shows stopped at once, and its engine
// stops once the link's worker let go (at the latest after that time-out).
TEST_F(LiveViewOnSimulator, DirectStopsReturnWhileTheLinkWaitsOnAStalledDevice)
{
    CMainViewMulit* page = ShowPage0();
    CPreviewPlayWnd* window = page->GetSelectedPlayWnd();
    ASSERT_NE(window, nullptr);
    CHandle<CStream> camera = StreamsOf(m_four)[0];
    CMainviewGroupModel* tree = m_registry->GetMainviewGroupModel();
    const QModelIndex item = tree->index(0, 0, tree->GetGroupIndex(m_four));
    const struct
    {
        const char* what;
        std::function<void()> stop;
    } cases[] = {
        {"double click on the camera in the tree", [&] { page->OnGroupDoubleClicked(item); }},
        {"the window's stop key", [&] { window->StopPreviewSlot(); }},
        {"the camera's stop", [&] { m_container->StopStreamPreview(camera, true); }},
        {"the camera's stop outside cycles", [&] { m_container->StopStreamNormalPreview(camera); }},
    };
    // Longer than the stall, so that the link waits for the recorder's answer, not a time-out.
    ASSERT_TRUE(DEZ_SetConnectTime(30000, 0));
    for (const auto& c : cases)
    {
        ASSERT_TRUE(s_sim->Stall("dvr20", 20000));
        // The start returns once the link's worker is on its way; that worker asks the recorder.
        ASSERT_TRUE(page->UiStartStreamPreview(camera, window)) << c.what;
        ASSERT_TRUE(QTest::qWaitFor([] { return DizidTest::HoldsStalledAnswer(*s_sim, "dvr20"); }, 10000))
            << c.what;
        ASSERT_TRUE(window->IsPreviewing()) << c.what;
        ExpectStopReturnsWhileHeld(*s_sim, c.what, c.stop);
        EXPECT_FALSE(window->IsPreviewing()) << c.what;
        EXPECT_FALSE(m_container->IsStreamPreview(camera)) << c.what;
        EXPECT_FALSE(window->GetPreviewAction(CPreviewPlayWnd::ActStopPreview)->isEnabled()) << c.what;
        ASSERT_TRUE(s_sim->Stall("dvr20", 0));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->PreviewEngine()->IsPreviewing(); }, 40000))
            << c.what;
        EXPECT_FALSE(window->IsPreviewing()) << c.what;
    }
}

// A cycle's stop never waits on its device: here the cycle's camera is the last taker of a link
// whose worker waits for a stalled recorder to open the stream; each user's stop of a window's own
// cycle or of the page's cycle returns at once, the window shows neither cycling nor playing, and
// its engine stops once the link's worker let go.
TEST_F(LiveViewOnSimulator, CycleStopsReturnWhileTheLinkWaitsOnAStalledDevice)
{
    CMainViewMulit* page = ShowPage0();
    CPreviewPlayWnd* window = page->GetSelectedPlayWnd();
    ASSERT_NE(window, nullptr);
    const std::vector<CHandle<CStream>> four = StreamsOf(m_four);
    const auto windowCycle = [&] { return window->StartGroupCyclePreview(m_four, 20); };
    const auto pageCycle = [&] { return page->StartMultiStreamPreview(four, 20, true); };
    const struct
    {
        const char* what;
        std::function<bool()> start;
        std::function<void()> stop;
    } cases[] = {
        {"the window's cycle, the cycle key", windowCycle, [&] { page->OnCycleBtnClicked(); }},
        {"the window's cycle, the window's stop key", windowCycle, [&] { window->StopPreviewSlot(); }},
        {"the window's cycle, Stop All", windowCycle, [&] { page->OnStartPreviewBtnClicked(); }},
        {"the page's cycle, the cycle key", pageCycle, [&] { page->OnCycleBtnClicked(); }},
        {"the page's cycle, Stop All", pageCycle, [&] { page->OnStartPreviewBtnClicked(); }},
    };
    // Longer than the stall, so that the link waits for the recorder's answer, not a time-out.
    ASSERT_TRUE(DEZ_SetConnectTime(30000, 0));
    for (const auto& c : cases)
    {
        ASSERT_TRUE(s_sim->Stall("dvr20", 20000));
        ASSERT_TRUE(c.start()) << c.what;
        ASSERT_TRUE(QTest::qWaitFor([] { return DizidTest::HoldsStalledAnswer(*s_sim, "dvr20"); }, 10000))
            << c.what;
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->IsPreviewing(); }, 10000)) << c.what;
        page->UpdateBottomState();
        ASSERT_EQ(page->StartButton()->GetState(), CMainviewStartButton::StateStopAll) << c.what;
        ExpectStopReturnsWhileHeld(*s_sim, c.what, c.stop);
        EXPECT_FALSE(window->IsSingalCyclePreview()) << c.what;
        EXPECT_FALSE(page->IsMultiCyclePreview()) << c.what;
        EXPECT_FALSE(window->IsPreviewing()) << c.what;
        ASSERT_TRUE(s_sim->Stall("dvr20", 0));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->PreviewEngine()->IsPreviewing(); }, 40000))
            << c.what;
        EXPECT_FALSE(window->IsPreviewing()) << c.what;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !page->IsAnyWindowWorking(); }, 40000)) << c.what;
    }
}

// Voice talk from the tree's menu is logged as started only when it started; a second choice
// stops it.
TEST_F(LiveViewOnSimulator, TreeMenuVoiceTalkAndCameraState)
{
    CMainViewMulit* page = ShowPage0();
    auto codes = [this]
    {
        std::vector<int> found;
        for (const auto& row : OperationRows())
        {
            if (row.Code == 400 || row.Code == 401)
                found.push_back(row.Code);
        }
        return found;
    };
    page->OnGroupMenuVoiceTalk(m_door->GetLSH());
    EXPECT_TRUE(codes().empty());
    EXPECT_FALSE(m_toasts.filter(QStringLiteral("Start voice talking failed.")).isEmpty());

    const unsigned int camera = StreamsOf(m_site)[0]->GetLSH();
    page->OnGroupMenuVoiceTalk(camera);
    page->OnGroupMenuVoiceTalk(camera);
    EXPECT_EQ(codes(), (std::vector<int>{400, 401}));

    // The camera state from the menu: shown centred on the page, then where the user left it.
    QWidget* state = m_container->StateWindow();
    page->OnGroupMenuShowState(camera);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(state));
    state->move(state->pos() + QPoint(40, 30));
    const QPoint moved = state->pos();
    page->OnGroupMenuShowState(camera);
    EXPECT_EQ(state->pos(), moved);
    state->hide();
}

// The camera state asked for from the menu at once after log-in, before the build made its
// window: the window is made then and shows, and the build keeps it.
TEST_F(LiveViewOnSimulator, CameraStateAskedForBeforeTheBuildMadeItsWindow)
{
    CMainViewMulit* page = ShowPage0(false);
    ASSERT_FALSE(m_container->IsBuilt());
    page->OnGroupMenuShowState(StreamsOf(m_site)[0]->GetLSH());
    QWidget* state = m_container->StateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(state));
    EXPECT_TRUE(WaitUntilBuilt());
    EXPECT_EQ(m_container->StateWindow(), state);
    state->hide();
}

// A camera dragged with the pointer from the tree onto a window starts there; dragged on to an
// empty window it moves.
TEST_F(LiveViewOnSimulator, CamerasDraggedWithThePointer)
{
    CMainViewMulit* page = ShowPage0();
    CMainviewGroupView* tree = page->Tree();
    const QModelIndex site = m_registry->GetMainviewGroupModel()->GetGroupIndex(m_site);
    tree->expand(site);
    const QModelIndex camera = m_registry->GetMainviewGroupModel()->index(2, 0, site);
    tree->scrollTo(camera);
    const QPoint from = tree->visualRect(camera).center();
    CPreviewPlayWnd* target = page->PlayWnds()[3];
    QWidget* surface = target->LiveSurface();
    // The drag runs its own loop: the pointer's way to the window is played from a timer.
    QTimer::singleShot(300, surface,
                       [surface]
                       {
                           const QPoint centre = surface->rect().center();
                           QTest::mouseMove(surface, centre - QPoint(5, 5));
                           QTest::mouseMove(surface, centre);
                           QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, centre);
                       });
    QTest::mousePress(tree->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(tree->viewport(), from + QPoint(QApplication::startDragDistance() + 4, 0));
    QTest::mouseMove(tree->viewport(), from + QPoint(QApplication::startDragDistance() + 12, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return target->IsPreviewing(); }, 10000));
    EXPECT_TRUE(target->GetPreviewStream() == StreamsOf(m_site)[2]);

    // Then from that window onto an empty one: the camera moves.
    CPreviewPlayWnd* empty = page->PlayWnds()[0];
    QWidget* emptySurface = empty->LiveSurface();
    QTimer::singleShot(300, emptySurface,
                       [emptySurface]
                       {
                           const QPoint centre = emptySurface->rect().center();
                           QTest::mouseMove(emptySurface, centre - QPoint(5, 5));
                           QTest::mouseMove(emptySurface, centre);
                           QTest::mouseRelease(emptySurface, Qt::LeftButton, Qt::NoModifier, centre);
                       });
    const QPoint start = surface->rect().center();
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(surface, start + QPoint(QApplication::startDragDistance() + 4, 0));
    QTest::mouseMove(surface, start + QPoint(QApplication::startDragDistance() + 12, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return empty->IsPreviewing(); }, 10000));
    EXPECT_TRUE(empty->GetPreviewStream() == StreamsOf(m_site)[2]);
    EXPECT_FALSE(target->IsPreviewing());
}
