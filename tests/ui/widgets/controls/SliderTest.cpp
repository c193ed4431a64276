// The levelled slider: level values, snapping on click and release with the
// released value reported before the level, ties to the higher level, and no
// levels with fewer than three strings.
#include "ControlsTests.h"
#include "SliderGeometry.h"

#include "ui/widgets/controls/DateTimePair.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"

#include <QBrush>
#include <QSignalSpy>
#include <QtTest>

namespace
{
// The x at which the handle's leading edge stands for value.
int LeadingEdgeFor(QSlider& slider, int value)
{
    const tagSliderGeometry geometry = SliderGeometry(slider);
    const int span = geometry.groove.width() - geometry.handle.width();
    return geometry.groove.x() +
           QStyle::sliderPositionFromValue(slider.minimum(), slider.maximum(), value, span);
}

// Records both signals of a slider in the order they come.
struct CSignalLog
{
    explicit CSignalLog(CSlider& slider)
    {
        QObject::connect(&slider, &CSlider::SignalLevelChanged,
                         [this](int level) { log << QString("level %1").arg(level); });
        QObject::connect(&slider, &CSlider::SignalSliderChangedReleased,
                         [this](int value) { log << QString("released %1").arg(value); });
    }
    QStringList log;
};
} // namespace

class SliderTest : public QObject
{
    Q_OBJECT

private slots:
    void levelValues_data();
    void levelValues();
    void setLevelMovesOnceAndReports();
    void clickSnapsAndDragReleaseReportsBeforeLevel();
    void twoStringsHaveNoLevels();
    void ignoredPressMovesNothing();
    void dateTimePairKeepsKeyedValues();

private:
    std::unique_ptr<CSlider> ShownSlider(const QStringList& strings);
};

std::unique_ptr<CSlider> SliderTest::ShownSlider(const QStringList& strings)
{
    auto slider = std::make_unique<CSlider>(Qt::Horizontal);
    slider->SetTickStrings(strings);
    slider->resize(220, 40);
    slider->show();
    if (!QTest::qWaitForWindowExposed(slider.get()))
        return nullptr;
    return slider;
}

void SliderTest::levelValues_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("nearValue");
    QTest::addColumn<int>("levelOfValue");
    QTest::newRow("0..99: 60 -> 49") << 99 << 60 << 49 << -1;
    QTest::newRow("0..99: 49 is level 1") << 99 << 49 << 49 << 1;
    QTest::newRow("0..99: tie 74 -> 99") << 99 << 74 << 99 << -1;
    QTest::newRow("0..100: tie 25 -> 50") << 100 << 25 << 50 << -1;
    QTest::newRow("0..100: 24 -> 0") << 100 << 24 << 0 << -1;
    QTest::newRow("0..100: 100 is level 2") << 100 << 100 << 100 << 2;
}

void SliderTest::levelValues()
{
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, nearValue);
    QFETCH(int, levelOfValue);
    CSlider slider(Qt::Horizontal);
    slider.setRange(0, maximum);
    slider.SetTickStrings({"1", "2", "3"});
    QCOMPARE(slider.GetNearValue(value), nearValue);
    QCOMPARE(slider.GetLevelByValue(value), levelOfValue);
    QCOMPARE(slider.GetValueByLevel(-1), 0);
    QCOMPARE(slider.GetValueByLevel(3), maximum);
}

void SliderTest::setLevelMovesOnceAndReports()
{
    CSlider slider;
    slider.SetTickStrings({"1", "2", "3"});
    QCOMPARE(slider.orientation(), Qt::Vertical);
    QCOMPARE(slider.tickPosition(), QSlider::TicksBelow);
    QSignalSpy levels(&slider, &CSlider::SignalLevelChanged);
    slider.OnSetLevel(2);
    QCOMPARE(slider.value(), 99);
    slider.OnSetLevel(2);
    QCOMPARE(levels.count(), 1);
    QCOMPARE(levels.at(0).at(0).toInt(), 2);
    slider.OnSetLevel(-4); // below the first level: the minimum
    QCOMPARE(slider.value(), 0);
    QCOMPARE(levels.at(1).at(0).toInt(), -4);
}

