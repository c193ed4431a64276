#include "ui/timewidgets/DateTimeEdit.h"

#include "ui/timewidgets/ArrowHit.h"
#include "ui/timewidgets/ComplexCalendarTimePopup.h"
#include "ui/widgets/base/Helper.h"

#include <QLineEdit>
#include <QMouseEvent>

CDateTimeEdit::CDateTimeEdit(QWidget* parent) : QDateTimeEdit(parent)
{
    Init();
}

CDateTimeEdit::CDateTimeEdit(const QDateTime& dateTime, QWidget* parent) : QDateTimeEdit(dateTime, parent)
{
    Init();
}

CDateTimeEdit::CDateTimeEdit(const QDate& date, QWidget* parent) : QDateTimeEdit(date, parent)
{
    Init();
}

CDateTimeEdit::CDateTimeEdit(const QTime& time, QWidget* parent) : QDateTimeEdit(time, parent)
{
    Init();
}

void CDateTimeEdit::Init()
{
    m_pPopup = nullptr;
    QDateTimeEdit::setCalendarPopup(true);
    setDisplayFormat("yyyy-MM-dd hh:mm:ss");
    setDate(QDate::currentDate());
}

void CDateTimeEdit::setCalendarPopup(bool)
{
    QDateTimeEdit::setCalendarPopup(true);
}

void CDateTimeEdit::mousePressEvent(QMouseEvent* event)
{
    lineEdit()->setCursorPosition(0);
    if (!m_pPopup)
    {
        m_pPopup = new CComplexCalendarTimePopup(this);
        connect(m_pPopup, &CComplexCalendarTimePopup::SignalNewDateSelected, this,
                &QDateTimeEdit::setDateTime);
    }
    if (!qDizid::HitsDateEditArrow(this, event->position().toPoint()))
    {
        event->ignore();
        return;
    }
    m_pPopup->SetDateRange(minimumDate(), maximumDate());
    m_pPopup->SetDateTime(dateTime());
    const QRect global(mapToGlobal(QPoint(0, 0)), size());
    m_pPopup->move(qDizid::GetBorderAvailableGeometry(global, m_pPopup).topLeft());
    m_pPopup->show();
}
