// The play-window frames and the preview services: click-to-seek, the zoom rectangle of the
// players' video area, the one-camera pop-up's rights, the device clock, and the snapshot's
// permission check.
#include "VideoWindowFixture.h"

#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/PreviewEx/PreviewStream.h"
#include "support/StallProbe.h"
#include "ui/MainViewBusiness/PreviewServices.h"
#include "ui/video/VideoSurface.h"
#include "ui/videowindows/PlaySlider.h"
#include "ui/videowindows/PlayWndFrame.h"
#include "ui/videowindows/PlayWndGroup.h"
#include "ui/videowindows/PlayWndGroupMember.h"
#include "ui/videowindows/PreviewPlayDlg.h"
#include "ui/videowindows/PreviewPlayFrame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

using Dizid::CHandle;
using Dizid::CStream;

namespace
{
void Mouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
} // namespace

TEST(PlayFrames, SliderPressJumpsToThePointerAndTheFarEdgeStaysBelowTheMaximum)
{
    CPlaySlider slider;
    slider.setRange(0, 100);
    slider.resize(400, 20);
    QSignalSpy pressed(&slider, &CPlaySlider::SliderMousePress);
    Mouse(&slider, QEvent::MouseButtonPress, {399, 10}, Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(pressed.size(), 1);
    EXPECT_EQ(pressed.first().at(0).toInt(), 99);
    EXPECT_EQ(slider.value(), 99);
    EXPECT_EQ(slider.ValueAt(100), 25);
}

TEST(PlayFrames, ZoomDragThatLeavesTheFrameKeepsItsEndOnTheEdgeAndReleaseClearsIt)
{
    QWidget parent;
    CPlayWndFrame frame(&parent);
    frame.resize(200, 100);
    Mouse(&frame, QEvent::MouseButtonPress, {50, 25}, Qt::LeftButton, Qt::LeftButton);
    Mouse(&frame, QEvent::MouseMove, {300, -40}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(frame.ZoomFractions(), QRectF(QPointF(0.25, 0.25), QPointF(1.0, 0.0)));
    Mouse(&frame, QEvent::MouseButtonRelease, {300, -40}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(frame.ZoomFractions(), QRectF(QPointF(-1, -1), QPointF(-1, -1)));
    EXPECT_EQ(frame.ZoomAction()->text(), "Digital Zoom");
}

namespace
{
struct tagMember : CPlayWndGroupMember
{
    void SetPlayWndGroup(CPlayWndGroup* linked) override { group = linked; }
    void SetId(unsigned int index) override { id = static_cast<int>(index); }
    void SetBorderColor(int color) override { border = color; }
    CPlayWndGroup* group = nullptr;
    int id = -1;
    int border = 0;
};
} // namespace

TEST(PlayFrames, WindowGroupNumbersItsWindowsAndMovesTheFocusBorder)
{
    tagMember a, b, c;
    {
        CPlayWndGroup group;
        group.AddPlay({&a, &b, &c});
        EXPECT_EQ(c.id, 2);
        EXPECT_EQ(a.group, &group);
        EXPECT_EQ(group.GetFocusId(), -1);
        QSignalSpy clicked(&group, &CPlayWndGroup::Clicked);
        group.NextSelectState(&b);
        group.NextSelectState(&b); // already the focus: nothing
        group.NextSelectState(&c);
        ASSERT_EQ(clicked.size(), 2);
        EXPECT_EQ(clicked.at(1).at(0).toInt(), 2);
        EXPECT_EQ(b.border, 0);
        EXPECT_EQ(c.border, 1);
        EXPECT_EQ(group.GetFocusId(), 2);
        group.AddPlay({&c});
        EXPECT_EQ(a.group, nullptr);
        EXPECT_EQ(group.GetId(&c), 0);
        EXPECT_EQ(group.GetFocusId(), -1);
    }
    EXPECT_EQ(c.group, nullptr);
}

using PreviewServices = VideoWindowsOnSimulator;

TEST_F(PreviewServices, IntegrationDeviceClockIsSetAndLogged)
{
    ASSERT_EQ(s_sim->Command("clock dvr1 3600"), "ok");
    CHandle<CStream> camera = m_camera;
    ASSERT_TRUE(CheckDeviceTime(camera, nullptr)) << m_rows.join("\n").toStdString();
    const std::string offset = s_sim->Command("clock dvr1");
    ASSERT_EQ(offset.rfind("ok ", 0), 0u);
    EXPECT_LE(std::abs(std::stol(offset.substr(3))), 2);
    // The row names the device (not a camera), so it is read here rather than as a camera row.
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->UninitLocalLogMgr();
    EXPECT_EQ(DizidTest::Column(Database(), "SELECT LogType FROM TLog_Operation"),
              std::vector<std::string>{"500"});
    EXPECT_EQ(DizidTest::Column(Database(), "SELECT DeviceLSH FROM TLog_Operation"),
              std::vector<std::string>{std::to_string(m_live->GetLSH())});
    EXPECT_EQ(DizidTest::Column(Database(), "SELECT Content FROM TLog_Operation"),
              std::vector<std::string>{"Synchronize Time"});
}

TEST_F(PreviewServices, IntegrationRightsAreCheckedBeforeTheDevice)
{
    Grant("op", {});
    LoginAs("op");
    CHandle<CStream> camera = m_camera;
    EXPECT_FALSE(CheckDeviceTime(camera, nullptr));
    Dizid::CPreviewStream preview;
    preview.SetParem(camera);
    QWidget parent;
    QString path;
    EXPECT_FALSE(MainView_Snapshot(&preview, path, &parent));
    EXPECT_TRUE(path.isEmpty());
    EXPECT_TRUE(OperationRows().empty());
    EXPECT_GE(m_rows.size(), 2);
}

// The pop-up's stops never wait on the device: closing it, or its going, while the link's worker
// waits for a stalled recorder to open the stream returns at once; a start after the stop follows
// it once the recorder answers.
TEST_F(PreviewServices, IntegrationPopupStopsReturnWhileTheLinkWaitsOnAStalledDevice)
{
    // Longer than the stall, so that the link waits for the recorder's answer, not a time-out.
    ASSERT_TRUE(DEZ_SetConnectTime(30000, 0));
    CHandle<CStream> camera = m_camera;
    for (const bool going : {false, true})
    {
        const char* what = going ? "going" : "closing";
        auto dialog = std::make_unique<CPreviewPlayDlg>();
        dialog->show();
        ASSERT_TRUE(s_sim->Stall("dvr1", 20000));
        ASSERT_TRUE(dialog->StartPreview(camera)) << what;
        ASSERT_TRUE(QTest::qWaitFor([] { return DizidTest::HoldsStalledAnswer(*s_sim, "dvr1"); }, 10000))
            << what;
        QElapsedTimer took;
        took.start();
        if (going)
            dialog.reset();
        else
            dialog->close();
        const qint64 ms = took.elapsed();
        RecordProperty(what, static_cast<int>(ms));
        EXPECT_TRUE(DizidTest::HoldsStalledAnswer(*s_sim, "dvr1")) << what;
        // Far below any device wait, far above the stop's own work on a loaded machine.
        EXPECT_LT(ms, 5000) << what;
        ASSERT_TRUE(s_sim->Stall("dvr1", 0));
        if (going)
            continue;
        dialog->show();
        ASSERT_TRUE(dialog->StartPreview(camera));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return dialog->Frame()->VideoArea()->PaintedPictures() > 2; }, 20000));
    }
}

TEST_F(PreviewServices, IntegrationPopupShowsACameraAndAChannelOnlyWithTheRight)
{
    CPreviewPlayDlg dialog;
    dialog.show();
    CHandle<CStream> camera = m_camera;
    ASSERT_TRUE(dialog.StartPreview(camera));
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.Frame()->VideoArea()->PaintedPictures() > 2; }, 10000));

    CHandle<Dizid::CChannel> channel = m_camera->GetChannel();
    EXPECT_TRUE(dialog.StartPreview(channel));
    EXPECT_FALSE(dialog.Frame()->GetHStream() == camera); // the camera engine stopped

    Grant("op", {});
    LoginAs("op");
    m_rows.clear();
    EXPECT_FALSE(dialog.StartPreview(channel));
    EXPECT_FALSE(m_rows.filter("No preview privilege.").isEmpty());
    EXPECT_FALSE(dialog.StartPreview(camera));
    EXPECT_FALSE(dialog.Frame()->VideoArea()->updatesEnabled());
    QSignalSpy closed(&dialog, &CPreviewPlayDlg::ClosedSignal);
    dialog.close();
    EXPECT_EQ(closed.size(), 1);
}
