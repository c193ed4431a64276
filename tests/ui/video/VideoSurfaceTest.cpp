// The video window's display surface fed by a player port with a generated
// stream: it shows the stream as it moves, in the right colours, with the port's
// overlay, goes black when the port stops, and can be deleted while pictures
// arrive.  Run under a virtual X server (GL widgets), and on the offscreen
// platform (where it must fall back to painting).
#include "ui/video/VideoSurface.h"
#include "module/Playback/Private/PlayStream.h"
#include "platform/StreamFormat/FFmpegPtr.h"
#include "platform/StreamFormat/StreamHeader.h"
#include "platform/StreamFormat/TestSourceEncoder.h"
#include "platform/Vudove/PictureReleaser.h"
#include "platform/Vudove/SurfaceRegistry.h"
#include "support/PinLoadedLibraries.h"
#include "ui/video/PictureImage.h"
#include "ui/video/PictureScaler.h"
#include "ui/video/SurfacePicture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <thread>

#include "support/QtTestMain.h"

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

// Waits until two grabs in a row show the same; shown receives the last.
bool WaitUntilStill(CVideoSurface& surface, QImage* shown)
{
    *shown = surface.GrabImage();
    const auto still = [&]
    {
        const QImage now = surface.GrabImage();
        const bool same = DifferingPixels(now, *shown) == 0;
        *shown = now;
        return same;
    };
    return QTest::qWaitFor(still, 5000);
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

// A 4:2:0 picture of smooth ramps (luma across, blue difference down, red difference across), with
// padded rows as a decoder leaves them.
struct tagRampPicture
{
    std::vector<uint8_t> planes[3];
    RDX_PICTURE picture{};

    tagRampPicture(int width, int height, bool fullRange)
    {
        const int chromaWidth = (width + 1) / 2, chromaHeight = (height + 1) / 2;
        const int strides[3] = {width + 32, chromaWidth + 16, chromaWidth + 16};
        const int rows[3] = {height, chromaHeight, chromaHeight};
        for (int plane = 0; plane < 3; ++plane)
        {
            planes[plane].assign(static_cast<std::size_t>(strides[plane]) * rows[plane], 0);
            for (int y = 0; y < rows[plane]; ++y)
                for (int x = 0; x < (plane == 0 ? width : chromaWidth); ++x)
                    planes[plane][static_cast<std::size_t>(y) * strides[plane] + x] =
                        static_cast<uint8_t>(plane == 0   ? 30 + 190 * x / width
                                             : plane == 1 ? 60 + 140 * y / chromaHeight
                                                          : 200 - 140 * x / chromaWidth);
            picture.planes[plane] = planes[plane].data();
            picture.strides[plane] = strides[plane];
        }
        picture.width = width;
        picture.height = height;
        picture.fullRange = fullRange;
    }
};

// Mean difference per channel and the share of pixels off by more than 16 in a channel.
void Compare(const QImage& a, const QImage& b, double* mean, double* farShare)
{
    const QImage first = Rgb(a), second = Rgb(b);
    qint64 sum = 0, far = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
        {
            const QRgb p = first.pixel(x, y), q = second.pixel(x, y);
            const int d[3] = {qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                              qAbs(qBlue(p) - qBlue(q))};
            sum += d[0] + d[1] + d[2];
            far += *std::max_element(d, d + 3) > 16;
        }
    const double pixels = static_cast<double>(first.width()) * first.height();
    *mean = sum / pixels / 3;
    *farShare = far / pixels;
}

// Every pixel's fourth byte is 0xff, as QImage::Format_RGB32 requires.
bool Opaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]) != 0xff)
                return false;
    return true;
}

// Counts the paint events of the widget it watches.
class CPaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Waits, without running the event loop, until the surface's latest picture is a second of media
// time past the one it holds now.
CVideoSurface::ERenderer RendererOf(bool painter)
{
    return painter ? CVideoSurface::ERenderer::Painter : CVideoSurface::ERenderer::OpenGL;
}

