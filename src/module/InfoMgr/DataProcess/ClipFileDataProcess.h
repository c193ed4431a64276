// TInfo_ClipFile: the recordings and clips saved on the local disk.
// Threads: any thread (the catalogue and the downloader); errors as CBaseProcess says.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "module/InfoMgr/DataProcess/DataField.h"

namespace Dizid
{

struct tagClipFileData
{
    enum FileTypes : int32_t
    {
    };

    uint32_t LSH = INVALID_LSH;
    uint32_t ChannelLSH = INVALID_LSH;
    uint32_t StreamLSH = INVALID_LSH;
    FileTypes FileType = FileTypes(0);
    time_t CreateTime = 0;
    char FileName[257] = {};
    char Picture[257] = {};
    char FilePath[257] = {};
    time_t FileStartTime = 0;
    time_t FileStopTime = 0;
    uint64_t FileSize = 0;
};

class CClipFileDataProcess
{
public:
    // Without such a row: false and the record's defaults.
    static bool SelectByLSH(tagClipFileData& clip, uint32_t lsh);
    static bool SelectByPath(tagClipFileData& clip, const std::string& path);
    // One camera's clips whose recorded span overlaps [begin, end].
    static bool SelectByStreamLSH(std::vector<tagClipFileData>& clips, time_t begin, time_t end,
                                  uint32_t stream);
    // Several cameras' clips created within [begin, end].
    static bool SelectByStreamLSHs(std::vector<tagClipFileData>& clips, time_t begin, time_t end,
                                   const std::vector<uint32_t>& streams);
    static bool InsertInto(tagClipFileData& clip);
    static bool Update(const tagClipFileData& clip);
    static bool UpdateFileSize(uint64_t size, uint32_t lsh);
    static bool DeleteByLSH(uint32_t lsh);
    static bool DeleteByPath(const std::string& path);
    static bool DeleteAll();
};

} // namespace Dizid
