// Screenshots of the calendar (a dragged range and days with recordings), the date badge, the
// date-and-time pop-up and the schedule editor over a week with several record types; each must
// show something (not a single colour) and no text cut.
#include "support/TestDatabase.h"
#include "ui/timewidgets/CalendarLabel.h"
#include "ui/timewidgets/CalendarWidget.h"
#include "ui/timewidgets/ComplexCalendarTimePopup.h"
#include "ui/timewidgets/DateTimeEdit.h"
#include "ui/timewidgets/schedule/GraphicsView.h"
#include "ui/timewidgets/schedule/ScheduleFrame.h"
#include "ui/timewidgets/schedule/ScheduleWidget.h"
#include "ui/widgets/base/CutTexts.h"
#include "ui/widgets/dialogs/style/DizidStyle.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

#include <memory>

#include "support/QtTestMain.h"

namespace
{
// More than one colour once reduced to a palette: the picture shows something.
bool ShowsSomething(const QImage& image)
{
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither).colorCount() > 1;
}

// Saved, showing something and with every text whole (or shortened only where no room is free).
bool Save(QWidget* widget, const QString& name)
{
    const QImage shot = widget->grab().toImage();
    const QString file = QDir(DIZID_SCREENSHOT_DIR).filePath(name + ".png");
    const QStringList cuts = qDizid::CutTexts(widget);
    [&] { QVERIFY2(cuts.isEmpty(), qPrintable(name + " cuts: " + cuts.join(" ; "))); }();
    return !shot.isNull() && shot.save(file) && ShowsSomething(shot) && cuts.isEmpty();
}

ScheduleData Span(int fromHour, int toHour, ScheduleTimeItem::ScheduleItemType type)
{
    return ScheduleData{QTime(fromHour, 0), toHour == 24 ? QTime(23, 59, 59) : QTime(toHour, 0), type};
}
} // namespace

class TimeWidgetsScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void calendarWithMarks();
    void dateTimePopup();
    void scheduleEditor();

private:
    std::unique_ptr<DizidTest::CTestDatabase> m_pDb;
};

void TimeWidgetsScreenshots::initTestCase()
{
    QApplication::setStyle(new CDizidStyle);
    qApp->setStyleSheet(DizidStyleSheet());
    QVERIFY(QDir().mkpath(DIZID_SCREENSHOT_DIR));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_pDb = std::make_unique<DizidTest::CTestDatabase>();
}

// The playback page's calendar: a dragged range, days with recordings marked; beside it the
// live view's date badge and a date-and-time box.
void TimeWidgetsScreenshots::calendarWithMarks()
{
    QWidget sheet;
    sheet.setWindowTitle("Calendar");
    auto* layout = new QGridLayout(&sheet);
    auto* calendar = new CCalendarWidget(&sheet);
    calendar->SetSelectionMode(CCalendarWidget::MultiSelection);
    calendar->SetSelectedDate(QDate(2026, 9, 7), QDate(2026, 9, 11));
    for (int day : {1, 2, 3, 7, 8, 9, 10, 11, 14, 15, 21})
        calendar->SetDayTick(QDate(2026, 9, day), CCalendarWidget::RecordDay);
    layout->addWidget(new QLabel("Playback range (drag) with recorded days", &sheet), 0, 0);
    layout->addWidget(calendar, 1, 0, 3, 1);

    auto* badge = new CCalendarLabel(&sheet);
    badge->setDate(QDate(2026, 12, 14));
    layout->addWidget(new QLabel("Live view date badge", &sheet), 0, 1);
    layout->addWidget(badge, 1, 1);
    auto* edit = new CDateTimeEdit(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 0)), &sheet);
    edit->setDateTime(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 0)));
    layout->addWidget(new QLabel("Date and time box", &sheet), 2, 1);
    layout->addWidget(edit, 3, 1);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    QVERIFY(Save(&sheet, "calendar"));
}

// The pop-up of the date-and-time box, with its hour grid open.
void TimeWidgetsScreenshots::dateTimePopup()
{
    CComplexCalendarTimePopup popup;
    popup.SetDateTime(QDateTime(QDate(2026, 12, 14), QTime(9, 40, 12)));
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QVERIFY(Save(&popup, "datetime-popup"));
}

// The record schedule editor with the holiday row on a custom week: office hours continuous,
// lunch on events, weekend motion, Monday selected with a period's time tip.
void TimeWidgetsScreenshots::scheduleEditor()
{
    ScheduleWidget editor(ScheduleWidget::RecordKind | ScheduleWidget::Apply, true, nullptr, true);
    ScheduleWeek week;
    for (int day = 0; day < 5; ++day)
        week[day] = {Span(7, 12, ScheduleTimeItem::Continuous), Span(12, 13, ScheduleTimeItem::Event),
                     Span(13, 19, ScheduleTimeItem::Continuous), Span(19, 24, ScheduleTimeItem::Command)};
    week[5] = {Span(0, 24, ScheduleTimeItem::Event)};
    week[6] = {Span(0, 8, ScheduleTimeItem::Event), Span(8, 20, ScheduleTimeItem::Other)};
    week[7] = {Span(0, 24, ScheduleTimeItem::Event)};
    editor.SetRecordParameters(week);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    CGraphicsView* monday = editor.Frame()->Views().at(0);
    const QPoint at = monday->mapFromScene(QPointF(350, 7));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(monday->viewport()->mapToGlobal(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(monday->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(monday->viewport()->mapToGlobal(at)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(monday->viewport(), &release);
    QVERIFY(editor.Frame()->TimeTip()->isVisible());
    QVERIFY(Save(&editor, "schedule-editor"));
}

DIZID_QTEST_MAIN(TimeWidgetsScreenshots)
#include "TimeWidgetsScreenshots.moc"
