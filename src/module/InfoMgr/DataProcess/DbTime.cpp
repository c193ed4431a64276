#include "module/InfoMgr/DataProcess/DbTime.h"

#include "platform/DOD/DOD.h"

#include <cstdio>
#include <cstring>

namespace Dizid
{

const char* const g_szNoDateTime = "0000-00-00 00:00:00";

namespace
{

std::string FormatLocal(time_t value, const char* format)
{
    struct tm local = {};
    if (localtime_r(&value, &local) == nullptr)
    {
        return std::string();
    }
    char buffer[64] = {};
    size_t length = strftime(buffer, sizeof(buffer), format, &local);
    return std::string(buffer, length);
}

// -1 (no time) for fields out of range, as every calendar conversion does.
time_t ToSeconds(int year, int month, int day, int hour, int minute, int second)
{
    int64_t seconds = -1;
    if (DOD_LocalTimeToSeconds(year, month, day, hour, minute, second, &seconds) != 0)
    {
        return -1;
    }
    return static_cast<time_t>(seconds);
}

} // namespace

std::string DateTimeText(time_t value)
{
    if (value < 0)
    {
        return g_szNoDateTime;
    }
    return FormatLocal(value, "%Y-%m-%d %H:%M:%S");
}

std::string ClockText(time_t value)
{
    if (value < 0)
    {
        return "00:00:00";
    }
    return FormatLocal(value, "%H:%M:%S");
}

time_t ParseDateTime(const char* text, int length)
{
    if (text == nullptr || length != 19)
    {
        return 0;
    }
    // mktime accepts the "no time" text on 64-bit glibc, so it is recognised here.
    if (strncmp(text, g_szNoDateTime, 19) == 0)
    {
        return -1;
    }
    std::string copy(text, 19);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (sscanf(copy.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second) != 6)
    {
        return -1;
    }
    return ToSeconds(year, month, day, hour, minute, second);
}

time_t ParseClock(const char* text, int length)
{
    if (text == nullptr || length != 8)
    {
        return 0;
    }
    std::string copy(text, 8);
    int hour = 0, minute = 0, second = 0;
    if (sscanf(copy.c_str(), "%02d:%02d:%02d", &hour, &minute, &second) != 3)
    {
        return -1;
    }
    // A clock alone is kept on 4 January 1970, clear of the epoch in every time zone.
    return ToSeconds(1970, 1, 4, hour, minute, second);
}

} // namespace Dizid
