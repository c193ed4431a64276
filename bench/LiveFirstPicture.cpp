// Time from DEZ_RealPlay_V30 to the first picture the player shows (loopback,
// no window), for sub (352x288) and main (1920x1080) streams.  A stream starts on
// a key frame, so the time should stay well under one key-frame interval (1 s)
// plus 150 ms.  Each iteration opens a stream of the next channel, waits for its
// first picture and stops it; the reported time is the mean, with the slowest
// start as a counter.
#include "LiveBenchSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace
{
void FirstPicture(benchmark::State& state, bool sub)
{
    const auto& ids = LiveBench::LoginAll();
    LiveBench::WarmUp(sub);
    double slowest = 0;
    int n = 0;
    for (auto _ : state)
    {
        LiveBench::tagStreamSlot slot;
        std::atomic<bool> shown{false};
        slot.viewer.OnFirstPicture([&] { shown = true; });
        DEZ_CLIENTINFO info{};
        info.channel = n % LiveBench::kChannels + 1;
        info.linkMode = sub ? DEZ_SUB_STREAM_FLAG : 0;
        const auto start = std::chrono::steady_clock::now();
        slot.handle = DEZ_RealPlay_V30(ids[static_cast<size_t>(n % LiveBench::kDevices)], &info,
                                       &LiveBench::tagStreamSlot::OnData, &slot, 1);
        const bool ok = slot.handle >= 0 && Dizid::Test::CLiveViewer::WaitFor([&] { return shown.load(); },
                                                                              std::chrono::seconds(5));
        const double seconds = std::chrono::duration<double>(slot.viewer.FirstPicture() - start).count();
        state.SetIterationTime(seconds);
        DEZ_StopRealPlay(slot.handle);
        slot.viewer.Close();
        if (!ok)
        {
            state.SkipWithError("no picture within 5 s");
            break;
        }
        slowest = std::max(slowest, seconds);
        ++n;
    }
    state.counters["slowest_ms"] = slowest * 1000;
}

void SubStream(benchmark::State& state)
{
    FirstPicture(state, true);
}

void MainStream(benchmark::State& state)
{
    FirstPicture(state, false);
}
} // namespace

BENCHMARK(SubStream)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MainStream)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
