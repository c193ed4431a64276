#include "module/InfoMgr/DataProcess/AlarmLogDataProcess.h"

#include "module/InfoMgr/DataProcess/LogSearch.h"

namespace Dizid
{

namespace
{

void ReadAlarm(const CSQLite3Recordset& row, tagALarmLog& log)
{
    log.LSH = ReadKey(row, 0);
    log.DeviceLSH = ReadKey(row, 1);
    log.ChannelLSH = ReadKey(row, 2);
    log.NVRLSH = ReadKey(row, 3);
    log.DecoderLSH = ReadKey(row, 4);
    log.HappenTime = row.GetDateTime(5);
    log.LogType = tagALarmLog::LogTypes(row.GetInt(6));
    ReadText(row, 7, log.Content);
    ReadText(row, 8, log.Details);
    log.CurrentUserLSH = ReadKey(row, 9);
    ReadText(row, 10, log.Comment);
}

CSqlStatement SearchHead(time_t begin, time_t end)
{
    CSqlStatement statement("SELECT * FROM TLog_Alarm WHERE (HappenTime >= ? AND HappenTime <= ?");
    statement.DateTime(begin).DateTime(end);
    return statement;
}

} // namespace

bool CAlarmLogDataProcess::InsertInto(const tagALarmLog& log)
{
    CSqlStatement statement(
        "INSERT INTO TLog_Alarm (DeviceLSH, ChannelLSH, NVRLSH, DecoderLSH, HappenTime, LogType, "
        "Content, Details, CurrentUserLSH, Comment) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
    statement.Key(log.DeviceLSH)
        .Key(log.ChannelLSH)
        .Key(log.NVRLSH)
        .Key(log.DecoderLSH)
        .DateTime(log.HappenTime)
        .Int(log.LogType)
        .Text(GetText(log.Content))
        .Text(GetText(log.Details))
        .Key(log.CurrentUserLSH)
        .Text(GetText(log.Comment));
    return CBaseProcess::Execute(statement);
}

bool CAlarmLogDataProcess::Select(std::vector<tagALarmLog>& out, tagALarmLog::LogTypes type,
                                  const std::vector<uint32_t>& users, const std::vector<uint32_t>& devices,
                                  const std::vector<uint32_t>& channels, time_t begin, time_t end,
                                  uint32_t limit)
{
    out.clear();
    if (devices.empty() || channels.empty())
    {
        return true;
    }
    CSqlStatement statement = SearchHead(begin, end);
    if (type != tagALarmLog::AnyAlarm)
    {
        statement.Sql(" AND LogType = ?").Int(type);
    }
    AppendKeyList(statement, "1 = 0", "CurrentUserLSH", users);
    AppendKeyList(statement, "1 = 0", "DeviceLSH", devices);
    AppendKeyList(statement, "ChannelLSH = -1", "ChannelLSH", channels);
    statement.Sql(") LIMIT ?").Int(limit);
    return ReadLogRows(statement, out, "CAlarmLogDataProcess::Select", ReadAlarm, limit);
}

bool CAlarmLogDataProcess::SelectDecoderLog(std::vector<tagALarmLog>& out, tagALarmLog::LogTypes type,
                                            const std::vector<uint32_t>& users, time_t begin, time_t end,
                                            uint32_t limit)
{
    if (type != tagALarmLog::IllegalAccessAlarm && type != tagALarmLog::AnyAlarm)
    {
        return true;
    }
    CSqlStatement statement = SearchHead(begin, end);
    statement.Sql(" AND DecoderLSH <> -1");
    AppendKeyList(statement, "1 = 0", "CurrentUserLSH", users);
    statement.Sql(") LIMIT ?").Int(limit);
    return ReadLogRows(statement, out, "CAlarmLogDataProcess::Select", ReadAlarm, limit);
}

bool CAlarmLogDataProcess::Update(const std::string& comment, uint32_t deviceLSH, uint32_t channelLSH,
                                  uint32_t nvrLSH, uint32_t decoderLSH, time_t happenTime,
                                  tagALarmLog::LogTypes type, const std::string& details, uint32_t userLSH)
{
    CSqlStatement statement(
        "UPDATE TLog_Alarm SET Comment = ? WHERE (DeviceLSH = ? AND ChannelLSH = ? AND "
        "NVRLSH = ? AND DecoderLSH = ? AND HappenTime = ? AND LogType = ? AND Details = ? AND "
        "CurrentUserLSH = ?)");
    statement.Text(comment)
        .Key(deviceLSH)
        .Key(channelLSH)
        .Key(nvrLSH)
        .Key(decoderLSH)
        .DateTime(happenTime)
        .Int(type)
        .Text(details)
        .Key(userLSH);
    return CBaseProcess::Execute(statement);
}

bool CAlarmLogDataProcess::DeleteBefor(time_t time)
{
    return CBaseProcess::Execute(
        CSqlStatement("DELETE FROM TLog_Alarm WHERE (HappenTime < ?);").DateTime(time));
}

bool CAlarmLogDataProcess::DeleteAll()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TLog_Alarm;"));
}

} // namespace Dizid
