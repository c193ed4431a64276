#include "module/SystemStatusOpr/SystemStatusOpr.h"
#include "module/SystemStatusOpr/StatusMath.h"

#include "support/LogCapture.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Dizid::StatusMath;

namespace
{
// A processor record that has spent idle ticks idle and busy ticks at work.
DOD_CPU_PERFORMANCE Cpu(uint64_t idle, uint64_t busy)
{
    DOD_CPU_PERFORMANCE record = {};
    record.counters[0] = idle;
    record.counters[1] = idle;
    record.counters[2] = busy;
    return record;
}

DOD_NETWORK_FLOW Flow(uint32_t speedBits, uint32_t received, uint32_t sent)
{
    DOD_NETWORK_FLOW flow = {};
    flow.linkSpeed = speedBits;
    flow.receivedBytes = received;
    flow.sentBytes = sent;
    return flow;
}

// Busy and total ticks of all processors together, from the "cpu " line of /proc/stat.
std::pair<uint64_t, uint64_t> ReadAggregateTicks()
{
    std::ifstream stat("/proc/stat");
    std::string label;
    uint64_t user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0, steal = 0;
    stat >> label >> user >> nice >> system >> idle >> iowait >> irq >> softirq >> steal;
    const uint64_t busy = user + nice + system + irq + softirq + steal;
    return {busy, busy + idle + iowait};
}
} // namespace

