// The month calendar: grid placement, range drag, signals, range limits, day marks and typed
// date entry.
#include "CalendarTest.h"

#include "CalendarInput.h"
#include "ui/timewidgets/CalendarDateValidator.h"
#include "ui/timewidgets/CalendarModel.h"
#include "ui/timewidgets/CalendarTextNavigator.h"
#include "ui/timewidgets/CalendarView.h"
#include "ui/timewidgets/CalendarWidget.h"
#include "ui/widgets/base/CutTexts.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace
{
struct tagCalendar
{
    std::unique_ptr<CCalendarWidget> widget;
    CCalendarView* view = nullptr;
    CCalendarModel* model = nullptr;
};

tagCalendar MakeCalendar(const QDate& shown)
{
    tagCalendar calendar;
    calendar.widget = std::make_unique<CCalendarWidget>();
    calendar.widget->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    calendar.widget->SetSelectedDate(shown);
    calendar.view = calendar.widget->findChild<CCalendarView*>();
    calendar.model = qobject_cast<CCalendarModel*>(calendar.view->model());
    calendar.widget->show();
    return calendar;
}

QPoint CellCentre(const tagCalendar& calendar, const QDate& date)
{
    int row = -1;
    int column = -1;
    calendar.model->CellForDate(date, &row, &column);
    return calendar.view->visualRect(calendar.model->index(row, column)).center();
}

QList<QDate> SelectedDates(const tagCalendar& calendar)
{
    QList<QDate> dates;
    for (const QModelIndex& index : calendar.view->selectionModel()->selectedIndexes())
        dates << calendar.model->DateForCell(index.row(), index.column());
    std::sort(dates.begin(), dates.end());
    return dates;
}

QList<QDate> Days(const QDate& from, const QDate& to)
{
    QList<QDate> days;
    for (QDate day = from; day <= to; day = day.addDays(1))
        days << day;
    return days;
}

void Type(QWidget* target, const QString& keys)
{
    for (QChar ch : keys)
        QTest::keyClick(target, ch.toLatin1());
}
} // namespace

void CalendarTest::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// A fresh calendar: 183 x 200, single selection, Sunday first, one-letter day names, no week
// numbers; a month starting on the first weekday moves one row down.
void CalendarTest::placesMonthsInTheGrid()
{
    tagCalendar calendar = MakeCalendar(QDate(2012, 7, 10));
    QCOMPARE(calendar.widget->size(), QSize(183, 200));
    QCOMPARE(calendar.widget->GetSelectionMode(), CCalendarWidget::SingleSelection);
    QCOMPARE(calendar.widget->FirstDayOfWeek(), Qt::Sunday);
    QCOMPARE(calendar.widget->GetVerticalHeaderFormat(), CCalendarWidget::NoVerticalHeader);
    QCOMPARE(calendar.model->rowCount(), 7);
    QCOMPARE(calendar.model->columnCount(), 7);
    QCOMPARE(calendar.model->data(calendar.model->index(0, 1), Qt::DisplayRole).toString(), QString("M"));
    // All seven day columns fit: the style's minimum section width must not push Saturday out.
    calendar.widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(calendar.widget.get()));
    QCOMPARE(calendar.view->columnWidth(6), 25);
    QVERIFY(calendar.view->columnViewportPosition(6) + calendar.view->columnWidth(6) <=
            calendar.view->viewport()->width());

    // 1 July 2012 is a Sunday: the first row shows the last seven days of June.
    QCOMPARE(calendar.model->DateForCell(1, 0), QDate(2012, 6, 24));
    QCOMPARE(calendar.model->DateForCell(2, 0), QDate(2012, 7, 1));
    // 1 March 2012 is a Thursday: it stands in the first week row.
    calendar.widget->SetCurrentPage(2012, 3);
    QCOMPARE(calendar.model->DateForCell(1, 4), QDate(2012, 3, 1));
    for (const QDate& date : {QDate(2012, 2, 26), QDate(2012, 3, 1), QDate(2012, 3, 31), QDate(2012, 4, 7)})
    {
        int row = -1;
        int column = -1;
        calendar.model->CellForDate(date, &row, &column);
        QCOMPARE(calendar.model->DateForCell(row, column), date);
    }
    int row = 0;
    int column = 0;
    calendar.model->CellForDate(QDate(2012, 5, 30), &row, &column);
    QCOMPARE(row, -1);
    QCOMPARE(column, -1);

    // Weekend numbers are red; the week-number column comes back on request.
    QCOMPARE(calendar.model->data(calendar.model->index(2, 6), Qt::ForegroundRole).value<QColor>(),
             QColor(Qt::red));
    calendar.widget->SetVerticalHeaderFormat(CCalendarWidget::ISOWeekNumbers);
    QCOMPARE(calendar.model->columnCount(), 8);
    // The row of 26 February 2012 (Monday 27 February: ISO week 9).
    QCOMPARE(calendar.model->data(calendar.model->index(1, 0), Qt::DisplayRole).toInt(), 9);
}

