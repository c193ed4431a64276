// The live-view video window against the simulator, driven as a user would: the live picture
// with its bar; snapshot, recording, sound and talk from the bar and the menu; digital zoom and
// 3D positioning by a drawn rectangle; PTZ by pointer, wheel and keys; a dropped stream that
// comes back by itself; and the screenshot of a window with its bar.
#include "FakePtzPanel.h"
#include "PlainPage.h"
#include "VideoWindowFixture.h"

#include "module/ExceptionMgr/ExceptionMgr/ExceptionMgr.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/PreviewEx/BasePreview.h"
#include "module/PreviewEx/PreviewStream.h"
#include "module/Public/ClientCodes.h"
#include "support/DialogDriver.h"
#include "support/HostileTargets.h"
#include "support/ScreenshotCheck.h"
#include "support/StallProbe.h"
#include "support/UiThreadWatch.h"
#include "support/VoiceTestDevices.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/MainViewBusiness/PreviewServices.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/PreviewPlayWnd/PreviewWndContainer.h"
#include "ui/cameraconfig/CameraConfigPages.h"
#include "ui/cameraconfig/QualityRules.h"
#include "ui/cameraconfig/StreamConfig.h"
#include "ui/cameraconfig/StreamConfigForm.h"
#include "ui/cameraconfig/StreamPreviewWnd.h"
#include "ui/models/ModelManager.h"
#include "ui/ptz/PTZControl.h"
#include "ui/ptz/PTZControlWnd.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/window/pages/ViewStoregeManager.h"
#include "ui/video/VideoSurface.h"
#include "ui/videowindows/PreviewPlayBottom.h"
#include "ui/widgets/controls/Slider.h"
#include "ui/widgets/controls/SpeedLabel.h"
#include "ui/widgets/dialogs/busy/ChaseDialog.h"
#include "ui/widgets/dialogs/buttons/PushButton.h"
#include "ui/widgets/dialogs/buttons/RankButton.h"
#include "ui/widgets/dialogs/message/InformationDlg.h"
#include "ui/widgets/views/combo/ComboBox.h"
#include "ui/widgets/views/combo/ScheduleComBoBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

using Dizid::CHandle;
using Dizid::CStream;
using B = CPreviewPlayBottom;

namespace
{
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Whether a vertical line of about that colour runs at column x from top to bottom (nine rows in
// ten; the picture under it changes along the way).
bool HasVerticalLine(const QImage& image, int x, int top, int bottom, QRgb wanted)
{
    auto near = [wanted](QRgb p)
    {
        return std::abs(qRed(p) - qRed(wanted)) <= 12 && std::abs(qGreen(p) - qGreen(wanted)) <= 12 &&
               std::abs(qBlue(p) - qBlue(wanted)) <= 12;
    };
    int rows = 0, hits = 0;
    for (int y = top; y <= bottom; ++y, ++rows)
        for (int dx = -1; dx <= 1; ++dx)
            if (near(image.pixel(x + dx, y)))
            {
                ++hits;
                break;
            }
    return rows > 0 && hits * 10 >= rows * 9;
}

std::vector<std::string> FilesIn(const std::string& folder, const std::string& extension)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == extension)
            found.push_back(entry.path().string());
    return found;
}
// Enough pictures for a recording that shows something when it is played.
constexpr quint64 kPicturesInARecording = 10;

// The device link's failures reach the devices (a log-out, the channels down) while it lives.
struct tagDeviceExceptions
{
    Dizid::CExceptionMgr& manager = *Dizid::CSingleton<Dizid::CExceptionMgr>::Instance();
    const bool started = manager.InitExceptionMgr();
    ~tagDeviceExceptions() { manager.UninitExceptionMgr(); }
};

} // namespace

class VideoWindow : public VideoWindowsOnSimulator
{
protected:
    void SetUp() override
    {
        VideoWindowsOnSimulator::SetUp();
        m_window = std::make_unique<CPreviewPlayWnd>(0);
        m_window->resize(402, 322);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void TearDown() override
    {
        m_window.reset();
        VideoWindowsOnSimulator::TearDown();
    }

    // Starts the camera and waits for state 1 and for pictures on the surface.
    void StartLive(CHandle<CStream> camera)
    {
        ASSERT_TRUE(m_window->StartPreview(camera)) << m_rows.join("\n").toStdString();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return m_window->GetPreviewAction(CPreviewPlayWnd::ActStopPreview)->isEnabled(); }, 10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_window->LiveSurface()->PaintedPictures() > 3; }, 10000));
    }
    std::vector<CHandle<CStream>> AnalogCameras() const
    {
        std::vector<CHandle<CStream>> analog;
        for (const auto& stream : StreamsOf(m_site))
            if (!StreamIsZeroChannel(stream))
                analog.push_back(stream);
        return analog;
    }
    QToolButton* Button(B::Button button) const { return m_window->ToolBar()->GetButton(button); }
    // Waits until the window has shown `more` pictures beyond those shown so far (a recording
    // started before holds them).
    bool ShowsMorePictures(quint64 more)
    {
        const quint64 painted = m_window->LiveSurface()->PaintedPictures();
        return QTest::qWaitFor([&] { return m_window->LiveSurface()->PaintedPictures() >= painted + more; },
                               10000);
    }
    bool RowsContain(const QString& text) const
    {
        for (const QString& row : m_rows)
            if (row.contains(text))
                return true;
        return false;
    }

    std::unique_ptr<CPreviewPlayWnd> m_window;
};

TEST_F(VideoWindow, IntegrationShowsTheLivePictureWithItsBarAndStopsBack)
{
    StartLive(m_camera);
    EXPECT_FALSE(DizidTest::IsSingleColour(m_window->LiveSurface()->GrabImage()));
    EXPECT_TRUE(m_window->IsPreviewing());
    EXPECT_TRUE(m_window->GetHStream() == m_camera);
    for (B::Button button :
         {B::Snapshot, B::Record, B::Ptz, B::CameraState, B::StopPreview, B::Switch, B::Sound})
        EXPECT_TRUE(Button(button)->isEnabled()) << button;
    m_window->ShowToolBar();
    EXPECT_TRUE(m_window->ToolBar()->isVisible());

    QSignalSpy stopped(m_window.get(), &CPreviewPlayWnd::PreviewStopSig);
    QTest::mouseClick(Button(B::StopPreview), Qt::LeftButton);
    ASSERT_TRUE(stopped.wait(5000));
    EXPECT_FALSE(m_window->GetPreviewAction(CPreviewPlayWnd::ActSnapshot)->isEnabled());
    EXPECT_FALSE(m_window->ToolBar()->isVisible());
    const auto rows = OperationRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Code, 200);
    EXPECT_EQ(rows[1].Code, 201);
}

