// The chart engine without a timeline: axis maths, panel ownership and order, tick labels, span
// clipping and level filter, tag markers, and the time window arithmetic the timelines share.
#include "ui/timewidgets/chart/TimeWindow.h"
#include "ui/timewidgets/chart/series/AxisPanel.h"
#include "ui/timewidgets/chart/series/AxisSeries.h"
#include "ui/timewidgets/chart/series/MouseTextSeries.h"
#include "ui/timewidgets/chart/series/TagSeries.h"
#include "ui/timewidgets/chart/series/TimeRectSeries.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace
{
// A panel with a plot 200 pixels wide from x 24, 78 high, drawn once into an image.
struct tagDrawnPanel
{
    CAxisPanel panel;
    QImage image{240, 80, QImage::Format_ARGB32};

    explicit tagDrawnPanel(double minimum = 0, double maximum = 86400)
    {
        panel.SetPlotArea(QRect(24, 0, 200, 78));
        panel.HorizontalAxis().SetMinMax(minimum, maximum);
        Draw();
    }
    void Draw()
    {
        image.fill(Qt::black);
        QPainter painter(&image);
        panel.Draw(&painter);
    }
};

// Records the order in which series were drawn.
class COrderSeries : public CChartSeries
{
public:
    COrderSeries(QList<int>& log, int id) : m_log(log), m_nId(id) {}
    void Draw(QPainter*) override { m_log.append(m_nId); }

private:
    QList<int>& m_log;
    int m_nId;
};

int CountColour(const QImage& image, int row, QRgb colour)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixel(x, row) == colour ? 1 : 0;
    return count;
}
} // namespace

class ChartEngineTest : public QObject
{
    Q_OBJECT

private slots:
    void axisMapsValuesToPixelsAndBack();
    void axisRoundsHalvesUpAndSurvivesAnEmptyPlot();
    void verticalAxisCountsFromItsMaximum();
    void panelOwnsAndFindsItsSeriesInOrder();
    void axisTicksAndLabels_data();
    void axisTicksAndLabels();
    void axisLabelsKeepApart_data();
    void axisLabelsKeepApart();
    void spansBeforeAcrossAndAfterTheWindow();
    void levelFilterAndLevelReplacement();
    void rowBandHitTest();
    void tagMarkersAreSpacedAndKeyedByTheRealStart();
    void mouseTextOnlyInsideTheWindow();
    void timeWindowZoomTable_data();
    void timeWindowZoomTable();
    void timeWindowBoundsStepsAndDrags();
    void timeWindowKeepsSpansThatCoverTheRange();
};

void ChartEngineTest::axisMapsValuesToPixelsAndBack()
{
    tagDrawnPanel drawn;
    const CChartAxis& axis = drawn.panel.HorizontalAxis();
    QCOMPARE(axis.CalcPosValue(0), 24);
    QCOMPARE(axis.CalcPosValue(86400), 224);
    QCOMPARE(axis.CalcPosValue(43200), 124);
    QCOMPARE(axis.CalcPosPoint(124), 43200.0);
    // Before the next draw the new minimum is used with the old scale.
    drawn.panel.HorizontalAxis().SetMinMax(43200, 86400);
    QCOMPARE(axis.CalcPosValue(43200), 24);
    QCOMPARE(axis.CalcPosValue(86400), 124);
}

void ChartEngineTest::axisRoundsHalvesUpAndSurvivesAnEmptyPlot()
{
    QCOMPARE(CChartAxis::Round(2.5), 3);
    QCOMPARE(CChartAxis::Round(-2.5), -2);
    QCOMPARE(CChartAxis::Round(-2.6), -3);

    CAxisPanel panel; // never drawn: length 0
    QVERIFY(std::isfinite(panel.HorizontalAxis().CalcPosPoint(50)));
    QCOMPARE(panel.HorizontalAxis().CalcPosPoint(50), 0.0);
    panel.HorizontalAxis().SetMinMax(5, 5); // range 0: scale 0, everything at the start pixel
    panel.SetPlotArea(QRect(10, 0, 100, 20));
    QImage image(120, 20, QImage::Format_ARGB32);
    QPainter painter(&image);
    panel.Draw(&painter);
    QCOMPARE(panel.HorizontalAxis().CalcPosValue(1000), 10);
}

