// The single-camera and tag timelines on the offscreen platform: zoom levels and ticks, scrolling
// limits, pointer-to-time and back, spans at the range edges, click versus drag, play-time
// following, posted redraws, tags and the tag editor.
#include "ChartTestSupport.h"

#include "ui/timewidgets/chart/ChartView.h"
#include "ui/timewidgets/chart/LineEditDialog.h"
#include "ui/timewidgets/chart/TagTimeSlider.h"
#include "ui/timewidgets/chart/series/AxisSeries.h"
#include "ui/timewidgets/chart/series/TagSeries.h"
#include "ui/timewidgets/chart/series/TimeRectSeries.h"
#include "ui/widgets/dialogs/buttons/DelayButton.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"

#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>

#include <memory>

using namespace ChartTest;

namespace
{
constexpr int Width = 608; // plot 24 .. 599: 576 pixels, 150 s each over 24 hours
const QDate Day(2026, 4, 14);

std::unique_ptr<CTagTimeSlider> MakeSlider()
{
    auto slider = std::make_unique<CTagTimeSlider>();
    slider->resize(Width, 40);
    slider->show();
    slider->SetTimeRange(Day, Day);
    slider->ChartView()->setAttribute(Qt::WA_UnderMouse);
    Pump();
    return slider;
}

double AxisMin(const CTimeSlider& slider)
{
    return slider.ChartView()->HorizontalAxis().Minimum();
}

double AxisSpan(const CTimeSlider& slider)
{
    const CChartAxis& axis = slider.ChartView()->HorizontalAxis();
    return axis.Maximum() - axis.Minimum();
}

// Sent to the timeline itself: the application does not pass an unspontaneous wheel event on to parents.
void Wheel(QWidget* widget, int delta)
{
    QWheelEvent event(QPointF(100, 20), QPointF(widget->mapToGlobal(QPoint(100, 20))), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

QMenu* VisibleMenu()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible())
            return menu;
    return nullptr;
}

int AxisInterval(const CTimeSlider& slider)
{
    return static_cast<CAxisSeries*>(slider.ChartView()->GetSeries(CChartSeries::Axis))->GetInterval();
}
} // namespace

class TimeSliderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chartViewLaysOutPlotCursorAndButtons();
    void cameraNameEndsBeforeThePlayTime();
    void playTimeIsNotCrossedByTheCursorOrATag();
    void startsOnTheDayAtLevelSevenCentredOnNoon();
    void zoomWalksTheLevelsAndTheirTicks();
    void largeAndNormalSizesKeepTheUsersZoom();
    void stepsStopAtTheTwelveHourMargins();
    void pointerToTimeAndBackOnEveryLevel();
    void clickBandSeeksWithBothSignals();
    void dragSeeksOnceOnRelease();
    void playTimeIsClampedAndDroppedWhileStepping();
    void stepButtonsHoldThePlayTimeForTwoSeconds();
    void spansBeforeAcrossAndAfterTheRange();
    void redrawsArePostedNotPainted();
    void leavingAndComingBackQuicklyIsNotReported();
    void tagsSeekAndAreFoundFromBeforeTheRange();
    void tagMenuDeletesTheTagUnderThePointer();
    void tagEditorTrimsAndRefusesBlankNames();
    void tagEditorRefusesWhatTheDeviceCannotKeep_data();
    void tagEditorRefusesWhatTheDeviceCannotKeep();
    void emptyPlotDoesNotDivideByZero();
};

void TimeSliderTest::initTestCase()
{
    qRegisterMetaType<time_t>("time_t");
}

void TimeSliderTest::chartViewLaysOutPlotCursorAndButtons()
{
    CChartView view;
    view.resize(300, 40);
    view.show();
    Pump();
    QCOMPARE(view.PlotRect(), QRect(QPoint(24, 0), QPoint(291, 39)));
    QCOMPARE(view.PlotWidth(), 268);
    QCOMPARE(view.CursorColumn(), 157);
    const int repaints = view.RepaintCount();
    QEvent foreign(QEvent::Type(QEvent::User + 77)); // any custom event rebuilds the buffer
    QApplication::sendEvent(&view, &foreign);
    QCOMPARE(view.RepaintCount(), repaints + 1);

    view.ShowMaxsize();
    view.resize(301, 40);
    view.resize(300, 40);
    QCOMPARE(view.PlotWidth(), 176);
    QCOMPARE(view.MoveRightButton()->pos(), QPoint(202, 19));
    QCOMPARE(view.ZoomOutButton()->pos(), QPoint(224, 17));
    QCOMPARE(view.ZoomInButton()->pos(), QPoint(259, 17));
    QCOMPARE(view.MoveLeftButton()->pos(), QPoint(3, 19));

    const QPixmap before = view.BackBuffer();
    view.resize(0, 40); // keeps the old buffer
    view.RepaintPixmap();
    QCOMPARE(view.BackBuffer().cacheKey(), before.cacheKey());
}

