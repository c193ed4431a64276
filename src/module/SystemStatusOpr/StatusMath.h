// The sampler's arithmetic on runtime records, apart from the runtime so it can be checked with
// made-up samples.  Pure functions, any thread.
#pragma once

#include "platform/DOD/DOD.h"

#include <cstdint>

namespace Dizid
{
namespace StatusMath
{

// Usage of one processor in percent between two records: busy share of the total time that passed
// (counter 0 idle, counters 1-4 total).  0 when the total did not move.
double ProcessorUsage(const DOD_CPU_PERFORMANCE& now, const DOD_CPU_PERFORMANCE& before);

// Average of count processors: the usages added, truncated, then divided by processorCount.
int AverageProcessorUsage(const DOD_CPU_PERFORMANCE* now, const DOD_CPU_PERFORMANCE* before, int count,
                          int processorCount);

// Usage of an adapter's link in percent between two records elapsedMs apart; the byte counters are
// 32 bits wide and may have wrapped.  Returns false (usage untouched) when no time elapsed, since no
// rate can be formed; a link without a known speed gives 0.
bool AdapterUsage(const DOD_NETWORK_FLOW& now, const DOD_NETWORK_FLOW& before, uint32_t elapsedMs,
                  int& usage);

// The largest of count values, or 0 when none is positive.
int LargestPositive(const int* values, int count);

} // namespace StatusMath
} // namespace Dizid
