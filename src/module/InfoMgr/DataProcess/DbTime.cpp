#include "module/InfoMgr/DataProcess/DbTime.h"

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
    struct tm local = {};
    int fields = sscanf(copy.c_str(), "%d-%d-%d %d:%d:%d", &local.tm_year, &local.tm_mon, &local.tm_mday,
                        &local.tm_hour, &local.tm_min, &local.tm_sec);
    if (fields <= 0)
    {
        return -1;
    }
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    local.tm_isdst = -1;
    return mktime(&local);
}

time_t ParseClock(const char* text, int length)
{
    if (text == nullptr || length != 8)
    {
        return 0;
    }
    std::string copy(text, 8);
    struct tm local = {};
    int fields = sscanf(copy.c_str(), "%02d:%02d:%02d", &local.tm_hour, &local.tm_min, &local.tm_sec);
    if (fields <= 0)
    {
        return -1;
    }
    local.tm_year = 70;
    local.tm_mon = 0;
    local.tm_mday = 4;
    local.tm_isdst = -1;
    return mktime(&local);
}

} // namespace Dizid
