// When a time of day configured as "HH:MM:SS" falls due, checked now and then.
#pragma once

#include <ctime>
#include <string>

namespace Dizid
{

// Fires once for each day's moment that lies after the previous check and not after this one,
// so a check that comes late (a slow pass, a busy machine) still fires that day, and a moment
// passed again (the clock set back) does not fire twice.  A long gap fires once, for the latest
// moment in it.  Local time, daylight saving as the C library sees it.
//
// Not thread-safe: one checking thread.
class CDailyTrigger
{
public:
    // Seconds after midnight of exactly "HH:MM:SS" (two digits each, 24-hour); false otherwise.
    static bool ParseTimeOfDay(const std::string& text, int& seconds);

    // The next check looks back to just before now: a moment at now itself fires.
    void Reset(std::time_t now);
    // True when the moment of timeOfDay fell due since the previous check (or Reset).  A text
    // that is not exactly "HH:MM:SS" never fires.
    bool IsDue(const std::string& timeOfDay, std::time_t now);

private:
    // The latest moment of that time of day at or before now.
    static std::time_t LatestMoment(int secondsOfDay, std::time_t now);

    std::time_t m_lastCheck = -1;
    std::time_t m_lastFired = -1;
};

} // namespace Dizid
