// The 16-row multi-camera timeline and its record-level filter pop-up on the offscreen platform:
// rows and their scroll bar, spans per row, the filter applied and kept across clearing, row
// clicks, and the pop-up's "All" box, OK, Cancel and outside press.
#include "ChartTestSupport.h"

#include "ui/timewidgets/chart/MultiChartView.h"
#include "ui/timewidgets/chart/MultiTimeSlider.h"
#include "ui/timewidgets/chart/TimeSliderFilterPopup.h"
#include "ui/timewidgets/chart/series/AxisSeries.h"
#include "ui/timewidgets/chart/series/BackGroundSeries.h"
#include "ui/timewidgets/chart/series/MouseTextSeries.h"
#include "ui/timewidgets/chart/series/TimeRectSeries.h"
#include "ui/widgets/dialogs/buttons/DelayButton.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>

#include <memory>

using namespace ChartTest;

namespace
{
const QDate Day(2026, 4, 14);
constexpr int Width = 789; // plot 112 .. 687: 576 pixels, 150 s each over 24 hours
const QColor Motion(230, 120, 40);
const QColor Continuous(113, 160, 250);

std::unique_ptr<CMultiTimeSlider> MakeSlider(int height = CMultiChartView::VisibleUnits)
{
    auto slider = std::make_unique<CMultiTimeSlider>();
    slider->SetTimeSliderCount(CMultiTimeSlider::MaxRows);
    slider->resize(Width, height);
    slider->show();
    slider->SetTimeRange(Day, Day);
    for (int row = 0; row < CMultiTimeSlider::MaxRows; ++row)
    {
        slider->AddTimeLevel(row, QIcon(), "Continuous", 1);
        slider->AddTimeLevel(row, QIcon(), "Motion", 4);
    }
    Pump();
    return slider;
}

QList<CDateTimePair> RowSpans()
{
    return {Span(At(Day, 1), At(Day, 3), 1), Span(At(Day, 2), At(Day, 4), 4, QBrush(Motion)),
            Span(At(Day, 8), At(Day, 9), 1)};
}

QColor PixelAt(const CMultiTimeSlider& slider, int x, int y)
{
    return slider.ChartView()->BackBuffer().toImage().pixelColor(x, y);
}

// Pixel column of a time of the test day at 150 s per pixel (window 00:00 .. 24:00).
int Column(int hour, int minute = 0)
{
    return CMultiChartView::PlotLeft + (hour * 3600 + minute * 60) / 150;
}
} // namespace

class MultiTimeSliderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsAndResetsAtLevelNineOnToday();
    void sixteenRowsScrollOneRowPerStep();
    void spansGoOnlyToValidRows();
    void filterHidesLevelsAndSurvivesClearing();
    void clickOnARowSeeksThatWindow();
    void menuIconOpensOnlyAFilledPopup();
    void stepClickFollowsPlayTimeAgainAtOnce();
    void namesAndAxisLabelsKeepClearOfTheButtons();
    void axisLabelsThinOutEvenlyAsRoomGetsLess();
    void axisLabelsGiveWayToThePlayTime();
    void axisLabelsGiveWayToThePointerTime();
    void popupAllBoxFollowsTheLevelBoxes();
    void popupOkCancelAndOutsidePress();
    void popupDoublesTheFirstAmpersand();
};

void MultiTimeSliderTest::initTestCase()
{
    qRegisterMetaType<time_t>("time_t");
}

void MultiTimeSliderTest::startsAndResetsAtLevelNineOnToday()
{
    CMultiTimeSlider fresh;
    QCOMPARE(fresh.ZoomLevel(), 9);
    const CChartAxis& axis = fresh.ChartView()->HorizontalAxis();
    QCOMPARE(axis.Minimum(), 0.0);
    QCOMPARE(axis.Maximum(), 86400.0);
    QCOMPARE(static_cast<CAxisSeries*>(fresh.ChartView()->GetSeries(CChartSeries::Axis))->GetInterval(),
             7200);

    auto slider = MakeSlider();
    for (int i = 0; i < 4; ++i)
        slider->OnSlotZoomOut();
    slider->MoveLeft();
    QList<CDateTimePair> spans = RowSpans();
    slider->AddTime(spans, 0);
    slider->Reset();
    QCOMPARE(slider->ZoomLevel(), 9);
    QCOMPARE(slider->Window().BaseTime().date(), QDate::currentDate());
    QCOMPARE(slider->ChartView()->HorizontalAxis().Minimum(), 0.0);
    QCOMPARE(slider->RowSeries(0)->SpanCount(), 0);
}

