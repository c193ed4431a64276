// The weekly schedule editor: drawing, moving, resizing and deleting periods with the pointer,
// the period cap, day copy, the store conversion, and the editor dialog reading and writing the
// templates of a test database.
#include "module/InfoMgr/RecordScheduleMgr/RecordSchedule/RecordScheduleMgr.h"
#include "support/DialogDriver.h"
#include "support/TestDatabase.h"
#include "ui/timewidgets/schedule/GraphicsView.h"
#include "ui/timewidgets/schedule/ScheduleDayScene.h"
#include "ui/timewidgets/schedule/ScheduleDaySelect.h"
#include "ui/timewidgets/schedule/ScheduleFrame.h"
#include "ui/timewidgets/schedule/ScheduleSpanEditor.h"
#include "ui/timewidgets/schedule/ScheduleTemplateMatcher.h"
#include "ui/timewidgets/schedule/ScheduleWidget.h"
#include "ui/widgets/dialogs/buttons/RadioEditComb.h"
#include "ui_ScheduleDaySelect.h"
#include "ui_ScheduleWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "support/QtTestMain.h"

using Dizid::CRecordingTime;
using Dizid::CRecordSchedule;
using Type = ScheduleTimeItem::ScheduleItemType;

namespace
{
const int kY = 7;

// A day scene in its view, as the frame builds it, with editing allowed.
struct tagDay
{
    tagDay()
    {
        scene = new ScheduleDayScene(0, 0, 576, 14, &host);
        view = new CGraphicsView(scene, &host);
        view->setFixedSize(576, 14);
        view->m_bReadOnly = false;
        host.resize(600, 30);
        host.show();
    }
    QWidget host;
    ScheduleDayScene* scene;
    CGraphicsView* view;
};

void Mouse(CGraphicsView* view, QEvent::Type type, qreal sceneX, Qt::MouseButtons held)
{
    const QPoint at = view->mapFromScene(QPointF(sceneX, kY));
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(view->viewport()->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &event);
}

// Press at one scene x, move in two steps to another, release there.
void DragX(CGraphicsView* view, qreal from, qreal to)
{
    Mouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
    Mouse(view, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    Mouse(view, QEvent::MouseMove, to, Qt::LeftButton);
    Mouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

void Click(CGraphicsView* view, qreal x)
{
    Mouse(view, QEvent::MouseButtonPress, x, Qt::LeftButton);
    Mouse(view, QEvent::MouseButtonRelease, x, Qt::NoButton);
}

struct tagSpan
{
    int x;
    int width;
    bool operator==(const tagSpan& other) const { return x == other.x && width == other.width; }
};

QList<tagSpan> Spans(const ScheduleDayScene* scene)
{
    QList<tagSpan> spans;
    for (const ScheduleTimeItem* item : scene->TimeItems())
        spans.append({item->Left(), item->Width()});
    return spans;
}

char* toString(const tagSpan& span)
{
    return QTest::toString(QString("(%1,%2)").arg(span.x).arg(span.width));
}

ScheduleData Span(QTime start, QTime stop, Type type = ScheduleTimeItem::Continuous)
{
    return ScheduleData{start, stop, type};
}

ScheduleWeek Week(const std::vector<ScheduleData>& eachDay, int days = 7)
{
    ScheduleWeek week;
    for (int day = 0; day < days; ++day)
        week.insert(day, eachDay);
    return week;
}

Dizid::CRecordScheduleMgr* Store()
{
    return Dizid::CSingleton<Dizid::CRecordScheduleMgr>::Instance();
}

std::vector<CRecordingTime> StoredDay(int index, int day)
{
    std::vector<CRecordingTime> periods;
    Store()
        ->GetRecordSchedule(static_cast<unsigned long>(index))
        ->GetRecordingTimes(periods, Dizid::tagRecordScheduleData::Week(day));
    return periods;
}

// Answers the next modal question with the given result.
[[nodiscard]] DizidTest::CDialogAnswer AnswerNextQuestion(int result)
{
    return DizidTest::OnDialog<QDialog>([result](QDialog* box) { box->done(result); });
}

CRadioEditComb* Row(ScheduleWidget& editor, int id)
{
    return editor.TemplateRows().at(id == ScheduleFrame::s_nCustomId ? 11 : id);
}

void Choose(ScheduleWidget& editor, int id)
{
    emit Row(editor, id)->SignalSelected(id);
}
} // namespace

class ScheduleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void timeAndPositionTable();
    void addTimeItemEdges();
    void drawsWithThePointer();
    void drawingStopsAtNeighbourAndDayEnd();
    void movesAndResizesWithinLimits();
    void typedTimesPlaceAPeriodToTheMinute();
    void deletesSelectedPeriodsOfTheSelectedDay();
    void periodCapAndReadOnly();
    void noDrawingWhileEditingIsOff();
    void storeConversion();
    void frameWeekMapsAndDayCopy();
    void dayCaptionsKeepAGapBeforeTheirTimeline();
    void daySelectPopup();
    void editorMatchesTemplates();
    void editorCapsIpDevicesAtFourPeriods();
    void matcherAnswersAsTheEditor_data();
    void matcherAnswersAsTheEditor();
    void editorRowsAndButtons();
    void templateRowsShowTheirWholeNames();
    void savesEditedTemplateAndKeepsHiddenPeriods();
    void templateNamesAreChecked();
    void cancelAndCloseWithoutOpeningTemplate();
    void closeAsksAndSaves();
    void customWeekConfirmAndCancel();
    void removeAndCopyThroughTheDialog();
    void timeTipShowsTheWholeSpan();
    void saveGoesOnPastAFailingTemplate();

private:
    std::unique_ptr<DizidTest::CTestDatabase> m_pDb;
};

void ScheduleTest::initTestCase()
{
    m_pDb = std::make_unique<DizidTest::CTestDatabase>();
    QVERIFY(Store()->GetRecordSchedule(0));
}

// x = minutes x 576 / 1440 rounded; back in whole minutes, the day's end as 23:59:59.
void ScheduleTest::timeAndPositionTable()
{
    ScheduleDayScene scene(0, 0, 576, 14);
    ScheduleTimeItem item(&scene);
    const struct
    {
        QTime time;
        int x;
    } toPos[] = {
        {QTime(8, 0), 192}, {QTime(8, 1), 192}, {QTime(8, 2), 193}, {QTime(23, 59), 576}, {QTime(0, 0), 0}};
    for (const auto& row : toPos)
        QCOMPARE(scene.TimeToPos(row.time), row.x);
    QCOMPARE(item.PosToTime(192), QTime(8, 0));
    QCOMPARE(item.PosToTime(193), QTime(8, 2));
    QCOMPARE(item.PosToTime(194), QTime(8, 5));
    QCOMPARE(item.PosToTime(576), QTime(23, 59, 59));
}

void ScheduleTest::addTimeItemEdges()
{
    ScheduleDayScene scene(0, 0, 576, 14);
    scene.AddTimeItem(QTime(8, 0), QTime(8, 1), ScheduleTimeItem::Continuous);
    QVERIFY(scene.TimeItems().isEmpty());
    scene.AddTimeItem(QTime(8, 0), QTime(8, 3), ScheduleTimeItem::Event);
    QCOMPARE(Spans(&scene), QList<tagSpan>({{192, 1}}));
    QTime start;
    QTime stop;
    scene.TimeItems().first()->GetGeometry(start, stop);
    QCOMPARE(start, QTime(8, 0));
    QCOMPARE(stop, QTime(8, 2));
    QCOMPARE(scene.TimeItems().first()->ItemType(), ScheduleTimeItem::Event);
    scene.clear();
    scene.AddTimeItem(QTime(0, 0), QTime(23, 59), ScheduleTimeItem::Continuous);
    QCOMPARE(Spans(&scene), QList<tagSpan>({{0, 576}}));
    scene.TimeItems().first()->GetGeometry(start, stop);
    QCOMPARE(start, QTime(0, 0));
    QCOMPARE(stop, QTime(23, 59, 59));
    scene.clear();
    scene.AddTimeItem(QTime(10, 6), QTime(12, 0), ScheduleTimeItem::Continuous);
    scene.TimeItems().first()->GetGeometry(start, stop);
    QCOMPARE(start, QTime(10, 5));
    QCOMPARE(stop, QTime(12, 0));
    QVERIFY(!scene.HasModify());
}

// A drag on empty space draws a period either way and marks the day modified once.
void ScheduleTest::drawsWithThePointer()
{
    tagDay day;
    QSignalSpy saveButton(day.scene, &ScheduleDayScene::SetSaveBtnEnable);
    QSignalSpy times(day.scene, &ScheduleDayScene::TimeItemChange);
    DragX(day.view, 100, 150);
    QCOMPARE(Spans(day.scene), QList<tagSpan>({{100, 50}}));
    QVERIFY(day.scene->HasModify());
    QCOMPARE(saveButton.count(), 1);
    QCOMPARE(times.count(), 0);
    DragX(day.view, 300, 250);
    QCOMPARE(Spans(day.scene), QList<tagSpan>({{100, 50}, {250, 50}}));
    QCOMPARE(saveButton.count(), 1);
    // A click without a move draws nothing (it clears the selection first).
    Click(day.view, 400);
    Click(day.view, 400);
    QCOMPARE(day.scene->TimeItems().size(), 2);
    // New periods take the type sent to the day.
    day.scene->OnTypeChange(ScheduleTimeItem::Alarm);
    DragX(day.view, 420, 440);
    QCOMPARE(day.scene->TimeItems().last()->ItemType(), ScheduleTimeItem::Alarm);
}

void ScheduleTest::drawingStopsAtNeighbourAndDayEnd()
{
    tagDay day;
    day.scene->AddTimeItem(QTime(10, 0), QTime(12, 0), ScheduleTimeItem::Continuous); // x 240-288
    DragX(day.view, 200, 260);
    QCOMPARE(Spans(day.scene).first(), (tagSpan{200, 40}));
    Click(day.view, 350);
    DragX(day.view, 330, 280);
    QCOMPARE(Spans(day.scene).last(), (tagSpan{288, 42}));
    Click(day.view, 560);
    DragX(day.view, 560, 700);
    QCOMPARE(Spans(day.scene).last(), (tagSpan{560, 16}));
    QTime start;
    QTime stop;
    day.scene->TimeItems().last()->GetGeometry(start, stop);
    QCOMPARE(stop, QTime(23, 59, 59));
}

// A period follows the pointer, stops at its neighbour and the day's ends; its edges stretch
// and shrink it, never below one pixel; every change reports the times.
void ScheduleTest::movesAndResizesWithinLimits()
{
    tagDay day;
    day.scene->AddTimeItem(QTime(4, 10), QTime(6, 15), ScheduleTimeItem::Continuous); // x 100-150
    day.scene->AddTimeItem(QTime(8, 20), QTime(10, 0), ScheduleTimeItem::Continuous); // x 200-240
    QSignalSpy times(day.scene, &ScheduleDayScene::TimeItemChange);

    DragX(day.view, 125, 145);
    QCOMPARE(Spans(day.scene), QList<tagSpan>({{120, 50}, {200, 40}}));
    QVERIFY(times.count() >= 2);
    QCOMPARE(times.last().at(0).toTime(), QTime(5, 0));
    QVERIFY(day.scene->HasModify());
    // Against the right neighbour: touching, not crossing.
    DragX(day.view, 145, 260);
    QCOMPARE(Spans(day.scene).first(), (tagSpan{150, 50}));
    // Against the day's start.
    DragX(day.view, 175, 20);
    QCOMPARE(Spans(day.scene).first(), (tagSpan{0, 50}));

    // The right edge of the second period stretches it to the day's end.
    DragX(day.view, 239, 600);
    QCOMPARE(Spans(day.scene).last(), (tagSpan{200, 376}));
    // Its left edge stops at the first period.
    DragX(day.view, 200, 10);
    QCOMPARE(Spans(day.scene).last(), (tagSpan{50, 526}));
    // Shrinking from the left stops at one pixel.
    DragX(day.view, 50, 575);
    QCOMPARE(Spans(day.scene).last(), (tagSpan{575, 1}));
}

// A drawn period a pixel off (07:57-17:57) is typed back to 08:00-18:00 by a double click on it;
// typed times that overlap a neighbour or end before they start are refused in the editor,
// which stays open; a read-only view opens no editor.
void ScheduleTest::typedTimesPlaceAPeriodToTheMinute()
{
    tagDay day;
    day.scene->AddTimeItem(QTime(7, 57), QTime(17, 57), ScheduleTimeItem::Continuous);
    day.scene->AddTimeItem(QTime(19, 0), QTime(21, 0), ScheduleTimeItem::Continuous);
    const auto doubleClick = [&day](qreal x)
    {
        Mouse(day.view, QEvent::MouseButtonPress, x, Qt::LeftButton);
        Mouse(day.view, QEvent::MouseButtonRelease, x, Qt::NoButton);
        Mouse(day.view, QEvent::MouseButtonDblClick, x, Qt::LeftButton);
        Mouse(day.view, QEvent::MouseButtonRelease, x, Qt::NoButton);
    };
    const struct
    {
        QTime start;
        QTime stop;
        const char* refusal;
    } typed[] = {
        {QTime(8, 0), QTime(19, 30), "The time span overlaps another span of the day (19:00-21:00)."},
        {QTime(18, 0), QTime(8, 0), "The end time must be later than the start time."},
        {QTime(8, 0), QTime(18, 0), nullptr}};
    QStringList refusals;
    QTime shownStart;
    const auto edit = DizidTest::OnDialog<CScheduleSpanEditor>(
        [&](CScheduleSpanEditor* editor)
        {
            shownStart = editor->StartEdit()->time();
            for (const auto& times : typed)
            {
                editor->StartEdit()->setTime(times.start);
                editor->StopEdit()->setTime(times.stop);
                editor->OnConfirm();
                refusals << (editor->RefusalLabel()->isVisible() ? editor->RefusalLabel()->text()
                                                                 : QString());
            }
        });
    doubleClick(300);
    QVERIFY(edit.Answered());
    QCOMPARE(shownStart, QTime(7, 57));
    QCOMPARE(refusals, (QStringList{typed[0].refusal, typed[1].refusal, QString()}));
    QTime start;
    QTime stop;
    day.scene->TimeItems().first()->GetGeometry(start, stop);
    QCOMPARE(start, QTime(8, 0));
    QCOMPARE(stop, QTime(18, 0));
    QVERIFY(day.scene->HasModify());

    // An end of 23:59 is the day's end, as a drawn period to the end reads.
    const auto toTheEnd = DizidTest::OnDialog<CScheduleSpanEditor>(
        [](CScheduleSpanEditor* editor)
        {
            editor->StopEdit()->setTime(QTime(23, 59));
            editor->OnConfirm();
        });
    doubleClick(480);
    QVERIFY(toTheEnd.Answered());
    day.scene->TimeItems().last()->GetGeometry(start, stop);
    QCOMPARE(stop, QTime(23, 59, 59));

    day.view->m_bReadOnly = true;
    const auto none =
        DizidTest::OnDialog<CScheduleSpanEditor>([](CScheduleSpanEditor* editor) { editor->reject(); });
    doubleClick(300);
    QVERIFY(!none.Answered());
}

void ScheduleTest::deletesSelectedPeriodsOfTheSelectedDay()
{
    tagDay day;
    day.scene->AddTimeItem(QTime(4, 10), QTime(6, 15), ScheduleTimeItem::Continuous);
    day.scene->AddTimeItem(QTime(8, 20), QTime(10, 0), ScheduleTimeItem::Continuous);
    QSignalSpy selected(day.scene, &ScheduleDayScene::SignalScenceSelect);
    QSignalSpy deleted(day.scene, &ScheduleDayScene::TimeItemDeleteSelect);
    Click(day.view, 120);
    QVERIFY(!selected.isEmpty() && selected.last().at(0).toBool());
    // Not the selected day: nothing happens.
    day.scene->DeleteSelectItem();
    QCOMPARE(day.scene->TimeItems().size(), 2);
    QCOMPARE(deleted.count(), 0);
    day.scene->SetSelected(true);
    day.scene->DeleteSelectItem();
    QCOMPARE(Spans(day.scene), QList<tagSpan>({{200, 40}}));
    QCOMPARE(deleted.count(), 1);
    QVERIFY(day.scene->HasModify());
}

// At the cap (8, or 4 for IP devices) a drag on empty space draws nothing; a read-only view
// draws and moves nothing but still selects and reports.
void ScheduleTest::periodCapAndReadOnly()
{
    tagDay day;
    day.scene->SetMaxItemNum(4);
    day.scene->SetMaxItemNum(9);
    day.scene->SetMaxItemNum(-1);
    QCOMPARE(day.scene->MaxItemNum(), 4);
    for (int i = 0; i < 5; ++i)
    {
        Click(day.view, 5);
        DragX(day.view, 20 + i * 60, 60 + i * 60);
    }
    QCOMPARE(day.scene->TimeItems().size(), 4);

    day.view->m_bReadOnly = true;
    const QList<tagSpan> before = Spans(day.scene);
    QSignalSpy times(day.scene, &ScheduleDayScene::TimeItemChange);
    DragX(day.view, 500, 550);
    DragX(day.view, 30, 50);
    QCOMPARE(Spans(day.scene), before);
    QCOMPARE(times.count(), 1);
    QCOMPARE(times.at(0).at(0).toTime(), QTime(0, 50));
    QVERIFY(day.scene->TimeItems().first()->isSelected());
}

// With the day's edit flag off (a template shown read-only) nothing is drawn even when the view
// lets the pointer through, and periods neither move nor resize.
void ScheduleTest::noDrawingWhileEditingIsOff()
{
    tagDay day;
    day.scene->AddTimeItem(QTime(4, 10), QTime(6, 15), ScheduleTimeItem::Continuous);
    day.scene->SetEnableEdit(false);
    DragX(day.view, 300, 400);
    DragX(day.view, 125, 200);
    DragX(day.view, 149, 300);
    QCOMPARE(Spans(day.scene), QList<tagSpan>({{100, 50}}));
    QVERIFY(!day.scene->HasModify());
}

// Spans to store periods and back: the last second, the day's end, the record types.
void ScheduleTest::storeConversion()
{
    const CRecordingTime stored = qDizid::ToRecordingTime(Span(QTime(8, 0), QTime(12, 0)));
    const QDateTime begin = QDateTime::fromSecsSinceEpoch(stored.GetBegin());
    const QDateTime end = QDateTime::fromSecsSinceEpoch(stored.GetEnd());
    QCOMPARE(begin, QDateTime(QDate(2010, 1, 2), QTime(8, 0)));
    QCOMPARE(end, QDateTime(QDate(2010, 1, 2), QTime(11, 59, 59)));
    QCOMPARE(int(stored.GetType()), 0);
    QCOMPARE(qDizid::FromRecordingTime(stored), Span(QTime(8, 0), QTime(12, 0)));

    const CRecordingTime toEnd = qDizid::ToRecordingTime(Span(QTime(20, 0), QTime(23, 59, 59)));
    QCOMPARE(QDateTime::fromSecsSinceEpoch(toEnd.GetEnd()).time(), QTime(23, 59, 59));
    QCOMPARE(qDizid::FromRecordingTime(toEnd).timeStop, QTime(23, 59, 59));

    const int types[][3] = {{1, 0, 1}, {2, 1, 2}, {7, 6, 7}, {8, 7, 8}, {9, 0, 1}, {10, 8, 10}};
    for (const auto& row : types)
    {
        QCOMPARE(qDizid::ToRecordType(row[0]), row[1]);
        QCOMPARE(qDizid::FromRecordType(row[1]), row[2]);
    }
}

// Each day's caption, the holiday's longest among them, is centred in its key with a gap on
// either side and the key lies left of its timeline in the editor: the caption never touches it;
// all keys are as wide, so the timelines line up.
void ScheduleTest::dayCaptionsKeepAGapBeforeTheirTimeline()
{
    ScheduleWidget editor(ScheduleWidget::RecordKind | ScheduleWidget::Apply, true, nullptr, true);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const ScheduleFrame* frame = editor.Frame();
    QCOMPARE(frame->DayButtons().size(), 8);
    const int gap = 4;
    const int width = frame->DayButtons().first()->width();
    for (int day = 0; day < frame->DayButtons().size(); ++day)
    {
        const QPushButton* button = frame->DayButtons().at(day);
        const QWidget* timeline = frame->Views().at(day)->parentWidget();
        const int text = button->fontMetrics().horizontalAdvance(button->text());
        QVERIFY2(
            text + 2 * gap <= button->width(),
            qPrintable(QString("%1 needs %2 px, has %3").arg(button->text()).arg(text).arg(button->width())));
        QVERIFY2(button->geometry().right() < timeline->geometry().left(),
                 qPrintable(QString("%1 reaches %2, its timeline starts at %3")
                                .arg(button->text())
                                .arg(button->geometry().right())
                                .arg(timeline->geometry().left())));
        QCOMPARE(button->width(), width);
    }
}

// The frame's week maps hold every row; a copy replaces the target days by the source day.
void ScheduleTest::frameWeekMapsAndDayCopy()
{
    ScheduleFrame frame;
    QCOMPARE(frame.GetRecordParameters().keys(), QList<int>({0, 1, 2, 3, 4, 5, 6}));
    frame.LoadHoliday();
    QCOMPARE(frame.GetRecordParameters().keys(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7}));

