#include "ui/widgets/dialogs/buttons/ToolButton.h"

#include <QMouseEvent>
#include <QTimerEvent>

CToolButton::CToolButton(QWidget* parent) : QToolButton(parent) {}

void CToolButton::mousePressEvent(QMouseEvent* event)
{
    if (IsLockedOut())
    {
        event->ignore();
        return;
    }
    QToolButton::mousePressEvent(event);
}

void CToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (IsLockedOut())
    {
        event->ignore();
        return;
    }
    if (m_bIntervalEnabled)
        m_lockTimer.start(m_iInterval, this);
    QToolButton::mouseReleaseEvent(event);
}

void CToolButton::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_lockTimer.timerId())
        m_lockTimer.stop();
    QToolButton::timerEvent(event);
}
