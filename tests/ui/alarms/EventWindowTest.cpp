#include "EventWindowTest.h"
#include "AlarmCoreFixture.h"

#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Playback/StreamPlayer.h"
#include "module/Public/Singleton.h"
#include "support/TestDatabase.h"
#include "ui/alarms/playwnd/EventPlaybackPlayWnd.h"
#include "ui/alarms/search/EventSearch.h"
#include "ui/video/VideoSurface.h"
#include "ui/videowindows/PlayWndGroup.h"
#include "ui/widgets/base/CutTexts.h"

#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <array>
#include <cstring>

namespace
{
using State = Dizid::CObservableStreamPlayer::StateType;
}

void EventWindowTest::titleFollowsPauseKinds()
{
    CEventPlaybackPlayWnd window;
    window.SetId(0);
    QCOMPARE(window.Title(), QString(" Window01:"));
    window.SetGroupAndStreamName("G", "Cam");
    QCOMPARE(window.Title(), QString(" Window01:G Cam"));
    window.ApplyPlayerState(State::PlaybackStarted);
    window.ApplyPlayerState(State::Paused); // held for the other windows
    QCOMPARE(window.Title(), QString(" Window01:G Cam(Synchronizing)"));
    QVERIFY(!window.Button("m_pBtnCapture")->isEnabled());
    window.ApplyPlayerState(State::Resumed);
    QCOMPARE(window.Title(), QString(" Window01:G Cam"));
    QVERIFY(window.Button("m_pBtnCapture")->isEnabled());
    window.OnPause(); // the user's pause shows no suffix, the next hold does again
    window.ApplyPlayerState(State::Paused);
    QCOMPARE(window.Title(), QString(" Window01:G Cam"));
    window.ApplyPlayerState(State::Paused);
    QCOMPARE(window.Title(), QString(" Window01:G Cam(Synchronizing)"));
    window.Reset();
    QCOMPARE(window.Title(), QString(" Window01:"));
}

void EventWindowTest::clockAndStopState()
{
    CEventPlaybackPlayWnd window;
    window.SetId(2);
    QCOMPARE(window.TimeText(), QString());
    const QDateTime at(QDate(2026, 12, 13), QTime(8, 30, 5));
    window.SetOSDTime(long(at.toSecsSinceEpoch()));
    QCOMPARE(window.TimeText(), QString("2026-12-13 08:30:05"));
    window.SetOSDTime(-1);
    QCOMPARE(window.TimeText(), QString("2026-12-13 08:30:05"));
    window.ApplyPlayerState(State::PlaybackStarted);
    QVERIFY(window.Button("m_pBtnRecord")->isEnabled());
    window.ApplyPlayerState(State::ClipStarted);
    QCOMPARE(window.Button("m_pBtnRecord")->toolTip(), QString("Stop Recording"));
    window.ApplyPlayerState(State::ClipStopped);
    QCOMPARE(window.Button("m_pBtnRecord")->toolTip(), QString("Start Recording"));
    window.ApplyPlayerState(State::PlaybackStopped);
    QCOMPARE(window.TimeText(), QString());
    QVERIFY(!window.Button("m_pBtnRecord")->isEnabled());
    QVERIFY(!window.Button("m_pBtnCapture")->isEnabled());
}

// A window too narrow for its title: the title ends short of the clock, shortened with its
// whole text as tip, and nothing on the strip is cut or covered (the window's bar buttons lay at
// its corner over the title's first letter); wide again, it shows whole.
void EventWindowTest::titleStripShortensBesideTheClock()
{
    CEventPlaybackPlayWnd window;
    window.SetId(0);
    window.resize(260, 200);
    window.show();
    const QString title(" Window01:Loading bay north dvr1_Camera01 (east gate)");
    window.SetGroupAndStreamName("Loading bay north", "dvr1_Camera01 (east gate)");
    QCOMPARE(window.Title(), title);
    const auto* strip = window.findChild<QLabel*>("m_pTitlelabel");
    const auto* clock = window.findChild<QLabel*>("m_pTimeLabel");
    QVERIFY(strip->geometry().right() < clock->geometry().left());
    QCOMPARE(clock->geometry().right(),
             window.width() - 1 - (window.width() - window.VideoArea()->width()) / 2);
    QVERIFY2(strip->text().endsWith(QChar(0x2026)), qPrintable(strip->text()));
    QCOMPARE(strip->toolTip(), title);
    QVERIFY2(qDizid::CutTexts(&window).isEmpty(), qPrintable(qDizid::CutTexts(&window).join("\n")));

    window.resize(900, 400);
    QCOMPARE(strip->text(), title);
    QVERIFY(strip->toolTip().isEmpty());
    QCOMPARE(qDizid::CutTexts(&window), QStringList());
}

void EventWindowTest::pictureKeepsTheScaleAspect_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QRect>("picture");
    QTest::newRow("fill") << 0 << QRect(1, 19, 660, 400);
    QTest::newRow("16:9") << 2 << QRect(1, 19 + 14, 660, 371);
    QTest::newRow("4:3") << 1 << QRect(1 + 63, 19, 533, 400);
}

void EventWindowTest::pictureKeepsTheScaleAspect()
{
    QFETCH(int, type);
    QFETCH(QRect, picture);
    CEventPlaybackPlayWnd window;
    window.resize(662, 420); // a 660 x 400 video area under the title strip
    window.SetScaleType(type);
    QCOMPARE(window.VideoArea()->geometry(), picture);
}

