// The playback window: its arithmetic as tables; its states driven by its controller's
// notifications; and, against the simulator, a window that plays a found recording, follows the
// controller through pause, speed, single frame and stop, captures, records a clip, adds a tag
// and zooms into a drawn rectangle.
#include "PlaybackSimFixture.h"

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Playback/PlaybackRemote.h"
#include "module/Playback/SynPlaybackRemote.h"
#include "module/PreviewEx/WorkStateMgr.h"
#include "module/Public/Singleton.h"
#include "platform/Vudove/Vudove.h"
#include "support/Pump.h"
#include "support/ScreenshotCheck.h"
#include "support/StallProbe.h"
#include "support/TempDir.h"
#include "support/UiThreadWatch.h"
#include "ui/playback/window/PlaybackWnd.h"
#include "ui/playback/window/PlaybackWndMath.h"
#include "ui/timewidgets/chart/LineEditDialog.h"
#include "ui/video/VideoSurface.h"
#include "ui/videowindows/PlayWndBottom.h"
#include "ui/widgets/controls/SmartMenu.h"
#include "ui/widgets/controls/VolumeButton.h"
#include "ui/widgets/dialogs/events/PlaybackRemoteEvent.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <thread>

using Dizid::CHandle;
using Dizid::CStream;
using DizidTest::PumpUntil;
using State = Dizid::PlaybackRemoteNotice::StateType;
namespace M = PlaybackWndMath;

namespace
{

int MarkedCells(const M::AnalysisScope& scope)
{
    int marked = 0;
    for (const auto& row : scope)
        for (unsigned char cell : row)
            marked += cell;
    return marked;
}

} // namespace

TEST(PlaybackWndMath, TitlesNumberWindowsInTwoDigits)
{
    const struct
    {
        unsigned int id;
        const char* prefix;
    } cases[] = {{0, " Window01:"}, {8, " Window09:"}, {9, " Window10:"}, {15, " Window16:"}};
    for (const auto& c : cases)
        EXPECT_EQ(M::WindowPrefix("Window", c.id).toStdString(), c.prefix) << c.id;
    EXPECT_EQ(M::TitleText(" Window02:", "Site", "Lobby", "").toStdString(), " Window02:Site Lobby");
    EXPECT_EQ(M::TitleText(" Window02:", "Site", "Lobby", "Synchronizing").toStdString(),
              " Window02:Site Lobby(Synchronizing)");
    const char* speeds[] = {"", "1/8x", "1/4x", "1/2x", "1x", "2x", "4x", "8x", ""};
    for (int level = -4; level <= 4; ++level)
        EXPECT_EQ(M::SpeedText(level).toStdString(), speeds[level + 4]) << level;
}

TEST(PlaybackWndMath, AreaToAnalysisScope)
{
    M::AnalysisScope scope;
    M::AnalysisScope other;
    // 704 x 576: 32-pixel cells; the whole picture marks the 22 x 18 grid, as All Area does.
    M::FillAnalysisScope(scope, {0, 0, 1, 1}, false, 704, 576);
    EXPECT_EQ(MarkedCells(scope), 22 * 18);
    M::FillAnalysisScope(other, {}, true, 704, 576);
    EXPECT_EQ(std::memcmp(scope, other, sizeof scope), 0);
    EXPECT_EQ(scope[17][21], 1);
    EXPECT_EQ(scope[18][0], 0);
    EXPECT_EQ(scope[0][22], 0);
    // The top-left quarter: columns 0..10 and rows 0..8 lie wholly inside; a reversed drag
    // gives the same grid.
    M::FillAnalysisScope(scope, {0, 0, 0.5, 0.5}, false, 704, 576);
    EXPECT_EQ(MarkedCells(scope), 11 * 9);
    EXPECT_EQ(scope[8][10], 1);
    EXPECT_EQ(scope[9][10], 0);
    M::FillAnalysisScope(other, {0.5, 0.5, 0, 0}, false, 704, 576);
    EXPECT_EQ(std::memcmp(scope, other, sizeof scope), 0);
    // Nothing drawn: nothing marked.
    M::FillAnalysisScope(scope, {}, false, 704, 576);
    EXPECT_EQ(MarkedCells(scope), 0);
}

TEST(PlaybackWndMath, DragClampsTheCurrentPointOnly)
{
    const M::tagArea area = M::DragArea(-10, 5, 150, -20, 100, 100);
    EXPECT_DOUBLE_EQ(area.left, -0.1);
    EXPECT_DOUBLE_EQ(area.top, 0.05);
    EXPECT_DOUBLE_EQ(area.right, 1.0);
    EXPECT_DOUBLE_EQ(area.bottom, 0.0);
    EXPECT_FALSE(area.IsDrawn());
    EXPECT_FALSE(M::DragArea(1, 1, 2, 2, 0, 10).IsDrawn());
}

TEST(PlaybackWndMath, ZoomOverlayLinesAndAllAreaCells)
{
    M::tagZoomLines lines = M::ZoomLines({0.25, 0.25, 0.75, 0.75}, 100, 100);
    ASSERT_EQ(lines.thin.size(), 2);
    ASSERT_EQ(lines.thick.size(), 2);
    EXPECT_EQ(lines.thin[0], QLineF(-0.5, 0.5, -0.5, -0.5));
    EXPECT_EQ(lines.thin[1], QLineF(0.5, 0.5, -0.5, 0.5));
    EXPECT_EQ(lines.thick[0], QLineF(0.5, -0.5, 0.5, 0.5));
    EXPECT_EQ(lines.thick[1], QLineF(0.5, -0.5, -0.5, -0.5));
    // The far corner stays on the last pixel.
    lines = M::ZoomLines({0, 0, 1, 1}, 100, 100);
    EXPECT_DOUBLE_EQ(lines.thick[0].x1(), 0.98);
    EXPECT_DOUBLE_EQ(lines.thick[0].y1(), -0.98);
    EXPECT_TRUE(M::ZoomLines({-1, -1, 0.5, 0.5}, 100, 100).thin.isEmpty());
    EXPECT_TRUE(M::ZoomLines({0.5, 0.5, -1, -1}, 100, 100).thick.isEmpty());

    EXPECT_EQ(M::AllAreaCells(700, 500).size(), 23 * 16);
    EXPECT_EQ(M::AllAreaCells(700, 500).last(), QRect(QPoint(669, 468), QPoint(700, 500)));
    EXPECT_TRUE(M::AllAreaCells(29, 500).isEmpty());
}