// Without other months' days the neighbouring cells are empty and take no click, while
// CellForDate still places them.
void CalendarTest::hidesOtherMonthsDays()
{
    tagCalendar calendar = MakeCalendar(QDate(2012, 3, 10));
    calendar.widget->SetOtherDayShown(false);
    QVERIFY(!calendar.model->DateForCell(1, 0).isValid());
    QCOMPARE(calendar.model->data(calendar.model->index(1, 0), Qt::DisplayRole).toString(), QString());
    int row = -1;
    int column = -1;
    calendar.model->CellForDate(QDate(2012, 2, 26), &row, &column);
    QCOMPARE(row, 1);
    QCOMPARE(column, 0);
    QSignalSpy clicked(calendar.widget.get(), &CCalendarWidget::clicked);
    QTest::mouseClick(calendar.view->viewport(), Qt::LeftButton, {},
                      calendar.view->visualRect(calendar.model->index(1, 0)).center());
    QCOMPARE(clicked.count(), 0);
}

// MultiSelection: a drag from the 5th to the 12th (or back) reports the range, keeps the current
// date, and the range stays selected across month changes.
void CalendarTest::rangeDragInBothDirections()
{
    tagCalendar calendar = MakeCalendar(QDate(2012, 3, 1));
    calendar.widget->SetSelectionMode(CCalendarWidget::MultiSelection);
    QSignalSpy range(calendar.widget.get(), &CCalendarWidget::SignalSelectDate);
    QSignalSpy clicked(calendar.widget.get(), &CCalendarWidget::clicked);
    QSignalSpy dateChanged(calendar.widget.get(), &CCalendarWidget::SignalDateChanged);
    const QDate fifth(2012, 3, 5);
    const QDate twelfth(2012, 3, 12);

    Drag(calendar.view->viewport(), CellCentre(calendar, fifth), CellCentre(calendar, twelfth),
         CellCentre(calendar, twelfth));
    QCOMPARE(range.count(), 1);
    QCOMPARE(range.at(0).at(0).toDate(), fifth);
    QCOMPARE(range.at(0).at(1).toDate(), twelfth);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toDate(), twelfth);
    QCOMPARE(dateChanged.count(), 0);
    QCOMPARE(calendar.widget->SelectedDate(), QDate(2012, 3, 1));
    QDate begin;
    QDate end;
    calendar.widget->GetSelectedDate(begin, end);
    QCOMPARE(begin, fifth);
    QCOMPARE(end, twelfth);
    QCOMPARE(SelectedDates(calendar), Days(fifth, twelfth));
    calendar.widget->ShowNextMonth();
    calendar.widget->ShowPreviousMonth();
    QCOMPARE(SelectedDates(calendar), Days(fifth, twelfth));

    // The other way round, across rows: the same ordered pair.
    const QDate third(2012, 3, 3);
    const QDate twentieth(2012, 3, 20);
    Drag(calendar.view->viewport(), CellCentre(calendar, twentieth), CellCentre(calendar, third),
         CellCentre(calendar, third));
    QCOMPARE(range.count(), 2);
    QCOMPARE(range.at(1).at(0).toDate(), third);
    QCOMPARE(range.at(1).at(1).toDate(), twentieth);
    QCOMPARE(SelectedDates(calendar), Days(third, twentieth));

    // A range set in reverse is stored as given and selects nothing.
    calendar.widget->SetSelectedDate(QDate(2012, 3, 9), QDate(2012, 3, 2));
    calendar.widget->GetSelectedDate(begin, end);
    QCOMPARE(begin, QDate(2012, 3, 9));
    QCOMPARE(end, QDate(2012, 3, 2));
    QVERIFY(SelectedDates(calendar).isEmpty());
}

