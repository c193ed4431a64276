#include "module/Playback/Private/DezTime.h"

#include "platform/DOD/DOD.h"

#include <ctime>

namespace Dizid
{

namespace
{
std::tm LocalOf(long t)
{
    const std::time_t value = static_cast<std::time_t>(t);
    std::tm local{};
    localtime_r(&value, &local);
    return local;
}

long Midnight(std::tm local, int dayOffset)
{
    local.tm_mday += dayOffset;
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    return static_cast<long>(std::mktime(&local));
}
} // namespace

DEZ_TIME ToDezTime(long t)
{
    DEZ_TIME time{};
    if (t < 0)
        return time;
    const std::tm local = LocalOf(t);
    time.year = static_cast<uint32_t>(local.tm_year + 1900);
    time.month = static_cast<uint32_t>(local.tm_mon + 1);
    time.day = static_cast<uint32_t>(local.tm_mday);
    time.hour = static_cast<uint32_t>(local.tm_hour);
    time.minute = static_cast<uint32_t>(local.tm_min);
    time.second = static_cast<uint32_t>(local.tm_sec);
    return time;
}

long FromDezTime(const DEZ_TIME& time)
{
    int64_t seconds = -1;
    if (DOD_LocalTimeToSeconds(static_cast<int>(time.year), static_cast<int>(time.month),
                               static_cast<int>(time.day), static_cast<int>(time.hour),
                               static_cast<int>(time.minute), static_cast<int>(time.second), &seconds) != 0)
    {
        return -1;
    }
    return static_cast<long>(seconds);
}

long LocalMidnight(long t)
{
    return Midnight(LocalOf(t), 0);
}

long NextLocalMidnight(long t)
{
    return Midnight(LocalOf(t), 1);
}

} // namespace Dizid
