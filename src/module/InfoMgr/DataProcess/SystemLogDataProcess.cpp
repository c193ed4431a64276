#include "module/InfoMgr/DataProcess/SystemLogDataProcess.h"

#include "module/InfoMgr/DataProcess/LogSearch.h"

namespace Dizid
{

bool CSystemLogDataProcess::InsertInto(const tagSystemLog& log)
{
    CSqlStatement statement("INSERT INTO TLog_System (HappenTime, LogType, Content, CurrentUserLSH) "
                            "VALUES (?, ?, ?, ?);");
    statement.DateTime(log.HappenTime).Int(log.LogType).Text(GetText(log.Content)).Key(log.CurrentUserLSH);
    return CBaseProcess::Execute(statement);
}

bool CSystemLogDataProcess::Select(std::vector<tagSystemLog>& out, tagSystemLog::LogTypes type,
                                   const std::vector<uint32_t>& users, time_t begin, time_t end,
                                   uint32_t limit)
{
    out.clear();
    CSqlStatement statement("SELECT * FROM TLog_System WHERE (HappenTime >= ? AND HappenTime <= ? ");
    statement.DateTime(begin).DateTime(end);
    if (type != tagSystemLog::AnyType)
    {
        statement.Sql(" AND LogType = ?").Int(type);
    }
    AppendKeyList(statement, "1 = 0", "CurrentUserLSH", users);
    // The same row limit as the other log searches.
    statement.Sql(" ) LIMIT ?; ").Int(limit);
    return ReadLogRows(
        statement, out, "CSystemLogDataProcess::Select",
        [](const CSQLite3Recordset& row, tagSystemLog& log)
        {
            log.LSH = ReadKey(row, 0);
            log.HappenTime = row.GetDateTime(1);
            log.LogType = tagSystemLog::LogTypes(row.GetInt(2));
            ReadText(row, 3, log.Content);
            log.CurrentUserLSH = ReadKey(row, 4);
        },
        limit);
}

bool CSystemLogDataProcess::DeleteBefor(time_t time)
{
    return CBaseProcess::Execute(
        CSqlStatement("DELETE FROM TLog_System WHERE (HappenTime < ?);").DateTime(time));
}

bool CSystemLogDataProcess::DeleteAll()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TLog_System;"));
}

} // namespace Dizid