TEST_F(VideoWindow, IntegrationSnapshotFromTheBarAndRecordingFromTheMenuLandInTheMediaFolder)
{
    StartLive(m_camera);
    m_window->ShowToolBar();
    QTest::mouseClick(Button(B::Snapshot), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FilesIn(Media().Path(), ".jpg").empty(); }, 5000));

    m_window->GetPreviewAction(CPreviewPlayWnd::ActRecord)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Button(B::Record)->toolTip() == "Stop recording"; }, 5000))
        << m_rows.join("\n").toStdString();
    EXPECT_TRUE(m_window->IsLocalRecord());
    ASSERT_TRUE(ShowsMorePictures(kPicturesInARecording));
    m_window->GetPreviewAction(CPreviewPlayWnd::ActRecord)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Button(B::Record)->toolTip() == "Start recording"; }, 5000));
    // The finished file is announced with its path (a folder link) and logged.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_toasts.filter(".mp4").isEmpty(); }, 10000))
        << m_toasts.join("\n").toStdString();
    EXPECT_TRUE(std::filesystem::exists(m_toasts.filter(".mp4").first().toStdString()));
    // A picture of the finished recording, made without a window.
    const std::string picture = Media().Path() + "/record-end.jpg";
    EXPECT_TRUE(MainView_RecordEnd_Snapshot(m_toasts.filter(".mp4").first().toStdString(), picture));
    EXPECT_GT(std::filesystem::file_size(picture), 0u);

    std::vector<int> codes;
    for (const auto& row : OperationRows())
        codes.push_back(row.Code);
    EXPECT_EQ(codes, (std::vector<int>{200, 204, 205, 206}));
}

namespace
{
std::string s_snapshotTarget; // where the next snapshot is written instead of its own name
std::string SnapshotTarget(const std::string&)
{
    return s_snapshotTarget;
}
} // namespace

// A FIFO, a device or a link where the picture is written is left as it is, and the window names
// that refusal instead of giving the general snapshot error.
TEST_F(VideoWindow, IntegrationASnapshotRefusedByWhatStandsAtItsNameNamesTheRefusal)
{
    DizidTest::CTempDir folder;
    const DizidTest::CHostileTargets targets(folder.Path());
    ASSERT_TRUE(targets.Ready());
    StartLive(m_camera);
    m_window->ShowToolBar();
    const std::size_t pictures = FilesIn(Media().Path(), ".jpg").size();
    Dizid::CBasePreview::SetSnapshotTargetHook(&SnapshotTarget);
    struct tagUnhook
    {
        ~tagUnhook() { Dizid::CBasePreview::SetSnapshotTargetHook(nullptr); }
    } unhook;
    for (const DizidTest::tagHostileTarget& target : targets.All())
    {
        SCOPED_TRACE(target.kind);
        s_snapshotTarget = target.path;
        m_rows.clear();
        QTest::mouseClick(Button(B::Snapshot), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !m_rows.isEmpty(); }, 10000));
        const QString row = m_rows.join("\n");
        EXPECT_TRUE(row.contains(QString::fromStdString(target.path) + " is a " + target.kind))
            << row.toStdString();
        EXPECT_FALSE(row.contains("Error code is")) << row.toStdString();
        EXPECT_TRUE(std::filesystem::symlink_status(target.path).type() !=
                    std::filesystem::file_type::not_found);
    }
    EXPECT_TRUE(targets.Untouched());
    EXPECT_EQ(FilesIn(Media().Path(), ".jpg").size(), pictures)
        << "the names reserved for the pictures are gone";
    for (const auto& logged : OperationRows())
        EXPECT_NE(logged.Code, static_cast<int>(Dizid::OpLog::PreviewSnapshot));
}

TEST_F(VideoWindow, IntegrationSoundFromTheBarAndTalkFromTheWindow)
{
    Dizid::Test::CVoiceTestDevices voice;
    StartLive(m_camera);
    m_window->ShowToolBar();
    QTest::mouseClick(Button(B::Sound), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Button(B::Sound)->toolTip() == "Close Sound"; }, 5000));
    EXPECT_EQ(m_window->GetPreviewAction(CPreviewPlayWnd::ActSound)->text(), "Close Sound");
    EXPECT_TRUE(m_window->IsOpenVoice());
    m_window->GetPreviewAction(CPreviewPlayWnd::ActSound)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Button(B::Sound)->toolTip() == "Open Sound"; }, 5000));

    QSignalSpy talk(m_window.get(), &CBasePreviewPlayFrame::SignalUpdateTalkState);
    m_window->VoiceTalk();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s_sim->Command("talk dvr1").rfind("ok 1", 0) == 0; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !talk.isEmpty(); }, 5000));
    EXPECT_EQ(talk.first().at(0).value<Dizid::CStreamVoiceIntercom::StateType>(),
              Dizid::CStreamVoiceIntercom::StreamVoiceStarted);
    m_window->VoiceTalk();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s_sim->Command("talk dvr1").rfind("ok 0", 0) == 0; }, 5000));
    std::vector<int> codes;
    for (const auto& row : OperationRows())
        codes.push_back(row.Code);
    EXPECT_EQ(codes, (std::vector<int>{200, 400, 401}));
}

TEST_F(VideoWindow, IntegrationDigitalZoomDrawsItsRectangleAndShowsThatRegion)
{
    StartLive(m_camera);
    m_window->EZoom();
    ASSERT_TRUE(m_window->IsZoomOpen());
    QWidget* live = m_window->LiveSurface();
    const int w = live->width(), h = live->height();
    SendMouse(live, QEvent::MouseButtonPress, {w / 4, h / 4}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(live, QEvent::MouseMove, {w * 3 / 4, h * 3 / 4}, Qt::NoButton, Qt::LeftButton);
    // The draw callback paints the rectangle over the picture in the same pass: its left edge.
    auto edgeShown = [&]
    {
        const QImage shot = m_window->LiveSurface()->GrabImage().convertToFormat(QImage::Format_RGB32);
        return HasVerticalLine(shot, w / 4, h / 4 + 4, h * 3 / 4 - 4, qRgb(172, 168, 168));
    };
    ASSERT_TRUE(QTest::qWaitFor(edgeShown, 5000));
    SendMouse(live, QEvent::MouseButtonRelease, {w * 3 / 4, h * 3 / 4}, Qt::LeftButton, Qt::NoButton);
    const QRectF region = m_window->LastDisplayRegion();
    EXPECT_NEAR(region.left(), (w / 4) / double(w), 1e-3);
    EXPECT_NEAR(region.bottom(), (h * 3 / 4) / double(h), 1e-3);
    EXPECT_TRUE(m_window->IsZoomOpen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !edgeShown(); }, 5000)); // released: no rectangle
    m_window->EZoom();
    EXPECT_FALSE(m_window->IsZoomOpen());
}

