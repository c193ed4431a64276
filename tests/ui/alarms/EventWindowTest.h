#pragma once

#include <QObject>

namespace DizidTest
{
class CAlarmCoreFixture;
}

// The event playback window without a player: title, clock, layout, player states, sound states,
// the window group and the clip log row.
class EventWindowTest : public QObject
{
    Q_OBJECT
public:
    explicit EventWindowTest(DizidTest::CAlarmCoreFixture& core) : m_core(core) {}

private slots:
    void titleFollowsPauseKinds();
    void clockAndStopState();
    void pictureKeepsTheScaleAspect_data();
    void pictureKeepsTheScaleAspect();
    void soundLookFollowsThePlayer();
    void groupSelectsAndOffersChannels();
    void savedClipIsLoggedWithItsKey();
    void eventPageFollowsTheDisplayScale();

private:
    DizidTest::CAlarmCoreFixture& m_core;
};
