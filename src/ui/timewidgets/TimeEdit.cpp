#include "ui/timewidgets/TimeEdit.h"

#include <QEvent>
#include <QLineEdit>

CTimeEdit::CTimeEdit(QWidget* parent) : QTimeEdit(parent)
{
    Init();
}

CTimeEdit::CTimeEdit(const QTime& time, QWidget* parent) : QTimeEdit(time, parent)
{
    Init();
}

void CTimeEdit::Init()
{
    setDisplayFormat("hh:mm:ss");
    lineEdit()->installEventFilter(this);
}

bool CTimeEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease)
        emit SignalClicked();
    return false;
}

void CTimeEdit::OnChangeTime(int value)
{
    const QTime old = time();
    int hour = old.hour();
    int minute = old.minute();
    int second = old.second();
    switch (sectionAt(currentSectionIndex()))
    {
    case SecondSection:
        second = value;
        break;
    case MinuteSection:
        minute = value;
        break;
    case HourSection:
        hour = value;
        break;
    default:
        return;
    }
    setTime(QTime(hour, minute, second, old.msec()));
}