TEST(PlaybackWndMath, VideoAreaKeepsTheScale)
{
    EXPECT_EQ(M::VideoAreaRect(2, 704, 400, 1, 1), QRect(1, 1 + 20, 704, 396));
    EXPECT_EQ(M::VideoAreaRect(0, 704, 400, 1, 1), QRect(1, 1 + 18, 704, 400));
    EXPECT_EQ(M::VideoAreaRect(1, 704, 400, 1, 1), QRect(86, 19, 533, 400));
    const struct
    {
        bool playing;
        int type;
        bool taggable;
    } cases[] = {{true, 1, true},  {true, 2, true},  {true, 3, true},  {true, 4, true},
                 {true, 5, false}, {true, 6, false}, {false, 1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(M::IsTaggableFile(c.playing, c.type), c.taggable) << c.type;
}

// The window and its controller without a device: states are told by notifying the controller.
class PlaybackWndStates : public DizidTest::CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        LoginAs("root");
        m_remote = new Dizid::CPlaybackRemote;
        m_state.SetPlaybackRemote(3, m_remote);
        m_window = std::make_unique<CPlaybackWnd>(&m_state);
        m_window->setObjectName("pPlaybackWnd3");
        m_window->SetId(3);
        m_state.m_vecPlaybackWnd = {nullptr, nullptr, nullptr, m_window.get()};
        m_window->RegisterWith(m_remote);
        m_window->SetStream(m_door);
    }
    void TearDown() override
    {
        m_window.reset();
        m_state.m_pSynPlayback = nullptr;
        m_state.ClearResults();
        CBusinessTest::TearDown();
    }
    void Tell(State state)
    {
        m_remote->NotifyObservers(state, nullptr);
        QCoreApplication::processEvents();
    }
    bool Enabled(const char* button) const { return m_window->Button(button)->isEnabled(); }
    bool Shown(const char* button) const { return !m_window->Button(button)->isHidden(); }

    CPlayBackWidgetPrivate m_state;
    Dizid::CPlaybackRemote* m_remote = nullptr;
    std::unique_ptr<CPlaybackWnd> m_window;
};

// Group and camera names the client keeps (typed with accents and two-byte characters) show in
// the title as typed.
TEST_F(PlaybackWndStates, TitleShowsKeptNamesAsTyped)
{
    const QString group = QString::fromUtf8("Bâtiment Süd");
    const QString camera = QString::fromUtf8("Tür 東門");
    ASSERT_TRUE(m_hall->SetGroupName(group.toStdString()));
    ASSERT_TRUE(m_door->SetName(camera.toStdString()));
    m_window->SetStream(m_door);
    EXPECT_TRUE(m_window->Title().contains(group + " " + camera)) << m_window->Title().toStdString();
}

// A window of the 16-window layout that shows no time yet: no clock, and the title has the whole
// strip, so it is not shortened for an empty clock's room.  (A window with a time shares the strip:
// PlayTitleStrip.TheClockTakesRoomOnlyWhileItShowsATime.)
TEST_F(PlaybackWndStates, TitleAndTimeShareTheStripWithoutOverlap)
{
    const QString title = m_window->Title();
    for (const QSize& size : {QSize(190, 140), QSize(900, 600)})
    {
        m_window->resize(size);
        m_window->show();
        QCoreApplication::processEvents();
        auto* titleLabel = m_window->findChild<QLabel*>("m_pTitlelabel");
        auto* timeLabel = m_window->findChild<QLabel*>("m_pTimeLabel");
        ASSERT_TRUE(titleLabel != nullptr && timeLabel != nullptr);
        EXPECT_FALSE(titleLabel->geometry().intersects(timeLabel->geometry())) << size.width();
        for (const QLabel* label : {titleLabel, timeLabel})
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << label->text().toStdString() << " at " << size.width();
        EXPECT_FALSE(timeLabel->isVisible()) << size.width();
        EXPECT_TRUE(titleLabel->toolTip().isEmpty()) << size.width();
        EXPECT_EQ(m_window->Title(), title);
        EXPECT_EQ(titleLabel->text(), title) << size.width();
    }
}

TEST_F(PlaybackWndStates, CameraTitleAndEmptyState)
{
    EXPECT_EQ(m_window->Title().toStdString(), " Window04:Hall Door");
    EXPECT_TRUE(Enabled("m_pDownLoadBtn"));
    EXPECT_TRUE(m_window->Action("m_pPlayAction")->isEnabled());
    EXPECT_TRUE(Shown("m_pPlayBtn"));
    EXPECT_FALSE(Shown("m_pPauseBtn"));
    for (const char* button : {"m_pStopBtn", "m_pFastBtn", "m_pCaptureBtn", "m_pRecordBtn", "m_pZoomBtn"})
        EXPECT_FALSE(Enabled(button)) << button;
    EXPECT_EQ(m_window->StreamLSH(), m_door->GetLSH());

    // Reset while playing (the page drops the controller next): back to the empty state.
    Tell(State::PlaybackStarted);
    ASSERT_TRUE(Enabled("m_pStopBtn"));
    m_window->Reset();
    EXPECT_TRUE(Shown("m_pPlayBtn"));
    EXPECT_FALSE(Shown("m_pPauseBtn"));
    for (const char* button : {"m_pStopBtn", "m_pFastBtn", "m_pCaptureBtn", "m_pRecordBtn", "m_pZoomBtn"})
        EXPECT_FALSE(Enabled(button)) << button;
    EXPECT_FALSE(m_window->Action("m_pPlayAction")->isEnabled());
    EXPECT_TRUE(m_window->TimeText().isEmpty());
    EXPECT_EQ(m_window->Title().toStdString(), " Window04: ");
    EXPECT_FALSE(Enabled("m_pDownLoadBtn"));
    EXPECT_FALSE(Enabled("m_pTagBtn"));
    EXPECT_EQ(m_window->Button("m_pTagBtn")->toolTip().toStdString(), "Tag Control"); // no device to blame
    EXPECT_EQ(m_window->StreamLSH(), ~0u);
    EXPECT_EQ(m_state.m_mapToolBarState.value(3), 0);
}

