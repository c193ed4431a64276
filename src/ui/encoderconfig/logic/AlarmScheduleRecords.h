// The alarm schedules of the encoder configuration dialog between their device records and the
// schedule editor: seven days of eight segments (and a holiday's eight) into the editor's week,
// the edited week back, and the whole-day schedule an input gets when it is switched on.  Pure.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/timewidgets/schedule/ScheduleData.h"

namespace qDizid
{
namespace EncoderAlarm
{

constexpr int s_nWeekDays = 7;
constexpr int s_nDaySegments = 8;
constexpr int s_nHolidayRow = 7; // the editor's day of the holiday

using WeekSegments = DEZ_SCHEDTIME[s_nWeekDays][s_nDaySegments];
using DaySegments = DEZ_SCHEDTIME[s_nDaySegments];

// Every segment, empty ones included, as an alarm span; an end at 24:00 is 23:59:59.  The
// holiday is day 7 only when withHoliday.
ScheduleWeek WeekOfRecord(const WeekSegments& days, const DaySegments& holiday, bool withHoliday);
// The spans of a day packed from segment 0 (at most eight), the rest zeroed; an end of
// 23:59:59 is 24:00, seconds are dropped.
void StoreDay(const std::vector<ScheduleData>& spans, DaySegments& segments);
// Days 0-6 of the week into the record.
void StoreWeek(const ScheduleWeek& week, WeekSegments& days);
// 00:00-24:00 on the day, nothing else.
void SetWholeDay(DaySegments& day);
// 00:00-24:00 on every day, nothing else.
void SetWholeDays(WeekSegments& days);

} // namespace EncoderAlarm
} // namespace qDizid