    ScheduleWeek week;
    week[0] = {Span(QTime(8, 0), QTime(12, 0)), Span(QTime(13, 0), QTime(18, 0), ScheduleTimeItem::Event)};
    week[1] = {Span(QTime(1, 0), QTime(2, 0))};
    week[7] = {Span(QTime(3, 0), QTime(4, 0))};
    frame.SetRecordParameters(week);
    frame.LoadCustomTemp();
    QCOMPARE(frame.GetRecordParameters().value(0), week.value(0));

    frame.DayButtons().at(0)->click();
    QCOMPARE(frame.SelectedDay(), 0);
    frame.OnCheckdDay(1); // the source day itself
    frame.OnCheckdDay(2);
    frame.OnCheckdDay(8);
    const ScheduleWeek copied = frame.GetRecordParameters();
    QCOMPARE(copied.value(1), week.value(0));
    QCOMPARE(copied.value(7), week.value(0));
    QCOMPARE(copied.value(0), week.value(0));
    QVERIFY(copied.value(2).empty());
    QVERIFY(frame.Scenes().at(1)->HasModify());
    QVERIFY(!frame.Scenes().at(2)->HasModify());
    frame.OnCopy(-1, 3);
    frame.OnCopy(0, 9);
    QVERIFY(frame.GetRecordParameters().value(2).empty());