TEST_F(VideoWindow, IntegrationThreeDimensionalBoxIsSentClampedToTheDeviceScale)
{
    CFakePtzPanel panel;
    m_window->SetPTZWnd(&panel);
    StartLive(m_camera);
    m_camera->GetChannel()->m_3DPosition = true;
    QWidget* live = m_window->LiveSurface();
    const int w = live->width(), h = live->height();
    SendMouse(live, QEvent::MouseButtonPress, {w / 2, h / 2}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(live, QEvent::MouseMove, {w + 60, h + 40}, Qt::NoButton, Qt::LeftButton);
    SendMouse(live, QEvent::MouseButtonRelease, {w + 60, h + 40}, Qt::LeftButton, Qt::NoButton);
    m_camera->GetChannel()->m_3DPosition = false;
    ASSERT_EQ(panel.boxes.size(), 1u);
    EXPECT_EQ(panel.boxes[0].xTop, (w / 2 - 1) * 255 / w);
    EXPECT_EQ(panel.boxes[0].xBottom, 255);
    EXPECT_EQ(panel.boxes[0].yBottom, 255);
    EXPECT_TRUE(panel.calls.empty()); // no direction moved the head meanwhile
}

TEST_F(VideoWindow, IntegrationPointerWheelAndKeysSteerThroughThePanel)
{
    CFakePtzPanel panel;
    panel.PanelWidget()->show();
    m_window->SetPTZWnd(&panel);
    StartLive(m_camera);
    m_window->SetBorderColor(1); // already selected: a press steers
    const QRect view = m_window->ViewRect();
    const QPoint topLeft = view.topLeft() + QPoint(5, 5);
    const QPoint top(view.center().x(), view.top() + 5);
    SendMouse(m_window.get(), QEvent::MouseButtonPress, topLeft, Qt::LeftButton, Qt::LeftButton);
    SendMouse(m_window.get(), QEvent::MouseMove, top, Qt::NoButton, Qt::LeftButton);
    SendMouse(m_window.get(), QEvent::MouseButtonRelease, top, Qt::LeftButton, Qt::NoButton);
    // Crossing into another region stops the previous direction first.
    EXPECT_EQ(panel.calls, (std::vector<tagPtzCall>{{25, 0}, {25, 1}, {21, 0}, {21, 1}}));

    // The centre's auto pan toggle goes once per press, however the pointer moves while held
    // (also back into the centre); a direction entered from it still moves and stops.
    panel.calls.clear();
    const QPoint centre = view.center();
    SendMouse(m_window.get(), QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    for (const QPoint& at : {centre + QPoint(2, 0), centre + QPoint(3, 1), top, centre})
        SendMouse(m_window.get(), QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    SendMouse(m_window.get(), QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(panel.calls, (std::vector<tagPtzCall>{{29, 0}, {21, 0}, {21, 1}}));

    panel.calls.clear();
    QWheelEvent wheel(QPointF(50, 50), m_window->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_window.get(), &wheel);
    EXPECT_EQ(panel.calls, (std::vector<tagPtzCall>{{12, 0}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.calls.size() == 2; }, 2000));
    EXPECT_EQ(panel.calls.back(), (tagPtzCall{12, 1}));

    panel.calls.clear();
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(m_window.get(), &repeated);
    EXPECT_TRUE(panel.calls.empty());
    QTest::keyPress(m_window.get(), Qt::Key_Left);
    QTest::keyRelease(m_window.get(), Qt::Key_Left);
    EXPECT_EQ(panel.calls, (std::vector<tagPtzCall>{{23, 0}, {23, 1}}));
}

TEST_F(VideoWindow, IntegrationRefusedPreviewLeavesOnlyAnEventRow)
{
    Grant("op", {});
    LoginAs("op");
    CHandle<CStream> camera = m_camera;
    m_toasts.clear();
    EXPECT_FALSE(m_window->StartPreview(camera));
    EXPECT_TRUE(RowsContain("No preview privilege."));
    EXPECT_TRUE(m_toasts.filter("No preview privilege.").isEmpty());
    EXPECT_FALSE(m_window->IsPreviewing());
}

TEST_F(VideoWindow, IntegrationDroppedStreamShowsTheExceptionAndComesBackByItself)
{
    StartLive(m_camera);
    // The channel's streams fall silent and new ones are refused: the watchdog's reopen fails.
    const std::string channel = std::to_string(m_camera->GetChannel()->GetChannelNo());
    ASSERT_EQ(s_sim->Command("stream-refuse dvr1 " + channel + " all 29"), "ok");
    QElapsedTimer silence;
    silence.start();
    ASSERT_EQ(s_sim->Command("stream-silent dvr1 " + channel + " all").rfind("ok", 0), 0u);
    // A stream that falls silent without closing: the window marks its still picture by itself
    // within 2 s, before the stream's own watchdog gives up on it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_window->StateMarkText().isEmpty(); }, 10000));
    EXPECT_LT(silence.elapsed(), 2000);
    EXPECT_EQ(m_window->StateMarkText(), QString("Get stream failed, begin reconnect."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return RowsContain("Get stream failed, begin reconnect."); }, 30000))
        << m_rows.join("\n").toStdString();
    EXPECT_FALSE(RowsContain("Reconnect successful."));
    ASSERT_EQ(s_sim->Command("stream-refuse dvr1 " + channel + " all off"), "ok");
    const quint64 painted = m_window->LiveSurface()->PaintedPictures();
    ASSERT_TRUE(QTest::qWaitFor([&] { return RowsContain("Reconnect successful."); }, 30000))
        << m_rows.join("\n").toStdString();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return m_window->LiveSurface()->PaintedPictures() > painted + 3; }, 10000));
    EXPECT_TRUE(m_window->IsPreviewing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_window->StateMarkText().isEmpty(); }, 5000));
}

// A device that restarts: the window marks its frozen picture within 2 s and says at once that its
// stream failed; its picture comes back by itself soon after the device does, with the
// reconnection notice, and the mark goes.  The bounds are three
// times the targets (2 s and 5 s) for the sanitizer build.
TEST_F(VideoWindow, IntegrationARestartedDeviceIsToldAtOnceAndItsPictureReturns)
{
    const tagDeviceExceptions exceptions;
    ASSERT_TRUE(exceptions.started);
    StartLive(m_camera);
    EXPECT_EQ(m_window->StateMarkText(), QString());
    const int downMs = 4000;
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(s_sim->RestartDevice("dvr1", downMs));
    // The window itself says its picture froze, so that in a view of many the operator sees which.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_window->StateMarkText().isEmpty(); }, 20000));
    const qint64 markedMs = clock.elapsed();
    EXPECT_EQ(m_window->StateMarkText(), QString("Get stream failed, begin reconnect."));
    const auto* mark = m_window->findChild<QLabel*>("m_pStateMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->text(), m_window->StateMarkText());
    EXPECT_LT(markedMs, 2000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return RowsContain("Get stream failed, begin reconnect."); }, 20000))
        << m_rows.join("\n").toStdString();
    const qint64 toldMs = clock.elapsed();
    EXPECT_FALSE(RowsContain("Reconnect successful."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return RowsContain("Reconnect successful."); }, 60000))
        << m_rows.join("\n").toStdString();
    // Pictures still buffered from before the restart are drawn by then: these are new ones.
    const quint64 painted = m_window->LiveSurface()->PaintedPictures();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_window->LiveSurface()->PaintedPictures() > painted + 3; }, 10000));
    const qint64 backMs = clock.elapsed() - downMs;
    EXPECT_TRUE(m_window->IsPreviewing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_window->StateMarkText().isEmpty(); }, 5000));
    EXPECT_FALSE(mark->isVisible());
    std::cout << "stream failure shown " << toldMs << " ms after the restart, picture back " << backMs
              << " ms after the device" << std::endl;
    EXPECT_LT(toldMs, 3 * 2000);
    EXPECT_LT(backMs, 3 * 5000);
}

