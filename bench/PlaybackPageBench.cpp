// The remote playback page against a simulated site of 4 recorders x 4 channels (704x576 at 25
// frames a second, continuous recordings), the 16 cameras ticked and searched over yesterday in
// the sixteen-window division:
//
// - PlayAll16/0: from "play" on the 16 windows until every window has painted a picture; counters
//   all_pictures_ms (target under 2000) and longest_stall_ms, the longest time the UI thread was
//   kept from its events meanwhile (target under 100).  Between runs the page stops every window.
//   PlayAll16/1: the same started by a click on each window's time bar at the search's begin.
//   PlayAll16/2: the same as /0 with one recorder (4 of the windows) kept from answering for 2 s
//   per request, until the other 12 windows have painted and every start has answered: the
//   window must keep painting while the stalled links open or fail.
// - StopAll16/0: the 16 windows playing; from a click on "StopAll" until no window plays; counter
//   longest_stall_ms (target under 100).  StopAll16/1: the same with one recorder (4 of the
//   windows) kept from answering for 2 s per request while its streams stop.
// - SeekOnBar: window 0 playing; from a click on its time bar until its window paints a picture
//   of that time; counter seek_ms (target under 500).
//
// Run under a virtual X server (xvfb-run) from a release build.
#include "BenchCore.h"
#include "BenchMain.h"
#include "BenchSimulator.h"
#include "StalledDevice.h"
#include "support/TestDatabase.h"
#include "ui/shell/startup/EventLoopStall.h"

#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Playback/PlaybackRemote.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "ui/models/ModelManager.h"
#include "ui/models/PlaybackGroupModel.h"
#include "ui/playback/logic/PlaybackWidgetPrivate.h"
#include "ui/playback/page/PlayBackWidget.h"
#include "ui/playback/window/PlaybackWnd.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/timewidgets/CalendarWidget.h"
#include "ui/timewidgets/chart/MultiTimeSlider.h"
#include "ui/video/VideoSurface.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QToolButton>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{
using Dizid::CHandle;

constexpr int kDevices = 4;
constexpr int kChannels = 4;
constexpr int kWindows = kDevices * kChannels;
constexpr int kSixteenWindows = 8;

std::string Password(int i)
{
    return "bench-page-" + std::to_string(i);
}

std::string WriteProfile()
{
    const std::string folder = "/tmp/dizid-bench-pbpage-" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/pbpage-site.xml";
    std::ofstream file(path);
    file << "<site>\n";
    for (int i = 0; i < kDevices; ++i)
        file << "  <device name='dvr" << i << "' type='DVR' serial='DZBENCHPBPAGE" << i << "' analog='"
             << kChannels << "' mainStream='704x576@25' subStream='352x288@25'>\n"
             << "    <user name='admin' password='" << Password(i) << "'/>\n"
             << "    <recording slotSeconds='3600' days='2' continuous='100' motion='0' alarm='0'/>\n"
             << "  </device>\n";
    file << "</site>\n";
    return path;
}

QDate Yesterday()
{
    return QDate::currentDate().addDays(-1);
}

// The recorders logged in and shown as the group "Site", the super user logged in, the page shown
// at 1280 x 1024 in sixteen windows with the 16 cameras searched over yesterday.
struct tagPage
{
    DizidTest::CTestDatabase database;
    CBusinessInterfaceMgr notices;
    CHandle<Dizid::CGroup> site;
    std::unique_ptr<CPlayBackWidget> page;
    bool ready = false;

    tagPage()
    {
        DizidBench::StartCoreAsRoot(database);
        DEZ_Init();
        DEZ_SetConnectTime(3000, 0);
        site = Dizid::CSingleton<Dizid::CGroupMgr>::Instance()->CreateGroup("Site");
        for (int i = 0; i < kDevices; ++i)
            AddRecorder(i);
        Dizid::CSingleton<CModelManager>::Instance();
        page = std::make_unique<CPlayBackWidget>();
        page->resize(1280, 1024);
        page->show();
        page->OnMoreCut();
        // Failures the page reports are printed, so that a failed run says why.
        QObject::connect(&notices, &CBusinessInterfaceMgr::SignalAddEvent,
                         [](const QString& text, const QDateTime&)
                         { std::fprintf(stderr, "%s\n", qPrintable(text)); });
        ready = Search();
    }

