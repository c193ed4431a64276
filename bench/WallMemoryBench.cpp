// The live wall's memory and pictures under load: the live-view page plays a group of 16 or 64
// cameras of the simulator's 64-channel site (LiveBenchSupport.h: main streams 1920x1080 on
// recorders 0-7 and 1280x720 on 8-15, sub streams 352x288, 25 frames a second, a key frame every
// second) on a quiet machine and on a starved one, for 20 s of steady play, then closes them.
// 16 windows play recorders 0-3 (main streams 1920x1080), 64 windows the whole site.
//
// Starved: every thread of this program is kept to 2 processors (sched_setaffinity) and as many
// busy processes, started by the benchmark on the same processors (this program spawned again as
// a busy loop, so that they share none of its memory), compete with it (each ends by itself after
// 180 s at the latest).  DIZID_WALL_CORES and DIZID_WALL_LOAD set the two
// numbers.  The simulator is not held back.
//
// One run per case, Wall/windows:W/starved:S/sub:U (U 0: the cameras' main streams, as a camera
// plays by default; 1: their sub streams).  Counters:
//   start_mib         resident memory before the double click on the group
//   peak_mib          the highest resident memory from the double click to the close (read every
//                     100 ms on a thread of its own)
//   final_mib         resident memory at the end of the 20 s
//   closed_mib        resident memory 5 s after every window closed (target: near start_mib)
//   all_shown_ms      from the double click until every window showed a picture (-1: not all did)
//   start_stall_ms    the UI thread's longest pause meanwhile
//   start_step_cpu_ms the UI thread's most CPU time between two turns of its event loop meanwhile
//                     (what the longest pause would be if the thread had a core of its own)
//   start_stall_cpu_ms the UI thread's CPU time within its longest pause meanwhile (against the
//                     pause: the share the thread worked; the rest it waited for a processor)
//   start_stall_at_ms when that pause began, from the double click
//   shown_fps         new pictures shown per window and second over the 20 s (mean of the windows)
//   slowest_fps       the same for the window that showed the fewest
//   longest_gap_ms    the longest time a window went without a new picture over the 20 s
//                     (target at most 2000)
//   blank_windows     windows that never showed a picture
//   still_windows     windows that showed no new picture over the 20 s (named on standard error)
//   watchdog_fired    times the program's memory watchdog (the status area's, wired to stop every
//                     preview as the main frame wires it) fired from the double click to the close
//   capped            1 when the benchmark stopped the windows itself at DIZID_WALL_CAP_MIB
//                     (default 3072) so that a runaway cannot take the machine's memory
//   load_avg          the machine's one-minute load average at the end of the 20 s
//   dropped_fps       pictures dropped per window and second over the 20 s (decoded, then
//                     replaced by a newer one before the window drew them)
//   build_ms          the live view's making at the program's start, before the first case
//                     (under the first case's load): from the container's construction until
//                     its 64 windows and 4 pages are made and page 0 shows, the event loop running
//   build_stall_ms    the UI thread's longest pause meanwhile (the log-in's step included; target
//                     at most 50 on a quiet machine)
//   build_step_cpu_ms the UI thread's most CPU time between two turns of its event loop meanwhile:
//                     about the longest pause on a machine that leaves the thread a whole core
//   stop_all_ms       the UI thread's longest pause from a press of Stop All at the end of the
//                     20 s until every window's picture is gone (under the case's load)
//   stop_all_cpu_ms   the UI thread's most CPU time in one turn of its event loop meanwhile
//   stop_all_end_ms   from that press until every window's stream has ended and its picture is
//                     gone
// Targets: 64 windows under 1024 MiB peak quiet and under the watchdog's 1382 MiB at any load.
//
// Run under a virtual X server from a release build, one case per process so that one case's
// memory does not start the next:
//   cases="16/starved:0/sub:0 16/starved:1/sub:0 64/starved:0/sub:0 64/starved:1/sub:0"
//   cases="$cases 64/starved:0/sub:1 64/starved:1/sub:1"
//   for f in $cases; do
//     xvfb-run -a build/release/bench/dizid_bench_wall_memory --benchmark_filter="Wall/windows:$f/"
//   done
#include "BenchCore.h"
#include "LiveBenchSupport.h"
#include "ProcessUsage.h"
#include "WindowsCpu.h"
#include "platform/Vudove/AllocatorArenas.h"
#include "support/TestDatabase.h"
#include "ui/shell/startup/EventLoopStall.h"

