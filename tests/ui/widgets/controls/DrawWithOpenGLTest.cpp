// Pixel coordinates mapped to the renderer's normalised ones, and the line
// width rule (1 pixel unless fixed once), drawn into an image.
#include "ControlsTests.h"

#include "ui/widgets/controls/DrawWithOpenGL.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace
{
// Pixels of colour in the column x.
int ColumnCount(const QImage& image, int x, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        count += image.pixel(x, y) == colour;
    return count;
}
} // namespace

class DrawWithOpenGLTest : public QObject
{
    Q_OBJECT

private slots:
    void pixelsMapToNormalisedCoordinates_data();
    void pixelsMapToNormalisedCoordinates();
    void linesAreOnePixelUntilTheWidthIsFixed();
};

void DrawWithOpenGLTest::pixelsMapToNormalisedCoordinates_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPointF>("gl");
    QTest::newRow("top left") << QPoint(0, 0) << QPointF(-1, 1);
    QTest::newRow("bottom right") << QPoint(640, 480) << QPointF(1, -1);
    QTest::newRow("centre") << QPoint(320, 240) << QPointF(0, 0);
    QTest::newRow("half height") << QPoint(160, 240) << QPointF(-0.5, 0);
    QTest::newRow("quarter") << QPoint(480, 120) << QPointF(0.5, 0.5);
}

void DrawWithOpenGLTest::pixelsMapToNormalisedCoordinates()
{
    QFETCH(QPoint, pixel);
    QFETCH(QPointF, gl);
    QCOMPARE(CDrawWithOpenGL::PixelToGL(pixel, 640, 480), gl);
    QCOMPARE(CDrawWithOpenGL::PixelToGL(QPointF(pixel), 640.0, 480.0), gl);
}

void DrawWithOpenGLTest::linesAreOnePixelUntilTheWidthIsFixed()
{
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    const QRgb red = qRgb(255, 0, 0);
    {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::green, 9)); // a wide pen left in the context
        CDrawWithOpenGL draw;
        draw.SetContext(&painter);
        draw.SetColor(255, 0, 0);
        draw.DrawLine(QPoint(0, 20), QPoint(100, 20), 100, 100);
        QCOMPARE(painter.pen().widthF(), 1.0);
        draw.SetLineWidth(5);
        draw.DrawLine(QPoint(0, 60), QPoint(100, 60), 100, 100);
        painter.setPen(QPen(Qt::red, 1)); // the fixed width is no longer reset by the object
        draw.SetLineWidth(5);
        painter.setPen(QPen(Qt::red, 3));
        draw.DrawLine(QPoint(0, 80), QPoint(100, 80), 100, 100);
        QCOMPARE(painter.pen().widthF(), 3.0);
    }
    // Column 50 crosses all lines: 1 + 5 + 3 red pixels.
    QCOMPARE(ColumnCount(image, 50, red), 1 + 5 + 3);
    QCOMPARE(image.pixel(50, 20), red);
    QCOMPARE(image.pixel(50, 60), red);
}

DIZID_REGISTER_CONTROLS_TEST(DrawWithOpenGLTest);
#include "DrawWithOpenGLTest.moc"