// The Sound button follows the player's notices and tells the page; a stop disables it.
void EventWindowTest::soundLookFollowsThePlayer()
{
    CEventPlaybackPlayWnd window;
    window.SetId(1);
    QToolButton* sound = window.Button("m_pBtnSound");
    QVERIFY(sound != nullptr && !sound->isEnabled());
    QSignalSpy enabled(&window, &CEventPlaybackPlayWnd::SignalVoiceEnableChanded);
    QSignalSpy voice(&window, &CEventPlaybackPlayWnd::SignalVoiceStateChanged);
    window.ApplyPlayerState(State::PlaybackStarted);
    QVERIFY(sound->isEnabled());
    QCOMPARE(enabled.takeLast(), (QList<QVariant>{1, true}));
    window.ApplyPlayerState(State::SoundOpened);
    QCOMPARE(sound->toolTip(), QString("Close Sound"));
    QCOMPARE(voice.takeLast(), (QList<QVariant>{1, true}));
    window.ApplyPlayerState(State::SoundClosed); // taken by another window
    QCOMPARE(sound->toolTip(), QString("Open Sound"));
    QCOMPARE(voice.takeLast(), (QList<QVariant>{1, false}));
    window.ApplyPlayerState(State::PlaybackStopped);
    QVERIFY(!sound->isEnabled());
    QCOMPARE(enabled.takeLast(), (QList<QVariant>{1, false}));
    window.OnOpenVoice(); // no player: nothing
    QVERIFY(voice.isEmpty());
}

// The group numbers its windows, moves the yellow border to the window pressed or used, and
// holds the linked channels the windows offer.
void EventWindowTest::groupSelectsAndOffersChannels()
{
    std::array<CEventPlaybackPlayWnd, 4> windows;
    CPlayWndGroup group;
    group.AddPlay({&windows[0], &windows[1], &windows[2], &windows[3]});
    QCOMPARE(windows[3].Title(), QString(" Window04:"));
    QCOMPARE(group.GetFocusId(), -1);
    QSignalSpy clicked(&group, &CPlayWndGroup::Clicked);
    group.NextSelectState(&windows[0]);
    QTest::mousePress(&windows[2], Qt::LeftButton);
    QCOMPARE(group.GetFocusId(), 2);
    QVERIFY(windows[2].IsSelected() && !windows[0].IsSelected());
    windows[1].OnDownLoad(); // no camera: nothing but the selection
    QCOMPARE(group.GetFocusId(), 1);
    QCOMPARE(clicked.size(), 3);
    QCOMPARE(clicked.last().first().toInt(), 1);

    // With no other channel linked the switch key's menu says so in a greyed entry.
    const auto entries = [&windows]
    {
        QMenu menu;
        windows[0].FillChannelMenu(&menu);
        QStringList shown;
        for (const QAction* action : menu.actions())
            shown << action->text() + (action->isEnabled() ? "" : " (greyed)");
        return shown;
    };
    QVERIFY(windows[0].OfferedChannels().empty());
    QCOMPARE(entries(), QStringList{"No other linked channel (greyed)"});
    group.SetAllPerIndex({3, 5}, {});
    QCOMPARE(windows[0].OfferedChannels(), (std::vector<unsigned int>{3, 5}));
    QCOMPARE(entries(), (QStringList{"Channel_3", "Channel_5"}));
}

// Log 803 of a saved clip carries the catalogue key that came with the notice; its path is shown.
void EventWindowTest::savedClipIsLoggedWithItsKey()
{
    CEventPlaybackPlayWnd window;
    window.SetId(0);
    Dizid::tagClipFileData clip;
    clip.LSH = 4321;
    std::strcpy(clip.FilePath, "/clips/20261213/G_Cam_clip.mp4");
    m_core.m_toasts.clear();
    window.ApplyPlayerState(State::ClipSaved, &clip);
    QVERIFY(m_core.m_toasts.contains(QString(clip.FilePath)));
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->ExecuteCmd();
    const auto keys = DizidTest::QueryColumn(
        m_core.DatabasePath(), "SELECT IsClip || ':' || ClipFileLSH FROM TLog_Operation WHERE LogType = 803");
    QCOMPARE(keys, std::vector<std::string>{"1:4321"});
}

// The page's four windows take the system's display scale when built and again when the options
// dialog reports a new one (it finds the slot by its name).
void EventWindowTest::eventPageFollowsTheDisplayScale()
{
    using Scale = Dizid::tagSystemParamData::DisplayScales;
    Dizid::CSystemCfg& settings = *Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemCfg();
    const Scale before = settings.GetData().DisplayScale;
    settings.SetDisplayScale(Scale(1));
    CEventSearch page;
    const auto aspects = [&page]
    {
        QList<QSize> sizes;
        for (size_t i = 0; i < 4; ++i)
        {
            int width = 0;
            int height = 0;
            page.Window(i)->GetStreamSize(width, height);
            sizes << QSize(width, height);
        }
        return sizes;
    };
    QCOMPARE(aspects(), QList<QSize>(4, QSize(4, 3)));
    settings.SetDisplayScale(Scale(2));
    QVERIFY(page.metaObject()->indexOfSlot("OnDisplayScaleChanged()") >= 0);
    QVERIFY(QMetaObject::invokeMethod(&page, "OnDisplayScaleChanged"));
    QCOMPARE(aspects(), QList<QSize>(4, QSize(16, 9)));
    settings.SetDisplayScale(before);
}
