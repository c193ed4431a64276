// The NVR configuration dialog on fake record calls: opening it and visiting its ten pages, and
// a device-log search of 10 000 entries (normal and SMART) until the Log page shows the last
// one; each with the UI thread's longest pause meanwhile.  Targets: 2 s for the pages, 3 s for
// the log, pauses under 100 ms.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "BenchDatabase.h"
#include "BenchMain.h"
#include "UiPause.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "ui/configkit/KitFixture.h"
#include "ui/nvrconfig/NvrConfigForms.h"
#include "ui/nvrconfig/NvrFixture.h"

namespace
{
const int kLogEntries = 10000;
const int kSmartEntries = 1000;

struct CSite
{
    DizidBench::CBenchDatabase database{
        (std::filesystem::temp_directory_path() / "dizid-bench-nvrconfig").string(), false};
    CSite()
    {
        Dizid::CSingleton<Dizid::CUserMgr>::Instance()->InitUserMgr();
        Dizid::CSingleton<Dizid::CUserMgr>::Instance()->RegisterSuperAdmin("root", "rootpw12");
        Dizid::CSingleton<Dizid::CUserMgr>::Instance()->Login("root", "rootpw12");
    }
    ~CSite() { Dizid::CSingleton<Dizid::CUserMgr>::Instance()->UninitUserMgr(); }
};

CSite& Site()
{
    static CSite site;
    return site;
}

// The application shows its main window before this dialog can open: Qt's fonts and style are
// loaded by then, so their one-time start is not the dialog's pause.
void ShowMainWindowStandIn(QWidget& window)
{
    new QPushButton(QStringLiteral("Dizid"), &window);
    window.show();
    QCoreApplication::processEvents();
}

void BM_OpenAndVisitPages(benchmark::State& state)
{
    Site();
    QWidget mainWindow;
    ShowMainWindowStandIn(mainWindow);
    DizidTest::CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 202, 1, 32);
    qint64 longest = 0;
    double constructMs = 0; // the slowest construction: one lump on the UI thread
    for (auto _ : state)
    {
        NvrTest::tagRebootLog log;
        longest = std::max(longest, DizidBench::LongestUiPause(
                                        [&]
                                        {
                                            QElapsedTimer clock;
                                            clock.start();
                                            CNVRConfig dialog(nullptr, KitTest::Bind(fake), log.Actions(),
                                                              NvrTest::FileCalls(log));
                                            constructMs =
                                                std::max(constructMs, double(clock.nsecsElapsed()) / 1e6);
                                            dialog.m_iUserID = NvrTest::s_nUser;
                                            dialog.ShowDeviceInfo();
                                            dialog.show();
                                            for (int page = 0; page < CNVRConfig::PageCount; ++page)
                                            {
                                                dialog.Form()->m_pListWidget->setCurrentRow(page);
                                                QCoreApplication::processEvents();
                                            }
                                            if (!dialog.IsPageLoaded(CNVRConfig::Log))
                                                state.SkipWithError("a page did not load");
                                        }));
    }
    state.counters["construct_ms"] = constructMs;
    state.counters["longest_ui_pause_ms"] = static_cast<double>(longest);
}
BENCHMARK(BM_OpenAndVisitPages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_LogSearchToLastPage(benchmark::State& state)
{
    Site();
    DizidTest::CFakeConfigSdk fake;
    NvrTest::SeedNvr(fake, 202, 1, 4);
    NvrTest::tagRebootLog log;
    NvrTest::tagLogScript script;
    CNVRConfig dialog(nullptr, KitTest::Bind(fake), log.Actions(), NvrTest::FileCalls(log), script.Calls());
    dialog.m_iUserID = NvrTest::s_nUser;
    dialog.ShowDeviceInfo();
    dialog.show();
    dialog.Form()->m_pListWidget->setCurrentRow(CNVRConfig::Log);
    QTableWidget* table = dialog.Form()->m_pLogTreeView;
    qint64 longest = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        {
            std::lock_guard<std::mutex> lock(script.mutex);
            script.entries.clear();
            script.reads.clear();
            for (int index = 0; index < kLogEntries; ++index)
            {
                const int second = index * 7;
                const DEZ_LOG_V30 entry =
                    NvrTest::LogEntry(second / 3600 % 24, second / 60 % 60, second % 60, 3, 0x50);
                script
                    .entries[index < kSmartEntries ? NvrTest::s_nSmartLogHandle : NvrTest::s_nNormalLogHandle]
                    .push_back(entry);
            }
        }
        state.ResumeTiming();
        longest = std::max(longest, DizidBench::LongestUiPause(
                                        [&]
                                        {
                                            dialog.QueryRemoteLog();
                                            DizidBench::RunEventsUntil(
                                                [table] { return table->rowCount() >= kLogEntries; }, 60000);
                                        }));
        if (table->rowCount() != kLogEntries)
            state.SkipWithError("the Log page does not show every entry");
    }
    state.counters["longest_ui_pause_ms"] = static_cast<double>(longest);
}
BENCHMARK(BM_LogSearchToLastPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return DizidBench::RunWidgetBenchmarks(argc, argv, DizidBench::EDisplay::OffscreenUnlessSet);
}