// The controller's notifications turned into controls, title and operation-log rows.
TEST_F(PlaybackWndStates, NotificationsDriveTheControls)
{
    Tell(State::PlaybackStarted);
    // This camera's device offers no smart search: a grey key that says why.
    EXPECT_FALSE(Enabled("m_pSmartBtn"));
    EXPECT_EQ(m_window->Button("m_pSmartBtn")->toolTip().toStdString(),
              "This device does not offer smart search.");
    // Nor record tags: the same, never a grey key with only its name.
    EXPECT_FALSE(Enabled("m_pTagBtn"));
    EXPECT_EQ(m_window->Button("m_pTagBtn")->toolTip().toStdString(), "This device does not offer tags.");
    EXPECT_FALSE(Shown("m_pPlayBtn"));
    EXPECT_TRUE(Shown("m_pPauseBtn"));
    for (const char* button : {"m_pStopBtn", "m_pFastBtn", "m_pSlowBtn", "m_pFrameBtn", "m_pCaptureBtn",
                               "m_pRecordBtn", "m_pSoundBtn", "m_pZoomBtn"})
        EXPECT_TRUE(Enabled(button)) << button;

    // A pause asked by the user: no state text, Play offered.
    m_window->OnPause(); // not playing: refused by the controller, but the request is marked
    Tell(State::PlaybackPaused);
    EXPECT_TRUE(Shown("m_pPlayBtn"));
    EXPECT_TRUE(Enabled("m_pPlayBtn"));
    EXPECT_FALSE(Enabled("m_pCaptureBtn"));
    EXPECT_EQ(m_window->Title().toStdString(), " Window04:Hall Door");

    // Held by synchronous playback: "Synchronizing" and no Play.
    Dizid::SynPlaybackRemote sync;
    ASSERT_TRUE(sync.StartSyncPlayback());
    m_state.m_pSynPlayback = &sync;
    Tell(State::PlaybackResumed);
    EXPECT_FALSE(Enabled("m_pPlayBtn"));
    Tell(State::PlaybackPaused);
    EXPECT_EQ(m_window->Title().toStdString(), " Window04:Hall Door(Synchronizing)");
    {
        // A strip too narrow for the whole title shortens the camera name and keeps the state.
        auto* titleLabel = m_window->findChild<QLabel*>("m_pTitlelabel");
        ASSERT_NE(titleLabel, nullptr);
        m_window->resize(titleLabel->fontMetrics().horizontalAdvance(" Window04:Hal(Synchronizing)") + 20,
                         140);
        m_window->show();
        QCoreApplication::processEvents();
        const QString shown = titleLabel->text();
        ASSERT_NE(shown, m_window->Title()) << "the strip has room for the whole title";
        EXPECT_TRUE(shown.startsWith(" Window04:H")) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith("(Synchronizing)")) << shown.toStdString();
        EXPECT_LE(titleLabel->fontMetrics().horizontalAdvance(shown), titleLabel->contentsRect().width());
        EXPECT_EQ(titleLabel->toolTip(), m_window->Title());
    }
    EXPECT_FALSE(Enabled("m_pPlayBtn"));
    EXPECT_FALSE(m_window->Action("m_pPlayAction")->isEnabled());
    Tell(State::PlaybackNormal);
    EXPECT_EQ(m_window->Title().toStdString(), " Window04:Hall Door");
    sync.StopSyncPlayback();
    m_state.m_pSynPlayback = nullptr;

    Tell(State::PlaybackFrame);
    EXPECT_TRUE(Enabled("m_pPlayBtn"));
    EXPECT_FALSE(Enabled("m_pFastBtn"));
    EXPECT_TRUE(Enabled("m_pStopBtn"));

    Tell(State::ClipStarted);
    EXPECT_EQ(m_window->Button("m_pRecordBtn")->toolTip().toStdString(), "Stop Recording");
    Tell(State::ClipStopped);
    EXPECT_EQ(m_window->Button("m_pRecordBtn")->toolTip().toStdString(), "Start Recording");
    Tell(State::SoundOpened);
    EXPECT_EQ(m_window->Action("m_pSoundAction")->text().toStdString(), "Close Sound");

    m_toasts.clear();
    Tell(State::PlaybackEnded);
    EXPECT_TRUE(Shown("m_pPlayBtn"));
    EXPECT_FALSE(Enabled("m_pStopBtn"));
    EXPECT_TRUE(m_window->TimeText().isEmpty());
    EXPECT_EQ(m_toasts, QStringList{" Window04:Playback complete."});
    EXPECT_EQ(m_window->Button("m_pSmartBtn")->toolTip().toStdString(), "Smart Search");

    std::vector<int> codes;
    for (const auto& row : OperationRows())
        codes.push_back(row.Code);
    EXPECT_EQ(codes, (std::vector<int>{800, 802, 801}));
}

// A window of the synchronous group paused by the group's command (the user's pause or step,
// given in another window) offers Play and says no wait; one held by the keeping-in-step says it.
TEST_F(PlaybackWndStates, AGroupPauseIsTheUsersInEveryWindow)
{
    Dizid::SynPlaybackRemote sync;
    ASSERT_TRUE(sync.StartSyncPlayback());
    m_state.m_pSynPlayback = &sync;
    const auto lent = qScopeGuard(
        [&]
        {
            sync.StopSyncPlayback();
            m_state.m_pSynPlayback = nullptr;
        });
    Tell(State::PlaybackStarted);
    const struct
    {
        bool (*command)(Dizid::SynPlaybackRemote&);
        bool held;
    } cases[] = {{[](Dizid::SynPlaybackRemote& s) { return s.SyncPause(true); }, false},
                 {[](Dizid::SynPlaybackRemote& s) { return s.SyncFrame(); }, false},
                 {[](Dizid::SynPlaybackRemote& s) { return s.SyncNormal(); }, true},
                 {[](Dizid::SynPlaybackRemote& s) { return s.SetSyncPlaybackTime(1000); }, true}};
    for (const auto& c : cases)
    {
        c.command(sync);
        Tell(State::PlaybackPaused);
        EXPECT_EQ(m_window->Title().endsWith("(Synchronizing)"), c.held) << m_window->Title().toStdString();
        EXPECT_EQ(Enabled("m_pPlayBtn"), !c.held) << m_window->Title().toStdString();
        EXPECT_TRUE(Shown("m_pPlayBtn"));
        Tell(State::PlaybackResumed);
    }
}

