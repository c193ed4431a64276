// The date badge, the calendar pop-ups and the date and time edits.
#include "DateEditsTest.h"

#include "ui/timewidgets/ArrowHit.h"
#include "ui/timewidgets/CalendarLabel.h"
#include "ui/timewidgets/CalendarModel.h"
#include "ui/timewidgets/CalendarTimePopup.h"
#include "ui/timewidgets/CalendarView.h"
#include "ui/timewidgets/CalendarWidget.h"
#include "ui/timewidgets/ComplexCalendarTimePopup.h"
#include "ui/timewidgets/DateEdit.h"
#include "ui/timewidgets/DateTimeEdit.h"
#include "ui/timewidgets/TableDateEditors.h"
#include "ui/timewidgets/TimeEditPopup.h"
#include "ui/widgets/views/view/TableDelegate.h"
#include "ui/widgets/views/view/TableView.h"
#include "ui_ComplexCalendarTimePopup.h"

#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace
{
QStringList QuickTimes(const CComplexCalendarTimePopup& popup)
{
    QStringList times;
    for (int row = 0; row < popup.QuickModel()->rowCount(); ++row)
        times << popup.QuickModel()->item(row)->text();
    return times;
}

void PressCell(QTableWidget* grid, const QString& text)
{
    const QList<QTableWidgetItem*> found = grid->findItems(text, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(found.first()).center());
}
} // namespace

void DateEditsTest::quickSelectList_data()
{
    QTest::addColumn<QTime>("opening");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("12:15:40 rounds down") << QTime(12, 15, 40) << "10:30"
                                          << "13:30";
    QTest::newRow("12:16 rounds to the half") << QTime(12, 16) << "11:00"
                                              << "14:00";
    QTest::newRow("12:45 rounds up") << QTime(12, 45) << "11:30"
                                     << "14:30";
    QTest::newRow("00:50") << QTime(0, 50) << "00:00"
                           << "03:00";
    QTest::newRow("01:30") << QTime(1, 30) << "00:00"
                           << "03:00";
    QTest::newRow("01:31") << QTime(1, 31) << "00:00"
                           << "03:00";
    QTest::newRow("01:46") << QTime(1, 46) << "00:30"
                           << "03:30";
    QTest::newRow("23:50 is midnight") << QTime(23, 50) << "00:00"
                                       << "03:00";
    QTest::newRow("23:30 wraps") << QTime(23, 30) << "22:00"
                                 << "01:00";
}

// Seven half-hour picks from the rounded opening time less 90 minutes, never before midnight.
void DateEditsTest::quickSelectList()
{
    QFETCH(QTime, opening);
    QFETCH(QString, first);
    QFETCH(QString, last);
    CComplexCalendarTimePopup popup;
    popup.SetDateTime(QDateTime(QDate(2012, 3, 5), opening));
    const QStringList times = QuickTimes(popup);
    QCOMPARE(times.size(), 7);
    QCOMPARE(times.first(), first);
    QCOMPARE(times.last(), last);
    QCOMPARE(popup.Form()->m_pTimeEdit->time(), opening);
    QVERIFY(!(popup.QuickModel()->item(0)->flags() & Qt::ItemIsEditable));
    if (opening == QTime(23, 30))
        QCOMPARE(times, QStringList({"22:00", "22:30", "23:00", "23:30", "00:00", "00:30", "01:00"}));
}