void MultiTimeSliderTest::sixteenRowsScrollOneRowPerStep()
{
    CMultiTimeSlider few;
    few.SetTimeSliderCount(4);
    few.resize(Width, 124);
    few.show();
    QVERIFY(!few.ChartView()->ScrollBar()->isVisible());

    auto slider = MakeSlider();
    QScrollBar* bar = slider->ChartView()->ScrollBar();
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->maximum(), 16 * 24 - 96);
    QCOMPARE(bar->singleStep(), 24);
    bar->setValue(24);
    QCOMPARE(slider->ChartView()->VerticalAxis().Minimum(), 24.0);
    QCOMPARE(slider->ChartView()->VerticalAxis().Maximum(), 148.0);
    bar->setValue(bar->maximum()); // the last row in view: rows 15 at 394 .. 406 of 288 .. 412
    QList<CDateTimePair> spans = RowSpans();
    slider->AddTime(spans, 15);
    Pump();
    QCOMPARE(PixelAt(*slider, Column(1, 30), 394 - 288 + 4), Continuous);

    auto tall = MakeSlider(16 * 24 + 26); // everything fits: no scroll bar
    QVERIFY(!tall->ChartView()->ScrollBar()->isVisible());
}

void MultiTimeSliderTest::spansGoOnlyToValidRows()
{
    auto slider = MakeSlider();
    CMultiChartView* view = slider->ChartView();
    QList<CDateTimePair> spans = RowSpans();
    int repaints = view->RepaintCount();
    slider->AddTime(spans, 16);
    slider->AddTime(spans, -1);
    Pump();
    QCOMPARE(view->RepaintCount(), repaints);
    QList<CDateTimePair> none;
    slider->AddTime(none, 3);
    Pump();
    QCOMPARE(view->RepaintCount(), repaints + 1);

    QMap<unsigned int, QList<CDateTimePair>> byRow{{2, spans}, {5, spans}, {20, spans}};
    repaints = view->RepaintCount();
    slider->AddTime(byRow);
    Pump();
    QCOMPARE(slider->RowSeries(2)->SpanCount(), 3);
    QCOMPARE(slider->RowSeries(5)->SpanCount(), 3);
    QCOMPARE(view->RepaintCount(), repaints); // stopped at row 20: no redraw

    slider->RemoveTimeByTimeLevel(qDizid::TimeLevel(4), 2);
    QCOMPARE(slider->RowSeries(2)->SpanCount(), 2);
    // A whole-day recording is drawn across the row, in a colour given as a plain QColor.
    QList<CDateTimePair> wholeDay{Span(At(Day.addDays(-1), 20), At(Day.addDays(1), 4), 1)};
    wholeDay[0].SetData(Motion, qDizid::SpanBrushRole);
    slider->AddTime(wholeDay, 0);
    Pump();
    for (int x : {Column(0) + 1, Column(12), Column(23, 50)})
        QCOMPARE(PixelAt(*slider, x, 40), Motion);
}