void TimeSliderTest::cameraNameEndsBeforeThePlayTime()
{
    CChartView view;
    view.ShowMaxsize();
    view.resize(420, 78);
    view.show();
    Pump();
    QFont nameFont;
    nameFont.setPointSize(14);
    const QFontMetrics metrics(nameFont);
    const int room = view.MidTextRect().left() - 24;

    view.SetCameraName(QStringLiteral("Gate"));
    QCOMPARE(view.ShownCameraName(metrics), QStringLiteral("Gate"));

    const QString longName = QStringLiteral("Underground car park, north entrance ramp");
    view.SetCameraName(longName);
    const QString shown = view.ShownCameraName(metrics);
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QVERIFY(metrics.horizontalAdvance(shown) < room);
    QVERIFY(metrics.horizontalAdvance(longName) > room); // the case really is too long
}

void TimeSliderTest::playTimeIsNotCrossedByTheCursorOrATag()
{
    // A tag at the played moment puts its flag under the play time, and the cursor line runs
    // through the text's column: the text must stay readable over both.
    auto slider = MakeSlider();
    slider->resize(Width, 60);
    slider->OnPlayTime(At(Day, 12));
    Pump();
    CChartView* view = slider->ChartView();
    const QRect text = view->MidTextRect();
    const QImage bare = view->grab().toImage();

    QList<CDateTimePair> tags{Span(At(Day, 11, 59), At(Day, 12, 5), -1, QBrush(), "noon")};
    slider->AddTagTime(tags);
    slider->OnPlayTime(At(Day, 12));
    Pump();
    QCOMPARE(slider->TagSeries()->MarkerRects().size(), 1);
    QVERIFY(slider->TagSeries()->MarkerRects().first().intersects(text)); // the flag really is under it
    const QImage tagged = view->grab().toImage();

    QVERIFY(text.height() > 0 && view->rect().contains(text));
    QCOMPARE(tagged.copy(text), bare.copy(text)); // no part of the flag shows through
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x)
        {
            const QColor pixel = tagged.pixelColor(x, y);
            const bool yellow = pixel.red() > 180 && pixel.green() > 180 && pixel.blue() < 110;
            QVERIFY2(!yellow, qPrintable(QStringLiteral("cursor line at %1,%2").arg(x).arg(y)));
        }
}

