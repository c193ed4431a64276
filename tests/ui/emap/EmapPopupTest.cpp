// The hot spots' live pop-ups against the simulator's live site: the pool of at most four
// windows, the window's pointer geometry, rectangle drags, rights and the zero-channel filter,
// and the screenshot of a live pop-up.
#include "../videowindows/VideoWindowFixture.h"

#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "ui/ElectronicMap/CameraNode.h"
#include "ui/ElectronicMap/EMapPreviewBottom.h"
#include "ui/ElectronicMap/EMapPreviewMgr.h"
#include "ui/ElectronicMap/EMapPreviewPlayDlg.h"
#include "ui/PreviewPlayWnd/PtzPointerGeometry.h"
#include "ui/ptz/PTZControl.h"
#include "ui/ptz/PTZControlWnd.h"
#include "ui/video/VideoSurface.h"
#include "ui/videowindows/PreviewPlayFrame.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

using Dizid::CHandle;
using Dizid::CStream;

namespace
{
void SendMouse(QWidget* target, QEvent::Type type, const QPoint& at, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}
} // namespace

// The pointer arithmetic the pop-up shares with the live-view window.
TEST(PtzPointerGeometry, CellsZoomRegionsAndBoxes)
{
    using namespace qDizid;
    using Edge = PtzCellEdge;
    const QRect popup(0, 0, 300, 240); // the pop-up's video area: thirds at 100 and 80
    const QRect live(1, 1, 300, 300);  // a live window's view inside its border: lines at 101 and 201
    const struct
    {
        QPoint at;
        QRect picture;
        Edge edge;
        int command;
    } cells[] = {
        {{0, 0}, popup, Edge::Outer, PtzPointerUpLeft},
        {{100, 80}, popup, Edge::Outer, PtzPointerUpLeft}, // on the lines: the outer cell
        {{101, 81}, popup, Edge::Outer, PtzPointerAutoPan},
        {{199, 159}, popup, Edge::Outer, PtzPointerAutoPan},
        {{200, 160}, popup, Edge::Outer, PtzPointerDownRight},
        {{150, 10}, popup, Edge::Outer, PtzPointerUp},
        {{299, 0}, popup, Edge::Outer, PtzPointerUpRight},
        {{10, 120}, popup, Edge::Outer, PtzPointerLeft},
        {{200, 120}, popup, Edge::Outer, PtzPointerRight},
        {{0, 160}, popup, Edge::Outer, PtzPointerDownLeft},
        {{150, 239}, popup, Edge::Outer, PtzPointerDown},
        {{250, 300}, popup, Edge::Outer, PtzPointerDownRight}, // below the picture: the bottom row
        {{100, 100}, live, Edge::Middle, PtzPointerUpLeft},
        {{101, 101}, live, Edge::Middle, PtzPointerAutoPan}, // on the lines: the middle cell
        {{201, 201}, live, Edge::Middle, PtzPointerAutoPan},
        {{202, 150}, live, Edge::Middle, PtzPointerRight},
        {{150, 202}, live, Edge::Middle, PtzPointerDown},
        {{290, 10}, live, Edge::Middle, PtzPointerUpRight},
        {{10, 290}, live, Edge::Middle, PtzPointerDownLeft},
        {{-20, -20}, live, Edge::Middle, PtzPointerUpLeft},
        {{500, 150}, live, Edge::Middle, PtzPointerRight},
    };
    for (const auto& cell : cells)
        EXPECT_EQ(PtzCellCommand(cell.at, cell.picture, cell.edge), cell.command)
            << cell.at.x() << "," << cell.at.y();

    const QSize area = popup.size();
    const struct
    {
        QPoint start;
        QPoint end;
        QSize picture;
        QRectF region; // null: the whole picture
    } zooms[] = {
        {{50, 10}, {50, 200}, area, {}}, // no horizontal extent
        {{75, 60}, {225, 180}, area, QRectF(QPointF(0.25, 0.25), QPointF(0.75, 0.75))},
        // Towards the top left the region stays inverted, which the player shows whole.
        {{225, 180}, {75, 60}, area, QRectF(QPointF(0.75, 0.75), QPointF(0.25, 0.25))},
        {{75, 60}, {225, 180}, QSize(0, 240), {}}, // no picture yet
    };
    for (const auto& zoom : zooms)
    {
        const QRectF region = PtzZoomRegion(zoom.start, zoom.end, zoom.picture);
        EXPECT_EQ(region.isNull(), zoom.region.isNull()) << zoom.start.x() << "," << zoom.end.x();
        EXPECT_DOUBLE_EQ(region.left(), zoom.region.left());
        EXPECT_DOUBLE_EQ(region.top(), zoom.region.top());
        EXPECT_DOUBLE_EQ(region.right(), zoom.region.right());
        EXPECT_DOUBLE_EQ(region.bottom(), zoom.region.bottom());
    }

    const struct
    {
        QPoint start;
        QPoint end;
        QRect picture;
        int box[4]; // x top, y top, x bottom, y bottom
    } boxes[] = {
        {{30, 24}, {150, 120}, popup, {25, 25, 127, 127}},                  // integer arithmetic, truncated
        {{-20, -5}, {400, 260}, popup, {0, 0, 255, 255}},                   // past the edges: clamped
        {{40, 29}, {160, 125}, QRect(10, 5, 300, 240), {25, 25, 127, 127}}, // inside a border
        {{150, 120}, {30, 24}, popup, {127, 127, 25, 25}},                  // towards the top left
        {{30, 24}, {150, 120}, QRect(0, 0, 0, 0), {0, 0, 0, 0}},
    };
    for (const auto& expected : boxes)
    {
        const DEZ_POINT_FRAME box = Ptz3DBox(expected.start, expected.end, expected.picture);
        EXPECT_EQ(box.xTop, expected.box[0]) << expected.start.x();
        EXPECT_EQ(box.yTop, expected.box[1]) << expected.start.x();
        EXPECT_EQ(box.xBottom, expected.box[2]) << expected.start.x();
        EXPECT_EQ(box.yBottom, expected.box[3]) << expected.start.x();
        EXPECT_EQ(box.counter, 0);
    }
}

