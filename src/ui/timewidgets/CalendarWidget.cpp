#include "ui/timewidgets/CalendarWidget.h"

#include "ui/timewidgets/CalendarDelegate.h"
#include "ui/timewidgets/CalendarModel.h"
#include "ui/timewidgets/CalendarTextNavigator.h"
#include "ui/timewidgets/CalendarView.h"
#include "ui/timewidgets/ClientLocale.h"
#include "ui/widgets/base/Helper.h"

#include <QCursor>
#include <QDebug>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
const int kAcceptDelayMs = 1500;
const int kLeaveCheckMs = 100;
const int kCalendarWidth = 183;
const int kMonthYearGap = 10; // between the month's next arrow and the year's previous one
const QColor kTickColour(250, 90, 55);
} // namespace

CCalendarWidget::CCalendarWidget(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setObjectName("CCalendarWidget");
    setStyleSheet("QWidget#CCalendarWidget{background:none;border:none;}");
    qDizid::ApplyClientLocale(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* back = new QFrame(this);
    back->setObjectName("pFrameBack");
    back->setStyleSheet("QFrame#pFrameBack{background:none;background-color:rgb(155,155,155);}");
    auto* backLayout = new QGridLayout(back);
    backLayout->setContentsMargins(4, 0, 4, 2);

    m_pModel = new CCalendarModel(back);
    QTextCharFormat weekend;
    weekend.setForeground(QBrush(Qt::red));
    m_pModel->m_dayFormats.insert(Qt::Saturday, weekend);
    m_pModel->m_dayFormats.insert(Qt::Sunday, weekend);

    m_pView = new CCalendarView(back);
    m_pView->setObjectName("qt_calendar_calendarview");
    m_pView->setModel(m_pModel);
    m_pModel->SetView(m_pView);
    m_pView->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_pView->setMouseTracking(true);
    m_pView->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The style's minimum section size (from the font) is wider than 25 and would push Saturday out.
    m_pView->horizontalHeader()->setMinimumSectionSize(0);
    m_pView->horizontalHeader()->setDefaultSectionSize(25);
    m_pView->horizontalHeader()->setSectionsClickable(false);
    m_pView->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pView->verticalHeader()->setSectionsClickable(false);
    m_pSelection = m_pView->selectionModel();

    BuildNavigationBar();
    m_pView->setFrameStyle(QFrame::NoFrame);
    m_pDelegate = new CCalendarDelegate(this);
    m_pView->setItemDelegate(m_pDelegate);
    Update();
    UpdateNavigationBar();

    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_pView);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    connect(m_pModel, &CCalendarModel::SignalDateChanged, this, &CCalendarWidget::SignalDateChanged);
    connect(m_pView, &CCalendarView::showDate, this, &CCalendarWidget::OnShowDate);
    connect(m_pView, &CCalendarView::changeDate, this,
            qOverload<QDate, bool, bool>(&CCalendarWidget::OnChangeDate));
    connect(m_pView, &CCalendarView::clicked, this, &CCalendarWidget::clicked);
    connect(m_pView, &CCalendarView::editingFinished, this, &CCalendarWidget::OnEditingFinished);
    connect(m_pView, &CCalendarView::SignalSelectDate, this, &CCalendarWidget::OnSlotSelectDate);
    connect(m_pPrevMonth, &QToolButton::clicked, this, &CCalendarWidget::OnPrevMonthClicked);
    connect(m_pNextMonth, &QToolButton::clicked, this, &CCalendarWidget::OnNextMonthClicked);
    connect(m_pPrevYear, &QToolButton::clicked, this, &CCalendarWidget::OnPrevYearClicked);
    connect(m_pNextYear, &QToolButton::clicked, this, &CCalendarWidget::OnNextYearClicked);

    layout->addWidget(m_pNavBar);
    layout->addWidget(back);
    backLayout->addWidget(m_pView, 0, 0);
    m_pNavigator = new CCalendarTextNavigator(this);
    m_pNavigator->setDateEditAcceptDelay(kAcceptDelayMs);
    m_pNavigator->setDate(QDate::currentDate());

    SetDateEditEnabled(true);
    SetVerticalHeaderFormat(NoVerticalHeader);
    SetHorizontalHeaderFormat(SingleLetterDayNames);
    setFixedSize(kCalendarWidth, 200);
    setMask(qDizid::RoundedTopRect(QRect(QPoint(0, 0), QPoint(186, 199)), 2));

    m_pView->setSelectionMode(QAbstractItemView::SingleSelection);
    SetNavigatorEnabled(true);
    Update();
    SetOtherDayShown(true);
}

