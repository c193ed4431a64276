#include "ui/timewidgets/DateTimeEdit.h"

#include "ui/timewidgets/ArrowHit.h"
#include "ui/timewidgets/ComplexCalendarTimePopup.h"
#include "ui/widgets/base/Helper.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>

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

// Typing over the box: a digit at the start of a section (after a click, or over a selection
// across sections) replaces that section, as after Tab.  A section filled with its last digit
// moves on to the next by itself; a separator typed right after it ("07:30" typed whole) is then
// already passed and must not skip the next section too.
void CDateTimeEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool digit = typed.size() == 1 && typed.at(0).isDigit();
    if (digit)
        SelectSectionToTypeOver();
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
    m_bMovedOnByItself = digit && currentSection() != before;
}

void CDateTimeEdit::SelectSectionToTypeOver()
{
    QLineEdit* line = lineEdit();
    const QString text = line->text();
    if (line->hasSelectedText())
    {
        // One section selected (Tab, or moved on by itself): typing replaces it already.
        if (!line->selectedText().contains(QRegularExpression(QStringLiteral("\\D"))))
            return;
        line->setCursorPosition(line->selectionStart());
    }
    const int at = line->cursorPosition();
    if (at > 0 && (at > text.size() || text.at(at - 1).isDigit()))
        return; // inside a section: the digit edits it where the cursor is
    setSelectedSection(currentSection());
}