// Under the application style a grey key looks grey: each kind of bar key, grabbed disabled and
// enabled, differs plainly in a share of its pixels (the speed keys once looked live while paused).
TEST_F(PlaybackWndStates, DisabledKeysLookDisabled)
{
    const QString style = QApplication::style()->name();
    QApplication::setStyle(new CDizidStyle);
    qApp->setStyleSheet(DizidStyleSheet());
    const auto restore = qScopeGuard(
        [&]
        {
            qApp->setStyleSheet(QString());
            QApplication::setStyle(style);
        });
    m_window->show();
    for (const char* key : {"m_pFastBtn", "m_pFrameBtn", "m_pCaptureBtn", "m_pSmartBtn"})
    {
        QToolButton* button = m_window->Button(key);
        button->show();
        // Drawn over the bar's dark colour, as the keys show.
        const auto shot = [button]
        {
            QImage image(button->size(), QImage::Format_RGB32);
            image.fill(QColor(46, 48, 52));
            button->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        button->setEnabled(true);
        const QImage live = shot();
        button->setEnabled(false);
        const QImage grey = shot();
        ASSERT_EQ(live.size(), grey.size()) << key;
        int changed = 0;
        for (int y = 0; y < live.height(); ++y)
            for (int x = 0; x < live.width(); ++x)
                changed += std::abs(qGray(live.pixel(x, y)) - qGray(grey.pixel(x, y))) > 24 ? 1 : 0;
        // A plainly changed picture: at least one pixel in twenty, a small icon on a plain key.
        EXPECT_GE(changed * 20, live.width() * live.height())
            << key << ": " << changed << " of " << live.width() * live.height() << " pixels changed";
    }
}

// The page's volume button serves the selected window only; the borders follow the selection.
TEST_F(PlaybackWndStates, PageVolumeButtonFollowsTheSelectedWindow)
{
    auto* other = new Dizid::CPlaybackRemote;
    m_state.SetPlaybackRemote(1, other);
    CPlaybackWnd second(&m_state);
    second.setObjectName("pPlaybackWnd1");
    second.SetId(1);
    m_state.m_vecPlaybackWnd[1] = &second;
    second.RegisterWith(other);
    CVolumeButton volume;
    QToolButton drawArea;
    CPlaybackWnd::tagPageControls controls;
    controls.drawArea = &drawArea;
    m_state.m_pVolumeButton = &volume;
    const auto lent = qScopeGuard([&] { m_state.m_pVolumeButton = nullptr; });
    m_window->SetPageControls(controls);
    second.SetPageControls(controls);

    m_window->OnSelectedThis();
    EXPECT_EQ(m_state.m_iSelectWnd, 3);
    EXPECT_TRUE(m_window->IsSelected());
    EXPECT_FALSE(volume.isEnabled());
    Tell(State::PlaybackStarted);
    EXPECT_TRUE(volume.isEnabled());
    Tell(State::SoundOpened);
    EXPECT_TRUE(volume.VoiceIsOpened());

    // Window 1 does not play: choosing it disables the button and shows its sound as off.
    second.OnSelectedThis();
    EXPECT_EQ(m_state.m_iSelectWnd, 1);
    EXPECT_FALSE(m_window->IsSelected());
    EXPECT_TRUE(second.IsSelected());
    EXPECT_FALSE(volume.isEnabled());
    EXPECT_FALSE(volume.VoiceIsOpened());
    // Window 3's later notifications leave the button to window 1.
    Tell(State::PlaybackNextFile);
    EXPECT_FALSE(volume.isEnabled());
    second.UnregisterWith(other);
}

// A notification from a core thread reaches the window's slot on the UI thread; a window deleted
// with one pending runs nothing.
TEST_F(PlaybackWndStates, NotificationsCrossToTheUiThread)
{
    QThread* ranOn = nullptr;
    int state = 0;
    QObject::connect(m_window.get(), &CPlaybackWnd::SignalPlaybackRemoteEvent, m_window.get(),
                     [&](const qDizid::CPlaybackRemoteEvent& event)
                     {
                         ranOn = QThread::currentThread();
                         state = event.GetState();
                     });
    std::thread([this] { m_remote->NotifyObservers(State::PlaybackStarted, nullptr); }).join();
    EXPECT_EQ(ranOn, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return ranOn != nullptr; }));
    EXPECT_EQ(ranOn, QCoreApplication::instance()->thread());
    EXPECT_EQ(state, int(State::PlaybackStarted));
    EXPECT_TRUE(m_window->Button("m_pStopBtn")->isEnabled());

    std::thread([this] { m_remote->NotifyObservers(State::PlaybackStopped, nullptr); }).join();
    m_window.reset();
    QCoreApplication::processEvents();
    m_remote->NotifyObservers(State::PlaybackStopped, nullptr); // no observer left
    QCoreApplication::processEvents();
}

// The context menu lists the window's entries in their groups, each as enabled as its button.
TEST_F(PlaybackWndStates, ContextMenuListsTheEntries)
{
    Tell(State::PlaybackStarted);
    QStringList entries;
    bool playEnabled = true;
    const auto menu = DizidTest::OnDialog<QMenu>(
        [&](QMenu* popup)
        {
            for (QAction* action : popup->actions())
            {
                entries << (action->isSeparator() ? "|" : action->text());
                if (action->text() == "Play")
                    playEnabled = action->isEnabled();
            }
            popup->close();
        });
    m_window->OnRightMouseResponse(QPoint());
    ASSERT_TRUE(menu.Answered());
    EXPECT_EQ(entries.join(",").toStdString(),
              "Play,Pause,Stop,Slow,Fast,Single Frame,|,Digital Zoom,|,Tag Control,Smart Search,|,Snapshot,"
              "Start Recording,Download,Open Sound,|");
    EXPECT_FALSE(playEnabled);
}

TEST_F(PlaybackWndStates, DropsOnlyCamerasDraggedInsideTheProgram)
{
    QWidget tree;
    QMimeData cameras;
    cameras.setData("Playback/Stream", QByteArray(8, '\0'));
    QMimeData text;
    text.setText("Door");
    EXPECT_TRUE(CPlaybackWnd::IsCameraDrag(&tree, m_window.get(), &cameras));
    EXPECT_FALSE(CPlaybackWnd::IsCameraDrag(nullptr, m_window.get(), &cameras)); // from outside
    EXPECT_FALSE(CPlaybackWnd::IsCameraDrag(m_window.get(), m_window.get(), &cameras));
    EXPECT_FALSE(CPlaybackWnd::IsCameraDrag(&tree, m_window.get(), &text));

    // A drop with no drag of the program behind it comes from outside: refused, no search.
    QSignalSpy searched(m_window.get(), &CPlaybackWnd::SignalSearchSelected);
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &cameras, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window.get(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(searched.count(), 0);
}

// Against the simulator: a window given a controller with the recordings of the last half hour.
class PlaybackWndOnSimulator : public DizidTest::CPlaybackSimTest
{
protected:
    static void SetUpTestSuite() { StartSimulator(DIZID_PLAYBACK_SITE); }
    void SetUp() override
    {
        CPlaybackSimTest::SetUp();
        LoginAs("root");
        auto* settings = Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg();
        std::filesystem::create_directories(m_media.Path() + "/video");
        std::filesystem::create_directories(m_media.Path() + "/capture");
        settings->SetVideoFile(m_media.Path() + "/video/");
        settings->SetCaptureFile(m_media.Path() + "/capture/");
        m_remote = new Dizid::CPlaybackRemote;
        m_remote->SetStream(m_camera);
        m_state.SetPlaybackRemote(0, m_remote);
        const long now = static_cast<long>(std::time(nullptr));
        std::vector<Dizid::CPlaybackFile*> files;
        ASSERT_TRUE(DizidTest::OffUiThread(
            [&] {
                return m_remote->FindRocordFiles(files, now - 1800, now - 300, 255, Dizid::LockedType::All,
                                                 "");
            }));
        ASSERT_FALSE(files.empty());
        m_state.m_mapRecordFiles[0] = files;
        m_window = std::make_unique<CPlaybackWnd>(&m_state);
        m_window->setObjectName("pPlaybackWnd0");
        m_window->SetId(0);
        m_state.m_vecPlaybackWnd = {m_window.get()};
        m_window->resize(400, 320);
        m_window->RegisterWith(m_remote);
        m_window->SetStream(m_camera);
        m_window->show();
    }
    void TearDown() override
    {
        m_window.reset();
        CPlaybackSimTest::TearDown();
    }
    std::vector<std::string> Files(const char* folder, const char* extension) const
    {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_media.Path() + folder))
            if (entry.path().extension() == extension)
                found.push_back(entry.path().string());
        return found;
    }
    void Click(const char* button) { m_window->Button(button)->click(); }
    bool PlayingWithPicture()
    {
        return PumpUntil([&]
                         { return m_remote->m_player.GetOSDTime() > 0 && !m_window->TimeText().isEmpty(); });
    }

    DizidTest::CTempDir m_media;
    Dizid::CPlaybackRemote* m_remote = nullptr;
    std::unique_ptr<CPlaybackWnd> m_window;
};

