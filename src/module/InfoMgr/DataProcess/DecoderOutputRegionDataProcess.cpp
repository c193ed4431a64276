#include "module/InfoMgr/DataProcess/DecoderOutputRegionDataProcess.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

bool CDecoderOutputRegionDataProcess::SelectByOutputLSH(std::vector<tagDecoderOutputRegionData>& regions,
                                                        uint32_t output)
{
    regions.clear();
    CSqlStatement query("SELECT * FROM TInfo_DecoderOutputRegion WHERE DecoderOutputLSH = ?;");
    return CBaseProcess::Select(query.Key(output),
                                [&](const CSQLite3Recordset& row)
                                {
                                    tagDecoderOutputRegionData region;
                                    region.DecoderOutputLSH = ReadKey(row, 0);
                                    region.RegionNo = ReadKey(row, 1);
                                    ReadText(row, 2, region.RegionIndex);
                                    region.Usage = tagDecoderOutputRegionData::UsageType(row.GetInt(3));
                                    regions.push_back(region);
                                });
}

bool CDecoderOutputRegionDataProcess::InsertInto(const tagDecoderOutputRegionData& region)
{
    CSqlStatement statement(
        "INSERT INTO TInfo_DecoderOutputRegion (DecoderOutputLSH, RegionNo, RegionIndex, Usage) "
        "VALUES (?, ?, ?, ?);");
    return CBaseProcess::Execute(statement.Key(region.DecoderOutputLSH)
                                     .Key(region.RegionNo)
                                     .Text(GetText(region.RegionIndex))
                                     .Int(region.Usage));
}

bool CDecoderOutputRegionDataProcess::UpdateByOutputAndRegNo(const std::string& regionIndex, int usage,
                                                             uint32_t output, uint32_t regionNo)
{
    CSqlStatement statement("UPDATE TInfo_DecoderOutputRegion SET RegionIndex = ?, Usage = ? WHERE "
                            "(DecoderOutputLSH = ? AND RegionNo = ?);");
    return CBaseProcess::Execute(statement.Text(regionIndex).Int(usage).Key(output).Key(regionNo));
}

bool CDecoderOutputRegionDataProcess::DeleteByOutputAndRegNo(uint32_t output, uint32_t regionNo)
{
    CSqlStatement statement(
        "DELETE FROM TInfo_DecoderOutputRegion WHERE (DecoderOutputLSH = ? AND RegionNo = ?);");
    return CBaseProcess::Execute(statement.Key(output).Key(regionNo));
}

bool CDecoderOutputRegionDataProcess::DeleteAllOutputRegions()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_DecoderOutputRegion;"));
}

} // namespace Dizid
