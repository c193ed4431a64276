// Clips of a file-mode player port: the pre-roll from the recent data, the
// writing while the port plays, the splits at the size limit and the
// completion of each file.
#include "module/Playback/Private/PlayStream.h"

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Playback/Private/ClipsBuffer.h"
#include "module/Playback/Private/MediaFileFinisher.h"
#include "module/Playback/Private/MediaFileName.h"
#include "module/Playback/Private/PortControl.h"
#include "module/Playback/Private/StorageException.h"
#include "module/Public/Singleton.h"
#include "platform/StreamParse/StreamParse.h"
#include "platform/Vudove/Vudove.h"

#include <algorithm>
#include <cstdio>

#include <unistd.h>

namespace Dizid
{

namespace
{
const std::size_t kPreRollPiece = 1024 * 1024;

// Closes a stream-analysis handle on every way out.
class CAnalyzeHandle
{
public:
    CAnalyzeHandle() : m_nHandle(StreamParseGetSafeHandle()) {}
    ~CAnalyzeHandle()
    {
        if (m_nHandle != -1)
            StreamParseClose(m_nHandle);
    }
    CAnalyzeHandle(const CAnalyzeHandle&) = delete;
    CAnalyzeHandle& operator=(const CAnalyzeHandle&) = delete;
    int Get() const { return m_nHandle; }

private:
    int m_nHandle;
};

// Gives the handle's packets until a key frame; its data from there on into tail.
bool TakeKeyFrameTail(int handle, std::vector<uint8_t>& tail, tagStreamParsePacket* key = nullptr)
{
    tagStreamParsePacket packet;
    while (StreamParseGetPacketEx(handle, &packet) == 0)
    {
        if (packet.nType != STREAMPARSE_PACKET_KEY)
            continue;
        if (key != nullptr)
            *key = packet;
        const unsigned char* data = nullptr;
        unsigned int length = 0;
        tail.clear();
        if (StreamParseGetTail(handle, &data, &length))
            tail.assign(data, data + length);
        return true;
    }
    return false;
}

std::string VideoFolder()
{
    tagSystemParamData settings;
    if (!CSingleton<CSystemCfgMgr>::Instance()->GetSystemParam(settings))
        return std::string();
    return GetText(settings.VideoFile);
}
} // namespace

// ---- start ----------------------------------------------------------------------

bool CPlayStream::StartClips(const ClipParam& param, time_t time)
{
    DOD_MutexGuard lock(m_mtxClip);
    if (m_bRealTime || !m_bPlaying)
        return Fail(CErrorMgr::SubOwn, ErrRefused);
    if (m_bClipping)
        return true;
    m_clipParam = param;
    std::string day = time != -1 ? CMediaFileName::DayText(time) : std::string();
    std::vector<uint8_t> start;
    if (!FindPreRoll(day, start))
        return false;
    if (day.empty())
    {
        const unsigned packed = RDX_GetSpecialData(m_nPort);
        if (packed == RDX_NO_TIME)
            return false; // no date anywhere: nothing to name the folder by
        day = CMediaFileName::DayText(PortControl::UnpackPackedTime(packed));
    }
    const std::string folder = CMediaFileName::MakeDayFolder(VideoFolder(), day);
    if (folder.empty())
    {
        DIZID_LOG_ERR("[qa][CPlayStream::StartClips]no clip folder for the day %s", day.c_str());
        return Fail(CErrorMgr::SubOwn, ErrClipFile);
    }
    m_strClipStem = folder + CMediaFileName::SafeNamePart(param.strGroupName) + "_" +
                    CMediaFileName::SafeNamePart(param.strCameraName);
    m_tClipStart = ::time(nullptr);
    return StartClipFile(start);
}

// The recent data from their oldest key frame on; start stays empty when they
// hold none.  A day still empty takes the date of that key frame.
bool CPlayStream::FindPreRoll(std::string& day, std::vector<uint8_t>& start)
{
    CAnalyzeHandle handle;
    if (handle.Get() == -1)
        return Fail(CErrorMgr::SubOwn, ErrStreamAnalysis);
    if (!StreamParseOpenStreamEx(handle.Get(), m_byStreamHead))
        DIZID_LOG_ERR("[qa][CPlayStream::StartClips]failed to StreamParseOpenStreamEx");
    std::vector<uint8_t> recent;
    if (m_pClipsBuffer)
        m_pClipsBuffer->CopyOut(recent);
    for (std::size_t given = 0; given < recent.size();)
    {
        const std::size_t piece = std::min(kPreRollPiece, recent.size() - given);
        if (!StreamParseInputData(handle.Get(), recent.data() + given, static_cast<unsigned int>(piece)))
            break;
        given += piece;
        tagStreamParsePacket key;
        if (!TakeKeyFrameTail(handle.Get(), start, &key))
            continue;
        if (day.empty())
        {
            char text[16];
            std::snprintf(text, sizeof(text), "%04u%02u%02u", key.nYear % 10000, key.nMonth % 100,
                          key.nDay % 100);
            day = text;
        }
        start.insert(start.end(), recent.begin() + static_cast<std::ptrdiff_t>(given), recent.end());
        break;
    }
    return true;
}

// A new clip file under a fresh temporary name, begun with the stream header
// and start.
bool CPlayStream::StartClipFile(const std::vector<uint8_t>& start)
{
    m_strClipToken = CMediaFileName::UniqueToken();
    const std::string path = CMediaFileName::ReserveStem(m_strClipStem + "_" + m_strClipToken, {""});
    if (path.empty() || !CMediaFileName::IsInsideFolder(VideoFolder(), path) ||
        !m_clipStorage.StartStorage(path))
    {
        if (!path.empty())
            ::unlink(path.c_str());
        EndClipping();
        return Fail(CErrorMgr::SubOwn, ErrClipFile);
    }
    m_strClipPath = path;
    m_nClipSize = 0;
    try
    {
        WriteClip(m_byStreamHead, s_nStreamHeadSize);
        WriteClip(start.data(), start.size());
    }
    catch (const CStorageException&)
    {
        m_clipStorage.StopStorage(std::string());
        ::unlink(m_strClipPath.c_str());
        EndClipping();
        return Fail(CErrorMgr::SubOwn, ErrClipFile);
    }
    m_bClipping = true;
    return true;
}

void CPlayStream::WriteClip(const unsigned char* data, std::size_t length)
{
    if (length == 0)
        return;
    m_clipStorage.InputData(data, static_cast<unsigned int>(length));
    m_nClipSize += length;
}

// ---- while clipping -------------------------------------------------------------

void CPlayStream::ClipsStream(const unsigned char* data, unsigned int length)
{
    if (!m_bClipping)
        return;
    try
    {
        if (m_nAnalyzeHandle == -1 && m_nClipSize + length <= m_nClipFileLimit)
            WriteClip(data, length);
        else
            SplitClip(data, length);
    }
    catch (const CStorageException&)
    {
        AbandonClip();
    }
}

// Past the limit: the current file takes everything up to the next key frame,
// the next file begins there, so every file starts playable.  Without a key
// frame (or without an analyser) the current file grows past the limit.
void CPlayStream::SplitClip(const unsigned char* data, unsigned int length)
{
    if (m_nAnalyzeHandle == -1)
    {
        m_nAnalyzeHandle = StreamParseGetSafeHandle();
        if (m_nAnalyzeHandle != -1)
            StreamParseOpenStreamEx(m_nAnalyzeHandle, m_byStreamHead);
    }
    std::vector<uint8_t> tail;
    if (m_nAnalyzeHandle == -1 || !StreamParseInputData(m_nAnalyzeHandle, data, length) ||
        !TakeKeyFrameTail(m_nAnalyzeHandle, tail))
    {
        WriteClip(data, length);
        return;
    }
    if (tail.size() < length)
        WriteClip(data, length - tail.size());
    CloseAnalyzeHandle();
    CompleteClipFile();
    if (!StartClipFile(tail))
        NotifyObservers(ClipFailed);
}

// ---- completion -----------------------------------------------------------------

void CPlayStream::StopClips()
{
    DOD_MutexGuard lock(m_mtxClip);
    if (m_bRealTime || !m_bClipping)
        return;
    CloseAnalyzeHandle();
    if (m_nClipSize <= s_nStreamHeadSize)
    {
        // Nothing but the header: no clip to keep.
        m_clipStorage.StopStorage(std::string());
        ::unlink(m_strClipPath.c_str());
        EndClipping();
        return;
    }
    CompleteClipFile();
    EndClipping();
}

// Closes the current file and finishes it; the file is kept whatever a later
// step of the finishing gives (see CMediaFileFinisher).  Notifies ClipFileCompleted.
void CPlayStream::CompleteClipFile()
{
    m_clipStorage.StopStorage(std::string());
    const tagFinishedMedia finished =
        CMediaFileFinisher::FinishClip(m_strClipPath, m_strClipStem, m_strClipToken);
    if (!finished.bComplete)
        DIZID_LOG_ERR("[qa][CPlayStream::StopClips]clip kept without all its parts: %s",
                      finished.strPath.c_str());
    m_strClipFilePath = finished.strPath;
    m_struClipFile = tagClipFileData();
    m_struClipFile.ChannelLSH = m_clipParam.iChannelLSH;
    m_struClipFile.StreamLSH = m_clipParam.iStreamLSH;
    m_struClipFile.FileType = tagClipFileData::FileTypes(1);
    m_struClipFile.CreateTime = m_tClipStart;
    SetText(m_struClipFile.FileName, CMediaFileName::BaseName(finished.strPath));
    SetText(m_struClipFile.Picture, finished.strPicture);
    SetText(m_struClipFile.FilePath, finished.strPath);
    m_struClipFile.FileStartTime = finished.tBegin;
    m_struClipFile.FileStopTime = finished.tEnd;
    m_struClipFile.FileSize = m_nClipSize;
    NotifyObservers(ClipFileCompleted);
}

// A write failed: the file cannot be trusted and is given up.
void CPlayStream::AbandonClip()
{
    m_clipStorage.StopStorage(std::string());
    ::unlink(m_strClipPath.c_str());
    CloseAnalyzeHandle();
    EndClipping();
    NotifyObservers(ClipFailed);
}

void CPlayStream::EndClipping()
{
    m_bClipping = false;
    m_nClipSize = 0;
}

void CPlayStream::CloseAnalyzeHandle()
{
    if (m_nAnalyzeHandle == -1)
        return;
    StreamParseClose(m_nAnalyzeHandle);
    m_nAnalyzeHandle = -1;
}

tagClipFileData CPlayStream::GetClipFile() const
{
    DOD_MutexGuard lock(m_mtxClip);
    return m_struClipFile;
}

std::string CPlayStream::GetClipFilePath() const
{
    DOD_MutexGuard lock(m_mtxClip);
    return m_strClipFilePath;
}

void CPlayStream::SetClipFileLimit(uint64_t bytes)
{
    DOD_MutexGuard lock(m_mtxClip);
    m_nClipFileLimit = bytes;
}

} // namespace Dizid
