#include "ui/configkit/DeviceLoginWatch.h"

CDeviceLoginWatch::CDeviceLoginWatch(CDeviceLogin login, QObject* parent, int intervalMs)
    : QObject(parent), m_login(std::move(login)), m_lastId(m_login.Id())
{
    connect(&m_timer, &QTimer::timeout, this, &CDeviceLoginWatch::Look);
    m_timer.start(intervalMs);
}

void CDeviceLoginWatch::Look()
{
    const int id = m_login.Id();
    if (id == m_lastId)
        return;
    m_lastId = id;
    if (id < 0)
        emit SignalAway();
    else
        emit SignalBack(id);
}