// A device that stops answering keeps its log-in and its stream: the picture goes on.  Once the
// stream stops too, the event row says the device does not answer and what to do, not the channel
// fault "The channel is unavailable." under an error number; the picture returns once it answers.
TEST_F(VideoWindow, IntegrationAStalledDeviceIsToldAsNotAnswering)
{
    const tagDeviceExceptions exceptions;
    ASSERT_TRUE(exceptions.started);
    StartLive(m_camera);
    const CHandle<Dizid::CDevice> device = GetHDeviceByHStream(m_camera);
    ASSERT_FALSE(device.Empty());
    ASSERT_EQ(s_sim->Command("stall dvr1 600000"), "ok");
    struct tagRelease
    {
        ~tagRelease() { s_sim->Command("stall dvr1 0"); }
    } release;
    ASSERT_TRUE(QTest::qWaitFor([&] { return device->IsNotAnswering(); }, 60000));
    EXPECT_TRUE(ShowsMorePictures(5));
    EXPECT_FALSE(RowsContain("The device does not answer")) << m_rows.join("\n").toStdString();

    const std::string channel = std::to_string(m_camera->GetChannel()->GetChannelNo());
    ASSERT_EQ(s_sim->Command("stream-silent dvr1 " + channel + " all").rfind("ok", 0), 0u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return RowsContain("The device does not answer"); }, 60000))
        << m_rows.join("\n").toStdString();
    EXPECT_TRUE(RowsContain("check the device's power and network")) << m_rows.join("\n").toStdString();
    EXPECT_FALSE(RowsContain("The channel is unavailable.")) << m_rows.join("\n").toStdString();
    EXPECT_FALSE(RowsContain("Error code is 24.")) << m_rows.join("\n").toStdString();
    ASSERT_EQ(s_sim->Command("stall dvr1 0"), "ok");
    EXPECT_TRUE(QTest::qWaitFor([&] { return RowsContain("Reconnect successful."); }, 60000))
        << m_rows.join("\n").toStdString();
    EXPECT_TRUE(ShowsMorePictures(5));
}

// A camera sending one picture a second, or one every 2.5 s, is slow, not frozen: its window stays
// unmarked while the pictures come, and is marked within a few of its intervals once they stop.
class SlowCameraWindow : public VideoWindow
{
protected:
    static void SetUpTestSuite()
    {
        StartSimulator(Dizid::Test::CDevSimProcess::TestProfile("slow-live-site.xml"));
    }
    // Waits for `more` pictures, and gives the mark seen meanwhile (empty: none).
    std::string MarkWhileShowing(quint64 more)
    {
        const qDizid::CVideoSurface* surface = m_window->LiveSurface();
        const quint64 until = surface->PreparedPictures() + more;
        QString marked;
        EXPECT_TRUE(QTest::qWaitFor(
            [&]
            {
                if (marked.isEmpty())
                    marked = m_window->StateMarkText();
                return surface->PreparedPictures() >= until;
            },
            30000));
        return marked.toStdString();
    }
};

TEST_F(SlowCameraWindow, IntegrationSlowPicturesAreNotMarkedUntilTheyStop)
{
    StartLive(m_camera);
    EXPECT_EQ(MarkWhileShowing(3), "");
    const std::string target = "dvr1 " + std::to_string(m_camera->GetChannel()->GetChannelNo()) + " all";
    ASSERT_EQ(s_sim->Command("stream-pace " + target + " 2500").rfind("ok", 0), 0u);
    EXPECT_EQ(MarkWhileShowing(4), "");

    QElapsedTimer silence;
    silence.start();
    ASSERT_EQ(s_sim->Command("stream-silent " + target).rfind("ok", 0), 0u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_window->StateMarkText().isEmpty(); }, 20000));
    // Three intervals of 2.5 s after the last picture, each as the 200 ms watch sees it, and its tick.
    EXPECT_LT(silence.elapsed(), 10000);
    EXPECT_EQ(m_window->StateMarkText(), QString("Get stream failed, begin reconnect."));
}

// op holding only preview, PTZ and camera configuration on the cameras and the device's
// parameters opens the camera configuration page from the menu of a playing window: the page
// shows that camera in its own preview, offers the host device's panel, and a PTZ address edited
// and saved reaches the device's state folder and the operation log.  Without camera
// configuration the window opens nothing and the page refuses the camera.
TEST_F(VideoWindow, IntegrationOperatorConfiguresTheCameraFromItsPlayingWindow)
{
    using Right = Dizid::tagPermissionData;
    qDizid::RegisterCameraConfigPage();
    // The page fills the shared item models; they go before the managers they watch.
    const std::shared_ptr<void> models(nullptr,
                                       [](void*) { Dizid::CSingleton<CModelManager>::Instance()->Clear(); });
    std::vector<uint32_t> cameras;
    for (const auto& stream : StreamsOf(m_site))
        cameras.push_back(stream->GetLSH());
    const std::vector<uint32_t> devices{m_live->GetLSH()};
    auto grant = [&](bool configure)
    {
        std::vector<Dizid::tagPermissionWrap> rights{{Right::PermissionTypes(1), cameras},
                                                     {Right::PermissionTypes(2), cameras},
                                                     {Right::PermissionTypes(100), devices}};
        if (configure)
            rights.push_back({Right::PermissionTypes(5), cameras});
        Grant("op", rights);
        LoginAs("op");
    };
    ASSERT_NO_FATAL_FAILURE(grant(true));
    StartLive(m_camera);
    // No main window here: the page is made and shown the way the window's tab shows it, then the
    // playing window's menu turns it to its camera.
    CViewStoregeManager& registry = *Dizid::CSingleton<CViewStoregeManager>::Instance();
    std::unique_ptr<CStreamConfig> page(qobject_cast<CStreamConfig*>(
        registry.CreatViewByType(qDizid::struFrameTypeData::CameraConfiguration)));
    ASSERT_NE(page, nullptr);
    page->resize(1000, 640);
    page->show();
    page->ShowInTab();
    m_window->GetPreviewAction(CPreviewPlayWnd::ActCameraConfigure)->trigger();
    EXPECT_EQ(page->CurrentCamera(), int(m_camera->GetLSH()));
    ASSERT_TRUE(page->IsConfigurable()) << (m_toasts + m_rows).join("\n").toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->PreviewWindow()->PaintedPictures() > 3; }, 10000))
        << m_rows.join("\n").toStdString();
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    EXPECT_TRUE(ui.m_pSlider_Brightness->isEnabled()); // picture values go out while previewing
    EXPECT_TRUE(ui.m_pBtnDvrCfg->isEnabled());

    ui.btnPTZ->click();
    const int address = ui.m_plineEdit_PTZ_Address->text().toInt() == 45 ? 46 : 45;
    ui.m_plineEdit_PTZ_Address->setText(QString::number(address));
    ui.m_pbtnPTZSave->click();
    const std::string channel = std::to_string(m_camera->GetChannel()->GetChannelNo());
    std::ifstream file(s_sim->StateDir() + "/dvr1/" + std::to_string(DEZ_GET_DECODERCFG_V30) + "_" + channel +
                           ".rec",
                       std::ios::binary);
    const std::vector<char> stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_EQ(stored.size(), sizeof(DEZ_DECODERCFG_V30));
    DEZ_DECODERCFG_V30 decoder;
    std::memcpy(&decoder, stored.data(), sizeof(decoder));
    EXPECT_EQ(int(decoder.decoderAddress), address);
    const auto rows = OperationRows();
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                            [&](const DizidTest::tagLogRow& row)
                            { return row.Code == 608 && row.Stream == m_camera->GetLSH(); }));

    // Camera configuration taken away: the page refuses the camera with the permission notice,
    // and the window's menu opens no page.
    ASSERT_NO_FATAL_FAILURE(grant(false));
    const qsizetype toasts = m_toasts.size();
    page->SelectCamera(int(m_camera->GetLSH()));
    EXPECT_FALSE(page->IsConfigurable());
    EXPECT_GT(m_toasts.size(), toasts);
    page.reset();
    ASSERT_EQ(registry.GetViewByType(qDizid::struFrameTypeData::CameraConfiguration), nullptr);
    m_window->ShowStreamConfig();
    EXPECT_EQ(registry.GetViewByType(qDizid::struFrameTypeData::CameraConfiguration), nullptr);
}

