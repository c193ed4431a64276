// LAN discovery and the batch add against 256 simulated DVRs: the time until the discovery dialog
// lists all of them, and until a batch of 64 discovered devices is added and logged in, each with
// the UI thread's longest stall meanwhile (its event loop ticks every 5 ms).
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSimulator.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/Alarm/Core/Neighbours/InfoModelAlarmSources.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/Public/Singleton.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Pdisc/Pdisc.h"
#include "platform/Pdisc/PdiscWire.h"
#include "ui/devices/AddDeviceThread.h"
#include "ui/models/ModelManager.h"
#include "ui/pdisc/QtPdisc/QtPdisc.h"
#include "ui/shell/startup/EventLoopStall.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
constexpr int kDevices = 256;
constexpr int kBatch = 64;

// One password for the whole site, as a batch add types one for all.
const DizidBench::tagSimSite kSite("devices-site", "devices-256.xml", kDevices, 3, "DZDEVB", "analog='4'",
                                   "bench-admin");

std::string Name(int i)
{
    return DizidBench::SimDeviceName(i, kSite.digits);
}

struct tagCore
{
    tagCore() : database(DizidBench::BenchFolder("devices-db"), false)
    {
        DEZ_Init();
        DEZ_SetConnectTime(3000, 0);
        Dizid::CSingleton<Dizid::CAlarmMgr>::Instance()->InitAlarmMgr(Dizid::InfoModelAlarmSources(),
                                                                      Dizid::InfoModelAlarmSources());
        Dizid::CSingleton<CModelManager>::Instance()->Clear();
        Dizid::CSingleton<CModelManager>::Instance()->Init();
    }
    ~tagCore()
    {
        Dizid::CSingleton<CModelManager>::Instance()->Clear();
        Dizid::CSingleton<Dizid::CAlarmMgr>::Instance()->UninitAlarmMgr();
        Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->LogoutAll();
        Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->ClearWithoutDB();
        DEZ_Cleanup();
    }
    DizidBench::CBenchDatabase database;
};

Dizid::Test::CDevSimProcess* Site(benchmark::State& state)
{
    auto& sim = DizidBench::BenchSimulator(kSite);
    if (!sim.IsRunning() || sim.Devices().size() != kDevices)
    {
        state.SkipWithError("the simulator did not start");
        return nullptr;
    }
    PDISC_SetInquiryTarget(sim.Control().address.c_str(), Pdisc::kDefaultPort);
    return &sim;
}

void BM_DiscoveryLists256(benchmark::State& state)
{
    if (Site(state) == nullptr)
        return;
    tagCore core;
    qint64 stall = 0;
    bool ok = true;
    for (auto _ : state)
    {
        QElapsedTimer clock;
        clock.start();
        QtPdisc dialog(QtPdisc::FilterEncoder, nullptr);
        const auto loop = StartupTest::RunLoopUntil(
            [&] { return dialog.TableModel()->rowCount() == kDevices; }, std::chrono::seconds(30));
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        ok = ok && loop.done;
        stall = std::max(stall, loop.longestGapMs);
    }
    if (!ok)
        state.SkipWithError("not every device was listed");
    state.counters["ui_longest_stall_ms"] = static_cast<double>(stall);
}
BENCHMARK(BM_DiscoveryLists256)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_BatchAdd64(benchmark::State& state)
{
    Dizid::Test::CDevSimProcess* sim = Site(state);
    if (sim == nullptr)
        return;
    QList<UiPDISC_DEVICE_INFO> records;
    for (int i = 0; i < kBatch; ++i)
    {
        const auto& device = sim->Device(Name(i));
        UiPDISC_DEVICE_INFO record;
        std::memset(&record, 0, sizeof record);
        std::strncpy(record.szIpv4Addr, device.address.c_str(), sizeof record.szIpv4Addr - 1);
        std::strncpy(record.szSerialNo, device.serial.c_str(), sizeof record.szSerialNo - 1);
        record.iPort = device.port;
        records.append(record);
    }
    qint64 stall = 0;
    bool ok = true;
    for (auto _ : state)
    {
        tagCore core;
        QAbstractItemModel* list =
            Dizid::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::DeviceModelId);
        QElapsedTimer clock;
        clock.start();
        CAddDeviceThread worker(records, "admin", "bench-admin", CAddDeviceThread::KindDevice, false);
        int online = 0;
        QObject::connect(&worker, &CAddDeviceThread::SignalAddEnd, &worker,
                         [&](const QList<uint>& added, const QStringList&, bool) { online = added.size(); });
        const auto loop =
            StartupTest::RunLoopUntil([&] { return worker.isFinished() && list->rowCount() == kBatch; },
                                      std::chrono::seconds(60), [&] { worker.start(); });
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        ok = ok && loop.done && online == kBatch;
        stall = std::max(stall, loop.longestGapMs);
    }
    if (!ok)
        state.SkipWithError("not every device was added");
    state.counters["ui_longest_stall_ms"] = static_cast<double>(stall);
}
BENCHMARK(BM_BatchAdd64)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
} // namespace

int main(int argc, char** argv)
{
    return DizidBench::RunWidgetBenchmarks(argc, argv, DizidBench::EDisplay::OffscreenUnlessSet);
}