// A drag from the 10th up to the 2nd that is released on a day of the next month ends at the
// pressed cell: it counts as a click on the 10th.
void CalendarTest::dragEndingInAnotherMonthCountsAsClick()
{
    tagCalendar calendar = MakeCalendar(QDate(2012, 3, 1));
    calendar.widget->SetSelectionMode(CCalendarWidget::MultiSelection);
    QSignalSpy range(calendar.widget.get(), &CCalendarWidget::SignalSelectDate);
    QSignalSpy clicked(calendar.widget.get(), &CCalendarWidget::clicked);
    const QDate tenth(2012, 3, 10);
    Drag(calendar.view->viewport(), CellCentre(calendar, tenth), CellCentre(calendar, QDate(2012, 3, 2)),
         CellCentre(calendar, QDate(2012, 4, 5)));
    QCOMPARE(range.count(), 1);
    QCOMPARE(range.at(0).at(0).toDate(), tenth);
    QCOMPARE(range.at(0).at(1).toDate(), tenth);
    QCOMPARE(clicked.at(0).at(0).toDate(), tenth);
    QCOMPARE(calendar.widget->SelectedDate(), tenth);

    // Released over the day-name row: nothing is reported.
    Drag(calendar.view->viewport(), CellCentre(calendar, tenth), CellCentre(calendar, QDate(2012, 3, 14)),
         calendar.view->visualRect(calendar.model->index(0, 3)).center());
    QCOMPARE(range.count(), 1);
}

// A click on another day: date changed, page changed (other month), selection changed, range,
// clicked, in that order.
void CalendarTest::singleClickSignalOrder()
{
    tagCalendar calendar = MakeCalendar(QDate(2012, 3, 15));
    QStringList order;
    QObject::connect(calendar.widget.get(), &CCalendarWidget::SignalDateChanged, [&] { order << "date"; });
    QObject::connect(calendar.widget.get(), &CCalendarWidget::CurrentPageChanged, [&] { order << "page"; });
    QObject::connect(calendar.widget.get(), &CCalendarWidget::SelectionChanged,
                     [&] { order << "selection"; });
    QObject::connect(calendar.widget.get(), &CCalendarWidget::SignalSelectDate, [&] { order << "range"; });
    QObject::connect(calendar.widget.get(), &CCalendarWidget::clicked, [&] { order << "clicked"; });
    QTest::mouseClick(calendar.view->viewport(), Qt::LeftButton, {},
                      CellCentre(calendar, QDate(2012, 3, 20)));
    QCOMPARE(order, QStringList({"date", "selection", "range", "clicked"}));
    QCOMPARE(calendar.widget->SelectedDate(), QDate(2012, 3, 20));
    order.clear();
    QTest::mouseClick(calendar.view->viewport(), Qt::LeftButton, {}, CellCentre(calendar, QDate(2012, 4, 2)));
    QCOMPARE(order, QStringList({"date", "page", "selection", "range", "clicked"}));
    QCOMPARE(calendar.widget->MonthShown(), 4);
}

