// The recording store with 16 simultaneous recordings of a generated main
// stream (1280x720, 25 fps, G.711 sound), each fed from its own thread in the
// chunks a connection delivers, as fast as the store takes them.  One
// iteration records the whole stream once per recording (16 files).
//
// Reported per iteration: the stream's own bit rate, the bytes written per
// second, how many times faster than real time the 16 streams were stored,
// and the CPU the store needs for 16 live streams (CPU seconds per second of
// stream: 0.05 means 5 % of one core).
#include "platform/RecStore/RecStore.h"
#include "platform/StreamFormat/TestSourceEncoder.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace
{
constexpr int kRecordings = 16;
constexpr int kFrameRate = 25;
constexpr int kFrames = 10 * kFrameRate;
constexpr std::size_t kChunk = 8 * 1024;
constexpr std::int64_t kStartWallUs = 1700000000000000LL;

const std::vector<std::uint8_t>& MainStream()
{
    static const std::vector<std::uint8_t> stream = []
    {
        StreamFormat::tagTestSourceConfig config;
        config.width = 1280;
        config.height = 720;
        config.frameRate = kFrameRate;
        config.gopFrames = 50;
        return StreamFormat::BuildTestStream(config, kStartWallUs, kFrames);
    }();
    return stream;
}

std::atomic<std::uint64_t> g_bytesWritten{0};

int CountClosedFiles(unsigned int type, char* data, unsigned int /*length*/, void* /*user*/)
{
    if (type == RECSTORE_MSG_FILE_CLOSED)
        g_bytesWritten += reinterpret_cast<const tagStoreFileRecord*>(data)->ullFileSize;
    return 1;
}

double CpuSeconds()
{
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void Record(CRecStore& store, int number)
{
    const std::vector<std::uint8_t>& stream = MainStream();
    const std::string key = "10.0.0." + std::to_string(number) + "_8000_1_" + std::to_string(number) + "_-1";
    store.StartStore(key.c_str(), nullptr, nullptr);
    store.InputStoreData(key.c_str(), RECSTORE_DATA_HEADER, stream.data(), 40, nullptr);
    for (std::size_t at = 40; at < stream.size(); at += kChunk)
        store.InputStoreData(key.c_str(), 2, stream.data() + at,
                             static_cast<unsigned int>(std::min(kChunk, stream.size() - at)), nullptr);
    store.StopStore(key.c_str(), nullptr);
}

void BM_RecStore16MainStreams(benchmark::State& state)
{
    const std::vector<std::uint8_t>& stream = MainStream();
    const double streamSeconds = static_cast<double>(kFrames) / kFrameRate;
    const std::string folder = "/tmp/dizid-bench-recstore-" + std::to_string(::getpid());
    CRecStore* store = nullptr;
    NewRecStoreClass(&store);
    tagStoreInfo info; // as the recorder sets the store up
    info.nMaxRecordings = 64;
    info.byOverwrite = 1;
    info.pfnMessage = &CountClosedFiles;
    info.AddFolder(folder.c_str());
    info.nFileSizeGiB = 1;
    info.nFreeSpaceMiB = 1024;
    info.byDayFolders = 1;
    if (!store->InitStore(&info))
    {
        state.SkipWithError("the store cannot be set up");
        return;
    }

    double wallSeconds = 0;
    double cpuSeconds = 0;
    g_bytesWritten = 0;
    for (auto _ : state)
    {
        const double cpuBefore = CpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> feeders;
        for (int i = 0; i < kRecordings; ++i)
            feeders.emplace_back(Record, std::ref(*store), i);
        for (std::thread& feeder : feeders)
            feeder.join();
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpuSeconds += CpuSeconds() - cpuBefore;

        state.PauseTiming();
        std::error_code ignored;
        for (const auto& day : std::filesystem::directory_iterator(folder, ignored))
        {
            if (day.is_directory())
                std::filesystem::remove_all(day.path(), ignored);
        }
        state.ResumeTiming();
    }
    DelRecStoreClass(&store);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);

    const double iterations = static_cast<double>(state.iterations());
    state.counters["stream_Mbit_per_s"] = static_cast<double>(stream.size()) * 8 / streamSeconds / 1e6;
    state.counters["written_MB_per_s"] = static_cast<double>(g_bytesWritten.load()) / wallSeconds / 1e6;
    state.counters["x_realtime"] = streamSeconds * iterations / wallSeconds;
    state.counters["cpu_s_per_s_of_16_streams"] = cpuSeconds / (streamSeconds * iterations);
}
} // namespace

BENCHMARK(BM_RecStore16MainStreams)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

BENCHMARK_MAIN();
