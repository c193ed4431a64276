// Cost of WriteLog on the caller's thread and lines per second through the logging
// service, with the file target on (log files in a fresh folder under /tmp).
#include "module/Log/logmodule/LogModule.h"
#include "module/Log/logmodule/LogService.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr int kProducers = 8;

// A typical line: tag, class and operation, a few values (about 100 bytes with its prefix).
int WriteTypicalLine(int i)
{
    return WriteLog(LOG_LEVEL_DBG, __FILE__, __LINE__,
                    "[qa][CDevice::Login] device %s:%d channel %d state %d, %s", "camera-entrance", 8000,
                    i & 31, i & 7, "reconnecting");
}

// One call on the caller's thread, with room in the ring: every 2048 calls the timer
// stops while the writer catches up, so no line is dropped.
void BM_WriteLogCallerCost(benchmark::State& state)
{
    int64_t dropped = 0;
    int i = 0;
    for (auto _ : state)
    {
        if (WriteTypicalLine(i) != 0)
            ++dropped;
        if (++i % 2048 == 0)
        {
            state.PauseTiming();
            GetLogService().WaitWritten(10000);
            state.ResumeTiming();
        }
    }
    GetLogService().WaitWritten(10000);
    state.counters["dropped"] = static_cast<double>(dropped);
}
BENCHMARK(BM_WriteLogCallerCost);

// Eight threads calling WriteLog as fast as they can: what the callers see (accepted and
// dropped lines per second) once the ring is full and the writer sets the pace.
void BM_WriteLogEightThreads(benchmark::State& state)
{
    int64_t accepted = 0;
    int64_t dropped = 0;
    int i = 0;
    for (auto _ : state)
    {
        if (WriteTypicalLine(i++) == 0)
            ++accepted;
        else
            ++dropped;
    }
    state.counters["accepted/s"] =
        benchmark::Counter(static_cast<double>(accepted), benchmark::Counter::kIsRate);
    state.counters["dropped/s"] =
        benchmark::Counter(static_cast<double>(dropped), benchmark::Counter::kIsRate);
    if (state.thread_index() == 0)
        GetLogService().WaitWritten(10000);
}
BENCHMARK(BM_WriteLogEightThreads)->Threads(kProducers)->UseRealTime();

// range(0) threads each hand over range(1) lines, retrying while the ring is full,
// until every line is in the files: sustained lines per second to disk, none lost.
void BM_ThreadsToFileNoneLost(benchmark::State& state)
{
    const int producerCount = static_cast<int>(state.range(0));
    const int linesEach = static_cast<int>(state.range(1));
    for (auto _ : state)
    {
        std::vector<std::thread> producers;
        for (int p = 0; p < producerCount; ++p)
            producers.emplace_back(
                [linesEach]
                {
                    for (int i = 0; i < linesEach; ++i)
                        while (WriteTypicalLine(i) == -4)
                            std::this_thread::yield();
                });
        for (std::thread& producer : producers)
            producer.join();
        GetLogService().WaitWritten(60000);
    }
    state.SetItemsProcessed(state.iterations() * producerCount * linesEach);
}
BENCHMARK(BM_ThreadsToFileNoneLost)
    ->ArgNames({"producers", "lines"})
    ->Args({1, 200000})
    ->Args({kProducers, 25000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    char pattern[] = "/tmp/dizid-bench-log-XXXXXX";
    const char* folder = ::mkdtemp(pattern);
    if (folder == nullptr)
        return 1;
    StartLogService();
    EnableTarget(LOG_TARGET_FILE, folder, 0, 1);
    benchmark::RunSpecifiedBenchmarks();
    DisableTarget(LOG_TARGET_FILE);
    StopLogService(true);
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
