#include "module/SystemStatusOpr/StatusMath.h"

#include <algorithm>
#include <climits>

namespace Dizid
{
namespace StatusMath
{

double ProcessorUsage(const DOD_CPU_PERFORMANCE& now, const DOD_CPU_PERFORMANCE& before)
{
    const uint64_t totalNow = now.counters[1] + now.counters[2] + now.counters[3] + now.counters[4];
    const uint64_t totalBefore =
        before.counters[1] + before.counters[2] + before.counters[3] + before.counters[4];
    if (totalNow == totalBefore)
        return 0.0;
    const uint64_t total = totalNow - totalBefore;
    const uint64_t idle = now.counters[0] - before.counters[0];
    return static_cast<double>(total - idle) * 100.0 / static_cast<double>(total);
}

int AverageProcessorUsage(const DOD_CPU_PERFORMANCE* now, const DOD_CPU_PERFORMANCE* before, int count,
                          int processorCount)
{
    if (processorCount <= 0)
        return 0;
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
        sum += ProcessorUsage(now[i], before[i]);
    return static_cast<int>(sum) / processorCount;
}

bool AdapterUsage(const DOD_NETWORK_FLOW& now, const DOD_NETWORK_FLOW& before, uint32_t elapsedMs, int& usage)
{
    const uint32_t bytesPerSecond = now.linkSpeed >> 3;
    if (bytesPerSecond == 0)
    {
        usage = 0;
        return true;
    }
    if (elapsedMs == 0)
        return false;
    const uint32_t bytes = (now.receivedBytes + now.sentBytes) - (before.receivedBytes + before.sentBytes);
    const double percent =
        (static_cast<double>(bytes) / bytesPerSecond) / (static_cast<double>(elapsedMs) / 1000.0) * 100.0;
    // A burst over a very short span can exceed what an int holds; converting that would be undefined.
    usage = percent >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(percent);
    return true;
}

int LargestPositive(const int* values, int count)
{
    int largest = 0;
    for (int i = 0; i < count; ++i)
        largest = std::max(largest, values[i]);
    return largest;
}

} // namespace StatusMath
} // namespace Dizid
