#include "ui/cameraconfig/ScheduleLogic.h"

#include <cstring>

namespace qDizid
{
namespace CameraConfig
{

namespace
{

const int s_nScheduleDays = 7;
const int s_nDaySegments = 8;
const int s_nEndOfDayHour = 24;
const int s_nReadCodes = 14;

using SpanWriter = int (*)(int type);

// Fills a day's segments from its spans, in order; false when a span has no code.
bool WriteDay(const std::vector<ScheduleData>& spans, DEZ_RECORD_SEGMENT* segments, SpanWriter write)
{
    int segment = 0;
    for (const ScheduleData& span : spans)
    {
        if (segment == s_nDaySegments)
            break;
        const int code = write(span.type);
        if (code < 0)
            return false;
        DEZ_RECORD_SEGMENT& target = segments[segment++];
        target.startHour = uint8_t(span.timeStart.hour());
        target.startMinute = uint8_t(span.timeStart.minute());
        const bool endOfDay = span.timeStop == QTime(23, 59, 59);
        target.stopHour = uint8_t(endOfDay ? s_nEndOfDayHour : span.timeStop.hour());
        target.stopMinute = uint8_t(endOfDay ? 0 : span.timeStop.minute());
        target.segmentType = uint8_t(code);
    }
    return true;
}

std::vector<ScheduleData> DayOf(const ScheduleWeek& week, int day)
{
    return week.value(day);
}

bool WeekWritable(const ScheduleWeek& week, SpanWriter write)
{
    for (auto day = week.cbegin(); day != week.cend(); ++day)
    {
        for (const ScheduleData& span : day.value())
        {
            if (write(span.type) < 0)
                return false;
        }
    }
    return true;
}

} // namespace

ScheduleTimeItem::ScheduleItemType ReadSpanType(int code, SpanReading reading)
{
    using Type = ScheduleTimeItem::ScheduleItemType;
    const Type standard[s_nReadCodes] = {
        Type::Continuous, Type::Event,      Type::Event,      Type::Event,      Type::Event,
        Type::Command,    Type::Continuous, Type::Continuous, Type::Continuous, Type::Continuous,
        Type::Other,      Type::Other,      Type::Other,      Type::Other};
    if (code < 0 || code >= s_nReadCodes)
        return Type::Continuous;
    if (reading == SpanReading::PcNvr && code == 1)
        return Type::Motion;
    if (reading == SpanReading::PcNvr && code == 2)
        return Type::Alarm;
    return standard[code];
}

int RecordSpanCode(int type)
{
    switch (type)
    {
    case ScheduleTimeItem::Continuous:
        return 0;
    case ScheduleTimeItem::Event:
        return 3;
    case ScheduleTimeItem::Motion:
        return 1;
    case ScheduleTimeItem::Alarm:
        return 2;
    case ScheduleTimeItem::Other:
        return 13;
    case ScheduleTimeItem::EventCommand:
        return -1;
    default:
        return 5;
    }
}

int SnapshotSpanCode(int type)
{
    switch (type)
    {
    case ScheduleTimeItem::Continuous:
        return 0;
    case ScheduleTimeItem::Event:
        return 3;
    case ScheduleTimeItem::EventCommand:
        return -1;
    default:
        return 5;
    }
}

bool HasUnwritableSpan(const ScheduleWeek& week)
{
    return !WeekWritable(week, RecordSpanCode);
}

std::vector<ScheduleData> DaySpans(const tagDayView& day, SpanReading reading)
{
    std::vector<ScheduleData> spans;
    for (int i = 0; i < s_nDaySegments; ++i)
    {
        DEZ_RECORD_SEGMENT segment = day.segments[i];
        if (i == 0 && day.allDay)
        {
            segment.startHour = segment.startMinute = 0;
            segment.stopHour = s_nEndOfDayHour;
            segment.stopMinute = 0;
            segment.segmentType = uint8_t(day.allDayType);
        }
        ScheduleData span;
        span.timeStart = QTime(segment.startHour, segment.startMinute);
        span.timeStop = segment.stopHour == s_nEndOfDayHour ? QTime(23, 59, 59)
                                                            : QTime(segment.stopHour, segment.stopMinute);
        span.type = ReadSpanType(segment.segmentType, reading);
        spans.push_back(span);
    }
    return spans;
}

ScheduleWeek RecordToWeek(const DEZ_RECORD_V30& record, SpanReading reading,
                          const tagDEZ_HOLIDAY_RECORD* holiday)
{
    ScheduleWeek week;
    for (int day = 0; day < s_nScheduleDays; ++day)
        week[day] = DaySpans(
            {record.days[day].allDay != 0, record.days[day].allDayType, record.segments[day]}, reading);
    if (holiday != nullptr)
        week[s_nHolidayRow] =
            DaySpans({holiday->day.allDay != 0, holiday->day.allDayType, holiday->segments}, reading);
    return week;
}

ScheduleWeek CaptureToWeek(const tagDEZ_SCHED_CAPTURECFG& capture, SpanReading reading, bool withHoliday)
{
    ScheduleWeek week;
    for (int day = 0; day < s_nScheduleDays; ++day)
        week[day] = DaySpans(
            {capture.days[day].allDay != 0, capture.days[day].allDayType, capture.segments[day]}, reading);
    if (withHoliday)
        week[s_nHolidayRow] =
            DaySpans({capture.holidayDay.allDay != 0, capture.holidayDay.allDayType, capture.holidaySegments},
                     reading);
    return week;
}

bool WeekToRecord(const ScheduleWeek& week, DEZ_RECORD_V30& record)
{
    if (!WeekWritable(week, RecordSpanCode))
        return false;
    std::memset(record.segments, 0, sizeof(record.segments));
    for (int day = 0; day < s_nScheduleDays; ++day)
    {
        record.days[day].allDay = 0;
        WriteDay(DayOf(week, day), record.segments[day], RecordSpanCode);
    }
    return true;
}

bool WeekToHoliday(const ScheduleWeek& week, tagDEZ_HOLIDAY_RECORD& holiday)
{
    if (!week.contains(s_nHolidayRow) || !WeekWritable(week, RecordSpanCode))
        return false;
    std::memset(holiday.segments, 0, sizeof(holiday.segments));
    holiday.day.allDay = 0;
    return WriteDay(DayOf(week, s_nHolidayRow), holiday.segments, RecordSpanCode);
}

bool WeekToCapture(const ScheduleWeek& week, tagDEZ_SCHED_CAPTURECFG& capture)
{
    if (!WeekWritable(week, SnapshotSpanCode))
        return false;
    std::memset(capture.segments, 0, sizeof(capture.segments));
    for (int day = 0; day < s_nScheduleDays; ++day)
    {
        capture.days[day].allDay = 0;
        WriteDay(DayOf(week, day), capture.segments[day], SnapshotSpanCode);
    }
    if (week.contains(s_nHolidayRow))
    {
        std::memset(capture.holidaySegments, 0, sizeof(capture.holidaySegments));
        capture.holidayDay.allDay = 0;
        WriteDay(DayOf(week, s_nHolidayRow), capture.holidaySegments, SnapshotSpanCode);
    }
    return true;
}

} // namespace CameraConfig
} // namespace qDizid
