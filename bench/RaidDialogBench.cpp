// The RAID management dialog on a fake device of 16 disks, 8 arrays and 128 virtual disks:
// opening it and visiting its four tabs, with the UI thread's longest pause meanwhile (targets
// 500 ms, pauses under 100 ms); and 500 pictures exported into a local folder from a fake
// device (target 10 s).  Offscreen unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "BenchMain.h"
#include "UiPause.h"
#include "module/InfoMgr/CapabilitySet/Documents/RAID.h"
#include "ui/encoderconfig/storage/ExportPicture.h"
#include "ui/encoderconfig/storage/RaidConfigDlg.h"
#include "ui/encoderstorage/FakeRaidSdk.h"
#include "ui_RaidConfigDlg.h"

namespace
{
using DizidBench::LongestUiPause;

bool WaitUntil(const std::function<bool()>& done, int milliseconds = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// 16 disks: two per array as members of 8 RAID1 arrays; 128 virtual disks, 16 per array.
std::shared_ptr<DizidTest::tagFakeRaid> FullDevice()
{
    auto raid = std::make_shared<DizidTest::tagFakeRaid>();
    raid->arrays.count = 8;
    for (uint16_t a = 0; a < 8; ++a)
    {
        tagDEZ_ARRAY_INFO& array = raid->arrays.entries[a];
        array.arrayNumber = a;
        array.raidType = 2;
        array.capacityLow = 1u << 30;
        std::snprintf(array.arrayName, sizeof array.arrayName, "array%u", a + 1u);
        array.diskCount = 2;
        array.backgroundTask.taskProgress = 0xFFFF;
        for (uint16_t m = 0; m < 2; ++m)
        {
            PhysicalDiskEntry& disk = raid->disks.entries[raid->disks.count++];
            disk.diskNumber = static_cast<uint16_t>(a * 2 + m);
            disk.diskType = 3;
            disk.arrayNumber = a;
            disk.capacityLow = 1u << 30;
            array.diskNumbers[m] = disk.diskNumber;
        }
    }
    raid->virtualDisks->count = 128;
    for (uint16_t v = 0; v < 128; ++v)
    {
        VirtualDiskEntry& vd = raid->virtualDisks->entries[v];
        vd.vdNumber = v;
        vd.arrayNumber = static_cast<uint16_t>(v / 16);
        vd.raidType = 2;
        vd.capacityLow = 1u << 26;
        std::snprintf(vd.vdName, sizeof vd.vdName, "vd%u", v + 1u);
        vd.backgroundTask.taskProgress = 0xFFFF;
    }
    raid->adapter.version[0] = 2;
    return raid;
}

void BM_RaidDialogTabs(benchmark::State& state)
{
    auto raid = FullDevice();
    Dizid::RAID capability;
    capability.supported = true;
    capability.RaidMode.SetValue({1, 2, 5});
    capability.AdapterUpgrade.SetValue({1});
    qint64 longest = 0;
    for (auto _ : state)
    {
        longest = std::max(longest, LongestUiPause(
                                        [&]
                                        {
                                            CRaidConfigDlg dialog(3, nullptr, raid->Sdk(raid));
                                            dialog.SetRaidCapability(&capability, 0);
                                            dialog.SetSupportRaidType(0x1FF);
                                            dialog.show();
                                            for (int tab = CRaidConfigDlg::PhysicalDiskTab;
                                                 tab <= CRaidConfigDlg::AdapterTab; ++tab)
                                            {
                                                dialog.Ui().m_pRaidConfigTableWgt->setCurrentIndex(tab);
                                                WaitUntil([&] { return !dialog.IsBusy(); });
                                            }
                                        }));
    }
    state.counters["ui_longest_pause_ms"] = static_cast<double>(longest);
}
BENCHMARK(BM_RaidDialogTabs)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Export500Pictures(benchmark::State& state)
{
    std::vector<Dizid::CPictureFile> pictures;
    for (int i = 0; i < 500; ++i)
        pictures.emplace_back("P" + std::to_string(i), 1765800000L + i, 200000u, 255, "");
    const QByteArray jpeg(200000, '\x5A');
    for (auto _ : state)
    {
        QTemporaryDir folder;
        CExportPicture dialog(pictures, 500LL * 200000, 3, "10.0.0.5", "Camera 01", nullptr,
                              [&jpeg](int, const std::string&, uint64_t, QByteArray& bytes)
                              {
                                  bytes = jpeg;
                                  return true;
                              });
        dialog.findChild<QComboBox*>("m_pFilePath")->addItem(folder.path());
        dialog.OnStartExport();
        if (!WaitUntil([&] { return !dialog.IsExporting(); }, 60000))
            state.SkipWithError("the export did not end");
    }
}
BENCHMARK(BM_Export500Pictures)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

int main(int argc, char** argv)
{
    return DizidBench::RunWidgetBenchmarks(argc, argv, DizidBench::EDisplay::OffscreenUnlessSet);
}