    frame.Clear();
    for (const ScheduleDayScene* scene : frame.Scenes())
        QVERIFY(scene->HasModify());
    QVERIFY(frame.GetRecordParameters().value(0).empty());
}

void ScheduleTest::daySelectPopup()
{
    QWidget parent;
    ScheduleDaySelect withHoliday(&parent, true);
    QSignalSpy checked(&withHoliday, &ScheduleDaySelect::CheckedDay);
    withHoliday.Form()->pAllChkBox->setChecked(true);
    for (QAbstractButton* box : withHoliday.Form()->buttonGroup->buttons())
        QVERIFY(box->isChecked());
    withHoliday.Form()->pAllChkBox->setChecked(false);
    withHoliday.Form()->pTueChkBox->setChecked(true);
    withHoliday.Form()->pHolidayChkBox->setChecked(true);
    withHoliday.show();
    withHoliday.Form()->pOkBtn->click();
    QCOMPARE(checked.count(), 2);
    QCOMPARE(checked.at(0).at(0).toInt(), 2);
    QCOMPARE(checked.at(1).at(0).toInt(), 8);
    QVERIFY(!withHoliday.isVisible());

    ScheduleDaySelect noHoliday(&parent, false);
    QCOMPARE(noHoliday.Form()->buttonGroup->buttons().size(), 7);
    QVERIFY(noHoliday.Form()->pHolidayChkBox->isHidden());
}

