#include "module/InfoMgr/DataProcess/StreamDataProcess.h"

#include <new>

#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/Log/logmodule/LogModule.h"

namespace Dizid
{

namespace
{

void ReadStream(const CSQLite3Recordset& row, tagStreamData& stream)
{
    stream.LSH = ReadKey(row, 0);
    ReadText(row, 1, stream.Name);
    stream.GroupLSH = ReadKey(row, 2);
    stream.ChannelLSH = ReadKey(row, 3);
    stream.StreamType = tagStreamData::StreamTypes(row.GetInt(4));
    stream.Protocol = tagStreamData::ProtocolType(row.GetInt(5));
    stream.SMSLSH = ReadKey(row, 6);
    ReadText(row, 7, stream.StreamIndex);
    stream.IsInAlarm = row.GetInt(8) != 0;
    stream.Sequence = row.GetInt(9);
}

CSqlStatement& BindStream(CSqlStatement& statement, const tagStreamData& stream)
{
    return statement.Text(GetText(stream.Name))
        .Key(stream.GroupLSH)
        .Key(stream.ChannelLSH)
        .Int(stream.StreamType)
        .Int(stream.Protocol)
        .Key(stream.SMSLSH)
        .Text(GetText(stream.StreamIndex))
        .Flag(stream.IsInAlarm)
        .Int(stream.Sequence);
}

} // namespace

bool CStreamDataProcess::IsStreamIndexExist(const std::string& streamIndex)
{
    return CBaseProcess::HasCount(
        CSqlStatement("SELECT COUNT(*) FROM TInfo_Stream WHERE StreamIndex = ?;").Text(streamIndex));
}

bool CStreamDataProcess::SelectByGroupLSH(std::vector<tagStreamData>& streams, uint32_t group)
{
    streams.clear();
    std::vector<tagStreamData> unpositioned;
    try
    {
        CSqlStatement query("SELECT * FROM TInfo_Stream WHERE GroupLSH = ? ORDER BY Sequence, LSH;");
        bool ok = CBaseProcess::Select(query.Key(group),
                                       [&](const CSQLite3Recordset& row)
                                       {
                                           tagStreamData stream;
                                           ReadStream(row, stream);
                                           (stream.Sequence == -1 ? unpositioned : streams).push_back(stream);
                                       });
        streams.insert(streams.end(), unpositioned.begin(), unpositioned.end());
        return ok;
    }
    catch (const std::bad_alloc&)
    {
        DIZID_LOG_ERR(
            "[qa][CStreamDataProcess::SelectByGroupLSH]Vector exceeds the maximum limit, max size: %d, "
            "real size: %d",
            static_cast<int>(std::min<size_t>(streams.max_size(), INT32_MAX)),
            static_cast<int>(streams.size()));
        return false;
    }
}

bool CStreamDataProcess::SelectBySMSLSH(std::vector<uint32_t>& lshs, uint32_t server)
{
    lshs.clear();
    try
    {
        lshs.reserve(128);
        return CBaseProcess::Select(
            CSqlStatement("SELECT LSH FROM TInfo_Stream WHERE SMSLSH = ?;").Key(server),
            [&](const CSQLite3Recordset& row) { lshs.push_back(ReadKey(row, 0)); });
    }
    catch (const std::bad_alloc&)
    {
        DIZID_LOG_ERR(
            "[qa][CStreamDataProcess::SelectBySMSLSH]Vector exceeds the maximum limit, max size: %d, "
            "real size: %d",
            static_cast<int>(std::min<size_t>(lshs.max_size(), INT32_MAX)), static_cast<int>(lshs.size()));
        return false;
    }
}

bool CStreamDataProcess::SelectByLSH(tagStreamData& stream, uint32_t lsh)
{
    bool found =
        CBaseProcess::SelectFirst(CSqlStatement("SELECT * FROM TInfo_Stream WHERE LSH = ?;").Key(lsh),
                                  [&](const CSQLite3Recordset& row) { ReadStream(row, stream); });
    if (!found)
    {
        memset(static_cast<void*>(&stream), 0, sizeof(stream));
    }
    return found;
}

bool CStreamDataProcess::InsertInto(tagStreamData& stream)
{
    CSqlStatement statement(
        "INSERT INTO TInfo_Stream (Name, GroupLSH, ChannelLSH, StreamType, Protocol, SMSLSH, "
        "StreamIndex, IsInAlarm, Sequence) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?);");
    return CBaseProcess::Insert(BindStream(statement, stream), stream.LSH);
}

bool CStreamDataProcess::Update(const tagStreamData& stream)
{
    CSqlStatement statement(
        "UPDATE TInfo_Stream SET Name = ?, GroupLSH = ?, ChannelLSH = ?, StreamType = ?, "
        "Protocol = ?, SMSLSH = ?, StreamIndex = ?, IsInAlarm = ?, Sequence = ? WHERE LSH = ?;");
    return CBaseProcess::Execute(BindStream(statement, stream).Key(stream.LSH));
}

bool CStreamDataProcess::UpdateSequence(uint32_t sequence, uint32_t lsh)
{
    return CBaseProcess::Execute(
        CSqlStatement("UPDATE TInfo_Stream SET Sequence = ? WHERE LSH = ?;").Key(sequence).Key(lsh));
}

bool CStreamDataProcess::UpdateSequences(const std::vector<uint32_t>& lshsInOrder)
{
    return CBaseProcess::UpdatePositions("UPDATE TInfo_Stream SET Sequence = ? WHERE LSH = ?;", lshsInOrder);
}

bool CStreamDataProcess::DeleteByLSH(uint32_t lsh)
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_Stream WHERE (LSH = ?);").Key(lsh));
}

bool CStreamDataProcess::DeleteAll()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_Stream;"));
}

} // namespace Dizid