// Shows the surface at 200 x 150; true once it is exposed.
bool ShowSmall(CVideoSurface& surface)
{
    surface.resize(200, 150);
    surface.show();
    return QTest::qWaitForWindowExposed(&surface);
}

bool WaitForASecondOfPictures(void* surface)
{
    const auto mediaTime = [surface]() -> long long
    {
        const qDizid::CSurfacePicture picture(surface);
        return picture ? picture->mediaTimeMs : -1;
    };
    const long long start = mediaTime();
    QDeadlineTimer deadline(10000);
    while (start >= 0 && mediaTime() < start + 1000)
    {
        if (deadline.hasExpired())
            return false;
        std::this_thread::yield();
    }
    return start >= 0;
}
} // namespace

Q_DECLARE_METATYPE(qDizid::CVideoSurface::ERenderer)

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
    void picturesFasterThanPaintsDoNotQueueUp_data();
    void picturesFasterThanPaintsDoNotQueueUp();
    void aWindowBehindCountsWhatItDidNotDraw_data();
    void aWindowBehindCountsWhatItDidNotDraw();
    void scaledPictureIsThePictureAtTheSizeShown_data();
    void scaledPictureIsThePictureAtTheSizeShown();
    void aPictureIsConvertedOncePerSize();
    void picturesDoNotRepaintTheWindowBelow_data();
    void picturesDoNotRepaintTheWindowBelow();
    void pictureInTheWindowIsWhereTheViewIs();
    void withoutAPictureTheEmptyColourShows_data();
    void withoutAPictureTheEmptyColourShows();
};

void VideoSurfaceTest::showsTheStreamItIsFed_data()
{
    QTest::addColumn<CVideoSurface::ERenderer>("option");
    QTest::addColumn<QByteArray>("environment");
    QTest::addColumn<bool>("openGLOnX");
    // The virtual X server's GL is drawn by the CPU: the painter, unless GL is asked for.
    QTest::newRow("auto") << CVideoSurface::ERenderer::Auto << QByteArray() << false;
    QTest::newRow("opengl by option") << CVideoSurface::ERenderer::OpenGL << QByteArray() << true;
    QTest::newRow("opengl by environment") << CVideoSurface::ERenderer::Auto << QByteArray("opengl") << true;
    QTest::newRow("painter by option") << CVideoSurface::ERenderer::Painter << QByteArray() << false;
    QTest::newRow("painter by environment")
        << CVideoSurface::ERenderer::OpenGL << QByteArray("painter") << false;
}

