#include "CameraConfigTests.h"

#include "module/PreviewEx/PreviewStream.h"
#include "ui/cameraconfig/MotionAreaHandler.h"
#include "ui/cameraconfig/PreviewRects.h"
#include "ui/cameraconfig/StreamPreviewWnd.h"
#include "ui/widgets/controls/TextFrame.h"

#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace
{

QRect Corners(int left, int top, int right, int bottom)
{
    QRect rect;
    rect.setCoords(left, top, right, bottom);
    return rect;
}

void Drag(CPreviewRects& rects, const QPoint& from, const QPoint& to)
{
    rects.Press(from);
    rects.Move(to);
    rects.Release(to);
}

} // namespace

void CPreviewGeometryTest::GridCellsCoverTheArea()
{
    CMotionAreaHandler grid;
    grid.SetGridInfo(QRect(QPoint(0, 0), QPoint(351, 287)), 18, 22);
    QCOMPARE(grid.CellRect(0), Corners(0, 0, 15, 15));
    QCOMPARE(grid.CellRect(21), Corners(336, 0, 351, 15));
    grid.SetGridInfo(QRect(QPoint(0, 0), QPoint(351, 239)), 15, 22);
    QCOMPARE(grid.CellRect(14 * 22), Corners(0, 224, 15, 239));
    grid.SetGridInfo(QRect(0, 0, 100, 10), 1, 3);
    QCOMPARE(grid.CellRect(1).width(), 33);
    QCOMPARE(grid.CellRect(2), Corners(66, 0, 99, 9)); // the last column takes the remainder
    QCOMPARE(grid.GetCellPosition(QPoint(100, 0)), -1);

    grid.SetGridInfo(QRect(QPoint(0, 0), QPoint(351, 287)), 18, 22);
    grid.SetAllCellEnable(true);
    QVector<bool> cells;
    grid.GetCellInfo(cells);
    QVERIFY(!cells.contains(false));
    grid.SetGridInfo(QRect(QPoint(0, 0), QPoint(351, 287)), 18, 22);
    grid.GetCellInfo(cells);
    QCOMPARE(cells.size(), 396);
    QVERIFY(!cells.contains(true));
    QVERIFY(!grid.SetCellInfo(QVector<bool>(10, true)));
}

void CPreviewGeometryTest::GridClicksAndDragsSetBlocks()
{
    CMotionAreaHandler grid;
    grid.SetGridInfo(QRect(QPoint(0, 0), QPoint(351, 287)), 18, 22);
    QVector<bool> cells;
    auto click = [&](const QPoint& at)
    {
        grid.DragBegin(at);
        grid.DragEnd(at);
        grid.GetCellInfo(cells);
    };
    click(QPoint(20, 20));
    QVERIFY(cells[22 + 1]);
    click(QPoint(31, 31));
    QVERIFY(!cells[22 + 1]);

    // From a clear cell the block is set; a release below and right of the grid is its last cell.
    grid.DragBegin(QPoint(340, 280));
    grid.DragMove(QPoint(500, 500));
    QVERIFY(grid.IsDragging());
    QCOMPARE(grid.DragBlock(), Corners(340, 280, 351, 287));
    grid.DragEnd(QPoint(500, 500));
    grid.GetCellInfo(cells);
    QVERIFY(cells[17 * 22 + 21]);
    QCOMPARE(cells.count(true), 1);

    // From a set cell the whole block is cleared, set and clear cells alike.
    grid.SetAllCellEnable(false);
    click(QPoint(0, 0));
    grid.DragBegin(QPoint(0, 0));
    grid.DragEnd(QPoint(40, 40));
    grid.GetCellInfo(cells);
    QCOMPARE(cells.count(true), 0);
    grid.DragBegin(QPoint(0, 0));
    grid.DragEnd(QPoint(40, 40));
    grid.GetCellInfo(cells);
    QCOMPARE(cells.count(true), 9);
    QVERIFY(!grid.IsDragging());
}

