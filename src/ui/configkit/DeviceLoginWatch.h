// Tells an open dialog when its device goes away and when it is back with a new log-in: the
// device list logs a device in again within about a second, so a look every half second lets
// a page say "offline" plainly and read again once the device is back.  The look reads the
// device lists only (no device call).  UI thread.
#pragma once

#include "ui/configkit/DeviceLogin.h"

#include <QObject>
#include <QTimer>

class CDeviceLoginWatch : public QObject
{
    Q_OBJECT
public:
    explicit CDeviceLoginWatch(CDeviceLogin login, QObject* parent = nullptr, int intervalMs = 500);

    const CDeviceLogin& Login() const { return m_login; }
    // The id at the last look; -1 while away.
    int LastId() const { return m_lastId; }
    // Looks now (also on every tick).
    void Look();

signals:
    void SignalAway();
    // Back, or logged in again under another id: what a page read before may be stale.
    void SignalBack(int loginId);

private:
    CDeviceLogin m_login;
    QTimer m_timer;
    int m_lastId;
};