// SingleSelection: the release reports the dragged range and stores it, the current date stays,
// and the selection falls back to the current date's cell.
void CalendarTest::singleSelectionDragStoresRange()
{
    tagCalendar calendar = MakeCalendar(QDate(2012, 3, 1));
    QSignalSpy range(calendar.widget.get(), &CCalendarWidget::SignalSelectDate);
    Drag(calendar.view->viewport(), CellCentre(calendar, QDate(2012, 3, 5)),
         CellCentre(calendar, QDate(2012, 3, 12)), CellCentre(calendar, QDate(2012, 3, 12)));
    QCOMPARE(range.count(), 1);
    QDate begin;
    QDate end;
    calendar.widget->GetSelectedDate(begin, end);
    QCOMPARE(begin, QDate(2012, 3, 5));
    QCOMPARE(end, QDate(2012, 3, 12));
    QCOMPARE(calendar.widget->SelectedDate(), QDate(2012, 3, 1));
    QCOMPARE(SelectedDates(calendar), QList<QDate>({QDate(2012, 3, 1)}));
}

// NoSelection (the live view's badge): clicks, drags and keys report nothing.
void CalendarTest::noSelectionIgnoresPointerAndKeys()
{
    tagCalendar calendar = MakeCalendar(QDate(2012, 3, 1));
    calendar.widget->SetSelectionMode(CCalendarWidget::NoSelection);
    QSignalSpy clicked(calendar.widget.get(), &CCalendarWidget::clicked);
    QSignalSpy range(calendar.widget.get(), &CCalendarWidget::SignalSelectDate);
    QSignalSpy changed(calendar.widget.get(), &CCalendarWidget::SignalDateChanged);
    Drag(calendar.view->viewport(), CellCentre(calendar, QDate(2012, 3, 5)),
         CellCentre(calendar, QDate(2012, 3, 12)), CellCentre(calendar, QDate(2012, 3, 12)));
    QTest::keyClick(calendar.view, Qt::Key_Right);
    QTest::keyClick(calendar.view, Qt::Key_5);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(range.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(calendar.widget->SelectedDate(), QDate(2012, 3, 1));
}

// The range runs from Julian day 1 to 7999-12-31; dates beyond it are clamped, and the arrows
// stop at its months.
void CalendarTest::julianDayLimits()
{
    tagCalendar calendar = MakeCalendar(QDate(2012, 3, 1));
    QCOMPARE(calendar.widget->MinimumDate(), QDate::fromJulianDay(1));
    QCOMPARE(calendar.widget->MaximumDate(), QDate(7999, 12, 31));
    QSignalSpy changed(calendar.widget.get(), &CCalendarWidget::SignalDateChanged);

    calendar.widget->SetSelectedDate(QDate(9000, 6, 1));
    QCOMPARE(calendar.widget->SelectedDate(), QDate(7999, 12, 31));
    QCOMPARE(changed.last().at(0).toDate(), QDate(7999, 12, 31));
    auto* nextMonth = calendar.widget->findChild<QToolButton*>("qt_calendar_nextmonth");
    auto* prevMonth = calendar.widget->findChild<QToolButton*>("qt_calendar_prevmonth");
    QVERIFY(!nextMonth->isEnabled());
    QVERIFY(prevMonth->isEnabled());
    // The next day is outside the range: no flags, and a click does nothing.
    QTest::keyClick(calendar.view, Qt::Key_Right);
    QCOMPARE(calendar.widget->SelectedDate(), QDate(7999, 12, 31));

    calendar.widget->SetSelectedDate(QDate::fromJulianDay(1));
    QCOMPARE(calendar.widget->SelectedDate(), QDate::fromJulianDay(1));
    QVERIFY(!prevMonth->isEnabled());
    int row = -1;
    int column = -1;
    calendar.model->CellForDate(QDate::fromJulianDay(0), &row, &column);
    QCOMPARE(calendar.model->flags(calendar.model->index(row, column)), Qt::NoItemFlags);
    QSignalSpy clicked(calendar.widget.get(), &CCalendarWidget::clicked);
    QTest::mouseClick(calendar.view->viewport(), Qt::LeftButton, {},
                      calendar.view->visualRect(calendar.model->index(row, column)).center());
    QCOMPARE(clicked.count(), 0);
    // Asking for a date below the minimum while at the minimum still reports the minimum.
    changed.clear();
    calendar.model->SetDate(QDate::fromJulianDay(-5));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDate(), QDate::fromJulianDay(1));

    // The previous-year button in the month after the minimum's lands on the minimum's month.
    calendar.widget->SetMinimumDate(QDate(2012, 3, 10));
    calendar.widget->SetSelectedDate(QDate(2012, 4, 15));
    auto* prevYear = calendar.widget->findChild<QToolButton*>("qt_calendar_prevyear");
    QVERIFY(prevYear->isEnabled());
    prevYear->click();
    QCOMPARE(calendar.widget->MonthShown(), 3);
    QCOMPARE(calendar.widget->YearShown(), 2012);
    QVERIFY(!prevYear->isEnabled());
}