// A week equal to a stored template opens on it; any other week opens on "Custom".
void ScheduleTest::editorMatchesTemplates()
{
    ScheduleWidget editor(ScheduleWidget::RecordKind | ScheduleWidget::Apply, nullptr);
    const ScheduleWeek allDay = Week({Span(QTime(0, 0), QTime(23, 59, 59))});
    QCOMPARE(editor.CompareRecordParameters(allDay), 0);
    editor.SetRecordParameters(allDay);
    QCOMPARE(editor.OpeningId(), 0);
    QCOMPARE(editor.GetTempText(), QString("All Day"));

    // Spans of zero length count as absent.
    ScheduleWeek weekday = Week({Span(QTime(8, 0), QTime(18, 0)), Span(QTime(9, 0), QTime(9, 0))}, 5);
    weekday[5] = {};
    weekday[6] = {};
    QCOMPARE(editor.CompareRecordParameters(weekday), 1);

    const ScheduleWeek own = Week({Span(QTime(6, 0), QTime(7, 0))});
    ScheduleWidget custom(ScheduleWidget::RecordKind | ScheduleWidget::Apply, nullptr);
    custom.SetRecordParameters(own);
    QCOMPARE(custom.OpeningId(), ScheduleFrame::s_nCustomId);
    QCOMPARE(custom.GetTempText(), QString("Custom"));
    QCOMPARE(custom.GetRecordParameters(), own);
    QCOMPARE(custom.GetTempTextByIndex(-1), QString("Custom"));
    QCOMPARE(custom.GetTempTextByIndex(42), QString("Custom"));
    QCOMPARE(custom.GetTempTextByIndex(1), QString("Weekday"));

    // Without an editor: the same matches and the same row texts.
    QCOMPARE(ScheduleWidget::MatchRecordTemplate(allDay, 8), 0);
    QCOMPARE(ScheduleWidget::MatchRecordTemplate(weekday, 8), 1);
    QCOMPARE(ScheduleWidget::MatchRecordTemplate(own, 8), -1);
    for (const int id : {-1, 0, 1, 2, 3, 10, 11, 42})
        QCOMPARE(ScheduleWidget::RecordTemplateText(id), custom.GetTempTextByIndex(id));
}