#include "LiveViewPage.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "ui/MainView/MainViewContainer.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/MainView/MainviewStartButton.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"
#include "ui/models/MainviewGroupModel.h"
#include "ui/models/ModelManager.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/title/StatusWidget.h"
#include "ui/shell/title/TitleHooks.h"
#include "ui/video/RendererChoice.h"
#include "ui/video/VideoSurface.h"
#include "ui/videowindows/InterfaceSplitManager.h"
#include "ui/widgets/base/ClientPropertyMgr.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QTimer>

// Last: it brings the Qt keywords, which the live benchmarks' support must not see.
#include "BenchMain.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using Dizid::CHandle;
using Dizid::CStream;
using WindowsBench::RunEvents;

constexpr auto kSteady = std::chrono::seconds(20);
constexpr auto kFirstPictures = std::chrono::seconds(30);
constexpr auto kAfterClose = std::chrono::seconds(5);
constexpr unsigned kLoadLimitSeconds = 180; // a busy process ends by itself after this at the latest
constexpr int kSmallWall = 16;

int EnvNumber(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    const int value = text != nullptr ? std::atoi(text) : 0;
    return value > 0 ? value : fallback;
}

double MiB(long kib)
{
    return static_cast<double>(kib) / 1024.0;
}

long OwnResidentKiB()
{
    return LiveBench::ResidentKiB(::getpid());
}

// ---- the starved machine ------------------------------------------------------------------------