void SliderTest::clickSnapsAndDragReleaseReportsBeforeLevel()
{
    const auto slider = ShownSlider({"1", "2", "3"});
    QVERIFY(slider);
    CSignalLog signalLog(*slider);
    const int y = SliderGeometry(*slider).groove.center().y();
    const int halfHandle = SliderGeometry(*slider).handle.width() / 2;

    // A groove click at 60 jumps to level 1 (49) and names the level in the tip.
    slider->SetShowToolTip(true);
    QTest::mouseClick(slider.get(), Qt::LeftButton, {}, QPoint(LeadingEdgeFor(*slider, 60) + halfHandle, y));
    QCOMPARE(slider->value(), 49);
    QCOMPARE(signalLog.log, QStringList({"level 1", "released 49"}));
    QCOMPARE(CToolTip::text(), QString("2"));

    // The handle at 49 dragged to 80 and released: value reported, then level 2.
    signalLog.log.clear();
    const int grip = 3; // pressed 3 pixels into the handle
    QTest::mousePress(slider.get(), Qt::LeftButton, {}, QPoint(LeadingEdgeFor(*slider, 49) + grip, y));
    QVERIFY(slider->isSliderDown());
    const QPoint at80(LeadingEdgeFor(*slider, 80) + grip, y);
    QTest::mouseMove(slider.get(), at80);
    QCOMPARE(slider->value(), 80); // dragging does not snap
    QTest::mouseRelease(slider.get(), Qt::LeftButton, {}, at80);
    QCOMPARE(signalLog.log, QStringList({"released 80", "level 2"}));
    QCOMPARE(slider->value(), 99);
    QVERIFY(!slider->isSliderDown());
}

void SliderTest::twoStringsHaveNoLevels()
{
    const auto slider = ShownSlider({"low", "high"});
    QVERIFY(slider);
    CSignalLog signalLog(*slider);
    slider->OnSetLevel(1);
    QCOMPARE(slider->value(), 0);
    QCOMPARE(slider->GetNearValue(37), 37);
    const int y = SliderGeometry(*slider).groove.center().y();
    const int halfHandle = SliderGeometry(*slider).handle.width() / 2;
    QTest::mouseClick(slider.get(), Qt::LeftButton, {}, QPoint(LeadingEdgeFor(*slider, 60) + halfHandle, y));
    QCOMPARE(slider->value(), 60);
    QCOMPARE(signalLog.log, QStringList({"released 60"}));
    slider->SetShowToolTip(true); // tips show plain numbers
    QTest::mouseClick(slider.get(), Qt::LeftButton, {}, QPoint(LeadingEdgeFor(*slider, 30) + halfHandle, y));
    QCOMPARE(CToolTip::text(), QString("30"));
}

void SliderTest::ignoredPressMovesNothing()
{
    const auto slider = ShownSlider({"1", "2", "3"});
    QVERIFY(slider);
    slider->setRange(5, 5); // nothing to choose
    CSignalLog signalLog(*slider);
    QTest::mouseClick(slider.get(), Qt::LeftButton, {}, QPoint(200, 20));
    QCOMPARE(slider->value(), 5);
    QCOMPARE(signalLog.log, QStringList({"released 5"})); // a release after an ignored press still reports
    QVERIFY(!slider->isSliderDown());
}

void SliderTest::dateTimePairKeepsKeyedValues()
{
    const QDateTime start(QDate(2026, 12, 14), QTime(10, 0));
    CDateTimePair pair(start, start.addSecs(600));
    pair.SetData(3, 132);
    pair.SetData(QBrush(Qt::red), 133);
    QList<CDateTimePair> spans{pair};
    const CDateTimePair copy = spans.first();
    QCOMPARE(copy.StartTime(), start);
    QCOMPARE(copy.EndTime(), start.addSecs(600));
    QCOMPARE(copy.GetData(132).toInt(), 3);
    QCOMPARE(copy.GetData(133).value<QBrush>().color(), QColor(Qt::red));
    QVERIFY(!copy.GetData(134).isValid());
}

DIZID_REGISTER_CONTROLS_TEST(SliderTest);
#include "SliderTest.moc"
