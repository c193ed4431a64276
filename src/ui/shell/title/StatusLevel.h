// The status area's rules: usage levels of its bars and the memory watchdog.
#pragma once

#include <cstdint>

namespace qDizid
{

// How many of the ten segments a usage in percent lights: (usage + 9) / 10, at most nine.
int UsageLevel(int usagePercent);

// Fires when the process's memory rises above the limit (a firing stops the preview of the largest
// picture and adds an event row), then, while it stays above, every s_nStillAboveChecks checks
// without a row (the next largest goes; the memory of a stopped preview takes a moment to be
// given back, so not at every tick), and once it has come back to the limit or below.  Coming back
// is a change of its own: the notice of the firing is then out of date, and the stopped previews
// may start again.
class CMemoryWatchdog
{
public:
    // 1382 MiB less one byte: 1382 MiB or more is too much.
    static constexpr uint64_t kLimit = 1382ull * 1048576ull - 1ull;
    static constexpr int s_nStillAboveChecks = 5;

    enum class EChange
    {
        None,
        Exceeded,   // above the limit, for the first time since start or since it came back
        BackUnder,  // at the limit or below again, after it was exceeded
        StillAbove, // still above, s_nStillAboveChecks checks after the last firing
    };

    EChange Check(uint64_t bytes);

private:
    bool m_bAbove = false;
    int m_nChecksAbove = 0;
};

} // namespace qDizid
