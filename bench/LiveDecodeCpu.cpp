// CPU per decoded live stream through the SDK and the player (no window), beside
// ffmpeg decoding the same stream data with the same threads (slice threads, as
// many as the machine has), and the simulator's CPU while it serves them.
//
// Each run opens N streams and lets them settle; for kWindowSeconds it measures
// this process's CPU (SDK receiving and player decoding) and the simulator's,
// and keeps every stream's data from its next key frame on.  Those data are then
// decoded by N ffmpeg processes at once, paced in real time (-re) as the live
// streams are, with their CPU read from the kernel.
//
// Counters: sdk_player_pct and ffmpeg_pct, % of one core per stream; ratio, CPU
// per frame of SDK + player over ffmpeg's; received_fps and shown_fps, frames
// received and pictures shown per stream and second; simulator_pct, % of one
// core the simulator used for all N streams.
#include "LiveBenchSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <sys/wait.h>

namespace
{
constexpr int kWindowSeconds = 10;
constexpr int kSettleMs = 2500;
constexpr double kFrameRate = 25.0;

// Decodes each file with one ffmpeg process, all at once; their CPU seconds.
double FfmpegCpuSeconds(const std::vector<std::string>& files)
{
    std::vector<pid_t> children;
    for (const auto& file : files)
    {
        const pid_t pid = ::fork();
        if (pid == 0)
        {
            ::execlp("ffmpeg", "ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-threads", "0",
                     "-thread_type", "slice", "-re", "-f", "mpegts", "-i", file.c_str(), "-f", "null", "-",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        children.push_back(pid);
    }
    double seconds = 0;
    for (const pid_t pid : children)
    {
        int status = 0;
        rusage usage{};
        if (pid > 0 && ::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) &&
            WEXITSTATUS(status) == 0)
        {
            seconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        }
        else
        {
            return -1;
        }
    }
    return seconds;
}

std::vector<std::string> WriteCaptures(const std::vector<std::unique_ptr<LiveBench::tagStreamSlot>>& slots)
{
    std::vector<std::string> files;
    for (size_t i = 0; i < slots.size(); ++i)
    {
        const std::string path =
            "/tmp/dizid-livebench-" + std::to_string(::getpid()) + "-" + std::to_string(i) + ".ts";
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(slots[i]->capture.data()),
                   static_cast<std::streamsize>(slots[i]->capture.size()));
        files.push_back(path);
    }
    return files;
}

void DecodeStreams(benchmark::State& state, bool sub)
{
    const int count = static_cast<int>(state.range(0));
    auto& sim = LiveBench::Simulator();
    LiveBench::WarmUp(sub);
    for (auto _ : state)
    {
        auto slots = LiveBench::OpenShowing(count, sub);
        if (slots.empty())
        {
            state.SkipWithError("the streams did not start");
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kSettleMs));

        size_t picturesBefore = 0;
        size_t framesBefore = 0;
        for (auto& slot : slots)
        {
            picturesBefore += slot->viewer.Pictures();
            framesBefore += slot->frames;
            slot->capturing = true;
        }
        const double ownBefore = LiveBench::OwnCpuSeconds();
        const double simBefore = LiveBench::ProcessCpuSeconds(sim.Pid());
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(kWindowSeconds));
        const double own = LiveBench::OwnCpuSeconds() - ownBefore;
        const double simulator = LiveBench::ProcessCpuSeconds(sim.Pid()) - simBefore;
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        size_t pictures = 0;
        size_t frames = 0;
        size_t captured = 0;
        for (auto& slot : slots)
        {
            slot->capturing = false;
            pictures += slot->viewer.Pictures();
            frames += slot->frames;
            captured += slot->capturedFrames;
        }
        pictures -= picturesBefore;
        frames -= framesBefore;
        LiveBench::StopStreams(slots);

        const auto files = WriteCaptures(slots);
        const double ffmpeg = FfmpegCpuSeconds(files);
        for (const auto& file : files)
        {
            std::remove(file.c_str());
        }
        if (ffmpeg < 0)
        {
            state.SkipWithError("ffmpeg failed");
            break;
        }
        const double ownPerFrame = own / static_cast<double>(frames);
        const double ffmpegPerFrame = ffmpeg / static_cast<double>(captured);
        state.counters["sdk_player_pct"] = 100.0 * ownPerFrame * kFrameRate;
        state.counters["ffmpeg_pct"] = 100.0 * ffmpegPerFrame * kFrameRate;
        state.counters["ratio"] = ownPerFrame / ffmpegPerFrame;
        state.counters["received_fps"] = static_cast<double>(frames) / elapsed / count;
        state.counters["shown_fps"] = static_cast<double>(pictures) / elapsed / count;
        state.counters["simulator_pct"] = 100.0 * simulator / elapsed;
    }
}

void SubStreams(benchmark::State& state)
{
    DecodeStreams(state, true);
}

void MainStreams(benchmark::State& state)
{
    DecodeStreams(state, false);
}
} // namespace

BENCHMARK(SubStreams)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Arg(64)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK(MainStreams)->Arg(1)->Arg(4)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

BENCHMARK_MAIN();
