// The values the system options offer and how stored settings map onto the controls, without
// widgets.  A stored value outside a table is shown as the nearest entry (the first not smaller,
// else the last), so saving never turns it into 0: a log retention of 0 would read as "keep
// nothing".
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qDizid
{
namespace SystemOption
{

const std::vector<uint32_t>& TVWallTimes();          // seconds: 5, 10, 20, 30, 60, 120, 180, 300
const std::vector<uint32_t>& InstantPlaybackTimes(); // seconds: 180, 300, 600
const std::vector<uint32_t>& LogRemainDays();        // days: 7, 15, 30

// The index of the first entry not smaller than value, else of the last entry.
int NearestIndex(const std::vector<uint32_t>& table, uint32_t value);
// The entry at index; the first entry for an index outside the table.
uint32_t ValueAt(const std::vector<uint32_t>& table, int index);

// Performance settings 0, 1, 2 are shown as levels 3 ("High"), 2, 1; 0 for any other value
// (the selector then keeps its level).
unsigned RankFromPerformance(int value);
// The setting of a level 1-3; -1 for any other level (nothing to store).
int PerformanceFromRank(unsigned rank);
// The device connect time-out of a network performance setting: 3000, 15000 or 30000 ms.
unsigned ConnectTimeoutMs(int networkPerformance);

} // namespace SystemOption
} // namespace qDizid