// The camera configuration page, left for another page of the window (hidden, not minimised),
// keeps no stream of its camera open on the device; shown again, it plays again.
TEST_F(VideoWindow, IntegrationALeftCameraPageKeepsNoStreamOpen)
{
    // The page fills the shared item models; they go before the managers they watch.
    const std::shared_ptr<void> models(nullptr,
                                       [](void*) { Dizid::CSingleton<CModelManager>::Instance()->Clear(); });
    // The device's open live streams.
    auto streams = [] { return s_sim->Command("streams dvr1"); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return streams() == "ok 0"; }, 10000)) << streams();

    auto page = std::make_unique<CStreamConfig>(nullptr);
    page->resize(1000, 640);
    page->show();
    page->ShowInTab();
    page->SelectCamera(int(m_camera->GetLSH()));
    ASSERT_TRUE(page->IsConfigurable()) << (m_toasts + m_rows).join("\n").toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->PreviewWindow()->PaintedPictures() > 3; }, 10000));
    EXPECT_EQ(streams(), "ok 1");

    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        page->hide();
        EXPECT_TRUE(QTest::qWaitFor([&] { return streams() == "ok 0"; }, 10000)) << streams();
        // The device sees the stream closed before the stopping worker has told the page.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !page->IsPreviewing(); }, 10000));
        const quint64 painted = page->PreviewWindow()->PaintedPictures();
        page->show();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return page->PreviewWindow()->PaintedPictures() > painted + 3; }, 10000));
        EXPECT_EQ(streams(), "ok 1");
    }
    page.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return streams() == "ok 0"; }, 10000)) << streams();
}

// op holding camera configuration (and the recording-schedule right) saves the main stream's
// quality: the device's compression record comes back with exactly that change and the operation
// log gets the Quality entry.  The Schedule page's recording and snapshot switches follow the
// recording-schedule right: without it they are disabled and a Save sends nothing to the device
// and logs nothing.
TEST_F(VideoWindow, IntegrationOperatorSavesQualityAndScheduleByItsRights)
{
    using Right = Dizid::tagPermissionData;
    const std::shared_ptr<void> models(nullptr,
                                       [](void*) { Dizid::CSingleton<CModelManager>::Instance()->Clear(); });
    std::vector<uint32_t> cameras;
    for (const auto& stream : StreamsOf(m_site))
        cameras.push_back(stream->GetLSH());
    auto grant = [&](bool schedule)
    {
        std::vector<Dizid::tagPermissionWrap> rights{
            {Right::PermissionTypes(Dizid::Right::CameraConfig), cameras}};
        if (schedule)
            rights.push_back({Right::PermissionTypes(Dizid::Right::RecordSchedule), {}});
        Grant("op", rights);
        LoginAs("op");
    };
    ASSERT_NO_FATAL_FAILURE(grant(true));
    const int user = m_live->GetUserID();
    ASSERT_GE(user, 0);
    const int channel = int(m_camera->GetChannel()->GetChannelNo());
    DEZ_COMPRESSIONCFG_V30 compression;
    unsigned int returned = 0;
    ASSERT_TRUE(DizidTest::OffUiThread(
        [&]
        {
            return DEZ_GetDVRConfig(user, DEZ_GET_COMPRESSCFG_V30, channel, &compression, sizeof(compression),
                                    &returned);
        }));

    auto page = std::make_unique<CStreamConfig>(nullptr);
    page->ShowInTab();
    page->SelectCamera(int(m_camera->GetLSH()));
    ASSERT_TRUE(page->IsConfigurable()) << (m_toasts + m_rows).join("\n").toStdString();
    DizidUiForMac::Ui_CStreamConfigClass& ui = page->Form();
    ui.btnQuality->click();
    const int level = ui.m_pRankBtnMain->GetRank() == 2 ? 3 : 2;
    ui.m_pRankBtnMain->SetRank(unsigned(level));
    compression.main.picQuality = uint8_t(qDizid::CameraConfig::QualityValue(level));
    // An event size the list lacks is taken as the list's first and goes with the record.
    compression.event.resolution = uint8_t(ui.m_pcomboBox_Eventstream->currentData().toInt());
    ui.m_pbtnQalitySave->click();
    auto stored = [&](unsigned int command)
    {
        std::ifstream file(s_sim->StateDir() + "/dvr1/" + std::to_string(command) + "_" +
                               std::to_string(channel) + ".rec",
                           std::ios::binary);
        return std::vector<char>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    };
    const std::vector<char> quality = stored(DEZ_GET_COMPRESSCFG_V30);
    ASSERT_EQ(quality.size(), sizeof(compression));
    EXPECT_EQ(std::memcmp(quality.data(), &compression, sizeof(compression)), 0);
    auto logged = [&](int code)
    {
        const auto rows = OperationRows();
        return std::count_if(rows.begin(), rows.end(),
                             [&](const DizidTest::tagLogRow& row)
                             { return row.Code == code && row.Stream == m_camera->GetLSH(); });
    };
    EXPECT_EQ(logged(600), 1);

    // "Use DVR" switched and the Schedule page saved, with and without the recording-schedule
    // right: without it the switches are disabled, the click changes nothing and nothing is sent.
    struct tagScheduleCase
    {
        bool right;
        const char* what;
    };
    for (const tagScheduleCase& held : {tagScheduleCase{true, "with"}, tagScheduleCase{false, "without"}})
    {
        SCOPED_TRACE(std::string(held.what) + " the recording-schedule right");
        ASSERT_NO_FATAL_FAILURE(grant(held.right));
        page->SelectCamera(int(m_camera->GetLSH()));
        ASSERT_TRUE(page->IsConfigurable());
        ui.btnShedule->click();
        EXPECT_EQ(ui.m_pcheckBox_DVR->isEnabled(), held.right);
        EXPECT_EQ(ui.m_pcomboBox_RecordSchedule->isEnabled(), held.right && ui.m_pcheckBox_DVR->isChecked());
        if (!ui.m_pChkBoxSnapshot->isHidden())
        {
            EXPECT_EQ(ui.m_pChkBoxSnapshot->isEnabled(), held.right);
        }
        if (!held.right)
        {
            EXPECT_FALSE(ui.m_pSnapshotScheCmb->isEnabled());
        }
        const bool recording = ui.m_pcheckBox_DVR->isChecked();
        ui.m_pcheckBox_DVR->click();
        EXPECT_EQ(ui.m_pcheckBox_DVR->isChecked(), recording != held.right);
        const std::ptrdiff_t entries = logged(601);
        s_sim->Command("cfgwrites dvr1 reset");
        ui.m_pbtnScheduleSave->click();
        const std::string writes = s_sim->Command("cfgwrites dvr1");
        if (!held.right)
        {
            EXPECT_EQ(writes, "ok 0");
            EXPECT_EQ(logged(601), entries);
            continue;
        }
        EXPECT_NE(writes, "ok 0");
        EXPECT_EQ(logged(601), entries + 1);
        const std::vector<char> record = stored(DEZ_GET_RECORDCFG_V30);
        ASSERT_EQ(record.size(), sizeof(DEZ_RECORD_V30));
        DEZ_RECORD_V30 saved;
        std::memcpy(&saved, record.data(), sizeof(saved));
        EXPECT_EQ(saved.recordEnabled != 0, !recording);
    }
}

