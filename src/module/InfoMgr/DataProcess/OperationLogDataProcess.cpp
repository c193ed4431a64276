#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"

#include "module/InfoMgr/DataProcess/LogSearch.h"
#include "module/Public/Error.h"

namespace Dizid
{

namespace
{

// GBK: "未知的操作日志分类类型" (the operation-log category is not recognised).
const char kUnknownCategory[] =
    "\xce\xb4\xd6\xaa\xb5\xc4\xb2\xd9\xd7\xf7\xc8\xd5\xd6\xbe\xb7\xd6\xc0\xe0\xc0\xe0\xd0\xcd";

// The operation codes of a category, in ascending order; -1 gives no codes.
std::vector<tagOperationLog::LogTypes> MappingOperatorLogType(tagOperationLog::LogCategories category)
{
    struct Range
    {
        int first;
        int last;
    };
    static const Range ranges[] = {
        {0, 34},      {100, 105},   {200, 206},   {300, 300},   {400, 401},   {500, 500},
        {600, 609},   {-1, -1},     {800, 806},   {900, 900},   {1000, 1001}, {1100, 1103},
        {1200, 1217}, {1300, 1300}, {1400, 1400}, {1500, 1508}, {1600, 1601}, {1700, 1718},
        {1800, 1800}, {1900, 1902}, {2000, 2000}, {2100, 2107},
    };
    std::vector<tagOperationLog::LogTypes> codes;
    if (category == tagOperationLog::AllCategories)
    {
        return codes;
    }
    const int count = static_cast<int>(sizeof(ranges) / sizeof(ranges[0]));
    if (category < 0 || category >= count || ranges[category].first < 0)
    {
        throw CError(CError::UnknownEnumValue, kUnknownCategory, 0);
    }
    for (int code = ranges[category].first; code <= ranges[category].last; ++code)
    {
        codes.push_back(tagOperationLog::LogTypes(code));
    }
    return codes;
}

void ReadOperation(const CSQLite3Recordset& row, tagOperationLog& log)
{
    log.LSH = ReadKey(row, 0);
    log.DeviceLSH = ReadKey(row, 1);
    log.GroupLSH = ReadKey(row, 2);
    log.StreamLSH = ReadKey(row, 3);
    log.HappenTime = row.GetDateTime(4);
    log.LogType = tagOperationLog::LogTypes(row.GetInt(5));
    ReadText(row, 6, log.Content);
    log.CurrentUserLSH = ReadKey(row, 7);
    log.IsSnapshot = row.GetInt(8) != 0;
    log.SnapShotFileLSH = ReadKey(row, 9);
    log.IsClip = row.GetInt(10) != 0;
    log.ClipFileLSH = ReadKey(row, 11);
}

// The statement up to the group condition: times, codes and users.
CSqlStatement SearchHead(tagOperationLog::LogCategories category, const std::vector<uint32_t>& users,
                         time_t begin, time_t end)
{
    std::vector<tagOperationLog::LogTypes> codes = MappingOperatorLogType(category);
    CSqlStatement statement("SELECT * FROM TLog_Operation WHERE (HappenTime >= ? AND HappenTime <= ?");
    statement.DateTime(begin).DateTime(end);
    if (!codes.empty())
    {
        statement.Sql(" AND (1 = 0");
        for (tagOperationLog::LogTypes code : codes)
        {
            statement.Sql(" OR LogType = ?").Int(code);
        }
        statement.Sql(") ");
    }
    AppendKeyList(statement, "1 = 0", "CurrentUserLSH", users);
    statement.Sql(" ");
    return statement;
}

} // namespace

bool COperationLogDataProcess::InsertInto(const tagOperationLog& log)
{
    CSqlStatement statement(
        "INSERT INTO TLog_Operation (DeviceLSH, GroupLSH, StreamLSH, HappenTime, LogType, "
        "Content, CurrentUserLSH, IsSnapshot, SnapShotFileLSH, IsClip, ClipFileLSH) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
    statement.Key(log.DeviceLSH)
        .Key(log.GroupLSH)
        .Key(log.StreamLSH)
        .DateTime(log.HappenTime)
        .Int(log.LogType)
        .Text(GetText(log.Content))
        .Key(log.CurrentUserLSH)
        .Flag(log.IsSnapshot)
        .Key(log.SnapShotFileLSH)
        .Flag(log.IsClip)
        .Key(log.ClipFileLSH);
    return CBaseProcess::Execute(statement);
}

bool COperationLogDataProcess::Select(std::vector<tagOperationLog>& out,
                                      tagOperationLog::LogCategories category,
                                      const std::vector<uint32_t>& users, uint32_t groupLSH,
                                      uint32_t streamLSH, time_t begin, time_t end, uint32_t limit)
{
    out.clear();
    CSqlStatement statement = SearchHead(category, users, begin, end);
    if (groupLSH != INVALID_LSH)
    {
        statement.Sql(" AND GroupLSH = ?").Key(groupLSH);
        if (streamLSH != INVALID_LSH)
        {
            statement.Sql(" AND StreamLSH = ?").Key(streamLSH);
        }
    }
    statement.Sql(") LIMIT ?").Int(limit);
    return ReadLogRows(statement, out, "COperationLogDataProcess::Select", ReadOperation, limit);
}

bool COperationLogDataProcess::SelectWithoutGroup(std::vector<tagOperationLog>& out,
                                                  tagOperationLog::LogCategories category,
                                                  const std::vector<uint32_t>& users, time_t begin,
                                                  time_t end, uint32_t limit)
{
    out.clear();
    CSqlStatement statement = SearchHead(category, users, begin, end);
    statement.Sql(" AND GroupLSH = -1) LIMIT ?").Int(limit);
    return ReadLogRows(statement, out, "COperationLogDataProcess::SelectWithoutGroup", ReadOperation, limit);
}

bool COperationLogDataProcess::DeleteBefor(time_t time)
{
    return CBaseProcess::Execute(
        CSqlStatement("DELETE FROM TLog_Operation WHERE (HappenTime < ?);").DateTime(time));
}

bool COperationLogDataProcess::DeleteAll()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TLog_Operation;"));
}

} // namespace Dizid