void MultiTimeSliderTest::filterHidesLevelsAndSurvivesClearing()
{
    auto slider = MakeSlider();
    QList<CDateTimePair> spans = RowSpans();
    slider->AddTime(spans, 1);
    slider->AddTime(spans, 0);
    Pump();
    const int row1 = 34 + 24 + 6;
    QCOMPARE(PixelAt(*slider, Column(3, 30), row1), Motion);

    // Row 1 keeps only Continuous; row 0 is untouched.
    CTimeSliderFilterPopup* popup = slider->FilterPopup(1);
    for (QCheckBox* box : popup->LevelBoxes())
        box->setChecked(box->text() == QStringLiteral("Continuous"));
    popup->OnClickOkBtn();
    Pump();
    QCOMPARE(slider->RowSeries(1)->ShowLevels(), QList<int>({1}));
    QVERIFY(PixelAt(*slider, Column(3, 30), row1) != Motion);
    QCOMPARE(PixelAt(*slider, Column(1, 30), row1), Continuous);
    QCOMPARE(PixelAt(*slider, Column(3, 30), 40), Motion);

    // Clearing the row (a new search) keeps showing what the pop-up shows.
    slider->ClearTime(1);
    slider->AddTime(spans, 1);
    Pump();
    QCOMPARE(slider->RowSeries(1)->ShowLevels(), QList<int>({1}));
    QVERIFY(PixelAt(*slider, Column(3, 30), row1) != Motion);
    slider->ClearAllTimeRectSeries();
    QCOMPARE(slider->RowSeries(1)->ShowLevels(), QList<int>({1}));
    QCOMPARE(slider->RowSeries(0)->ShowLevels(), QList<int>({-1}));
    // New levels for the row: every level shows again once the row is cleared.
    slider->ClearTimeLevel(1);
    slider->AddTimeLevel(1, QIcon(), "Alarm", 7);
    slider->ClearTime(1);
    QCOMPARE(slider->RowSeries(1)->ShowLevels(), QList<int>({-1}));

    // OK with nothing checked hides the whole row.
    CTimeSliderFilterPopup* popup3 = slider->FilterPopup(3);
    popup3->AllBox()->setCheckState(Qt::Unchecked);
    popup3->OnClickOkBtn();
    QCOMPARE(slider->RowSeries(3)->ShowLevels(), QList<int>());
}

void MultiTimeSliderTest::clickOnARowSeeksThatWindow()
{
    auto slider = MakeSlider();
    QList<CDateTimePair> spans = RowSpans();
    slider->AddTime(spans, 2);
    slider->AddTime(spans, 0);
    Pump();
    QSignalSpy clicks(slider.get(), qOverload<int, time_t>(&CMultiTimeSlider::MouseClick));
    CMultiChartView* view = slider->ChartView();
    const qint64 base = slider->Window().BaseSeconds();
    const int row2 = 34 + 48 + 6 + 3;    // the hit test looks 3 pixels higher
    for (int x : {Column(2), Column(6)}) // on a span, and between two
    {
        Press(view, QPoint(x, row2));
        Release(view, QPoint(x, row2));
    }
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(clicks.at(0).at(0).toInt(), 2);
    QCOMPARE(qint64(clicks.at(0).at(1).value<time_t>()), base + 2 * 3600);
    QCOMPARE(qint64(clicks.at(1).at(1).value<time_t>()), base + 6 * 3600);
    // Row 1 shows no span: a release on it selects nothing.
    clicks.clear();
    Press(view, QPoint(Column(2), 34 + 24 + 6 + 3));
    Release(view, QPoint(Column(2), 34 + 24 + 6 + 3));
    QCOMPARE(clicks.size(), 0);
    // Scrolled down one row, row 2 sits 24 pixels higher.
    view->ScrollBar()->setValue(24);
    Press(view, QPoint(Column(2), row2 - 24));
    Release(view, QPoint(Column(2), row2 - 24));
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.at(0).at(0).toInt(), 2);
}

void MultiTimeSliderTest::menuIconOpensOnlyAFilledPopup()
{
    auto slider = MakeSlider();
    slider->ClearTimeLevel(0);
    CMultiChartView* view = slider->ChartView();
    Press(view, QPoint(82, 37)); // row 0's icon, empty pop-up
    QVERIFY(!slider->FilterPopup(0)->isVisible());
    QVERIFY(!slider->IsDragging());
    Press(view, QPoint(82, 37 + 24)); // row 1's icon
    QVERIFY(slider->FilterPopup(1)->isVisible());
    QVERIFY(!slider->IsDragging());
    slider->FilterPopup(1)->OnClickCancelBtn();
    QVERIFY(!slider->FilterPopup(1)->isVisible());
}

void MultiTimeSliderTest::stepClickFollowsPlayTimeAgainAtOnce()
{
    auto slider = MakeSlider();
    const qint64 base = slider->Window().BaseSeconds();
    QTest::mouseClick(slider->ChartView()->MoveRightButton(), Qt::LeftButton);
    QCOMPARE(slider->ChartView()->HorizontalAxis().Minimum(), 7200.0);
    QVERIFY(!slider->IsDragging());
    slider->OnPlayTime(QDateTime(Day.addDays(3), QTime(1, 0))); // after the range: its end
    QCOMPARE(slider->Window().CentreSeconds(slider->ChartView()->HorizontalAxis()), base + 86400);
    QCOMPARE(slider->ChartView()->MidText(), QStringLiteral("2026-04-15 00:00:00"));
}

