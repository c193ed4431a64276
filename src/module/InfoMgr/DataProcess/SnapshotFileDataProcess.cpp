#include "module/InfoMgr/DataProcess/SnapshotFileDataProcess.h"

#include "module/InfoMgr/DataProcess/LogSearch.h"

namespace Dizid
{

namespace
{

void ReadSnapshot(const CSQLite3Recordset& row, tagSnapshotFileData& snapshot)
{
    snapshot.LSH = ReadKey(row, 0);
    snapshot.ChannelLSH = ReadKey(row, 1);
    snapshot.StreamLSH = ReadKey(row, 2);
    snapshot.CreateTime = row.GetDateTime(3);
    ReadText(row, 4, snapshot.FileName);
    ReadText(row, 5, snapshot.FilePath);
    snapshot.FileSize = static_cast<uint32_t>(row.GetInt64(6));
}

CSqlStatement& BindSnapshot(CSqlStatement& statement, const tagSnapshotFileData& snapshot)
{
    return statement.Key(snapshot.ChannelLSH)
        .Key(snapshot.StreamLSH)
        .DateTime(snapshot.CreateTime)
        .Text(GetText(snapshot.FileName))
        .Text(GetText(snapshot.FilePath))
        .Key(snapshot.FileSize);
}

bool ReadSnapshots(const CSqlStatement& statement, std::vector<tagSnapshotFileData>& snapshots)
{
    snapshots.clear();
    return CBaseProcess::Select(statement,
                                [&](const CSQLite3Recordset& row)
                                {
                                    tagSnapshotFileData snapshot;
                                    ReadSnapshot(row, snapshot);
                                    snapshots.push_back(snapshot);
                                });
}

} // namespace

bool CSnapshotFileDataProcess::SelectByLSH(tagSnapshotFileData& snapshot, uint32_t lsh)
{
    snapshot = tagSnapshotFileData();
    bool found =
        CBaseProcess::SelectFirst(CSqlStatement("SELECT * FROM TInfo_SnapshotFile WHERE (LSH = ?);").Key(lsh),
                                  [&](const CSQLite3Recordset& row) { ReadSnapshot(row, snapshot); });
    if (!found)
    {
        snapshot = tagSnapshotFileData();
    }
    return found;
}

bool CSnapshotFileDataProcess::SelectByStreamLSH(std::vector<tagSnapshotFileData>& snapshots, time_t begin,
                                                 time_t end, uint32_t stream)
{
    CSqlStatement query("SELECT * FROM TInfo_SnapshotFile WHERE (CreateTime >= ? AND CreateTime <= ? AND "
                        "StreamLSH = ?);");
    return ReadSnapshots(query.DateTime(begin).DateTime(end).Key(stream), snapshots);
}

bool CSnapshotFileDataProcess::SelectByStreamLSHs(std::vector<tagSnapshotFileData>& snapshots, time_t begin,
                                                  time_t end, const std::vector<uint32_t>& streams)
{
    CSqlStatement query("SELECT * FROM TInfo_SnapshotFile WHERE (CreateTime >= ? AND CreateTime <= ?");
    query.DateTime(begin).DateTime(end);
    AppendKeyList(query, "1 = 0", "StreamLSH", streams);
    query.Sql(");");
    return ReadSnapshots(query, snapshots);
}

bool CSnapshotFileDataProcess::InsertInto(tagSnapshotFileData& snapshot)
{
    CSqlStatement statement(
        "INSERT INTO TInfo_SnapshotFile (ChannelLSH, StreamLSH, CreateTime, FileName, FilePath, "
        "FileSize) VALUES (?, ?, ?, ?, ?, ?);");
    return CBaseProcess::Insert(BindSnapshot(statement, snapshot), snapshot.LSH);
}

bool CSnapshotFileDataProcess::Update(const tagSnapshotFileData& snapshot)
{
    CSqlStatement statement("UPDATE TInfo_SnapshotFile SET ChannelLSH = ?, StreamLSH = ?, CreateTime = ?, "
                            "FileName = ?, FilePath = ?, FileSize = ? WHERE LSH = ?;");
    return CBaseProcess::Execute(BindSnapshot(statement, snapshot).Key(snapshot.LSH));
}

bool CSnapshotFileDataProcess::DeleteByLSH(uint32_t lsh)
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_SnapshotFile WHERE (LSH = ?);").Key(lsh));
}

bool CSnapshotFileDataProcess::DeleteAll()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_SnapshotFile;"));
}

} // namespace Dizid
