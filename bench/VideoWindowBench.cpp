// The live-view video window against the simulator's 64-channel site (LiveBenchSupport.h: key
// frame every second, sub streams 352x288 at 25 frames a second):
//
// - FirstPicture: from "start preview" on a shown window (device already logged in) to the first
//   picture painted on its display surface; counter first_picture_ms (target: under the
//   key-frame interval plus 200 ms, 1200 ms here).
// - SixteenWindows: CPU of 16 windows showing sub streams (the whole client path: engine, player,
//   surface painting) against the engine alone (SDK and player without a window, as
//   LiveDecodeCpu measures it) for 16 sub streams of the same site in the same run; counters
//   engine_pct and windows_pct (% of one core per stream), ui_thread_pct (the UI thread's part of
//   windows_pct), ratio (target at most 1.3) and
//   shown_fps (pictures painted per window and second); surfaces_pct is the same cameras through
//   the core preview into bare display surfaces, window_share the windows over that (what the
//   window around the surface costs); below_px_per_picture the pixels of the area under the
//   windows repainted per picture shown (0 when each picture repaints only itself).
//
// Run under a virtual X server (xvfb-run) from a release build.
#include "BenchCore.h"
#include "WindowsCpu.h"
#include "support/TestDatabase.h"

#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/video/VideoSurface.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QPaintEvent>
#include <QTimer>

// Last: it brings the Qt keywords, which the live benchmarks' support must not see.
#include "BenchMain.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace
{
using Dizid::CHandle;
using Dizid::CStream;
constexpr int kSubStream = 1;
using WindowsBench::RunEvents;

// The core on a fresh database: the site's recorders logged in and shown as one group of cameras
// on their sub streams; the super user logged in.
struct tagBenchCore
{
    DizidTest::CTestDatabase database;
    CBusinessInterfaceMgr notices;
    std::vector<CHandle<CStream>> cameras;

    tagBenchCore()
    {
        DizidBench::StartCoreAsRoot(database);
        LiveBench::LoginAll(); // the SDK started and the engine-only sessions open
        CHandle<Dizid::CGroup> group = Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->CreateGroup("Bench");
        for (int i = 0; i < LiveBench::kDevices; ++i)
            DizidBench::AddRecorderCameras(
                LiveBench::Simulator(), "dvr" + std::to_string(i), "bench-" + std::to_string(i), group,
                [this](CHandle<CStream>& camera)
                {
                    camera->SetStreamType(Dizid::tagStreamData::StreamTypes(kSubStream));
                    cameras.push_back(camera);
                });
    }
};

tagBenchCore& Core()
{
    static tagBenchCore core;
    return core;
}

// Counts the pixels a widget repaints.
class CRepaintedPixels : public QObject
{
public:
    qint64 pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                pixels += static_cast<qint64>(rect.width()) * rect.height();
        return false;
    }
};

