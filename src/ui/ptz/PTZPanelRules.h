// Rules of the PTZ panel's tabs that need no widget: which points of a patrol route are shown,
// and which pattern buttons may be used.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <vector>

namespace qDizid
{
struct tagPatrolPoint
{
    int pointNo; // from 1
    int presetNo;
    int dwell;
    int speed;
};

// The route's points in order up to the first empty one (preset 0); later points are ignored.
std::vector<tagPatrolPoint> PatrolPointsOf(const DEZ_CRUISE_RET& route);

struct tagPatternButtons
{
    bool run;
    bool stop;
    bool startRecord;
    bool stopRecord;
};

// Recording allows only its end; a running pattern only its stop; otherwise run or record.
tagPatternButtons PatternButtonsFor(bool recording, bool running);

// A patrol route holds at most this many points.
constexpr int kMaxPatrolPoints = 32;
constexpr int kPatrolRoutes = 16;
constexpr int kShownPresets = 255;
} // namespace qDizid