CCalendarWidget::~CCalendarWidget() = default;

QToolButton* CCalendarWidget::MakeArrowButton(const char* name, const char* picture)
{
    auto* button = new QToolButton(m_pNavBar);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(16, 16));
    // Just the 16-pixel arrow, so that long month names keep their room in the 183-pixel bar.
    button->setFixedWidth(16);
    button->setStyleSheet("QToolButton{border:none;padding:0px;}"
                          "QToolButton:disabled{color: rgb(128, 128, 128);}");
    return button;
}

void CCalendarWidget::BuildNavigationBar()
{
    m_pNavBar = new QWidget(this);
    m_pNavBar->setObjectName("qt_calendar_navigationbar");
    m_pNavBar->setAutoFillBackground(true);
    m_pNavBar->setFixedHeight(26);
    m_pNavBar->setStyleSheet("border:none;background-color: rgb(96, 95, 93);");
    const char* pre = ":/images/public/Calendar/CalendarPre.png";
    const char* next = ":/images/public/Calendar/CalendarNext.png";
    m_pPrevMonth = MakeArrowButton("qt_calendar_prevmonth", pre);
    m_pNextMonth = MakeArrowButton("qt_calendar_nextmonth", next);
    m_pPrevYear = MakeArrowButton("qt_calendar_prevyear", pre);
    m_pNextYear = MakeArrowButton("qt_calendar_nextyear", next);
    m_pMonthLabel = new QLabel(m_pNavBar);
    m_pMonthLabel->setObjectName("qt_calendar_m_monthlabel");
    m_pMonthLabel->setStyleSheet("background:transparent;");
    m_pMonthLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_pMonthLabel->setAlignment(Qt::AlignCenter);
    m_pYearLabel = new QLabel(m_pNavBar);
    m_pYearLabel->setObjectName("qt_calendar_m_yearlabel");
    m_pYearLabel->setAlignment(Qt::AlignCenter);
    FitNavigationFont();

    auto* layout = new QHBoxLayout(m_pNavBar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pPrevMonth);
    layout->addWidget(m_pMonthLabel);
    layout->addWidget(m_pNextMonth);
    layout->addSpacing(kMonthYearGap);
    layout->addWidget(m_pPrevYear);
    layout->addWidget(m_pYearLabel);
    layout->addWidget(m_pNextYear);

    UpdateMenu();
    ShowMonth(m_pModel->m_date.year(), m_pModel->m_date.month());
}

// ---- dates ----

QDate CCalendarWidget::SelectedDate() const
{
    return m_pModel->m_date;
}

void CCalendarWidget::GetSelectedDate(QDate& begin, QDate& end) const
{
    begin = m_pModel->m_selectBegin;
    end = m_pModel->m_selectEnd;
}

QDate CCalendarWidget::GetCurrentDate() const
{
    const QModelIndex index = m_pView->currentIndex();
    return m_pModel->DateForCell(index.row(), index.column());
}

int CCalendarWidget::YearShown() const
{
    return m_pModel->m_shownYear;
}

int CCalendarWidget::MonthShown() const
{
    return m_pModel->m_shownMonth;
}

void CCalendarWidget::SetSelectedDate(QDate date)
{
    if (!date.isValid() || (date == m_pModel->m_date && date == GetCurrentDate()))
        return;
    m_pModel->SetDate(date);
    Update();
    const QDate current = m_pModel->m_date;
    ShowMonth(current.year(), current.month());
    m_pNavigator->setDate(current);
    emit SelectionChanged();
}

void CCalendarWidget::SetSelectedDate(const QDate& from, const QDate& to)
{
    if (!from.isValid() || !to.isValid())
        return;
    if (m_pModel->m_selectBegin == from && m_pModel->m_selectEnd == to)
        return;
    m_pModel->SetSelectDate(from, to);
    m_pModel->SetDate(from);
    Update();
    const QDate current = m_pModel->m_date;
    ShowMonth(current.year(), current.month());
    m_pNavigator->setDate(current);
}

QDate CCalendarWidget::MinimumDate() const
{
    return m_pModel->m_minimumDate;
}

QDate CCalendarWidget::MaximumDate() const
{
    return m_pModel->m_maximumDate;
}