void TimeSliderTest::startsOnTheDayAtLevelSevenCentredOnNoon()
{
    CTimeSlider slider;
    QCOMPARE(slider.ZoomLevel(), 7);
    QCOMPARE(slider.Window().BaseTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    QCOMPARE(AxisMin(slider), 0.0);
    QCOMPARE(AxisSpan(slider), 86400.0);
    QCOMPARE(AxisInterval(slider), 43200);

    // A new range puts the cursor at noon of its first day; the same range again does not move it.
    slider.SetTimeRange(Day, Day.addDays(2));
    QCOMPARE(slider.Window().UpperBound(), 3 * 86400 + 43200);
    QCOMPARE(slider.ChartView()->MidText(), QStringLiteral("2026-04-14 12:00:00"));
    slider.MoveRight();
    slider.OnSlotReleaseMove();
    const double moved = AxisMin(slider);
    slider.SetTimeRange(Day, Day.addDays(2));
    QCOMPARE(AxisMin(slider), moved);
}

void TimeSliderTest::zoomWalksTheLevelsAndTheirTicks()
{
    auto slider = MakeSlider();
    const int spans[] = {86400, 86400, 86400, 43200, 21600, 7200, 3600};
    const int ticks[] = {43200, 21600, 7200, 3600, 1800, 600, 300};
    for (int level = 7; level <= 13; ++level)
    {
        QCOMPARE(slider->ZoomLevel(), level);
        QCOMPARE(AxisSpan(*slider), double(spans[level - 7]));
        QCOMPARE(AxisInterval(*slider), ticks[level - 7]);
        QCOMPARE(CTimeSlider::GetOneStepSpan(level), ticks[level - 7]);
        // Zooming keeps the play cursor's time in the middle.
        QCOMPARE(slider->Window().CentreSeconds(slider->ChartView()->HorizontalAxis()),
                 slider->Window().BaseSeconds() + 43200);
        Wheel(slider.get(), -120); // wheel down: narrower
    }
    QCOMPARE(slider->ZoomLevel(), 13);
    for (int i = 0; i < 10; ++i)
        Wheel(slider.get(), 120); // wheel up comes back only to 9
    QCOMPARE(slider->ZoomLevel(), 9);
    slider->OnSlotZoomIn();
    QCOMPARE(slider->ZoomLevel(), 9);
}

void TimeSliderTest::largeAndNormalSizesKeepTheUsersZoom()
{
    auto slider = MakeSlider();
    for (int i = 0; i < 5; ++i)
        slider->OnSlotZoomOut();
    QCOMPARE(slider->ZoomLevel(), 12);
    slider->ShowNormalSize();
    QCOMPARE(AxisSpan(*slider), 86400.0);
    QCOMPARE(AxisInterval(*slider), 43200);
    slider->ShowMaxsize();
    QCOMPARE(AxisSpan(*slider), 7200.0);
    QVERIFY(slider->ChartView()->ZoomInButton()->isVisibleTo(slider.get()));

    CTimeSlider fresh; // level 7: the large strip starts at 9
    fresh.ShowMaxsize();
    QCOMPARE(fresh.ZoomLevel(), 9);
    QCOMPARE(AxisInterval(fresh), 7200);
}

void TimeSliderTest::stepsStopAtTheTwelveHourMargins()
{
    auto slider = MakeSlider();
    for (int i = 0; i < 6; ++i)
        slider->OnSlotZoomOut(); // level 13
    for (int i = 0; i < 1000; ++i)
        slider->MoveLeft();
    QCOMPARE(AxisMin(*slider), -43200.0);
    QVERIFY(slider->IsDragging());
    for (int i = 0; i < 1000; ++i)
        slider->MoveRight();
    QCOMPARE(slider->ChartView()->HorizontalAxis().Maximum(), 86400.0 + 43200.0);
    QCOMPARE(AxisSpan(*slider), 3600.0);
    QCOMPARE(slider->ChartView()->MidText(), QStringLiteral("2026-04-15 11:30:00"));

    // A drag can show no more than the margins either.
    slider->OnSlotReleaseMove();
    Pump();
    CChartView* view = slider->ChartView();
    Press(view, QPoint(590, 20));
    Move(view, QPoint(30, 20), Qt::LeftButton);
    QCOMPARE(view->HorizontalAxis().Maximum(), 86400.0 + 43200.0);
    Move(view, QPoint(590, 20), Qt::LeftButton);
    Release(view, QPoint(590, 20));
    for (int i = 0; i < 60; ++i)
    {
        Press(view, QPoint(30, 20));
        Move(view, QPoint(590, 20), Qt::LeftButton);
        Release(view, QPoint(590, 20));
        Pump();
    }
    QCOMPARE(AxisMin(*slider), -43200.0);
}

void TimeSliderTest::pointerToTimeAndBackOnEveryLevel()
{
    auto slider = MakeSlider();
    QSignalSpy clicks(slider.get(), qOverload<time_t>(&CTimeSlider::MouseClick));
    CChartView* view = slider->ChartView();
    for (int level = 7; level <= 13; ++level)
    {
        if (level > 7)
            slider->OnSlotZoomOut();
        Pump();
        const CChartAxis& axis = view->HorizontalAxis();
        for (int x : {24, 100, 319, 500, 599})
        {
            clicks.clear();
            Press(view, QPoint(x, 34));
            Release(view, QPoint(x, 34));
            QCOMPARE(clicks.size(), 1);
            const qint64 t = qint64(clicks.at(0).at(0).value<time_t>());
            // Back from the time to the pixel it was taken from.
            QVERIFY2(qAbs(axis.CalcPosValue(double(t - slider->Window().BaseSeconds())) - x) <= 1,
                     qPrintable(QString("level %1 x %2").arg(level).arg(x)));
        }
    }
    slider->ShowNormalSize(); // the normal strip shows the whole day again
    Pump();
    clicks.clear();
    Press(view, QPoint(24 + 288, 34));
    Release(view, QPoint(24 + 288, 34));
    QCOMPARE(qint64(clicks.at(0).at(0).value<time_t>()), slider->Window().BaseSeconds() + 43200);
}

void TimeSliderTest::clickBandSeeksWithBothSignals()
{
    auto slider = MakeSlider();
    QSignalSpy one(slider.get(), qOverload<time_t>(&CTimeSlider::MouseClick));
    QSignalSpy two(slider.get(), qOverload<time_t, time_t>(&CTimeSlider::MouseClick));
    CChartView* view = slider->ChartView();
    const qint64 base = slider->Window().BaseSeconds();
    for (int y : {29, 30, 38, 39})
    {
        Press(view, QPoint(24 + 288, y));
        Release(view, QPoint(24 + 288, y));
    }
    QCOMPARE(one.size(), 2);
    QCOMPARE(two.size(), 2);
    QCOMPARE(qint64(two.at(0).at(0).value<time_t>()), base + 43200);
    // The end of the time under the pixel: 150 s per pixel.
    QCOMPARE(qint64(two.at(0).at(1).value<time_t>()), base + 43200 + 150);
}

void TimeSliderTest::dragSeeksOnceOnRelease()
{
    auto slider = MakeSlider();
    slider->OnSlotZoomOut();
    slider->OnSlotZoomOut(); // level 9
    Pump();
    QSignalSpy one(slider.get(), qOverload<time_t>(&CTimeSlider::MouseClick));
    QSignalSpy two(slider.get(), qOverload<time_t, time_t>(&CTimeSlider::MouseClick));
    CChartView* view = slider->ChartView();
    Press(view, QPoint(400, 34));
    QVERIFY(slider->IsDragging());
    QCOMPARE(view->cursor().shape(), Qt::OpenHandCursor);
    for (int x = 390; x >= 256; x -= 2)
        Move(view, QPoint(x, 34), Qt::LeftButton);
    slider->OnPlayTime(QDateTime(Day, QTime(3, 0))); // ignored while dragging
    Release(view, QPoint(256, 34));
    QCOMPARE(one.size(), 1);
    QCOMPARE(two.size(), 0);
    QVERIFY(!slider->IsDragging());
    QVERIFY(!view->testAttribute(Qt::WA_SetCursor));
    // 144 px at 150 s is 6 hours later under the play cursor.
    const qint64 seekTo = qint64(one.at(0).at(0).value<time_t>());
    QCOMPARE(seekTo, slider->Window().BaseSeconds() + 43200 + 21600);
    QCOMPARE(slider->Window().CentreSeconds(view->HorizontalAxis()), seekTo);
}

void TimeSliderTest::playTimeIsClampedAndDroppedWhileStepping()
{
    auto slider = MakeSlider();
    const qint64 base = slider->Window().BaseSeconds();
    slider->OnPlayTime(QDateTime(Day.addDays(-1), QTime(20, 0)));
    QCOMPARE(slider->Window().CentreSeconds(slider->ChartView()->HorizontalAxis()), base);
    QCOMPARE(slider->ChartView()->MidText(), QStringLiteral("2026-04-13 20:00:00")); // the time given
    slider->OnPlayTime(static_cast<unsigned int>(base + 5 * 86400));
    QCOMPARE(slider->Window().CentreSeconds(slider->ChartView()->HorizontalAxis()), base + 86400);
    QCOMPARE(slider->ChartView()->MidText(), QStringLiteral("2026-04-15 00:00:00")); // the clamped time
    slider->OnPlayTime(QDateTime());
    QCOMPARE(slider->ChartView()->MidText(), QStringLiteral("2026-04-15 00:00:00"));

    slider->MoveLeft();
    const double stepped = AxisMin(*slider);
    slider->OnPlayTime(static_cast<unsigned int>(base + 3600));
    QCOMPARE(AxisMin(*slider), stepped);
    slider->OnSlotReleaseMove(); // the move button's delayed release
    slider->OnPlayTime(static_cast<unsigned int>(base + 3600));
    QCOMPARE(slider->Window().CentreSeconds(slider->ChartView()->HorizontalAxis()), base + 3600);
}

void TimeSliderTest::stepButtonsHoldThePlayTimeForTwoSeconds()
{
    auto slider = MakeSlider();
    slider->ShowMaxsize(); // level 9, buttons shown
    Pump();
    const qint64 base = slider->Window().BaseSeconds();
    QTest::mouseClick(slider->ChartView()->MoveLeftButton(), Qt::LeftButton);
    QTest::mouseClick(slider->ChartView()->MoveLeftButton(), Qt::LeftButton);
    QCOMPARE(AxisMin(*slider), -14400.0); // two 2-hour steps left of 00:00 .. 24:00
    QVERIFY(slider->IsDragging());
    slider->OnPlayTime(static_cast<unsigned int>(base + 3600));
    QCOMPARE(AxisMin(*slider), -14400.0);
    QTRY_VERIFY_WITH_TIMEOUT(!slider->IsDragging(), 2 * CDelayButton::DelayMilliseconds());
    slider->OnPlayTime(static_cast<unsigned int>(base + 3600));
    QCOMPARE(slider->Window().CentreSeconds(slider->ChartView()->HorizontalAxis()), base + 3600);
}

void TimeSliderTest::spansBeforeAcrossAndAfterTheRange()
{
    auto slider = MakeSlider();
    auto* spans = static_cast<CTimeRectSeries*>(slider->ChartView()->GetSeries(1));
    QList<CDateTimePair> list{
        Span(At(Day.addDays(-1), 1), At(Day.addDays(-1), 5)),                      // before
        Span(At(Day.addDays(-1), 23), At(Day, 1), 2, QBrush(QColor(200, 40, 40))), // across midnight
        Span(At(Day.addDays(1), 1), At(Day.addDays(1), 5)),                        // after
    };
    slider->AddTime(list);
    Pump();
    QCOMPARE(spans->SpanCount(), 1);
    const QImage shot = slider->ChartView()->BackBuffer().toImage();
    QCOMPARE(shot.pixelColor(25, 32), QColor(200, 40, 40));       // from the left edge ...
    QVERIFY(shot.pixelColor(24 + 30, 32) != QColor(200, 40, 40)); // ... to 01:00 (about 25 px)

    slider->Reset();
    QList<CDateTimePair> wholeDay{Span(At(Day.addDays(-1), 22), At(Day.addDays(1), 2))};
    slider->AddTime(wholeDay);
    Pump();
    QCOMPARE(spans->SpanCount(), 1);
    const QImage covered = slider->ChartView()->BackBuffer().toImage();
    for (int x : {24, 200, 400, 599})
        QCOMPARE(covered.pixelColor(x, 32), QColor(131, 131, 131)); // grey: no brush given
}

void TimeSliderTest::redrawsArePostedNotPainted()
{
    auto slider = MakeSlider();
    CChartView* view = slider->ChartView();
    const int before = view->RepaintCount();
    QList<CDateTimePair> list{Span(At(Day, 1), At(Day, 2)), Span(At(Day, 3), At(Day, 4))};
    slider->AddTime(list);
    slider->OnSlotZoomOut();
    QCOMPARE(view->RepaintCount(), before);
    Pump();
    QVERIFY(view->RepaintCount() > before);
    QList<CDateTimePair> none;
    const int after = view->RepaintCount();
    slider->AddTime(none);
    Pump();
    QCOMPARE(view->RepaintCount(), after);
}

void TimeSliderTest::leavingAndComingBackQuicklyIsNotReported()
{
    auto slider = MakeSlider();
    QSignalSpy enter(slider.get(), &CTimeSlider::MouseEnter);
    QSignalSpy leave(slider.get(), &CTimeSlider::MouseLeave);
    QEvent enterEvent(QEvent::Enter);
    QEvent leaveEvent(QEvent::Leave);
    QApplication::sendEvent(slider->ChartView(), &enterEvent);
    QCOMPARE(enter.size(), 1);
    QApplication::sendEvent(slider->ChartView(), &leaveEvent);
    QApplication::sendEvent(slider->ChartView(), &enterEvent);
    QTest::qWait(CTimeSlider::LeaveDelayMs + 200);
    QCOMPARE(enter.size(), 1);
    QCOMPARE(leave.size(), 0);
    QApplication::sendEvent(slider->ChartView(), &leaveEvent);
    QVERIFY(leave.wait(2000));
    QCOMPARE(leave.size(), 1);
}

void TimeSliderTest::tagsSeekAndAreFoundFromBeforeTheRange()
{
    auto slider = MakeSlider();
    for (int i = 0; i < 3; ++i)
        slider->OnSlotZoomOut(); // level 10: 12 hours from 06:00
    QList<CDateTimePair> tags{
        Span(At(Day.addDays(-1), 23), At(Day, 7), -1, QBrush(), "overnight"),
        Span(At(Day, 12), At(Day, 12, 5), -1, QBrush(), "noon"),
        Span(QDateTime(), At(Day, 13), -1, QBrush(), "invalid"),
    };
    slider->AddTagTime(tags);
    Pump();
    CTagSeries* series = slider->TagSeries();
    QCOMPARE(series->TagCount(), 2);
    QCOMPARE(series->MarkerRects().size(), 2);
    const qint64 base = slider->Window().BaseSeconds();
    QSignalSpy one(slider.get(), qOverload<time_t>(&CTimeSlider::MouseClick));
    QSignalSpy two(slider.get(), qOverload<time_t, time_t>(&CTimeSlider::MouseClick));

    // The overnight tag's marker sits at the window's left edge and still names its own tag.
    int key = 0;
    QVERIFY(series->IsClickTag(QPoint(25, 15), key));
    QCOMPARE(series->GetTagName(key), QStringLiteral("overnight"));
    Press(slider->ChartView(), QPoint(25, 15));
    QVERIFY(!slider->IsDragging()); // no drag begins on a tag
    Release(slider->ChartView(), QPoint(25, 15));
    QCOMPARE(one.size(), 1);
    QCOMPARE(qint64(one.at(0).at(0).value<time_t>()), base - 3600); // the tag's own time
    QCOMPARE(two.size(), 0);

    slider->Reset();
    Pump();
    QCOMPARE(series->TagCount(), 0);
    QCOMPARE(slider->ZoomLevel(), 10);
}

void TimeSliderTest::tagMenuDeletesTheTagUnderThePointer()
{
    auto slider = MakeSlider();
    for (int i = 0; i < 3; ++i)
        slider->OnSlotZoomOut(); // level 10: 06:00 .. 18:00
    QList<CDateTimePair> tags{
        Span(At(Day.addDays(-1), 23), At(Day, 7), -1, QBrush(), "overnight"),
        Span(At(Day, 12), At(Day, 12, 5), -1, QBrush(), "noon"),
    };
    slider->AddTagTime(tags);
    Pump();
    QSignalSpy deleted(slider.get(), &CTagTimeSlider::SignalDelTag);
    slider->RightMouseResponse(QPoint(200, 34)); // beside the markers: no menu, returns at once
    QVERIFY(!VisibleMenu());

    const double before = AxisMin(*slider);
    int menuActions = 0;
    QTimer::singleShot(0, slider.get(),
                       [&]
                       {
                           QMenu* menu = VisibleMenu();
                           menuActions = menu ? menu->actions().size() : 0;
                           slider->OnPlayTime(QDateTime(Day, QTime(3, 0))); // dropped while the menu is open
                           QTimer::singleShot(0,
                                              []
                                              {
                                                  if (auto* question = qobject_cast<QDialog*>(
                                                          QApplication::activeModalWidget()))
                                                      question->done(1);
                                              });
                           slider->DeleteAction()->trigger();
                           if (menu)
                               menu->close();
                       });
    slider->RightMouseResponse(QPoint(25, 15)); // the overnight tag's marker at the left edge
    QCOMPARE(menuActions, 2);
    QCOMPARE(deleted.size(), 1);
    QCOMPARE(qint64(deleted.at(0).at(0).value<time_t>()), slider->Window().BaseSeconds() - 3600);
    QCOMPARE(slider->TagSeries()->TagCount(), 1);
    QCOMPARE(slider->TagSeries()->GetTagName(12 * 3600), QStringLiteral("noon"));
    QCOMPARE(AxisMin(*slider), before);
    QVERIFY(!slider->IsMenuOpen());
    QCOMPARE(slider->CurrentTag(), -1);
}

void TimeSliderTest::tagEditorTrimsAndRefusesBlankNames()
{
    CLineEditDialog dialog;
    QSignalSpy saved(&dialog, &CLineEditDialog::SignalSaveInput);
    QSignalSpy closed(&dialog, &CLineEditDialog::SignalClosed);
    dialog.SetTagTime("2026-04-14 12:00:00");
    dialog.SetInputText("door");
    QVERIFY(dialog.TimeField()->isReadOnly());
    dialog.show();

    dialog.NameField()->setText("   ");
    dialog.done(QDialog::Accepted);
    QVERIFY(dialog.isVisible()); // refused: stays open
    QCOMPARE(closed.size(), 0);

    dialog.NameField()->setText(" door ");
    dialog.done(QDialog::Accepted);
    QCOMPARE(saved.size(), 0); // unchanged
    QCOMPARE(closed.size(), 1);

    dialog.show();
    dialog.SetInputText("door");
    dialog.NameField()->setText("  back door  ");
    dialog.done(QDialog::Accepted);
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.at(0).at(0).toString(), QStringLiteral("back door"));

    // Typing is never cut: what does not fit is refused at confirmation, the text left to mend.
    dialog.NameField()->clear();
    QTest::keyClicks(dialog.NameField(), QString(60, QLatin1Char('x')));
    QCOMPARE(dialog.NameField()->text().size(), 60);
}

