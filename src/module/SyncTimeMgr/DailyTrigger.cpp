#include "module/SyncTimeMgr/DailyTrigger.h"

namespace Dizid
{

namespace
{
bool TwoDigits(const std::string& text, size_t at, int limit, int& value)
{
    const char high = text[at];
    const char low = text[at + 1];
    if (high < '0' || high > '9' || low < '0' || low > '9')
        return false;
    value = (high - '0') * 10 + (low - '0');
    return value < limit;
}
} // namespace

bool CDailyTrigger::ParseTimeOfDay(const std::string& text, int& seconds)
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (text.size() != 8 || text[2] != ':' || text[5] != ':' || !TwoDigits(text, 0, 24, hour) ||
        !TwoDigits(text, 3, 60, minute) || !TwoDigits(text, 6, 60, second))
        return false;
    seconds = hour * 3600 + minute * 60 + second;
    return true;
}

void CDailyTrigger::Reset(std::time_t now)
{
    m_lastCheck = now - 1;
}

std::time_t CDailyTrigger::LatestMoment(int secondsOfDay, std::time_t now)
{
    std::tm day{};
    localtime_r(&now, &day);
    for (int back = 0; back < 2; ++back)
    {
        std::tm moment = day;
        moment.tm_mday -= back; // mktime carries it over month and year ends
        moment.tm_hour = secondsOfDay / 3600;
        moment.tm_min = secondsOfDay / 60 % 60;
        moment.tm_sec = secondsOfDay % 60;
        moment.tm_isdst = -1;
        const std::time_t at = std::mktime(&moment);
        if (at != -1 && at <= now)
            return at;
    }
    return -1;
}

bool CDailyTrigger::IsDue(const std::string& timeOfDay, std::time_t now)
{
    if (m_lastCheck < 0)
        Reset(now);
    const std::time_t previous = m_lastCheck;
    m_lastCheck = now;
    int secondsOfDay = 0;
    if (now < 0 || !ParseTimeOfDay(timeOfDay, secondsOfDay))
        return false;
    const std::time_t moment = LatestMoment(secondsOfDay, now);
    if (moment < 0 || moment <= previous || moment == m_lastFired)
        return false;
    m_lastFired = moment;
    return true;
}

} // namespace Dizid