// A pick from the list keeps the seconds of the time box.
void DateEditsTest::quickPickKeepsSeconds()
{
    CComplexCalendarTimePopup popup;
    popup.SetDateTime(QDateTime(QDate(2012, 3, 5), QTime(9, 40)));
    popup.Form()->m_pTimeEdit->setTime(QTime(17, 4, 27));
    QListView* list = popup.Form()->m_pListView;
    list->selectionModel()->select(popup.QuickModel()->index(3, 0), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(popup.QuickModel()->item(3)->text(), QString("09:30"));
    QCOMPARE(popup.Form()->m_pTimeEdit->time(), QTime(9, 30, 27));
}

// Seconds picked from the minute grid, hours from the hour grid; the grids swap and hide.
void DateEditsTest::gridPicksChangeTheSectionUnderTheCursor()
{
    CComplexCalendarTimePopup popup;
    popup.SetDateTime(QDateTime(QDate(2012, 3, 5), QTime(10, 20, 30)));
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    CTimeEdit* box = popup.Form()->m_pTimeEdit;

    box->setCurrentSection(QDateTimeEdit::SecondSection);
    popup.OnClickedTimeEdit();
    QVERIFY(popup.MinuteGrid() && popup.MinuteGrid()->isVisible());
    QCOMPARE(popup.MinuteGrid()->Grid()->rowCount() * popup.MinuteGrid()->Grid()->columnCount(), 12);
    // Right-aligned just above the time box.
    const QPoint boxInFrame = box->parentWidget()->mapTo(popup.Form()->frame, box->geometry().topLeft());
    QCOMPARE(popup.MinuteGrid()->geometry().bottom() + 1, boxInFrame.y());
    QCOMPARE(popup.MinuteGrid()->geometry().right(), boxInFrame.x() + box->width() - 2);
    PressCell(popup.MinuteGrid()->Grid(), "45");
    QVERIFY(!popup.MinuteGrid()->isVisible());
    QCOMPARE(box->time(), QTime(10, 20, 45));

    box->setCurrentSection(QDateTimeEdit::HourSection);
    popup.OnClickedTimeEdit();
    QVERIFY(popup.HourGrid() && popup.HourGrid()->isVisible());
    QCOMPARE(popup.HourGrid()->Grid()->rowCount() * popup.HourGrid()->Grid()->columnCount(), 24);
    PressCell(popup.HourGrid()->Grid(), "7");
    QCOMPARE(box->time(), QTime(7, 20, 45));

    box->setCurrentSection(QDateTimeEdit::MinuteSection);
    popup.OnClickedTimeEdit();
    QVERIFY(popup.MinuteGrid()->isVisible());
    popup.Form()->m_pCalendarWidget->ShowNextMonth();
    QVERIFY(!popup.MinuteGrid()->isVisible());
}

// Confirm with the opening value closes and reports nothing; another value is reported.
void DateEditsTest::confirmReportsOnlyChanges()
{
    CComplexCalendarTimePopup popup;
    const QDateTime opening(QDate(2012, 3, 5), QTime(8, 0, 0));
    popup.SetDateTime(opening);
    QSignalSpy chosen(&popup, &CComplexCalendarTimePopup::SignalNewDateSelected);
    popup.show();
    popup.Form()->m_pConfirmBtn->click();
    QCOMPARE(chosen.count(), 0);
    QVERIFY(!popup.isVisible());

    popup.show();
    popup.Form()->m_pCalendarWidget->SetSelectedDate(QDate(2012, 3, 9));
    popup.Form()->m_pTimeEdit->setTime(QTime(9, 15, 0));
    popup.Form()->m_pConfirmBtn->click();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toDateTime(), QDateTime(QDate(2012, 3, 9), QTime(9, 15, 0)));
}

