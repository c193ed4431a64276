// Alarm reception under load: 64 simulated DVRs (64 channels each), all armed, raise
// distinct alarm-input alarms at a steady rate through the SDK stand-in; the intake,
// the dispatch and the alarm centre hand each to one listener.  Reports the alarms per
// second that arrived, how many were lost, the latency from the device's send and from
// the SDK's callback to the listener (median and 99th percentile), and the CPU time the
// client and the simulator spent.
//
// DIZID_BENCH_ALARM_SECONDS (default 60) and DIZID_BENCH_ALARM_RATE (per device, default
// 80: 5120 alarms a second in all) change the load.
#include "BenchDatabase.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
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

// CPU seconds (user + system) of a process from /proc/<pid>/stat.
double ProcessCpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0;
    unsigned long long stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
    {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
            stime = std::stoull(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double OwnCpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class CAllShown : public CAlarmCameraLookup
{
public:
    Result FindChannelCamera(uint32_t, uint32_t) const override { return Result::Shown; }
};

// One simulated DVR logged in; its key is its index + 1.
class CBenchDevice : public CObservable, public CAlarmGuardTarget
{
public:
    CBenchDevice(uint32_t lsh, std::string name, std::string serial, int loginId)
        : m_LSH(lsh), m_Name(std::move(name)), m_Serial(std::move(serial)), m_LoginId(loginId)
    {
    }
    bool Exists() const override { return true; }
    uint32_t GetLSH() const override { return m_LSH; }
    std::string GetName() const override { return m_Name; }
    bool IsReady() const override { return true; }
    int GetLoginId() const override { return m_LoginId; }
    CObservable* GetObservable() const override { return nullptr; }
    Event ReadEvent() const override { return Event::Other; }

    tagAlarmSender Sender() const
    {
        tagAlarmSender sender;
        sender.LSH = m_LSH;
        sender.Name = m_Name;
        sender.Serial = m_Serial;
        sender.LoggedIn = true;
        for (uint32_t i = 1; i <= kChannels; ++i)
            sender.EnabledChannels.push_back({m_LSH * 1000 + i, "Camera " + std::to_string(i), 0, i});
        return sender;
    }

private:
    const uint32_t m_LSH;
    const std::string m_Name;
    const std::string m_Serial;
    const int m_LoginId;
};

class CBenchDirectory : public CAlarmSourceDirectory
{
public:
    bool FindSenderByLogin(int loginId, tagAlarmSender& sender) const override
    {
        const auto found = m_Senders.find(loginId);
        if (found == m_Senders.end())
            return false;
        sender = found->second;
        return true;
    }
    std::vector<std::shared_ptr<CAlarmGuardTarget>> GetDeviceTargets() override { return {}; }
    std::vector<std::shared_ptr<CAlarmGuardTarget>> GetNVRTargets() override { return {}; }

    std::map<int, tagAlarmSender> m_Senders; // filled before the run, read-only during it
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
    CLatencyListener() : CAlarmListener(kAny, kAny), m_Pending(kDevices + 1) {}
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
        std::deque<tagStamps>& pending = m_Pending.at(info->GetDeviceLSH());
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
    std::vector<std::deque<tagStamps>> m_Pending;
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
    CBenchDirectory directory;
    CAlarmCenter center(&cameras, nullptr);
    CAlarmMgr manager(center, DeviceSdkAlarmChannels());
    CLatencyListener listener;
    tagForward forward{&manager.Factory(), &listener, {}};
    std::vector<std::shared_ptr<CBenchDevice>> devices;
    for (int i = 0; i < kDevices; ++i)
    {
        const auto& endpoint = sim.Devices()[static_cast<size_t>(i)];
        const int login = DEZ_Login_V30(endpoint.address.c_str(), endpoint.port, "admin",
                                        ("bench-" + std::to_string(i)).c_str(), nullptr);
        if (login < 0)
        {
            state.SkipWithError("a log-in failed");
            return;
        }
        devices.push_back(std::make_shared<CBenchDevice>(i + 1, endpoint.name, endpoint.serial, login));
        directory.m_Senders[login] = devices.back()->Sender();
        forward.lshByLogin[login] = static_cast<uint32_t>(i + 1);
    }
    manager.InitAlarmMgr(directory, cameras);
    manager.RegisterListener(&listener);
    for (const auto& device : devices)
    {
        manager.OnGuardDevice(device);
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
