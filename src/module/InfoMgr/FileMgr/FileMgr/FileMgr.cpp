#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/ErrorMgr.h"
#include "module/Public/Singleton.h"
#include "platform/DOD/DOD.h"

namespace Dizid
{

namespace
{

namespace fs = std::filesystem;

// A folder with its links resolved and without a final separator; empty when it
// cannot be resolved or is the root (which would hold every file).
fs::path ResolvedFolder(const std::string& folder)
{
    std::error_code error;
    if (folder.empty())
    {
        return fs::path();
    }
    fs::path resolved = fs::weakly_canonical(fs::path(folder), error);
    if (error)
    {
        return fs::path();
    }
    resolved = resolved.lexically_normal();
    if (!resolved.has_filename())
    {
        resolved = resolved.parent_path();
    }
    return resolved == resolved.root_path() || resolved.relative_path().empty() ? fs::path() : resolved;
}

bool IsWithin(const fs::path& folder, const fs::path& inner)
{
    auto mismatch = std::mismatch(folder.begin(), folder.end(), inner.begin(), inner.end());
    return mismatch.first == folder.end();
}

std::vector<fs::path> MediaFolders()
{
    std::vector<fs::path> folders;
    tagSystemParamData settings;
    if (CSingleton<CSystemCfgMgr>::Instance()->GetSystemParam(settings))
    {
        for (const std::string& folder : {GetText(settings.VideoFile), GetText(settings.CaptureFile)})
        {
            fs::path resolved = ResolvedFolder(folder);
            if (!resolved.empty())
            {
                folders.push_back(resolved);
            }
        }
    }
    return folders;
}

// The file a catalogued path names, with the links of its folder part resolved but
// the file itself kept (a link is removed, never its target); empty unless it is
// an absolute path inside one of the media folders.
std::string ResolveMediaPath(const std::string& path)
{
    fs::path given(path);
    fs::path name = given.filename();
    if (!given.is_absolute() || name.empty() || name == "." || name == "..")
    {
        return std::string();
    }
    std::error_code error;
    fs::path folder = fs::weakly_canonical(given.parent_path(), error);
    if (error)
    {
        return std::string();
    }
    for (const fs::path& media : MediaFolders())
    {
        if (IsWithin(media, folder))
        {
            return (folder / name).string();
        }
    }
    return std::string();
}

// Nothing at all at this absolute path, not even a dangling link. A relative path says
// nothing about where the file lay, so it is never taken as gone.
bool IsAlreadyGone(const std::string& path)
{
    fs::path given(path);
    if (!given.is_absolute())
    {
        return false;
    }
    std::error_code error;
    const fs::file_status status = fs::symlink_status(given, error);
    return status.type() == fs::file_type::not_found;
}

bool EndsWithMp4(const std::string& path)
{
    static const std::string extension = ".mp4";
    if (path.size() <= extension.size())
    {
        return false;
    }
    return std::equal(extension.begin(), extension.end(), path.end() - static_cast<long>(extension.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

} // namespace

CFileMgr::CFileMgr() = default;
CFileMgr::~CFileMgr() = default;

tagClipFileData CFileMgr::AddClipFile(uint32_t channelLSH, uint32_t streamLSH,
                                      tagClipFileData::FileTypes type, time_t createTime,
                                      const std::string& fileName, const std::string& picture,
                                      const std::string& filePath, time_t startTime, time_t stopTime,
                                      uint64_t fileSize)
{
    tagClipFileData clip;
    clip.ChannelLSH = channelLSH;
    clip.StreamLSH = streamLSH;
    clip.FileType = type;
    clip.CreateTime = createTime;
    SetText(clip.FileName, fileName);
    SetText(clip.Picture, picture);
    SetText(clip.FilePath, filePath);
    clip.FileStartTime = startTime;
    clip.FileStopTime = stopTime;
    clip.FileSize = fileSize;
    CClipFileDataProcess::InsertInto(clip);
    return clip;
}

tagSnapshotFileData CFileMgr::AddSnapshotFile(uint32_t channelLSH, uint32_t streamLSH, time_t createTime,
                                              const std::string& fileName, const std::string& filePath,
                                              uint32_t fileSize)
{
    tagSnapshotFileData snapshot;
    snapshot.ChannelLSH = channelLSH;
    snapshot.StreamLSH = streamLSH;
    snapshot.CreateTime = createTime;
    SetText(snapshot.FileName, fileName);
    SetText(snapshot.FilePath, filePath);
    snapshot.FileSize = fileSize;
    CSnapshotFileDataProcess::InsertInto(snapshot);
    return snapshot;
}

bool CFileMgr::FindClipFileByLSH(tagClipFileData& clip, uint32_t lsh)
{
    return CClipFileDataProcess::SelectByLSH(clip, lsh);
}

bool CFileMgr::FindSnapshotFileByLSH(tagSnapshotFileData& snapshot, uint32_t lsh)
{
    return CSnapshotFileDataProcess::SelectByLSH(snapshot, lsh);
}

void CFileMgr::FindClipFilesByStream(std::vector<tagClipFileData>& out, time_t begin, time_t end,
                                     uint32_t streamLSH)
{
    out.clear();
    CClipFileDataProcess::SelectByStreamLSH(out, begin, end, streamLSH);
}

void CFileMgr::FindSnapshotFilesByStream(std::vector<tagSnapshotFileData>& out, time_t begin, time_t end,
                                         uint32_t streamLSH)
{
    out.clear();
    CSnapshotFileDataProcess::SelectByStreamLSH(out, begin, end, streamLSH);
}

void CFileMgr::FindClipFilesByStreams(std::vector<tagClipFileData>& out, time_t begin, time_t end,
                                      const std::vector<uint32_t>& streamLSHs)
{
    out.clear();
    if (!streamLSHs.empty())
    {
        CClipFileDataProcess::SelectByStreamLSHs(out, begin, end, streamLSHs);
    }
}

void CFileMgr::FindSnapshotFilesByStreams(std::vector<tagSnapshotFileData>& out, time_t begin, time_t end,
                                          const std::vector<uint32_t>& streamLSHs)
{
    out.clear();
    if (!streamLSHs.empty())
    {
        CSnapshotFileDataProcess::SelectByStreamLSHs(out, begin, end, streamLSHs);
    }
}

bool CFileMgr::DeleteMediaFile(const std::string& path, uint32_t errorNumber, const char* who)
{
    if (IsAlreadyGone(path))
    {
        // Nothing to remove, wherever it lay: its row may go.
        return true;
    }
    std::string resolved = ResolveMediaPath(path);
    if (resolved.empty())
    {
        DIZID_LOG_ERR("[qa][CFileMgr::%s]Refused to delete a file outside the media folders: %s.", who,
                      path.c_str());
    }
    else if (DOD_DeleteFile(resolved.c_str()) == 0 || DOD_AccessFile(resolved.c_str(), 0) != 0)
    {
        // Deleted now, or gone already.
        return true;
    }
    else
    {
        DIZID_LOG_ERR("[qa][CFileMgr::%s]Failed to delete %s file: %s.", who,
                      errorNumber == s_nDeleteClipFailed ? "clip" : "snapshot", path.c_str());
    }
    SetLastErrorCode(CErrorMgr::CreateErrorCode(CErrorMgr::MainInfoModel, CErrorMgr::SubOwn, errorNumber));
    return false;
}

void CFileMgr::DeleteThumbnail(const std::string& clipPath, const std::string& picture)
{
    // The catalogue names the clip's picture, a file beside it: its name differs from the clip's
    // when that was taken as the recording ended, and the clip's own name may then be another
    // clip's picture.
    if (!EndsWithMp4(clipPath) || picture.empty() || picture.find('/') != std::string::npos ||
        picture == "." || picture == "..")
    {
        return;
    }
    const std::string::size_type slash = clipPath.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : clipPath.substr(0, slash + 1);
    std::string thumbnail = ResolveMediaPath(folder + picture);
    if (!thumbnail.empty())
    {
        DOD_DeleteFile(thumbnail.c_str());
    }
}

bool CFileMgr::DelClipFile(uint32_t lsh, bool deleteFile)
{
    if (!deleteFile)
    {
        return CClipFileDataProcess::DeleteByLSH(lsh);
    }
    tagClipFileData clip;
    if (!CClipFileDataProcess::SelectByLSH(clip, lsh))
    {
        return true;
    }
    std::string path = GetText(clip.FilePath);
    if (!DeleteMediaFile(path, s_nDeleteClipFailed, "DelClipFile"))
    {
        return false;
    }
    DeleteThumbnail(path, GetText(clip.Picture));
    return CClipFileDataProcess::DeleteByLSH(lsh);
}

bool CFileMgr::DelClipFileByPath(const std::string& path, bool deleteFile)
{
    if (path.empty())
    {
        return false;
    }
    tagClipFileData clip;
    const bool catalogued = CClipFileDataProcess::SelectByPath(clip, path);
    bool removed = CClipFileDataProcess::DeleteByPath(path);
    if (!deleteFile)
    {
        return removed;
    }
    bool deleted = DeleteMediaFile(path, s_nDeleteClipFailed, "DelClipFileByPath");
    if (catalogued)
    {
        DeleteThumbnail(path, GetText(clip.Picture));
    }
    return removed && deleted;
}

bool CFileMgr::DelSnapshotFile(uint32_t lsh, bool deleteFile)
{
    if (!deleteFile)
    {
        return CSnapshotFileDataProcess::DeleteByLSH(lsh);
    }
    tagSnapshotFileData snapshot;
    if (!CSnapshotFileDataProcess::SelectByLSH(snapshot, lsh))
    {
        return true;
    }
    // The file first: a picture that stays keeps its row, so nothing is left that no one can see.
    if (!DeleteMediaFile(GetText(snapshot.FilePath), s_nDeleteSnapshotFailed, "DelSnapshotFile"))
    {
        return false;
    }
    return CSnapshotFileDataProcess::DeleteByLSH(lsh);
}

} // namespace Dizid