void VideoSurfaceTest::showsTheStreamItIsFed()
{
    QFETCH(CVideoSurface::ERenderer, option);
    QFETCH(QByteArray, environment);
    QFETCH(bool, openGLOnX);
    if (!environment.isEmpty())
        qputenv("DIZID_VIDEO_RENDERER", environment);
    CVideoSurface surface(nullptr, option);
    // Never GL offscreen (the platform cannot host GL widgets).
    QCOMPARE(surface.IsAccelerated(), openGLOnX && !OnOffscreenPlatform());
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
    QImage shown;
    QVERIFY(WaitUntilStill(surface, &shown));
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

void VideoSurfaceTest::picturesFasterThanPaintsDoNotQueueUp_data()
{
    QTest::addColumn<bool>("painter");
    QTest::newRow("opengl") << false;
    QTest::newRow("painter") << true;
}

// Pictures that come while the UI thread is busy end in one repaint of the latest, and a repaint
// without a new picture (an expose, the overlay) does not convert or upload it again.
void VideoSurfaceTest::picturesFasterThanPaintsDoNotQueueUp()
{
    QFETCH(bool, painter);
    CVideoSurface surface(nullptr, RendererOf(painter));
    QVERIFY(ShowSmall(surface));
    CPlayStream port;
    QVERIFY(port.Play(TestStream().header.data(), 40, surface.Handle(), false, false));
    CFeeder feeder(port);
    QTRY_VERIFY_WITH_TIMEOUT(surface.PaintedPictures() > 0, 10000);

    QVERIFY(WaitForASecondOfPictures(surface.Handle())); // some 25 pictures, the UI thread held
    const quint64 painted = surface.PaintedPictures();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QVERIFY2(
        surface.PaintedPictures() <= painted + 2,
        qPrintable(QString("%1 paints for a second of pictures").arg(surface.PaintedPictures() - painted)));

    QVERIFY(port.Pause(true));
    QImage shown;
    QVERIFY(WaitUntilStill(surface, &shown));
    const quint64 prepared = surface.PreparedPictures(), paintedStill = surface.PaintedPictures();
    for (int i = 0; i < 3; ++i)
        surface.GrabImage();
    QVERIFY(surface.PaintedPictures() >= paintedStill + 3);
    QCOMPARE(surface.PreparedPictures(), prepared);
    QCOMPARE(DifferingPixels(surface.GrabImage(), shown), 0);
    port.Stop();
}

void VideoSurfaceTest::aWindowBehindCountsWhatItDidNotDraw_data()
{
    picturesFasterThanPaintsDoNotQueueUp_data();
}

// Pictures delivered while the UI thread cannot draw replace one another: the window holds the
// frames of one of them, counts the others as dropped, and draws the newest when it can.  Once
// drawn, the view keeps no frame of its own beside the surface's latest.
void VideoSurfaceTest::aWindowBehindCountsWhatItDidNotDraw()
{
    QFETCH(bool, painter);
    CVideoSurface surface(nullptr, RendererOf(painter));
    QVERIFY(ShowSmall(surface));
    const StreamFormat::FramePtr frame(av_frame_alloc());
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = 64;
    frame->height = 48;
    QVERIFY(av_frame_get_buffer(frame.get(), 0) >= 0);
    RDX_PICTURE meta{};
    meta.width = 64;
    meta.height = 48;
    constexpr int kPictures = 40;
    for (int i = 0; i < kPictures; ++i)
    {
        QVERIFY(av_frame_make_writable(frame.get()) >= 0); // a fresh buffer, as a decoder's next picture
        Vudove::CSurfaceRegistry::Instance().Deliver(surface.Handle(), *frame, meta, nullptr, 0);
    }
    QCOMPARE(surface.DroppedPictures(), quint64(kPictures - 1));
    QCOMPARE(surface.HeldPictures(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(surface.PaintedPictures() > 0, 10000);
    QCOMPARE(surface.DroppedPictures(), quint64(kPictures - 1));
    QVERIFY(surface.MostHeldPictures() <= 3 + static_cast<int>(Vudove::CPictureReleaser::kMostWaiting));
    QTRY_COMPARE_WITH_TIMEOUT(surface.HeldPictures(), 1, 10000);
    // A repaint of the same picture converts or uploads nothing again.
    const quint64 prepared = surface.PreparedPictures();
    surface.GrabImage();
    QCOMPARE(surface.PreparedPictures(), prepared);
}

void VideoSurfaceTest::scaledPictureIsThePictureAtTheSizeShown_data()
{
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<QRect>("region"); // empty: the whole picture
    QTest::addColumn<bool>("fullRange");
    QTest::addColumn<QSize>("shownSize");
    QTest::newRow("same size") << QSize(176, 144) << QRect() << false << QSize(176, 144);
    QTest::newRow("smaller") << QSize(176, 144) << QRect() << false << QSize(120, 90);
    QTest::newRow("larger, odd") << QSize(176, 144) << QRect() << false << QSize(301, 237);
    QTest::newRow("full range") << QSize(176, 144) << QRect() << true << QSize(150, 150);
    QTest::newRow("odd picture") << QSize(99, 75) << QRect() << false << QSize(160, 120);
    QTest::newRow("region (digital zoom)")
        << QSize(176, 144) << QRect(40, 30, 88, 72) << false << QSize(176, 144);
    QTest::newRow("region, odd corner") << QSize(176, 144) << QRect(33, 21, 61, 45) << true << QSize(128, 96);
    // A small window of a large layout: halved first, then scaled.
    QTest::newRow("exactly half") << QSize(176, 144) << QRect() << false << QSize(88, 72);
    QTest::newRow("under half, twice") << QSize(176, 144) << QRect() << true << QSize(40, 30);
    QTest::newRow("under half, odd") << QSize(99, 75) << QRect() << false << QSize(37, 29);
    // A quarter in one step (then half, then scaled); a size not a multiple of 8 only halved.
    QTest::newRow("under an eighth") << QSize(352, 288) << QRect() << false << QSize(40, 30);
    QTest::newRow("under a quarter, halved only") << QSize(180, 140) << QRect() << true << QSize(40, 30);
    QTest::newRow("region, under half")
        << QSize(176, 144) << QRect(33, 21, 120, 96) << false << QSize(45, 31);
}

// The converted picture is the picture's shown part, scaled to exactly the size shown, in the same
// colours as the reference conversion scaled by Qt.
void VideoSurfaceTest::scaledPictureIsThePictureAtTheSizeShown()
{
    QFETCH(QSize, pictureSize);
    QFETCH(QRect, region);
    QFETCH(bool, fullRange);
    QFETCH(QSize, shownSize);
    tagRampPicture ramp(pictureSize.width(), pictureSize.height(), fullRange);
    if (!region.isEmpty())
        ramp.picture.region = {region.left(), region.top(), region.right() + 1, region.bottom() + 1};
    const QImage expected = qDizid::PictureToImage(ramp.picture)
                                .copy(qDizid::PictureRegion(ramp.picture))
                                .scaled(shownSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    qDizid::CPictureScaler scaler;
    const QImage scaled = scaler.Scale(ramp.picture, shownSize);
    QCOMPARE(scaled.size(), shownSize);
    QCOMPARE(scaled.format(), QImage::Format_RGB32);
    QVERIFY(Opaque(scaled));
    double mean = 0, farShare = 0;
    Compare(scaled, expected, &mean, &farShare);
    QVERIFY2(mean < 3 && farShare < 0.01, qPrintable(QString("mean %1, far %2").arg(mean).arg(farShare)));
}

// Given the same picture again the scaler converts nothing; another size or picture is converted.
void VideoSurfaceTest::aPictureIsConvertedOncePerSize()
{
    tagRampPicture ramp(176, 144, false), other(176, 144, false);
    qDizid::CPictureScaler scaler;
    QVERIFY(scaler.Scale(ramp.picture, QSize()).isNull());
    QVERIFY(!scaler.Scale(ramp.picture, QSize(100, 80)).isNull());
    QVERIFY(!scaler.Scale(ramp.picture, QSize(100, 80)).isNull());
    QCOMPARE(scaler.Conversions(), 1u);
    scaler.Scale(ramp.picture, QSize(90, 80));
    QCOMPARE(scaler.Conversions(), 2u);
    // A white picture.
    std::fill(other.planes[0].begin(), other.planes[0].end(), 235);
    std::fill(other.planes[1].begin(), other.planes[1].end(), 128);
    std::fill(other.planes[2].begin(), other.planes[2].end(), 128);
    const QImage white = scaler.Scale(other.picture, QSize(90, 80));
    QCOMPARE(scaler.Conversions(), 3u);
    QCOMPARE(Rgb(white).pixelColor(45, 40).lightness(), 255);
    // An image kept by a caller keeps its pixels when the next picture is converted.
    scaler.Scale(ramp.picture, QSize(90, 80));
    QCOMPARE(Rgb(white).pixelColor(45, 40).lightness(), 255);
    scaler.Forget();
    scaler.Scale(ramp.picture, QSize(90, 80));
    QCOMPARE(scaler.Conversions(), 5u);
    // Planes that carry a later picture (a freed frame's buffer reused) are told apart by serial.
    scaler.Scale(ramp.picture, QSize(90, 80), 7);
    scaler.Scale(ramp.picture, QSize(90, 80), 7);
    QCOMPARE(scaler.Conversions(), 6u);
    scaler.Scale(ramp.picture, QSize(90, 80), 8);
    QCOMPARE(scaler.Conversions(), 7u);
}

void VideoSurfaceTest::picturesDoNotRepaintTheWindowBelow_data()
{
    picturesFasterThanPaintsDoNotQueueUp_data();
}

// In a window with a style sheet on the surface (as the video windows have), a new picture repaints
// the picture only, not the window around and below it.
void VideoSurfaceTest::picturesDoNotRepaintTheWindowBelow()
{
    QFETCH(bool, painter);
    QWidget window;
    auto* surface = new CVideoSurface(&window, painter ? CVideoSurface::ERenderer::Painter
                                                       : CVideoSurface::ERenderer::OpenGL);
    surface->setStyleSheet(QStringLiteral("border: none;"));
    surface->setGeometry(10, 10, 160, 120);
    window.resize(180, 140);
    CPaintCounter windowPaints;
    window.installEventFilter(&windowPaints);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CPlayStream port;
    QVERIFY(port.Play(TestStream().header.data(), 40, surface->Handle(), false, false));
    CFeeder feeder(port);
    QTRY_VERIFY_WITH_TIMEOUT(surface->PaintedPictures() > 0, 10000);
    const int paintsBefore = windowPaints.paints;
    const quint64 painted = surface->PaintedPictures();
    QTRY_VERIFY_WITH_TIMEOUT(surface->PaintedPictures() > painted + 10, 10000);
    QCOMPARE(windowPaints.paints, paintsBefore);
    port.Stop();
}

DIZID_QTEST_MAIN(VideoSurfaceTest)
// A new picture goes straight into the window's pixels: it lands where the view is, with the
// overlay on top, as the view draws it otherwise (a grab).
void VideoSurfaceTest::pictureInTheWindowIsWhereTheViewIs()
{
    QWidget window;
    auto* surface = new CVideoSurface(&window, CVideoSurface::ERenderer::Painter);
    surface->setGeometry(37, 21, 160, 120);
    window.resize(240, 180);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CPlayStream port;
    QVERIFY(port.Play(TestStream().header.data(), 40, surface->Handle(), false, false));
    QVERIFY(port.RegisterDrawFun(&DrawMark, 0));
    CFeeder feeder(port);
    QTRY_VERIFY_WITH_TIMEOUT(surface->PaintedPictures() > 3, 10000);
    QVERIFY(port.Pause(true));
    QImage shown;
    QVERIFY(WaitUntilStill(*surface, &shown));
    QCoreApplication::processEvents();
    const QImage onScreen = window.screen()->grabWindow(window.winId()).toImage();
    QCOMPARE(DifferingPixels(onScreen.copy(surface->geometry()), shown), 0);
    QVERIFY(!IsBlack(shown));
    port.Stop();
}

#include "VideoSurfaceTest.moc"

void VideoSurfaceTest::withoutAPictureTheEmptyColourShows_data()
{
    picturesFasterThanPaintsDoNotQueueUp_data();
}

// An empty surface shows the colour its owner gave, a picture covers it, and it is back once the
// port stops.
void VideoSurfaceTest::withoutAPictureTheEmptyColourShows()
{
    QFETCH(bool, painter);
    const QColor empty(77, 82, 86);
    CVideoSurface surface(nullptr,
                          painter ? CVideoSurface::ERenderer::Painter : CVideoSurface::ERenderer::OpenGL);
    surface.SetEmptyColor(empty);
    surface.resize(160, 120);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    const auto allEmpty = [&]
    {
        const QImage image = surface.GrabImage().convertToFormat(QImage::Format_RGB32);
        QImage expected(image.size(), QImage::Format_RGB32);
        expected.fill(empty);
        return !image.isNull() && DifferingPixels(image, expected) == 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(allEmpty(), 5000);

    CPlayStream port;
    QVERIFY(port.Play(TestStream().header.data(), 40, surface.Handle(), false, false));
    {
        CFeeder feeder(port);
        QTRY_VERIFY_WITH_TIMEOUT(surface.PaintedPictures() > 0, 10000);
        QVERIFY(!allEmpty());
        port.Stop(); // ends the feeder's wait
    }
    QTRY_VERIFY_WITH_TIMEOUT(allEmpty(), 5000);
}
