// TLog_System: log-in, log-out, lock and unlock.
// Threads: any thread; errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <ctime>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/Public/ClientCodes.h"

namespace Dizid
{

struct tagSystemLog
{
    using LogTypes = SystemLogType::Code;
    static constexpr LogTypes AnyType = SystemLogType::AnyType;
    static constexpr LogTypes UserLogin = SystemLogType::UserLogin;
    static constexpr LogTypes UserLogout = SystemLogType::UserLogout;
    static constexpr LogTypes Lock = SystemLogType::Lock;
    static constexpr LogTypes UnLock = SystemLogType::UnLock;

    uint32_t LSH = INVALID_LSH;
    time_t HappenTime = 0;
    LogTypes LogType = AnyType;
    char Content[257] = {};
    uint32_t CurrentUserLSH = INVALID_LSH;
};

class CSystemLogDataProcess
{
public:
    static const uint32_t s_nDefaultLimit = 10000;

    static bool InsertInto(const tagSystemLog& log);
    // Entries of the listed users between begin and end, at most limit rows.
    static bool Select(std::vector<tagSystemLog>& out, tagSystemLog::LogTypes type,
                       const std::vector<uint32_t>& users, time_t begin, time_t end,
                       uint32_t limit = s_nDefaultLimit);
    static bool DeleteBefor(time_t time);
    static bool DeleteAll();
};

} // namespace Dizid
