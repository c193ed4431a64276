// The week conversion of the Schedule page: device record and snapshot schedules to the
// schedule editor's week and back, with the span-type tables between the devices' codes and the
// editor's span types.  Pure functions, no device calls.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/timewidgets/schedule/ScheduleData.h"

namespace qDizid
{
namespace CameraConfig
{

const int s_nHolidayRow = 7; // the editor's day of the holiday row
const int s_nPcNvrDeviceType = 2301;

enum class SpanReading
{
    Standard,
    PcNvr,
};

// The span type of a device's code (codes 14 and above read as continuous).
ScheduleTimeItem::ScheduleItemType ReadSpanType(int code, SpanReading reading);
// The code written for a span type; -1 for a type the schedule cannot hold (event and
// command), which is refused rather than stored.
int RecordSpanCode(int type);
int SnapshotSpanCode(int type);
// A week the record or snapshot schedule cannot hold: some span has no code.
bool HasUnwritableSpan(const ScheduleWeek& week);

// One day of a device schedule as the editor's eight spans.
struct tagDayView
{
    bool allDay = false;
    int allDayType = 0;
    const DEZ_RECORD_SEGMENT* segments = nullptr; // eight
};
std::vector<ScheduleData> DaySpans(const tagDayView& day, SpanReading reading);

// The record schedule's seven days, with the holiday row as day 7 when given.
ScheduleWeek RecordToWeek(const DEZ_RECORD_V30& record, SpanReading reading,
                          const tagDEZ_HOLIDAY_RECORD* holiday = nullptr);
ScheduleWeek CaptureToWeek(const tagDEZ_SCHED_CAPTURECFG& capture, SpanReading reading, bool withHoliday);

// Days 0-6 of the week into the record: every segment cleared and every day's whole-day mark
// off first.  False, with the record untouched, when a span cannot be written.
bool WeekToRecord(const ScheduleWeek& week, DEZ_RECORD_V30& record);
// The holiday row into its record; false (untouched) when the week has no holiday row or a span
// cannot be written.
bool WeekToHoliday(const ScheduleWeek& week, tagDEZ_HOLIDAY_RECORD& holiday);
// Days 0-6, and the holiday row when the week has one, into the snapshot schedule.
bool WeekToCapture(const ScheduleWeek& week, tagDEZ_SCHED_CAPTURECFG& capture);

} // namespace CameraConfig
} // namespace qDizid