void ChartEngineTest::verticalAxisCountsFromItsMaximum()
{
    tagDrawnPanel drawn;
    CChartAxis& vertical = drawn.panel.VerticalAxis();
    vertical.SetMinMax(0, 78);
    drawn.Draw();
    QCOMPARE(vertical.CalcPosValue(78), 0);
    QCOMPARE(vertical.CalcPosValue(0), 78);
    QCOMPARE(vertical.CalcPosPoint(0), 78.0);
    vertical.SetInverted(false); // as on the multi-camera timeline
    QCOMPARE(vertical.CalcPosValue(0), 0);
    QCOMPARE(vertical.CalcPosPoint(0), 78.0);
}

void ChartEngineTest::panelOwnsAndFindsItsSeriesInOrder()
{
    QList<int> order;
    CAxisPanel panel;
    for (int id = 1; id <= 4; ++id)
        panel.AddSeries(new COrderSeries(order, id));
    panel.InsertSeries(0, new COrderSeries(order, 0));
    QCOMPARE(panel.SeriesCount(), 5);
    QVERIFY(!panel.GetSeries(5));
    QVERIFY(!panel.GetSeries(-1));
    panel.RemoveSeries(-1);
    panel.RemoveSeries(5);
    QCOMPARE(panel.SeriesCount(), 5);
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    panel.Draw(&painter);
    QCOMPARE(order, QList<int>({0, 1, 2, 3, 4}));

    auto* rect = new CTimeRectSeries;
    panel.AddSeries(rect);
    QVector<CChartSeries*> found;
    panel.GetSeries(CChartSeries::TimeRect, found);
    panel.GetSeries(CChartSeries::TimeRect, found);
    QCOMPARE(found.size(), 2);
    QCOMPARE(panel.GetSeries(CChartSeries::TimeRect), rect);
    QCOMPARE(rect->Panel(), &panel);
    QVERIFY(!panel.GetSeries(CChartSeries::Image));
}

void ChartEngineTest::axisTicksAndLabels_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<int>("interval");
    QTest::addColumn<qint64>("firstTick");
    QTest::addColumn<QStringList>("labels"); // of the first ticks

    QTest::newRow("day at 12 h") << 0.0 << 43200 << qint64(0) << QStringList{"0", "12", "24"};
    QTest::newRow("day at 6 h") << 0.0 << 21600 << qint64(0) << QStringList{"00:00", "06:00", "12:00"};
    QTest::newRow("margin at 1 h") << -43200.0 << 3600 << qint64(-43200) << QStringList{"12:00", "13:00"};
    QTest::newRow("inside at 1 h") << 100.0 << 3600 << qint64(3600) << QStringList{"01:00", "02:00"};
    QTest::newRow("end of day at 1 h") << 82800.0 << 3600 << qint64(82800) << QStringList{"23:00", "00:00"};
    QTest::newRow("5 min") << 300.0 << 300 << qint64(300) << QStringList{"00:05", "00:10"};
}

void ChartEngineTest::axisTicksAndLabels()
{
    QFETCH(double, minimum);
    QFETCH(int, interval);
    QFETCH(qint64, firstTick);
    QFETCH(QStringList, labels);
    QCOMPARE(CAxisSeries::FirstTick(minimum, interval), firstTick);
    for (int i = 0; i < labels.size(); ++i)
        QCOMPARE(CAxisSeries::TickLabel(firstTick + i * qint64(interval), interval), labels.at(i));
}