// The matcher without an editor gives the editor's answers: the same template for a week (kinds,
// holiday row, period limit) and the same row texts, stored names included.
void ScheduleTest::matcherAnswersAsTheEditor_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("base");
    QTest::addColumn<bool>("holiday");
    QTest::addColumn<int>("maxItems");
    QTest::addColumn<ScheduleWeek>("week"); // spans take the kind's type
    QTest::addColumn<int>("expected");      // store index, -1 for Custom

    const ScheduleWeek allDay = Week({Span(QTime(0, 0), QTime(23, 59, 59))});
    ScheduleWeek weekday = Week({Span(QTime(8, 0), QTime(18, 0))}, 5);
    weekday[5] = {};
    weekday[6] = {};
    const ScheduleWeek own = Week({Span(QTime(6, 0), QTime(7, 0))});
    ScheduleWeek allDayAndHoliday = allDay;
    allDayAndHoliday[7] = {Span(QTime(0, 0), QTime(23, 59, 59))};
    ScheduleWeek allDayEmptyHoliday = allDay;
    allDayEmptyHoliday[7] = {};
    ScheduleWeek firstFour = Week({});
    for (int hour = 0; hour < 4; ++hour)
        firstFour[0].push_back(Span(QTime(hour * 2, 0), QTime(hour * 2 + 1, 0)));

    const int alarm = ScheduleWidget::Apply | ScheduleWidget::AlarmKind;
    const int record = ScheduleWidget::Apply | ScheduleWidget::RecordKind;
    const int motion = ScheduleWidget::Apply | ScheduleWidget::MotionKind;
    QTest::newRow("alarm all day") << alarm << 44 << false << 8 << allDay << 44;
    QTest::newRow("alarm weekday") << alarm << 44 << false << 8 << weekday << 45;
    QTest::newRow("alarm custom") << alarm << 44 << false << 8 << own << -1;
    QTest::newRow("alarm holiday all day") << alarm << 44 << true << 8 << allDayAndHoliday << 44;
    QTest::newRow("alarm holiday empty") << alarm << 44 << true << 8 << allDayEmptyHoliday << -1;
    QTest::newRow("alarm custom, 4 periods") << alarm << 44 << false << 4 << own << -1;
    QTest::newRow("alarm six periods, 8") << alarm << 44 << false << 8 << firstFour << -1;
    QTest::newRow("alarm six periods, 4") << alarm << 44 << false << 4 << firstFour << 49;
    QTest::newRow("alarm holiday, 4 periods") << alarm << 44 << true << 4 << allDayAndHoliday << 44;
    QTest::newRow("record weekday") << record << 0 << false << 8 << weekday << 1;
    QTest::newRow("record custom, holiday") << record << 0 << true << 8 << own << -1;
    QTest::newRow("motion all day") << motion << 11 << false << 8 << allDay << 11;
}

void ScheduleTest::matcherAnswersAsTheEditor()
{
    QFETCH(int, options);
    QFETCH(int, base);
    QFETCH(bool, holiday);
    QFETCH(int, maxItems);
    QFETCH(ScheduleWeek, week);
    QFETCH(int, expected);
    const Type kindType = base == 44   ? ScheduleTimeItem::Alarm
                          : base == 11 ? ScheduleTimeItem::Motion
                                       : ScheduleTimeItem::Continuous;
    for (std::vector<ScheduleData>& day : week)
        for (ScheduleData& span : day)
            span.type = kindType;

    // An alarm template of six periods on Mondays, matched on its first four under the limit, and
    // a stored name on another.
    std::vector<CRecordingTime> six;
    for (int hour = 0; hour < 6; ++hour)
        six.push_back(qDizid::ToRecordingTime(
            Span(QTime(hour * 2, 0), QTime(hour * 2 + 1, 0), ScheduleTimeItem::Alarm)));
    CRecordSchedule* sixPeriods = Store()->GetRecordSchedule(49);
    QVERIFY(sixPeriods->SetRecordingTimes(six, Dizid::tagRecordScheduleData::Week(0)));
    CRecordSchedule* named = Store()->GetRecordSchedule(static_cast<unsigned long>(base + 4));
    const std::string oldName = named->GetTemplateName();
    QVERIFY(named->SetTemplateName("Night shift"));

    ScheduleWidget editor(ScheduleWidget::Options(options), holiday, nullptr);
    if (maxItems != CScheduleTemplateMatcher::s_nAllPeriods)
        editor.SetMaxItemNum(maxItems);
    const CScheduleTemplateMatcher matcher(base, maxItems);
    const int found = matcher.Match(week);
    QCOMPARE(found, expected);
    QCOMPARE(editor.CompareRecordParameters(week), found);
    for (const int id : {-1, 0, 1, 2, 3, 4, 10, 11, 42, ScheduleFrame::s_nCustomId})
        QCOMPARE(matcher.Text(id), editor.GetTempTextByIndex(id));
    QCOMPARE(matcher.Text(4), QString("Night shift"));
    QCOMPARE(matcher.Text(found % ScheduleFrame::s_nTemplatesPerKind),
             editor.GetTempTextByIndex(found % ScheduleFrame::s_nTemplatesPerKind));

    QVERIFY(named->SetTemplateName(oldName));
    QVERIFY(sixPeriods->SetRecordingTimes({}, Dizid::tagRecordScheduleData::Week(0)));
}

// IP devices: at most 4 periods a day shown and drawn; a week holding the first 4 of a template's
// 6 periods matches that template.
void ScheduleTest::editorCapsIpDevicesAtFourPeriods()
{
    const int index = 5; // an editable record template
    std::vector<CRecordingTime> six;
    std::vector<ScheduleData> firstFour;
    for (int hour = 0; hour < 6; ++hour)
    {
        const ScheduleData span = Span(QTime(hour * 2, 0), QTime(hour * 2 + 1, 0));
        six.push_back(qDizid::ToRecordingTime(span));
        if (hour < 4)
            firstFour.push_back(span);
    }
    CRecordSchedule* stored = Store()->GetRecordSchedule(index);
    QVERIFY(stored->SetRecordingTimes(six, Dizid::tagRecordScheduleData::Week(0)));
    ScheduleWeek week = Week({});
    week[0] = firstFour;

    ScheduleWidget editor(ScheduleWidget::RecordKind | ScheduleWidget::Apply, nullptr);
    QCOMPARE(editor.CompareRecordParameters(week), -1);
    editor.SetMaxItemNum(4);
    QCOMPARE(editor.CompareRecordParameters(week), index);
    QCOMPARE(ScheduleWidget::MatchRecordTemplate(week, 8), -1);
    QCOMPARE(ScheduleWidget::MatchRecordTemplate(week, 4), index);
    Choose(editor, index);
    QCOMPARE(editor.GetRecordParameters().value(0).size(), size_t(4));

    // In the Custom row a fifth period cannot be drawn.
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    Choose(editor, ScheduleFrame::s_nCustomId);
    CGraphicsView* monday = editor.Frame()->Views().at(0);
    QVERIFY(!monday->m_bReadOnly);
    for (int i = 0; i < 5; ++i)
    {
        Click(monday, 2);
        DragX(monday, 20 + i * 60, 60 + i * 60);
    }
    QCOMPARE(editor.Frame()->Scenes().at(0)->TimeItems().size(), 4);
    QVERIFY(stored->SetRecordingTimes({}, Dizid::tagRecordScheduleData::Week(0)));
}

