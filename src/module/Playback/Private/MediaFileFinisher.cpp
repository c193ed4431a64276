#include "module/Playback/Private/MediaFileFinisher.h"

#include "module/Log/logmodule/LogModule.h"
#include "module/Playback/Private/MediaFileName.h"
#include "module/Playback/Private/MediaFileProbe.h"
#include "platform/DOD/DOD.h"

#include <memory>

#include <unistd.h>

namespace Dizid
{

namespace
{
const char* const kMp4 = ".mp4";
const char* const kJpg = ".jpg";

// The thumbnail at jpegPath (an empty file reserved for it); the reservation is
// removed when no picture could be written.
bool MakeThumbnail(CMediaFileProbe& probe, bool opened, const std::string& jpegPath)
{
    if (opened && probe.Snapshot(jpegPath) && CMediaFileFinisher::FileSize(jpegPath) > 0)
        return true;
    ::unlink(jpegPath.c_str());
    return false;
}

// Opens the file with the probe and takes its times into finished.
bool OpenFinished(CMediaFileProbe& probe, const std::string& path, tagFinishedMedia& finished,
                  const char* who)
{
    finished.strPath = path;
    if (!probe.StartPlay(path))
    {
        DIZID_LOG_ERR("%sthe file cannot be played to read its times: %s", who, path.c_str());
        return false;
    }
    finished.tBegin = probe.GetFileBeginTime();
    finished.tEnd = probe.GetFileEndTime();
    return true;
}

// The path without its extension (the part from the last "." of the file name).
std::string WithoutExtension(const std::string& path)
{
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path;
    return path.substr(0, dot);
}
} // namespace

uint64_t CMediaFileFinisher::FileSize(const std::string& path)
{
    const DOD_FILE file = DOD_OpenFile(path.c_str(), DOD_FILE_READ, 4096);
    if (file == -1)
        return 0;
    uint64_t size = 0;
    if (DOD_FileStat(file, &size) != 0)
        size = 0;
    DOD_CloseFile(file);
    return size;
}

tagFinishedMedia CMediaFileFinisher::FinishClip(const std::string& tempPath, const std::string& stem,
                                                const std::string& token, const std::string& logTag)
{
    tagFinishedMedia finished;
    std::unique_ptr<CMediaFileProbe> probe = CMediaFileProbe::Create();
    const bool opened = OpenFinished(*probe, tempPath, finished, logTag.c_str());
    const std::string finalStem =
        CMediaFileName::ReserveStem(stem + "_" + CMediaFileName::TimeText(finished.tBegin) + "_" +
                                        CMediaFileName::TimeText(finished.tEnd) + "_" + token,
                                    {kMp4, kJpg});
    if (finalStem.empty())
    {
        DIZID_LOG_ERR("%sno final name can be made, the file stays as %s", logTag.c_str(), tempPath.c_str());
        probe->StopPlay();
        finished.nSize = FileSize(tempPath);
        return finished;
    }
    const bool thumbnail = MakeThumbnail(*probe, opened, finalStem + kJpg);
    if (!thumbnail)
        DIZID_LOG_ERR("%s\xd7\xa5\xcd\xbc\xca\xa7\xb0\xdc\xa3\xba%s", logTag.c_str(),
                      (finalStem + kJpg).c_str());
    probe->StopPlay();
    // Replaces only the empty file reserved above.
    if (DOD_RenameFile(tempPath.c_str(), (finalStem + kMp4).c_str()) == -1)
    {
        DIZID_LOG_ERR("%srename failed, dod error code: [%d], the file stays as %s", logTag.c_str(),
                      DOD_GetLastError(), tempPath.c_str());
        ::unlink((finalStem + kMp4).c_str());
        ::unlink((finalStem + kJpg).c_str());
        finished.nSize = FileSize(tempPath);
        return finished;
    }
    finished.strPath = finalStem + kMp4;
    finished.strPicture = thumbnail ? CMediaFileName::BaseName(finalStem + kJpg) : std::string();
    finished.nSize = FileSize(finished.strPath);
    finished.bComplete = opened && thumbnail;
    return finished;
}

tagFinishedMedia CMediaFileFinisher::FinishRecording(const std::string& path)
{
    tagFinishedMedia finished;
    std::unique_ptr<CMediaFileProbe> probe = CMediaFileProbe::Create();
    const bool opened = OpenFinished(*probe, path, finished, "[qa][CRecord::StateFinishFile]");
    const std::string stem = CMediaFileName::ReserveStem(WithoutExtension(path), {kJpg});
    const bool thumbnail = !stem.empty() && MakeThumbnail(*probe, opened, stem + kJpg);
    if (!thumbnail)
        DIZID_LOG_ERR("[qa][CRecord::StateFinishFile]\xc2\xbc\xcf\xf1\xca\xa7\xb0\xdc\xa3\xba%s",
                      (WithoutExtension(path) + kJpg).c_str());
    probe->StopPlay();
    finished.strPicture = thumbnail ? CMediaFileName::BaseName(stem + kJpg) : std::string();
    finished.nSize = FileSize(path);
    finished.bComplete = opened && thumbnail;
    return finished;
}

} // namespace Dizid
