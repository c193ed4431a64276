// The record search of 30 days of one channel with many short recordings (a recording plan of
// 2-minute slots: about 20,000 recordings, so the search runs in several passes of the device's
// 4,000), against the simulator; and the calendar's question over the same 30 days.
#include "BenchSimulator.h"

#include "module/Playback/Private/SearchSdk.h"
#include "module/Playback/RemoteFindFileDatas.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
constexpr long kDays = 30;
std::atomic<int> g_passes{0};

std::string WriteProfile()
{
    const std::string folder = "/tmp/dizid-bench-search-" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/search-site.xml";
    std::ofstream file(path);
    file << "<site>\n  <device name='dvr1' type='DVR' serial='DZBENCHSEARCH1' analog='4' alarmIn='2'>\n"
            "    <user name='admin' password='bench-search'/>\n"
            "    <recording slotSeconds='120' days='30' continuous='70' motion='25' alarm='5'/>\n"
            "  </device>\n</site>\n";
    return path;
}

// Counts the passes: every opening of a record search is one.
int CountingFindFile(int userID, const DEZ_FILECOND* condition)
{
    ++g_passes;
    return DEZ_FindFile_V30(userID, condition);
}

class CPassCounter
{
public:
    CPassCounter() : m_calls(Dizid::DeviceSearchSdk())
    {
        m_calls.findFile = &CountingFindFile;
        Dizid::InstallSearchSdk(&m_calls);
    }
    ~CPassCounter() { Dizid::InstallSearchSdk(nullptr); }

private:
    Dizid::tagSearchSdk m_calls;
};

int LoginOnce(benchmark::State& state)
{
    auto& sim = DizidBench::BenchSimulator(&WriteProfile);
    if (!sim.IsRunning())
    {
        state.SkipWithError("the simulator did not start");
        return -1;
    }
    DEZ_Init();
    DEZ_SetConnectTime(10000, 0);
    const auto& device = sim.Device("dvr1");
    const int userID = DEZ_Login_V30(device.address.c_str(), device.port, "admin", "bench-search", nullptr);
    if (userID < 0)
        state.SkipWithError("log-in failed");
    return userID;
}

void BM_SearchThirtyDaysOfAChannel(benchmark::State& state)
{
    const int userID = LoginOnce(state);
    if (userID < 0)
        return;
    CPassCounter counter;
    Dizid::CRemoteFindFile search;
    std::vector<Dizid::CPlaybackFile*> files;
    const long now = static_cast<long>(std::time(nullptr));
    g_passes = 0;
    bool ok = true;
    for (auto _ : state)
    {
        ok = search.FindRocordFiles(files, userID, 1, {}, false, now - kDays * 86400, now, DEZ_RECTYPE_ALL,
                                    Dizid::LockedType::All, "") &&
             ok;
        benchmark::DoNotOptimize(files.data());
    }
    if (!ok)
        state.SkipWithError("a search failed");
    state.counters["recordings"] = static_cast<double>(files.size());
    state.counters["passes"] = static_cast<double>(g_passes.load()) / static_cast<double>(state.iterations());
    state.counters["recordings/s"] =
        benchmark::Counter(static_cast<double>(files.size()), benchmark::Counter::kIsIterationInvariantRate);
    DEZ_Logout_V30(userID);
}
BENCHMARK(BM_SearchThirtyDaysOfAChannel)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CalendarOfThirtyDays(benchmark::State& state)
{
    const int userID = LoginOnce(state);
    if (userID < 0)
        return;
    Dizid::CRemoteFindFileDatas calendar;
    std::vector<long> days;
    const long now = static_cast<long>(std::time(nullptr));
    for (auto _ : state)
    {
        calendar.FindFileExistedDates(days, userID, 2, now - kDays * 86400, now, DEZ_RECTYPE_ALL,
                                      Dizid::LockedType::All, "");
        benchmark::DoNotOptimize(days.data());
    }
    state.counters["days"] = static_cast<double>(days.size());
    DEZ_Logout_V30(userID);
}
BENCHMARK(BM_CalendarOfThirtyDays)->Unit(benchmark::kMillisecond)->Iterations(10);
} // namespace

BENCHMARK_MAIN();