void MultiTimeSliderTest::popupAllBoxFollowsTheLevelBoxes()
{
    CTimeSliderFilterPopup popup;
    QVERIFY(popup.IsEmpty());
    popup.AddFilter(QIcon(), "Continuous", 1);
    popup.AddFilter(QIcon(), "Motion", 4);
    popup.AddFilter(QIcon(), "Alarm", 7);
    QVERIFY(!popup.IsEmpty());
    QCOMPARE(popup.ConfirmedLevels(), QList<int>({1, 4, 7}));
    QCOMPARE(popup.AllBox()->checkState(), Qt::Checked);
    const QList<QCheckBox*> boxes = popup.LevelBoxes();
    boxes.at(0)->setChecked(false);
    QCOMPARE(popup.AllBox()->checkState(), Qt::PartiallyChecked);
    for (QCheckBox* box : boxes)
        box->setChecked(false);
    QCOMPARE(popup.AllBox()->checkState(), Qt::Unchecked);
    for (QCheckBox* box : boxes)
        box->setChecked(true);
    QCOMPARE(popup.AllBox()->checkState(), Qt::Checked);
    popup.AllBox()->setCheckState(Qt::Unchecked);
    for (QCheckBox* box : boxes)
        QVERIFY(!box->isChecked());
    popup.AllBox()->setCheckState(Qt::PartiallyChecked); // a click past unchecked: all levels
    QCOMPARE(popup.AllBox()->checkState(), Qt::Checked);
    for (QCheckBox* box : boxes)
        QVERIFY(box->isChecked());
    popup.ClearFilter();
    QVERIFY(popup.IsEmpty());
    QVERIFY(popup.ConfirmedLevels().isEmpty());
}

void MultiTimeSliderTest::popupOkCancelAndOutsidePress()
{
    CTimeSliderFilterPopup popup;
    QSignalSpy filter(&popup, &CTimeSliderFilterPopup::SignalFilter);
    popup.AddFilter(QIcon(), "Continuous", 1);
    popup.AddFilter(QIcon(), "Motion", 2);
    popup.AddFilter(QIcon(), "Alarm", 3);
    QMap<int, QCheckBox*> byLevel;
    for (QCheckBox* box : popup.LevelBoxes())
        byLevel.insert(box->text() == "Continuous" ? 1 : box->text() == "Motion" ? 2 : 3, box);
    byLevel[2]->setChecked(false);
    popup.show();
    popup.OnClickOkBtn();
    QCOMPARE(filter.size(), 1);
    QList<int> levels = filter.at(0).at(0).value<QList<int>>();
    std::sort(levels.begin(), levels.end());
    QCOMPARE(levels, QList<int>({1, 3}));
    QVERIFY(!popup.isVisible());

    // Cancel checks the confirmed boxes again and keeps a newly checked one.
    popup.show();
    byLevel[1]->setChecked(false);
    byLevel[2]->setChecked(true);
    popup.OnClickCancelBtn();
    QVERIFY(byLevel[1]->isChecked() && byLevel[2]->isChecked() && byLevel[3]->isChecked());
    QCOMPARE(filter.size(), 1);

    // A press outside closes it like Cancel and is not replayed to what lies under it.
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    byLevel[3]->setChecked(false);
    const QPoint outside = popup.geometry().bottomRight() + QPoint(50, 50);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(popup.mapFromGlobal(outside)), QPointF(outside),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&popup, &press);
    QVERIFY(!popup.isVisible());
    QVERIFY(byLevel[3]->isChecked());
    QVERIFY(popup.testAttribute(Qt::WA_NoMouseReplay));
    QCOMPARE(filter.size(), 1);

    // OK with every box unchecked reports an empty list.
    popup.AllBox()->setCheckState(Qt::Unchecked);
    popup.OnClickOkBtn();
    QVERIFY(filter.last().at(0).value<QList<int>>().isEmpty());
}

void MultiTimeSliderTest::popupDoublesTheFirstAmpersand()
{
    CTimeSliderFilterPopup popup;
    popup.AddFilter(QIcon(), "Alarm & Motion", 1);
    popup.AddFilter(QIcon(), "A & B & C", 2);
    QStringList texts;
    for (QCheckBox* box : popup.LevelBoxes())
        texts << box->text();
    texts.sort();
    QCOMPARE(texts, QStringList({"A && B & C", "Alarm && Motion"}));
}

