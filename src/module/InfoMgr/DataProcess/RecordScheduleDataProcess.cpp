#include "module/InfoMgr/DataProcess/RecordScheduleDataProcess.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

bool CRecordScheduleDataProcess::SelectByTemplateNo(std::vector<tagRecordScheduleData>& days,
                                                    uint32_t templateNo)
{
    days.clear();
    CSqlStatement query("SELECT * FROM TCfg_RecordSchedule WHERE TemplateNo = ? ORDER BY DayOfWeek;");
    return CBaseProcess::Select(query.Key(templateNo),
                                [&](const CSQLite3Recordset& row)
                                {
                                    tagRecordScheduleData day;
                                    day.LSH = ReadKey(row, 0);
                                    day.DayOfWeek = tagRecordScheduleData::Week(row.GetInt(1));
                                    day.TemplateNo = row.GetInt(2);
                                    days.push_back(day);
                                });
}

bool CRecordScheduleDataProcess::InsertInto(tagRecordScheduleData& day)
{
    CSqlStatement statement("INSERT INTO TCfg_RecordSchedule (DayOfWeek, TemplateNo) VALUES(?, ?);");
    return CBaseProcess::Insert(statement.Int(day.DayOfWeek).Int(day.TemplateNo), day.LSH);
}

bool CRecordScheduleDataProcess::Update(const tagRecordScheduleData& day)
{
    CSqlStatement statement("UPDATE TCfg_RecordSchedule SET DayOfWeek = ?, TemplateNo = ? WHERE LSH = ?;");
    return CBaseProcess::Execute(statement.Int(day.DayOfWeek).Int(day.TemplateNo).Key(day.LSH));
}

bool CRecordScheduleDataProcess::DeleteByTemplateNo(uint32_t templateNo)
{
    return CBaseProcess::Execute(
        CSqlStatement("DELETE FROM TCfg_RecordSchedule WHERE (TemplateNo = ?);").Key(templateNo));
}

} // namespace Dizid
