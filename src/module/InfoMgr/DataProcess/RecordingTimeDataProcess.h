// TCfg_RecordingTime: the recording periods of each schedule day, as local clock
// times ("%H:%M:%S"); the date of a time value is not kept.
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <ctime>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{

struct tagRecordingTimeData
{
    // 0 continuous, 1 event, 2 command, 3 motion, 4 tampering, 5 video loss,
    // 6 alarm, 7 event and command, 8 other event.
    enum RecordTypes : int32_t
    {
    };

    uint32_t LSH = INVALID_LSH;
    time_t BeginTime = 0;
    time_t EndTime = 0;
    RecordTypes RecordType = RecordTypes(0);
    uint32_t RecordScheduleLSH = INVALID_LSH;
};

class CRecordingTimeDataProcess
{
public:
    // One day's periods, earliest start first.
    static bool SelectByScheduleLSH(std::vector<tagRecordingTimeData>& periods, uint32_t scheduleLSH);
    static bool InsertInto(tagRecordingTimeData& period);
    // Replaces all periods of a day in one transaction: on failure the day keeps
    // its old periods and no key is written back.
    static bool ReplaceBySchedule(uint32_t scheduleLSH, std::vector<tagRecordingTimeData>& periods);
    static bool Update(const tagRecordingTimeData& period);
    static bool Delete(uint32_t lsh);
    static bool DeleteByScheduleLSH(uint32_t scheduleLSH);
};

} // namespace Dizid