// The device keeps a tag name in 40 bytes of its codec (GBK with the default settings): bytes
// are counted in that codec, and a character it lacks is refused, never stored as "?".
void TimeSliderTest::tagEditorRefusesWhatTheDeviceCannotKeep_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("stored"); // empty: refused, the dialog stays open
    QTest::newRow("40 bytes") << QString(40, QLatin1Char('t')) << QByteArray(40, 't');
    QTest::newRow("41 bytes") << QString(41, QLatin1Char('t')) << QByteArray();
    QTest::newRow("accents the codec holds")
        << QString::fromUtf8("Tür-Eingang Süd") << QByteArray::fromHex("54a8b9722d45696e67616e672053a8b964");
    QTest::newRow("accents it lacks") << QString::fromUtf8("Tür-Eingang Süd äö") << QByteArray();
    // Two bytes each in GBK (three in UTF-8): 20 fit, 21 do not.
    QTest::newRow("20 CJK characters")
        << QString(20, QChar(0x95E8)) << QByteArray::fromHex("c3c5").repeated(20);
    QTest::newRow("21 CJK characters") << QString(21, QChar(0x95E8)) << QByteArray();
    QTest::newRow("39 bytes and a double-byte character")
        << QString(39, QLatin1Char('t')) + QChar(0x95E8) << QByteArray();
    QTest::newRow("emoji") << QString::fromUtf8("door \xF0\x9F\x9A\xAA") << QByteArray();
}

