// The catalogue of the media files saved on the local disk: recordings, downloads,
// clips (TInfo_ClipFile) and pictures (TInfo_SnapshotFile).  No list is kept in
// memory; every call goes to the tables, and the deletes can remove the files too.
//
// Reached through CSingleton<CFileMgr>::Instance().
//
// Files are removed only inside the configured video and capture folders of the
// system settings (paths resolved, links in the folder part followed, the file
// itself never followed), and a clip's thumbnail only when it is the ".jpg" of an
// ".mp4" beside it.  A catalogued path elsewhere is refused like a failed delete.
//
// Threads: no lock of its own; any thread (stream engines, the record store's
// callback, the UI).  The last error code is shared by all callers.
// Errors: a file that cannot be removed gives false, a log line and the error code
// (main module 2, sub module 0) 0x90102 for clips, 0x90101 for pictures; the table
// layer's errors go as CBaseProcess says.  Unknown keys raise nothing.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"
#include "module/InfoMgr/DataProcess/SnapshotFileDataProcess.h"
#include "module/Public/BaseErrorCode.h"

namespace Dizid
{

class CGroup;
template <typename T>
class CHandle;

class CFileMgr : public CBaseErrorCode
{
public:
    static constexpr uint32_t s_nDeleteSnapshotFailed = 0x90101;
    static constexpr uint32_t s_nDeleteClipFailed = 0x90102;

    CFileMgr();
    ~CFileMgr();

    // Stores a row (texts cut to 256 characters) and returns it with its new key
    // (-1 when the insert failed).
    tagClipFileData AddClipFile(uint32_t channelLSH, uint32_t streamLSH, tagClipFileData::FileTypes type,
                                time_t createTime, const std::string& fileName, const std::string& picture,
                                const std::string& filePath, time_t startTime, time_t stopTime,
                                uint64_t fileSize);
    tagSnapshotFileData AddSnapshotFile(uint32_t channelLSH, uint32_t streamLSH, time_t createTime,
                                        const std::string& fileName, const std::string& filePath,
                                        uint32_t fileSize);

    bool FindClipFileByLSH(tagClipFileData& clip, uint32_t lsh);
    bool FindSnapshotFileByLSH(tagSnapshotFileData& snapshot, uint32_t lsh);
    // One camera's clips whose recorded span overlaps [begin, end].
    void FindClipFilesByStream(std::vector<tagClipFileData>& out, time_t begin, time_t end,
                               uint32_t streamLSH);
    // One camera's pictures created within [begin, end].
    void FindSnapshotFilesByStream(std::vector<tagSnapshotFileData>& out, time_t begin, time_t end,
                                   uint32_t streamLSH);
    // The media of several cameras (a group's, in its order) created within
    // [begin, end]; no camera finds nothing.
    void FindClipFilesByStreams(std::vector<tagClipFileData>& out, time_t begin, time_t end,
                                const std::vector<uint32_t>& streamLSHs);
    void FindSnapshotFilesByStreams(std::vector<tagSnapshotFileData>& out, time_t begin, time_t end,
                                    const std::vector<uint32_t>& streamLSHs);
    // The same for the cameras of a group, in its order; an empty or deleted group finds
    // nothing.  Defined with the groups (library dizid_core_group), which their callers link.
    void FindClipFilesByGroup(std::vector<tagClipFileData>& out, time_t begin, time_t end,
                              const CHandle<CGroup>& group);
    void FindSnapshotFilesByGroup(std::vector<tagSnapshotFileData>& out, time_t begin, time_t end,
                                  const CHandle<CGroup>& group);

    // Without deleteFile only the row goes.  With it: no row is true; the file goes
    // first (one already gone counts as deleted), then its thumbnail, then the row;
    // a file that stays keeps its row and gives false.
    bool DelClipFile(uint32_t lsh, bool deleteFile);
    // Removes the rows of that path first, then (with deleteFile) the file and its
    // thumbnail; false for an empty path or a file that stays.
    bool DelClipFileByPath(const std::string& path, bool deleteFile);
    // With deleteFile the file goes first, then the row; a file that stays keeps its row
    // and gives false.
    bool DelSnapshotFile(uint32_t lsh, bool deleteFile);

private:
    // Removes one catalogued file; false (with the error code and a log line naming
    // who) when it is outside the media folders or still exists afterwards.
    bool DeleteMediaFile(const std::string& path, uint32_t errorNumber, const char* who);
    // The picture the catalogue names beside an ".mp4" clip; nothing for any other clip.
    void DeleteThumbnail(const std::string& clipPath, const std::string& picture);
};

} // namespace Dizid
