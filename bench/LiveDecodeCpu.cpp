// CPU per decoded live stream through the SDK and the player (no window), beside
// ffmpeg decoding the same stream data (paced: slice threads, as many as the machine has;
// unpaced and looped: "-threads 1", the bare decode), and the simulator's CPU while it serves them.
//
// Each run opens N streams and lets them settle; for kWindowSeconds it measures
// this process's CPU (SDK receiving and player decoding) and the simulator's,
// and keeps every stream's data from its next key frame on.  Those data are then
// decoded by N ffmpeg processes at once, paced in real time (-re) as the live
// streams are, and again as fast as they go; their CPU is read from the kernel,
// less what starting ffmpeg costs (a run on the capture's first frame alone).
//
// Counters: sdk_player_pct, ffmpeg_pct (paced) and ffmpeg_unpaced_pct, % of one
// core per stream; ratio and ratio_unpaced, CPU per frame of SDK + player over
// ffmpeg's; received_fps and shown_fps, frames
// received and pictures shown per stream and second, shown_fps_min and
// shown_fps_max the least and most of one stream (drops spread evenly when they
// are close); dropped_queue_full, late_restarts, decode_errors, refused_inputs
// and skipped_behind (pictures of a stream fallen behind), what the players
// counted during the window, all streams together; simulator_pct, % of one core
// the simulator used for all N streams.
// ffmpeg_looped_pct and ratio_looped: the unpaced figures with each capture decoded
// kLoops times in one run, so that ffmpeg's start-up (taken off as one uncertain
// estimate) weighs less against the decoding on a loaded machine.
// kernel_share: the part of the client's CPU spent in the kernel; switches_per_frame:
// the times the client's threads went to sleep per frame received (each hand-over
// between threads costs one, with its wake-up).
#include "FfmpegCpu.h"
#include "LiveBenchSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace
{
constexpr int kWindowSeconds = 10;
constexpr int kSettleMs = 2500;
constexpr double kFrameRate = 25.0;
constexpr int kLoops = 4;

using DizidBench::FfmpegCpuSeconds;

// Writes each capture to a file, or only its first frame (what it costs ffmpeg
// to start and decode one picture, taken off the runs of whole captures).
std::vector<std::string> WriteCaptures(const std::vector<std::unique_ptr<LiveBench::tagStreamSlot>>& slots,
                                       bool firstFrame)
{
    std::vector<std::string> files;
    for (size_t i = 0; i < slots.size(); ++i)
    {
        const std::string path = "/tmp/dizid-livebench-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(i) + (firstFrame ? "-first.ts" : ".ts");
        std::ofstream file(path, std::ios::binary);
        const auto& capture = slots[i]->capture;
        file.write(reinterpret_cast<const char*>(capture.data()),
                   static_cast<std::streamsize>(firstFrame ? slots[i]->firstFrameBytes : capture.size()));
        files.push_back(path);
    }
    return files;
}

RDX_PICTURE_STATS Minus(const RDX_PICTURE_STATS& a, const RDX_PICTURE_STATS& b)
{
    return {a.shown - b.shown,
            a.droppedQueueFull - b.droppedQueueFull,
            a.decodeErrors - b.decodeErrors,
            a.lateRestarts - b.lateRestarts,
            a.refusedInputs - b.refusedInputs,
            a.skippedBehind - b.skippedBehind};
}

void DecodeStreams(benchmark::State& state, bool sub, int first = 0)
{
    const int count = static_cast<int>(state.range(0));
    auto& sim = LiveBench::Simulator();
    LiveBench::WarmUp(sub, first);
    for (auto _ : state)
    {
        auto slots = LiveBench::OpenShowing(count, sub, first);
        if (slots.empty())
        {
            state.SkipWithError("the streams did not start");
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kSettleMs));

        size_t picturesBefore = 0;
        size_t framesBefore = 0;
        std::vector<RDX_PICTURE_STATS> statsBefore;
        for (auto& slot : slots)
        {
            slot->ReserveCapture(static_cast<size_t>(kFrameRate * (kWindowSeconds + 2)));
        }
        for (auto& slot : slots)
        {
            statsBefore.push_back(slot->viewer.PictureStats());
            picturesBefore += slot->viewer.Pictures();
            framesBefore += slot->frames;
            slot->capturing = true;
        }
        const LiveBench::tagOwnUsage usageBefore = LiveBench::OwnUsage();
        const double ownBefore = LiveBench::OwnCpuSeconds();
        const double simBefore = LiveBench::ProcessCpuSeconds(sim.Pid());
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(kWindowSeconds));
        const double own = LiveBench::OwnCpuSeconds() - ownBefore;
        const LiveBench::tagOwnUsage usage = LiveBench::OwnUsage() - usageBefore;
        const double simulator = LiveBench::ProcessCpuSeconds(sim.Pid()) - simBefore;
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        size_t pictures = 0;
        size_t frames = 0;
        size_t captured = 0;
        RDX_PICTURE_STATS drops{};
        double slowest = 1e9;
        double fastest = 0;
        for (size_t i = 0; i < slots.size(); ++i)
        {
            const RDX_PICTURE_STATS window = Minus(slots[i]->viewer.PictureStats(), statsBefore[i]);
            drops.droppedQueueFull += window.droppedQueueFull;
            drops.decodeErrors += window.decodeErrors;
            drops.lateRestarts += window.lateRestarts;
            drops.refusedInputs += window.refusedInputs;
            drops.skippedBehind += window.skippedBehind;
            slowest = std::min(slowest, static_cast<double>(window.shown) / elapsed);
            fastest = std::max(fastest, static_cast<double>(window.shown) / elapsed);
        }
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

        const auto files = WriteCaptures(slots, false);
        const auto firstFrames = WriteCaptures(slots, true);
        const double startup = FfmpegCpuSeconds(firstFrames, false);
        const double paced = FfmpegCpuSeconds(files, true) - startup;
        // The bare decode: one thread, as fast as it goes, its own start-up taken off.
        const double bareStartup = FfmpegCpuSeconds(firstFrames, false, {}, {}, true);
        const double unpaced = FfmpegCpuSeconds(files, false, {}, {}, true) - bareStartup;
        const double looped =
            FfmpegCpuSeconds(files, false, {}, {"-stream_loop", std::to_string(kLoops - 1)}, true) -
            bareStartup;
        for (const auto& file : files)
        {
            std::remove(file.c_str());
        }
        for (const auto& file : firstFrames)
        {
            std::remove(file.c_str());
        }
        if (startup < 0 || paced < 0 || unpaced < 0 || looped < 0)
        {
            state.SkipWithError("ffmpeg failed");
            break;
        }
        const double ownPerFrame = own / static_cast<double>(frames);
        const double pacedPerFrame = paced / static_cast<double>(captured);
        const double unpacedPerFrame = unpaced / static_cast<double>(captured);
        state.counters["sdk_player_pct"] = 100.0 * ownPerFrame * kFrameRate;
        state.counters["ffmpeg_pct"] = 100.0 * pacedPerFrame * kFrameRate;
        state.counters["ratio"] = ownPerFrame / pacedPerFrame;
        state.counters["ffmpeg_unpaced_pct"] = 100.0 * unpacedPerFrame * kFrameRate;
        state.counters["ratio_unpaced"] = ownPerFrame / unpacedPerFrame;
        const double loopedPerFrame = looped / static_cast<double>(captured * kLoops);
        state.counters["ffmpeg_looped_pct"] = 100.0 * loopedPerFrame * kFrameRate;
        state.counters["ratio_looped"] = ownPerFrame / loopedPerFrame;
        state.counters["kernel_share"] = usage.systemSeconds / (usage.userSeconds + usage.systemSeconds);
        state.counters["switches_per_frame"] =
            static_cast<double>(usage.voluntarySwitches) / static_cast<double>(frames);
        state.counters["received_fps"] = static_cast<double>(frames) / elapsed / count;
        state.counters["shown_fps"] = static_cast<double>(pictures) / elapsed / count;
        state.counters["shown_fps_min"] = slowest;
        state.counters["shown_fps_max"] = fastest;
        state.counters["dropped_queue_full"] = static_cast<double>(drops.droppedQueueFull);
        state.counters["late_restarts"] = static_cast<double>(drops.lateRestarts);
        state.counters["decode_errors"] = static_cast<double>(drops.decodeErrors);
        state.counters["refused_inputs"] = static_cast<double>(drops.refusedInputs);
        state.counters["skipped_behind"] = static_cast<double>(drops.skippedBehind);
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

// 1280x720 main streams (recorders 8-15).
void Main720Streams(benchmark::State& state)
{
    DecodeStreams(state, false, LiveBench::kFirst720Stream);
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
BENCHMARK(Main720Streams)->Arg(16)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

BENCHMARK_MAIN();
