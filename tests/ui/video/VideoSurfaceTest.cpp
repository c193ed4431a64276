// The video window's display surface fed by a player port with a generated
// stream: it shows the stream as it moves, in the right colours, with the port's
// overlay, goes black when the port stops, and can be deleted while pictures
// arrive.  Run under a virtual X server (GL widgets), and on the offscreen
// platform (where it must fall back to painting).
#include "ui/video/VideoSurface.h"
#include "module/Playback/Private/PlayStream.h"
#include "platform/StreamFormat/StreamHeader.h"
#include "platform/StreamFormat/TestSourceEncoder.h"
#include "support/PinLoadedLibraries.h"
#include "ui/video/PictureImage.h"
#include "ui/video/SurfacePicture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QtTest>

#include <atomic>
#include <thread>

using Dizid::CPlayStream;
using qDizid::CVideoSurface;

namespace
{
constexpr std::int64_t kStartWallUs = 1700000039500000LL;
const QColor kMarkColour(255, 0, 255);

struct tagStream
{
    std::vector<uint8_t> header;
    std::vector<uint8_t> data;
};

const tagStream& TestStream()
{
    static const tagStream stream = []
    {
        const std::vector<uint8_t> whole = StreamFormat::BuildTestStream({}, kStartWallUs, 125);
        tagStream split;
        split.header.assign(whole.begin(), whole.begin() + StreamFormat::kStreamHeaderSize);
        split.data.assign(whole.begin() + StreamFormat::kStreamHeaderSize, whole.end());
        return split;
    }();
    return stream;
}

// Feeds the stream to a port on a thread of its own, as a stream player does.
class CFeeder
{
public:
    explicit CFeeder(CPlayStream& port)
        : m_thread(
              [&port]
              {
                  const std::vector<uint8_t>& data = TestStream().data;
                  for (std::size_t offset = 0; offset < data.size(); offset += 4000)
                  {
                      const auto length =
                          static_cast<unsigned>(std::min<std::size_t>(4000, data.size() - offset));
                      if (port.InputStreamData(data.data() + offset, length) != CPlayStream::InputAccepted)
                          return;
                  }
              })
    {
    }
    ~CFeeder() { m_thread.join(); }

private:
    std::thread m_thread;
};

// Draw callback of the port: a mark in the top left corner.
void DrawMark(int, void* context, int)
{
    static_cast<QPainter*>(context)->fillRect(QRect(0, 0, 16, 16), kMarkColour);
}

QImage Rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

bool IsBlack(const QImage& image)
{
    const QImage rgb = Rgb(image);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (qGray(rgb.pixel(x, y)) > 8)
                return false;
    return true;
}

int DifferingPixels(const QImage& a, const QImage& b)
{
    const QImage first = Rgb(a), second = Rgb(b);
    if (first.size() != second.size())
        return first.width() * first.height();
    int count = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            count += first.pixel(x, y) != second.pixel(x, y);
    return count;
}

// Mean colour outside the overlay mark.
QColor MeanColour(const QImage& image)
{
    const QImage rgb = Rgb(image);
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
        {
            if (x < rgb.width() / 8 && y < rgb.height() / 8)
                continue;
            const QRgb pixel = rgb.pixel(x, y);
            r += qRed(pixel);
            g += qGreen(pixel);
            b += qBlue(pixel);
            ++n;
        }
    return n == 0 ? QColor() : QColor(int(r / n), int(g / n), int(b / n));
}

bool Close(const QColor& a, const QColor& b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

bool OnOffscreenPlatform()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}
} // namespace

class VideoSurfaceTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { qunsetenv("DIZID_VIDEO_RENDERER"); }
    void cleanupTestCase() { DizidTest::PinLoadedLibraries(); }

    void showsTheStreamItIsFed_data();
    void showsTheStreamItIsFed();
    void keepsShowingWhenMovedToAnotherWindow();
    void deletingWhilePicturesArriveIsSafe();
};

void VideoSurfaceTest::showsTheStreamItIsFed_data()
{
    QTest::addColumn<bool>("painterOption");
    QTest::addColumn<bool>("painterEnvironment");
    QTest::newRow("auto") << false << false;
    QTest::newRow("painter by option") << true << false;
    QTest::newRow("painter by environment") << false << true;
}