// Range setters clamp the current date with SelectionChanged but without SignalDateChanged.
void CalendarTest::rangeClampsWithoutDateChangedSignal()
{
    tagCalendar calendar = MakeCalendar(QDate(2012, 3, 1));
    QSignalSpy changed(calendar.widget.get(), &CCalendarWidget::SignalDateChanged);
    QSignalSpy selection(calendar.widget.get(), &CCalendarWidget::SelectionChanged);
    calendar.widget->SetDateRange(QDate(2012, 5, 1), QDate(2012, 6, 30));
    QCOMPARE(calendar.widget->SelectedDate(), QDate(2012, 5, 1));
    QCOMPARE(calendar.widget->MonthShown(), 5);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(selection.count(), 1);
    calendar.widget->SetDateRange(QDate(2012, 7, 31), QDate(2012, 7, 1));
    QCOMPARE(calendar.widget->MinimumDate(), QDate(2012, 7, 1));
    QCOMPARE(calendar.widget->MaximumDate(), QDate(2012, 7, 31));
    calendar.widget->SetDateRange(QDate(), QDate(2013, 1, 1));
    QCOMPARE(calendar.widget->MinimumDate(), QDate(2012, 7, 1));
}

// Marks: a date may be listed twice and under several kinds; the lowest kind wins.
void CalendarTest::dayMarksKindsAndDuplicates()
{
    tagCalendar calendar = MakeCalendar(QDate(2012, 3, 1));
    const QDate day(2012, 3, 8);
    calendar.widget->SetDayTick(day, CCalendarWidget::RecordDay);
    calendar.widget->SetDayTick(day, CCalendarWidget::RecordDay);
    calendar.widget->RemoveDayTick(day);
    QVERIFY(calendar.widget->IsHasDayTick(day));
    calendar.widget->RemoveDayTick(day);
    QVERIFY(!calendar.widget->IsHasDayTick(day));

    calendar.widget->SetDayTick(day, CCalendarWidget::MarkedDay2);
    calendar.widget->SetDayTick(day, CCalendarWidget::RecordDay);
    QCOMPARE(calendar.widget->GetDayTickType(day), int(CCalendarWidget::RecordDay));
    QCOMPARE(calendar.widget->GetDayTickType(QDate(2012, 3, 9)), -1);
    for (int kind = 0; kind <= 3; ++kind)
        QCOMPARE(calendar.widget->GetColorByTickType(kind), QColor(250, 90, 55));
    QVERIFY(!calendar.widget->GetColorByTickType(4).isValid());
    calendar.widget->RemoveAllDayTick(CCalendarWidget::RecordDay);
    QCOMPARE(calendar.widget->GetDayTickType(day), int(CCalendarWidget::MarkedDay2));
    QTest::ignoreMessage(QtWarningMsg, "CCalendarWidget::updateCell: Invalid date");
    calendar.widget->UpdateCell(QDate());
}

