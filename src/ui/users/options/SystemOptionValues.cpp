#include "ui/users/options/SystemOptionValues.h"

#include <algorithm>

namespace qDizid
{
namespace SystemOption
{

const std::vector<uint32_t>& TVWallTimes()
{
    static const std::vector<uint32_t> table = {5, 10, 20, 30, 60, 120, 180, 300};
    return table;
}

const std::vector<uint32_t>& InstantPlaybackTimes()
{
    static const std::vector<uint32_t> table = {180, 300, 600};
    return table;
}

const std::vector<uint32_t>& LogRemainDays()
{
    static const std::vector<uint32_t> table = {7, 15, 30};
    return table;
}

int NearestIndex(const std::vector<uint32_t>& table, uint32_t value)
{
    const auto found = std::lower_bound(table.begin(), table.end(), value);
    const auto index = static_cast<int>(found - table.begin());
    return std::min(index, static_cast<int>(table.size()) - 1);
}

uint32_t ValueAt(const std::vector<uint32_t>& table, int index)
{
    if (index < 0 || index >= static_cast<int>(table.size()))
        return table.front();
    return table[static_cast<size_t>(index)];
}

unsigned RankFromPerformance(int value)
{
    return value >= 0 && value <= 2 ? static_cast<unsigned>(3 - value) : 0u;
}

int PerformanceFromRank(unsigned rank)
{
    return rank >= 1 && rank <= 3 ? 3 - static_cast<int>(rank) : -1;
}

unsigned ConnectTimeoutMs(int networkPerformance)
{
    switch (networkPerformance)
    {
    case 0:
        return 3000;
    case 1:
        return 15000;
    default:
        return 30000;
    }
}

} // namespace SystemOption
} // namespace qDizid
