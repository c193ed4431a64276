#include "ui/timewidgets/DateTimeEdit.h"

#include "ui/timewidgets/ArrowHit.h"
#include "ui/timewidgets/ComplexCalendarTimePopup.h"
#include "ui/widgets/base/Helper.h"

#include <QKeyEvent>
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

// A section filled with its last digit moves on to the next by itself; a separator typed right
// after it ("07:30" typed whole) is then already passed and must not skip the next section too.
void CDateTimeEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool separator = typed.size() == 1 && typed.at(0).isPrint() && !typed.at(0).isLetterOrNumber();
    if (separator && m_bMovedOnByItself)
    {
        m_bMovedOnByItself = false;
        const int start = lineEdit()->selectionStart();
        if (start > 0 && lineEdit()->text().at(start - 1) == typed.at(0))
        {
            event->accept();
            return;
        }
    }
    const QDateTimeEdit::Section before = currentSection();
    QDateTimeEdit::keyPressEvent(event);
    const bool digit = typed.size() == 1 && typed.at(0).isDigit();
    m_bMovedOnByItself = digit && currentSection() != before;
}
