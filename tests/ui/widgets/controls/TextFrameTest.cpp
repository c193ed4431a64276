// The on-screen-display text box: dragged only inside its border, moved back
// inside on release (first failing side only), reporting the corrected place.
#include "ControlsTests.h"

#include "ui/widgets/controls/TextFrame.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace
{
const QRect kBorder(QPoint(50, 50), QPoint(300, 200));
const QSize kSize(80, 30);
} // namespace

class TextFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void dragsInsideItsBorder();
    void cannotBeDraggedWithoutABorder();
    void releaseMovesItBackInside_data();
    void releaseMovesItBackInside();
    void sameTextKeepsTheFont();
};

void TextFrameTest::dragsInsideItsBorder()
{
    CTextFrame frame;
    frame.SetBorder(kBorder.topLeft(), kBorder.bottomRight());
    frame.SetNumber(7);
    frame.SetShowText(QStringLiteral("Gate"));
    frame.setGeometry(QRect(QPoint(100, 100), kSize));
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QSignalSpy pressed(&frame, &CTextFrame::SignalMousePressed);
    QSignalSpy released(&frame, &CTextFrame::SignalMouseRelease);
    const auto* label = frame.findChild<QLabel*>("m_pTextLabel");
    QVERIFY(label);

    QTest::mousePress(&frame, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(pressed.count(), 1);
    QVERIFY(label->styleSheet().contains("rgb(0, 0, 255)"));
    QTest::mouseMove(&frame, QPoint(30, 20));
    QTRY_COMPARE(frame.pos(), QPoint(120, 110));
    QTest::mouseRelease(&frame, Qt::LeftButton, {}, QPoint(10, 10));
    // Released, the text reads again on the white face: dark pixels inside the border.
    const QImage face = frame.grab().toImage();
    int dark = 0;
    for (int y = 3; y < face.height() - 3; ++y)
        for (int x = 3; x < face.width() - 3; ++x)
            dark += qGray(face.pixel(x, y)) < 128 ? 1 : 0;
    QVERIFY(dark > 0);
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.at(0).at(0).toInt(), 7);
    QCOMPARE(released.at(0).at(1).toPoint(), QPoint(120, 110));
}

void TextFrameTest::cannotBeDraggedWithoutABorder()
{
    CTextFrame frame;
    frame.setGeometry(QRect(QPoint(100, 100), kSize));
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QSignalSpy released(&frame, &CTextFrame::SignalMouseRelease);
    QTest::mousePress(&frame, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(&frame, QPoint(30, 20));
    QTest::mouseRelease(&frame, Qt::LeftButton, {}, QPoint(30, 20));
    QCOMPARE(frame.pos(), QPoint(100, 100));
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.at(0).at(1).toPoint(), QPoint(100, 100));
}

void TextFrameTest::releaseMovesItBackInside_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::newRow("inside stays") << QPoint(100, 100) << QPoint(100, 100);
    QTest::newRow("left of the border") << QPoint(40, 100) << QPoint(51, 100);
    QTest::newRow("above the border") << QPoint(100, 40) << QPoint(100, 51);
    QTest::newRow("beyond the right") << QPoint(250, 100) << QPoint(300 - 80 - 1, 100);
    QTest::newRow("beyond the bottom") << QPoint(100, 190) << QPoint(100, 200 - 30 - 1);
    // Only the first failing side is corrected.
    QTest::newRow("left and above: left only") << QPoint(40, 40) << QPoint(51, 40);
}

void TextFrameTest::releaseMovesItBackInside()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    CTextFrame frame;
    frame.SetBorder(kBorder.topLeft(), kBorder.bottomRight());
    frame.setGeometry(QRect(start, kSize));
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QSignalSpy released(&frame, &CTextFrame::SignalMouseRelease);
    QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(frame.pos(), end);
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.at(0).at(1).toPoint(), end);
}

void TextFrameTest::sameTextKeepsTheFont()
{
    CTextFrame frame;
    auto* label = frame.findChild<QLabel*>("m_pTextLabel");
    frame.SetShowText("Camera 01");
    QCOMPARE(label->text(), QString("Camera 01"));
    QCOMPARE(label->font().family(), frame.GetTextFont().family());
    QCOMPARE(label->font().pointSize(), 12);
    label->setFont(QFont("Serif", 20));
    frame.SetShowText("Camera 01");
    QCOMPARE(label->font().pointSize(), 20);
    frame.SetShowText("Camera 02");
    QCOMPARE(label->font().pointSize(), 12);
}

DIZID_REGISTER_CONTROLS_TEST(TextFrameTest);
#include "TextFrameTest.moc"
