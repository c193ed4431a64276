#include "ui/timewidgets/DateEdit.h"

#include "ui/timewidgets/ArrowHit.h"
#include "ui/timewidgets/CalendarTimePopup.h"

#include <QMouseEvent>

CDateEdit::CDateEdit(QWidget* parent) : QDateEdit(parent)
{
    Init();
}

CDateEdit::CDateEdit(const QDate& date, QWidget* parent) : QDateEdit(date, parent)
{
    Init();
}

void CDateEdit::Init()
{
    m_pPopup = nullptr;
    QDateEdit::setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd")); // year first, as every date of the program
}

void CDateEdit::setCalendarPopup(bool)
{
    QDateEdit::setCalendarPopup(true);
}

void CDateEdit::mousePressEvent(QMouseEvent* event)
{
    if (!m_pPopup)
    {
        m_pPopup = new CCalendarTimePopup(this);
        connect(m_pPopup, &CCalendarTimePopup::newDateSelected, this, &QDateEdit::setDate);
        connect(m_pPopup, &CCalendarTimePopup::hidingCalendar, this, &QDateEdit::setDate);
        connect(m_pPopup, &CCalendarTimePopup::activated, this, &QDateEdit::setDate);
        connect(m_pPopup, &CCalendarTimePopup::activated, m_pPopup, &QWidget::close);
        // The arrow's pressed look is reset by a repaint (the base's reset slot is private).
        connect(m_pPopup, &CCalendarTimePopup::resetButton, this, qOverload<>(&QWidget::update));
    }
    if (!qDizid::HitsDateEditArrow(this, event->position().toPoint()))
    {
        event->ignore();
        return;
    }
    m_pPopup->SetDateRange(minimumDate(), maximumDate());
    m_pPopup->SetDate(date());
    m_pPopup->move(mapToGlobal(QPoint(0, height() - 1)));
    m_pPopup->show();
}