void ChartEngineTest::axisLabelsKeepApart_data()
{
    QTest::addColumn<qint64>("firstNumber"); // of the first tick, in intervals from the axis origin
    QTest::addColumn<QVector<int>>("lefts"); // of labels 32 pixels wide; -1: no label
    QTest::addColumn<QVector<bool>>("shown");

    QTest::newRow("room for all") << qint64(0) << QVector<int>{0, 50, 100} << QVector<bool>{true, true, true};
    QTest::newRow("gap of 4 is enough") << qint64(0) << QVector<int>{0, 36} << QVector<bool>{true, true};
    QTest::newRow("every other on a narrow plot")
        << qint64(0) << QVector<int>{0, 30, 60, 90, 120} << QVector<bool>{true, false, true, false, true};
    // The rhythm is counted from the axis origin, so the kept labels stay put while scrolling.
    QTest::newRow("every other counted from the origin")
        << qint64(1) << QVector<int>{0, 30, 60, 90, 120} << QVector<bool>{false, true, false, true, false};
    QTest::newRow("every third") << qint64(-3) << QVector<int>{0, 15, 30, 45, 60, 75, 90}
                                 << QVector<bool>{true, false, false, true, false, false, true};
    // The ends, moved inside the plot, stand too close to their neighbours: they give way.
    QTest::newRow("ends give way to the rhythm") << qint64(0) << QVector<int>{0, 26, 68, 110, 152, 186}
                                                 << QVector<bool>{false, true, true, true, true, false};
    QTest::newRow("never the first") << qint64(0) << QVector<int>{0, 10} << QVector<bool>{true, false};
    QTest::newRow("none skipped over")
        << qint64(0) << QVector<int>{0, -1, 36} << QVector<bool>{true, false, true};
}

void ChartEngineTest::axisLabelsKeepApart()
{
    QFETCH(qint64, firstNumber);
    QFETCH(QVector<int>, lefts);
    QFETCH(QVector<bool>, shown);
    QVector<QRect> rects;
    for (int left : lefts)
        rects.append(left < 0 ? QRect() : QRect(left, 10, 32, 12));
    QCOMPARE(CAxisSeries::LabelsKeptApart(firstNumber, rects), shown);
}

void ChartEngineTest::spansBeforeAcrossAndAfterTheWindow()
{
    tagDrawnPanel drawn(0, 86400);
    auto* spans = new CTimeRectSeries;
    drawn.panel.AddSeries(spans);
    const QRgb red = qRgb(255, 0, 0);
    spans->AddPoint(QPoint(-90000, 10), QPoint(-86400, 12), QBrush(red), 1); // before
    spans->AddPoint(QPoint(-3600, 20), QPoint(3600, 22), QBrush(red), 1);    // across the left edge
    spans->AddPoint(QPoint(-3600, 30), QPoint(90000, 32), QBrush(red), 1);   // covering the window
    spans->AddPoint(QPoint(86401, 40), QPoint(90000, 42), QBrush(red), 1);   // after
    spans->AddPoint(QPoint(43200, 50), QPoint(43200, 52), QBrush(red), 1);   // zero length
    drawn.Draw();
    QCOMPARE(CountColour(drawn.image, 10, red), 0);
    QCOMPARE(CountColour(drawn.image, 20, red), 8); // 0 .. 3600 of 86400 over 200 pixels, rounded
    QCOMPARE(drawn.image.pixel(24, 20), red);
    QCOMPARE(CountColour(drawn.image, 30, red), 200);
    QCOMPARE(CountColour(drawn.image, 40, red), 0);
    QCOMPARE(CountColour(drawn.image, 50, red), 1);
}

void ChartEngineTest::levelFilterAndLevelReplacement()
{
    tagDrawnPanel drawn;
    auto* spans = new CTimeRectSeries;
    drawn.panel.AddSeries(spans);
    const QRgb low = qRgb(0, 0, 255);
    const QRgb high = qRgb(0, 255, 0);
    spans->AddPoint(QPoint(0, 10), QPoint(43200, 12), QBrush(high), 100);
    spans->AddPoint(QPoint(0, 10), QPoint(43200, 12), QBrush(low), 1);
    drawn.Draw();
    QCOMPARE(drawn.image.pixel(50, 10), high); // higher levels paint over lower ones
    spans->SetShowLevel({1});
    drawn.Draw();
    QCOMPARE(drawn.image.pixel(50, 10), low);
    spans->SetShowLevel({});
    drawn.Draw();
    QCOMPARE(CountColour(drawn.image, 10, low) + CountColour(drawn.image, 10, high), 0);

    spans->Clear();
    QCOMPARE(spans->ShowLevels(), QList<int>({-1}));
    spans->AddPoint(QPoint(0, 10), QPoint(3600, 12), QBrush(low), 5);
    spans->RemoveByTimeLevel(5);
    spans->AddPoint(QPoint(7200, 10), QPoint(10800, 12), QBrush(low), 5);
    QCOMPARE(spans->SpanCount(), 1);
}