// The mark is a filled triangle in the cell's bottom-right corner, legs min(w, h) / 3.
void CalendarTest::dayMarkIsPaintedInTheCorner()
{
    tagCalendar calendar = MakeCalendar(QDate(2012, 3, 1));
    QVERIFY(QTest::qWaitForWindowExposed(calendar.widget.get()));
    const QDate day(2012, 3, 14);
    calendar.widget->SetDayTick(day, CCalendarWidget::RecordDay);
    int row = -1;
    int column = -1;
    calendar.model->CellForDate(day, &row, &column);
    const QRect cell = calendar.view->visualRect(calendar.model->index(row, column));
    const QImage image = calendar.view->viewport()->grab().toImage();
    const QColor mark(250, 90, 55);
    QCOMPARE(image.pixelColor(cell.right() - 1, cell.bottom() - 1), mark);
    QVERIFY(image.pixelColor(cell.left() + 2, cell.top() + 2) != mark);
    const QRect plain = calendar.view->visualRect(calendar.model->index(row, column == 0 ? 1 : column - 1));
    QVERIFY(image.pixelColor(plain.right() - 1, plain.bottom() - 1) != mark);
}

// Every month's long name fits the 183-pixel bar in the program font, whole and uncut.
void CalendarTest::monthNamesFitTheBar()
{
    const QFont before = QApplication::font();
    QApplication::setFont(QFont("Arial", 12));
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    tagCalendar calendar = MakeCalendar(QDate(2026, 1, 15));
    const auto* label = calendar.widget->findChild<QLabel*>("qt_calendar_m_monthlabel");
    QVERIFY(label != nullptr);
    const auto* next = calendar.widget->findChild<QWidget*>("qt_calendar_nextmonth");
    QVERIFY(next != nullptr);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    int nextAt = -1;
    for (int month = 1; month <= 12; ++month)
    {
        calendar.widget->SetCurrentPage(2026, month);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // The next-month arrow stays under the pointer whatever the month's name.
        if (nextAt < 0)
            nextAt = next->x();
        QCOMPARE(next->x(), nextAt);
        // The long name, whole, at the program's size of font too.
        QCOMPARE(label->text(), english.standaloneMonthName(month, QLocale::LongFormat));
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
        QVERIFY2(qDizid::CutTexts(calendar.widget.get()).isEmpty(),
                 qPrintable(qDizid::CutTexts(calendar.widget.get()).join('\n')));
    }
}