TEST_F(VideoWindow, IntegrationZeroChannelKeepsOnlyItsOwnFunctions)
{
    ASSERT_FALSE(m_zero.Empty());
    StartLive(m_zero);
    for (B::Button button : {B::Snapshot, B::Ptz, B::CameraState, B::Switch, B::Sound})
        EXPECT_FALSE(Button(button)->isEnabled()) << button;
    EXPECT_TRUE(Button(B::Record)->isEnabled());
    EXPECT_TRUE(m_window->GetPreviewAction(CPreviewPlayWnd::ActZoom)->isEnabled());
    EXPECT_TRUE(m_window->GetPreviewAction(CPreviewPlayWnd::ActCameraConfigure)->isEnabled());
    EXPECT_FALSE(m_window->GetPreviewAction(CPreviewPlayWnd::ActSnapshot)->isEnabled());
}

TEST_F(VideoWindow, IntegrationScreenshotOfAWindowWithItsBar)
{
    ApplyAppStyle();
    StartLive(m_camera);
    m_window->SetBorderColor(1);
    m_window->ShowToolBar();
    m_window->LocalRecord();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Button(B::Record)->toolTip() == "Stop recording"; }, 5000));
    ASSERT_TRUE(ShowsMorePictures(3));
    const QRect area(m_window->mapToGlobal(QPoint(0, 0)), m_window->size());
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                            .toImage();
    ASSERT_TRUE(QDir().mkpath(DIZID_SCREENSHOT_DIR));
    ASSERT_TRUE(shot.save(QDir(DIZID_SCREENSHOT_DIR).filePath("video-window-with-bar.png")));
    EXPECT_FALSE(DizidTest::IsSingleColour(shot));
    m_window->StopLocalRecord();
}

TEST_F(VideoWindow, IntegrationPressAndWheelOnThePictureMoveTheSimulatedHead)
{
    CPTZControlWnd panel(nullptr);
    panel.show();
    m_window->SetPTZWnd(&panel);
    StartLive(m_camera);
    m_window->SetBorderColor(1);
    auto head = [&](const char* field)
    {
        const std::string channel = std::to_string(m_camera->GetChannel()->GetChannelNo());
        const auto fields = Dizid::Test::CDevSimProcess::AnswerFields(s_sim->Command("ptz dvr1 " + channel));
        const auto found = fields.find(field);
        return found == fields.end() ? -1 : std::stoi(found->second);
    };
    const int tilt = head("tilt");
    const QRect view = m_window->ViewRect();
    const QPoint down(view.center().x(), view.bottom() - 5);
    SendMouse(m_window.get(), QEvent::MouseButtonPress, down, Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return head("tilt") > tilt + 10; }, 5000)) << head("tilt");
    SendMouse(m_window.get(), QEvent::MouseButtonRelease, down, Qt::LeftButton, Qt::NoButton);
    panel.CommandLayer().WaitForWorker();
    const int stopped = head("tilt");
    QTest::qWait(400);
    EXPECT_EQ(head("tilt"), stopped); // the release stopped the move

    const int zoom = head("zoom");
    QWheelEvent wheel(QPointF(50, 50), m_window->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_window.get(), &wheel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return head("zoom") != zoom; }, 5000));
    m_window->SetPTZWnd(static_cast<CPTZControlWnd*>(nullptr));
}

namespace
{
// A container that reports every camera as recorded in another window and counts the stops.
class CRecordingElsewhere : public CPreviewWndContainer
{
public:
    bool IsStreamRecord(const CHandle<CStream>&) const override { return true; }
    void StopStreamRecord(const CHandle<CStream>&) override { ++stops; }
    int stops = 0;
};

// Answers the next modal question box (accept or decline) once it shows.
[[nodiscard]] DizidTest::CDialogAnswer AnswerQuestion(bool accept)
{
    return DizidTest::OnDialog<QDialog>([accept](QDialog* box) { accept ? box->accept() : box->reject(); });
}
} // namespace

TEST_F(VideoWindow, IntegrationRecordingElsewhereAsksAndDecliningStartsNothing)
{
    CRecordingElsewhere container;
    CPreviewWndContainer::Install(&container);
    StartLive(m_camera);
    CHandle<CStream> camera = m_camera;
    const auto declined = AnswerQuestion(false);
    EXPECT_FALSE(m_window->UiStartLocalRecord(camera)); // declined: not reported as started
    EXPECT_TRUE(declined.Answered());
    EXPECT_FALSE(m_window->IsLocalRecord());
    EXPECT_EQ(container.stops, 0);

    const auto accepted = AnswerQuestion(true);
    EXPECT_TRUE(m_window->UiStartLocalRecord(camera));
    EXPECT_TRUE(accepted.Answered());
    EXPECT_EQ(container.stops, 1);
    EXPECT_TRUE(m_window->IsLocalRecord());
    EXPECT_TRUE(m_window->StopLocalRecord());
    CPreviewWndContainer::Install(nullptr);
}

TEST_F(VideoWindow, IntegrationDoubleClickEnlargesTheZeroChannelPictureUnderThePointer)
{
    ASSERT_FALSE(m_zero.Empty());
    StartLive(m_zero);
    QSignalSpy doubled(m_window.get(), &CPreviewPlayWnd::DoubleClickedSignal);
    ASSERT_TRUE(DizidTest::OffUiThread([this] { return ZeroZoom(m_zero, 0, 0, false); })); // the mosaic first
    ASSERT_FALSE(DizidTest::OffUiThread([this] { return ZeroIsFullScreen(m_zero); }));
    QWidget* live = m_window->LiveSurface();
    SendMouse(live, QEvent::MouseButtonDblClick, {live->width() / 4, live->height() / 4}, Qt::LeftButton,
              Qt::LeftButton);
    EXPECT_TRUE(DizidTest::OffUiThread([this] { return ZeroIsFullScreen(m_zero); }));
    EXPECT_EQ(doubled.size(), 0); // enlarged: the page does not maximise the window
    // Enlarged already: the double click goes to the page (the picture stays enlarged without a
    // page that fills its play area with the window).
    SendMouse(live, QEvent::MouseButtonDblClick, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(doubled.size(), 1);
    EXPECT_TRUE(DizidTest::OffUiThread([this] { return ZeroZoom(m_zero, 0, 0, false); }));
}

namespace
{
// The page of a window it shows alone in its play area, as the live view does with a maximised one.
class CMaximisingPage : public CPlainPage
{
public:
    bool IsFullPlayArea(const CPreviewPlayWnd*) const override { return true; }
};
} // namespace

// In a window the page shows alone, a double click on the enlarged zero-channel picture brings the
// device's mosaic back (asked with the window answering) and lets the page give back its grid.
TEST_F(VideoWindow, IntegrationDoubleClickOnTheEnlargedZeroChannelOfAMaximisedWindowShowsTheMosaic)
{
    ASSERT_FALSE(m_zero.Empty());
    CMaximisingPage page;
    m_window->SetMainviewWnd(&page);
    StartLive(m_zero);
    QSignalSpy doubled(m_window.get(), &CPreviewPlayWnd::DoubleClickedSignal);
    ASSERT_TRUE(DizidTest::OffUiThread([this] { return ZeroZoom(m_zero, 0.25f, 0.25f, true); }));
    ASSERT_TRUE(DizidTest::OffUiThread([this] { return ZeroIsFullScreen(m_zero); }));
    QWidget* live = m_window->LiveSurface();
    SendMouse(live, QEvent::MouseButtonDblClick, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(DizidTest::OffUiThread([this] { return ZeroIsFullScreen(m_zero); }));
    EXPECT_EQ(doubled.size(), 1);
    m_window->SetMainviewWnd(nullptr);
}

TEST_F(VideoWindow, IntegrationStartingAnotherCameraEndsTheRecordingAndSoundFirst)
{
    std::vector<CHandle<CStream>> analog = AnalogCameras();
    ASSERT_GE(analog.size(), 2u);
    StartLive(analog[0]);
    m_window->LocalRecord();
    m_window->VoiceCtrl();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_window->IsLocalRecord() && m_window->IsOpenVoice(); }, 5000));
    ASSERT_TRUE(ShowsMorePictures(kPicturesInARecording));

    QSignalSpy stopped(m_window.get(), &CPreviewPlayWnd::PreviewStopSig);
    CHandle<CStream> next = analog[1];
    ASSERT_TRUE(m_window->StartPreview(next));
    EXPECT_FALSE(m_window->IsLocalRecord());
    EXPECT_TRUE(m_window->GetHStream() == next);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_toasts.filter(".mp4").isEmpty(); }, 10000));
    ASSERT_TRUE(stopped.wait(5000) || !stopped.isEmpty());
    EXPECT_EQ(stopped.first().at(0).toUInt(), analog[0]->GetLSH());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return m_window->GetPreviewAction(CPreviewPlayWnd::ActStopPreview)->isEnabled(); }, 5000));
    std::vector<int> codes;
    for (const auto& row : OperationRows())
        codes.push_back(row.Code);
    std::sort(codes.begin(), codes.end()); // the stop's rows follow its queued states
    EXPECT_EQ(codes, (std::vector<int>{200, 200, 201, 205, 206}));
}

