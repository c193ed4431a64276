// Points in time from local calendar dates, in the zone the test has set.
#pragma once

#include <ctime>

namespace DizidTest
{

// mktime of the local date and clock time; daylight-saving time decided by the
// conversion.  Days out of range roll over into the next or previous month.
inline time_t LocalTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    struct tm local = {};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return mktime(&local);
}

} // namespace DizidTest
