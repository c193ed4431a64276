#include "module/Alarm/Core/Records/AlarmInfoMemPool.h"

#include <atomic>

namespace Dizid
{
namespace AlarmPoolFaults
{
namespace
{
std::atomic<int> g_skip{0};
std::atomic<int> g_failures{0};
} // namespace

void FailNextAllocations(int n, int skip)
{
    g_failures = 0;
    g_skip = skip < 0 ? 0 : skip;
    g_failures = n < 0 ? 0 : n;
}

bool TakeFailure()
{
    if (g_failures.load(std::memory_order_relaxed) == 0)
    {
        return false;
    }
    int skip = g_skip.load();
    while (skip > 0)
    {
        if (g_skip.compare_exchange_weak(skip, skip - 1))
        {
            return false;
        }
    }
    int left = g_failures.load();
    while (left > 0)
    {
        if (g_failures.compare_exchange_weak(left, left - 1))
        {
            return true;
        }
    }
    return false;
}
} // namespace AlarmPoolFaults
} // namespace Dizid