// The date-and-time box: today's date, its format, a pop-up from the arrow only, always on; the
// pop-up starts from the box's value and hands back what is confirmed.
void DateEditsTest::dateTimeEditOpensOnTheArrowOnly()
{
    CDateTimeEdit edit;
    QCOMPARE(edit.displayFormat(), QString("yyyy-MM-dd hh:mm:ss"));
    QCOMPARE(edit.date(), QDate::currentDate());
    QCOMPARE(edit.time(), QTime(0, 0));
    edit.setCalendarPopup(false);
    QVERIFY(edit.calendarPopup());
    edit.resize(200, 24);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setDateTime(QDateTime(QDate(2012, 3, 5), QTime(12, 15, 40)));

    QTest::mousePress(&edit, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(!edit.Popup() || !edit.Popup()->isVisible());
    const QPoint arrow = qDizid::DateEditArrowRect(&edit).center();
    QTest::mousePress(&edit, Qt::LeftButton, {}, arrow);
    QVERIFY(edit.Popup() && edit.Popup()->isVisible());
    QCOMPARE(QuickTimes(*edit.Popup()).first(), QString("10:30"));
    QCOMPARE(edit.Popup()->Form()->m_pCalendarWidget->SelectedDate(), QDate(2012, 3, 5));
    edit.Popup()->Form()->m_pCalendarWidget->SetSelectedDate(QDate(2012, 3, 7));
    edit.Popup()->Form()->m_pConfirmBtn->click();
    QCOMPARE(edit.dateTime(), QDateTime(QDate(2012, 3, 7), QTime(12, 15, 40)));

    // Near the bottom of the screen the pop-up opens above the box.
    const QRect screen = edit.screen()->availableGeometry();
    CDateTimeEdit low;
    low.resize(200, 24);
    low.move(screen.left() + 10, screen.bottom() - 60);
    low.show();
    QVERIFY(QTest::qWaitForWindowExposed(&low));
    QTest::mousePress(&low, Qt::LeftButton, {}, qDizid::DateEditArrowRect(&low).center());
    QVERIFY(low.Popup() && low.Popup()->isVisible());
    QVERIFY(low.Popup()->geometry().bottom() <= low.mapToGlobal(QPoint(0, 0)).y() + 2);
}

// A whole date and time typed over the box (after a click in its text, or over a selection) is
// taken as typed, separators included: every section keeps its own digits.
void DateEditsTest::typedDateTimeIsKeptAsTyped_data()
{
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDateTime>("expected");
    const QDateTime morning(QDate(2026, 12, 17), QTime(7, 30, 0));
    const QDateTime late(QDate(2011, 1, 2), QTime(23, 5, 9));
    QTest::newRow("clicked, morning") << false << "2026-12-17 07:30:00" << morning;
    QTest::newRow("selected, morning") << true << "2026-12-17 07:30:00" << morning;
    QTest::newRow("clicked, other day") << false << "2011-01-02 23:05:09" << late;
    QTest::newRow("selected, other day") << true << "2011-01-02 23:05:09" << late;
}

void DateEditsTest::typedDateTimeIsKeptAsTyped()
{
    QFETCH(bool, selectAll);
    QFETCH(QString, typed);
    QFETCH(QDateTime, expected);
    QWidget form;
    auto* edit = new CDateTimeEdit(&form);
    auto* next = new QLineEdit(&form);
    edit->setGeometry(0, 0, 200, 24);
    next->setGeometry(0, 30, 200, 24);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    edit->setDateTime(QDateTime(QDate(2020, 6, 15), QTime(12, 0, 0)));
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
    edit->setFocus();
    if (selectAll)
        edit->selectAll();
    QTest::keyClicks(edit, typed);
    next->setFocus();
    QCOMPARE(edit->dateTime(), expected);
}

// The date box: arrow keys browse (the box follows), Return chooses and closes, Escape after
// browsing restores the opening date.
void DateEditsTest::dateEditPopupBrowsesChoosesAndRestores()
{
    CDateEdit edit(QDate(2012, 3, 5));
    edit.setCalendarPopup(false);
    QVERIFY(edit.calendarPopup());
    edit.resize(160, 24);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QTest::mousePress(&edit, Qt::LeftButton, {}, qDizid::DateEditArrowRect(&edit).center());
    CCalendarTimePopup* popup = edit.Popup();
    QVERIFY(popup && popup->isVisible());
    // Below the box's bottom-left corner (the virtual platform may add its window margins).
    const QPoint offset = popup->geometry().topLeft() - edit.mapToGlobal(QPoint(0, edit.height() - 1));
    QVERIFY2(offset.x() >= 0 && offset.x() <= 2 && offset.y() == offset.x(),
             qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
    auto* view = popup->findChild<CCalendarView*>();
    QSignalSpy browsed(popup, &CCalendarTimePopup::newDateSelected);
    QSignalSpy restored(popup, &CCalendarTimePopup::hidingCalendar);

    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(browsed.count(), 1);
    QCOMPARE(edit.date(), QDate(2012, 3, 6));
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!popup->isVisible());
    QCOMPARE(restored.count(), 1);
    QCOMPARE(edit.date(), QDate(2012, 3, 5));

    QTest::mousePress(&edit, Qt::LeftButton, {}, qDizid::DateEditArrowRect(&edit).center());
    QVERIFY(popup->isVisible());
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(!popup->isVisible());
    QCOMPARE(edit.date(), QDate(2012, 3, 12));
    QCOMPARE(restored.count(), 1);
}

// The badge makes its calendar when first needed (here the pointer over it): the owner's setup
// reaches that calendar once, and a setup given after the calendar exists reaches it at once.
void DateEditsTest::calendarLabelSetsUpTheCalendarItMakesLate()
{
    CCalendarLabel badge;
    badge.SetDisplayCalenderWidget(true);
    QList<CCalendarWidget*> setUp;
    badge.SetCalendarSetup([&](CCalendarWidget* calendar) { setUp.append(calendar); });
    QVERIFY(badge.findChild<CCalendarWidget*>() == nullptr);
    badge.show();
    QVERIFY(QTest::qWaitForWindowExposed(&badge));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(badge.mapToGlobal(QPoint(5, 5))));
    QApplication::sendEvent(&badge, &enter);
    CCalendarWidget* calendar = badge.findChild<CCalendarWidget*>();
    QVERIFY(calendar != nullptr);
    QVERIFY(calendar->isVisible());
    QCOMPARE(setUp, QList<CCalendarWidget*>{calendar});
    QCOMPARE(badge.GetCalendarWidget(), calendar);
    QCOMPARE(setUp.size(), 1);
    bool again = false;
    badge.SetCalendarSetup([&](CCalendarWidget* made) { again = made == calendar; });
    QVERIFY(again);
    // The calendar made late still sets the badge's date.
    calendar->SetSelectedDate(QDate(2013, 4, 6));
    QCOMPARE(badge.getDate(), QDate(2013, 4, 6));
}

