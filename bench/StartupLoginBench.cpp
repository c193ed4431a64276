// The device log-in at start-up over 256 simulated DVRs with the workers' caps (three device
// log-ins at a time): the time until every reachable device is logged in and armed, first with
// all of them answering, then with 16 that never answer (8 first and 8 last in the list), and
// meanwhile the longest stall of the UI thread's event loop.
#include "BenchDatabase.h"
#include "BenchSimulator.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/Alarm/Core/Neighbours/AlarmCameraLookup.h"
#include "module/Alarm/Core/Neighbours/InfoModelAlarmSources.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"
#include "ui/shell/startup/EventLoopStall.h"
#include "ui/shell/startup/LoginAllDevice.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kDevices = 256;

const DizidBench::tagSimSite kSite("startup-site", "startup-256.xml", kDevices, 3, "DZSTARTB",
                                   "analog='1' alarmIn='1'");

std::string Name(int i)
{
    return DizidBench::SimDeviceName(i, kSite.digits);
}

// Every alarm is shown; the benchmark only needs the channels open.
class CAnyCamera : public Dizid::CAlarmCameraLookup
{
public:
    Result FindChannelCamera(uint32_t, uint32_t) const override { return Result::Shown; }
};

struct tagRun
{
    bool done = false;
    double allInMs = 0;
    qint64 longestStallMs = 0;
    double stopMs = 0;
};

Dizid::CDeviceMgr& Devices()
{
    return *Dizid::CSingleton<Dizid::CDeviceMgr>::Instance();
}

Dizid::CAlarmMgr& Alarms()
{
    return *Dizid::CSingleton<Dizid::CAlarmMgr>::Instance();
}

bool AllIn(const std::vector<Dizid::CHandle<Dizid::CDevice>>& devices, const std::set<int>& away)
{
    for (int i = 0; i < kDevices; ++i)
    {
        if (away.count(i) != 0)
            continue;
        if (!devices[i]->IsOnline())
            return false;
        const auto guard = Alarms().FindDeviceGuard(devices[i]->GetLSH());
        if (guard.Empty() || !guard->IsArmed())
            return false;
    }
    return true;
}

// One start-up: devices stored and armed (not logged in), the log-in started from this (UI)
// thread, whose event loop ticks every 5 ms until every reachable device is in and armed.
tagRun RunStartup(Dizid::Test::CDevSimProcess& sim, const std::set<int>& away)
{
    DizidBench::CBenchDatabase database(DizidBench::BenchFolder("startup-db"), false);
    CAnyCamera cameras;
    std::vector<Dizid::CHandle<Dizid::CDevice>> devices;
    for (int i = 0; i < kDevices; ++i)
    {
        const auto& end = sim.Device(Name(i));
        devices.push_back(
            Devices().CreateDeviceByIP(Name(i), end.address, end.port, "admin", Name(i) + "-admin", ""));
    }
    Alarms().InitAlarmMgr(Dizid::InfoModelAlarmSources(), cameras);
    for (const auto& device : devices)
        Alarms().OnGuardDevice(Dizid::DeviceGuardTarget(device));

    tagRun run;
    CLoginAllDevice login;
    QElapsedTimer clock;
    clock.start();
    const auto loop = StartupTest::RunLoopUntil([&] { return AllIn(devices, away); }, std::chrono::minutes(2),
                                                [&] { login.LoginAll(); });
    run.done = loop.done;
    run.longestStallMs = loop.longestGapMs;
    run.allInMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    QElapsedTimer stopping;
    stopping.start();
    login.StopAll();
    run.stopMs = static_cast<double>(stopping.nsecsElapsed()) / 1e6;

    Alarms().UninitAlarmMgr();
    devices.clear();
    Devices().LogoutAll();
    Devices().ClearWithoutDB();
    return run;
}

void StartupBenchmark(benchmark::State& state, const std::set<int>& stalled)
{
    auto& sim = DizidBench::BenchSimulator(kSite);
    if (!sim.IsRunning() || sim.Devices().size() != kDevices)
    {
        state.SkipWithError("the simulator did not start");
        return;
    }
    for (int i : stalled)
        sim.Stall(Name(i), 600000);
    DEZ_Init();
    DEZ_SetConnectTime(3000, 0);
    bool ok = true;
    qint64 stall = 0;
    double stop = 0;
    for (auto _ : state)
    {
        const tagRun run = RunStartup(sim, stalled);
        ok = ok && run.done;
        stall = std::max(stall, run.longestStallMs);
        stop = std::max(stop, run.stopMs);
        state.SetIterationTime(run.allInMs / 1000.0);
    }
    DEZ_Cleanup();
    for (int i : stalled)
        sim.Stall(Name(i), 0);
    if (!ok)
        state.SkipWithError("not every reachable device logged in and armed");
    state.counters["ui_longest_stall_ms"] = static_cast<double>(stall);
    state.counters["stop_at_exit_ms"] = stop;
}

void BM_Startup256AllReachable(benchmark::State& state)
{
    StartupBenchmark(state, {});
}
BENCHMARK(BM_Startup256AllReachable)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_Startup256With16Stalled(benchmark::State& state)
{
    std::set<int> stalled;
    for (int i = 0; i < 8; ++i)
    {
        stalled.insert(i);
        stalled.insert(kDevices - 1 - i);
    }
    StartupBenchmark(state, stalled);
}
BENCHMARK(BM_Startup256With16Stalled)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
