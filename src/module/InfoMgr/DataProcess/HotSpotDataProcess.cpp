#include "module/InfoMgr/DataProcess/HotSpotDataProcess.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

namespace
{

CSqlStatement& BindSpot(CSqlStatement& statement, const tagHotSpotData& spot)
{
    return statement.Text(GetText(spot.Name))
        .Key(spot.EmapLSH)
        .Key(spot.StreamLSH)
        .Int(spot.XPos)
        .Int(spot.YPos)
        .Key(spot.Color)
        .Int(spot.PicIndex);
}

} // namespace

bool CHotSpotDataProcess::SelectByEMapLSH(std::vector<tagHotSpotData>& spots, uint32_t map)
{
    spots.clear();
    return CBaseProcess::Select(CSqlStatement("SELECT * FROM TInfo_HotSpot WHERE EmapLSH = ?;").Key(map),
                                [&](const CSQLite3Recordset& row)
                                {
                                    tagHotSpotData spot;
                                    spot.LSH = ReadKey(row, 0);
                                    ReadText(row, 1, spot.Name);
                                    spot.EmapLSH = ReadKey(row, 2);
                                    spot.StreamLSH = ReadKey(row, 3);
                                    spot.XPos = row.GetInt(4);
                                    spot.YPos = row.GetInt(5);
                                    spot.Color = ReadKey(row, 6);
                                    spot.PicIndex = row.GetInt(7);
                                    spots.push_back(spot);
                                });
}

bool CHotSpotDataProcess::InsertInto(tagHotSpotData& spot)
{
    CSqlStatement statement(
        "INSERT INTO TInfo_HotSpot (Name, EmapLSH, StreamLSH, XPos, YPos, Color, PicIndex) "
        "VALUES (?, ?, ?, ?, ?, ?, ?);");
    return CBaseProcess::Insert(BindSpot(statement, spot), spot.LSH);
}

bool CHotSpotDataProcess::Update(const tagHotSpotData& spot)
{
    CSqlStatement statement(
        "UPDATE TInfo_HotSpot SET Name = ?, EmapLSH = ?, StreamLSH = ?, XPos = ?, YPos = ?, "
        "Color = ?, PicIndex = ? WHERE (LSH = ?);");
    return CBaseProcess::Execute(BindSpot(statement, spot).Key(spot.LSH));
}

bool CHotSpotDataProcess::Delete(uint32_t lsh)
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_HotSpot WHERE (LSH = ?);").Key(lsh));
}

bool CHotSpotDataProcess::DeleteAll()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_HotSpot;"));
}

} // namespace Dizid
