#include "ui/widgets/dialogs/buttons/DelayButton.h"

#include <QTimerEvent>

CDelayButton::CDelayButton(QWidget* parent) : CPushButton(parent) {}

CDelayButton::CDelayButton(const QString& text, QWidget* parent) : CPushButton(text, parent) {}

CDelayButton::CDelayButton(const QIcon& icon, const QString& text, QWidget* parent)
    : CPushButton(icon, text, parent)
{
}

void CDelayButton::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractButton::mouseReleaseEvent(event);
    m_releaseTimer.start(DelayMilliseconds(), Qt::PreciseTimer, this);
}

void CDelayButton::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_releaseTimer.timerId())
    {
        QAbstractButton::timerEvent(event);
        return;
    }
    if (isChecked())
    {
        m_releaseTimer.start(DelayMilliseconds(), Qt::PreciseTimer, this);
        return;
    }
    m_releaseTimer.stop();
    emit SignalDelayRelease();
}
