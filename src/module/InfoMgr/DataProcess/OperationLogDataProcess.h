// TLog_Operation: one row per user action.
// Threads: any thread (the local-log writer inserts, the search pages select);
// errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <ctime>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/Public/ClientCodes.h"

namespace Dizid
{

struct tagOperationLog
{
    // Operation code: category x 100 + action number (named in ClientCodes.h).
    using LogTypes = OpLog::Code;
    // What a search asks for; -1 all, 0 to 21 except 7.
    using LogCategories = OpLogCategory::Code;
    static constexpr LogCategories AllCategories = OpLogCategory::AllCategories;

    uint32_t LSH = INVALID_LSH;
    uint32_t DeviceLSH = INVALID_LSH;
    uint32_t GroupLSH = INVALID_LSH;
    uint32_t StreamLSH = INVALID_LSH;
    time_t HappenTime = 0;
    LogTypes LogType = LogTypes(0);
    char Content[257] = {};
    uint32_t CurrentUserLSH = INVALID_LSH;
    bool IsSnapshot = false;
    uint32_t SnapShotFileLSH = INVALID_LSH;
    bool IsClip = false;
    uint32_t ClipFileLSH = INVALID_LSH;
};

class COperationLogDataProcess
{
public:
    static bool InsertInto(const tagOperationLog& log);
    // Entries of the category's codes by the listed users between begin and end;
    // of the group (and, with a group, the camera) unless they are -1.  An unknown
    // category throws CError(2) before anything runs.
    static bool Select(std::vector<tagOperationLog>& out, tagOperationLog::LogCategories category,
                       const std::vector<uint32_t>& users, uint32_t groupLSH, uint32_t streamLSH,
                       time_t begin, time_t end, uint32_t limit);
    // The same for entries that belong to no group.
    static bool SelectWithoutGroup(std::vector<tagOperationLog>& out, tagOperationLog::LogCategories category,
                                   const std::vector<uint32_t>& users, time_t begin, time_t end,
                                   uint32_t limit);
    static bool DeleteBefor(time_t time);
    static bool DeleteAll();
};

} // namespace Dizid