    ~tagPage()
    {
        page.reset();
        Dizid::CSingleton<CModelManager>::Instance()->Clear();
        // Logged out here: at exit the device manager would outlive the voice service it uses.
        Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->ClearWithoutDB();
        DEZ_Cleanup();
    }

    void AddRecorder(int i)
    {
        DizidBench::AddRecorderCameras(DizidBench::BenchSimulator(WriteProfile), "dvr" + std::to_string(i),
                                       Password(i), site);
    }

    // Ticks every camera that is no zero channel and searches from window 0.
    bool Search()
    {
        auto* model = Dizid::CSingleton<CModelManager>::Instance()->GetModelAs<CPlaybackGroupModel>(11);
        if (model == nullptr || model->rowCount() == 0)
            return false;
        const QModelIndex group = model->index(0, 0);
        for (int row = 0; row < model->rowCount(group); ++row)
            model->setData(model->index(row, 0, group), Qt::Checked, Qt::CheckStateRole);
        page->Private()->SetSelectWnd(0);
        page->findChild<CCalendarWidget*>()->SetSelectedDate(Yesterday(), Yesterday());
        page->OnSearchPlayback();
        return page->Private()->m_mapPlaybackRemote.size() == kWindows;
    }

    quint64 Painted(int id) const { return page->Private()->Window(id)->VideoArea()->PaintedPictures(); }

    void StopAll()
    {
        page->OnStopAllPlayback();
        StartupTest::RunLoopUntil([] { return false; }, std::chrono::milliseconds(1500));
    }
};

std::unique_ptr<tagPage> s_page;

tagPage& Page()
{
    if (!s_page)
        s_page = std::make_unique<tagPage>();
    return *s_page;
}

