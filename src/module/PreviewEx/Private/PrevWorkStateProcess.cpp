#include "module/PreviewEx/Private/PrevWorkStateProcess.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/Public/StringConvert.h"

#include <algorithm>

namespace Dizid
{

bool CPrevWorkStateProcess::SelectPrevState(std::string& param)
{
    return CBaseProcess::SelectFirst(CSqlStatement("SELECT Param2 FROM TState_Module WHERE ModuleNo = 1;"),
                                     [&](const CSQLite3Recordset& row) { param = row.GetString(0); });
}

bool CPrevWorkStateProcess::SelectStreamState(std::vector<unsigned int>& lshs, std::vector<int>& params)
{
    lshs.clear();
    params.clear();
    return CBaseProcess::Select(
        CSqlStatement("SELECT StreamLSH, Param1 FROM TState_Stream WHERE ModuleNo = 1;"),
        [&](const CSQLite3Recordset& row)
        {
            lshs.push_back(ReadKey(row, 0));
            params.push_back(row.GetInt(1));
        });
}

bool CPrevWorkStateProcess::SelectGroupState(std::vector<unsigned int>& lshs,
                                             std::vector<std::vector<int>>& params)
{
    lshs.clear();
    params.clear();
    return CBaseProcess::Select(
        CSqlStatement("SELECT GroupLSH, Param2 FROM TState_Group WHERE ModuleNo = 1;"),
        [&](const CSQLite3Recordset& row)
        {
            lshs.push_back(ReadKey(row, 0));
            params.emplace_back();
            StringToArray<int>(params.back(), row.GetString(1), ',');
        });
}

bool CPrevWorkStateProcess::InsertPrevState(const std::string& param)
{
    return CBaseProcess::Execute(
        CSqlStatement("INSERT INTO TState_Module(Param2, ModuleNo) VALUES (?, 1);").Text(param));
}

bool CPrevWorkStateProcess::InsertStreamState(const std::vector<unsigned int>& lshs,
                                              const std::vector<int>& params)
{
    const std::size_t count = std::min(lshs.size(), params.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        CSqlStatement statement("INSERT INTO TState_Stream (StreamLSH, Param1, ModuleNo) VALUES (?, ?, 1);");
        if (!CBaseProcess::Execute(statement.Key(lshs[i]).Int(params[i])))
            return false;
    }
    return true;
}

bool CPrevWorkStateProcess::InsertGroupState(const std::vector<unsigned int>& lshs,
                                             const std::vector<std::vector<int>>& params)
{
    const std::size_t count = std::min(lshs.size(), params.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        std::string numbers;
        ArrayToString<int>(numbers, params[i], ',');
        CSqlStatement statement("INSERT INTO TState_Group (GroupLSH, Param2, ModuleNo) VALUES (?, ?, 1);");
        if (!CBaseProcess::Execute(statement.Key(lshs[i]).Text(numbers)))
            return false;
    }
    return true;
}

bool CPrevWorkStateProcess::UpdatePrevState(const std::string& param)
{
    return CBaseProcess::Execute(
        CSqlStatement("UPDATE TState_Module SET Param2 = ? WHERE ModuleNo = 1;").Text(param));
}

bool CPrevWorkStateProcess::DeleteStreamState()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TState_Stream WHERE ModuleNo = 1;"));
}

bool CPrevWorkStateProcess::DeleteGroupState()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TState_Group WHERE ModuleNo = 1;"));
}

} // namespace Dizid