void CPreviewGeometryTest::RectanglesAreDrawnPerMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("stored");
    QTest::newRow("tamper snaps") << int(CPreviewRects::ModeTamper) << QPoint(17, 33) << QPoint(100, 70)
                                  << Corners(16, 32, 96, 64);
    QTest::newRow("privacy exact") << int(CPreviewRects::ModePrivacy) << QPoint(17, 33) << QPoint(100, 70)
                                   << Corners(17, 33, 100, 70);
    QTest::newRow("drawn backwards") << int(CPreviewRects::ModePrivacy) << QPoint(100, 70) << QPoint(17, 33)
                                     << Corners(17, 33, 100, 70);
    QTest::newRow("released outside") << int(CPreviewRects::ModePrivacy) << QPoint(300, 250)
                                      << QPoint(900, -40) << Corners(300, 0, 352, 250);
}

void CPreviewGeometryTest::RectanglesAreDrawnPerMode()
{
    QFETCH(int, mode);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, stored);
    CPreviewRects rects;
    rects.ClearSlots();
    rects.SetMode(mode);
    Drag(rects, from, to);
    QCOMPARE(rects.Slot(0), stored);
    QCOMPARE(rects.Selected(), 0);
    QCOMPARE(rects.GetValidRectCount(), 1);
}

void CPreviewGeometryTest::RectangleLimitsAndEditing()
{
    CPreviewRects rects;
    rects.ClearSlots();
    rects.SetMode(CPreviewRects::ModePrivacy);
    // A click without movement creates nothing and selects nothing.
    Drag(rects, QPoint(50, 50), QPoint(50, 50));
    QCOMPARE(rects.GetValidRectCount(), 0);
    QCOMPARE(rects.Selected(), -1);
    for (int i = 0; i < 4; ++i)
        Drag(rects, QPoint(10 + 60 * i, 10), QPoint(50 + 60 * i, 40));
    QCOMPARE(rects.GetValidRectCount(), 4);
    Drag(rects, QPoint(10, 200), QPoint(80, 250)); // a fifth cannot be started
    QCOMPARE(rects.GetValidRectCount(), 4);
    QCOMPARE(rects.Selected(), -1);

    // Moved against the edge, a rectangle keeps its size.
    QCOMPARE(rects.Press(QPoint(20, 20)), std::optional<Qt::CursorShape>(Qt::ClosedHandCursor));
    rects.Move(QPoint(-200, 20));
    QCOMPARE(rects.Release(QPoint(-200, 20)), std::optional<Qt::CursorShape>(Qt::OpenHandCursor));
    QCOMPARE(rects.Slot(0), Corners(0, 10, 40, 40));
    rects.Press(QPoint(20, 20));
    rects.Move(QPoint(900, 20));
    rects.Release(QPoint(900, 20));
    QCOMPARE(rects.Slot(0), Corners(312, 10, 352, 40));

    // Hovering the left handle of the selected rectangle offers a resize; dragged past the right
    // edge it inverts, and the release stores it normalised.
    rects.Press(QPoint(330, 20));
    rects.Move(QPoint(130, 20));
    rects.Release(QPoint(130, 20));
    QCOMPARE(rects.Slot(0), Corners(112, 10, 152, 40));
    QCOMPARE(rects.Move(QPoint(109, 25)), std::optional<Qt::CursorShape>(Qt::SizeHorCursor));
    rects.Press(QPoint(109, 25));
    rects.Move(QPoint(179, 25));
    QCOMPARE(rects.Slot(0), Corners(182, 10, 152, 40));
    rects.Release(QPoint(179, 25));
    QCOMPARE(rects.Slot(0), Corners(152, 10, 182, 40));
    QCOMPARE(CPreviewRects::HandleHitArea(Corners(10, 10, 50, 40), 3), Corners(50, 40, 53, 43));
    QCOMPARE(CPreviewRects::HandleSquare(Corners(50, 40, 10, 10), 0), Corners(54, 44, 50, 40));

    // Tamper: one rectangle; a press outside it clears the selection and starts nothing.
    rects.ClearSlots();
    rects.SetMode(CPreviewRects::ModeTamper);
    Drag(rects, QPoint(0, 0), QPoint(64, 64));
    Drag(rects, QPoint(200, 200), QPoint(260, 260));
    QCOMPARE(rects.GetValidRectCount(), 1);
    QCOMPARE(rects.Selected(), -1);
}