class EMapPopups : public VideoWindowsOnSimulator
{
protected:
    void SetUp() override
    {
        VideoWindowsOnSimulator::SetUp();
        ApplyAppStyle();
        for (const auto& camera : StreamsOf(m_site))
            if (!StreamIsZeroChannel(camera))
                m_cameras.push_back(camera);
        // More cameras on the same channels, in groups of their own, so five can be open.
        for (const char* name : {"Lobby", "Stairs"})
            for (const auto& camera : StreamsOf(AddGroup(name, ChannelsOf(m_live))))
                if (!StreamIsZeroChannel(camera))
                    m_cameras.push_back(camera);
        std::vector<uint32_t> keys;
        for (const auto& camera : m_cameras)
            keys.push_back(camera->GetLSH());
        keys.push_back(m_zero->GetLSH());
        std::vector<Dizid::tagPermissionWrap> rights;
        for (int code : {1, 3, 4, 5, 10})
            rights.push_back({Dizid::tagPermissionData::PermissionTypes(code), keys});
        Grant("op", rights);
        LoginAs("op");
        m_page.resize(1000, 700);
        m_view = new QGraphicsView(&m_page);
        m_page.show();
    }
    void TearDown() override
    {
        m_nodes.clear();
        m_pool.reset();
        VideoWindowsOnSimulator::TearDown();
    }

    CCameraNode* Node(const CHandle<CStream>& camera, const QString& name)
    {
        m_nodes.push_back(std::make_unique<CCameraNode>(m_view, nullptr));
        m_nodes.back()->SetHStream(camera);
        m_nodes.back()->SetCameraText(name);
        return m_nodes.back().get();
    }

    QWidget m_page;
    QGraphicsView* m_view = nullptr;
    std::unique_ptr<CEMapPreviewMgr> m_pool = std::make_unique<CEMapPreviewMgr>(&m_page);
    std::vector<std::unique_ptr<CCameraNode>> m_nodes;
    std::vector<CHandle<CStream>> m_cameras;
};

