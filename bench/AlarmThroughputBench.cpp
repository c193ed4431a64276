// Alarm reception under load: 64 simulated DVRs (64 channels each), registered and logged
// in through the device manager and armed through the alarm manager, raise distinct
// alarm-input alarms at a steady rate through the SDK stand-in; the intake, the dispatch
// (which finds each sender in the device manager) and the alarm centre hand each to one
// listener.  Every channel counts as shown by a camera.  Reports the alarms per
// second that arrived, how many were lost, the latency from the device's send and from
// the SDK's callback to the listener (median and 99th percentile), and the CPU time the
// client and the simulator spent.
//
// DIZID_BENCH_ALARM_SECONDS (default 60) and DIZID_BENCH_ALARM_RATE (per device, default
// 80: 5120 alarms a second in all) change the load.
#include "BenchDatabase.h"
#include "ProcessUsage.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/Alarm/Core/Neighbours/InfoModelAlarmSources.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/Public/Observable.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
using namespace Dizid;
using Clock = std::chrono::steady_clock;

constexpr int kDevices = 64;
constexpr uint32_t kChannels = 64;
constexpr uint32_t kInputs = 160;

unsigned EnvNumber(const char* name, unsigned fallback)
{
    const char* text = std::getenv(name);
    return text != nullptr && std::atoi(text) > 0 ? static_cast<unsigned>(std::atoi(text)) : fallback;
}

uint64_t NowNs()
{
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count());
}

std::string WriteProfile(const std::string& folder)
{
    const std::string path = folder + "/site-64.xml";
    std::ofstream file(path);
    file << "<site>\n";
    for (int i = 0; i < kDevices; ++i)
    {
        file << "  <device name='dvr" << i << "' type='DVR' serial='DZALARM" << i << "' analog='" << kChannels
             << "' alarmIn='16'>\n    <user name='admin' password='bench-" << i << "'/>\n  </device>\n";
    }
    file << "</site>\n";
    return path;
}

using DizidBench::OwnCpuSeconds;
using DizidBench::ProcessCpuSeconds;

class CAllShown : public CAlarmCameraLookup
{
public:
    Result FindChannelCamera(uint32_t, uint32_t) const override { return Result::Shown; }
};

// Stamps each message as the SDK delivers it (and keeps the device's send time), then
// hands it to the intake; the listener takes the stamps of its device in order, as
// every message of a device gives exactly one alarm, in order.
struct tagStamps
{
    uint64_t sentNs;
    uint64_t deliveredNs;
};

class CLatencyListener : public CAlarmListener
{
public:
    CLatencyListener() : CAlarmListener(kAny, kAny) {}
    ~CLatencyListener() override { UnregisterFromCenter(); }

    void Delivered(uint32_t lsh, uint64_t sentNs, uint64_t nowNs)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Pending[lsh].push_back({sentNs, nowNs});
    }

    void Receive(const CAlarmInfo* info) override
    {
        const uint64_t now = NowNs();
        std::lock_guard<std::mutex> lock(m_Mutex);
        std::deque<tagStamps>& pending = m_Pending[info->GetDeviceLSH()];
        if (pending.empty())
        {
            ++m_Unmatched;
            return;
        }
        m_EndToEnd.push_back(now - pending.front().sentNs);
        m_Client.push_back(now - pending.front().deliveredNs);
        pending.pop_front();
    }

    size_t Received()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_EndToEnd.size();
    }

    std::mutex m_Mutex;
    std::map<uint32_t, std::deque<tagStamps>> m_Pending; // by device key
    std::vector<uint64_t> m_EndToEnd;
    std::vector<uint64_t> m_Client;
    size_t m_Unmatched = 0;
};

struct tagForward
{
    CAlarmFactoryV30* factory;
    CLatencyListener* listener;
    std::map<int, uint32_t> lshByLogin;
};

void ForwardingCallback(int command, DEZ_ALARMER* alarmer, char* buffer, unsigned int length, void* user)
{
    auto* forward = static_cast<tagForward*>(user);
    if (command == DEZ_MSG_ALARM_V30 && length == sizeof(DEZ_ALARMINFO_V30))
    {
        DEZ_ALARMINFO_V30 info;
        std::memcpy(&info, buffer, sizeof info);
        forward->listener->Delivered(forward->lshByLogin.at(alarmer->userID), info.deviceTimeNs, NowNs());
    }
    CAlarmFactoryV30::SDKCallback(command, alarmer, buffer, length, forward->factory);
}

