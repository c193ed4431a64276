// The local log queue: what adding an entry costs the caller's thread, how many
// write passes a burst of 10000 entries from 8 threads needs to reach the database,
// and how long the pass that writes them holds the database.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "BenchDatabase.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"

using namespace Dizid;

namespace
{

const int kBurst = 10000;
const int kBurstThreads = 8;
const uint32_t kNone = 0xFFFFFFFFu;

tagLocalLogMgrOptions Options(unsigned intervalMs)
{
    tagLocalLogMgrOptions options;
    options.passIntervalMs = intervalMs;
    options.retentionDays = [] { return 30u; };
    return options;
}

// The database and a writer running at its normal cadence (a pass every second).
struct CRunningLog
{
    DizidBench::CBenchDatabase database{
        (std::filesystem::temp_directory_path() / "dizid-bench-locallog").string(), false};
    CLocalLogMgr log{Options(1000)};
    CRunningLog() { log.InitLocalLogMgr(); }
    ~CRunningLog() { log.UninitLocalLogMgr(); }
};

CRunningLog& Running()
{
    static CRunningLog running;
    return running;
}

void AddOne(CLocalLogMgr& log, int i)
{
    log.AddOperationLog(1, 2, 3, 1700000000 + i, tagOperationLog::LogTypes(204), "Snapshot: camera-entrance",
                        1, true, static_cast<uint32_t>(i), false, kNone);
}

// 10000 entries queued by 8 threads at once: the write passes that took them until
// all were in the database, and the time from the first add to the last row stored.
void BM_BurstReachesDatabase(benchmark::State& state)
{
    CLocalLogMgr& log = Running().log;
    std::vector<double> passes;
    for (auto _ : state)
    {
        uint64_t passesBefore = log.GetWritePassCount();
        uint64_t target = log.GetWrittenCommandCount() + log.GetQueuedCount() + kBurst;
        std::vector<std::thread> adders;
        for (int t = 0; t < kBurstThreads; ++t)
        {
            adders.emplace_back(
                [&log, t]
                {
                    for (int i = 0; i < kBurst / kBurstThreads; ++i)
                        AddOne(log, t * kBurst + i);
                });
        }
        for (std::thread& adder : adders)
            adder.join();
        while (log.GetWrittenCommandCount() < target)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        passes.push_back(static_cast<double>(log.GetWritePassCount() - passesBefore));
    }
    state.counters["passes_mean"] = std::accumulate(passes.begin(), passes.end(), 0.0) / passes.size();
    state.counters["passes_max"] = *std::max_element(passes.begin(), passes.end());
}
BENCHMARK(BM_BurstReachesDatabase)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// One write pass of 10000 queued entries: the time the pass holds the database.
void BM_WritePassOf10000(benchmark::State& state)
{
    // The same database as the running writer, which stays idle meanwhile.
    Running();
    CLocalLogMgr log(Options(1000));
    for (auto _ : state)
    {
        state.PauseTiming();
        for (int i = 0; i < kBurst; ++i)
            AddOne(log, i);
        state.ResumeTiming();
        log.ExecuteCmd();
    }
    state.SetItemsProcessed(state.iterations() * kBurst);
}
BENCHMARK(BM_WritePassOf10000)->Unit(benchmark::kMillisecond);

// What an Add call costs the thread that makes it (no database access on that
// thread).  Each thread adds a fixed number of entries to a writer that is not
// started, so the queue stays bounded; they are dropped with it.
CLocalLogMgr* g_pQueueOnly = nullptr;

void BM_AddOperationLog(benchmark::State& state)
{
    if (state.thread_index() == 0)
        g_pQueueOnly = new CLocalLogMgr(Options(1000));
    int i = 0;
    for (auto _ : state)
    {
        AddOne(*g_pQueueOnly, ++i);
    }
    // Wall time of one call as its own thread sees it, waits for the queue lock included.
    state.counters["caller_ns_per_call"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 1e-9,
        benchmark::Counter::kIsRate | benchmark::Counter::kAvgThreads | benchmark::Counter::kInvert);
    if (state.thread_index() == 0)
    {
        delete g_pQueueOnly;
        g_pQueueOnly = nullptr;
    }
}
BENCHMARK(BM_AddOperationLog)->Threads(1)->Threads(8)->Iterations(50000)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
