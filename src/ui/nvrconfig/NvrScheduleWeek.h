// The week a recording schedule shows on the NVR dialog's Schedule page: eight spans a day in
// segment order, empty ones included; a whole-day day shows as one 00:00-23:59:59 span of its
// type.  Only the shown week changes, never the record.  Pure function.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/timewidgets/schedule/ScheduleData.h"

namespace qDizid
{

ScheduleWeek NvrScheduleWeek(const DEZ_RECORD_V30& record);
// The span type of a segment type, by this page's own table.
ScheduleTimeItem::ScheduleItemType NvrSpanType(uint8_t segmentType);

// The device code a span type is written as: Continuous 0, Event 3, any other 5.
uint8_t NvrSegmentType(ScheduleTimeItem::ScheduleItemType type);
// Writes an edited week: the segment table and the whole-day flags cleared (their types kept),
// then each day's spans in order, at most eight; an end of 23:59:59 is written as 24:00.  A span
// equal to the one read at its place keeps the device's own type code.
void WriteNvrScheduleWeek(const ScheduleWeek& week, DEZ_RECORD_V30& record);
// Copies the days of a schedule, whole-day flags and segments, leaving every other field.
void CopyNvrScheduleDays(const DEZ_RECORD_V30& from, DEZ_RECORD_V30& to);

} // namespace qDizid