void CPreviewGeometryTest::MotionScopeRoundTrips()
{
    CPreviewRects::MotionScope scope{};
    scope[0][0] = scope[3][21] = scope[17][5] = 1;
    scope[18][0] = 1; // below an 18-row grid
    CPreviewRects rects;
    rects.TranMotionScopeToRectArea(scope, 18);
    QCOMPARE(rects.GetValidRectCount(), 3);
    QCOMPARE(rects.Slot(1), Corners(336, 48, 352, 64));
    CPreviewRects::MotionScope back = rects.TransRectAreaToMotionScope(18);
    scope[18][0] = 0;
    QVERIFY(back == scope);
}

namespace
{

// A live view that starts at once (or fails for camera 0) and counts what it was asked.
struct tagFakeEngine
{
    std::atomic<int> starts{0};
    std::atomic<int> stops{0};
    std::atomic<bool> running{false};
    int registered = 0;
    qDizid::CameraConfig::tagPreviewEngine::StateSlot states;
    std::map<unsigned int, QString> names;
    std::vector<std::tuple<QString, QString, bool>> notices; // name, text, with the last error

    qDizid::CameraConfig::tagPreviewEngine Bind()
    {
        qDizid::CameraConfig::tagPreviewEngine engine;
        engine.start = [this](int camera, void*)
        {
            ++starts;
            running = camera != 0;
            return camera != 0;
        };
        engine.stop = [this]
        {
            ++stops;
            running = false;
        };
        engine.previewing = [this] { return running.load(); };
        engine.registerDraw = [this](qDizid::CameraConfig::tagPreviewEngine::DrawFun draw, int)
        {
            registered += draw != nullptr ? 1 : 0;
            return true;
        };
        engine.watchStates = [this](QObject*, qDizid::CameraConfig::tagPreviewEngine::StateSlot slot)
        { states = std::move(slot); };
        engine.cameraName = [this](unsigned int camera) -> std::optional<QString>
        {
            const auto found = names.find(camera);
            return found == names.end() ? std::nullopt : std::optional<QString>(found->second);
        };
        engine.notice = [this](const QString& name, const QString& text, bool lastError, QWidget*)
        { notices.emplace_back(name, text, lastError); };
        return engine;
    }
};

} // namespace