// One notch away from the user shows the previous month; half a notch nothing.
void CalendarTest::wheelStepsMonths()
{
    tagCalendar calendar = MakeCalendar(QDate(2012, 3, 15));
    const QPoint at = CellCentre(calendar, QDate(2012, 3, 15));
    auto wheel = [&](int delta)
    {
        QWheelEvent event(at, calendar.view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(calendar.view->viewport(), &event);
    };
    wheel(120);
    QCOMPARE(calendar.widget->MonthShown(), 2);
    wheel(60);
    QCOMPARE(calendar.widget->MonthShown(), 2);
    wheel(-240);
    QCOMPARE(calendar.widget->MonthShown(), 4);
    QCOMPARE(calendar.widget->SelectedDate(), QDate(2012, 3, 15));
}

// A drag in a month that does not hold the current date keeps a current cell: the arrow, the
// wheel and the keys step from the shown month, never from an empty cell to the first day
// the calendar knows.
void CalendarTest::stepsFromTheShownMonthAfterADrag()
{
    for (const auto mode : {CCalendarWidget::MultiSelection, CCalendarWidget::SingleSelection})
    {
        tagCalendar calendar = MakeCalendar(QDate(2012, 3, 20));
        calendar.widget->SetSelectionMode(mode);
        calendar.widget->SetCurrentPage(2012, 5);
        Drag(calendar.view->viewport(), CellCentre(calendar, QDate(2012, 5, 8)),
             CellCentre(calendar, QDate(2012, 5, 16)), CellCentre(calendar, QDate(2012, 5, 16)));
        QVERIFY(calendar.view->currentIndex().isValid());

        calendar.widget->findChild<QToolButton*>("qt_calendar_nextmonth")->click();
        QCOMPARE(qMakePair(calendar.widget->YearShown(), calendar.widget->MonthShown()), qMakePair(2012, 6));
        QWheelEvent up(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(calendar.view->viewport(), &up);
        QCOMPARE(qMakePair(calendar.widget->YearShown(), calendar.widget->MonthShown()), qMakePair(2012, 5));
        QTest::keyClick(calendar.view, Qt::Key_PageDown);
        QCOMPARE(qMakePair(calendar.widget->YearShown(), calendar.widget->MonthShown()), qMakePair(2012, 6));
        QCOMPARE(calendar.widget->SelectedDate().year(), 2012);

        // Even without any current cell the arrows and the wheel step from the shown month.
        calendar.view->selectionModel()->clear();
        calendar.widget->findChild<QToolButton*>("qt_calendar_prevmonth")->click();
        QCOMPARE(qMakePair(calendar.widget->YearShown(), calendar.widget->MonthShown()), qMakePair(2012, 5));
        calendar.view->selectionModel()->clear();
        QApplication::sendEvent(calendar.view->viewport(), &up);
        QCOMPARE(qMakePair(calendar.widget->YearShown(), calendar.widget->MonthShown()), qMakePair(2012, 4));
    }
}

// Typing "25" then "01" in dd/MM/yy: after the 1500 ms accept delay the calendar takes
// 2012-01-25 and the box closes, without editingFinished (no activated).
void CalendarTest::typedEntryAcceptsAfterDelay()
{
    tagCalendar calendar = MakeCalendar(QDate(2012, 3, 5));
    calendar.widget->setLocale(QLocale(QLocale::French, QLocale::France));
    QCOMPARE(calendar.widget->DateEditAcceptDelay(), 1500);
    auto* navigator = calendar.widget->findChild<CCalendarTextNavigator*>();
    QVERIFY(navigator);
    QSignalSpy changed(calendar.widget.get(), &CCalendarWidget::SignalDateChanged);
    QSignalSpy activated(calendar.widget.get(), &CCalendarWidget::activated);

    QElapsedTimer clock;
    clock.start();
    Type(calendar.view, "25");
    QVERIFY(navigator->DateLabel());
    Type(calendar.view, "0");
    QVERIFY(navigator->DateLabel()->text().contains("<b>0</b>"));
    Type(calendar.view, "1");
    QCOMPARE(calendar.widget->SelectedDate(), QDate(2012, 3, 5));
    QTRY_COMPARE_WITH_TIMEOUT(calendar.widget->SelectedDate(), QDate(2012, 1, 25), 4000);
    QVERIFY2(clock.elapsed() >= 1400, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!navigator->DateLabel());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(activated.count(), 0);
}

// Return applies at once with activated; Escape drops what was typed.
void CalendarTest::typedEntryReturnAndEscape()
{
    tagCalendar calendar = MakeCalendar(QDate(2012, 3, 5));
    calendar.widget->setLocale(QLocale(QLocale::French, QLocale::France));
    QSignalSpy activated(calendar.widget.get(), &CCalendarWidget::activated);
    Type(calendar.view, "17");
    QTest::keyClick(calendar.view, Qt::Key_Return);
    QCOMPARE(calendar.widget->SelectedDate(), QDate(2012, 3, 17));
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).toDate(), QDate(2012, 3, 17));

    Type(calendar.view, "09");
    QTest::keyClick(calendar.view, Qt::Key_Escape);
    QCOMPARE(calendar.widget->SelectedDate(), QDate(2012, 3, 17));
    QVERIFY(!calendar.widget->findChild<CCalendarTextNavigator*>()->DateLabel());
    // With no box shown, arrows move the current cell as usual.
    QTest::keyClick(calendar.view, Qt::Key_Right);
    QCOMPARE(calendar.widget->SelectedDate(), QDate(2012, 3, 18));
}

