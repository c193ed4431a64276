#include "ui/timewidgets/CalendarTimePopup.h"

#include "ui/timewidgets/ArrowHit.h"
#include "ui/timewidgets/CalendarWidget.h"
#include "ui/widgets/base/Helper.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

CCalendarTimePopup::CCalendarTimePopup(QWidget* parent, CCalendarWidget* calendar)
    : QWidget(parent, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    if (!calendar)
    {
        calendar = new CCalendarWidget(this);
        SetCalendarWidget(calendar);
        setMask(qDizid::RoundedTopRect(QRect(0, 0, calendar->width(), calendar->height()), 2));
        return;
    }
    // A calendar handed in is taken over like one made here, without the rounded mask.
    SetCalendarWidget(calendar);
}

void CCalendarTimePopup::SetCalendarWidget(CCalendarWidget* calendar)
{
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    if (!layout)
    {
        layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    delete m_pCalendar;
    m_pCalendar = calendar;
    m_pCalendar->setParent(this);
    layout->addWidget(m_pCalendar);
    resize(m_pCalendar->size());
    connect(m_pCalendar, &CCalendarWidget::activated, this, &CCalendarTimePopup::dateSelected);
    connect(m_pCalendar, &CCalendarWidget::clicked, this, &CCalendarTimePopup::dateSelected);
    connect(m_pCalendar, &CCalendarWidget::SelectionChanged, this, &CCalendarTimePopup::dateSelectionChanged);
    m_pCalendar->setFocus();
}

QDate CCalendarTimePopup::SelectedDate() const
{
    return m_pCalendar->SelectedDate();
}

void CCalendarTimePopup::SetDate(const QDate& date)
{
    m_oldDate = date;
    m_pCalendar->SetSelectedDate(date);
}

void CCalendarTimePopup::SetDateRange(const QDate& min, const QDate& max)
{
    m_pCalendar->SetMinimumDate(min);
    m_pCalendar->SetMaximumDate(max);
}

void CCalendarTimePopup::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_pCalendar->SetFirstDayOfWeek(day);
}

void CCalendarTimePopup::mousePressEvent(QMouseEvent* event)
{
    if (auto* edit = qobject_cast<QDateTimeEdit*>(parentWidget()))
    {
        QRect arrow = qDizid::DateEditArrowRect(edit);
        arrow.moveTo(edit->mapToGlobal(arrow.topLeft()));
        if (arrow.contains(event->globalPosition().toPoint()) || rect().contains(event->position().toPoint()))
            setAttribute(Qt::WA_NoMouseReplay);
    }
    QWidget::mousePressEvent(event);
}

void CCalendarTimePopup::mouseReleaseEvent(QMouseEvent*)
{
    emit resetButton();
}

bool CCalendarTimePopup::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        m_bDateChanged = false;
    return QWidget::event(event);
}

void CCalendarTimePopup::dateSelectionChanged()
{
    m_bDateChanged = true;
    emit newDateSelected(m_pCalendar->SelectedDate());
}

void CCalendarTimePopup::dateSelected(QDate date)
{
    m_bDateChanged = true;
    emit activated(date);
    close();
}

void CCalendarTimePopup::hideEvent(QHideEvent*)
{
    emit resetButton();
    if (!m_bDateChanged)
        emit hidingCalendar(m_oldDate);
}
