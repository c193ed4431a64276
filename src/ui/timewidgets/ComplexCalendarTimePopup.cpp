#include "ui/timewidgets/ComplexCalendarTimePopup.h"

#include "ui/timewidgets/ArrowHit.h"
#include "ui/timewidgets/TimeEditPopup.h"
#include "ui_ComplexCalendarTimePopup.h"

#include <QMouseEvent>
#include <QStandardItemModel>

namespace
{
const int kQuickCount = 7;
const int kHalfHour = 30;
const int kDayMinutes = 24 * 60;

// The first quick-select time in minutes after midnight for a time: the time rounded to the
// nearest half hour, minus an hour and a half, not before midnight.
int FirstQuickMinute(const QTime& time)
{
    int rounded = time.hour() * 60;
    if (time.minute() >= 45)
        rounded += 60;
    else if (time.minute() > 15)
        rounded += kHalfHour;
    rounded %= kDayMinutes;
    return rounded <= 90 ? 0 : rounded - 90;
}
} // namespace

CComplexCalendarTimePopup::CComplexCalendarTimePopup(QWidget* parent)
    : QWidget(parent, Qt::Popup), m_pUi(std::make_unique<DizidUiForMac::Ui_CComplexCalendarTimePopupClass>())
{
    m_pUi->setupUi(this);
    setAttribute(Qt::WA_WindowPropagation);
    m_pQuickModel = new QStandardItemModel(this);
    m_pUi->m_pListView->setModel(m_pQuickModel);
    connect(m_pUi->m_pCalendarWidget, &CCalendarWidget::CurrentPageChanged, this,
            &CComplexCalendarTimePopup::OnHidePopupTimeWnd);
    connect(m_pUi->m_pCalendarWidget, &CCalendarWidget::clicked, this,
            &CComplexCalendarTimePopup::OnHidePopupTimeWnd);
    connect(m_pUi->m_pListView, &QListView::clicked, this, &CComplexCalendarTimePopup::OnHidePopupTimeWnd);
    connect(m_pUi->m_pListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CComplexCalendarTimePopup::OnSelectionChanged);
    connect(m_pUi->m_pTimeEdit, &CTimeEdit::SignalClicked, this,
            &CComplexCalendarTimePopup::OnClickedTimeEdit);
    connect(m_pUi->m_pConfirmBtn, &QPushButton::clicked, this,
            &CComplexCalendarTimePopup::OnClickedConfirmBtn);
}

CComplexCalendarTimePopup::~CComplexCalendarTimePopup() = default;

void CComplexCalendarTimePopup::SetDateTime(const QDateTime& dateTime)
{
    m_openingValue = dateTime;
    m_pUi->m_pCalendarWidget->SetSelectedDate(dateTime.date());
    m_pQuickModel->clear();
    m_pUi->m_pTimeEdit->setTime(dateTime.time());
    const int first = FirstQuickMinute(dateTime.time());
    for (int i = 0; i < kQuickCount; ++i)
    {
        const int minute = (first + i * kHalfHour) % kDayMinutes;
        auto* item = new QStandardItem(QTime(minute / 60, minute % 60).toString("hh:mm"));
        item->setEditable(false);
        m_pQuickModel->appendRow(item);
    }
}

void CComplexCalendarTimePopup::SetDateRange(const QDate& min, const QDate& max)
{
    m_pUi->m_pCalendarWidget->SetDateRange(min, max);
}

void CComplexCalendarTimePopup::OnHidePopupTimeWnd()
{
    if (m_pMinuteGrid)
        m_pMinuteGrid->hide();
    if (m_pHourGrid)
        m_pHourGrid->hide();
}

void CComplexCalendarTimePopup::OnSelectionChanged(const QItemSelection& selected, const QItemSelection&)
{
    if (selected.indexes().isEmpty())
        return;
    const QTime picked = QTime::fromString(selected.indexes().first().data().toString(), "hh:mm");
    const QTime current = m_pUi->m_pTimeEdit->time();
    m_pUi->m_pTimeEdit->setTime(QTime(picked.hour(), picked.minute(), current.second()));
}

CTimeEditPopup* CComplexCalendarTimePopup::ShowGrid(CTimeEditPopup*& grid, int section)
{
    if (!grid)
    {
        grid = new CTimeEditPopup(QDateTimeEdit::Section(section), m_pUi->frame);
        const QRect box = m_pUi->m_pTimeEdit->geometry();
        const QPoint inFrame = m_pUi->m_pTimeEdit->parentWidget()->mapTo(m_pUi->frame, box.topLeft());
        grid->move(inFrame.x() + box.width() - 1 - grid->width(), inFrame.y() - grid->height());
        connect(grid, &CTimeEditPopup::SignalTimeChanged, m_pUi->m_pTimeEdit, &CTimeEdit::OnChangeTime);
    }
    grid->show();
    grid->raise();
    return grid;
}

void CComplexCalendarTimePopup::OnClickedTimeEdit()
{
    CTimeEdit* box = m_pUi->m_pTimeEdit;
    switch (box->sectionAt(box->currentSectionIndex()))
    {
    case QDateTimeEdit::SecondSection:
    case QDateTimeEdit::MinuteSection:
        if (m_pHourGrid)
            m_pHourGrid->hide();
        ShowGrid(m_pMinuteGrid, QDateTimeEdit::MinuteSection);
        break;
    case QDateTimeEdit::HourSection:
        if (m_pMinuteGrid)
            m_pMinuteGrid->hide();
        ShowGrid(m_pHourGrid, QDateTimeEdit::HourSection);
        break;
    default:
        OnHidePopupTimeWnd();
        break;
    }
}

void CComplexCalendarTimePopup::OnClickedConfirmBtn()
{
    close();
    const QDateTime value(m_pUi->m_pCalendarWidget->SelectedDate(), m_pUi->m_pTimeEdit->time(),
                          Qt::LocalTime);
    if (value != m_openingValue)
        emit SignalNewDateSelected(value);
}

void CComplexCalendarTimePopup::mousePressEvent(QMouseEvent* event)
{
    if (auto* edit = qobject_cast<QDateTimeEdit*>(parentWidget()))
    {
        QRect arrow = qDizid::DateEditArrowRect(edit);
        arrow.moveTo(edit->mapToGlobal(arrow.topLeft()));
        if (arrow.contains(event->globalPosition().toPoint()) || rect().contains(event->position().toPoint()))
            setAttribute(Qt::WA_NoMouseReplay);
    }
    OnHidePopupTimeWnd();
    QWidget::mousePressEvent(event);
}

void CComplexCalendarTimePopup::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    OnHidePopupTimeWnd();
}
