#pragma once

#include <QObject>

// The event playback window on its own (no player): title, clock, layout and player states.
class EventWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void titleFollowsPauseKinds();
    void clockAndStopState();
    void pictureKeepsTheScaleAspect_data();
    void pictureKeepsTheScaleAspect();
};
