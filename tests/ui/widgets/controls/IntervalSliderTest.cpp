// The playback speed slider snaps to its seven steps on release (ties to the
// higher step) and reports the step; the position slider can ignore the mouse.
#include "ControlsTests.h"
#include "SliderGeometry.h"

#include "ui/widgets/controls/IntervalLabel.h"
#include "ui/widgets/controls/IntervalSlider.h"
#include "ui/widgets/controls/SliderLevels.h"
#include "ui/widgets/controls/VideoSlider.h"

#include <QSignalSpy>
#include <QtTest>

class IntervalSliderTest : public QObject
{
    Q_OBJECT

private slots:
    void levelsAreEvenAndTiesGoUp_data();
    void levelsAreEvenAndTiesGoUp();
    void releaseSnapsToTheNearestStep_data();
    void releaseSnapsToTheNearestStep();
    void mouseReleaseOnTheHandleSnaps();
    void resetGoesToOneTimesSilently();
    void videoSliderIgnoresTheMouseWhenTold();
    void stepNamesKeepASpaceBetweenThem_data();
    void stepNamesKeepASpaceBetweenThem();
};

void IntervalSliderTest::levelsAreEvenAndTiesGoUp_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("levelValue");
    QTest::newRow("0..99 three, 60 -> 49") << 0 << 99 << 3 << 60 << 1 << 49;
    QTest::newRow("0..99 three, tie 74 -> 99") << 0 << 99 << 3 << 74 << 2 << 99;
    QTest::newRow("0..99 three, 80 -> 99") << 0 << 99 << 3 << 80 << 2 << 99;
    QTest::newRow("0..98 three, 25 -> 49") << 0 << 98 << 3 << 25 << 1 << 49;
    QTest::newRow("0..100 three, tie 25 -> 50") << 0 << 100 << 3 << 25 << 1 << 50;
    QTest::newRow("below the range") << 10 << 20 << 3 << -5 << 0 << 10;
    QTest::newRow("above the range") << 10 << 20 << 3 << 99 << 2 << 20;
    QTest::newRow("wide range does not overflow") << 0 << 2000000000 << 5 << 1999999999 << 4 << 2000000000;
    QTest::newRow("one string has no levels") << 0 << 99 << 1 << 50 << -1 << 0;
}

void IntervalSliderTest::levelsAreEvenAndTiesGoUp()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, count);
    QFETCH(int, value);
    QFETCH(int, level);
    QFETCH(int, levelValue);
    QCOMPARE(qDizid::NearestSliderLevel(minimum, maximum, count, value), level);
    QCOMPARE(qDizid::SliderLevelValue(minimum, maximum, count, level), levelValue);
}

void IntervalSliderTest::releaseSnapsToTheNearestStep_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("snapped");
    QTest::addColumn<int>("multiple");
    QTest::newRow("40 -> 1x") << 40 << 48 << 3;
    QTest::newRow("8, half-way -> 1/4x") << 8 << 16 << 1;
    QTest::newRow("7 -> 1/8x") << 7 << 0 << 0;
    QTest::newRow("56, half-way -> 2x") << 56 << 64 << 4;
    QTest::newRow("96 -> 8x") << 96 << 96 << 6;
    QTest::newRow("0 -> 1/8x") << 0 << 0 << 0;
    QTest::newRow("89 -> 8x") << 89 << 96 << 6;
}

void IntervalSliderTest::releaseSnapsToTheNearestStep()
{
    QFETCH(int, value);
    QFETCH(int, snapped);
    QFETCH(int, multiple);
    CIntervalSlider slider;
    QSignalSpy multiples(&slider, &CIntervalSlider::SetMultiple);
    slider.Slider()->setValue(value);
    slider.OnSliderReleased();
    QCOMPARE(slider.Slider()->value(), snapped);
    QCOMPARE(multiples.count(), 1);
    QCOMPARE(multiples.at(0).at(0).toInt(), multiple);
}

void IntervalSliderTest::mouseReleaseOnTheHandleSnaps()
{
    CIntervalSlider slider;
    slider.resize(300, 46);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QCOMPARE(slider.Slider()->minimum(), 0);
    QCOMPARE(slider.Slider()->maximum(), 96);
    slider.Slider()->setValue(40);
    QSignalSpy multiples(&slider, &CIntervalSlider::SetMultiple);
    QTest::mouseClick(slider.Slider(), Qt::LeftButton, {}, SliderGeometry(*slider.Slider()).handle.center());
    QCOMPARE(multiples.count(), 1);
    QCOMPARE(multiples.at(0).at(0).toInt(), 3);
    QCOMPARE(slider.Slider()->value(), 48);
}

void IntervalSliderTest::resetGoesToOneTimesSilently()
{
    CIntervalSlider slider;
    slider.Slider()->setValue(96);
    QSignalSpy multiples(&slider, &CIntervalSlider::SetMultiple);
    slider.Reset();
    QCOMPARE(slider.Slider()->value(), 48);
    QCOMPARE(multiples.count(), 0);
}

void IntervalSliderTest::videoSliderIgnoresTheMouseWhenTold()
{
    CVideoSlider slider;
    slider.setRange(0, 100);
    slider.resize(200, 20);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QSignalSpy releases(&slider, &CVideoSlider::SliderRelease);
    const QPoint farRight(195, 10);

    slider.setMouseRespond(false);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, farRight);
    QCOMPARE(slider.value(), 0);
    QCOMPARE(releases.count(), 0);

    slider.setMouseRespond(true);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, farRight);
    QVERIFY(slider.value() > 0);
    QCOMPARE(releases.count(), 1);
}

DIZID_REGISTER_CONTROLS_TEST(IntervalSliderTest);

void IntervalSliderTest::stepNamesKeepASpaceBetweenThem_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("event search strip") << 270;
    QTest::newRow("wide") << 600;
}

void IntervalSliderTest::stepNamesKeepASpaceBetweenThem()
{
    QFETCH(int, width);
    CIntervalLabel label;
    label.SetTickLabel({"1/8x", "1/4x", "1/2x", "1x", "2x", "4x", "8x"});
    label.resize(width, 20);
    const QVector<QRect> rects = label.LabelRects();
    QCOMPARE(rects.size(), 7);
    const int space = label.fontMetrics().horizontalAdvance(QLatin1Char(' '));
    QCOMPARE(rects.first().left(), 0);
    QCOMPARE(rects.last().right(), width - 1);
    for (int i = 1; i < rects.size(); ++i)
        QVERIFY2(rects.at(i).left() - rects.at(i - 1).right() - 1 >= space, qPrintable(QString::number(i)));
    // Where there is room the inner names stay centred on their steps.
    if (width >= 600)
        QVERIFY(qAbs(rects.at(3).center().x() - 3 * width / 6) <= 1);
}

#include "IntervalSliderTest.moc"