void TimeSliderTest::tagEditorRefusesWhatTheDeviceCannotKeep()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, stored);
    CLineEditDialog dialog;
    QSignalSpy saved(&dialog, &CLineEditDialog::SignalSaveInput);
    dialog.show();
    dialog.NameField()->setText(name);
    dialog.done(QDialog::Accepted);
    if (stored.isEmpty())
    {
        QVERIFY(dialog.isVisible());
        QCOMPARE(saved.size(), 0);
        QCOMPARE(dialog.NameField()->text(), name); // kept as typed
        return;
    }
    QCOMPARE(saved.size(), 1);
    QCOMPARE(CLineEditDialog::DeviceBytes(saved.at(0).at(0).toString()), stored);
}

void TimeSliderTest::emptyPlotDoesNotDivideByZero()
{
    CTimeSlider slider; // never shown: no plot yet
    QSignalSpy one(&slider, qOverload<time_t>(&CTimeSlider::MouseClick));
    slider.resize(CChartView::LeftMargin + CChartView::NormalRightMargin, 40); // plot width 0
    slider.show();
    Pump();
    Press(slider.ChartView(), QPoint(24, 34));
    Move(slider.ChartView(), QPoint(30, 34), Qt::LeftButton);
    Release(slider.ChartView(), QPoint(24, 34));
    Move(slider.ChartView(), QPoint(24, 34));
    QVERIFY(std::isfinite(AxisMin(slider)));
    QCOMPARE(AxisSpan(slider), 86400.0);
}

int RunTimeSliderTest(int argc, char** argv)
{
    TimeSliderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TimeSliderTest.moc"