// Fixed rows are read-only without Edit, stored editable templates read-only with Edit, Custom
// editable; a motion editor shows no record-type buttons and draws motion periods.
void ScheduleTest::editorRowsAndButtons()
{
    ScheduleWidget editor(ScheduleWidget::RecordKind | ScheduleWidget::Apply, nullptr);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    Choose(editor, 1);
    QVERIFY(!editor.IsEditable());
    QVERIFY(editor.Form()->m_pBtnEditTemp->isHidden());
    QVERIFY(editor.Frame()->Views().at(0)->m_bReadOnly);
    Choose(editor, 3);
    QVERIFY(!editor.IsEditable());
    QVERIFY(!editor.Form()->m_pBtnEditTemp->isHidden());
    Choose(editor, ScheduleFrame::s_nCustomId);
    QVERIFY(editor.IsEditable());
    QVERIFY(editor.Form()->m_pBtnEditTemp->isHidden());
    QVERIFY(!editor.Frame()->Views().at(0)->m_bReadOnly);
    QVERIFY(editor.Form()->m_pBtnContinuous->isEnabled());

    ScheduleWidget motion(ScheduleWidget::MotionKind | ScheduleWidget::Apply, nullptr);
    QCOMPARE(motion.TemplateBase(), 11);
    for (QPushButton* button : {motion.Form()->m_pBtnContinuous, motion.Form()->m_pBtnEvent,
                                motion.Form()->m_pBtnCommand, motion.Form()->m_pBtnMotion})
        QVERIFY(button->isHidden());
    motion.show();
    QVERIFY(QTest::qWaitForWindowExposed(&motion));
    Choose(motion, ScheduleFrame::s_nCustomId);
    DragX(motion.Frame()->Views().at(2), 100, 200);
    QCOMPARE(motion.GetRecordParameters().value(2).at(0).type, ScheduleTimeItem::Motion);

    ScheduleWidget capture(ScheduleWidget::CaptureKind | ScheduleWidget::Apply, nullptr);
    QCOMPARE(capture.Form()->m_pBtnContinuous->text(), QString("Schedule Capture"));
    QVERIFY(capture.Form()->m_pBtnCommand->isHidden());

    ScheduleWidget pcNvr(ScheduleWidget::RecordKind | ScheduleWidget::Apply, true, nullptr, true);
    pcNvr.SetPCNVRMode();
    QVERIFY(!pcNvr.Form()->m_pBtnEvent->isHidden());
    QVERIFY(pcNvr.Form()->m_pBtnOther->isHidden());
    QVERIFY(pcNvr.Form()->m_pBtnCommand->isHidden());
    QCOMPARE(pcNvr.Frame()->RowCount(), 8);
}

// A template's name fits beside its radio: the column takes the room of the longest one, and
// only a name past any sensible width is shortened, whole in its tip.
void ScheduleTest::templateRowsShowTheirWholeNames()
{
    ScheduleWidget editor(ScheduleWidget::RecordKind | ScheduleWidget::Apply, nullptr);
    Row(editor, 3)->SetText("Record Template 08");
    const QString tooLong(30, QLatin1Char('W'));
    Row(editor, 4)->SetText(tooLong);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    for (CRadioEditComb* row : editor.TemplateRows())
    {
        const auto* radio = row->findChild<QRadioButton*>();
        QVERIFY(radio != nullptr);
        QCOMPARE(radio->toolTip(), row->GetText());
        if (row->GetText() != tooLong)
            QCOMPARE(radio->text(), row->GetText());
        // Drawn whole, not under the week beside it.
        QVERIFY(radio->mapTo(&editor, QPoint(radio->width(), 0)).x() <=
                editor.Frame()->mapTo(&editor, QPoint(0, 0)).x());
    }
    // The dialog widens to hold the names beside the whole week.
    QVERIFY(editor.Frame()->mapTo(&editor, QPoint(editor.Frame()->width(), 0)).x() <= editor.width());
    const auto* shortened = Row(editor, 4)->findChild<QRadioButton*>();
    QVERIFY(shortened->text().endsWith(QChar(0x2026)));
    QVERIFY(shortened->width() < shortened->fontMetrics().horizontalAdvance(tooLong));

    // Renaming: each name field holds its whole name where the column has room for it, and one
    // longer than its field shows its beginning, not only its end.
    QMetaObject::invokeMethod(&editor, "OnEditTemplate");
    QCoreApplication::processEvents();
    int fields = 0;
    for (CRadioEditComb* row : editor.TemplateRows())
    {
        const auto* field = row->findChild<QLineEdit*>();
        QVERIFY(field != nullptr);
        if (!field->isVisible())
            continue;
        ++fields;
        QCOMPARE(field->text(), row->GetText());
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        // The room the field draws its text in (its frame and the two-pixel margins aside).
        const int room =
            field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width() - 4;
        if (row->GetText() == tooLong)
            QCOMPARE(field->cursorPosition(), 0);
        else
            QVERIFY2(field->fontMetrics().horizontalAdvance(field->text()) <= room,
                     qPrintable(field->text() + " in " + QString::number(room)));
    }
    QCOMPARE(fields, 8);
}

