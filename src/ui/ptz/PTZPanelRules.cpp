#include "ui/ptz/PTZPanelRules.h"

namespace qDizid
{
std::vector<tagPatrolPoint> PatrolPointsOf(const DEZ_CRUISE_RET& route)
{
    std::vector<tagPatrolPoint> points;
    for (int i = 0; i < DEZ_MAX_CRUISE_POINTS && i < kMaxPatrolPoints; ++i)
    {
        const DEZ_CRUISE_POINT& point = route.points[i];
        if (point.presetNo == 0)
            break;
        points.push_back({i + 1, point.presetNo, point.dwell, point.speed});
    }
    return points;
}

tagPatternButtons PatternButtonsFor(bool recording, bool running)
{
    if (recording)
        return {false, false, false, true};
    if (running)
        return {false, true, false, false};
    return {true, false, true, false};
}
} // namespace qDizid
