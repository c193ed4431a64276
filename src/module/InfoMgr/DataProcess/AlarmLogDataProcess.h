// TLog_Alarm: one row per alarm received from a device, NVR or decoder.
// Threads: any thread (the local-log writer inserts, the search pages select);
// errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/DataProcess/SystemLogDataProcess.h"

namespace Dizid
{

struct tagALarmLog
{
    // The alarm kind (alarm reception numbers them); -1 in a search: any kind.
    enum LogTypes : int32_t
    {
        AnyAlarm = -1,
        IllegalAccessAlarm = 8,
    };

    uint32_t LSH = INVALID_LSH;
    uint32_t DeviceLSH = INVALID_LSH;
    uint32_t ChannelLSH = INVALID_LSH;
    uint32_t NVRLSH = INVALID_LSH;
    uint32_t DecoderLSH = INVALID_LSH;
    time_t HappenTime = 0;
    LogTypes LogType = AnyAlarm;
    char Content[257] = {};
    char Details[257] = {};
    uint32_t CurrentUserLSH = INVALID_LSH;
    char Comment[257] = {};
};

class CAlarmLogDataProcess
{
public:
    static bool InsertInto(const tagALarmLog& log);
    // Alarms of the listed users and devices between begin and end (inclusive),
    // of the listed channels or of a whole device; at most limit rows.  An empty
    // device or channel list finds nothing without asking the database.
    static bool Select(std::vector<tagALarmLog>& out, tagALarmLog::LogTypes type,
                       const std::vector<uint32_t>& users, const std::vector<uint32_t>& devices,
                       const std::vector<uint32_t>& channels, time_t begin, time_t end, uint32_t limit);
    // Sets the comment of every row matching the eight identifying values.
    static bool Update(const std::string& comment, uint32_t deviceLSH, uint32_t channelLSH, uint32_t nvrLSH,
                       uint32_t decoderLSH, time_t happenTime, tagALarmLog::LogTypes type,
                       const std::string& details, uint32_t userLSH);
    // Removes the rows strictly older than time.
    static bool DeleteBefor(time_t time);
    static bool DeleteAll();
    // Appends (without emptying out) the decoder alarms of the listed users; only
    // for IllegalAccessAlarm or AnyAlarm.  At most limit rows, like every log search.
    static bool SelectDecoderLog(std::vector<tagALarmLog>& out, tagALarmLog::LogTypes type,
                                 const std::vector<uint32_t>& users, time_t begin, time_t end,
                                 uint32_t limit = CSystemLogDataProcess::s_nDefaultLimit);
};

} // namespace Dizid