// A template editor: Edit, draw on Tuesday, Save.  Only Tuesday is written; Monday's six periods
// (four shown under the IP cap) stay as stored, to the second.
void ScheduleTest::savesEditedTemplateAndKeepsHiddenPeriods()
{
    const int index = 4;
    std::vector<CRecordingTime> six;
    for (int i = 0; i < 6; ++i)
        six.push_back(qDizid::ToRecordingTime(Span(QTime(i * 3, 1, 0), QTime(i * 3 + 1, 7, 0))));
    QVERIFY(Store()->GetRecordSchedule(index)->SetRecordingTimes(six, Dizid::tagRecordScheduleData::Week(0)));
    const std::string mondayRows = DizidTest::DumpDatabase(m_pDb->Path());

    {
        // Open, look, close without a change: nothing is asked and nothing written.
        ScheduleWidget editor(ScheduleWidget::RecordKind | ScheduleWidget::EditTemplates, nullptr);
        editor.SetMaxItemNum(4);
        editor.show();
        Choose(editor, index);
        QMetaObject::invokeMethod(&editor, "OnEditTemplate");
        Choose(editor, index);
        QCOMPARE(editor.Frame()->Scenes().at(0)->TimeItems().size(), 4);
        QMetaObject::invokeMethod(&editor, "OnCloseClicked");
        QCOMPARE(editor.result(), int(QDialog::Accepted));
    }
    QCOMPARE(DizidTest::DumpDatabase(m_pDb->Path()), mondayRows);

    ScheduleWidget editor(ScheduleWidget::RecordKind | ScheduleWidget::EditTemplates, nullptr);
    editor.SetMaxItemNum(4);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    Choose(editor, index);
    QMetaObject::invokeMethod(&editor, "OnEditTemplate");
    QVERIFY(editor.IsEditMode());
    QVERIFY(editor.IsEditable());
    DragX(editor.Frame()->Views().at(1), 192, 288); // Tuesday 08:00-12:00
    QMetaObject::invokeMethod(&editor, "OnConfirm");
    QVERIFY(!editor.IsEditMode());

    const std::vector<CRecordingTime> tuesday = StoredDay(index, 1);
    QCOMPARE(tuesday.size(), size_t(1));
    QCOMPARE(qDizid::FromRecordingTime(tuesday.at(0)), Span(QTime(8, 0), QTime(12, 0)));
    QVERIFY(StoredDay(index, 0) == six);
    QCOMPARE(DizidTest::QueryColumn(m_pDb->Path(), "SELECT COUNT(*) FROM TCfg_RecordingTime WHERE "
                                                   "RecordScheduleLSH = " +
                                                       std::to_string(index * 8 + 1))
                 .at(0),
             std::string("6"));
    QVERIFY(Store()->GetRecordSchedule(index)->SetRecordingTimes({}, Dizid::tagRecordScheduleData::Week(0)));
    QVERIFY(Store()->GetRecordSchedule(index)->SetRecordingTimes({}, Dizid::tagRecordScheduleData::Week(1)));
}

// Blank and duplicate names are refused with a tip; a good name is stored.
void ScheduleTest::templateNamesAreChecked()
{
    ScheduleWidget editor(ScheduleWidget::RecordKind | ScheduleWidget::EditTemplates, nullptr);
    editor.show();
    Choose(editor, 4);
    QMetaObject::invokeMethod(&editor, "OnEditTemplate");
    CRadioEditComb* row = Row(editor, 4);
    const QString old = row->GetText();
    row->SetText("Weekday");
    QMetaObject::invokeMethod(&editor, "OnConfirm");
    QVERIFY(editor.IsEditMode());
    QCOMPARE(QString::fromStdString(Store()->GetRecordSchedule(4)->GetTemplateName()), old);
    row->SetText("   ");
    QMetaObject::invokeMethod(&editor, "OnConfirm");
    QVERIFY(editor.IsEditMode());
    row->SetText("Night shift");
    QMetaObject::invokeMethod(&editor, "OnConfirm");
    QVERIFY(!editor.IsEditMode());
    QCOMPARE(Store()->GetRecordSchedule(4)->GetTemplateName(), std::string("Night shift"));
    QCOMPARE(
        DizidTest::QueryColumn(m_pDb->Path(), "SELECT Name FROM TCfg_RecordScheduleTemplate WHERE No = 5")
            .at(0),
        std::string("Night shift"));
    // Quotes are names like any other.
    QMetaObject::invokeMethod(&editor, "OnEditTemplate");
    Row(editor, 4)->SetText("Bob's 'late' shift");
    QMetaObject::invokeMethod(&editor, "OnConfirm");
    QCOMPARE(
        DizidTest::QueryColumn(m_pDb->Path(), "SELECT Name FROM TCfg_RecordScheduleTemplate WHERE No = 5")
            .at(0),
        std::string("Bob's 'late' shift"));
    Store()->GetRecordSchedule(4)->SetTemplateName(old.toStdString());
}

// A template editor never had an opening template: Cancel and Close restore nothing and do not
// fail; Cancel in edit mode drops drawn periods.
void ScheduleTest::cancelAndCloseWithoutOpeningTemplate()
{
    ScheduleWidget editor(ScheduleWidget::RecordKind | ScheduleWidget::EditTemplates, nullptr);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QCOMPARE(editor.OpeningId(), -1);
    Choose(editor, 6);
    QMetaObject::invokeMethod(&editor, "OnEditTemplate");
    DragX(editor.Frame()->Views().at(3), 100, 200);
    QMetaObject::invokeMethod(&editor, "OnCancleClicked");
    QVERIFY(!editor.IsEditMode());
    QVERIFY(editor.GetRecordParameters().value(3).empty());
    QVERIFY(StoredDay(6, 3).empty());
    QMetaObject::invokeMethod(&editor, "OnCancleClicked");
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    QCOMPARE(editor.CurrentId(), 6);
}

// Closing an edited template editor asks to save; yes writes what was drawn (and a new name
// given with it) and accepts.
void ScheduleTest::closeAsksAndSaves()
{
    for (const bool renamed : {false, true})
    {
        ScheduleWidget editor(ScheduleWidget::RecordKind | ScheduleWidget::EditTemplates, nullptr);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QVERIFY(!editor.Form()->m_pScheduleFrame->isHidden());
        Choose(editor, 7);
        QMetaObject::invokeMethod(&editor, "OnEditTemplate");
        const QString old = Row(editor, 7)->GetText();
        if (renamed)
            Row(editor, 7)->SetText("Late shift");
        DragX(editor.Frame()->Views().at(2), 240, 288); // Wednesday 10:00-12:00
        const auto confirmed = AnswerNextQuestion(1);
        QMetaObject::invokeMethod(&editor, "OnCloseClicked");
        QVERIFY(confirmed.Answered());
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        const std::vector<CRecordingTime> wednesday = StoredDay(7, 2);
        QCOMPARE(wednesday.size(), size_t(1));
        QCOMPARE(qDizid::FromRecordingTime(wednesday.at(0)), Span(QTime(10, 0), QTime(12, 0)));
        QCOMPARE(QString::fromStdString(Store()->GetRecordSchedule(7)->GetTemplateName()),
                 renamed ? QString("Late shift") : old);
        QVERIFY(Store()->GetRecordSchedule(7)->SetRecordingTimes({}, Dizid::tagRecordScheduleData::Week(2)));
        Store()->GetRecordSchedule(7)->SetTemplateName(old.toStdString());
    }
}

