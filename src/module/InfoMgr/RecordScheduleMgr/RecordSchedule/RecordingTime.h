// One recording period of a schedule day: a start, the last second it covers, and
// the kind of recording.  Only the local clock times count, not the dates.
#pragma once

#include <ctime>

#include "module/InfoMgr/DataProcess/RecordingTimeDataProcess.h"

namespace Dizid
{

// A plain value; any thread.
class CRecordingTime
{
public:
    CRecordingTime(time_t begin, time_t end, tagRecordingTimeData::RecordTypes type);

    time_t GetBegin() const { return m_tmBegin; }
    time_t GetEnd() const { return m_tmEnd; }
    tagRecordingTimeData::RecordTypes GetType() const { return m_type; }

    // Equal when both clock times read the same in local time ("00:00:00" for a
    // negative time) and the kinds are equal: the dates do not matter.
    friend bool operator==(const CRecordingTime& left, const CRecordingTime& right);
    friend bool operator!=(const CRecordingTime& left, const CRecordingTime& right)
    {
        return !(left == right);
    }

private:
    time_t m_tmBegin;
    time_t m_tmEnd;
    tagRecordingTimeData::RecordTypes m_type;
};

} // namespace Dizid