// Starts in the background (group previews) join the stream on a worker: a stop or another start
// made meanwhile wins, and the window may go while the worker still joins.
TEST_F(VideoWindow, IntegrationBackgroundStartsEndWithTheLastRequest)
{
    std::vector<CHandle<CStream>> analog = AnalogCameras();
    ASSERT_GE(analog.size(), 2u);
    const auto startRows = [this]
    {
        int count = 0;
        for (const auto& row : OperationRows())
            count += row.Code == 200 ? 1 : 0;
        return count;
    };

    ASSERT_TRUE(m_window->StartPreviewInBackground(analog[0]));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_window->LiveSurface()->PaintedPictures() > 3; }, 10000));
    EXPECT_TRUE(m_window->GetHStream() == analog[0]);
    EXPECT_EQ(startRows(), 1);

    // Stopped before the worker joined: the joined stream is left again.
    ASSERT_TRUE(m_window->StartPreviewInBackground(analog[1]));
    m_window->StopPreview();
    ASSERT_TRUE(QTest::qWaitFor([&] { return startRows() == 2; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_window->IsPreviewing(); }, 5000));
    const quint64 painted = m_window->LiveSurface()->PaintedPictures();

    // Another camera started the usual way meanwhile: that one stays.
    ASSERT_TRUE(m_window->StartPreviewInBackground(analog[0]));
    CHandle<CStream> last = analog[1];
    ASSERT_TRUE(m_window->StartPreview(last));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return m_window->LiveSurface()->PaintedPictures() > painted + 3 && startRows() == 4; }, 10000));
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(m_window->IsPreviewing());
    EXPECT_TRUE(m_window->GetHStream() == last);

    ASSERT_TRUE(m_window->StartPreviewInBackground(analog[0]));
    m_window.reset(); // the worker keeps the engine until it is done with it
}

// Cameras asked for while their device is offline (logged out, and stalled so that log-ins time
// out): a window started directly and one of a group started in the background each say so, and
// both start by themselves once the device answers again.
TEST_F(VideoWindow, IntegrationCamerasOpenedWhileTheirDeviceIsOfflineStartWhenItAnswers)
{
    std::vector<CHandle<CStream>> analog = AnalogCameras();
    ASSERT_GE(analog.size(), 2u);
    auto group = std::make_unique<CPreviewPlayWnd>(1);
    group->resize(402, 322);
    group->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(group.get()));
    m_live->Logout();
    ASSERT_TRUE(s_sim->Stall("dvr1", 60000));
    struct tagUnstall
    {
        ~tagUnstall() { s_sim->Stall("dvr1", 0); }
    } unstall;

    EXPECT_FALSE(m_window->StartPreview(analog[0]));
    ASSERT_TRUE(group->StartPreviewInBackground(analog[1]));
    const QString offline("DVR device is offline.");
    for (CPreviewPlayWnd* window : {m_window.get(), group.get()})
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->IsWaitingForDevice(); }, 20000));
        EXPECT_EQ(window->StateMarkText(), offline);
        EXPECT_FALSE(window->IsPreviewing());
    }

    // A stop ends the wait; the group's start asked for again waits again.
    group->StopPreview();
    EXPECT_FALSE(group->IsWaitingForDevice());
    EXPECT_EQ(group->StateMarkText(), QString());
    ASSERT_TRUE(group->StartPreviewInBackground(analog[1]));
    ASSERT_TRUE(QTest::qWaitFor([&] { return group->IsWaitingForDevice(); }, 20000));

    ASSERT_TRUE(s_sim->Stall("dvr1", 0));
    for (CPreviewPlayWnd* window : {m_window.get(), group.get()})
    {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return window->IsPreviewing() && window->LiveSurface()->PaintedPictures() > 3; }, 30000));
        EXPECT_FALSE(window->IsWaitingForDevice());
        EXPECT_EQ(window->StateMarkText(), QString());
    }
    EXPECT_TRUE(m_live->IsOnline());
}

// The notice shows a window's newest outcome: a failed start stands until a later start succeeds
// and then leaves the notice; a background start overtaken by a stop fails as a row in the event
// list only.
TEST_F(VideoWindow, IntegrationTheNoticeShowsTheNewestOutcomeOnly)
{
    std::vector<CHandle<CStream>> analog = AnalogCameras();
    ASSERT_FALSE(analog.empty());
    const QString refused("login failed.");
    m_live->Logout();
    ASSERT_TRUE(s_sim->RefuseLogins("dvr1", DEZ_ERR_PASSWORD));
    struct tagRestore
    {
        ~tagRestore()
        {
            s_sim->Stall("dvr1", 0);
            s_sim->RefuseLogins("dvr1", 0);
        }
    } restore;
    ASSERT_TRUE(m_window->StartPreviewInBackground(analog[0]));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_toasts.filter(refused).isEmpty(); }, 20000))
        << m_toasts.join("\n").toStdString();
    const QString failure = m_toasts.filter(refused).last();
    CInformationDlg* notice = CInformationDlg::SharedInstance();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->isVisible());

    ASSERT_TRUE(s_sim->RefuseLogins("dvr1", 0));
    ASSERT_TRUE(m_window->StartPreview(analog[0])) << m_rows.join("\n").toStdString();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return m_window->GetPreviewAction(CPreviewPlayWnd::ActStopPreview)->isEnabled(); }, 10000));
    EXPECT_FALSE(notice->isVisible()) << "the older failure still stands after the start";

    m_window->StopPreview();
    m_live->Logout();
    ASSERT_TRUE(s_sim->Stall("dvr1", 60000));
    m_toasts.clear();
    m_rows.clear();
    ASSERT_TRUE(m_window->StartPreviewInBackground(analog[0]));
    ASSERT_TRUE(QTest::qWaitFor([] { return DizidTest::HoldsStalledAnswer(*s_sim, "dvr1"); }, 10000));
    CPreviewPlayWnd::StopPreviewsInBackground({m_window.get()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_rows.filter(refused).isEmpty(); }, 20000))
        << m_rows.join("\n").toStdString();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(m_toasts.filter(refused).isEmpty()) << m_toasts.join("\n").toStdString();
}

