#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"

#include "module/InfoMgr/DataProcess/LogSearch.h"

namespace Dizid
{

namespace
{

void ReadClip(const CSQLite3Recordset& row, tagClipFileData& clip)
{
    clip.LSH = ReadKey(row, 0);
    clip.ChannelLSH = ReadKey(row, 1);
    clip.StreamLSH = ReadKey(row, 2);
    clip.FileType = tagClipFileData::FileTypes(row.GetInt(3));
    clip.CreateTime = row.GetDateTime(4);
    ReadText(row, 5, clip.FileName);
    ReadText(row, 6, clip.Picture);
    ReadText(row, 7, clip.FilePath);
    clip.FileStartTime = row.GetDateTime(8);
    clip.FileStopTime = row.GetDateTime(9);
    clip.FileSize = static_cast<uint64_t>(row.GetInt64(10));
}

CSqlStatement& BindClip(CSqlStatement& statement, const tagClipFileData& clip)
{
    return statement.Key(clip.ChannelLSH)
        .Key(clip.StreamLSH)
        .Int(clip.FileType)
        .DateTime(clip.CreateTime)
        .Text(GetText(clip.FileName))
        .Text(GetText(clip.Picture))
        .Text(GetText(clip.FilePath))
        .DateTime(clip.FileStartTime)
        .DateTime(clip.FileStopTime)
        .Int(static_cast<long long>(clip.FileSize));
}

bool ReadClips(const CSqlStatement& statement, std::vector<tagClipFileData>& clips)
{
    clips.clear();
    return CBaseProcess::Select(statement,
                                [&](const CSQLite3Recordset& row)
                                {
                                    tagClipFileData clip;
                                    ReadClip(row, clip);
                                    clips.push_back(clip);
                                });
}

} // namespace

bool CClipFileDataProcess::SelectByLSH(tagClipFileData& clip, uint32_t lsh)
{
    clip = tagClipFileData();
    bool found =
        CBaseProcess::SelectFirst(CSqlStatement("SELECT * FROM TInfo_ClipFile WHERE (LSH = ?);").Key(lsh),
                                  [&](const CSQLite3Recordset& row) { ReadClip(row, clip); });
    if (!found)
    {
        clip = tagClipFileData();
    }
    return found;
}

bool CClipFileDataProcess::SelectByPath(tagClipFileData& clip, const std::string& path)
{
    clip = tagClipFileData();
    return CBaseProcess::SelectFirst(
        CSqlStatement("SELECT * FROM TInfo_ClipFile WHERE (FilePath = ?);").Text(path),
        [&](const CSQLite3Recordset& row) { ReadClip(row, clip); });
}

bool CClipFileDataProcess::SelectByStreamLSH(std::vector<tagClipFileData>& clips, time_t begin, time_t end,
                                             uint32_t stream)
{
    CSqlStatement query("SELECT * FROM TInfo_ClipFile WHERE (FileStopTime >= ? AND FileStartTime <= ? AND "
                        "StreamLSH = ?);");
    return ReadClips(query.DateTime(begin).DateTime(end).Key(stream), clips);
}

bool CClipFileDataProcess::SelectByStreamLSHs(std::vector<tagClipFileData>& clips, time_t begin, time_t end,
                                              const std::vector<uint32_t>& streams)
{
    CSqlStatement query("SELECT * FROM TInfo_ClipFile WHERE (CreateTime >= ? AND CreateTime <= ? ");
    query.DateTime(begin).DateTime(end);
    AppendKeyList(query, "1 = 0", "StreamLSH", streams);
    query.Sql(");");
    return ReadClips(query, clips);
}

bool CClipFileDataProcess::InsertInto(tagClipFileData& clip)
{
    CSqlStatement statement(
        "INSERT INTO TInfo_ClipFile (ChannelLSH, StreamLSH, FileType, CreateTime, FileName, "
        "Picture, FilePath, FileStartTime, FileStopTime, FileSize) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?); ");
    return CBaseProcess::Insert(BindClip(statement, clip), clip.LSH);
}

bool CClipFileDataProcess::Update(const tagClipFileData& clip)
{
    CSqlStatement statement(
        "UPDATE TInfo_ClipFile SET ChannelLSH = ?, StreamLSH = ?, FileType = ?, CreateTime = ?, "
        "FileName = ?, Picture = ?, FilePath = ?, FileStartTime = ?, FileStopTime = ?, "
        "FileSize = ? WHERE LSH = ?;");
    return CBaseProcess::Execute(BindClip(statement, clip).Key(clip.LSH));
}

bool CClipFileDataProcess::UpdateFileSize(uint64_t size, uint32_t lsh)
{
    CSqlStatement statement("UPDATE TInfo_ClipFile SET FileSize = ? WHERE LSH = ?;");
    return CBaseProcess::Execute(statement.Int(static_cast<long long>(size)).Key(lsh));
}

bool CClipFileDataProcess::DeleteByLSH(uint32_t lsh)
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_ClipFile WHERE (LSH = ?);").Key(lsh));
}

bool CClipFileDataProcess::DeleteByPath(const std::string& path)
{
    return CBaseProcess::Execute(
        CSqlStatement("DELETE FROM TInfo_ClipFile WHERE (FilePath = ?);").Text(path));
}

bool CClipFileDataProcess::DeleteAll()
{
    return CBaseProcess::Execute(CSqlStatement("DELETE FROM TInfo_ClipFile;"));
}

} // namespace Dizid
