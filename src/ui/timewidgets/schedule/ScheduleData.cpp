#include "ui/timewidgets/schedule/ScheduleData.h"

#include "module/InfoMgr/RecordScheduleMgr/RecordSchedule/RecordingTime.h"

#include <QDateTime>

namespace
{
// The day the store's clock times are written on.
const QDate kStoreDate(2010, 1, 2);

qint64 StoreSeconds(const QTime& time)
{
    return QDateTime(kStoreDate, time, Qt::LocalTime).toSecsSinceEpoch();
}

QTime ClockTime(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime).time();
}
} // namespace

int qDizid::ToRecordType(int spanType)
{
    switch (spanType)
    {
    case ScheduleTimeItem::Other:
        return 8;
    case 9:
        return 0;
    default:
        return spanType - 1;
    }
}

int qDizid::FromRecordType(int recordType)
{
    // Types 0-7 are spans 1-8, 8 is Other; any other stored type keeps the same offset.
    return recordType == 8 ? int(ScheduleTimeItem::Other) : recordType + 1;
}

Dizid::CRecordingTime qDizid::ToRecordingTime(const ScheduleData& span)
{
    qint64 end = StoreSeconds(span.timeStop);
    if (!(span.timeStop.hour() == 23 && span.timeStop.minute() == 59))
        end -= 1;
    return Dizid::CRecordingTime(time_t(StoreSeconds(span.timeStart)), time_t(end),
                                 Dizid::tagRecordingTimeData::RecordTypes(ToRecordType(span.type)));
}

ScheduleData qDizid::FromRecordingTime(const Dizid::CRecordingTime& period)
{
    ScheduleData span;
    span.timeStart = ClockTime(qint64(period.GetBegin()));
    span.timeStop = ClockTime(qint64(period.GetEnd()) + 1);
    if (span.timeStop.hour() == 0 && span.timeStop.minute() == 0)
        span.timeStop = QTime(23, 59, 59);
    span.type = ScheduleTimeItem::ScheduleItemType(FromRecordType(int(period.GetType())));
    return span;
}