// The badge's face areas at 100 x 50, its date from its calendar, and the hover calendar
// placed over it.
void DateEditsTest::calendarLabelFaceAndHoverCalendar()
{
    CCalendarLabel badge;
    badge.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    badge.show();
    QVERIFY(QTest::qWaitForWindowExposed(&badge));
    QCOMPARE(badge.size(), QSize(100, 50));
    QCOMPARE(badge.MonthRect(), QRect(QPoint(5, 12), QPoint(60, 29)));
    QCOMPARE(badge.WeekdayRect(), QRect(QPoint(5, 30), QPoint(60, 47)));
    QCOMPARE(badge.DayRect(), QRect(QPoint(66, 9), QPoint(93, 32)));
    QCOMPARE(badge.YearRect(), QRect(QPoint(66, 33), QPoint(93, 44)));

    badge.GetCalendarWidget()->SetSelectedDate(QDate(2012, 3, 5));
    QCOMPARE(badge.getDate(), QDate(2012, 3, 5));

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(badge.mapToGlobal(QPoint(5, 5))));
    QApplication::sendEvent(&badge, &enter);
    QVERIFY(!badge.GetCalendarWidget()->isVisible());

    badge.SetDisplayCalenderWidget(true);
    QApplication::sendEvent(&badge, &enter);
    CCalendarWidget* calendar = badge.GetCalendarWidget();
    QVERIFY(calendar->isVisible());
    const QPoint corner = badge.mapToGlobal(QPoint(0, badge.height() - 1));
    QCOMPARE(calendar->pos(), QPoint(corner.x() - 1, corner.y() - calendar->height() + 1));

    QSignalSpy clicked(&badge, &CCalendarLabel::clicked);
    auto* view = calendar->findChild<CCalendarView*>();
    auto* model = qobject_cast<CCalendarModel*>(view->model());
    int row = -1;
    int column = -1;
    model->CellForDate(QDate(2012, 3, 14), &row, &column);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(model->index(row, column)).center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(badge.getDate(), QDate(2012, 3, 14));
    badge.HideCalender();
    QVERIFY(!calendar->isVisible());
}

// The table views' date cells, as the program installs their editors at start.
void DateEditsTest::tableDateCellsOpenTheProgramsEdits()
{
    qDizid::InstallTableDateEditors();
    CTableView view;
    view.SetColumnCount(2);
    const int row = view.AddBottomLevelItem();
    view.SetUserDefineData(row, 0, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)), qDizid::RoleDateTime);
    view.SetUserDefineData(row, 1, QDate(2025, 12, 31), qDizid::RoleDate);
    QAbstractItemDelegate* delegate = view.itemDelegate();
    const QStyleOptionViewItem option;
    std::unique_ptr<QWidget> dateTime(
        delegate->createEditor(view.viewport(), option, view.model()->index(row, 0)));
    std::unique_ptr<QWidget> date(
        delegate->createEditor(view.viewport(), option, view.model()->index(row, 1)));
    CTableDelegate::CreateDateTimeEditor = nullptr;
    CTableDelegate::CreateDateEditor = nullptr;
    auto* dateTimeEdit = qobject_cast<CDateTimeEdit*>(dateTime.get());
    QVERIFY(dateTimeEdit != nullptr);
    QCOMPARE(dateTimeEdit->date(), QDate(2026, 3, 4));
    auto* dateEdit = qobject_cast<CDateEdit*>(date.get());
    QVERIFY(dateEdit != nullptr);
    QCOMPARE(dateEdit->date(), QDate(2025, 12, 31));
}