void PlayAll16(benchmark::State& state)
{
    tagPage& page = Page();
    if (!page.ready)
    {
        state.SkipWithError("the site did not log in or the search found nothing");
        return;
    }
    double total = 0;
    qint64 stall = 0;
    int runs = 0;
    for (auto _ : state)
    {
        std::vector<quint64> before;
        for (int id = 0; id < kWindows; ++id)
            before.push_back(page.Painted(id));
        // With dvr3 stalled its windows (12-15) may give up: the run ends when the others have
        // painted and every start has answered (no busy dialog left).
        const bool stalledRun = state.range(0) == 2;
        const int mustPaint = stalledRun ? kWindows - 4 : kWindows;
        auto allPainted = [&page, &before, mustPaint, stalledRun]
        {
            for (int id = 0; id < mustPaint; ++id)
                if (page.Painted(id) <= before[size_t(id)])
                    return false;
            return !stalledRun || QApplication::activeModalWidget() == nullptr;
        };
        auto stalled = std::make_unique<DizidBench::CStalledDevice>(DizidBench::BenchSimulator(WriteProfile),
                                                                    "dvr3", 2000, state.range(0) == 2);
        const auto start = std::chrono::steady_clock::now();
        const StartupTest::tagLoopResult result = StartupTest::RunLoopUntil(
            allPainted, std::chrono::seconds(state.range(0) == 2 ? 40 : 15),
            [&page, byBar = state.range(0) == 1]
            {
                CPlayBackWidgetPrivate& shared = *page.page->Private();
                for (int id = 0; id < kWindows; ++id)
                {
                    if (byBar)
                        emit shared.m_pTimeSlider->MouseClick(id, shared.m_tmSearchStart);
                    else
                        shared.Window(id)->OnPlay();
                }
            });
        stalled.reset();
        if (!result.done)
        {
            int painted = 0;
            int playing = 0;
            for (int id = 0; id < kWindows; ++id)
            {
                painted += page.Painted(id) > before[size_t(id)] ? 1 : 0;
                playing += page.page->Private()->IsPlaying(id) ? 1 : 0;
            }
            static std::string error;
            error = "not every window showed a picture (" + std::to_string(painted) + " painted, " +
                    std::to_string(playing) + " playing)";
            state.SkipWithError(error.c_str());
            break;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
        stall = std::max(stall, result.longestGapMs);
        ++runs;
        page.StopAll();
    }
    if (runs > 0)
    {
        state.counters["all_pictures_ms"] = 1000.0 * total / runs;
        state.counters["longest_stall_ms"] = static_cast<double>(stall);
    }
}

// Plays every window and waits until each has painted a picture.
bool PlayEvery(tagPage& page)
{
    std::vector<quint64> before;
    for (int id = 0; id < kWindows; ++id)
        before.push_back(page.Painted(id));
    return StartupTest::RunLoopUntil(
               [&page, &before]
               {
                   for (int id = 0; id < kWindows; ++id)
                       if (page.Painted(id) <= before[size_t(id)])
                           return false;
                   return true;
               },
               std::chrono::seconds(15),
               [&page]
               {
                   for (int id = 0; id < kWindows; ++id)
                       page.page->Private()->Window(id)->OnPlay();
               })
        .done;
}

void StopAll16(benchmark::State& state)
{
    tagPage& page = Page();
    if (!page.ready)
    {
        state.SkipWithError("the site did not log in or the search found nothing");
        return;
    }
    auto* stopAll = page.page->findChild<QToolButton*>("m_pStopAllBtn");
    qint64 stall = 0;
    int runs = 0;
    for (auto _ : state)
    {
        if (!PlayEvery(page))
        {
            state.SkipWithError("not every window showed a picture");
            break;
        }
        auto stalled = std::make_unique<DizidBench::CStalledDevice>(DizidBench::BenchSimulator(WriteProfile),
                                                                    "dvr3", 2000, state.range(0) == 1);
        const auto start = std::chrono::steady_clock::now();
        const StartupTest::tagLoopResult result = StartupTest::RunLoopUntil(
            [&page]
            {
                for (int id = 0; id < kWindows; ++id)
                    if (page.page->Private()->IsPlaying(id))
                        return false;
                return QApplication::activeModalWidget() == nullptr;
            },
            std::chrono::seconds(20), [stopAll] { stopAll->click(); });
        stalled.reset();
        if (!result.done)
        {
            state.SkipWithError("a window still plays");
            break;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        stall = std::max(stall, result.longestGapMs);
        ++runs;
    }
    if (runs > 0)
        state.counters["longest_stall_ms"] = static_cast<double>(stall);
}

void SeekOnBar(benchmark::State& state)
{
    tagPage& page = Page();
    if (!page.ready)
    {
        state.SkipWithError("the site did not log in or the search found nothing");
        return;
    }
    Dizid::CPlaybackRemote* remote = page.page->Private()->Remote(0);
    const long dayBegin = static_cast<long>(QDateTime(Yesterday(), QTime(0, 0)).toSecsSinceEpoch());
    page.page->OnStartPlayback(0, dayBegin + 600);
    if (!StartupTest::RunLoopUntil([&page] { return page.Painted(0) > 0; }, std::chrono::seconds(10)).done)
    {
        state.SkipWithError("window 0 showed no picture");
        return;
    }
    double total = 0;
    int runs = 0;
    for (auto _ : state)
    {
        const long at = dayBegin + 3600 + 1800 * runs;
        const quint64 before = page.Painted(0);
        const auto start = std::chrono::steady_clock::now();
        const StartupTest::tagLoopResult result = StartupTest::RunLoopUntil(
            [&page, remote, at, before]
            {
                const long shown = remote->m_player.GetOSDTime();
                return shown >= at && shown < at + 5 && page.Painted(0) > before;
            },
            std::chrono::seconds(10),
            [&page, at] { emit page.page->Private()->m_pTimeSlider->MouseClick(0, at); });
        if (!result.done)
        {
            state.SkipWithError("the picture of the clicked time did not show");
            break;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
        ++runs;
    }
    if (runs > 0)
        state.counters["seek_ms"] = 1000.0 * total / runs;
    page.StopAll();
}
} // namespace

BENCHMARK(PlayAll16)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(StopAll16)->Arg(0)->Arg(1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(SeekOnBar)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return DizidBench::RunWidgetBenchmarks(argc, argv, DizidBench::EDisplay::AsGiven, [] { s_page.reset(); });
}
