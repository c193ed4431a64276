// The alarm panel under an alarm flood: 64 simulated DVRs, armed, each raising 16 kinds of
// alarm through the simulator's control port, 5000 alarm messages a second in all, into the
// running alarm centre, the application's alarm log and the alarm and event panel.  Reports
// the rows shown (the list holds at most 1000), the alarms the centre started, the alarm-log
// rows written for them (none may be lost) and the UI thread's longest stall.
// DIZID_BENCH_SECONDS sets the flood's length (default 20; the target figure is 60).
#include "BenchDatabase.h"
#include "BenchSimulator.h"
#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/Alarm/Core/Center/AlarmAppLog.h"
#include "module/Alarm/Core/Neighbours/AlarmCameraLookup.h"
#include "module/Alarm/Core/Neighbours/InfoModelAlarmSources.h"
#include "module/Alarm/Core/Neighbours/LocalLogAlarmSink.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"
#include "ui/alarms/panel/AlarmEvent.h"
#include "ui/alarms/panel/AlarmModel.h"
#include "ui/shell/startup/EventLoopStall.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "ui/widgets/base/ProgramFont.h"
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kDevices = 64;
constexpr int kMessagesPerSecond = 5000;
// Kinds each device raises (every one a distinct live alarm of the device).
const char* const kKinds[] = {
    "motion channel=1",      "videoloss channel=1",   "tampering channel=1", "signalexception channel=1",
    "recorderror channel=1", "resolution channel=1",  "linecross channel=1", "intrusion channel=1",
    "face channel=1",        "scenechange channel=1", "defocus channel=1",   "audioexception channel=1",
    "alarmin input=1",       "hddfull disk=1",        "hdderror disk=1",     "illegalaccess"};
constexpr int kKindCount = int(sizeof kKinds / sizeof kKinds[0]);

template <typename T>
T& Manager()
{
    return *Dizid::CSingleton<T>::Instance();
}

const DizidBench::tagSimSite kSite("alarm-site", "alarm-64.xml", kDevices, 2, "DZALARMB",
                                   "analog='1' alarmIn='1'");

std::string Name(int i)
{
    return DizidBench::SimDeviceName(i, kSite.digits);
}

// Every channel counts as shown by a camera.
class CAnyCamera : public Dizid::CAlarmCameraLookup
{
public:
    Result FindChannelCamera(uint32_t, uint32_t) const override { return Result::Shown; }
};

// Counts the alarms the centre started.
class CCounter : public Dizid::CAlarmListener
{
public:
    CCounter() : CAlarmListener(kAny, kAny) {}
    ~CCounter() override { UnregisterFromCenter(); }
    void Receive(const Dizid::CAlarmInfo*) override { ++started; }
    std::atomic<long> started{0};
};

