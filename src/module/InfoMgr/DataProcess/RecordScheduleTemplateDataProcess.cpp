#include "module/InfoMgr/DataProcess/RecordScheduleTemplateDataProcess.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{

bool CRecordScheduleTemplateDataProcess::SelectAll(std::vector<tagRecordScheduleTemplate>& templates)
{
    templates.clear();
    return CBaseProcess::Select(CSqlStatement("SELECT * FROM TCfg_RecordScheduleTemplate ORDER BY No;"),
                                [&](const CSQLite3Recordset& row)
                                {
                                    tagRecordScheduleTemplate entry;
                                    entry.No = row.GetInt(0);
                                    ReadText(row, 1, entry.Name);
                                    templates.push_back(entry);
                                });
}

bool CRecordScheduleTemplateDataProcess::Update(const std::string& name, uint32_t no)
{
    CSqlStatement statement("UPDATE TCfg_RecordScheduleTemplate SET Name = ? WHERE No = ?;");
    return CBaseProcess::Execute(statement.Text(name).Key(no));
}

} // namespace Dizid
