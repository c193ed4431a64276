// Finishes a media file that has just been closed: reads its first and last
// time with a file probe (CMediaFileProbe), makes its JPEG thumbnail and, for
// a clip, gives it its final name.
//
// A finished file is never deleted because one of these steps failed: a file
// whose times cannot be read keeps zero times in its name, a failed thumbnail
// leaves the file without one, a failed rename leaves it under the name it was
// written with; each failure is logged and the result says the file is not
// complete.  Thumbnails and final names are created exclusively: no file is
// ever replaced.
//
// Threads: any thread, one call per file at a time.  Errors: none thrown.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace Dizid
{

struct tagFinishedMedia
{
    std::string strPath;    // where the file lies now
    std::string strPicture; // file name of its thumbnail (same folder); empty when none
    time_t tBegin = -1;     // first and last time found in the file, -1 when none
    time_t tEnd = -1;
    uint64_t nSize = 0;     // bytes on disk (0 when unreadable)
    bool bComplete = false; // every step succeeded
};

class CMediaFileFinisher
{
public:
    // A clip written to tempPath (no extension) becomes
    // stem + "_" + begin + "_" + end + "_" + token + ".mp4" beside its thumbnail
    // (".jpg"), begin and end as "%Y%m%d%H%M%S" (zeros when unknown); stem is
    // folder + the safe name prefix.  Log lines begin with logTag.
    static tagFinishedMedia FinishClip(const std::string& tempPath, const std::string& stem,
                                       const std::string& token,
                                       const std::string& logTag = "[qa][CPlayStream::StopClips]");

    // A recording named by the recording store keeps its name; its thumbnail is
    // the path with its extension replaced by ".jpg".
    static tagFinishedMedia FinishRecording(const std::string& path);

    // Bytes of a file, 0 when it cannot be read.
    static uint64_t FileSize(const std::string& path);
};

} // namespace Dizid