void CCalendarWidget::AfterRangeChange(const QDate& oldDate)
{
    UpdateMenu();
    const QDate current = m_pModel->m_date;
    if (current == oldDate)
        return;
    Update();
    ShowMonth(current.year(), current.month());
    m_pNavigator->setDate(current);
    emit SelectionChanged();
}

void CCalendarWidget::SetMinimumDate(const QDate& date)
{
    if (!date.isValid() || date == m_pModel->m_minimumDate)
        return;
    const QDate old = m_pModel->m_date;
    m_pModel->SetMinimumDate(date);
    AfterRangeChange(old);
}

void CCalendarWidget::SetMaximumDate(const QDate& date)
{
    if (!date.isValid() || date == m_pModel->m_maximumDate)
        return;
    const QDate old = m_pModel->m_date;
    m_pModel->SetMaximumDate(date);
    AfterRangeChange(old);
}

void CCalendarWidget::SetDateRange(QDate minDate, QDate maxDate)
{
    if (!minDate.isValid() || !maxDate.isValid())
        return;
    if (m_pModel->m_minimumDate == minDate && m_pModel->m_maximumDate == maxDate)
        return;
    const QDate old = m_pModel->m_date;
    m_pModel->SetRange(minDate, maxDate);
    AfterRangeChange(old);
}

// ---- shown month ----

void CCalendarWidget::ShowMonth(int year, int month)
{
    if (m_pModel->m_shownYear == year && m_pModel->m_shownMonth == month)
        return;
    m_pModel->ShowMonth(year, month);
    UpdateNavigationBar();
    emit CurrentPageChanged(year, month);
    m_pView->UpdateGeometries();
    Update();
    UpdateMenu();
}

void CCalendarWidget::SetCurrentCell(const QDate& date)
{
    int row = -1;
    int column = -1;
    m_pModel->CellForDate(date, &row, &column);
    if (row != -1 && column != -1)
        m_pSelection->setCurrentIndex(m_pModel->index(row, column), QItemSelectionModel::NoUpdate);
}

void CCalendarWidget::SetCurrentPage(int iYear, int iMonth)
{
    QDate current = GetCurrentDate();
    if (!current.isValid())
        current = m_pModel->m_date;
    const int day = qMin(current.day(), QDate(iYear, iMonth, 1).daysInMonth());
    ShowMonth(iYear, iMonth);
    SetCurrentCell(QDate(iYear, iMonth, day));
}

void CCalendarWidget::ShowNextMonth()
{
    const int year = m_pModel->m_shownYear;
    const int month = m_pModel->m_shownMonth;
    SetCurrentPage(month == 12 ? year + 1 : year, month == 12 ? 1 : month + 1);
}

void CCalendarWidget::ShowPreviousMonth()
{
    const int year = m_pModel->m_shownYear;
    const int month = m_pModel->m_shownMonth;
    SetCurrentPage(month == 1 ? year - 1 : year, month == 1 ? 12 : month - 1);
}

void CCalendarWidget::ShowNextYear()
{
    SetCurrentPage(m_pModel->m_shownYear + 1, m_pModel->m_shownMonth);
}

void CCalendarWidget::ShowPreviousYear()
{
    SetCurrentPage(m_pModel->m_shownYear - 1, m_pModel->m_shownMonth);
}

void CCalendarWidget::ShowSelectedDate()
{
    SetCurrentPage(m_pModel->m_date.year(), m_pModel->m_date.month());
}

void CCalendarWidget::ShowToDay()
{
    const QDate today = QDate::currentDate();
    SetCurrentPage(today.year(), today.month());
}

void CCalendarWidget::UpdateCurrentPage(QDate date)
{
    if (!date.isValid())
        return; // never clamped to the first day the calendar knows
    if (m_pModel->m_minimumDate.isValid() && date < m_pModel->m_minimumDate)
        date = m_pModel->m_minimumDate;
    if (m_pModel->m_maximumDate.isValid() && date > m_pModel->m_maximumDate)
        date = m_pModel->m_maximumDate;
    ShowMonth(date.year(), date.month());
    SetCurrentCell(date);
}

