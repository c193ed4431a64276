// The import of 64 simulated DVRs' channels (4 each) into groups from the camera import page:
// one device's "Import to Group" per turn of the UI thread's event loop, with the page shown and
// its picture tree capturing 256 thumbnails in the background.  Reports the time until every
// device has its group of 4 cameras and the UI thread's longest stall meanwhile (target under
// 100 ms).  Import64DevicesStalled: the same with one DVR kept from answering for 2 s per
// request while the page imports (the window must keep painting).  Runs on Qt's offscreen
// platform.
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSimulator.h"
#include "StalledDevice.h"

#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "ui/import/ImportStream.h"
#include "ui/models/ModelManager.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"
#include "ui/shell/startup/EventLoopStall.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace
{
constexpr int kDevices = 64;
constexpr int kChannels = 4;

const DizidBench::tagSimSite kSite("import-site", "import-64.xml", kDevices, 2, "DZIMPORTB",
                                   "analog='" + std::to_string(kChannels) + "'");

std::string Name(int i)
{
    return DizidBench::SimDeviceName(i, kSite.digits);
}

template <typename T>
T& Get()
{
    return *Dizid::CSingleton<T>::Instance();
}

// The devices stored and logged in, eight at a time.
std::vector<Dizid::CHandle<Dizid::CDevice>> AddDevices(Dizid::Test::CDevSimProcess& sim)
{
    std::vector<Dizid::CHandle<Dizid::CDevice>> devices;
    for (int i = 0; i < kDevices; ++i)
    {
        const auto& end = sim.Device(Name(i));
        devices.push_back(Get<Dizid::CDeviceMgr>().CreateDeviceByIP(Name(i), end.address, end.port, "admin",
                                                                    Name(i) + "-admin", ""));
    }
    std::vector<std::thread> workers;
    for (int w = 0; w < 8; ++w)
        workers.emplace_back(
            [&devices, w]
            {
                for (int i = w; i < kDevices; i += 8)
                    devices[i]->Login();
            });
    for (auto& worker : workers)
        worker.join();
    return devices;
}

bool AllImported()
{
    std::vector<Dizid::CHandle<Dizid::CGroup>> groups;
    Get<Dizid::CGroupMgr>().GetAllGroups(groups);
    if (int(groups.size()) < kDevices)
        return false;
    for (const auto& group : groups)
        if (group->GetAllStreamLSHs().size() < kChannels)
            return false;
    return true;
}

void RunImport64Devices(benchmark::State& state, bool stalledDevice)
{
    auto& sim = DizidBench::BenchSimulator(kSite);
    if (!sim.IsRunning() || sim.Devices().size() != kDevices)
        return state.SkipWithError("the simulator did not start");
    DEZ_Init();
    DEZ_SetConnectTime(3000, 0);
    bool ok = true;
    qint64 stall = 0;
    qint64 importStall = 0;
    for (auto _ : state)
    {
        DizidBench::CBenchDatabase database(DizidBench::BenchFolder("import-db"), false);
        Dizid::CChanelPicture::SetPictureDir(DizidBench::BenchFolder("import-pictures") + "/");
        Get<Dizid::CSystemCfgMgr>().InitSystemMgr();
        Get<Dizid::CUserMgr>().InitUserMgr();
        Get<Dizid::CUserMgr>().RegisterSuperAdmin("root", "rootpw");
        Get<Dizid::CLocalLogMgr>().InitLocalLogMgr();
        CBusinessInterfaceMgr notices;
        const auto devices = AddDevices(sim);
        Get<CModelManager>().Init();
        {
            const DizidBench::CStalledDevice stalled(sim, Name(5), 2000, stalledDevice);
            CImportStream page(nullptr);
            page.resize(1062, 749);
            page.show();
            int next = 0;
            qint64 longestImport = 0;
            QTimer importer;
            QObject::connect(&importer, &QTimer::timeout, &page,
                             [&]
                             {
                                 if (next >= kDevices)
                                     return;
                                 QElapsedTimer one;
                                 one.start();
                                 page.ImportDeviceToGroup(devices[next++]);
                                 longestImport = std::max(longestImport, one.elapsed());
                             });
            QElapsedTimer clock;
            clock.start();
            // Watched from a thread of its own: reading the groups takes the group manager's
            // lock, which the import holds while it writes, and the UI thread must not wait for it
            // on the benchmark's account.
            std::atomic<bool> imported{false};
            std::atomic<bool> watching{true};
            std::thread watcher(
                [&imported, &watching]
                {
                    while (watching && !imported)
                    {
                        imported = AllImported();
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    }
                });
            const auto loop =
                StartupTest::RunLoopUntil([&imported] { return imported.load(); }, std::chrono::minutes(2),
                                          [&importer] { importer.start(0); });
            watching = false;
            watcher.join();
            state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
            ok = ok && loop.done;
            stall = std::max(stall, loop.longestGapMs);
            importStall = std::max(importStall, longestImport);
            page.OnClose();
        }
        Get<CModelManager>().Clear();
        Get<Dizid::CLocalLogMgr>().UninitLocalLogMgr();
        Get<Dizid::CUserMgr>().UninitUserMgr();
        Get<Dizid::CSystemCfgMgr>().UninitSystemMgr();
        Get<Dizid::CGroupMgr>().ClearWithoutDB();
        Get<Dizid::CDeviceMgr>().LogoutAll();
        Get<Dizid::CDeviceMgr>().ClearWithoutDB();
        std::filesystem::remove_all(DizidBench::BenchFolder("import-pictures"));
    }
    DEZ_Cleanup();
    if (!ok)
        state.SkipWithError("not every device was imported");
    state.counters["ui_longest_stall_ms"] = static_cast<double>(stall);
    state.counters["longest_import_ms"] = static_cast<double>(importStall);
}

void BM_Import64Devices(benchmark::State& state)
{
    RunImport64Devices(state, false);
}
BENCHMARK(BM_Import64Devices)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

void BM_Import64DevicesStalled(benchmark::State& state)
{
    RunImport64Devices(state, true);
}
BENCHMARK(BM_Import64DevicesStalled)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
} // namespace

int main(int argc, char** argv)
{
    return DizidBench::RunWidgetBenchmarks(argc, argv, DizidBench::EDisplay::OffscreenUnlessSet);
}