double PercentileMs(std::vector<uint64_t> values, double fraction)
{
    if (values.empty())
        return -1;
    const size_t index =
        std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())));
    std::nth_element(values.begin(), values.begin() + static_cast<long>(index), values.end());
    return static_cast<double>(values[index]) / 1e6;
}

void BM_AlarmThroughput64Devices(benchmark::State& state)
{
    const unsigned seconds = EnvNumber("DIZID_BENCH_ALARM_SECONDS", 60);
    const unsigned rate = EnvNumber("DIZID_BENCH_ALARM_RATE", 80);
    const std::string folder = "/tmp/dizid-bench-alarm-" + std::to_string(::getpid());
    DizidBench::CBenchDatabase database(folder, false);
    Dizid::Test::CDevSimProcess sim(WriteProfile(folder));
    std::string error;
    if (!sim.Start(&error))
    {
        state.SkipWithError(("simulator: " + error).c_str());
        return;
    }
    DEZ_Init();
    DEZ_SetConnectTime(10000, 0);

    CAllShown cameras;
    CAlarmCenter center(&cameras, nullptr);
    CAlarmMgr manager(center, DeviceSdkAlarmChannels());
    CLatencyListener listener;
    tagForward forward{&manager.Factory(), &listener, {}};
    CDeviceMgr& devices = *CSingleton<CDeviceMgr>::Instance();
    std::vector<CHandle<CDevice>> logged;
    for (int i = 0; i < kDevices; ++i)
    {
        const auto& endpoint = sim.Devices()[static_cast<size_t>(i)];
        const CHandle<CDevice> device = devices.CreateDeviceByIP(
            endpoint.name, endpoint.address, endpoint.port, "admin", "bench-" + std::to_string(i), "");
        if (device.Empty() || !device->Login())
        {
            state.SkipWithError("a device could not be registered or logged in");
            return;
        }
        logged.push_back(device);
        forward.lshByLogin[device->GetUserID()] = device->GetLSH();
    }
    manager.InitAlarmMgr(InfoModelAlarmSources(), cameras);
    manager.RegisterListener(&listener);
    for (const auto& device : logged)
    {
        manager.OnGuardDevice(DeviceGuardTarget(device));
    }
    for (int i = 0; i < 500 && sim.Command("armed dvr" + std::to_string(kDevices - 1)) != "ok 1"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    DEZ_SetDVRMessageCallBack_V30(&ForwardingCallback, &forward);

    const uint64_t expected = static_cast<uint64_t>(kDevices) * rate * seconds;
    double elapsed = 0;
    double clientCpu = 0;
    double simCpu = 0;
    for (auto _ : state)
    {
        const double clientStart = OwnCpuSeconds();
        const double simStart = ProcessCpuSeconds(sim.Pid());
        const auto start = Clock::now();
        for (int i = 0; i < kDevices; ++i)
        {
            sim.Command("alarm dvr" + std::to_string(i) + " alarmin input=0-" + std::to_string(kInputs - 1) +
                        " channel=1-" + std::to_string(kChannels) + " rate=" + std::to_string(rate) +
                        " count=" + std::to_string(rate * seconds));
        }
        const auto deadline = start + std::chrono::seconds(seconds + 15);
        while (listener.Received() < expected && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        clientCpu = OwnCpuSeconds() - clientStart;
        simCpu = ProcessCpuSeconds(sim.Pid()) - simStart;
        state.SetIterationTime(elapsed);
    }
    DEZ_SetDVRMessageCallBack_V30(nullptr, nullptr);
    manager.UnregisterListener(&listener);
    manager.UninitAlarmMgr();
    devices.ClearWithoutDB();
    DEZ_Cleanup();

    const size_t received = listener.Received();
    state.counters["alarms_per_s"] = static_cast<double>(received) / elapsed;
    state.counters["sent"] = static_cast<double>(expected);
    state.counters["lost"] = static_cast<double>(expected) - static_cast<double>(received);
    state.counters["unmatched"] = static_cast<double>(listener.m_Unmatched);
    state.counters["e2e_p50_ms"] = PercentileMs(listener.m_EndToEnd, 0.5);
    state.counters["e2e_p99_ms"] = PercentileMs(listener.m_EndToEnd, 0.99);
    state.counters["client_p50_ms"] = PercentileMs(listener.m_Client, 0.5);
    state.counters["client_p99_ms"] = PercentileMs(listener.m_Client, 0.99);
    state.counters["client_cpu_pct"] = 100.0 * clientCpu / elapsed;
    state.counters["sim_cpu_pct"] = 100.0 * simCpu / elapsed;
}
BENCHMARK(BM_AlarmThroughput64Devices)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
} // namespace

BENCHMARK_MAIN();