void CCalendarWidget::UpdateMenu()
{
    const int year = m_pModel->m_shownYear;
    const int month = m_pModel->m_shownMonth;
    const QDate min = m_pModel->m_minimumDate;
    const QDate max = m_pModel->m_maximumDate;
    const bool atMin = min.year() == year && min.month() == month;
    const bool atMax = max.year() == year && max.month() == month;
    m_pPrevMonth->setEnabled(!atMin);
    m_pPrevYear->setEnabled(!atMin);
    m_pNextMonth->setEnabled(!atMax);
    m_pNextYear->setEnabled(!atMax);
}

// The bar is 183 pixels, bound to the grid below.  Its labels take the widget's font in bold, at
// the largest size (at most the widget's) at which every long month name of the locale fits beside
// the arrows, the gap and the year: the month is always named in full.
void CCalendarWidget::FitNavigationFont()
{
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    int yearWidth = 30;
    for (;;)
    {
        const QFontMetrics metrics(bold);
        // 30 pixels, or the width of four bold digits where the font is larger.
        yearWidth = qMax(30, metrics.horizontalAdvance("0000") + 2);
        const int room = kCalendarWidth - 4 * m_pPrevMonth->width() - kMonthYearGap - yearWidth;
        int longest = 0;
        for (int month = 1; month <= 12; ++month)
            longest = qMax(longest, metrics.horizontalAdvance(locale().standaloneMonthName(month)));
        if (longest <= room || bold.pointSizeF() <= 6.5)
            break;
        bold.setPointSizeF(bold.pointSizeF() - 0.5);
    }
    m_pMonthLabel->setFont(bold);
    m_pYearLabel->setFont(bold);
    m_pYearLabel->setFixedWidth(yearWidth);
    // As wide as the longest name: the arrows stay where they are from month to month.
    int longest = 0;
    const QFontMetrics metrics(bold);
    for (int month = 1; month <= 12; ++month)
        longest = qMax(longest, metrics.horizontalAdvance(locale().standaloneMonthName(month)));
    m_pMonthLabel->setFixedWidth(longest + 2);
}

void CCalendarWidget::UpdateNavigationBar()
{
    m_pMonthLabel->setText(locale().standaloneMonthName(m_pModel->m_shownMonth, QLocale::LongFormat));
    m_pYearLabel->setText(QString::number(m_pModel->m_shownYear));
}

void CCalendarWidget::OnPrevMonthClicked()
{
    UpdateCurrentPage(m_pView->NavigationDate().addMonths(-1));
}

void CCalendarWidget::OnNextMonthClicked()
{
    UpdateCurrentPage(m_pView->NavigationDate().addMonths(1));
}

void CCalendarWidget::OnPrevYearClicked()
{
    UpdateCurrentPage(m_pView->NavigationDate().addYears(-1));
}

void CCalendarWidget::OnNextYearClicked()
{
    UpdateCurrentPage(m_pView->NavigationDate().addYears(1));
}

void CCalendarWidget::OnShowDate(QDate date)
{
    UpdateCurrentPage(date);
}

// ---- selection ----

void CCalendarWidget::Update()
{
    // The selection only: the current cell stays where it is when the current date has no cell
    // in the month shown, so the arrows, the wheel and the keys still step from it.
    m_pSelection->clearSelection();
    if (m_pView->selectionMode() == QAbstractItemView::MultiSelection)
    {
        const QDate begin = m_pModel->m_selectBegin;
        const QDate end = m_pModel->m_selectEnd;
        if (!begin.isValid() || !end.isValid())
            return;
        for (QDate day = begin; day <= end; day = day.addDays(1))
        {
            int row = -1;
            int column = -1;
            m_pModel->CellForDate(day, &row, &column);
            if (row != -1 && column != -1)
                m_pSelection->setCurrentIndex(m_pModel->index(row, column), QItemSelectionModel::Select);
        }
        return;
    }
    int row = -1;
    int column = -1;
    m_pModel->CellForDate(m_pModel->m_date, &row, &column);
    if (row != -1 && column != -1)
        m_pSelection->setCurrentIndex(m_pModel->index(row, column), QItemSelectionModel::ClearAndSelect);
}

void CCalendarWidget::OnChangeDate(QDate date)
{
    OnChangeDate(date, true, false);
}

void CCalendarWidget::OnChangeDate(QDate date, bool changeMonth, bool bChangeDate)
{
    if (!date.isValid())
        return;
    const QDate old = m_pModel->m_date;
    m_pModel->SetDate(date);
    const QDate current = m_pModel->m_date;
    if (changeMonth)
        ShowMonth(current.year(), current.month());
    if (current != old || bChangeDate)
    {
        Update();
        m_pNavigator->setDate(current);
        emit SelectionChanged();
    }
}