long CountRows(const std::string& db, const char* table)
{
    sqlite3* handle = nullptr;
    long count = -1;
    if (sqlite3_open(db.c_str(), &handle) == SQLITE_OK)
    {
        sqlite3_stmt* statement = nullptr;
        const std::string sql = std::string("SELECT COUNT(*) FROM ") + table;
        if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(handle);
    return count;
}

int Seconds()
{
    const char* text = std::getenv("DIZID_BENCH_SECONDS");
    const int seconds = text != nullptr ? std::atoi(text) : 20;
    return seconds > 0 ? seconds : 20;
}

void BM_AlarmFlood64Devices(benchmark::State& state)
{
    auto& sim = DizidBench::BenchSimulator(kSite);
    if (!sim.IsRunning() || sim.Devices().size() != kDevices)
    {
        state.SkipWithError("the simulator did not start");
        return;
    }
    DEZ_Init();
    DEZ_SetConnectTime(3000, 0);
    DizidBench::CBenchDatabase database(DizidBench::BenchFolder("alarm-db"), false);
    Manager<Dizid::CSystemCfgMgr>().InitSystemMgr();
    Manager<Dizid::CLocalLogMgr>().InitLocalLogMgr();
    Manager<Dizid::CUserMgr>().InitUserMgr();
    Manager<Dizid::CUserMgr>().RegisterSuperAdmin("root", "rootpw");
    std::vector<Dizid::CHandle<Dizid::CDevice>> devices;
    for (int i = 0; i < kDevices; ++i)
    {
        const auto& end = sim.Device(Name(i));
        devices.push_back(Manager<Dizid::CDeviceMgr>().CreateDeviceByIP(Name(i), end.address, end.port,
                                                                        "admin", Name(i) + "-admin", ""));
        devices.back()->Login();
    }
    CAnyCamera cameras;
    Dizid::CAlarmMgr& alarms = Manager<Dizid::CAlarmMgr>();
    alarms.InitAlarmMgr(Dizid::InfoModelAlarmSources(), cameras);
    for (const auto& device : devices)
        alarms.OnGuardDevice(Dizid::DeviceGuardTarget(device));
    for (int i = 0; i < kDevices; ++i)
        StartupTest::RunLoopUntil([&] { return sim.Command("armed " + Name(i)) == "ok 1"; },
                                  std::chrono::seconds(10));
    Dizid::CAlarmAppLog appLog(Dizid::LocalLogAlarmSink());
    alarms.RegisterListener(&appLog);
    CCounter counter;
    alarms.RegisterListener(&counter);

    const int seconds = Seconds();
    // kMessagesPerSecond spread over the streams: the first ones one message a second faster.
    const int streams = kDevices * kKindCount;
    const int base = kMessagesPerSecond / streams;
    const int faster = kMessagesPerSecond - base * streams;
    std::atomic<long> sent{0};
    std::thread raiser;
    qint64 stall = 0;
    int rows = 0;
    for (auto _ : state)
    {
        CAlarmEvent panel;
        panel.resize(1000, 215);
        panel.show();
        QElapsedTimer clock;
        clock.start();
        const auto loop = StartupTest::RunLoopUntil(
            [&] { return clock.elapsed() > (seconds + 2) * 1000; }, std::chrono::seconds(seconds + 30),
            [&]
            {
                // The control port is driven from a thread of its own: only the client is measured.
                raiser = std::thread(
                    [&]
                    {
                        int stream = 0;
                        for (int i = 0; i < kDevices; ++i)
                            for (const char* kind : kKinds)
                            {
                                const int rate = base + (stream++ < faster ? 1 : 0);
                                sim.Command("alarm " + Name(i) + " " + kind + " count=" +
                                            std::to_string(rate * seconds) + " rate=" + std::to_string(rate));
                                sent += long(rate) * seconds;
                            }
                    });
            });
        raiser.join();
        stall = loop.longestGapMs;
        rows = panel.GetAlarmModel()->rowCount();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    alarms.UnregisterListener(&counter);
    alarms.UnregisterListener(&appLog);
    alarms.UninitAlarmMgr();
    Manager<Dizid::CLocalLogMgr>().UninitLocalLogMgr(); // writes what is queued
    const long logged = CountRows(database.Dir() + "/ZozAzo.db", "TLog_Alarm");
    devices.clear();
    Manager<Dizid::CDeviceMgr>().LogoutAll();
    Manager<Dizid::CDeviceMgr>().ClearWithoutDB();
    Manager<Dizid::CUserMgr>().UninitUserMgr();
    Manager<Dizid::CSystemCfgMgr>().UninitSystemMgr();
    DEZ_Cleanup();
    state.counters["messages_sent"] = double(sent.load());
    state.counters["alarms_started"] = double(counter.started.load());
    state.counters["alarm_log_rows"] = double(logged);
    state.counters["lost_from_log"] = double(counter.started.load() - logged);
    state.counters["rows_shown"] = rows;
    state.counters["ui_longest_stall_ms"] = double(stall);
}
BENCHMARK(BM_AlarmFlood64Devices)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qDizid::SetProgramFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
