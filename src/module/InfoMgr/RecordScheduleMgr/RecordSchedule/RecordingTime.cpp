#include "module/InfoMgr/RecordScheduleMgr/RecordSchedule/RecordingTime.h"

#include "module/InfoMgr/DataProcess/DbTime.h"

namespace Dizid
{

CRecordingTime::CRecordingTime(time_t begin, time_t end, tagRecordingTimeData::RecordTypes type)
    : m_tmBegin(begin), m_tmEnd(end), m_type(type)
{
}

bool operator==(const CRecordingTime& left, const CRecordingTime& right)
{
    return left.m_type == right.m_type && ClockText(left.m_tmBegin) == ClockText(right.m_tmBegin) &&
           ClockText(left.m_tmEnd) == ClockText(right.m_tmEnd);
}

} // namespace Dizid
