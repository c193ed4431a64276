#include "module/Playback/Private/EventSync.h"

#include <algorithm>

namespace Dizid
{

bool CEventSync::Plan(const std::vector<tagWindow>& windows, std::vector<Step>& steps)
{
    steps.assign(windows.size(), Leave);
    long earliestEvent = -1;
    for (const tagWindow& window : windows)
        if (window.eventBegin != -1 && (earliestEvent == -1 || window.eventBegin < earliestEvent))
            earliestEvent = window.eventBegin;
    if (earliestEvent == -1)
        return false;

    // The slowest picture among the windows on the earliest event sets the pace.
    long slowest = -1;
    for (const tagWindow& window : windows)
        if (window.eventBegin == earliestEvent && window.osdTime != -1 &&
            (slowest == -1 || window.osdTime < slowest))
            slowest = window.osdTime;

    for (size_t i = 0; i < windows.size(); ++i)
    {
        const tagWindow& window = windows[i];
        if (window.eventBegin == -1)
            continue;
        if (window.eventBegin != earliestEvent)
            steps[i] = Hold; // already on a later event: wait for the others to get there
        else if (window.osdTime == -1 || window.osdTime - slowest <= 0)
            steps[i] = Release;
        else if (window.osdTime - slowest >= kHoldAhead)
            steps[i] = Hold;
    }
    return true;
}

} // namespace Dizid