// The sections' keys: capping, month-length clamping, Backspace across sections, arrows.
void CalendarTest::typedSectionsTable()
{
    auto typed = [](const QString& format, const QDate& start, const QList<int>& keys)
    {
        CCalendarDateValidator validator;
        validator.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        validator.setFormat(format);
        validator.setInitialDate(start);
        for (int key : keys)
        {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
            validator.handleKeyEvent(&event);
        }
        return validator.currentDate();
    };
    const QDate march5(2012, 3, 5);
    // Day capped at 31, then cut to the month's length (February of a leap year).
    QCOMPARE(typed("dd/MM/yy", QDate(2012, 2, 5), {Qt::Key_3, Qt::Key_9}), QDate(2012, 2, 29));
    QCOMPARE(typed("dd/MM/yy", march5, {Qt::Key_3, Qt::Key_9}), QDate(2012, 3, 31));
    // Month capped at 12.
    QCOMPARE(typed("dd/MM/yy", march5, {Qt::Key_Right, Qt::Key_1, Qt::Key_9}), QDate(2012, 12, 5));
    // Backspace as the first key after a finished day goes back and drops its last digit.
    QCOMPARE(typed("dd/MM/yy", march5, {Qt::Key_2, Qt::Key_5, Qt::Key_Backspace}), QDate(2012, 3, 2));
    // Up and Down wrap.
    QCOMPARE(typed("dd/MM/yy", QDate(2012, 3, 31), {Qt::Key_Up}), QDate(2012, 3, 1));
    QCOMPARE(typed("dd/MM/yyyy", march5, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}), QDate(2011, 3, 5));
    // Four year digits in yyyy.
    QCOMPARE(typed("yyyy-MM-dd", march5, {Qt::Key_1, Qt::Key_9, Qt::Key_9, Qt::Key_8}), QDate(1998, 3, 5));
    // Left from the first section wraps to the last.
    QCOMPARE(typed("dd/MM/yyyy", march5, {Qt::Key_Left, Qt::Key_Up}), QDate(2013, 3, 5));
}

// Quoted text is shown literally; a run of five M is a long month name and a single month.
void CalendarTest::typedFormatsWithQuotesAndLongRuns()
{
    CCalendarDateValidator validator;
    validator.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    validator.setFormat("d 'de' MMMMM");
    validator.setInitialDate(QDate(2012, 3, 5));
    QCOMPARE(validator.currentText(), QString("<b>05</b> de March3"));
    QCOMPARE(CCalendarYearValidator::pow10(3), 1000);
    QCOMPARE(CCalendarYearValidator::pow10(-1), 1);
}

// Typed entry is on with a selection mode and off in NoSelection.
void CalendarTest::navigatorFollowsSelectionMode()
{
    tagCalendar calendar = MakeCalendar(QDate(2012, 3, 5));
    auto* navigator = calendar.widget->findChild<CCalendarTextNavigator*>();
    QCOMPARE(navigator->widget(), calendar.widget.get());
    calendar.widget->SetSelectionMode(CCalendarWidget::NoSelection);
    QVERIFY(!navigator->widget());
    calendar.widget->SetSelectionMode(CCalendarWidget::SingleSelection);
    QCOMPARE(navigator->widget(), calendar.widget.get());
    calendar.widget->SetDateEditEnabled(false);
    QVERIFY(!navigator->widget());
}

// Shown while the pointer is elsewhere: LeaveCalendar 100 ms later.
void CalendarTest::leaveCalendarAfterShowing()
{
    QCursor::setPos(QPoint(5000, 5000));
    CCalendarWidget calendar;
    QSignalSpy left(&calendar, &CCalendarWidget::LeaveCalendar);
    calendar.move(100, 100);
    calendar.show();
    QVERIFY(left.wait(1000));
}
