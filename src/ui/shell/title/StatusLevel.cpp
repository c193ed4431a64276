#include "ui/shell/title/StatusLevel.h"

namespace qDizid
{

int UsageLevel(int usagePercent)
{
    const int shifted = usagePercent + 9;
    if (shifted <= -10)
        return 0;
    if (shifted >= 100)
        return 9;
    return shifted / 10;
}

CMemoryWatchdog::EChange CMemoryWatchdog::Check(uint64_t bytes)
{
    const bool above = bytes > kLimit;
    if (above && m_bAbove)
    {
        if (++m_nChecksAbove < s_nStillAboveChecks)
            return EChange::None;
        m_nChecksAbove = 0;
        return EChange::StillAbove;
    }
    m_nChecksAbove = 0;
    if (above == m_bAbove)
        return EChange::None;
    m_bAbove = above;
    return above ? EChange::Exceeded : EChange::BackUnder;
}

} // namespace qDizid