// Custom week: a drawn period reaches the caller on Confirm; Cancel after choosing another row
// goes back to the opening row and rejects.
void ScheduleTest::customWeekConfirmAndCancel()
{
    const ScheduleWeek own = Week({Span(QTime(6, 0), QTime(7, 0))});
    {
        ScheduleWidget editor(ScheduleWidget::RecordKind | ScheduleWidget::Apply, nullptr);
        editor.SetRecordParameters(own);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        DragX(editor.Frame()->Views().at(4), 480, 528); // Friday 20:00-22:00
        QMetaObject::invokeMethod(&editor, "OnConfirm");
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        const std::vector<ScheduleData> friday = editor.GetRecordParameters().value(4);
        QCOMPARE(friday.size(), size_t(2));
        QCOMPARE(friday.at(1), Span(QTime(20, 0), QTime(22, 0)));
        QCOMPARE(editor.GetTempText(), QString("Custom"));
    }
    ScheduleWidget editor(ScheduleWidget::RecordKind | ScheduleWidget::Apply, nullptr);
    editor.SetRecordParameters(own);
    Choose(editor, 1);
    QCOMPARE(editor.GetTempText(), QString("Weekday"));
    QMetaObject::invokeMethod(&editor, "OnCancleClicked");
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    QCOMPARE(editor.CurrentId(), ScheduleFrame::s_nCustomId);
    QCOMPARE(editor.GetRecordParameters(), own);
}

// In the Custom row: a click on a period selects its day and enables Remove and Copy to;
// Remove deletes it; Copy to puts the selected day on the checked days.
void ScheduleTest::removeAndCopyThroughTheDialog()
{
    ScheduleWeek week = Week({});
    week[0] = {Span(QTime(8, 0), QTime(12, 0)), Span(QTime(14, 0), QTime(16, 0), ScheduleTimeItem::Event)};
    ScheduleWidget editor(ScheduleWidget::RecordKind | ScheduleWidget::Apply, nullptr);
    editor.SetRecordParameters(week);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QVERIFY(!editor.Form()->m_pBtnRemove->isEnabled());
    Click(editor.Frame()->Views().at(0), 350); // the 14:00-16:00 period
    QCOMPARE(editor.Frame()->SelectedDay(), 0);
    QVERIFY(editor.Form()->m_pBtnRemove->isEnabled());
    QVERIFY(editor.Form()->m_pBtnCopy->isEnabled());
    QCOMPARE(editor.Frame()->TimeTip()->text(), QString("14:00-16:00"));
    QTest::mouseClick(editor.Form()->m_pBtnRemove, Qt::LeftButton);
    QCOMPARE(editor.GetRecordParameters().value(0), std::vector<ScheduleData>({week[0].at(0)}));

    Click(editor.Frame()->Views().at(0), 250);
    QTest::mouseClick(editor.Form()->m_pBtnCopy, Qt::LeftButton);
    ScheduleDaySelect* copy = editor.DaySelect();
    QVERIFY(copy && copy->isVisible());
    copy->Form()->pWedChkBox->setChecked(true);
    copy->Form()->pSunChkBox->setChecked(true);
    QTest::mouseClick(copy->Form()->pOkBtn, Qt::LeftButton);
    const ScheduleWeek shown = editor.GetRecordParameters();
    QCOMPARE(shown.value(2), shown.value(0));
    QCOMPARE(shown.value(6), shown.value(0));
    QVERIFY(shown.value(1).empty());
}

// The time tip of a clicked period reads whole, the widest span too, from its first digit.
void ScheduleTest::timeTipShowsTheWholeSpan()
{
    ScheduleWeek week = Week({});
    week[0] = {Span(QTime(10, 0), QTime(11, 0)), Span(QTime(13, 0), QTime(19, 0))};
    ScheduleWidget editor(ScheduleWidget::RecordKind | ScheduleWidget::Apply, nullptr);
    editor.SetRecordParameters(week);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QLineEdit* tip = editor.Frame()->TimeTip();
    for (const auto& [at, text] : {std::pair<int, QString>{250, "10:00-11:00"}, {350, "13:00-19:00"}})
    {
        Click(editor.Frame()->Views().at(0), at);
        QCOMPARE(tip->text(), text);
        // The line's own margins (2 px) and the tip's border (1 px) each side of the text.
        const int needed = tip->fontMetrics().horizontalAdvance(text) + 2 * (2 + 1);
        QVERIFY2(tip->width() >= needed,
                 qPrintable(QString("%1 needs %2 px of %3").arg(text).arg(needed).arg(tip->width())));
        QCOMPARE(tip->cursorPosition(), 0);
    }
}

// A template the store refuses to take is reported and keeps its changes; the other modified
// templates are still written.
void ScheduleTest::saveGoesOnPastAFailingTemplate()
{
    const int refused = 8;
    const int accepted = 9;
    DizidTest::RunSql(m_pDb->Path(), "CREATE TRIGGER RefuseTemplate BEFORE INSERT ON TCfg_RecordingTime WHEN "
                                     "NEW.RecordScheduleLSH = " +
                                         std::to_string(refused * 8 + 1) +
                                         " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    ScheduleFrame frame;
    frame.GetAllTemplateData(0);
    frame.SetEnableEdit(true);
    QSignalSpy failed(&frame, &ScheduleFrame::SignalSaveFailed);
    for (int index : {refused, accepted})
    {
        frame.OnLoadTemp(index);
        frame.Scenes().at(0)->AddTimeItem(QTime(1, 0), QTime(2, 0), ScheduleTimeItem::Continuous);
        frame.Scenes().at(0)->SetModify(true);
        QVERIFY(frame.CheckForSave());
    }
    frame.OnSave(true);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).value<QList<int>>(), QList<int>({refused}));
    QVERIFY(StoredDay(refused, 0).empty());
    QCOMPARE(StoredDay(accepted, 0).size(), size_t(1));
    QCOMPARE(frame.CachedWeek(refused).value(0).size(), size_t(1));

    DizidTest::RunSql(m_pDb->Path(), "DROP TRIGGER RefuseTemplate;");
    failed.clear();
    frame.OnSave(true);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(StoredDay(refused, 0).size(), size_t(1));
    for (int index : {refused, accepted})
        QVERIFY(
            Store()->GetRecordSchedule(index)->SetRecordingTimes({}, Dizid::tagRecordScheduleData::Week(0)));
}

DIZID_QTEST_MAIN(ScheduleTest)
#include "ScheduleTest.moc"