TEST_F(PlaybackWndOnSimulator, IntegrationPlaysAndFollowsTheController)
{
    // While the window plays the camera, the camera counts as in use.
    const auto inUse = [this]
    { return Dizid::CSingleton<Dizid::CWorkStateMgr>::Instance()->IsStreamWork(m_camera->GetLSH()); };
    EXPECT_FALSE(inUse());
    Click("m_pPlayBtn");
    ASSERT_TRUE(PlayingWithPicture());
    EXPECT_TRUE(inUse());
    EXPECT_TRUE(m_window->Button("m_pStopBtn")->isEnabled());
    EXPECT_FALSE(m_window->Button("m_pPauseBtn")->isHidden());
    // The simulator's recorder offers smart search.
    EXPECT_TRUE(m_window->Button("m_pSmartBtn")->isEnabled());
    EXPECT_EQ(m_window->Button("m_pSmartBtn")->toolTip().toStdString(), "Smart Search");

    Click("m_pFastBtn");
    EXPECT_EQ(m_remote->m_player.GetSpeedStep(), 1);
    Click("m_pSlowBtn");
    Click("m_pSlowBtn");
    EXPECT_EQ(m_remote->m_player.GetSpeedStep(), -1);

    Click("m_pPauseBtn");
    ASSERT_TRUE(PumpUntil([&] { return !m_window->Button("m_pPlayBtn")->isHidden(); }));
    EXPECT_TRUE(m_remote->m_player.Port().IsPaused());
    EXPECT_FALSE(m_window->Button("m_pCaptureBtn")->isEnabled());
    Click("m_pPlayBtn"); // playing already: back to normal speed
    ASSERT_TRUE(PumpUntil([&] { return m_window->Button("m_pPlayBtn")->isHidden(); }));
    EXPECT_EQ(m_remote->m_player.GetSpeedStep(), 0);
    EXPECT_FALSE(m_remote->m_player.Port().IsPaused());

    // Sound through the page's volume button, which serves the selected window.
    CVolumeButton volume;
    m_state.m_pVolumeButton = &volume;
    const auto lent = qScopeGuard([&] { m_state.m_pVolumeButton = nullptr; });
    Click("m_pSoundBtn");
    ASSERT_TRUE(PumpUntil([&] { return m_window->Button("m_pSoundBtn")->toolTip() == "Close Sound"; }));
    EXPECT_TRUE(m_remote->m_player.Port().HasSound());
    EXPECT_TRUE(volume.VoiceIsOpened());
    Click("m_pSoundBtn");
    ASSERT_TRUE(PumpUntil([&] { return m_window->Button("m_pSoundBtn")->toolTip() == "Open Sound"; }));
    EXPECT_FALSE(volume.VoiceIsOpened());

    Click("m_pFrameBtn");
    ASSERT_TRUE(PumpUntil([&] { return !m_window->Button("m_pFastBtn")->isEnabled(); }));
    EXPECT_TRUE(m_remote->m_player.Port().IsOneByOne());

    Click("m_pStopBtn");
    ASSERT_TRUE(PumpUntil([&] { return !m_window->Button("m_pStopBtn")->isEnabled(); }));
    EXPECT_FALSE(m_remote->m_player.IsPlayback());
    EXPECT_TRUE(m_window->TimeText().isEmpty());
    EXPECT_FALSE(inUse());
}

// A paused window offers Play and greys the keys that would do nothing (single frame, fast, slow,
// snapshot), also after a seek, which keeps the pause; after a single frame each press brings the
// next picture.
TEST_F(PlaybackWndOnSimulator, IntegrationPausedKeysFollowThePicture)
{
    const auto pausedLook = [this]
    {
        std::string wrong;
        for (const char* key : {"m_pFastBtn", "m_pSlowBtn", "m_pCaptureBtn"})
            if (m_window->Button(key)->isEnabled())
                wrong += std::string(key) + " enabled; ";
        for (const char* action : {"m_pFastAction", "m_pSlowAction", "m_pPauseAction"})
            if (m_window->Action(action)->isEnabled())
                wrong += std::string(action) + " enabled; ";
        // Paused to step: the frame key and entry stay live.
        if (!m_window->Button("m_pFrameBtn")->isEnabled() || !m_window->Action("m_pFrameAction")->isEnabled())
            wrong += "no Single Frame; ";
        if (m_window->Button("m_pPlayBtn")->isHidden() || !m_window->Button("m_pPlayBtn")->isEnabled())
            wrong += "no Play; ";
        return wrong;
    };
    Click("m_pPlayBtn");
    ASSERT_TRUE(PlayingWithPicture());
    Click("m_pPauseBtn");
    ASSERT_TRUE(PumpUntil([&] { return !m_window->Button("m_pPlayBtn")->isHidden(); }));
    EXPECT_EQ(pausedLook(), "");

    // A seek, as the page's time bar makes it off the UI thread.
    bool moved = false;
    QObject::connect(m_window.get(), &CPlaybackWnd::SignalPlaybackRemoteEvent, m_window.get(),
                     [&](const qDizid::CPlaybackRemoteEvent& notice)
                     { moved = moved || notice.GetState() == State::PlaybackNextFile; });
    const long to = m_state.m_mapRecordFiles[0].front()->m_tBeginTime + 5;
    ASSERT_TRUE(DizidTest::OffUiThread([&] { return m_remote->SetPlaybackTime(to); }));
    ASSERT_TRUE(PumpUntil([&] { return moved; }));
    ASSERT_TRUE(m_remote->m_player.Port().IsPaused());
    EXPECT_EQ(pausedLook(), "");

    // Single frames from the pause, each a new picture, for longer than the player holds in
    // its buffers.
    const auto shown = [this]
    {
        RDX_PICTURE_STATS stats{};
        RDX_GetPictureStats(m_remote->m_player.Port().GetPort(), &stats);
        return stats.shown;
    };
    const unsigned long long paused = shown();
    Click("m_pFrameBtn");
    ASSERT_TRUE(PumpUntil([&] { return shown() > paused; }, std::chrono::seconds(5)))
        << "no picture for the single frame from the pause";
    ASSERT_TRUE(PumpUntil([&] { return !m_window->Button("m_pFastBtn")->isEnabled(); }));
    EXPECT_TRUE(m_window->Button("m_pFrameBtn")->isEnabled());
    for (int press = 0; press < 100; ++press)
    {
        const unsigned long long before = shown();
        Click("m_pFrameBtn");
        ASSERT_TRUE(PumpUntil([&] { return shown() > before; }, std::chrono::seconds(5)))
            << "no picture for single frame " << press;
    }
}

// The pointer over a window with a camera opens its bar (play, then pause and the speed keys)
// and, while it plays, the speed beside it: two Fast steps read "4x".
TEST_F(PlaybackWndOnSimulator, IntegrationPointerShowsTheBarAndTheSpeed)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(m_window.get(), &enter);
    ASSERT_TRUE(m_window->Bottom()->isVisible());
    EXPECT_TRUE(m_window->Button("m_pPlayBtn")->isVisible());
    Click("m_pPlayBtn");
    ASSERT_TRUE(PlayingWithPicture());
    ASSERT_TRUE(PumpUntil([&] { return m_window->Button("m_pPauseBtn")->isVisible(); }));
    Click("m_pFastBtn");
    Click("m_pFastBtn");
    EXPECT_TRUE(m_window->IsSpeedLabelShown());
    EXPECT_EQ(m_window->SpeedLabelText().toStdString(), "4x");
}

