// The status area's rules: usage levels of its bars and the memory watchdog.
#pragma once

#include <cstdint>

namespace qDizid
{

// How many of the ten segments a usage in percent lights: (usage + 9) / 10, at most nine.
int UsageLevel(int usagePercent);

// Fires once when the process's memory rises above the limit and again only after it has come
// back to the limit or below (a firing stops every preview and adds an event row, so repeating it
// every tick would flood the event list).  Coming back is a change of its own: the notice of the
// firing is then out of date, and the stopped previews may start again.
class CMemoryWatchdog
{
public:
    // 1382 MiB less one byte: 1382 MiB or more is too much.
    static constexpr uint64_t kLimit = 1382ull * 1048576ull - 1ull;

    enum class EChange
    {
        None,
        Exceeded,  // above the limit, for the first time since start or since it came back
        BackUnder, // at the limit or below again, after it was exceeded
    };

    EChange Check(uint64_t bytes);

private:
    bool m_bAbove = false;
};

} // namespace qDizid
