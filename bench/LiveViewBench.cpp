// The live view against the simulator's 64-channel site (LiveBenchSupport.h: sub streams 352x288
// at 25 frames a second, a key frame every second):
//
// - GroupPreview64: from the double click on a group of 64 cameras (sub streams) in the page's
//   tree until every one of the 64 windows has painted a picture; counters all_pictures_ms
//   (target under 3000) and longest_stall_ms, the longest time the UI thread was kept from its
//   events meanwhile, after the first run (target under 100); first_run_stall_ms is the first
//   run's, which also lays the 64 windows out and makes their surfaces.  switch_ms and
//   switch_stall_ms: the same group double-clicked again while it shows (64 windows stop and start,
//   as in a switch of groups) until every window shows a new picture.  Between runs the page stops
//   every window.
//   GroupPreview64Stalled: the same with one recorder (4 of the 64 cameras) kept from answering
//   for 2 s per request during the switch: the window must keep painting (switch_stall_ms under
//   100) while that recorder's streams stop and start.
// - TalkStartStalled: talk to a camera of a recorder kept from answering for 2 s per request,
//   from the group tree's menu until the start has answered; counter longest_stall_ms (target
//   under 100: the window keeps painting while the talk link opens).
// - SixtyFourWindowsCpu: the steady CPU of the 64 windows showing the group (the whole client
//   path: engine, player, surfaces painting) against the engine alone (SDK and player without a
//   window, as LiveDecodeCpu measures it) for the 64 sub streams in the same run; counters
//   engine_pct and windows_pct (% of one core per stream), ui_thread_pct (the UI thread's part of
//   windows_pct: conversion and painting), ratio (target at most 1.3), shown_fps
//   (pictures painted per window and second), resident_mib (the client's resident memory with the
//   64 windows showing) and idle_resident_mib (the same with the live view built, nothing shown).
//
// Run under a virtual X server (xvfb-run) from a release build.
#include "BenchCore.h"
#include "StalledDevice.h"
#include "WindowsCpu.h"
#include "support/TestDatabase.h"
#include "ui/shell/startup/EventLoopStall.h"

#include "LiveViewPage.h"
#include "module/Audio/Intercom/StreamVoiceIntercom.h"
#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "ui/MainView/MainViewContainer.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/models/MainviewGroupModel.h"
#include "ui/models/ModelManager.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/video/VideoSurface.h"

#include <benchmark/benchmark.h>

#include <QApplication>

// Last: it brings the Qt keywords, which the live benchmarks' support must not see.
#include "BenchMain.h"

#include <memory>

#include <unistd.h>

namespace
{
using Dizid::CHandle;
using WindowsBench::RunEvents;

// The site's 64 channels as the group "Site" on their sub streams; the super user logged in; the
// live-view container over its own model registry, page 0 shown at 1280 x 1024.
struct tagLiveView
{
    DizidTest::CTestDatabase database;
    CBusinessInterfaceMgr notices;
    CHandle<Dizid::CGroup> site;
    std::unique_ptr<CModelManager> registry;
    std::unique_ptr<QWidget> shell; // the page's parent: destroyed after the container
    std::unique_ptr<CMainViewContainer> container;
    CMainViewMulit* page = nullptr;

    tagLiveView()
    {
        DizidBench::StartCoreAsRoot(database);
        LiveBench::LoginAll();
        site = Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->CreateGroup("Site");
        for (int i = 0; i < LiveBench::kDevices; ++i)
            AddRecorder(i);
        registry = std::make_unique<CModelManager>();
        page = DizidBench::ShowLiveViewPage0(*registry, container, shell);
        // Its windows made, then shown and idle for a moment, as before anyone can click.
        StartupTest::RunLoopUntil([this] { return container->IsBuilt(); }, std::chrono::seconds(60));
        StartupTest::RunLoopUntil([] { return false; }, std::chrono::seconds(1));
    }

    void AddRecorder(int i)
    {
        DizidBench::AddRecorderCameras(LiveBench::Simulator(), "dvr" + std::to_string(i),
                                       "bench-" + std::to_string(i), site,
                                       [](CHandle<Dizid::CStream>& camera)
                                       {
                                           // sub stream
                                           camera->SetStreamType(Dizid::tagStreamData::StreamTypes(1));
                                       });
    }

