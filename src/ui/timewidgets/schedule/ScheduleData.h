// One span of a schedule day as the editor exchanges it with the configuration pages, the week
// map (day 0 Monday ... 6 Sunday, 7 the holiday) and the conversion to and from the template
// store's periods.
#pragma once

#include "ui/timewidgets/schedule/ScheduleTimeItem.h"

#include <QMap>
#include <QTime>

#include <vector>

namespace Dizid
{
class CRecordingTime;
} // namespace Dizid

struct ScheduleData
{
    QTime timeStart;
    QTime timeStop;
    ScheduleTimeItem::ScheduleItemType type = ScheduleTimeItem::Continuous;

    bool operator==(const ScheduleData& other) const
    {
        return timeStart == other.timeStart && timeStop == other.timeStop && type == other.type;
    }
};

using ScheduleWeek = QMap<int, std::vector<ScheduleData>>;

namespace qDizid
{
// The store's period of a span: clock times on 2 January 2010 (local), the end one second
// earlier unless the span runs to 23:59; the record type from the span type.
Dizid::CRecordingTime ToRecordingTime(const ScheduleData& span);
// The span of a stored period (the end one second later; midnight becomes 23:59:59).
ScheduleData FromRecordingTime(const Dizid::CRecordingTime& period);
int ToRecordType(int spanType);
int FromRecordType(int recordType);
} // namespace qDizid
