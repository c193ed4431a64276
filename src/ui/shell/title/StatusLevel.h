// The status area's rules: usage levels of its bars and the memory watchdog.
#pragma once

#include <cstdint>

namespace qDizid
{

// How many of the ten segments a usage in percent lights: (usage + 9) / 10, at most nine.
int UsageLevel(int usagePercent);

// Fires once when the process's memory rises above the limit and again only after it has come
// back to the limit or below (a firing stops every preview and adds an event row, so repeating it
// every tick would flood the event list).
class CMemoryWatchdog
{
public:
    // 1382 MiB less one byte: 1382 MiB or more is too much.
    static constexpr uint64_t kLimit = 1382ull * 1048576ull - 1ull;

    // True when this reading crosses the limit.
    bool Check(uint64_t bytes);

private:
    bool m_bArmed = true;
};

} // namespace qDizid
