#include "module/InfoMgr/DataProcess/StreamOnWallDataProcess.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"

namespace Dizid
{

bool CStreamOnWallDataProcess::SelectByOutputAndRegNo(std::vector<tagStreamOnWall>& streams, uint32_t output,
                                                      uint32_t regionNo)
{
    streams.clear();
    CSqlStatement query("SELECT * FROM TInfo_StreamOnWall WHERE (DecoderOutputLSH = ? AND RegionNo = ?);");
    return CBaseProcess::Select(query.Key(output).Key(regionNo),
                                [&](const CSQLite3Recordset& row)
                                {
                                    tagStreamOnWall stream;
                                    stream.LSH = ReadKey(row, 0);
                                    stream.DecoderOutputLSH = ReadKey(row, 1);
                                    stream.RegionNo = ReadKey(row, 2);
                                    stream.GroupLSH = ReadKey(row, 3);
                                    stream.StreamLSH = ReadKey(row, 4);
                                    stream.StreamEnable = row.GetInt(5) != 0;
                                    streams.push_back(stream);
                                });
}

bool CStreamOnWallDataProcess::InsertInto(tagStreamOnWall& stream)
{
    CSqlStatement statement(
        "INSERT INTO TInfo_StreamOnWall (DecoderOutputLSH, RegionNo, GroupLSH, StreamLSH, "
        "StreamEnable) VALUES (?, ?, ?, ?, ?);");
    statement.Key(stream.DecoderOutputLSH)
        .Key(stream.RegionNo)
        .Key(stream.GroupLSH)
        .Key(stream.StreamLSH)
        .Flag(stream.StreamEnable);
    return CBaseProcess::Insert(statement, stream.LSH);
}

bool CStreamOnWallDataProcess::DeleteByOutputAndRegNo(uint32_t output, uint32_t regionNo)
{
    CSqlStatement statement("DELETE FROM TInfo_StreamOnWall WHERE (DecoderOutputLSH = ? AND RegionNo = ?);");
    return CBaseProcess::Execute(statement.Key(output).Key(regionNo));
}

bool CStreamOnWallDataProcess::Delete(uint32_t lsh)
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_StreamOnWall WHERE (LSH = ?);").Key(lsh));
}

bool CStreamOnWallDataProcess::DeleteAll()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_StreamOnWall;"));
}

} // namespace Dizid