TEST(StatusMath, AverageProcessorUsage)
{
    struct Case
    {
        const char* name;
        std::vector<DOD_CPU_PERFORMANCE> before, now;
        int expected;
    };
    const std::vector<Case> cases = {
        // 30 % and 61 %: 91 truncated, divided by two processors
        {"two processors", {Cpu(0, 0), Cpu(0, 0)}, {Cpu(70, 30), Cpu(39, 61)}, 45},
        {"no counter moved", {Cpu(500, 500)}, {Cpu(500, 500)}, 0},
        {"fully busy", {Cpu(10, 10)}, {Cpu(10, 110)}, 100},
        {"first pass against zeroed records", {Cpu(0, 0)}, {Cpu(750, 250)}, 25},
        {"one idle, one moved", {Cpu(5, 5), Cpu(5, 5)}, {Cpu(5, 5), Cpu(5, 105)}, 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AverageProcessorUsage(c.now.data(), c.before.data(), static_cast<int>(c.now.size()),
                                        static_cast<int>(c.now.size())),
                  c.expected)
            << c.name;
    EXPECT_EQ(AverageProcessorUsage(nullptr, nullptr, 0, 0), 0);
}

TEST(StatusMath, AdapterUsage)
{
    struct Case
    {
        const char* name;
        DOD_NETWORK_FLOW before, now;
        uint32_t elapsedMs;
        bool sampled;
        int expected;
    };
    // 8000 bits/s is 1000 bytes/s.
    const Case cases[] = {
        {"half the link for a second", Flow(8000, 100, 100), Flow(8000, 400, 300), 1000, true, 50},
        {"full link over two seconds", Flow(8000, 0, 0), Flow(8000, 1000, 1000), 2000, true, 100},
        {"no speed", Flow(0, 0, 0), Flow(0, 5000, 5000), 1000, true, 0},
        {"speed under one byte", Flow(7, 0, 0), Flow(7, 5000, 5000), 1000, true, 0},
        {"received counter wrapped", Flow(8000, 0xFFFFFF00u, 0), Flow(8000, 0x100u, 0), 1000, true, 51},
        {"sum of counters wrapped", Flow(8000, 0xFFFFFFF0u, 0x10u), Flow(8000, 0xFFFFFFF0u, 0x1F4u), 1000,
         true, 48},
        {"no time elapsed", Flow(8000, 0, 0), Flow(8000, 500, 0), 0, false, -7},
        {"burst beyond an int", Flow(8, 0, 0), Flow(8, 0xFFFFFFFFu, 0), 1, true, 2147483647},
    };
    for (const Case& c : cases)
    {
        int usage = -7;
        EXPECT_EQ(AdapterUsage(c.now, c.before, c.elapsedMs, usage), c.sampled) << c.name;
        EXPECT_EQ(usage, c.expected) << c.name;
    }
}

TEST(StatusMath, LargestPositive)
{
    const int negative[8] = {-5, 0, 0, 0, 0, 0, 0, 0};
    const int mixed[8] = {3, 7, 2, 0, 0, 0, 0, 0};
    const int last[8] = {0, 0, 0, 0, 0, 0, 0, 9};
    EXPECT_EQ(LargestPositive(negative, 8), 0);
    EXPECT_EQ(LargestPositive(mixed, 8), 7);
    EXPECT_EQ(LargestPositive(last, 8), 9);
}

TEST(SystemStatusOpr, WorkerStartsOnceAndStops)
{
    SystemStatusOpr sampler;
    EXPECT_EQ(sampler.EndWatch(), 0); // never started
    EXPECT_EQ(sampler.GetNetUsage(), 0);
    ASSERT_TRUE(sampler.BeginWatch());
    EXPECT_FALSE(sampler.BeginWatch());
    ASSERT_TRUE(DizidTest::WaitFor([&] { return sampler.GetPassCount() >= 2; }));
    EXPECT_EQ(sampler.EndWatch(), 0);
    const unsigned int passes = sampler.GetPassCount();
    EXPECT_GT(sampler.GetMemUsage(), 0);
    EXPECT_EQ(sampler.EndWatch(), 0);
    EXPECT_EQ(sampler.GetPassCount(), passes);
}

// The worker's start and end lines carry the sampler's tag and the fixed texts "start thread" and
// "end thread" (GBK texts of the core, written to the log as UTF-8), like every other worker thread.
TEST(SystemStatusOpr, WorkerLogsItsStartAndEnd)
{
    DizidTest::CLogCapture log;
    {
        SystemStatusOpr sampler;
        ASSERT_TRUE(sampler.BeginWatch());
        ASSERT_TRUE(DizidTest::WaitFor([&] { return sampler.GetPassCount() >= 1; }));
        sampler.EndWatch();
    }
    const std::string text = log.Text();
    const std::string started = DizidTest::AsLogged("[qb][SystemStatusOpr]\xbf\xaa\xca\xbc\xcf\xdf\xb3\xcc");
    const std::string ended = DizidTest::AsLogged("[qb][SystemStatusOpr]\xbd\xe1\xca\xf8\xcf\xdf\xb3\xcc");
    const std::size_t start = text.find(started);
    ASSERT_NE(start, std::string::npos) << text;
    const std::size_t end = text.find(ended);
    ASSERT_NE(end, std::string::npos) << text;
    EXPECT_LT(start, end);
}

// With every processor kept busy, the sampler's figure agrees with the whole-machine figure of
// /proc/stat over the same span, and the memory figure with /proc/self/statm.
TEST(SystemStatusOpr, FiguresAgreeWithProc)
{
    SystemStatusOpr sampler;
    const auto startTicks = ReadAggregateTicks();
    sampler.WatchCpuUsage();

    std::atomic<bool> stop{false};
    std::vector<std::thread> spinners;
    const long processors = ::sysconf(_SC_NPROCESSORS_ONLN);
    for (long i = 0; i < processors; ++i)
        spinners.emplace_back(
            [&stop]
            {
                volatile unsigned long spin = 0;
                while (!stop.load(std::memory_order_relaxed))
                    spin = spin + 1;
            });
    // Enough ticks (10 ms each) per processor for the rounding of the counters not to matter.
    const uint64_t enough = 50 * static_cast<uint64_t>(processors);
    const bool moved =
        DizidTest::WaitFor([&] { return ReadAggregateTicks().second - startTicks.second >= enough; });
    sampler.WatchCpuUsage();
    const auto endTicks = ReadAggregateTicks();
    stop = true;
    for (auto& spinner : spinners)
        spinner.join();
    ASSERT_TRUE(moved);

    const double proc = 100.0 * static_cast<double>(endTicks.first - startTicks.first) /
                        static_cast<double>(endTicks.second - startTicks.second);
    EXPECT_NEAR(sampler.GetCpuUsage(), proc, 10.0);
    // Where this process may use only some of the machine's processors the whole-machine figure
    // can stay low; the agreement above is what holds everywhere, the load itself only where seen.
    if (proc >= 60.0)
    {
        EXPECT_GE(sampler.GetCpuUsage(), 50);
    }

    sampler.WatchMemUsage();
    std::ifstream statm("/proc/self/statm");
    uint64_t size = 0, resident = 0;
    statm >> size >> resident;
    const double residentBytes = static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
    EXPECT_NEAR(static_cast<double>(sampler.GetMemUsage()), residentBytes, 16.0 * 1024 * 1024);
}
