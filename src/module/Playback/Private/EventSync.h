// The rule that keeps event playback windows in step: every window shows the same event, and
// no window runs more than about two seconds ahead of the slowest one on that event.
#pragma once

#include <vector>

namespace Dizid
{

class CEventSync
{
public:
    // What one window shows: the begin time of the event it plays (-1 when it plays none) and
    // the time of its picture on screen (-1 when it shows none yet).
    struct tagWindow
    {
        long eventBegin = -1;
        long osdTime = -1;
    };

    enum Step
    {
        Leave,   // keep running or paused as it is
        Hold,    // pause: ahead of the others
        Release, // resume: the slowest, or shows no time yet
    };

    // A window this many seconds ahead of the slowest on the same event is held.
    static constexpr long kHoldAhead = 3;

    // One step per window.  False, with every step Leave, when no window plays an event any
    // more (playback has ended everywhere).
    static bool Plan(const std::vector<tagWindow>& windows, std::vector<Step>& steps);
};

} // namespace Dizid
