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

} // namespace qDizid
