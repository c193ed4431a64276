#include "module/InfoMgr/DataProcess/TVWallDataProcess.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

bool CTVWallDataProcess::Select(tagTVWallData& wall)
{
    wall = tagTVWallData();
    return CBaseProcess::SelectFirst(CSqlStatement("SELECT * FROM TInfo_TVWall ORDER BY LSH;"),
                                     [&](const CSQLite3Recordset& row)
                                     {
                                         wall.LSH = ReadKey(row, 0);
                                         wall.CurOutputCfg = row.GetInt(1);
                                     });
}

bool CTVWallDataProcess::InsertInto(tagTVWallData& wall)
{
    CSqlStatement statement("INSERT INTO TInfo_TVWall (CurOutputCfg) VALUES (?);");
    return CBaseProcess::Insert(statement.Int(wall.CurOutputCfg), wall.LSH);
}

bool CTVWallDataProcess::Update(const tagTVWallData& wall)
{
    CSqlStatement statement("UPDATE TInfo_TVWall SET CurOutputCfg = ? WHERE LSH = ?;");
    return CBaseProcess::Execute(statement.Int(wall.CurOutputCfg).Key(wall.LSH));
}

bool CTVWallDataProcess::DeleteByLSH(uint32_t lsh)
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_TVWall WHERE (LSH = ?);").Key(lsh));
}

} // namespace Dizid