TEST_F(EMapPopups, IntegrationAtMostFourWindowsReusedOldestReplaced)
{
    ASSERT_GE(m_cameras.size(), 5u);
    std::vector<CCameraNode*> nodes;
    for (int i = 0; i < 5; ++i)
        nodes.push_back(Node(m_cameras[i], QStringLiteral("Camera %1").arg(i + 1)));
    for (int i = 0; i < 4; ++i)
        m_pool->StartToPreview(nodes[i], QPoint(40 + 60 * i, 40));
    ASSERT_EQ(m_pool->ShownCameras().size(), 4);
    EXPECT_EQ(m_pool->Windows().size(), 4);
    CEMapPreviewPlayDlg* first = m_pool->WindowOf(m_cameras[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return first->Frame()->VideoArea()->PaintedPictures() > 2; }, 10000));

    // Already shown: moved and restarted in its own window, nothing new.
    m_pool->StartToPreview(nodes[2], QPoint(500, 300));
    EXPECT_EQ(m_pool->Windows().size(), 4);
    EXPECT_EQ(m_pool->WindowOf(m_cameras[2])->pos(), QPoint(500, 300));

    // A fifth: the first one's window closes and is reused for it.
    m_pool->StartToPreview(nodes[4], QPoint(100, 400));
    EXPECT_EQ(m_pool->Windows().size(), 4);
    EXPECT_EQ(m_pool->ShownCameras().size(), 4);
    EXPECT_FALSE(m_pool->IsHotspotPreview(nodes[0]));
    EXPECT_EQ(m_pool->WindowOf(m_cameras[4]), first);
    EXPECT_TRUE(m_pool->ShownCameras().last() == m_cameras[4]);

    // Closed by the user: forgotten, and the next camera reuses the window.
    CEMapPreviewPlayDlg* second = m_pool->WindowOf(m_cameras[1]);
    second->close();
    EXPECT_FALSE(m_pool->IsHotspotPreview(nodes[1]));
    EXPECT_FALSE(m_pool->IsHotspotPreview(nullptr));
    m_pool->StartToPreview(nodes[0], QPoint(10, 10));
    EXPECT_EQ(m_pool->WindowOf(m_cameras[0]), second);
    EXPECT_EQ(m_pool->Windows().size(), 4);

    // Hidden with the page, shown again while they run.
    m_pool->HideAllWnd();
    EXPECT_FALSE(second->isVisible());
    m_pool->ShowAllPlayingWnd();
    EXPECT_TRUE(second->isVisible());

    // A removed hot spot whose channel is disabled keeps its window.
    m_cameras[0]->GetChannel()->Disable();
    m_pool->CloseRemovedCamera(m_cameras[0]);
    EXPECT_TRUE(m_pool->IsHotspotPreview(nodes[0]));
    m_cameras[0]->GetChannel()->Enable();
    m_pool->CloseRemovedCamera(m_cameras[0]);
    EXPECT_FALSE(m_pool->IsHotspotPreview(nodes[0]));
    EXPECT_FALSE(second->isVisible());

    m_pool->UpdatePreviewTitle(m_cameras[2], QStringLiteral("Renamed"));
    m_pool->CloseAllWnd();
    EXPECT_TRUE(m_pool->ShownCameras().isEmpty());
    for (CEMapPreviewPlayDlg* window : m_pool->Windows())
        EXPECT_FALSE(window->IsPreviewing());
}

TEST_F(EMapPopups, IntegrationNoPreviewRightOpensNothing)
{
    Grant("op", {});
    LoginAs("op");
    m_pool->StartToPreview(Node(m_cameras[0], QStringLiteral("Door")), QPoint(20, 20));
    EXPECT_TRUE(m_pool->ShownCameras().isEmpty());
    EXPECT_TRUE(m_pool->Windows().isEmpty());
    EXPECT_FALSE(m_rows.filter("No preview privilege.").isEmpty());
}

