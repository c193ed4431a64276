#include "EventWindowTest.h"

#include "module/Playback/StreamPlayer.h"
#include "ui/alarms/playwnd/EventPlaybackPlayWnd.h"
#include "ui/video/VideoSurface.h"

#include <QDateTime>
#include <QToolButton>
#include <QtTest>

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
    QCOMPARE(window.TimeText(), QString("0000-00-00 00:00:00"));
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
    QCOMPARE(window.TimeText(), QString("0000-00-00 00:00:00"));
    QVERIFY(!window.Button("m_pBtnRecord")->isEnabled());
    QVERIFY(!window.Button("m_pBtnCapture")->isEnabled());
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
