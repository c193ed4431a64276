// The player's packed wall-clock time: second bits 0-5, minute 6-11, hour
// 12-16, day 17-21, month 22-25, year minus 2000 26-31, in local time;
// RDX_NO_TIME (all bits set) when there is none.
#pragma once

#include <cstdint>

namespace Vudove
{

constexpr std::uint32_t kNoPackedTime = 0xFFFFFFFFu;

// Microseconds since 1970 (UTC) -> packed local time; none for negative times
// and years outside 2000-2062.
std::uint32_t PackWallTime(std::int64_t wallUs);

} // namespace Vudove