// While it lives: every thread of this program on a few processors, with busy processes on the
// same processors competing for them.  Threads made meanwhile inherit the set from their maker.
class CStarvedMachine
{
public:
    CStarvedMachine(int cores, int busy)
    {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0)
            return;
        m_original = allowed;
        cpu_set_t few;
        CPU_ZERO(&few);
        int taken = 0;
        for (int cpu = CPU_SETSIZE - 1; cpu >= 0 && taken < cores; --cpu)
        {
            if (CPU_ISSET(cpu, &allowed))
            {
                CPU_SET(cpu, &few);
                ++taken;
            }
        }
        SetEveryThread(few);
        for (int i = 0; i < busy; ++i)
            StartBusyProcess();
    }

    ~CStarvedMachine()
    {
        for (pid_t child : m_children)
        {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        if (m_original)
            SetEveryThread(*m_original);
    }

    CStarvedMachine(const CStarvedMachine&) = delete;
    CStarvedMachine& operator=(const CStarvedMachine&) = delete;

private:
    static void SetEveryThread(const cpu_set_t& set)
    {
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        {
            const pid_t tid = static_cast<pid_t>(std::atoi(entry.path().filename().c_str()));
            ::sched_setaffinity(tid, sizeof set, &set);
        }
    }

    // This program again, as a busy loop (BusyLoopMain): spawned, not forked, so that the load
    // does not share this program's memory and have every page it writes next copied (a fork's
    // cost, charged to the program under test, not the starvation the case is about).  It
    // inherits the calling thread's processors (SetEveryThread first); none of this program's
    // descriptors (its connections would otherwise stay open while the load lives), and no
    // blocked signal (its time limit is an alarm).
    void StartBusyProcess()
    {
        char self[] = "/proc/self/exe";
        char flag[] = "--busy-loop";
        std::string parent = std::to_string(::getpid());
        char* arguments[] = {self, flag, parent.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawnattr_t attributes;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        ::posix_spawnattr_init(&attributes);
        sigset_t none;
        sigemptyset(&none);
        ::posix_spawnattr_setsigmask(&attributes, &none);
        ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
        pid_t child = -1;
        if (::posix_spawn(&child, self, &actions, &attributes, arguments, environ) == 0)
            m_children.push_back(child);
        else
            std::fprintf(stderr, "a busy process did not start\n");
        ::posix_spawnattr_destroy(&attributes);
        ::posix_spawn_file_actions_destroy(&actions);
    }

    std::optional<cpu_set_t> m_original;
    std::vector<pid_t> m_children;
};

// ---- resident memory on a thread of its own ---------------------------------------------------

// Reads the resident memory every 100 ms from construction on: the peak, and whether it passed the
// cap.  Past twice the cap (the UI thread too slow to stop the windows) it ends the program.
class CResidentWatch
{
public:
    explicit CResidentWatch(long capKiB) : m_capKiB(capKiB), m_thread([this] { Run(); }) {}

    ~CResidentWatch()
    {
        m_stop = true;
        m_thread.join();
    }

    CResidentWatch(const CResidentWatch&) = delete;
    CResidentWatch& operator=(const CResidentWatch&) = delete;

    long PeakKiB() const { return m_peakKiB.load(); }
    bool Capped() const { return m_capped.load(); }

private:
    void Run()
    {
        while (!m_stop)
        {
            const long now = OwnResidentKiB();
            m_peakKiB = std::max(m_peakKiB.load(), now);
            if (now > m_capKiB)
                m_capped = true;
            if (now > 2 * m_capKiB)
            {
                std::fprintf(stderr, "resident memory %ld MiB, twice the cap: the benchmark ends\n",
                             now / 1024);
                ::_exit(3);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    const long m_capKiB;
    std::atomic<bool> m_stop{false};
    std::atomic<long> m_peakKiB{0};
    std::atomic<bool> m_capped{false};
    std::thread m_thread;
};

// ---- the UI thread's busiest turn --------------------------------------------------------------

// While it lives, on the UI thread: the most CPU time the thread used between two ticks of a 5 ms
// timer (one turn of its event loop and what ran in it), whatever other programs left it; and the
// CPU time it used within its longest pause between two ticks (small against the pause: the
// thread was kept waiting for a processor, not busy), and when that pause began.
class CBusiestTurn
{
public:
    CBusiestTurn() : m_last(DizidBench::ThreadCpuSeconds())
    {
        m_sinceTick.start();
        m_sinceStart.start();
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
        m_timer.start(5);
    }

    double Ms()
    {
        Tick();
        return m_busiest * 1000.0;
    }
    double LongestPauseCpuMs() const { return m_longestPauseCpu * 1000.0; }
    qint64 LongestPauseAtMs() const { return m_longestPauseAtMs; }

private:
    void Tick()
    {
        const double now = DizidBench::ThreadCpuSeconds();
        const qint64 pause = m_sinceTick.restart();
        if (pause > m_longestPauseMs)
        {
            m_longestPauseMs = pause;
            m_longestPauseCpu = now - m_last;
            m_longestPauseAtMs = m_sinceStart.elapsed() - pause;
        }
        m_busiest = std::max(m_busiest, now - m_last);
        m_last = now;
    }

    double m_last;
    double m_busiest = 0;
    QElapsedTimer m_sinceTick;
    QElapsedTimer m_sinceStart;
    qint64 m_longestPauseMs = 0;
    double m_longestPauseCpu = 0;
    qint64 m_longestPauseAtMs = 0;
    QTimer m_timer;
};

// ---- the live view ------------------------------------------------------------------------------

// The site's recorders logged in; group "Wall64" holds their 64 cameras, "Wall16" the 16 of
// recorders 0-3; the live-view container, its page 0 shown at 1280 x 1024, and the status area's
// memory watchdog wired to the container as the main frame wires it.
struct tagWall
{
    DizidTest::CTestDatabase database;
    CBusinessInterfaceMgr notices;
    CHandle<Dizid::CGroup> wall16;
    CHandle<Dizid::CGroup> wall64;
    std::vector<CHandle<CStream>> cameras; // of both groups
    std::unique_ptr<CModelManager> registry;
    std::unique_ptr<QWidget> shell; // the page's parent: destroyed after the container
    std::unique_ptr<CMainViewContainer> container;
    std::unique_ptr<StatusWidget> status;
    CMainViewMulit* page = nullptr;
    int watchdogFired = 0;
    qint64 buildMs = 0;        // from the container's construction until every window and page is made
    qint64 buildStallMs = 0;   // the UI thread's longest pause meanwhile
    double buildStepCpuMs = 0; // its most CPU time in one turn meanwhile

    explicit tagWall(bool starved)
    {
        DizidBench::StartCoreAsRoot(database);
        LiveBench::LoginAll();
        auto* groups = Dizid::CSingleton<Dizid::CGroupMgr>::Instance();
        wall64 = groups->CreateGroup("Wall64");
        wall16 = groups->CreateGroup("Wall16");
        for (int i = 0; i < LiveBench::kDevices; ++i)
            DizidBench::AddRecorderCameras(
                LiveBench::Simulator(), "dvr" + std::to_string(i), "bench-" + std::to_string(i), wall64,
                [this, i](CHandle<CStream>& camera)
                {
                    cameras.push_back(camera);
                    if (i < kSmallWall / LiveBench::kChannels)
                        cameras.push_back(wall16->CreateStream(camera->GetChannel(), 1000));
                });
        registry = std::make_unique<CModelManager>();
        qDizid::OpenGLWidgetsAvailable(); // the program probes the driver while its log-in dialog waits
        // and has read its language (translations, calendar names) before the log-in dialog.
        Dizid::CSingleton<ClientPropertyMgr>::Instance()->GetClientCurLanguageProperty();
        // The log-in dialog has drawn text by then: the fonts are known before the live view.
        QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Login"));
        Build(starved);
        // The notice would open a pop-up per firing; the firings are counted below.
        qDizid::CTitleHooks::ShowNotice = [](const QString&, QWidget*, bool) {};
        status = std::make_unique<StatusWidget>();
        QObject::connect(status.get(), &StatusWidget::SignalMemNotEnough, status.get(),
                         [this]
                         {
                             ++watchdogFired;
                             container->SetMemNotEnoughStopPlay();
                         });
        StartupTest::RunLoopUntil([] { return false; }, std::chrono::seconds(1));
    }

    ~tagWall() { qDizid::CTitleHooks::ShowNotice = nullptr; }

    // The log-in's step (the container, page 0 opened and shown), then the event loop until the
    // windows and pages the container makes from it are all there.
    void Build(bool starved)
    {
        std::optional<CStarvedMachine> load;
        if (starved)
            load.emplace(EnvNumber("DIZID_WALL_CORES", 2), EnvNumber("DIZID_WALL_LOAD", 2));
        QElapsedTimer building;
        building.start();
        CBusiestTurn busiest;
        const StartupTest::tagLoopResult built = StartupTest::RunLoopUntil(
            [this] { return container && container->IsBuilt(); }, std::chrono::seconds(60),
            [this] { page = DizidBench::ShowLiveViewPage0(*registry, container, shell); });
        buildMs = built.done ? building.elapsed() : -1;
        buildStallMs = built.longestGapMs;
        buildStepCpuMs = busiest.Ms();
    }

    void UseStreams(bool sub)
    {
        for (CHandle<CStream>& camera : cameras)
            camera->SetStreamType(Dizid::tagStreamData::StreamTypes(sub ? 1 : 0));
    }

    // The layout of that many windows, then a double click on the group of as many cameras.
    void PlayGroup(int windows)
    {
        page->LayoutPlayWnd(CInterfaceSplitManager::GetSuitableLayoutType(windows, windows));
        page->OnGroupDoubleClicked(
            registry->GetMainviewGroupModel()->GetGroupIndex(windows == kSmallWall ? wall16 : wall64));
    }

    // Whether one of the first count windows' engines still previews (a stop on a worker has
    // not ended).
    bool AnyEngineWorking(int count) const
    {
        const QVector<CPreviewPlayWnd*>& windows = page->PlayWnds();
        for (int i = 0; i < std::min(count, static_cast<int>(windows.size())); ++i)
            if (windows[i]->PreviewEngine() != nullptr && windows[i]->PreviewEngine()->IsPreviewing())
                return true;
        return false;
    }

    // Whether one of the first count windows still holds a picture of its stream (the surface
    // lets it go once the stream's player stops).
    bool AnyPictureShown(int count) const
    {
        const QVector<CPreviewPlayWnd*>& windows = page->PlayWnds();
        for (int i = 0; i < std::min(count, static_cast<int>(windows.size())); ++i)
            if (windows[i]->LiveSurface()->PicturePixels() > 0)
                return true;
        return false;
    }

    // New pictures each window of the first count has shown so far.
    std::vector<quint64> Shown(int count) const
    {
        std::vector<quint64> shown;
        const QVector<CPreviewPlayWnd*>& windows = page->PlayWnds();
        for (int i = 0; i < std::min(count, static_cast<int>(windows.size())); ++i)
            shown.push_back(windows[i]->LiveSurface()->PreparedPictures());
        return shown;
    }
};

std::unique_ptr<tagWall> s_wall;

// Made by the first case, its live view built under that case's load.
tagWall& Wall(bool starved)
{
    if (!s_wall)
        s_wall = std::make_unique<tagWall>(starved);
    return *s_wall;
}

// Pictures a window dropped because it could not show them in time (replaced on its surface by a
// newer one before they were drawn).
std::optional<quint64> DroppedPictures(const CPreviewPlayWnd& window)
{
    const qDizid::CVideoSurface* surface = window.LiveSurface();
    if (surface == nullptr)
        return std::nullopt;
    return surface->DroppedPictures();
}

// Over the steady play, on the UI thread: each window's longest time without a new picture, its
// pictures and its drops.
class CPictureWatch
{
public:
    CPictureWatch(const tagWall& wall, int count) : m_wall(wall), m_count(count)
    {
        m_first = m_last = wall.Shown(count);
        m_sinceNew.assign(m_first.size(), 0);
        m_dropsFirst = Drops();
        m_clock.start();
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Look(); });
        m_timer.start(20);
    }

    // Stops watching; the gaps run to now.
    void End()
    {
        Look();
        m_timer.stop();
        m_seconds = static_cast<double>(m_clock.elapsed()) / 1000.0;
        for (qint64 since : m_sinceNew)
            m_longestGapMs = std::max(m_longestGapMs, m_clock.elapsed() - since);
    }

    qint64 LongestGapMs() const { return m_longestGapMs; }

    double MeanFps() const
    {
        double sum = 0;
        for (size_t i = 0; i < m_last.size(); ++i)
            sum += static_cast<double>(m_last[i] - m_first[i]);
        return m_last.empty() ? 0 : sum / m_seconds / static_cast<double>(m_last.size());
    }

    // Windows that showed no new picture over the steady play, by number (to standard error).
    int StillWindows() const
    {
        int still = 0;
        for (size_t i = 0; i < m_last.size(); ++i)
        {
            if (m_last[i] != m_first[i])
                continue;
            RDX_SURFACE_STATS stats{};
            RDX_GetSurfaceStats(m_wall.page->PlayWnds()[static_cast<int>(i)]->LiveSurface()->Handle(),
                                &stats);
            std::fprintf(
                stderr,
                "window %zu showed no new picture (player: %llu delivered, %llu taken, %llu dropped)\n", i,
                stats.delivered, stats.taken, stats.dropped);
            ++still;
        }
        return still;
    }

    double SlowestFps() const
    {
        quint64 fewest = ~quint64(0);
        for (size_t i = 0; i < m_last.size(); ++i)
            fewest = std::min(fewest, m_last[i] - m_first[i]);
        return m_last.empty() ? 0 : static_cast<double>(fewest) / m_seconds;
    }

    std::optional<double> DroppedFps() const
    {
        const std::optional<quint64> first = m_dropsFirst;
        const std::optional<quint64> last = Drops();
        if (!first || !last || m_last.empty())
            return std::nullopt;
        return static_cast<double>(*last - *first) / m_seconds / static_cast<double>(m_last.size());
    }

private:
    void Look()
    {
        const std::vector<quint64> now = m_wall.Shown(m_count);
        const qint64 at = m_clock.elapsed();
        for (size_t i = 0; i < now.size() && i < m_last.size(); ++i)
        {
            if (now[i] == m_last[i])
                continue;
            m_longestGapMs = std::max(m_longestGapMs, at - m_sinceNew[i]);
            m_sinceNew[i] = at;
            m_last[i] = now[i];
        }
    }

    std::optional<quint64> Drops() const
    {
        quint64 sum = 0;
        const QVector<CPreviewPlayWnd*>& windows = m_wall.page->PlayWnds();
        for (int i = 0; i < std::min(m_count, static_cast<int>(windows.size())); ++i)
        {
            const std::optional<quint64> dropped = DroppedPictures(*windows[i]);
            if (!dropped)
                return std::nullopt;
            sum += *dropped;
        }
        return sum;
    }

    const tagWall& m_wall;
    const int m_count;
    std::vector<quint64> m_first;
    std::vector<quint64> m_last;
    std::vector<qint64> m_sinceNew;
    std::optional<quint64> m_dropsFirst;
    QElapsedTimer m_clock;
    QTimer m_timer;
    double m_seconds = 0;
    qint64 m_longestGapMs = 0;
};

// The first count streams (stream n: recorder n / 4, channel n % 4 + 1) each received for a second
// without decoding, so that the simulator has made their media loops (it does so on first use)
// before anything is measured.
void WarmSimulator(int count, bool sub)
{
    std::vector<std::atomic<int>> frames(static_cast<size_t>(count));
    std::vector<int> handles;
    const std::vector<int>& logins = LiveBench::LoginAll();
    for (int n = 0; n < count; ++n)
    {
        DEZ_CLIENTINFO info{};
        info.channel = n % LiveBench::kChannels + 1;
        info.linkMode = sub ? DEZ_SUB_STREAM_FLAG : 0;
        handles.push_back(DEZ_RealPlay_V30(
            logins[static_cast<size_t>(n / LiveBench::kChannels)], &info,
            [](int, unsigned int type, unsigned char*, unsigned int, void* user)
            {
                if (type == DEZ_STREAM_DATA)
                    ++*static_cast<std::atomic<int>*>(user);
            },
            &frames[static_cast<size_t>(n)], 1));
    }
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < limit &&
           std::any_of(frames.begin(), frames.end(), [](const std::atomic<int>& f) { return f.load() < 25; }))
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (int handle : handles)
    {
        if (handle >= 0)
            DEZ_StopRealPlay(handle);
    }
}

int BlankWindows(const std::vector<quint64>& shown)
{
    return static_cast<int>(std::count(shown.begin(), shown.end(), quint64(0)));
}

double LoadAverage()
{
    double load[1] = {0};
    return ::getloadavg(load, 1) == 1 ? load[0] : -1;
}

void RunWall(benchmark::State& state)
{
    const int windows = static_cast<int>(state.range(0));
    const bool starved = state.range(1) != 0;
    const bool sub = state.range(2) != 0;
    tagWall& wall = Wall(starved);
    if (wall.cameras.size() < static_cast<size_t>(LiveBench::kDevices * LiveBench::kChannels + kSmallWall))
    {
        state.SkipWithError("the site did not log in");
        return;
    }
    wall.UseStreams(sub);
    WarmSimulator(windows, sub);
    const long capKiB = 1024L * EnvNumber("DIZID_WALL_CAP_MIB", 3072);
    for (auto _ : state)
    {
        RunEvents(std::chrono::milliseconds(1000));
        const long start = OwnResidentKiB();
        const int firedBefore = wall.watchdogFired;
        std::optional<CStarvedMachine> load;
        if (starved)
            load.emplace(EnvNumber("DIZID_WALL_CORES", 2), EnvNumber("DIZID_WALL_LOAD", 2));
        CResidentWatch resident(capKiB);
        QTimer cap;
        QObject::connect(&cap, &QTimer::timeout,
                         [&wall, &resident]
                         {
                             if (resident.Capped() && wall.page->IsAnyWindowWorking())
                                 wall.page->StopAllPreviewForSwitch();
                         });
        cap.start(100);

        QElapsedTimer sinceClick;
        sinceClick.start();
        std::optional<CBusiestTurn> startTurns(std::in_place);
        const StartupTest::tagLoopResult shown =
            StartupTest::RunLoopUntil([&wall, windows] { return BlankWindows(wall.Shown(windows)) == 0; },
                                      kFirstPictures, [&wall, windows] { wall.PlayGroup(windows); });
        const qint64 allShownMs = shown.done ? sinceClick.elapsed() : -1;
        const double startStepCpuMs = startTurns->Ms();
        const double startStallCpuMs = startTurns->LongestPauseCpuMs();
        const qint64 startStallAtMs = startTurns->LongestPauseAtMs();
        startTurns.reset();

        CPictureWatch pictures(wall, windows);
        RunEvents(std::chrono::duration_cast<std::chrono::milliseconds>(kSteady));
        pictures.End();
        const long end = OwnResidentKiB();
        const double loadAverage = LoadAverage();
        const int blank = BlankWindows(wall.Shown(windows));
        const int shownWindows = wall.page->GetShowPlayWndCount();

        // The operator's Stop All, the pictures still coming: the window keeps answering while
        // the streams end.
        QElapsedTimer sinceStop;
        sinceStop.start();
        CBusiestTurn stopTurns;
        const StartupTest::tagLoopResult stopped = StartupTest::RunLoopUntil(
            [&wall, windows] { return !wall.AnyEngineWorking(windows) && !wall.AnyPictureShown(windows); },
            kFirstPictures, [&wall] { wall.page->StartButton()->click(); });
        const qint64 stopAllEndMs = stopped.done ? sinceStop.elapsed() : -1;
        const double stopAllCpuMs = stopTurns.Ms();
        wall.page->StopAllPreview();
        cap.stop();
        const bool capped = resident.Capped();
        const long peak = resident.PeakKiB();
        load.reset();
        RunEvents(std::chrono::duration_cast<std::chrono::milliseconds>(kAfterClose));

        state.counters["layout_windows"] = shownWindows;
        state.counters["start_mib"] = MiB(start);
        state.counters["peak_mib"] = MiB(peak);
        state.counters["final_mib"] = MiB(end);
        state.counters["closed_mib"] = MiB(OwnResidentKiB());
        state.counters["all_shown_ms"] = static_cast<double>(allShownMs);
        state.counters["start_stall_ms"] = static_cast<double>(shown.longestGapMs);
        state.counters["start_step_cpu_ms"] = startStepCpuMs;
        state.counters["start_stall_cpu_ms"] = startStallCpuMs;
        state.counters["start_stall_at_ms"] = static_cast<double>(startStallAtMs);
        state.counters["shown_fps"] = pictures.MeanFps();
        state.counters["slowest_fps"] = pictures.SlowestFps();
        state.counters["longest_gap_ms"] = static_cast<double>(pictures.LongestGapMs());
        state.counters["blank_windows"] = blank;
        state.counters["still_windows"] = pictures.StillWindows();
        state.counters["watchdog_fired"] = wall.watchdogFired - firedBefore;
        state.counters["capped"] = capped ? 1 : 0;
        state.counters["load_avg"] = loadAverage;
        state.counters["build_ms"] = static_cast<double>(wall.buildMs);
        state.counters["build_stall_ms"] = static_cast<double>(wall.buildStallMs);
        state.counters["build_step_cpu_ms"] = wall.buildStepCpuMs;
        state.counters["stop_all_ms"] = static_cast<double>(stopped.longestGapMs);
        state.counters["stop_all_end_ms"] = static_cast<double>(stopAllEndMs);
        state.counters["stop_all_cpu_ms"] = stopAllCpuMs;
        if (const std::optional<double> dropped = pictures.DroppedFps())
            state.counters["dropped_fps"] = *dropped;
    }
}
} // namespace

BENCHMARK(RunWall)
    ->Name("Wall")
    ->ArgNames({"windows", "starved", "sub"})
    ->Args({16, 0, 0})
    ->Args({16, 1, 0})
    ->Args({64, 0, 0})
    ->Args({64, 1, 0})
    ->Args({64, 0, 1})
    ->Args({64, 1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// A busy process of the starved machine: spins until its parent (argv[2]) ends, or at the latest
// after kLoadLimitSeconds.
[[noreturn]] void BusyLoopMain(const char* parentText)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != static_cast<pid_t>(std::atoi(parentText)))
        ::_exit(0);
    ::alarm(kLoadLimitSeconds);
    for (volatile unsigned long spin = 0;; ++spin)
    {
    }
}

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--busy-loop")
        BusyLoopMain(argv[2]);
    Vudove::LimitAllocatorArenas(); // as the program does
    return DizidBench::RunWidgetBenchmarks(argc, argv, DizidBench::EDisplay::AsGiven, [] { s_wall.reset(); });
}