int RunMultiTimeSliderTest(int argc, char** argv)
{
    MultiTimeSliderTest test;
    return QTest::qExec(&test, argc, argv);
}

namespace
{
// Grey text pixels (the axis labels' and row names' inks, smoothed) in a region of the back buffer.
int GreyTextPixels(const QImage& image, const QRect& region, int ink)
{
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
        {
            const QColor pixel = image.pixelColor(x, y);
            count += qAbs(pixel.red() - ink) < 30 && qAbs(pixel.red() - pixel.blue()) < 12;
        }
    return count;
}
} // namespace

void MultiTimeSliderTest::namesAndAxisLabelsKeepClearOfTheButtons()
{
    // A long row name stays left of the name column's line (under which sit the row's menu icon and
    // the step button); the labels of the first and last tick stay over the plot, clear of the step
    // buttons beside it.
    auto slider = MakeSlider();
    slider->SetChartNames({"Front entrance camera of the east wing", "Lobby"});
    slider->OnPlayTime(QDateTime(Day, QTime(12, 0)));
    Pump();
    const QImage buffer = slider->ChartView()->BackBuffer().toImage();
    const QRect firstRow(QPoint(4, 30), QPoint(CBackGroundSeries::NameColumnRight, 50));
    QVERIFY(GreyTextPixels(buffer, firstRow, 114) > 0); // the name is drawn
    // Past the line: before the row's menu icon (x 80..91) and between it and the plot.
    QCOMPARE(GreyTextPixels(buffer, QRect(QPoint(73, 30), QPoint(79, 50)), 114), 0);
    QCOMPARE(GreyTextPixels(buffer, QRect(QPoint(93, 30), QPoint(CMultiChartView::PlotLeft - 1, 50)), 114),
             0);
    const QRect header(0, 0, buffer.width(), CBackGroundSeries::HeaderHeight - 10);
    const int plotRight = slider->ChartView()->PlotRect().right();
    QVERIFY(GreyTextPixels(buffer, header.adjusted(CMultiChartView::PlotLeft, 0, 0, 0), 81) > 0);
    QCOMPARE(GreyTextPixels(buffer,
                            QRect(QPoint(0, 0), QPoint(CMultiChartView::PlotLeft - 2, header.bottom())), 81),
             0);
    QCOMPARE(GreyTextPixels(buffer,
                            QRect(QPoint(plotRight + 2, 0), QPoint(buffer.width() - 1, header.bottom())), 81),
             0);
}

void MultiTimeSliderTest::axisLabelsThinOutEvenlyAsRoomGetsLess()
{
    // The day view from the narrowest playback page to the widest, with one window and with
    // sixteen (and their scroll bar): the labels never touch, fewer show as the plot narrows, and
    // those shown keep an even rhythm, so where 04:00 and 06:00 both fit, so do 02:00 and 22:00.
    for (int rows : {1, 16})
    {
        int before = 0;
        for (int width = 1900; width >= 400; width -= 20)
        {
            CMultiTimeSlider slider;
            slider.SetTimeSliderCount(rows);
            slider.resize(width, CMultiChartView::VisibleUnits);
            slider.show();
            slider.SetTimeRange(Day, Day);
            Pump();
            // The thinning alone: no play time written over the axis (the labels under it give way
            // to it, axisLabelsGiveWayToThePlayTime).
            slider.ChartView()->SetMidText(QString());
            slider.ChartView()->RepaintPixmap();
            const auto* axis = static_cast<CAxisSeries*>(slider.ChartView()->GetSeries(CChartSeries::Axis));
            const QString where = QStringLiteral("%1 rows, %2 px").arg(rows).arg(width);
            QStringList texts;
            for (const CAxisSeries::tagShownLabel& label : axis->ShownLabels())
                texts.append(label.text);
            for (int i = 1; i < axis->ShownLabels().size(); ++i)
                QVERIFY2(axis->ShownLabels()[i - 1].rect.right() < axis->ShownLabels()[i].rect.left(),
                         qPrintable(where + ": " + texts.join(' ')));
            QVERIFY2(texts.size() >= 3, qPrintable(where + ": " + texts.join(' ')));
            if (before > 0)
                QVERIFY2(texts.size() <= before, qPrintable(where + ": " + texts.join(' ')));
            before = int(texts.size());
            if (texts.contains("04:00") && texts.contains("06:00"))
                QVERIFY2(texts.contains("02:00") && texts.contains("22:00"),
                         qPrintable(where + ": " + texts.join(' ')));
            if (texts.contains("08:00") && texts.contains("12:00"))
                QVERIFY2(texts.contains("04:00") && texts.contains("20:00"),
                         qPrintable(where + ": " + texts.join(' ')));
        }
    }
}

