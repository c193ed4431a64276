#include "ui/widgets/dialogs/buttons/PushButton.h"

#include <QEnterEvent>

CPushButton::CPushButton(QWidget* parent) : QPushButton(parent) {}

CPushButton::CPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

CPushButton::CPushButton(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, text, parent)
{
}

void CPushButton::enterEvent(QEnterEvent* event)
{
    emit SignalMouseEnter();
    QPushButton::enterEvent(event);
}

void CPushButton::leaveEvent(QEvent* event)
{
    emit SignalMouseLeave();
    QPushButton::leaveEvent(event);
}

bool CPushButton::hitButton(const QPoint& pos) const
{
    return QAbstractButton::hitButton(pos);
}
