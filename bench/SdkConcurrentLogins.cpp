// 256 simulated devices logged in at once from 16 threads through the SDK stand-in.
// Reports the time of one round of log-ins and the simulator's resident memory
// with all 256 log-ins open.
#include "BenchSimulator.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kDevices = 256;
constexpr int kThreads = 16;

std::string WriteProfile()
{
    char folder[] = "/tmp/dizid-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr)
    {
        return {};
    }
    const std::string path = std::string(folder) + "/site-256.xml";
    std::ofstream file(path);
    file << "<site>\n";
    for (int i = 0; i < kDevices; ++i)
    {
        file << "  <device name='dvr" << i << "' type='DVR' serial='DZBENCH" << i
             << "' analog='4' zero='1' alarmIn='4'>\n    <user name='admin' password='bench-" << i
             << "'/>\n  </device>\n";
    }
    file << "</site>\n";
    return path;
}

// A number field of /proc/<pid>/status ("VmRSS:", "Threads:"), -1 when absent.
long StatusField(pid_t pid, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
    {
        if (line.rfind(field, 0) == 0)
        {
            return std::stol(line.substr(field.size()));
        }
    }
    return -1;
}

Dizid::Test::CDevSimProcess& Simulator()
{
    return DizidBench::BenchSimulator(&WriteProfile);
}

// Logs every device in; thread t takes devices t, t + 16, ...  Returns the ids.
std::vector<int> LoginAll(Dizid::Test::CDevSimProcess& sim, std::atomic<int>& failures)
{
    std::vector<int> ids(kDevices, -1);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back(
            [&, t]
            {
                for (int i = t; i < kDevices; i += kThreads)
                {
                    const auto& device = sim.Devices()[static_cast<size_t>(i)];
                    const std::string password = "bench-" + device.name.substr(3);
                    ids[static_cast<size_t>(i)] = DEZ_Login_V30(device.address.c_str(), device.port, "admin",
                                                                password.c_str(), nullptr);
                    if (ids[static_cast<size_t>(i)] < 0)
                    {
                        ++failures;
                    }
                }
            });
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    return ids;
}

void BM_ConcurrentLogins256(benchmark::State& state)
{
    auto& sim = Simulator();
    if (!sim.IsRunning() || sim.Devices().size() != kDevices)
    {
        state.SkipWithError("the simulator did not start");
        return;
    }
    DEZ_Init();
    DEZ_SetConnectTime(10000, 0);
    long rss = 0;
    long simThreads = 0;
    std::atomic<int> failures{0};
    for (auto _ : state)
    {
        const std::vector<int> ids = LoginAll(sim, failures);
        state.PauseTiming();
        rss = StatusField(sim.Pid(), "VmRSS:");
        simThreads = StatusField(sim.Pid(), "Threads:");
        for (int id : ids)
        {
            DEZ_Logout_V30(id);
        }
        state.ResumeTiming();
    }
    DEZ_Cleanup();
    if (failures.load() != 0)
    {
        state.SkipWithError("some log-ins failed");
    }
    state.counters["logins_per_s"] =
        benchmark::Counter(static_cast<double>(kDevices), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["sim_rss_KiB"] = static_cast<double>(rss);
    state.counters["sim_threads"] = static_cast<double>(simThreads);
}
BENCHMARK(BM_ConcurrentLogins256)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
} // namespace

BENCHMARK_MAIN();