void MultiTimeSliderTest::axisLabelsGiveWayToThePlayTime()
{
    // The red play time is written over the middle of the axis: no hour label is drawn into it,
    // while the labels either side of it stay (at the playback page's usual widths and at noon,
    // early and late in the day).
    for (int width : {766, Width, 1664})
        for (int hour : {12, 1, 23})
        {
            CMultiTimeSlider slider;
            slider.SetTimeSliderCount(4);
            slider.resize(width, CMultiChartView::VisibleUnits);
            slider.show();
            slider.SetTimeRange(Day, Day);
            slider.OnPlayTime(QDateTime(Day, QTime(hour, 0)));
            Pump();
            const CMultiChartView* view = slider.ChartView();
            const QRect playTime = view->MidTextRect();
            const QString where = QStringLiteral("%1 px, %2:00").arg(width).arg(hour);
            QVERIFY2(!view->MidText().isEmpty(), qPrintable(where));
            QCOMPARE(GreyTextPixels(view->BackBuffer().toImage(), playTime, 81), 0);
            const auto* axis = static_cast<CAxisSeries*>(view->GetSeries(CChartSeries::Axis));
            int left = 0;
            int right = 0;
            for (const CAxisSeries::tagShownLabel& label : axis->ShownLabels())
            {
                QVERIFY2(!label.rect.intersects(playTime), qPrintable(where + ": " + label.text));
                (label.rect.right() < playTime.left() ? left : right) += 1;
            }
            QVERIFY2(left >= 2 && right >= 2,
                     qPrintable(where + QStringLiteral(": %1 | %2").arg(left).arg(right)));
        }
}

void MultiTimeSliderTest::axisLabelsGiveWayToThePointerTime()
{
    // The pointer's time is written on the hour labels' row: the labels under it give way while
    // it shows, the others stay, and they all come back once the pointer leaves the plot.
    CMultiTimeSlider slider;
    slider.SetTimeSliderCount(4);
    slider.resize(Width, CMultiChartView::VisibleUnits);
    slider.show();
    slider.SetTimeRange(Day, Day);
    CMultiChartView* view = slider.ChartView();
    view->SetMidText(QString()); // the play time out of the way
    view->RepaintPixmap();
    Pump();
    const auto* axis = static_cast<CAxisSeries*>(view->GetSeries(CChartSeries::Axis));
    const QVector<CAxisSeries::tagShownLabel> before = axis->ShownLabels();
    QVERIFY(before.size() >= 4);
    const auto hover = [&](const QPoint& inView)
    {
        const QPoint at = view->mapTo(&slider, inView);
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(slider.mapToGlobal(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&slider, &move);
        Pump();
    };
    const CAxisSeries::tagShownLabel under = before.at(before.size() / 2);
    hover(QPoint(under.rect.center().x(), view->PlotRect().center().y()));

    auto* pointerTime = static_cast<CMouseTextSeries*>(view->GetSeries(CChartSeries::MouseText));
    QImage canvas(view->size(), QImage::Format_ARGB32);
    QPainter painter(&canvas);
    const QRect written = pointerTime->TextRect(painter);
    painter.end();
    QVERIFY2(!written.isEmpty(), qPrintable(pointerTime->m_text));
    QVERIFY(written.intersects(under.rect));
    for (const CAxisSeries::tagShownLabel& label : axis->ShownLabels())
        QVERIFY2(!label.rect.intersects(written), qPrintable(label.text + " under " + pointerTime->m_text));
    QVERIFY2(axis->ShownLabels().size() >= before.size() - 2,
             qPrintable(QStringLiteral("%1 of %2").arg(axis->ShownLabels().size()).arg(before.size())));

    hover(QPoint(view->PlotRect().left() - 5, view->PlotRect().center().y()));
    QCOMPARE(axis->ShownLabels().size(), before.size());
}

#include "MultiTimeSliderTest.moc"
