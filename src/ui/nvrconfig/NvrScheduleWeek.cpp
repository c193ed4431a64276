#include "ui/nvrconfig/NvrScheduleWeek.h"

namespace qDizid
{

namespace
{
const int s_nDays = 7;
const int s_nSegments = 8;
const uint8_t s_nEndOfDayHour = 24;
const uint8_t s_nCommandSegment = 5;

ScheduleData SpanOf(const DEZ_RECORD_SEGMENT& segment)
{
    ScheduleData span;
    span.timeStart = QTime(segment.startHour % s_nEndOfDayHour, segment.startMinute % 60);
    span.timeStop = segment.stopHour >= s_nEndOfDayHour ? QTime(23, 59, 59)
                                                        : QTime(segment.stopHour, segment.stopMinute % 60);
    span.type = NvrSpanType(segment.segmentType);
    return span;
}
} // namespace

ScheduleTimeItem::ScheduleItemType NvrSpanType(uint8_t segmentType)
{
    if (segmentType >= 1 && segmentType <= 4)
        return ScheduleTimeItem::Event;
    if (segmentType == s_nCommandSegment)
        return ScheduleTimeItem::Command;
    return ScheduleTimeItem::Continuous;
}

ScheduleWeek NvrScheduleWeek(const DEZ_RECORD_V30& record)
{
    ScheduleWeek week;
    for (int day = 0; day < s_nDays; ++day)
    {
        std::vector<ScheduleData> spans;
        DEZ_RECORD_SEGMENT segments[s_nSegments];
        std::copy(std::begin(record.segments[day]), std::end(record.segments[day]), std::begin(segments));
        if (record.days[day].allDay != 0)
        {
            for (DEZ_RECORD_SEGMENT& segment : segments)
                segment = DEZ_RECORD_SEGMENT{};
            segments[0].stopHour = s_nEndOfDayHour;
            segments[0].segmentType = record.days[day].allDayType;
        }
        for (const DEZ_RECORD_SEGMENT& segment : segments)
            spans.push_back(SpanOf(segment));
        week.insert(day, spans);
    }
    return week;
}

} // namespace qDizid