// In synchronous playback a window that starts joins the pace of the last other window of 0..3
// that holds a camera.
TEST_F(PlaybackWndOnSimulator, IntegrationSyncStartTakesThePaceOfTheOthers)
{
    CHandle<CStream> second;
    for (const auto& stream : StreamsOf(m_site))
        if (second.Empty() && !StreamIsZeroChannel(stream) && stream->GetLSH() != m_camera->GetLSH())
            second = stream;
    ASSERT_FALSE(second.Empty());
    auto* other = new Dizid::CPlaybackRemote;
    other->SetStream(second);
    m_state.SetPlaybackRemote(2, other);
    const long now = static_cast<long>(std::time(nullptr));
    std::vector<Dizid::CPlaybackFile*> files;
    ASSERT_TRUE(DizidTest::OffUiThread(
        [&]
        { return other->FindRocordFiles(files, now - 1800, now - 300, 255, Dizid::LockedType::All, ""); }));
    CPlaybackWnd window2(&m_state);
    window2.setObjectName("pPlaybackWnd2");
    window2.SetId(2);
    m_state.m_vecPlaybackWnd = {m_window.get(), nullptr, &window2};
    window2.RegisterWith(other);
    window2.SetStream(second);
    window2.Button("m_pPlayBtn")->click();
    ASSERT_TRUE(PumpUntil([&] { return other->m_player.GetOSDTime() > 0; }));
    window2.Button("m_pFastBtn")->click();
    window2.Button("m_pFastBtn")->click();
    ASSERT_EQ(other->m_player.GetSpeedStep(), 2);

    Dizid::SynPlaybackRemote sync;
    ASSERT_TRUE(sync.StartSyncPlayback());
    m_state.m_pSynPlayback = &sync;
    Click("m_pPlayBtn");
    EXPECT_TRUE(m_remote->m_player.IsPlayback());
    EXPECT_EQ(m_remote->m_player.GetSpeedStep(), 2);
    sync.StopSyncPlayback();
    m_state.m_pSynPlayback = nullptr;
    window2.UnregisterWith(other);
}

// A snapshot and a clip land in the configured folders, each with its catalogue key in its row.
TEST_F(PlaybackWndOnSimulator, IntegrationSnapshotAndClipLandWithTheirRows)
{
    Click("m_pPlayBtn");
    ASSERT_TRUE(PlayingWithPicture());
    Click("m_pCaptureBtn");
    ASSERT_EQ(Files("/capture", ".jpg").size(), 1u);

    Click("m_pRecordBtn");
    ASSERT_TRUE(PumpUntil([&] { return m_window->Button("m_pRecordBtn")->toolTip() == "Stop Recording"; }));
    const time_t shown = m_remote->m_player.GetOSDTime();
    ASSERT_TRUE(PumpUntil([&] { return m_remote->m_player.GetOSDTime() >= shown + 2; }));
    Click("m_pRecordBtn");
    ASSERT_TRUE(PumpUntil([&] { return m_window->Button("m_pRecordBtn")->toolTip() == "Start Recording"; }));
    ASSERT_TRUE(PumpUntil([&] { return !Files("/video", ".mp4").empty() && m_toasts.size() >= 1; }));
    EXPECT_TRUE(m_toasts.last().endsWith(".mp4")) << m_toasts.join("|").toStdString();

    const auto rows = OperationRows();
    std::vector<int> codes;
    for (const auto& row : rows)
        codes.push_back(row.Code);
    EXPECT_EQ(codes, (std::vector<int>{800, 806, 802, 803}));
    const auto pictures = Column(Database(), "SELECT LSH FROM TInfo_SnapshotFile");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(rows[1].IsSnapshot);
    EXPECT_EQ(rows[1].Snapshot, uint32_t(std::stoul(pictures[0])));
    const auto clips = Column(Database(), "SELECT LSH FROM TInfo_ClipFile");
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(Column(Database(), "SELECT ClipFileLSH FROM TLog_Operation WHERE LogType = 803"),
              std::vector<std::string>{clips[0]});
}

// A clip stops at the tick that finds the video folder unusable, with one notice; a press of
// Record then only shows the notice again.
TEST_F(PlaybackWndOnSimulator, IntegrationClipStoppedByTheDiskCheck)
{
    Click("m_pPlayBtn");
    ASSERT_TRUE(PlayingWithPicture());
    Click("m_pRecordBtn");
    ASSERT_TRUE(PumpUntil([&] { return m_remote->m_player.IsClipping(); }));
    m_rows.clear();
    // A relative folder cannot be measured: the check answers "query failed".
    auto* settings = Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg();
    ASSERT_TRUE(settings->SetVideoFile("relative/video/"));
    ASSERT_TRUE(PumpUntil([&] { return m_window->Button("m_pRecordBtn")->toolTip() == "Start Recording"; }));
    EXPECT_TRUE(
        PumpUntil([&] { return !m_remote->m_player.IsClipping(); })); // the player stops on its thread
    ASSERT_TRUE(PumpUntil([&] { return !m_rows.isEmpty(); }));
    QTest::qWait(400); // a tick later: no second notice
    EXPECT_EQ(m_rows, QStringList{"Get hard device information failed."});

    Click("m_pRecordBtn");
    EXPECT_FALSE(m_remote->m_player.IsClipping());
    EXPECT_EQ(m_rows.size(), 2);
}