void CCalendarWidget::OnSlotSelectDate(QDate dtBegin, QDate dtEnd)
{
    m_pModel->SetSelectDate(dtBegin, dtEnd);
    emit SignalSelectDate(dtBegin, dtEnd);
    Update();
}

void CCalendarWidget::OnEditingFinished()
{
    emit activated(m_pModel->m_date);
}

void CCalendarWidget::SetSelectionMode(SelectionMode mode)
{
    m_pView->setSelectionMode(QAbstractItemView::SelectionMode(mode));
    SetNavigatorEnabled(m_bDateEditEnabled && mode != NoSelection);
    Update();
}

CCalendarWidget::SelectionMode CCalendarWidget::GetSelectionMode() const
{
    return SelectionMode(m_pView->selectionMode());
}

void CCalendarWidget::SetDateEditEnabled(bool enabled)
{
    if (m_bDateEditEnabled == enabled)
        return;
    m_bDateEditEnabled = enabled;
    SetNavigatorEnabled(enabled && GetSelectionMode() != NoSelection);
}

int CCalendarWidget::DateEditAcceptDelay() const
{
    return m_pNavigator->dateEditAcceptDelay();
}

void CCalendarWidget::SetDateEditAcceptDelay(int delay)
{
    m_pNavigator->setDateEditAcceptDelay(delay);
}

void CCalendarWidget::SetNavigatorEnabled(bool enable)
{
    const bool on = m_pNavigator->widget() != nullptr;
    if (on == enable)
        return;
    if (enable)
    {
        m_pNavigator->setWidget(this);
        connect(m_pNavigator, &CCalendarTextNavigator::dateChanged, this,
                qOverload<QDate>(&CCalendarWidget::OnChangeDate));
        connect(m_pNavigator, &CCalendarTextNavigator::editingFinished, this,
                &CCalendarWidget::OnEditingFinished);
        m_pView->installEventFilter(m_pNavigator);
    }
    else
    {
        m_pNavigator->removeDateLabel();
        m_pNavigator->setWidget(nullptr);
        disconnect(m_pNavigator, nullptr, this, nullptr);
        m_pView->removeEventFilter(m_pNavigator);
    }
}

// ---- appearance ----

void CCalendarWidget::RepaintView()
{
    m_pView->viewport()->update();
    m_pView->UpdateGeometries();
}

Qt::DayOfWeek CCalendarWidget::FirstDayOfWeek() const
{
    return m_pModel->FirstColumnDay();
}

void CCalendarWidget::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (day == m_pModel->FirstColumnDay())
        return;
    m_pModel->SetFirstColumnDay(day);
    Update();
}

bool CCalendarWidget::IsGridVisible() const
{
    return m_pView->showGrid();
}

void CCalendarWidget::SetGridVisible(bool bShow)
{
    m_pView->setShowGrid(bShow);
    RepaintView();
}

CCalendarWidget::HorizontalHeaderFormat CCalendarWidget::GetHorizontalHeaderFormat() const
{
    return m_pModel->m_horHeaderFormat;
}

void CCalendarWidget::SetHorizontalHeaderFormat(HorizontalHeaderFormat format)
{
    if (m_pModel->m_horHeaderFormat == format)
        return;
    m_pModel->SetHorHeaderFormat(format);
    RepaintView();
}

CCalendarWidget::VerticalHeaderFormat CCalendarWidget::GetVerticalHeaderFormat() const
{
    return m_pModel->IsWeekNumbersShown() ? ISOWeekNumbers : NoVerticalHeader;
}

void CCalendarWidget::SetVerticalHeaderFormat(VerticalHeaderFormat format)
{
    const bool wanted = format == ISOWeekNumbers;
    if (wanted == m_pModel->IsWeekNumbersShown())
        return;
    m_pModel->SetWeekNumbersShown(wanted);
    RepaintView();
}

void CCalendarWidget::SetOtherDayShown(bool shown)
{
    if (m_pModel->IsOtherDayShown() == shown)
        return;
    m_pModel->SetOtherDayShown(shown);
    m_pView->viewport()->update();
}

QTextCharFormat CCalendarWidget::GetHeaderTextFormat() const
{
    return m_pModel->m_headerFormat;
}

