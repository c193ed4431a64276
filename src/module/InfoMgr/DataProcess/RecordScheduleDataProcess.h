// TCfg_RecordSchedule: the 8 day rows of each schedule template.  Deleting a day
// row removes its recording periods.
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{

struct tagRecordScheduleData
{
    // Day slot: 0-6 the days of the week in the editor's order, 7 the holiday.
    enum Week : int32_t
    {
        Holiday = 7,
    };

    uint32_t LSH = INVALID_LSH;
    Week DayOfWeek = Week(0);
    int32_t TemplateNo = -1;
};

class CRecordScheduleDataProcess
{
public:
    // One template's day rows in day order.
    static bool SelectByTemplateNo(std::vector<tagRecordScheduleData>& days, uint32_t templateNo);
    static bool InsertInto(tagRecordScheduleData& day);
    static bool Update(const tagRecordScheduleData& day);
    static bool DeleteByTemplateNo(uint32_t templateNo);
};

} // namespace Dizid