void VideoSurfaceTest::showsTheStreamItIsFed()
{
    QFETCH(bool, painterOption);
    QFETCH(bool, painterEnvironment);
    if (painterEnvironment)
        qputenv("DIZID_VIDEO_RENDERER", "painter");
    CVideoSurface surface(nullptr,
                          painterOption ? CVideoSurface::ERenderer::Painter : CVideoSurface::ERenderer::Auto);
    // GL where the platform hosts GL widgets (the virtual X server), never on offscreen.
    const bool painterAsked = painterOption || painterEnvironment;
    QCOMPARE(surface.IsAccelerated(), !painterAsked && !OnOffscreenPlatform());
    surface.resize(320, 240);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    QVERIFY(IsBlack(surface.GrabImage()));

    CPlayStream port;
    QVERIFY(port.Play(TestStream().header.data(), 40, surface.Handle(), false, false));
    QVERIFY(port.RegisterDrawFun(&DrawMark, 0));
    CFeeder feeder(port);

    // Pictures arrive and move (bars and clock), drawn on the GUI thread.
    QTRY_VERIFY_WITH_TIMEOUT(surface.PaintedPictures() > 0, 10000);
    const QImage first = surface.GrabImage();
    QCOMPARE(first.size(), QSize(320, 240) * surface.devicePixelRatio());
    QVERIFY(!IsBlack(first));
    QCOMPARE(Rgb(first).pixelColor(4, 4), kMarkColour);
    QVERIFY(Rgb(first).pixelColor(first.width() / 2, first.height() / 2) != kMarkColour);
    QTRY_VERIFY_WITH_TIMEOUT(
        DifferingPixels(surface.GrabImage(), first) > first.width() * first.height() / 20, 10000);

    // Held still, the window shows the player's picture in its colours.
    QVERIFY(port.Pause(true));
    QImage shown = surface.GrabImage();
    const auto stable = [&]
    {
        const QImage now = surface.GrabImage();
        const bool same = DifferingPixels(now, shown) == 0;
        shown = now;
        return same;
    };
    QTRY_VERIFY_WITH_TIMEOUT(stable(), 5000);
    QImage expected;
    {
        const qDizid::CSurfacePicture picture(surface.Handle());
        QVERIFY(picture);
        expected = qDizid::PictureToImage(*picture.Get());
    }
    const QColor mean = MeanColour(shown), wanted = MeanColour(expected);
    QVERIFY2(Close(mean, wanted, 8),
             qPrintable(QString("shown %1, picture %2").arg(mean.name(), wanted.name())));

    // Stopped: nothing stale stays on screen.
    port.Stop();
    QTRY_VERIFY_WITH_TIMEOUT(IsBlack(surface.GrabImage()), 5000);
}

// Moved into another top-level window (a tab dragged out), the surface gets a
// new GL context and goes on showing the stream.
void VideoSurfaceTest::keepsShowingWhenMovedToAnotherWindow()
{
    QWidget firstWindow, secondWindow;
    auto* surface = new CVideoSurface(&firstWindow);
    surface->resize(160, 120);
    firstWindow.resize(160, 120);
    firstWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&firstWindow));
    CPlayStream port;
    QVERIFY(port.Play(TestStream().header.data(), 40, surface->Handle(), false, false));
    CFeeder feeder(port);
    QTRY_VERIFY_WITH_TIMEOUT(surface->PaintedPictures() > 0, 10000);

    surface->setParent(&secondWindow);
    surface->resize(160, 120);
    surface->show();
    secondWindow.resize(160, 120);
    secondWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&secondWindow));
    const quint64 painted = surface->PaintedPictures();
    QTRY_VERIFY_WITH_TIMEOUT(surface->PaintedPictures() > painted + 2, 10000);
    const QImage image = surface->GrabImage();
    QVERIFY(!IsBlack(image));
    QTRY_VERIFY_WITH_TIMEOUT(DifferingPixels(surface->GrabImage(), image) > 0, 5000);
    port.Stop();
}

// The surface goes while the port still plays into it and pictures keep coming.
void VideoSurfaceTest::deletingWhilePicturesArriveIsSafe()
{
    auto* surface = new CVideoSurface;
    surface->resize(160, 120);
    surface->show();
    QVERIFY(QTest::qWaitForWindowExposed(surface));
    void* const handle = surface->Handle();
    CPlayStream port;
    QVERIFY(port.Play(TestStream().header.data(), 40, handle, false, false));
    CFeeder feeder(port);
    QTRY_VERIFY_WITH_TIMEOUT(surface->PaintedPictures() > 2, 10000);
    delete surface;
    QCOMPARE(RDX_UnregisterSurface(handle), 0); // it left the player before it went
    // Pictures keep coming (a second of them), and the repaints queued meanwhile are run.
    const unsigned int played = port.GetPlayedTime();
    QTRY_VERIFY_WITH_TIMEOUT(port.GetPlayedTime() > played, 10000);
    QCoreApplication::sendPostedEvents();
    QVERIFY(port.IsPlaying());
    port.Stop(); // ends the feeder's wait
}

QTEST_MAIN(VideoSurfaceTest)
#include "VideoSurfaceTest.moc"