void ChartEngineTest::rowBandHitTest()
{
    tagDrawnPanel drawn;
    auto* spans = new CTimeRectSeries;
    drawn.panel.AddSeries(spans);
    QVERIFY(!spans->IsClickSeries(QPoint(50, 30)));
    QVERIFY(spans->IsClickSeries(QPoint(50, -1))); // nothing drawn yet: band -1/-1
    spans->AddPoint(QPoint(0, 29), QPoint(3600, 36), QBrush(Qt::red), 0);
    drawn.Draw();
    QVERIFY(spans->IsClickSeries(QPoint(200, 29))); // anywhere along the row
    QVERIFY(spans->IsClickSeries(QPoint(200, 36)));
    QVERIFY(!spans->IsClickSeries(QPoint(200, 37)));
}

void ChartEngineTest::tagMarkersAreSpacedAndKeyedByTheRealStart()
{
    tagDrawnPanel drawn(0, 20000); // 100 seconds per pixel
    auto* tags = new CTagSeries(QPixmap(CTagSeries::MarkerSize, CTagSeries::MarkerSize));
    drawn.panel.AddSeries(tags);
    tags->AddPoint(QPoint(-500, 29), QPoint(500, 36), "early");    // starts before the window: pixel 24
    tags->AddPoint(QPoint(5000, 29), QPoint(5100, 36), "first");   // pixel 74
    tags->AddPoint(QPoint(6000, 29), QPoint(6100, 36), "crowded"); // 10 px later: no marker
    tags->AddPoint(QPoint(6700, 29), QPoint(6800, 36), "spaced");  // 17 px after the first: marker
    drawn.Draw();
    const QMap<int, QRect>& markers = tags->MarkerRects();
    QCOMPARE(markers.keys(), QList<int>({-500, 5000, 6700}));
    QCOMPARE(markers.value(5000), QRect(74, 9, 18, 18));
    int key = 0;
    QVERIFY(tags->IsClickTag(QPoint(74 + 17, 29 - 3), key));
    QCOMPARE(key, 5000);
    QVERIFY(!tags->IsClickTag(QPoint(74 + 17, 29 - 2), key));
    // The marker of a tag reaching in from before the window edits and deletes that tag.
    QVERIFY(tags->IsClickTag(QPoint(24, 10), key));
    QCOMPARE(key, -500);
    QCOMPARE(tags->GetTagName(key), QStringLiteral("early"));
    tags->DelTag(key);
    QCOMPARE(tags->TagCount(), 3);
    QVERIFY(tags->GetTagName(-500).isNull());
}

void ChartEngineTest::mouseTextOnlyInsideTheWindow()
{
    tagDrawnPanel drawn(0, 86400);
    auto* text = new CMouseTextSeries;
    text->m_color = Qt::white;
    drawn.panel.AddSeries(text);
    text->ShowClockAt(QPoint(24 + 100, 5));
    QCOMPARE(text->m_text, QStringLiteral("12:00:00"));
    drawn.panel.HorizontalAxis().SetMinMax(-43200, 43200);
    text->ShowClockAt(QPoint(24 + 75, 5)); // 3 hours before the first day
    QCOMPARE(text->m_text, QStringLiteral("21:00:00"));
    text->ShowClockAt(QPoint(5, 5)); // left margin: outside the plot
    QCOMPARE(text->m_text, QStringLiteral(" "));
}

