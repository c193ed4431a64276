#include "module/InfoMgr/DataProcess/RecordingTimeDataProcess.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

namespace
{

CSqlStatement& BindPeriod(CSqlStatement& statement, const tagRecordingTimeData& period)
{
    return statement.Clock(period.BeginTime)
        .Clock(period.EndTime)
        .Int(period.RecordType)
        .Key(period.RecordScheduleLSH);
}

const char s_szInsert[] =
    "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) "
    "VALUES(?, ?, ?, ?);";

} // namespace

bool CRecordingTimeDataProcess::SelectByScheduleLSH(std::vector<tagRecordingTimeData>& periods,
                                                    uint32_t scheduleLSH)
{
    periods.clear();
    CSqlStatement query("SELECT * FROM TCfg_RecordingTime WHERE RecordScheduleLSH = ? ORDER BY BeginTime;");
    return CBaseProcess::Select(query.Key(scheduleLSH),
                                [&](const CSQLite3Recordset& row)
                                {
                                    tagRecordingTimeData period;
                                    period.LSH = ReadKey(row, 0);
                                    period.BeginTime = row.GetTime(1);
                                    period.EndTime = row.GetTime(2);
                                    period.RecordType = tagRecordingTimeData::RecordTypes(row.GetInt(3));
                                    period.RecordScheduleLSH = ReadKey(row, 4);
                                    periods.push_back(period);
                                });
}

bool CRecordingTimeDataProcess::InsertInto(tagRecordingTimeData& period)
{
    CSqlStatement statement(s_szInsert);
    return CBaseProcess::Insert(BindPeriod(statement, period), period.LSH);
}

bool CRecordingTimeDataProcess::ReplaceBySchedule(uint32_t scheduleLSH,
                                                  std::vector<tagRecordingTimeData>& periods)
{
    CDbTransaction transaction;
    if (!transaction.Begin() || !DeleteByScheduleLSH(scheduleLSH))
    {
        return false;
    }
    std::vector<uint32_t> keys(periods.size(), INVALID_LSH);
    for (size_t i = 0; i < periods.size(); ++i)
    {
        tagRecordingTimeData period = periods[i];
        period.RecordScheduleLSH = scheduleLSH;
        CSqlStatement statement(s_szInsert);
        if (!CBaseProcess::Insert(BindPeriod(statement, period), keys[i]))
        {
            return false;
        }
    }
    if (!transaction.Commit())
    {
        return false;
    }
    for (size_t i = 0; i < periods.size(); ++i)
    {
        periods[i].LSH = keys[i];
        periods[i].RecordScheduleLSH = scheduleLSH;
    }
    return true;
}

bool CRecordingTimeDataProcess::Update(const tagRecordingTimeData& period)
{
    CSqlStatement statement("UPDATE TCfg_RecordingTime SET BeginTime = ?, EndTime = ?, RecordType = ?, "
                            "RecordScheduleLSH = ? WHERE LSH = ?;");
    return CBaseProcess::Execute(BindPeriod(statement, period).Key(period.LSH));
}

bool CRecordingTimeDataProcess::Delete(uint32_t lsh)
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TCfg_RecordingTime WHERE (LSH = ?);").Key(lsh));
}

bool CRecordingTimeDataProcess::DeleteByScheduleLSH(uint32_t scheduleLSH)
{
    return CBaseProcess::Execute(
        CSqlStatement("DELETE FROM TCfg_RecordingTime WHERE (RecordScheduleLSH = ?);").Key(scheduleLSH));
}

} // namespace Dizid
