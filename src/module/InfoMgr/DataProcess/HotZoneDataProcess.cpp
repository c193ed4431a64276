#include "module/InfoMgr/DataProcess/HotZoneDataProcess.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

namespace
{

CSqlStatement& BindZone(CSqlStatement& statement, const tagHotZoneData& zone)
{
    return statement.Text(GetText(zone.Name))
        .Int(zone.XPos)
        .Int(zone.YPos)
        .Key(zone.Color)
        .Int(zone.PicIndex)
        .Key(zone.LocationEMapLSH)
        .Key(zone.AssociatedEMapLSH);
}

} // namespace

bool CHotZoneDataProcess::SelectByLocationEMapLSH(std::vector<tagHotZoneData>& zones, uint32_t map)
{
    zones.clear();
    return CBaseProcess::Select(
        CSqlStatement("SELECT * FROM TInfo_HotZone WHERE LocationEMapLSH = ?;").Key(map),
        [&](const CSQLite3Recordset& row)
        {
            tagHotZoneData zone;
            zone.LSH = ReadKey(row, 0);
            ReadText(row, 1, zone.Name);
            zone.XPos = row.GetInt(2);
            zone.YPos = row.GetInt(3);
            zone.Color = ReadKey(row, 4);
            zone.PicIndex = row.GetInt(5);
            zone.LocationEMapLSH = ReadKey(row, 6);
            zone.AssociatedEMapLSH = ReadKey(row, 7);
            zones.push_back(zone);
        });
}

bool CHotZoneDataProcess::InsertInto(tagHotZoneData& zone)
{
    CSqlStatement statement("INSERT INTO TInfo_HotZone (Name, XPos, YPos, Color, PicIndex, LocationEMapLSH, "
                            "AssociatedEMapLSH) VALUES (?, ?, ?, ?, ?, ?, ?);");
    return CBaseProcess::Insert(BindZone(statement, zone), zone.LSH);
}

bool CHotZoneDataProcess::Update(const tagHotZoneData& zone)
{
    CSqlStatement statement("UPDATE TInfo_HotZone SET Name = ?, XPos = ?, YPos = ?, Color = ?, PicIndex = ?, "
                            "LocationEMapLSH = ?, AssociatedEMapLSH = ? WHERE (LSH = ?);");
    return CBaseProcess::Execute(BindZone(statement, zone).Key(zone.LSH));
}

bool CHotZoneDataProcess::Delete(uint32_t lsh)
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_HotZone WHERE (LSH = ?);").Key(lsh));
}

bool CHotZoneDataProcess::DeleteAll()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_HotZone;"));
}

} // namespace Dizid