bool RunUntil(const std::function<bool()>& done, int limitMs)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > until)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void FirstPicture(benchmark::State& state)
{
    auto& cameras = Core().cameras;
    if (cameras.size() < 4)
    {
        state.SkipWithError("the site did not log in");
        return;
    }
    LiveBench::WarmUp(true);
    size_t next = 0;
    double total = 0;
    int runs = 0;
    for (auto _ : state)
    {
        CPreviewPlayWnd window(0);
        window.resize(354, 290);
        window.show();
        RunEvents(std::chrono::milliseconds(200));
        CHandle<CStream> camera = cameras[next++ % cameras.size()];
        const auto start = std::chrono::steady_clock::now();
        if (!window.StartPreview(camera) ||
            !RunUntil([&] { return window.LiveSurface()->PaintedPictures() > 0; }, 10000))
        {
            state.SkipWithError("no picture");
            break;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
        ++runs;
        window.StopPreview();
        RunEvents(std::chrono::milliseconds(100));
    }
    if (runs > 0)
        state.counters["first_picture_ms"] = 1000.0 * total / runs;
}

// The same cameras through the core preview into bare display surfaces (no window around them):
// what the surface itself costs, to tell the window's own share.
double SurfacesCpuPerStream(const std::vector<CHandle<CStream>>& cameras, int count)
{
    QWidget area;
    auto* grid = new QGridLayout(&area);
    std::vector<qDizid::CVideoSurface*> surfaces;
    std::vector<std::unique_ptr<Dizid::CPreviewStream>> previews;
    for (int i = 0; i < count; ++i)
    {
        surfaces.push_back(new qDizid::CVideoSurface(&area));
        grid->addWidget(surfaces.back(), i / 4, i % 4);
    }
    area.resize(4 * 352, 4 * 288);
    area.show();
    RunEvents(std::chrono::milliseconds(300));
    for (int i = 0; i < count; ++i)
    {
        previews.push_back(std::make_unique<Dizid::CPreviewStream>());
        previews.back()->SetParem(cameras[static_cast<size_t>(i) * 4 % cameras.size()]);
        previews.back()->StartPreview(surfaces[static_cast<size_t>(i)]->Handle());
    }
    const bool showing = RunUntil(
        [&]
        {
            for (auto* surface : surfaces)
                if (surface->PaintedPictures() == 0)
                    return false;
            return true;
        },
        60000);
    RunEvents(WindowsBench::kSettle);
    const double pct = WindowsBench::MeasuredCpu(count).pct;
    for (auto& preview : previews)
        preview->StopPreview();
    RunEvents(std::chrono::milliseconds(300));
    return showing ? pct : -1;
}

void SixteenWindows(benchmark::State& state)
{
    constexpr int kWindows = 16;
    auto& cameras = Core().cameras;
    if (cameras.size() < kWindows)
    {
        state.SkipWithError("the site did not log in");
        return;
    }
    LiveBench::WarmUp(true);
    for (auto _ : state)
    {
        const double engine = WindowsBench::EngineOnlyCpuPerStream(kWindows);
        const double surfaces = SurfacesCpuPerStream(cameras, kWindows);

        QWidget area;
        auto* grid = new QGridLayout(&area);
        grid->setSpacing(0);
        grid->setContentsMargins(0, 0, 0, 0);
        std::vector<std::unique_ptr<CPreviewPlayWnd>> windows;
        for (int i = 0; i < kWindows; ++i)
        {
            windows.push_back(std::make_unique<CPreviewPlayWnd>(i, &area));
            grid->addWidget(windows.back().get(), i / 4, i % 4);
        }
        area.resize(4 * 354, 4 * 290);
        CRepaintedPixels below;
        area.installEventFilter(&below);
        area.show();
        RunEvents(std::chrono::milliseconds(300));
        for (int i = 0; i < kWindows; ++i)
        {
            CHandle<CStream> camera = cameras[static_cast<size_t>(i) * 4 % cameras.size()];
            windows[i]->StartPreview(camera);
        }
        const bool showing = RunUntil(
            [&]
            {
                for (const auto& window : windows)
                    if (window->LiveSurface()->PaintedPictures() == 0)
                        return false;
                return true;
            },
            60000);
        if (!showing || engine < 0)
        {
            state.SkipWithError("the streams did not show");
            break;
        }
        RunEvents(WindowsBench::kSettle);
        quint64 paintedBefore = 0;
        for (const auto& window : windows)
            paintedBefore += window->LiveSurface()->PaintedPictures();
        below.pixels = 0;
        const WindowsBench::tagCpu cpu = WindowsBench::MeasuredCpu(kWindows);
        const double perWindow = cpu.pct;
        const qint64 belowPixels = below.pixels;
        quint64 painted = 0;
        for (const auto& window : windows)
            painted += window->LiveSurface()->PaintedPictures();
        for (const auto& window : windows)
            window->StopPreview();
        RunEvents(std::chrono::milliseconds(300));

        state.counters["engine_pct"] = engine;
        state.counters["windows_pct"] = perWindow;
        state.counters["ui_thread_pct"] = cpu.uiPct;
        state.counters["ratio"] = perWindow / engine;
        state.counters["surfaces_pct"] = surfaces;
        state.counters["window_share"] = perWindow / surfaces;
        state.counters["shown_fps"] = static_cast<double>(painted - paintedBefore) / cpu.seconds / kWindows;
        state.counters["below_px_per_picture"] =
            static_cast<double>(belowPixels) /
            static_cast<double>(std::max<quint64>(painted - paintedBefore, 1));
    }
}
} // namespace

BENCHMARK(FirstPicture)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(SixteenWindows)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    return DizidBench::RunWidgetBenchmarks(argc, argv, DizidBench::EDisplay::AsGiven);
}