void CCalendarWidget::SetHeaderTextFormat(const QTextCharFormat& format)
{
    m_pModel->m_headerFormat = format;
    RepaintView();
}

QTextCharFormat CCalendarWidget::WeekdayTextFormat(Qt::DayOfWeek day) const
{
    return m_pModel->m_dayFormats.value(day);
}

void CCalendarWidget::SetWeekdayTextFormat(Qt::DayOfWeek day, const QTextCharFormat& format)
{
    m_pModel->m_dayFormats[day] = format;
    RepaintView();
}

QMap<QDate, QTextCharFormat> CCalendarWidget::DateTextFormat() const
{
    return m_pModel->m_dateFormats;
}

QTextCharFormat CCalendarWidget::DateTextFormat(const QDate& date) const
{
    return m_pModel->m_dateFormats.value(date);
}

void CCalendarWidget::SetDateTextFormat(const QDate& date, const QTextCharFormat& format)
{
    if (date.isNull())
        m_pModel->m_dateFormats.clear();
    else
        m_pModel->m_dateFormats[date] = format;
    RepaintView();
}

void CCalendarWidget::SetNavigationBarVisible(bool bVisible)
{
    m_bNavBarVisible = bVisible;
    m_pNavBar->setVisible(bVisible);
    updateGeometry();
}

void CCalendarWidget::UpdateCells()
{
    if (isVisible())
        m_pView->viewport()->update();
}

void CCalendarWidget::UpdateCell(const QDate& date)
{
    if (!date.isValid())
    {
        qWarning("CCalendarWidget::updateCell: Invalid date");
        return;
    }
    if (!isVisible())
        return;
    int row = -1;
    int column = -1;
    m_pModel->CellForDate(date, &row, &column);
    if (row == -1 || column == -1)
        return;
    m_pView->viewport()->update(m_pView->visualRect(m_pModel->index(row, column)));
}

// ---- day marks ----

void CCalendarWidget::SetDayTick(const QDate& date, DayTickType kind)
{
    m_dayTicks[kind].append(date);
    UpdateCell(date);
}

void CCalendarWidget::RemoveDayTick(const QDate& date)
{
    for (auto it = m_dayTicks.begin(); it != m_dayTicks.end(); ++it)
    {
        if (it->removeOne(date))
            break;
    }
    UpdateCell(date);
}

void CCalendarWidget::RemoveAllDayTick(DayTickType kind)
{
    m_dayTicks.remove(kind);
    m_pView->viewport()->update();
}

bool CCalendarWidget::IsHasDayTick(const QDate& date) const
{
    return GetDayTickType(date) != -1;
}

int CCalendarWidget::GetDayTickType(const QDate& date) const
{
    for (auto it = m_dayTicks.constBegin(); it != m_dayTicks.constEnd(); ++it)
    {
        if (it->contains(date))
            return it.key();
    }
    return -1;
}

QColor CCalendarWidget::GetColorByTickType(int kind) const
{
    return kind >= RecordDay && kind <= MarkedDay3 ? kTickColour : QColor();
}

void CCalendarWidget::paintCell(QPainter* painter, const QRect& rect, const QDate& date) const
{
    m_pDelegate->paintCell(painter, rect, date);
    const int kind = GetDayTickType(date);
    if (kind == -1)
        return;
    const int side = qMin(rect.width(), rect.height()) / 3;
    const QPointF corner(rect.right(), rect.bottom());
    QPainterPath path(corner);
    path.lineTo(corner.x(), corner.y() - side);
    path.lineTo(corner.x() - side, corner.y());
    path.closeSubpath();
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->fillPath(path, QBrush(GetColorByTickType(kind)));
    painter->restore();
}

// ---- leaving ----

bool CCalendarWidget::event(QEvent* event)
{
    if ((event->type() == QEvent::LocaleChange || event->type() == QEvent::FontChange) && m_pMonthLabel)
    {
        FitNavigationFont();
        UpdateNavigationBar();
    }
    if (event->type() == QEvent::Show)
        QTimer::singleShot(kLeaveCheckMs, this, &CCalendarWidget::OnCallJudgePos);
    else if (event->type() == QEvent::Leave)
        OnCallJudgePos();
    return QWidget::event(event);
}

void CCalendarWidget::OnCallJudgePos()
{
    if (!rect().contains(mapFromGlobal(QCursor::pos())))
        emit LeaveCalendar();
}