    // Pictures each window has painted so far (a run counts those painted after it began).
    std::vector<quint64> Painted() const
    {
        std::vector<quint64> painted;
        for (CPreviewPlayWnd* window : page->PlayWnds())
            painted.push_back(window->LiveSurface()->PaintedPictures());
        return painted;
    }

    // Marks, from each window's next start notice, where its new stream's pictures begin (a
    // switch stops the old streams in the background, so their pictures may still come).
    // The marks live as long as the context's connections.
    void MarkNextStarts(QObject& context, std::vector<quint64>& marks) const
    {
        const QVector<CPreviewPlayWnd*>& windows = page->PlayWnds();
        marks.assign(static_cast<size_t>(windows.size()), ~quint64(0));
        for (int i = 0; i < windows.size(); ++i)
        {
            CPreviewPlayWnd* window = windows[i];
            QObject::connect(window, &CPreviewPlayWnd::PreviewStartSig, &context,
                             [&marks, i, window] { marks[i] = window->LiveSurface()->PaintedPictures(); });
        }
    }

    bool AllPaintedSince(const std::vector<quint64>& before) const
    {
        const std::vector<quint64> now = Painted();
        for (size_t i = 0; i < now.size(); ++i)
        {
            if (i >= before.size() || now[i] <= before[i])
                return false;
        }
        return !now.empty();
    }
};

// Made on first use and destroyed before the application object (its widgets need it).
std::unique_ptr<tagLiveView> s_view;

tagLiveView& LiveView()
{
    if (!s_view)
        s_view = std::make_unique<tagLiveView>();
    return *s_view;
}

void RunGroupPreview64(benchmark::State& state, bool stalledRecorder)
{
    tagLiveView& view = LiveView();
    const QModelIndex group = view.registry->GetMainviewGroupModel()->GetGroupIndex(view.site);
    if (view.page->GetPlayWndCount() != 64 ||
        view.registry->GetMainviewGroupModel()->rowCount(group) < 64 + 2)
    {
        state.SkipWithError("the site did not log in");
        return;
    }
    LiveBench::WarmUp(true);
    double total = 0;
    qint64 stall = 0;
    qint64 firstStall = 0;
    double switchTotal = 0;
    qint64 switchStall = 0;
    int runs = 0;
    for (auto _ : state)
    {
        const std::vector<quint64> before = view.Painted();
        const auto start = std::chrono::steady_clock::now();
        const StartupTest::tagLoopResult result = StartupTest::RunLoopUntil(
            [&view, &before] { return view.AllPaintedSince(before); }, std::chrono::seconds(30),
            [&view, group] { view.page->OnGroupDoubleClicked(group); });
        if (!result.done)
        {
            state.SkipWithError("not every window showed a picture");
            break;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
        // The first run also lays the 64 windows out and makes their surfaces.
        (runs == 0 ? firstStall : stall) = std::max(runs == 0 ? firstStall : stall, result.longestGapMs);
        ++runs;
        RunEvents(std::chrono::milliseconds(1000));
        // The group again while it shows, as a switch of groups: 64 windows stop and start.
        std::vector<quint64> restarted;
        QObject context; // after the marks: its end disconnects first
        view.MarkNextStarts(context, restarted);
        auto stalled = std::make_unique<DizidBench::CStalledDevice>(LiveBench::Simulator(), "dvr3", 2000,
                                                                    stalledRecorder);
        const auto switchStart = std::chrono::steady_clock::now();
        const StartupTest::tagLoopResult switched = StartupTest::RunLoopUntil(
            [&view, &restarted] { return view.AllPaintedSince(restarted); }, std::chrono::seconds(30),
            [&view, group] { view.page->OnGroupDoubleClicked(group); });
        stalled.reset();
        if (!switched.done)
        {
            state.SkipWithError("not every window showed a picture after the switch");
            break;
        }
        switchTotal += std::chrono::duration<double>(std::chrono::steady_clock::now() - switchStart).count();
        switchStall = std::max(switchStall, switched.longestGapMs);
        view.page->StopAllPreview();
        RunEvents(std::chrono::milliseconds(1500));
    }
    if (runs > 0)
    {
        state.counters["all_pictures_ms"] = 1000.0 * total / runs;
        state.counters["longest_stall_ms"] = static_cast<double>(stall);
        state.counters["first_run_stall_ms"] = static_cast<double>(firstStall);
        state.counters["switch_ms"] = 1000.0 * switchTotal / runs;
        state.counters["switch_stall_ms"] = static_cast<double>(switchStall);
    }
}

void GroupPreview64(benchmark::State& state)
{
    RunGroupPreview64(state, false);
}

void GroupPreview64Stalled(benchmark::State& state)
{
    RunGroupPreview64(state, true);
}

void TalkStartStalled(benchmark::State& state)
{
    tagLiveView& view = LiveView();
    unsigned cameraLsh = 0;
    for (uint32_t lsh : view.site->GetAllStreamLSHs())
    {
        const Dizid::CHandle<Dizid::CStream> camera = view.site->FindStream(lsh);
        if (!camera.Empty() && std::string(camera->GetChannel()->GetHostDeviceData().Name) == "dvr3")
        {
            cameraLsh = lsh;
            break;
        }
    }
    if (cameraLsh == 0)
    {
        state.SkipWithError("the site did not log in");
        return;
    }
    qint64 stall = 0;
    for (auto _ : state)
    {
        bool answered = false;
        const DizidBench::CStalledDevice stalled(LiveBench::Simulator(), "dvr3", 2000, true);
        const auto start = std::chrono::steady_clock::now();
        const StartupTest::tagLoopResult result =
            StartupTest::RunLoopUntil([&answered] { return answered; }, std::chrono::seconds(30),
                                      [&view, &answered, cameraLsh]
                                      {
                                          view.page->OnGroupMenuVoiceTalk(cameraLsh);
                                          answered = true;
                                      });
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!result.done)
        {
            state.SkipWithError("the talk start did not answer");
            break;
        }
        stall = std::max(stall, result.longestGapMs);
        // A talk that started is stopped by the same menu entry.
        if (Dizid::CSingleton<Dizid::CStreamVoiceIntercom>::Instance()->IsVoice(
                view.site->FindStream(cameraLsh)))
            view.page->OnGroupMenuVoiceTalk(cameraLsh);
        RunEvents(std::chrono::milliseconds(500));
    }
    state.counters["longest_stall_ms"] = static_cast<double>(stall);
}

double MiB(long kib)
{
    return static_cast<double>(kib) / 1024.0;
}

void SixtyFourWindowsCpu(benchmark::State& state)
{
    constexpr int kWindows = 64;
    tagLiveView& view = LiveView();
    const QModelIndex group = view.registry->GetMainviewGroupModel()->GetGroupIndex(view.site);
    if (view.page->GetPlayWndCount() != kWindows)
    {
        state.SkipWithError("the site did not log in");
        return;
    }
    LiveBench::WarmUp(true);
    for (auto _ : state)
    {
        const double engine = WindowsBench::EngineOnlyCpuPerStream(kWindows);
        RunEvents(std::chrono::milliseconds(500));
        const long idle = LiveBench::ResidentKiB(::getpid());
        const std::vector<quint64> before = view.Painted();
        const bool showing =
            StartupTest::RunLoopUntil([&view, &before] { return view.AllPaintedSince(before); },
                                      std::chrono::seconds(60),
                                      [&view, group] { view.page->OnGroupDoubleClicked(group); })
                .done;
        if (!showing || engine < 0)
        {
            state.SkipWithError("the streams did not show");
            break;
        }
        RunEvents(WindowsBench::kSettle);
        const std::vector<quint64> paintedBefore = view.Painted();
        const WindowsBench::tagCpu windows = WindowsBench::MeasuredCpu(kWindows);
        const long resident = LiveBench::ResidentKiB(::getpid());
        const std::vector<quint64> paintedAfter = view.Painted();
        quint64 painted = 0;
        for (size_t i = 0; i < paintedAfter.size(); ++i)
            painted += paintedAfter[i] - paintedBefore[i];
        view.page->StopAllPreview();
        RunEvents(std::chrono::milliseconds(1500));

        state.counters["engine_pct"] = engine;
        state.counters["windows_pct"] = windows.pct;
        state.counters["ui_thread_pct"] = windows.uiPct;
        state.counters["ratio"] = windows.pct / engine;
        state.counters["shown_fps"] = static_cast<double>(painted) / windows.seconds / kWindows;
        state.counters["resident_mib"] = MiB(resident);
        state.counters["idle_resident_mib"] = MiB(idle);
    }
}
} // namespace

BENCHMARK(GroupPreview64)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(GroupPreview64Stalled)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(TalkStartStalled)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(SixtyFourWindowsCpu)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    return DizidBench::RunWidgetBenchmarks(argc, argv, DizidBench::EDisplay::AsGiven, [] { s_view.reset(); });
}