TEST_F(EMapPopups, IntegrationRectangleDragsNeedPtzRightForThreeD)
{
    CEMapPreviewPlayDlg window(&m_page);
    window.show();
    CHandle<CStream> camera = m_cameras[0];
    ASSERT_TRUE(window.StartPreview(camera));
    QWidget* area = window.Frame()->VideoArea();
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->width() > 100; }, 5000));

    // Digital zoom: the callback's copy follows the drag and is cleared on release.
    window.SetZoomOpen(true);
    SendMouse(area, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton);
    SendMouse(area, QEvent::MouseMove, {120, 90}, Qt::LeftButton);
    EXPECT_EQ(window.DrawnRect(), std::make_pair(QPoint(20, 20), QPoint(120, 90)));
    SendMouse(area, QEvent::MouseButtonRelease, {120, 90}, Qt::NoButton);
    EXPECT_EQ(window.DrawnRect().first, window.DrawnRect().second);
    window.SetZoomOpen(false);

    // 3D positioning without PTZ right 2: refused and reported, nothing drawn.
    camera->GetChannel()->m_3DPosition = true;
    m_rows.clear();
    SendMouse(area, QEvent::MouseButtonPress, {30, 30}, Qt::LeftButton);
    EXPECT_FALSE(m_rows.filter("No PTZ control privilege.").isEmpty());
    SendMouse(area, QEvent::MouseButtonRelease, {150, 120}, Qt::NoButton);
    camera->GetChannel()->m_3DPosition = false;

    // The PTZ button is refused as well; with the right the panel opens beside the window.
    window.Bottom()->GetButton(CEMapPreviewBottom::Ptz)->click();
    EXPECT_FALSE(window.IsPTZOpen());
    std::vector<uint32_t> keys = {camera->GetLSH()};
    Grant("op", {{Dizid::tagPermissionData::PermissionTypes(1), keys},
                 {Dizid::tagPermissionData::PermissionTypes(2), keys}});
    LoginAs("op");
    window.Bottom()->GetButton(CEMapPreviewBottom::Ptz)->click();
    EXPECT_TRUE(window.IsPTZOpen());
    EXPECT_TRUE(window.PtzPanel()->isVisible());
    // The panel's own close key ends PTZ by mouse too: the next PTZ key opens it again.
    auto* close = window.PtzPanel()->findChild<QPushButton*>("m_pCloseBtn");
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_FALSE(window.PtzPanel()->isVisible());
    EXPECT_FALSE(window.IsPTZOpen());
    window.Bottom()->GetButton(CEMapPreviewBottom::Ptz)->click();
    EXPECT_TRUE(window.IsPTZOpen());
    EXPECT_TRUE(window.PtzPanel()->isVisible());
    // Zoom on clears PTZ by mouse; the panel goes with the window.
    window.Bottom()->GetButton(CEMapPreviewBottom::DigitalZoom)->click();
    EXPECT_TRUE(window.IsZoomOpen());
    EXPECT_FALSE(window.IsPTZOpen());
    window.hide();
    EXPECT_FALSE(window.PtzPanel()->isVisible());
}

TEST_F(EMapPopups, IntegrationPointingSendsTheCellsMovesAndStops)
{
    const std::vector<uint32_t> keys = {m_cameras[0]->GetLSH()};
    Grant("op", {{Dizid::tagPermissionData::PermissionTypes(1), keys},
                 {Dizid::tagPermissionData::PermissionTypes(2), keys}});
    LoginAs("op");
    CEMapPreviewPlayDlg window(&m_page);
    window.show();
    ASSERT_TRUE(window.StartPreview(m_cameras[0]));
    QWidget* area = window.Frame()->VideoArea();
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->width() > 100; }, 5000));
    window.Bottom()->GetButton(CEMapPreviewBottom::Ptz)->click();
    ASSERT_TRUE(window.IsPTZOpen());
    std::mutex mutex;
    QStringList sent;
    window.PtzPanel()->CommandLayer().SetSender(
        [&](const CPTZControl::tagRequest& request, uint64_t&)
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (request.kind == CPTZControl::tagRequest::Control)
                sent << QString::number(request.cmd) + (request.stop != 0 ? "s" : "");
            return true;
        });
    const int w = area->width(), h = area->height();
    for (const QPoint& at : {QPoint(w / 3, h / 3),  // on the thirds' lines: the outer cell, up-left
                             QPoint(w - 1, h / 2),  // right
                             QPoint(w / 2, h - 2),  // bottom row under the bar: no move, still a stop
                             QPoint(w / 2, h / 2)}) // centre: auto pan, and no stop after it
    {
        SendMouse(area, QEvent::MouseButtonPress, at, Qt::LeftButton);
        SendMouse(area, QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    window.PtzPanel()->CommandLayer().WaitForWorker();
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(sent.join(' '), "25 28s 24 28s 28s 29");
}

TEST_F(EMapPopups, IntegrationZeroChannelDisablesItsButtonsAndTalkOfOthersIsIgnored)
{
    CEMapPreviewPlayDlg window(&m_page);
    window.show();
    CHandle<CStream> zero = m_zero;
    ASSERT_TRUE(window.StartPreview(zero));
    using B = CEMapPreviewBottom;
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !window.Bottom()->GetButton(B::Snapshot)->isEnabled(); }, 10000));
    for (B::Button button : {B::VoiceTalk, B::DigitalZoom, B::Ptz, B::CameraState, B::CameraConfigure})
        EXPECT_FALSE(window.Bottom()->GetButton(button)->isEnabled()) << button;
    EXPECT_TRUE(window.Bottom()->GetButton(B::Record)->isEnabled());
    EXPECT_TRUE(window.Bottom()->GetButton(B::Voice)->isEnabled());

    m_toasts.clear();
    window.VoidTalkChanged(Dizid::CStreamVoiceIntercom::StreamVoiceFailed, m_cameras[0]->GetLSH());
    EXPECT_TRUE(m_toasts.isEmpty());
    window.VoidTalkChanged(Dizid::CStreamVoiceIntercom::StreamVoiceFailed, zero->GetLSH());
    EXPECT_FALSE(m_toasts.filter("Voice talk exception.").isEmpty());
}

