#include "ui/encoderconfig/logic/AlarmScheduleRecords.h"

#include <cstring>

namespace qDizid
{
namespace EncoderAlarm
{

namespace
{
constexpr int s_nEndOfDayHour = 24;

std::vector<ScheduleData> SpansOfDay(const DaySegments& segments)
{
    std::vector<ScheduleData> day;
    for (const DEZ_SCHEDTIME& segment : segments)
    {
        ScheduleData span;
        span.timeStart = QTime(segment.startHour, segment.startMinute);
        span.timeStop = segment.stopHour == s_nEndOfDayHour ? QTime(23, 59, 59)
                                                            : QTime(segment.stopHour, segment.stopMinute);
        span.type = ScheduleTimeItem::Alarm;
        day.push_back(span);
    }
    return day;
}
} // namespace

ScheduleWeek WeekOfRecord(const WeekSegments& days, const DaySegments& holiday, bool withHoliday)
{
    ScheduleWeek week;
    for (int day = 0; day < s_nWeekDays; ++day)
        week[day] = SpansOfDay(days[day]);
    if (withHoliday)
        week[s_nHolidayRow] = SpansOfDay(holiday);
    return week;
}

void StoreDay(const std::vector<ScheduleData>& spans, DaySegments& segments)
{
    std::memset(segments, 0, sizeof(segments));
    int segment = 0;
    for (const ScheduleData& span : spans)
    {
        if (segment >= s_nDaySegments)
            break;
        DEZ_SCHEDTIME& stored = segments[segment++];
        stored.startHour = static_cast<uint8_t>(span.timeStart.hour());
        stored.startMinute = static_cast<uint8_t>(span.timeStart.minute());
        if (span.timeStop == QTime(23, 59, 59))
        {
            stored.stopHour = s_nEndOfDayHour;
            stored.stopMinute = 0;
            continue;
        }
        stored.stopHour = static_cast<uint8_t>(span.timeStop.hour());
        stored.stopMinute = static_cast<uint8_t>(span.timeStop.minute());
    }
}

void StoreWeek(const ScheduleWeek& week, WeekSegments& days)
{
    for (int day = 0; day < s_nWeekDays; ++day)
        StoreDay(week.value(day), days[day]);
}

void SetWholeDay(DaySegments& day)
{
    std::memset(day, 0, sizeof(day));
    day[0].stopHour = s_nEndOfDayHour;
}

void SetWholeDays(WeekSegments& days)
{
    for (DaySegments& day : days)
        SetWholeDay(day);
}

} // namespace EncoderAlarm
} // namespace qDizid
