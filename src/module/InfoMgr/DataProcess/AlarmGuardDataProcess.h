// TInfo_AlarmGuard: the devices and NVRs armed for alarms, one row each,
// identified by its three values together.
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{

struct tagAlarmGuardData
{
    uint32_t DeviceLSH = INVALID_LSH;
    uint32_t NVRLSH = INVALID_LSH;
    uint32_t DecoderLSH = INVALID_LSH;
};

class CAlarmGuardDataProcess
{
public:
    static bool Select(std::vector<tagAlarmGuardData>& guards);
    // Adds a row without looking for an equal one.
    static bool InsertInto(const tagAlarmGuardData& guard);
    // Deletes every row whose three values equal the record's.
    static bool Delete(const tagAlarmGuardData& guard);
};

} // namespace Dizid