TEST_F(EMapPopups, IntegrationSnapshotAndRecordingFromTheBar)
{
    CEMapPreviewPlayDlg window(&m_page);
    window.show();
    CHandle<CStream> camera = m_cameras[0];
    ASSERT_TRUE(window.StartPreview(camera));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Frame()->VideoArea()->PaintedPictures() > 2; }, 10000));

    QSignalSpy snapshots(&window, &CEMapPreviewPlayDlg::SnapshotSig);
    window.Bottom()->GetButton(CEMapPreviewBottom::Snapshot)->click();
    ASSERT_EQ(snapshots.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(snapshots[0].value(0).toString()));

    QToolButton* record = window.Bottom()->GetButton(CEMapPreviewBottom::Record);
    const qint64 idle = record->icon().cacheKey();
    record->click();
    EXPECT_TRUE(window.Frame()->PreviewEngine()->m_record.IsRecording());
    EXPECT_TRUE(QTest::qWaitFor([&] { return record->icon().cacheKey() != idle; }, 5000));
    record->click();
    EXPECT_FALSE(window.Frame()->PreviewEngine()->m_record.IsRecording());
    window.close();
}

TEST_F(EMapPopups, IntegrationScreenshotOfALivePopup)
{
    CCameraNode* node = Node(m_cameras[0], QStringLiteral("Main Entrance"));
    m_pool->StartToPreview(node, QPoint(60, 60));
    CEMapPreviewPlayDlg* window = m_pool->WindowOf(m_cameras[0]);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Frame()->VideoArea()->PaintedPictures() > 5; }, 10000));
    window->Bottom()->show();
    window->Bottom()->raise();
    QDir().mkpath(QStringLiteral(DIZID_SCREENSHOT_DIR));
    EXPECT_TRUE(window->grab().save(QStringLiteral(DIZID_SCREENSHOT_DIR "/emap-live-popup.png")));
}

// A pop-up whose stream falls silent marks its frozen picture itself within 2 s, as the live-view
// windows do.
TEST_F(EMapPopups, IntegrationAFrozenPictureIsMarkedOnThePopup)
{
    CEMapPreviewPlayDlg window(&m_page);
    window.show();
    CHandle<CStream> camera = m_cameras[0];
    ASSERT_TRUE(window.StartPreview(camera));
    const qDizid::CVideoSurface* area = window.Frame()->VideoArea();
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->PreparedPictures() > 10; }, 10000));
    EXPECT_EQ(window.Frame()->StateMarkText(), QString());

    const std::string channel = std::to_string(camera->GetChannel()->GetChannelNo());
    QElapsedTimer silence;
    silence.start();
    ASSERT_EQ(s_sim->Command("stream-silent dvr1 " + channel + " all").rfind("ok", 0), 0u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Frame()->StateMarkText().isEmpty(); }, 10000));
    EXPECT_LT(silence.elapsed(), 2000);
    EXPECT_EQ(window.Frame()->StateMarkText(), QString("Get stream failed, begin reconnect."));
    const auto* mark = window.findChild<QLabel*>("m_pStateMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    window.close();
}
