// The device manager's start-up load of 256 devices with 1024 channels from the database, and the
// log-in of all of them against the simulator: one after the other (the manager's LoginAll) and
// from 16 threads (as the start-up log-in threads do).
#include "BenchDatabase.h"
#include "BenchSimulator.h"

#include "module/InfoMgr/DataProcess/ChannelDataProcess.h"
#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kDevices = 256;
constexpr int kChannelsPerDevice = 4;
constexpr int kThreads = 16;

Dizid::CDeviceMgr& Devices()
{
    return *Dizid::CSingleton<Dizid::CDeviceMgr>::Instance();
}

std::string BenchFolder(const char* name)
{
    return "/tmp/dizid-bench-" + std::string(name) + "-" + std::to_string(::getpid());
}

// 256 stored devices, each with its 4 analog channel rows, as after a first log-in.
void StoreDevices()
{
    for (int i = 0; i < kDevices; ++i)
    {
        Dizid::tagDeviceData device;
        Dizid::SetText(device.Name, "dvr" + std::to_string(i));
        Dizid::SetText(device.Address, "127.0.0." + std::to_string(i));
        Dizid::SetText(device.UserName, "admin");
        device.RealChanNum = kChannelsPerDevice;
        Dizid::CDeviceDataProcess::InsertInto(device);
        std::vector<Dizid::tagChannelData> channels(kChannelsPerDevice);
        for (int c = 0; c < kChannelsPerDevice; ++c)
        {
            Dizid::SetText(channels[c].Name, "Camera0" + std::to_string(c + 1));
            channels[c].DeviceLSH = device.LSH;
            channels[c].ChannelNo = static_cast<uint32_t>(c + 1);
        }
        Dizid::CChannelDataProcess::InsertAll(channels);
    }
}

void BM_StartupLoad256Devices(benchmark::State& state)
{
    DizidBench::CBenchDatabase database(BenchFolder("startup"), false);
    StoreDevices();
    std::size_t channels = 0;
    for (auto _ : state)
    {
        Devices().InitDeviceMgr();
        state.PauseTiming();
        std::vector<Dizid::CHandle<Dizid::CDevice>> devices;
        Devices().GetAllDevices(devices);
        channels = 0;
        for (const auto& device : devices)
        {
            std::vector<Dizid::CHandle<Dizid::CChannel>> list;
            device->GetAllChannels(list);
            channels += list.size();
        }
        Devices().ClearWithoutDB();
        state.ResumeTiming();
    }
    if (channels != kDevices * kChannelsPerDevice)
        state.SkipWithError("the devices did not load their channels");
    state.counters["channels"] = static_cast<double>(channels);
}
BENCHMARK(BM_StartupLoad256Devices)->Unit(benchmark::kMillisecond)->Iterations(10);

std::string WriteProfile()
{
    const std::string folder = BenchFolder("site");
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/site-256.xml";
    std::ofstream file(path);
    file << "<site>\n";
    for (int i = 0; i < kDevices; ++i)
    {
        file << "  <device name='dvr" << i << "' type='DVR' serial='DZBENCH" << i << "' analog='"
             << kChannelsPerDevice << "' alarmIn='4'>\n    <user name='admin' password='bench-" << i
             << "'/>\n  </device>\n";
    }
    file << "</site>\n";
    return path;
}

Dizid::Test::CDevSimProcess& Simulator()
{
    return DizidBench::BenchSimulator(&WriteProfile);
}

// The 256 simulated devices registered by address; their channels are created at the first
// log-in, which runs before timing starts.
bool RegisterAndFirstLogin(Dizid::Test::CDevSimProcess& sim)
{
    for (const auto& device : sim.Devices())
    {
        Devices().CreateDeviceByIP(device.name, device.address, device.port, "admin",
                                   "bench-" + device.name.substr(3), "");
    }
    const bool all = Devices().LoginAll();
    Devices().LogoutAll();
    return all;
}

void LoginBenchmark(benchmark::State& state, const std::function<bool()>& loginAll)
{
    auto& sim = Simulator();
    if (!sim.IsRunning() || sim.Devices().size() != kDevices)
    {
        state.SkipWithError("the simulator did not start");
        return;
    }
    DizidBench::CBenchDatabase database(BenchFolder("login"), false);
    DEZ_Init();
    DEZ_SetConnectTime(10000, 0);
    bool ok = RegisterAndFirstLogin(sim);
    for (auto _ : state)
    {
        ok = loginAll() && ok;
        state.PauseTiming();
        Devices().LogoutAll();
        state.ResumeTiming();
    }
    Devices().ClearWithoutDB();
    DEZ_Cleanup();
    if (!ok)
        state.SkipWithError("some log-ins failed");
    state.counters["devices_per_s"] =
        benchmark::Counter(static_cast<double>(kDevices), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_LoginAll256Sequential(benchmark::State& state)
{
    LoginBenchmark(state, [] { return Devices().LoginAll(); });
}
BENCHMARK(BM_LoginAll256Sequential)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_Login256From16Threads(benchmark::State& state)
{
    LoginBenchmark(state,
                   []
                   {
                       std::vector<Dizid::CHandle<Dizid::CDevice>> devices;
                       Devices().GetAllDevices(devices);
                       std::atomic<int> failures{0};
                       std::vector<std::thread> threads;
                       for (int t = 0; t < kThreads; ++t)
                       {
                           threads.emplace_back(
                               [&, t]
                               {
                                   for (std::size_t i = static_cast<std::size_t>(t); i < devices.size();
                                        i += kThreads)
                                   {
                                       if (!devices[i]->Login())
                                           ++failures;
                                   }
                               });
                       }
                       for (auto& thread : threads)
                           thread.join();
                       return failures.load() == 0;
                   });
}
BENCHMARK(BM_Login256From16Threads)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
} // namespace

BENCHMARK_MAIN();