void ChartEngineTest::timeWindowZoomTable_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("tick");
    QTest::newRow("7") << 7 << 86400 << 43200;
    QTest::newRow("8") << 8 << 86400 << 21600;
    QTest::newRow("9") << 9 << 86400 << 7200;
    QTest::newRow("10") << 10 << 43200 << 3600;
    QTest::newRow("11") << 11 << 21600 << 1800;
    QTest::newRow("12") << 12 << 7200 << 600;
    QTest::newRow("13") << 13 << 3600 << 300;
    QTest::newRow("6") << 6 << 86400 << -1;
    QTest::newRow("14") << 14 << 86400 << -1;
}

void ChartEngineTest::timeWindowZoomTable()
{
    QFETCH(int, level);
    QFETCH(int, span);
    QFETCH(int, tick);
    QCOMPARE(CTimeWindow::ZoomSpan(level), span);
    QCOMPARE(CTimeWindow::ZoomTick(level), tick);
    QCOMPARE(CTimeWindow::MoveStep(level), tick < 0 ? 0 : tick);
}

void ChartEngineTest::timeWindowBoundsStepsAndDrags()
{
    CTimeWindow window;
    QVERIFY(window.SetRange(QDate(2026, 3, 2), QDate(2026, 3, 3)));
    QVERIFY(!window.SetRange(QDate(2026, 3, 2), QDate(2026, 3, 3)));
    QCOMPARE(window.LowerBound(), -43200);
    QCOMPARE(window.UpperBound(), 2 * 86400 + 43200);
    CChartAxis axis;
    axis.SetMinMax(0, 86400);
    window.SetMinMaxBySpan(axis, 3600);
    QCOMPARE(axis.Minimum(), 41400.0);
    for (int i = 0; i < 400; ++i)
        window.Step(axis, -300);
    QCOMPARE(axis.Minimum(), -43200.0);
    QCOMPARE(axis.Maximum(), -39600.0);
    for (int i = 0; i < 200; ++i)
        window.Step(axis, 3600);
    QCOMPARE(axis.Maximum(), double(window.UpperBound()));
    QCOMPARE(axis.Maximum() - axis.Minimum(), 3600.0);

    // A drag of the whole plot width to the right shows earlier times, down to the lower bound.
    const QRect plot(24, 0, 200, 40);
    axis.SetMinMax(0, 86400);
    window.Press(axis, 24, plot, 200);
    window.DragTo(axis, 124, plot, 200);
    QCOMPARE(axis.Minimum(), -43200.0);
    window.DragTo(axis, 224, plot, 200);
    QCOMPARE(axis.Minimum(), -43200.0);
    QCOMPARE(axis.Maximum(), 43200.0);
    // No plot width: no division, the window stays.
    window.Press(axis, 100, QRect(), 0);
    window.DragTo(axis, 150, QRect(), 0);
    QCOMPARE(axis.Minimum(), -43200.0);
}

void ChartEngineTest::timeWindowKeepsSpansThatCoverTheRange()
{
    CTimeWindow window;
    const QDate day(2026, 5, 20);
    window.SetRange(day, day);
    const auto at = [&](int dayOffset, int hour)
    { return QDateTime(day.addDays(dayOffset), QTime(hour, 0)); };
    int x1 = 0;
    int x2 = 0;
    QVERIFY(window.SpanToAxis(at(-1, 23), at(0, 1), x1, x2));
    QCOMPARE(x1, 0);
    QCOMPARE(x2, 3600);
    QVERIFY(!window.SpanToAxis(at(-1, 1), at(-1, 5), x1, x2));
    QVERIFY(!window.SpanToAxis(at(1, 1), at(1, 5), x1, x2));
    QVERIFY(window.SpanToAxis(at(-1, 12), at(1, 12), x1, x2)); // a recording of the whole day
    QCOMPARE(x1, 0);
    QCOMPARE(x2, 86400);
    QCOMPARE(window.ClampToRange(window.BaseSeconds() - 10), window.BaseSeconds());
    QCOMPARE(window.ClampToRange(window.BaseSeconds() + 999999), window.BaseSeconds() + 86400);
}

int RunChartEngineTest(int argc, char** argv)
{
    ChartEngineTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ChartEngineTest.moc"
