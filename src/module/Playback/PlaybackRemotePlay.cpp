// The play side of the remote playback controller: playback of the found recordings, its
// controls, the motion-hit jumps, sound, and downloads.
#include "module/Playback/PlaybackRemote.h"

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/Playback/PlaybackError.h"
#include "module/Public/HandleException.h"

#include <algorithm>

namespace Dizid
{

namespace
{
// How far past (or before) the time on screen the next (previous) hit is looked for, so that a
// jump does not land on the hit being shown.
constexpr long kHitLookAside = 5;
} // namespace

std::unique_ptr<CMixStreamPlayerParam>
CPlaybackRemote::MakePlayerParam(void* window, const tagCameraRead& camera, const tagNVRSource& nvr)
{
    if (nvr.pcnvr)
        return std::make_unique<CMixStreamPlayerParamEx>(
            window, camera.userID, camera.channelNo, camera.cameraLSH, camera.channelLSH, camera.groupName,
            camera.cameraName, nvr.userID, nvr.channel, true, static_cast<unsigned short>(camera.device.Port),
            GetText(camera.device.Address), GetText(camera.device.Identifier));
    return std::make_unique<CMixStreamPlayerParam>(window, camera.userID, camera.channelNo, camera.cameraLSH,
                                                   camera.channelLSH, camera.groupName, camera.cameraName,
                                                   nvr.userID, nvr.channel, false);
}

std::unique_ptr<CStreamDownloaderParam> CPlaybackRemote::MakeDownloaderParam(const tagCameraRead& camera,
                                                                             const tagNVRSource& nvr)
{
    std::map<CPlaybackFile::Type, int> userIDs{{CPlaybackFile::DVRContinuous, camera.userID}};
    std::map<CPlaybackFile::Type, int> channels{
        {CPlaybackFile::DVRContinuous, static_cast<int>(camera.channelNo)}};
    if (nvr.userID != -1)
    {
        userIDs[CPlaybackFile::NVRContinuous] = nvr.userID;
        channels[CPlaybackFile::NVRContinuous] = static_cast<int>(nvr.channel);
    }
    if (nvr.pcnvr)
        return std::make_unique<CStreamDownloaderParamEx>(
            userIDs, channels, camera.cameraLSH, camera.channelLSH, camera.groupName, camera.cameraName,
            camera.device.Port, GetText(camera.device.Address), GetText(camera.device.Identifier));
    return std::make_unique<CStreamDownloaderParam>(userIDs, channels, camera.cameraLSH, camera.channelLSH,
                                                    camera.groupName, camera.cameraName);
}

bool CPlaybackRemote::KeptFrom(const CBaseErrorCode& source, bool result)
{
    if (!result)
        SetLastErrorCode(source.GetLastErrorCode());
    return result;
}

bool CPlaybackRemote::FromPlayer(bool result)
{
    return KeptFrom(m_player, result);
}

bool CPlaybackRemote::StartPlayback(void* window, long t)
{
    // Held throughout, so that no record search replaces the records while the player takes them.
    DOD_MutexGuard guard(m_recordMutex);
    const CHandle<CStream> camera = Camera();
    if (camera.Empty())
    {
        Fail(PlaybackError::CameraNotAvailable);
        return false;
    }
    if (m_vecDeviceFiles.empty() && m_vecNVRFiles.empty())
    {
        Fail(PlaybackError::NoPlayFiles);
        return false;
    }
    m_player.StopPlayback(false);
    std::unique_ptr<CMixStreamPlayerParam> param;
    try
    {
        const tagCameraRead read = ReadCamera(camera);
        tagNVRSource nvr;
        GetNVRInfo(nvr.userID, nvr.channel, nvr.pcnvr, camera);
        param = MakePlayerParam(window, read, nvr);
    }
    catch (const CHandleException&)
    {
        Fail(PlaybackError::InvalidPlayParameters);
        return false;
    }
    return FromPlayer(m_player.SetParams(param.release()) &&
                      m_player.SetPlaybackFiles(m_vecDeviceFiles, m_vecNVRFiles) &&
                      m_player.StartPlayback(t));
}

void CPlaybackRemote::StopPlayback()
{
    m_player.StopPlayback(false);
}

bool CPlaybackRemote::SetPlaybackTime(long t)
{
    return FromPlayer(m_player.SetPlaybackTime(t));
}

bool CPlaybackRemote::Pause(bool pause)
{
    return FromPlayer(m_player.Pause(pause));
}

bool CPlaybackRemote::Fast()
{
    return FromPlayer(m_player.Fast());
}

bool CPlaybackRemote::Slow()
{
    return FromPlayer(m_player.Slow());
}

bool CPlaybackRemote::Frame()
{
    return FromPlayer(m_player.Frame());
}

bool CPlaybackRemote::Normal()
{
    return FromPlayer(m_player.Normal());
}

bool CPlaybackRemote::RefreshPlay() const
{
    // const: the error cannot be kept here; the player keeps its own.
    return m_player.RefreshPlay();
}

bool CPlaybackRemote::Snapshot()
{
    return FromPlayer(m_player.Snapshot());
}

bool CPlaybackRemote::StartClips()
{
    return FromPlayer(m_player.StartClips());
}

bool CPlaybackRemote::SetDisplayRegion(float left, float top, float right, float bottom)
{
    return FromPlayer(m_player.SetDisplayRegion(left, top, right, bottom));
}

bool CPlaybackRemote::OpenSound()
{
    return KeptFrom(m_player.Port(), m_player.Port().OpenSound());
}

bool CPlaybackRemote::SetVolume(unsigned short volume)
{
    return KeptFrom(m_player.Port(), m_player.Port().SetVolume(volume));
}

// ---- motion hits ---------------------------------------------------------------------------

size_t CPlaybackRemote::FindHit(const std::vector<tagSpan>& hits, long t, bool& inside)
{
    // As CPlaybackFile::FindFileAndPos: the first hit that ends after t.
    for (size_t i = 0; i < hits.size(); ++i)
        if (hits[i].end > t)
        {
            inside = hits[i].begin <= t;
            return i;
        }
    inside = false;
    return hits.size();
}

long CPlaybackRemote::NextSmartTarget(const std::vector<tagSpan>& hits, long t, uint64_t& error)
{
    bool inside = false;
    const size_t i = FindHit(hits, t + kHitLookAside, inside);
    const size_t target = inside ? i + 1 : i;
    if (target >= hits.size())
    {
        error = PlaybackError::Own(PlaybackError::SmartLookupFailed);
        return -1;
    }
    return hits[target].begin;
}

long CPlaybackRemote::PrevSmartTarget(const std::vector<tagSpan>& hits, long t, uint64_t& error)
{
    if (hits.empty())
    {
        error = PlaybackError::Own(PlaybackError::SmartLookupFailed);
        return -1;
    }
    bool inside = false;
    const size_t i = FindHit(hits, t - kHitLookAside, inside);
    if (i == 0)
        return -1; // nothing before the first hit, and no fault either
    return hits[i - 1].begin;
}

std::vector<CPlaybackRemote::tagSpan> CPlaybackRemote::SmartHits() const
{
    DOD_MutexGuard guard(m_smartMutex);
    return m_vecSmartHits;
}

void CPlaybackRemote::KeepSmartHits(const std::vector<CPlaybackFile*>& files)
{
    std::vector<tagSpan> hits;
    hits.reserve(files.size());
    for (const CPlaybackFile* file : files)
        hits.push_back(tagSpan{file->m_tBeginTime, file->m_tEndTime});
    std::stable_sort(hits.begin(), hits.end(),
                     [](const tagSpan& a, const tagSpan& b) { return a.begin < b.begin; });
    DOD_MutexGuard guard(m_smartMutex);
    m_vecSmartHits.swap(hits);
}

long CPlaybackRemote::JumpToSmartHit(bool next)
{
    const long t = m_player.GetOSDTime();
    if (t == -1)
    {
        Fail(PlaybackError::Refused);
        return -1;
    }
    DOD_MutexGuard guard(m_recordMutex);
    uint64_t error = 0;
    const std::vector<tagSpan> hits = SmartHits();
    const long target = next ? NextSmartTarget(hits, t, error) : PrevSmartTarget(hits, t, error);
    if (target == -1)
    {
        if (error != 0)
            SetLastErrorCode(error);
        return -1;
    }
    return FromPlayer(m_player.SetPlaybackTime(target)) ? target : -1;
}

long CPlaybackRemote::PlaybackToNextSmartFile()
{
    return JumpToSmartHit(true);
}

long CPlaybackRemote::PlaybackToPrevSmartFile()
{
    return JumpToSmartHit(false);
}

bool CPlaybackRemote::HasNextHit(const std::vector<tagSpan>& hits, long t)
{
    // The same lookup as the jump: inside the last hit there is nothing further to go to.
    uint64_t error = 0;
    return t != -1 && NextSmartTarget(hits, t, error) != -1;
}

bool CPlaybackRemote::HasPrevHit(const std::vector<tagSpan>& hits, long t)
{
    return t != -1 && !hits.empty() && t - kHitLookAside > hits.front().end;
}

bool CPlaybackRemote::HasNextSmartFile(long t) const
{
    return HasNextHit(SmartHits(), t);
}

bool CPlaybackRemote::HasPrevSmartFile(long t) const
{
    return HasPrevHit(SmartHits(), t);
}

// ---- downloads -----------------------------------------------------------------------------

bool CPlaybackRemote::PrepareDownload(const CHandle<CStream>& camera)
{
    m_downloader.StopDownload(false);
    std::unique_ptr<CStreamDownloaderParam> param;
    try
    {
        const tagCameraRead read = ReadCamera(camera);
        tagNVRSource nvr;
        GetNVRInfo(nvr.userID, nvr.channel, nvr.pcnvr, camera);
        param = MakeDownloaderParam(read, nvr);
    }
    catch (const CHandleException&)
    {
        Fail(PlaybackError::DVRLookupFailed);
        return false;
    }
    return KeptFrom(m_downloader, m_downloader.SetParams(param.release()));
}

bool CPlaybackRemote::HasFoundFiles() const
{
    DOD_MutexGuard guard(m_recordMutex);
    return !m_vecDeviceFiles.empty() || !m_vecNVRFiles.empty();
}

bool CPlaybackRemote::StartDownload(std::vector<CPlaybackFile*>& files,
                                    const std::vector<unsigned long>& resumeIndexes,
                                    const std::vector<unsigned int>& resumeClipIDs)
{
    DOD_MutexGuard guard(m_recordMutex);
    const CHandle<CStream> camera = Camera();
    if (camera.Empty())
    {
        Fail(PlaybackError::CameraNotAvailable);
        return false;
    }
    if (!HasFoundFiles())
    {
        Fail(PlaybackError::Refused);
        return false;
    }
    if (!PrepareDownload(camera))
        return false;
    return KeptFrom(m_downloader, m_downloader.Download(files, resumeIndexes, resumeClipIDs));
}

bool CPlaybackRemote::StartDownloadByTime(long begin, long end)
{
    DOD_MutexGuard guard(m_recordMutex);
    const CHandle<CStream> camera = Camera();
    if (camera.Empty() || begin < 0 || begin >= end || !HasFoundFiles())
    {
        Fail(PlaybackError::Refused);
        return false;
    }
    if (!PrepareDownload(camera))
        return false;
    return KeptFrom(m_downloader, m_downloader.DownloadByTime(m_vecAllFiles, begin, end));
}

void CPlaybackRemote::StopDownload()
{
    m_downloader.StopDownload(false);
}

} // namespace Dizid