// A default tag goes to the device at the picture time and onto the window's time-bar rows; a
// drawn rectangle zooms and is drawn by the draw function while dragged.
TEST_F(PlaybackWndOnSimulator, IntegrationTagAndZoom)
{
    QSignalSpy addTag(m_window.get(), &CPlaybackWnd::SignalEnableAddTag);
    Click("m_pPlayBtn");
    ASSERT_TRUE(PlayingWithPicture());
    ASSERT_FALSE(addTag.isEmpty()); // the device keeps tags and a device recording plays
    EXPECT_TRUE(addTag.last().first().toBool());
    EXPECT_TRUE(m_window->Button("m_pTagBtn")->isEnabled());
    const long at = m_remote->m_player.GetOSDTime();
    m_window->OnAddDefaultTag();
    ASSERT_EQ(m_state.m_mapTagFiles.value(0).size(), 1u);
    EXPECT_NEAR(m_state.m_mapTagFiles.value(0).front()->m_tBeginTime, at, 2);
    ASSERT_EQ(m_state.m_mapTagSegments.value(0).size(), 1);
    EXPECT_EQ(m_state.m_mapTagSegments.value(0).front().GetData(132).toInt(), 101);

    // A named tag: playback waits in pause while the name is typed and runs on afterwards.
    const auto named = DizidTest::OnDialog<CLineEditDialog>(
        [this](CLineEditDialog* dialog)
        {
            EXPECT_TRUE(m_remote->m_player.Port().IsPaused());
            dialog->NameField()->setText("Front door");
            dialog->accept();
        });
    m_window->OnAddCustomTag();
    ASSERT_TRUE(named.Answered());
    ASSERT_EQ(m_state.m_mapTagFiles.value(0).size(), 2u);
    EXPECT_EQ(m_state.m_mapTagSegments.value(0).size(), 2);
    EXPECT_FALSE(m_remote->m_player.Port().IsPaused());
    Click("m_pZoomBtn");
    ASSERT_TRUE(m_window->IsDigitalZoom());
    QWidget* area = m_window->VideoArea();
    const QPointF from(area->width() * 0.25, area->height() * 0.25);
    const QPointF to(area->width() * 0.75, area->height() * 0.75);
    QMouseEvent press(QEvent::MouseButtonPress, from, area->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(area, &press);
    QMouseEvent move(QEvent::MouseMove, to, area->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(area, &move);
    EXPECT_NEAR(m_window->Area().right, 0.75, 0.01);
    QImage picture(area->size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        m_window->DrawRectWithOpenGL(&painter);
    }
    int drawn = 0;
    for (int x = int(to.x()) - 3; x <= int(to.x()) + 2; ++x)
        drawn += picture.pixelColor(x, area->height() / 2) == QColor(169, 172, 172) ? 1 : 0;
    EXPECT_GE(drawn, 1);
    QMouseEvent release(QEvent::MouseButtonRelease, to, area->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(area, &release);
    EXPECT_FALSE(m_window->Area().IsDrawn());
    EXPECT_TRUE(m_toasts.isEmpty()) << m_toasts.join("|").toStdString(); // the region was taken
    Click("m_pZoomBtn");
    EXPECT_FALSE(m_window->IsDigitalZoom());

    // The device keeps both tags (a new search replaces the records the window holds).
    m_state.m_mapTagFiles.clear();
    std::vector<Dizid::CPlaybackFile*> onDevice;
    ASSERT_TRUE(
        DizidTest::OffUiThread([&] { return m_remote->FindLabelFiles(onDevice, at - 60, at + 60, ""); }));
    ASSERT_EQ(onDevice.size(), 2u);
    EXPECT_TRUE(onDevice[0]->m_strFileName == "Front door" || onDevice[1]->m_strFileName == "Front door");
}

// The site's recordings change with the clock; here nearly every slot is a motion recording, so
// that the half hour played holds hits apart from each other whenever the tests run.
class PlaybackWndOnMotionSite : public PlaybackWndOnSimulator
{
protected:
    static void SetUpTestSuite()
    {
        StartSimulator(Dizid::Test::CDevSimProcess::TestProfile("playback-motion-site.xml"));
    }
};

// Next and Previous Event while the recorder answers later than the time-out: the window answers
// all along (its seek runs under the busy box, no device call on the UI thread) and the notice says
// that the device did not answer in time; once it answers, Next reaches the hit.
TEST_F(PlaybackWndOnMotionSite, IntegrationSmartHitsOnAStalledDeviceSayItDidNotAnswer)
{
    Click("m_pPlayBtn");
    ASSERT_TRUE(PlayingWithPicture());
    m_window->OnDrawFullScreen();
    m_state.m_iSensitivity = 3;
    const long now = static_cast<long>(std::time(nullptr));
    m_state.m_tmSearchStart = now - 1800;
    m_state.m_tmSearchStop = now - 300;
    m_window->OnAnalysis();
    std::vector<long> hits;
    for (const Dizid::CPlaybackFile* hit : m_state.m_mapSmartFiles.value(0))
        hits.push_back(hit->m_tBeginTime);
    std::sort(hits.begin(), hits.end());
    ASSERT_GE(hits.size(), 2u);
    const long last = hits.back();
    ASSERT_TRUE(DizidTest::OffUiThread([&] { return m_remote->SetPlaybackTime(last + 5); }));
    ASSERT_TRUE(PumpUntil([&] { return m_remote->HasPrevSmartFile(m_remote->m_player.GetOSDTime()); }));
    const long shown = m_remote->m_player.GetOSDTime();
    ASSERT_TRUE(DizidTest::OffUiThread([&] { return m_remote->SetPlaybackTime(hits.front() - 20); }));
    ASSERT_TRUE(PumpUntil([&] { return m_remote->HasNextSmartFile(m_remote->m_player.GetOSDTime()); }));

    int ticks = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&ticks] { ++ticks; });
    beat.start(50);
    for (const bool next : {true, false})
    {
        ASSERT_TRUE(s_sim->Stall("dvr1", 8000));
        const auto unstall = qScopeGuard([] { s_sim->Stall("dvr1", 0); });
        m_toasts.clear();
        ticks = 0;
        if (next)
            m_window->OnDynamicNext();
        else
            m_window->OnDynamicPrevious();
        ASSERT_TRUE(PumpUntil([&] { return !m_toasts.isEmpty(); }, std::chrono::seconds(30)));
        EXPECT_GT(ticks, 20) << "the window did not answer while the device held the seek";
        for (const QString& toast : m_toasts)
            EXPECT_TRUE(toast.contains("did not answer in time")) << toast.toStdString();
        ASSERT_TRUE(s_sim->Stall("dvr1", 0));
        ASSERT_TRUE(PumpUntil([&] { return !DizidTest::HoldsStalledAnswer(*s_sim, "dvr1"); }));
        // Playing again from where it was before the next try.
        ASSERT_TRUE(DizidTest::OffUiThread(
            [&] { return m_remote->SetPlaybackTime(next ? shown : hits.front() - 20); }));
        ASSERT_TRUE(PlayingWithPicture());
    }
    m_toasts.clear();
    m_window->OnDynamicNext();
    EXPECT_TRUE(m_toasts.isEmpty()) << m_toasts.join("|").toStdString();
    EXPECT_TRUE(PumpUntil([&] { return m_remote->m_player.GetOSDTime() >= hits.front(); }));
}

// A smart search needs an area; over All Area it runs under the busy box, puts its hits on the
// window's row and clears the area.  The download dialog is made once and shown again.
TEST_F(PlaybackWndOnMotionSite, IntegrationSmartSearchAndDownloadDialog)
{
    m_window->OnAnalysis();
    EXPECT_EQ(m_toasts, QStringList{"Draw the search area first."});
    EXPECT_FALSE(m_state.m_mapSmartFiles.contains(0));

    Click("m_pPlayBtn");
    ASSERT_TRUE(PlayingWithPicture());
    m_window->OnDrawFullScreen();
    ASSERT_TRUE(m_window->IsAllArea());
    m_state.m_iSensitivity = 3;
    // Over the span the window's recordings were searched in.
    const long now = static_cast<long>(std::time(nullptr));
    m_state.m_tmSearchStart = now - 1800;
    m_state.m_tmSearchStop = now - 300;
    m_window->OnAnalysis();
    EXPECT_TRUE(m_state.m_mapSmartFiles.contains(0));
    EXPECT_EQ(m_state.m_iSearchStartWnd, 0);
    EXPECT_EQ(m_state.m_iSearchCount, 1);
    EXPECT_FALSE(m_window->IsAllArea());
    EXPECT_EQ(MarkedCells(m_window->GetAnalysisScope()), 0);

    // The hit keys seek to the next and the previous hit; each seek opens the device's stream
    // again and waits for its header, so it runs under the busy box (a wait on the UI thread
    // fails the test).
    std::vector<long> hits;
    for (const Dizid::CPlaybackFile* hit : m_state.m_mapSmartFiles.value(0))
        hits.push_back(hit->m_tBeginTime);
    std::sort(hits.begin(), hits.end());
    ASSERT_GE(hits.size(), 2u);
    const long shown = m_remote->m_player.GetOSDTime();
    const auto after = std::find_if(hits.begin(), hits.end(), [shown](long hit) { return hit > shown + 5; });
    ASSERT_NE(after, hits.end()) << "no hit after the picture's time " << shown;
    m_toasts.clear();
    m_window->OnDynamicNext();
    EXPECT_TRUE(m_toasts.isEmpty()) << m_toasts.join("|").toStdString();
    ASSERT_TRUE(PumpUntil([&] { return m_remote->m_player.GetOSDTime() >= *after; }));
    if (after != hits.begin())
    {
        // A hit that ended within the look-aside before the time shown counts as the one shown;
        // the picture plays on until there is a previous one (the simulator's hits may lie close).
        ASSERT_TRUE(PumpUntil([&] { return m_remote->HasPrevSmartFile(m_remote->m_player.GetOSDTime()); },
                              std::chrono::seconds(30)))
            << "no previous hit over hits from " << ::testing::PrintToString(hits);
        const long at = m_remote->m_player.GetOSDTime();
        m_window->OnDynamicPrevious();
        EXPECT_TRUE(m_toasts.isEmpty()) << m_toasts.join("|").toStdString();
        EXPECT_TRUE(PumpUntil([&] { return m_remote->m_player.GetOSDTime() < at; }))
            << "from " << at << " over hits from " << ::testing::PrintToString(hits);
    }

    // From the start of the last hit there is no next one: the tick greys the page's Next key
    // and the menu's Next entry, and a Next asked anyway reaches no device and shows no fault.
    QWidget previousKey;
    QWidget nextKey;
    m_window->SetPageControls({nullptr, nullptr, &previousKey, &nextKey, nullptr, nullptr});
    m_state.SetSelectWnd(0);
    auto* menu = m_window->findChild<CSmartMenu*>();
    ASSERT_NE(menu, nullptr);
    QAction* nextEntry = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == "Next Event")
            nextEntry = action;
    ASSERT_NE(nextEntry, nullptr);
    const auto ticked = [&]
    { return QDateTime::fromString(m_window->TimeText(), "yyyy-MM-dd hh:mm:ss").toSecsSinceEpoch(); };
    if (hits[1] - hits[0] > 20)
    {
        // Before the second hit the tick offers Next.
        nextKey.setEnabled(false);
        ASSERT_TRUE(DizidTest::OffUiThread([&] { return m_remote->SetPlaybackTime(hits[0]); }));
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                const long at = ticked();
                return at >= hits[0] && at + 6 < hits[1] && nextKey.isEnabled();
            }));
        EXPECT_TRUE(nextEntry->isEnabled());
    }
    const long last = hits.back();
    ASSERT_TRUE(DizidTest::OffUiThread([&] { return m_remote->SetPlaybackTime(last); }));
    ASSERT_TRUE(PumpUntil([&] { return ticked() >= last; }));
    EXPECT_FALSE(nextKey.isEnabled()) << "shown " << ticked() << ", last hit from " << last;
    EXPECT_FALSE(nextEntry->isEnabled());

    // The page's keys follow the selection at once, not at the chosen window's next tick: a
    // window that does not play offers no hit, and this window's own come back with it.
    ASSERT_TRUE(previousKey.isEnabled());
    CPlaybackWnd idle(&m_state);
    idle.setObjectName("pPlaybackWnd1");
    idle.SetId(1);
    idle.SetPageControls({nullptr, nullptr, &previousKey, &nextKey, nullptr, nullptr});
    m_state.m_vecPlaybackWnd.append(&idle);
    const auto dropIdle = qScopeGuard([&] { m_state.m_vecPlaybackWnd.removeAll(&idle); });
    idle.OnSelectedThis();
    EXPECT_FALSE(previousKey.isEnabled());
    EXPECT_FALSE(nextKey.isEnabled());
    m_window->OnSelectedThis();
    EXPECT_TRUE(previousKey.isEnabled());
    EXPECT_FALSE(nextKey.isEnabled());
    m_toasts.clear();
    m_window->OnDynamicNext();
    EXPECT_TRUE(m_toasts.isEmpty()) << m_toasts.join("|").toStdString();

    Click("m_pDownLoadBtn");
    CPlaybackDownLoad* dialog = m_window->DownLoadDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    dialog->hide();
    Click("m_pDownLoadBtn");
    EXPECT_EQ(m_window->DownLoadDialog(), dialog);
    EXPECT_TRUE(dialog->isVisible());
    m_window->Reset();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(m_window->Button("m_pDownLoadBtn")->isEnabled());
}

