// Memory per live stream: the resident memory this process (SDK and player, no
// window) and the simulator gain per open stream, with 16 sub streams
// (352x288) and with 4 main streams (1920x1080) playing.  Counters in KiB per
// stream: client_kib (SDK + player port), simulator_kib.
#include "LiveBenchSupport.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int kSettleMs = 3000;

void MemoryPerStream(benchmark::State& state, bool sub)
{
    const int count = static_cast<int>(state.range(0));
    auto& sim = LiveBench::Simulator();
    LiveBench::LoginAll();
    // The simulator's media loops and the decoder's first allocations come before the baseline.
    LiveBench::WarmUp(sub);
    for (auto _ : state)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const long ownBefore = LiveBench::ResidentKiB(::getpid());
        const long simBefore = LiveBench::ResidentKiB(sim.Pid());
        auto slots = LiveBench::OpenShowing(count, sub);
        if (slots.empty())
        {
            state.SkipWithError("the streams did not start");
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kSettleMs));
        state.counters["client_kib"] =
            static_cast<double>(LiveBench::ResidentKiB(::getpid()) - ownBefore) / count;
        state.counters["simulator_kib"] =
            static_cast<double>(LiveBench::ResidentKiB(sim.Pid()) - simBefore) / count;
        LiveBench::StopStreams(slots);
    }
}

void SubStreams(benchmark::State& state)
{
    MemoryPerStream(state, true);
}

void MainStreams(benchmark::State& state)
{
    MemoryPerStream(state, false);
}
} // namespace

BENCHMARK(SubStreams)->Arg(16)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(MainStreams)->Arg(4)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

BENCHMARK_MAIN();
