#include "module/InfoMgr/DataProcess/DbTime.h"

#include "platform/DOD/DOD.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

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

// Two or four plain digits at text; false when any is not a digit.
bool ReadDigits(const char* text, int count, int& value)
{
    value = 0;
    for (int i = 0; i < count; ++i)
    {
        if (text[i] < '0' || text[i] > '9')
        {
            return false;
        }
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// "YYYY-MM-DD HH:MM:SS" exactly as the tables write it; anything else takes the general path.
bool ReadStoredFields(const char* text, int (&fields)[6])
{
    return text[4] == '-' && text[7] == '-' && text[10] == ' ' && text[13] == ':' && text[16] == ':' &&
           ReadDigits(text, 4, fields[0]) && ReadDigits(text + 5, 2, fields[1]) &&
           ReadDigits(text + 8, 2, fields[2]) && ReadDigits(text + 11, 2, fields[3]) &&
           ReadDigits(text + 14, 2, fields[4]) && ReadDigits(text + 17, 2, fields[5]);
}

// The local hour that begins a time, remembered per thread: a log search reads thousands of
// times of a few hours, and a full local-time conversion per cell costs more than the query.
// Within a regular hour (it begins at its own start and the next one an hour later) the hour's
// start plus minutes and seconds equals the full conversion; an hour that a clock change cuts
// or repeats is converted in full, and the cache is dropped when the zone setting changes.
class CHourCache
{
public:
    time_t Seconds(const int (&f)[6])
    {
        if (f[4] < 0 || f[4] > 59 || f[5] < 0 || f[5] > 59)
        {
            return -1;
        }
        CheckZone();
        const long key = ((static_cast<long>(f[0]) * 13 + f[1]) * 32 + f[2]) * 24 + f[3];
        if (!m_valid || key != m_key)
        {
            m_hourStart = ToSeconds(f[0], f[1], f[2], f[3], 0, 0);
            m_regular = m_hourStart >= 0 && IsRegularHour(m_hourStart, f);
            m_key = key;
            m_valid = true;
        }
        if (!m_regular)
        {
            return m_hourStart < 0 ? -1 : ToSeconds(f[0], f[1], f[2], f[3], f[4], f[5]);
        }
        return m_hourStart + f[4] * 60 + f[5];
    }

private:
    static bool IsRegularHour(time_t start, const int (&f)[6])
    {
        struct tm begins = {};
        struct tm next = {};
        const time_t later = start + 3600;
        if (localtime_r(&start, &begins) == nullptr || localtime_r(&later, &next) == nullptr)
        {
            return false;
        }
        return begins.tm_year + 1900 == f[0] && begins.tm_mon + 1 == f[1] && begins.tm_mday == f[2] &&
               begins.tm_hour == f[3] && begins.tm_min == 0 && begins.tm_sec == 0 &&
               next.tm_hour == (f[3] + 1) % 24 && next.tm_min == 0 && next.tm_sec == 0;
    }

    void CheckZone()
    {
        const char* zone = std::getenv("TZ");
        const std::string current = zone == nullptr ? std::string("\x01") : std::string(zone);
        if (current != m_zone)
        {
            m_zone = current;
            m_valid = false;
        }
    }

    std::string m_zone = std::string(1, '\0');
    long m_key = 0;
    time_t m_hourStart = -1;
    bool m_regular = false;
    bool m_valid = false;
};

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
    int fields[6] = {};
    if (ReadStoredFields(text, fields))
    {
        thread_local CHourCache cache;
        return cache.Seconds(fields);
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