TEST_F(PlaybackWndOnSimulator, IntegrationRefusedWithoutThePlaybackRight)
{
    LoginAs("op");
    m_toasts.clear();
    Click("m_pPlayBtn");
    EXPECT_FALSE(m_remote->m_player.IsPlayback());
    ASSERT_EQ(m_toasts.size(), 1);
    EXPECT_TRUE(m_toasts[0].endsWith(" No remote playback privilege.")) << m_toasts[0].toStdString();
}

// Under the application style: a window playing a recording with its bar shown, saved for the
// screenshot tour.
TEST_F(PlaybackWndOnSimulator, IntegrationScreenshotOfAPlayingWindow)
{
    const QString style = QApplication::style()->name();
    QApplication::setStyle(new CDizidStyle);
    qApp->setStyleSheet(DizidStyleSheet());
    m_window->resize(480, 360);
    m_window->SetScaleType(1);
    Click("m_pPlayBtn");
    ASSERT_TRUE(PlayingWithPicture());
    Click("m_pFastBtn");
    ASSERT_TRUE(PumpUntil([&] { return m_window->VideoArea()->PaintedPictures() > 3; }));

    // The bar floats over the frame's lower edge as a window of its own: drawn in its place.
    CPlayWndBottom* bar = m_window->Bottom();
    bar->setFixedSize(m_window->width() - 2, 28);
    bar->show();
    QCoreApplication::processEvents();
    QImage shot = m_window->grab().toImage();
    {
        QPainter painter(&shot);
        painter.drawImage(QPoint(1, m_window->height() - 1 - 28), bar->grab().toImage());
    }
    bar->hide();
    qApp->setStyleSheet(QString());
    QApplication::setStyle(style);
    ASSERT_TRUE(QDir().mkpath(DIZID_SCREENSHOT_DIR));
    EXPECT_TRUE(shot.save(QDir(DIZID_SCREENSHOT_DIR).filePath("playback-window.png")));
    EXPECT_FALSE(DizidTest::IsSingleColour(shot));
}
