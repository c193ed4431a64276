// Calendar fields to seconds: the one conversion every device record, file name and
// stored text goes through, so they all refuse the same out-of-range fields.
#include "platform/DOD/DOD.h"
#include "platform/DOD/DODPrivate.h"

#include <cerrno>
#include <ctime>

namespace
{
bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool FieldsInRange(int year, int month, int day, int hour, int minute, int second)
{
    if (year < 1970 || year > 2100 || month < 1 || month > 12)
    {
        return false;
    }
    return day >= 1 && day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
           minute <= 59 && second >= 0 && second <= 59;
}
} // namespace

extern "C" int DOD_LocalTimeToSeconds(int year, int month, int day, int hour, int minute, int second,
                                      int64_t* seconds)
{
    if (seconds == nullptr || !FieldsInRange(year, month, day, hour, minute, second))
    {
        return DodPrivate::Fail(EINVAL);
    }
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    errno = 0;
    const std::time_t converted = std::mktime(&local);
    if (converted == static_cast<std::time_t>(-1) && errno != 0)
    {
        return DodPrivate::Fail(errno);
    }
    *seconds = static_cast<int64_t>(converted);
    return 0;
}
