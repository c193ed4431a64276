// Overlays drawn through a playing port's draw callback land on the video
// window at the pixel coordinates they were given: a filled box, an outline and
// a line, over a real stream, on the GL view (virtual X server) and on the
// painting fallback (offscreen platform).
#include "module/Playback/Private/PlayStream.h"
#include "platform/StreamFormat/StreamHeader.h"
#include "support/GeneratedStream.h"
#include "support/PinLoadedLibraries.h"
#include "ui/video/VideoSurface.h"
#include "ui/widgets/controls/DrawWithOpenGL.h"

#include <QGuiApplication>
#include <QtTest>

#include <thread>

#include "support/QtTestMain.h"

using Dizid::CPlayStream;
using qDizid::CVideoSurface;

namespace
{
const QSize kWindow(320, 240);
const QRgb kBox = qRgb(255, 0, 255);
const QRgb kOutline = qRgb(0, 255, 0);
const QRgb kLine = qRgb(255, 255, 0);

// The overlay a video window would draw: window pixel coordinates in.
void DrawOverlay(int, void* context, int)
{
    CDrawWithOpenGL draw;
    draw.SetContext(context);
    const int w = kWindow.width(), h = kWindow.height();
    draw.SetColor(255, 0, 255);
    draw.DrawSolidRect(QPoint(40, 40), QPoint(120, 100), w, h);
    draw.SetColor(0, 255, 0);
    draw.SetLineWidth(2);
    draw.DrawRect(QPoint(160, 40), QPoint(300, 200), w, h);
    draw.SetColor(255, 255, 0);
    draw.DrawLine(QPoint(0, h / 2 + 60), QPoint(w, h / 2 + 60), w, h); // y_gl = -0.5
}

// Streams on a thread of its own, as a stream player does.
class CFeeder
{
public:
    CFeeder(CPlayStream& port, const std::vector<std::uint8_t>& stream)
        : m_thread(
              [&port, &stream]
              {
                  for (std::size_t offset = StreamFormat::kStreamHeaderSize; offset < stream.size();
                       offset += 4000)
                  {
                      const auto length =
                          static_cast<unsigned>(std::min<std::size_t>(4000, stream.size() - offset));
                      if (port.InputStreamData(stream.data() + offset, length) != CPlayStream::InputAccepted)
                          return;
                  }
              })
    {
    }
    ~CFeeder() { m_thread.join(); }

private:
    std::thread m_thread;
};

bool Near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) < 40 && qAbs(qGreen(a) - qGreen(b)) < 40 && qAbs(qBlue(a) - qBlue(b)) < 40;
}
} // namespace

class OverlayOnVideoTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { DizidTest::PinLoadedLibraries(); }
    void overlayLandsAtItsPixels();
};

void OverlayOnVideoTest::overlayLandsAtItsPixels()
{
    const DizidTest::tagGeneratedStream made = DizidTest::MakeGeneratedStream(25, 125, 1700000039500000LL);
    // GL asked for: the virtual X server's is drawn by the CPU, which the default leaves to the painter.
    CVideoSurface surface(nullptr, CVideoSurface::ERenderer::OpenGL);
    const bool onX = QGuiApplication::platformName() == QLatin1String("xcb");
    QCOMPARE(surface.IsAccelerated(), onX); // GL on the virtual X server, painting offscreen
    surface.resize(kWindow);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    CPlayStream port;
    QVERIFY(port.Play(made.stream.data(), StreamFormat::kStreamHeaderSize, surface.Handle(), false, false));
    QVERIFY(port.RegisterDrawFun(&DrawOverlay, 0));
    CFeeder feeder(port, made.stream);
    QTRY_VERIFY_WITH_TIMEOUT(surface.PaintedPictures() > 0, 10000);
    const QImage shown = surface.GrabImage().convertToFormat(QImage::Format_RGB32).scaled(kWindow);
    port.Stop();

    struct tagProbe
    {
        QPoint at;
        QRgb colour;
        bool expected;
    };
    const tagProbe probes[] = {
        {{80, 70}, kBox, true},        // inside the filled box
        {{41, 41}, kBox, true},        // its top left corner
        {{130, 70}, kBox, false},      // right of it
        {{80, 110}, kBox, false},      // below it
        {{160, 120}, kOutline, true},  // left side of the outline
        {{230, 40}, kOutline, true},   // its top side
        {{299, 120}, kOutline, true},  // its right side
        {{230, 120}, kOutline, false}, // inside the outline: the picture
        {{20, 180}, kLine, true},      // the line at three quarters of the height
        {{20, 170}, kLine, false},
    };
    for (const tagProbe& probe : probes)
    {
        const QRgb pixel = shown.pixel(probe.at);
        QVERIFY2(Near(pixel, probe.colour) == probe.expected,
                 qPrintable(QString("(%1, %2) is %3").arg(probe.at.x()).arg(probe.at.y()).arg(pixel, 8, 16)));
    }
}

DIZID_QTEST_MAIN(OverlayOnVideoTest)
#include "OverlayOnVideoTest.moc"