// A device that does not answer fails its log-in; once it answers again and the window shows its
// picture, that failure leaves the notice and the status line (the withdrawal both hear) while its
// event row stays.
TEST_F(VideoWindow, IntegrationADeviceLogInFailureIsWithdrawnWhenTheDeviceIsBack)
{
    const QString failed("login failed.");
    m_live->Logout();
    ASSERT_TRUE(s_sim->Stall("dvr1", 60000));
    struct tagUnstall
    {
        ~tagUnstall() { s_sim->Stall("dvr1", 0); }
    } unstall;
    QSignalSpy withdrawn(CBusinessInterfaceMgr::Instance(),
                         &CBusinessInterfaceMgr::SignalWithdrawInformation);
    EXPECT_FALSE(m_window->StartPreview(m_camera));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_toasts.filter(failed).isEmpty(); }, 20000))
        << m_toasts.join("\n").toStdString();
    const QString failure = m_toasts.filter(failed).last();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_window->IsWaitingForDevice(); }, 20000));
    EXPECT_TRUE(withdrawn.isEmpty());

    ASSERT_TRUE(s_sim->Stall("dvr1", 0));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return m_window->IsPreviewing() && m_window->LiveSurface()->PaintedPictures() > 3; }, 30000));
    const auto withdrawnFailure = [&]
    {
        for (const QList<QVariant>& signal : withdrawn)
            if (signal.first().toString() == failure)
                return true;
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(withdrawnFailure, 10000)) << failure.toStdString();
    const CInformationDlg* notice = CInformationDlg::SharedInstance();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->isVisible() && notice->findChild<QTextBrowser*>()->toPlainText() == failure);
    EXPECT_TRUE(RowsContain(failure));
}

// A device that refuses the log-in answered: the window does not try it again and again (a wrong
// password retried would lock the account), it says nothing over the picture.
TEST_F(VideoWindow, IntegrationARefusedLogInIsNotRetried)
{
    m_live->Logout();
    ASSERT_TRUE(s_sim->RefuseLogins("dvr1", 1));
    struct tagAdmit
    {
        ~tagAdmit() { s_sim->RefuseLogins("dvr1", 0); }
    } admit;
    EXPECT_FALSE(m_window->StartPreview(m_camera));
    EXPECT_FALSE(m_window->IsWaitingForDevice());
    EXPECT_EQ(m_window->StateMarkText(), QString());
}

// A device waited for that answers again but refuses the account: the window stops trying it (each
// try would count towards locking the account) and says why over its picture.
TEST_F(VideoWindow, IntegrationAWaitEndsWhenTheDeviceRefusesTheAccount)
{
    m_live->Logout();
    ASSERT_TRUE(s_sim->Stall("dvr1", 60000));
    struct tagRestore
    {
        ~tagRestore()
        {
            s_sim->Stall("dvr1", 0);
            s_sim->RefuseLogins("dvr1", 0);
        }
    } restore;
    EXPECT_FALSE(m_window->StartPreview(m_camera));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_window->IsWaitingForDevice(); }, 20000));
    ASSERT_TRUE(s_sim->RefuseLogins("dvr1", DEZ_ERR_PASSWORD));
    ASSERT_TRUE(s_sim->Stall("dvr1", 0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_window->IsWaitingForDevice(); }, 20000));
    EXPECT_EQ(m_window->StateMarkText(),
              QString("The device refused the user name or password; not tried again."));
    EXPECT_FALSE(m_live->IsOnline());
    m_window->StopPreview();
    EXPECT_EQ(m_window->StateMarkText(), QString());
}

// Closing a window whose background start waits on a stalled device returns at once; the start
// ends on its worker and its stream is left there.
// Known fault, still open: closing waits for the stalled stream start's connect time-out (about 3 s
// measured) somewhere below the window's own destructor, which no longer waits itself.
TEST_F(VideoWindow, DISABLED_IntegrationClosingDuringAStalledStartDoesNotWait)
{
    std::vector<CHandle<CStream>> analog = AnalogCameras();
    ASSERT_FALSE(analog.empty());
    const int links = s_sim->LinkCount("dvr1");
    ASSERT_TRUE(s_sim->Stall("dvr1", 60000));
    ASSERT_TRUE(m_window->StartPreviewInBackground(analog[0]));
    const bool held = QTest::qWaitFor([] { return DizidTest::HoldsStalledAnswer(*s_sim, "dvr1"); }, 10000);
    QElapsedTimer closing;
    closing.start();
    m_window.reset();
    const qint64 closeMs = closing.elapsed();
    ASSERT_TRUE(s_sim->Stall("dvr1", 0));
    EXPECT_TRUE(held);
    EXPECT_LT(closeMs, 500);
    EXPECT_TRUE(QTest::qWaitFor([&] { return s_sim->LinkCount("dvr1") == links; }, 15000));
}

TEST_F(VideoWindow, IntegrationSwitchShowsThePlaybackFrameAndBack)
{
    StartLive(m_camera);
    QSignalSpy switched(m_window.get(), &CPreviewPlayWnd::SwitchToPlayBack);
    QTest::mouseClick(Button(B::Switch), Qt::LeftButton);
    EXPECT_EQ(switched.size(), 1);
    EXPECT_EQ(m_window->GetWndState(), 1);
    EXPECT_EQ(m_window->ToolBar()->GetState(), B::InstantPlayback);
    EXPECT_FALSE(m_window->PlaybackSurface()->isHidden());
    EXPECT_TRUE(m_window->LiveSurface()->isHidden());
    EXPECT_FALSE(m_window->IsOpenVoice());
    m_window->GetPlaybackAction(CPreviewPlayWnd::PbPreview)->trigger();
    EXPECT_EQ(m_window->GetWndState(), 0);
    EXPECT_FALSE(m_window->LiveSurface()->isHidden());
    const quint64 painted = m_window->LiveSurface()->PaintedPictures();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return m_window->LiveSurface()->PaintedPictures() > painted + 2; }, 5000));
}

TEST_F(VideoWindow, IntegrationPicturesKeepComingAfterReparentingAndFullScreen)
{
    StartLive(m_camera);
    QWidget page;
    page.resize(500, 400);
    m_window->setParent(&page);
    m_window->move(10, 10);
    m_window->show();
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    quint64 painted = m_window->LiveSurface()->PaintedPictures();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return m_window->LiveSurface()->PaintedPictures() > painted + 5; }, 5000));

    m_window->setParent(nullptr);
    m_window->showFullScreen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    painted = m_window->LiveSurface()->PaintedPictures();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return m_window->LiveSurface()->PaintedPictures() > painted + 5; }, 5000));
    EXPECT_FALSE(DizidTest::IsSingleColour(m_window->LiveSurface()->GrabImage()));
}
