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

uint8_t NvrSegmentType(ScheduleTimeItem::ScheduleItemType type)
{
    if (type == ScheduleTimeItem::Continuous)
        return 0;
    if (type == ScheduleTimeItem::Event)
        return 3;
    return s_nCommandSegment;
}

namespace
{
// The device's own code of a span as read: a whole day's type sits in its first span.
uint8_t StoredSegmentType(const DEZ_RECORD_V30& record, int day, size_t index)
{
    if (record.days[day].allDay != 0)
        return index == 0 ? record.days[day].allDayType : 0;
    return record.segments[day][index].segmentType;
}
} // namespace

void WriteNvrScheduleWeek(const ScheduleWeek& week, DEZ_RECORD_V30& record)
{
    // The editor knows three kinds where the device has more codes (motion only, alarm only,
    // ...): a span left as it was keeps the device's code, so confirming one day's change does
    // not turn the other days' motion recording into "event" or an unknown kind into continuous.
    const DEZ_RECORD_V30 before = record;
    const ScheduleWeek shown = NvrScheduleWeek(before);
    for (int day = 0; day < s_nDays; ++day)
    {
        record.days[day].allDay = 0;
        for (DEZ_RECORD_SEGMENT& segment : record.segments[day])
            segment = DEZ_RECORD_SEGMENT{};
        const auto spans = week.constFind(day);
        if (spans == week.constEnd())
            continue;
        const std::vector<ScheduleData> was = shown.value(day);
        for (size_t index = 0; index < spans->size() && index < size_t(s_nSegments); ++index)
        {
            const ScheduleData& span = (*spans)[index];
            DEZ_RECORD_SEGMENT& segment = record.segments[day][index];
            segment.startHour = uint8_t(span.timeStart.hour());
            segment.startMinute = uint8_t(span.timeStart.minute());
            const bool endOfDay = span.timeStop == QTime(23, 59, 59);
            segment.stopHour = endOfDay ? s_nEndOfDayHour : uint8_t(span.timeStop.hour());
            segment.stopMinute = endOfDay ? 0 : uint8_t(span.timeStop.minute());
            segment.segmentType = index < was.size() && was[index] == span
                                      ? StoredSegmentType(before, day, index)
                                      : NvrSegmentType(span.type);
        }
    }
}

void CopyNvrScheduleDays(const DEZ_RECORD_V30& from, DEZ_RECORD_V30& to)
{
    std::copy(std::begin(from.days), std::end(from.days), std::begin(to.days));
    for (int day = 0; day < s_nDays; ++day)
        std::copy(std::begin(from.segments[day]), std::end(from.segments[day]), std::begin(to.segments[day]));
}

} // namespace qDizid