void CPreviewGeometryTest::PreviewStartsStopsAndDraws()
{
    tagFakeEngine engine;
    CStreamPreviewWnd window(nullptr, engine.Bind());
    QSignalSpy started(&window, &CStreamPreviewWnd::SingalPreviewStarted);
    QSignalSpy stopped(&window, &CStreamPreviewWnd::SignalPreviewStopped);
    QSignalSpy failed(&window, &CStreamPreviewWnd::SingalPreviewFailed);
    window.StopPreview(); // nothing runs: nothing to stop
    window.StartPreview(5);
    QTRY_COMPARE(started.count(), 1);
    QCOMPARE(stopped.count(), 0);
    QVERIFY(window.IsPreviewing());
    // A new start stops the running preview first; camera 0 fails to start.
    window.StartPreview(0);
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(engine.stops.load(), 1);
    QVERIFY(!window.IsPreviewing());

    window.SetPreviewSize(1);
    QCOMPARE(window.size(), QSize(352, 240));
    QCOMPARE(window.Motion().Rows(), 15);
    window.SetPreviewSize(0);
    QCOMPARE(window.GridRows(), 18);

    // The privacy zones are drawn on the surface's painter.
    QVERIFY(window.SetRegisterDrawFun(CStreamPreviewWnd::DrawPrivacy));
    window.Rects().ClearSlots();
    window.Rects().Slot(0) = QRect(QPoint(10, 10), QPoint(100, 60));
    QImage picture(352, 288, QImage::Format_RGB32);
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        window.DrawRectWithOpenGL(&painter);
    }
    QCOMPARE(picture.pixelColor(50, 30), QColor(130, 130, 130));
    QCOMPARE(picture.pixelColor(200, 200), QColor(Qt::black));
    window.SetRegisterDrawFun(CStreamPreviewWnd::DrawMotion);
    window.SetAllMotionCellEnable(true);
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        CStreamPreviewWnd::DrawFun(0, &painter, -1); // an unknown window draws nothing
    }
    QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::black));

    window.SetRectDisplay(10, true); // ignored
    window.OnClose();
    QVERIFY(!window.IsPreviewing());
    window.StartPreview(5);
    QCoreApplication::processEvents();
    QCOMPARE(engine.starts.load(), 2);
}

void CPreviewGeometryTest::StreamOutagesAndReconnectionsAreAnnounced()
{
    tagFakeEngine engine;
    engine.names[5] = QStringLiteral("Gate");
    CStreamPreviewWnd window(nullptr, engine.Bind());
    QVERIFY(engine.states);
    using Dizid::CPreviewStream;
    engine.states(CPreviewStream::StreamFailed, 5);
    engine.states(CPreviewStream::StreamConnected, 5);
    engine.states(CPreviewStream::PreviewStarted, 5); // not announced
    engine.states(CPreviewStream::StreamFailed, 6);   // a camera that is gone
    engine.states(CPreviewStream::StreamFailed, ~0u); // no camera
    using tagNotice = std::tuple<QString, QString, bool>;
    QCOMPARE(engine.notices,
             (std::vector<tagNotice>{
                 {QStringLiteral("Gate"), QStringLiteral("Get stream failed, begin reconnect."), true},
                 {QStringLiteral("Gate"), QStringLiteral("Reconnect successful."), false}}));
    window.OnClose();
    engine.states(CPreviewStream::StreamFailed, 5);
    QCOMPARE(engine.notices.size(), size_t(2));
}

// The name and date labels read as their texts (not white on white), and they are hidden with
// the preview and come back with it: none stays on screen once the page is gone.
void CPreviewGeometryTest::OsdLabelsShowTheirTextAndGoWithThePreview()
{
    tagFakeEngine engine;
    QWidget page;
    auto* window = new CStreamPreviewWnd(&page, engine.Bind());
    window->SetLabel(0, "Gate", QPoint(10, 10));
    window->SetRectDisplay(0, true);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    window->SetRegisterDrawFun(CStreamPreviewWnd::DrawOsd);
    CTextFrame* label = window->Label(0);
    QVERIFY(label != nullptr);
    QTRY_VERIFY(label->isVisible());
    const QLabel* face = label->findChild<QLabel*>(QStringLiteral("m_pTextLabel"));
    QVERIFY(face != nullptr);
    QCOMPARE(face->text(), QStringLiteral("Gate"));
    QImage shot = label->grab().toImage();
    bool dark = false;
    for (int y = 3; y < shot.height() - 3 && !dark; ++y)
        for (int x = 3; x < shot.width() - 3 && !dark; ++x)
            dark = shot.pixelColor(x, y).lightness() < 128;
    QVERIFY2(dark, "the label's text does not show on its face");

    page.hide();
    QVERIFY(!label->isVisible());
    page.show();
    QTRY_VERIFY(label->isVisible());
    window->OnClose();
    QVERIFY(!label->isVisible());
}
