#include "module/InfoMgr/DataProcess/EmapDataProcess.h"

#include <cmath>

#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

namespace
{

CSqlStatement& BindMap(CSqlStatement& statement, const tagEmapData& map)
{
    // The scale keeps six decimals, as the map pages expect.
    return statement.Text(GetText(map.Name))
        .Key(map.GroupLSH)
        .Text(GetText(map.MapFilePath))
        .Int(map.ViewXPos)
        .Int(map.ViewYPos)
        .Flag(map.IsLockScale)
        .Real(std::round(map.Scale * 1e6) / 1e6);
}

} // namespace

bool CEmapDataProcess::SelectAll(std::vector<tagEmapData>& maps)
{
    maps.clear();
    return CBaseProcess::Select(CSqlStatement("SELECT * FROM TInfo_Emap;"),
                                [&](const CSQLite3Recordset& row)
                                {
                                    tagEmapData map;
                                    map.LSH = ReadKey(row, 0);
                                    ReadText(row, 1, map.Name);
                                    map.GroupLSH = ReadKey(row, 2);
                                    ReadText(row, 3, map.MapFilePath);
                                    map.ViewXPos = row.GetInt(4);
                                    map.ViewYPos = row.GetInt(5);
                                    map.IsLockScale = row.GetInt(6) != 0;
                                    map.Scale = row.GetDouble(7);
                                    maps.push_back(map);
                                });
}

bool CEmapDataProcess::InsertInto(tagEmapData& map)
{
    CSqlStatement statement(
        "INSERT INTO TInfo_Emap (Name, GroupLSH, MapFilePath, ViewXPos, ViewYPos, IsLockScale, "
        "Scale) VALUES (?, ?, ?, ?, ?, ?, ?);");
    return CBaseProcess::Insert(BindMap(statement, map), map.LSH);
}

bool CEmapDataProcess::Update(const tagEmapData& map)
{
    CSqlStatement statement("UPDATE TInfo_Emap SET Name = ?, GroupLSH = ?, MapFilePath = ?, ViewXPos = ?, "
                            "ViewYPos = ?, IsLockScale = ?, Scale = ? WHERE (LSH = ?);");
    return CBaseProcess::Execute(BindMap(statement, map).Key(map.LSH));
}

bool CEmapDataProcess::Delete(uint32_t lsh)
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_Emap WHERE (LSH = ?);").Key(lsh));
}

bool CEmapDataProcess::DeleteAll()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_Emap;"));
}

} // namespace Dizid
