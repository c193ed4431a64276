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

bool CMemoryWatchdog::Check(uint64_t bytes)
{
    if (bytes <= kLimit)
    {
        m_bArmed = true;
        return false;
    }
    const bool fire = m_bArmed;
    m_bArmed = false;
    return fire;
}

} // namespace qDizid
