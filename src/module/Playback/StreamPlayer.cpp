// The stream player's parameters, start, seek and stop, and the controls that go to its port
// (fetching: StreamPlayerFetch.cpp; the worker: StreamPlayerWorker.cpp).
#include "module/Playback/StreamPlayer.h"

#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Playback/DVREventFile.h"
#include "module/Playback/PlaybackError.h"
#include "module/Playback/Private/StreamSource.h"
#include "module/Public/Singleton.h"

#include <algorithm>

namespace Dizid
{

void CStreamPlayer::Notify(StateType state)
{
    m_notices.Post([this, state] { NotifyObservers(state); });
}

CStreamPlayer::CStreamPlayer(bool saveToCatalogue, std::unique_ptr<CStreamSource> source,
                             unsigned headerWaitMs)
    : m_pSource(std::move(source)), m_bSaveToCatalogue(saveToCatalogue), m_nHeaderWaitMs(headerWaitMs),
      m_mutex(DOD_Mutex::Recursive), m_streamMutex(DOD_Mutex::Recursive)
{
    m_pSource->SetCallBack(&CStreamPlayer::PlayBackStream, this);
    RegisterWith(&m_player);
}

CStreamPlayer::~CStreamPlayer()
{
    CStreamPlayer::StopPlayback(true);
    UnregisterWithAll();
    EndThread();
    // The port goes before the source: no data may arrive for it any more.
    m_pSource->Stop();
}

bool CStreamPlayer::Fail(uint32_t number)
{
    return FailWith(PlaybackError::Own(static_cast<PlaybackError::Number>(number)));
}

bool CStreamPlayer::FailWith(uint64_t code)
{
    SetLastErrorCode(code);
    return false;
}

bool CStreamPlayer::AcceptsParam(const CStreamPlayerParam&) const
{
    return true;
}

bool CStreamPlayer::SetParams(const CStreamPlayerParam* param)
{
    std::unique_ptr<const CStreamPlayerParam> owned(param);
    if (IsPlayback())
        return Fail(PlaybackError::NeedStopPlaying);
    if (!param || !param->m_hPlayWnd || param->m_dwChannelNo == ~0u ||
        (m_bSaveToCatalogue && param->m_dwChannelLSH == ~0u) || !AcceptsParam(*param))
        return Fail(PlaybackError::InvalidPlayParameters);
    const CPlayerLock lock(*this, m_mutex);
    m_clipParam.iChannelLSH = param->m_dwChannelLSH;
    m_clipParam.iStreamLSH = param->m_dwStreamLSH;
    m_clipParam.strGroupName = param->m_strGroupName;
    m_clipParam.strCameraName = param->m_strStreamName;
    m_snapshotParam = m_clipParam;
    m_pParam = std::move(owned);
    m_bEnabled = true;
    return true;
}

bool CStreamPlayer::SetPlaybackFiles(const std::vector<CPlaybackFile*>& files)
{
    if (IsPlayback())
        return Fail(PlaybackError::NeedStopPlaying);
    const CPlayerLock lock(*this, m_mutex);
    m_vecFiles = files;
    return true;
}

void CStreamPlayer::RegisterDrawFun(void (*fn)(int, void*, int), int user)
{
    const CPlayerLock lock(*this, m_mutex);
    if (fn == m_fnDrawFun && user == m_nDrawUser)
        return;
    m_fnDrawFun = fn;
    m_nDrawUser = user;
    m_player.RegisterDrawFun(fn, user);
}

void CStreamPlayer::ReadSettings()
{
    tagSystemParamData settings;
    if (!CSingleton<CSystemCfgMgr>::Instance()->GetSystemParam(settings))
        return;
    const int level = static_cast<int>(settings.PlayPerformance);
    if (level >= 0 && level <= 2)
        m_iPerformance = static_cast<unsigned int>(level);
}

// ---- starting, seeking, stopping ----

bool CStreamPlayer::StartPlayback(long t)
{
    if (!m_bEnabled)
        return Fail(PlaybackError::NoPlayerParameters);
    if (t < 0)
        return Fail(PlaybackError::InvalidPlayParameters);
    return StartAt(t);
}

bool CStreamPlayer::StartAt(long t)
{
    StopPlayback(false);
    ReadSettings();
    const uint64_t generation = NewGeneration();
    return FinishStart(LocateFileAndPlay(t, generation), generation);
}

bool CStreamPlayer::StartPlayback(int index, long t)
{
    if (!m_bEnabled)
        return Fail(PlaybackError::NoPlayerParameters);
    if (t < 0)
        return Fail(PlaybackError::InvalidPlayParameters);
    StopPlayback(false);
    ReadSettings();
    const uint64_t generation = NewGeneration();
    std::shared_ptr<CPlaybackFile> file;
    {
        const CPlayerLock lock(*this, m_mutex);
        if (index < 0 || static_cast<std::size_t>(index) >= m_vecFiles.size())
            return Fail(PlaybackError::InvalidPlayParameters);
        const CPlaybackFile& chosen = *m_vecFiles[index];
        if (auto* event = dynamic_cast<const CDVREventFile*>(&chosen))
        {
            file = event->Duplicate(event->m_tBeginTime, -1);
            static_cast<CDVREventFile&>(*file).m_tStreamBegTime = t;
        }
        else
        {
            // Only event records carry a stream begin of their own: others start at t in their span.
            file = chosen.Duplicate(std::clamp(t, chosen.m_tBeginTime, chosen.m_tEndTime), -1);
        }
    }
    const FetchResult result =
        GetStreamAndPlayFile(file, generation, [this, index] { m_iCurFileIndex = index; });
    return FinishStart(result, generation);
}

bool CStreamPlayer::FinishStart(FetchResult result, uint64_t generation)
{
    if (result == FetchResult::Played)
    {
        // Posted before the worker runs: its first file change must come after the start.
        Notify(PlaybackStarted);
        BeginWorker();
        return true;
    }
    if (result == FetchResult::Overtaken)
        return Fail(PlaybackError::Cancelled);
    const uint64_t error = GetLastErrorCode();
    StopSequence(generation);
    return FailWith(error);
}

bool CStreamPlayer::SetPlaybackTime(long t)
{
    if (!IsPlayback())
        return StartPlayback(t);
    if (t == -1)
        return Fail(PlaybackError::InvalidPlayParameters);
    const uint64_t generation = NewGeneration();
    const FetchResult result = LocateFileAndPlay(t, generation);
    if (result == FetchResult::Played)
    {
        Notify(FileChanged);
        return true;
    }
    if (result == FetchResult::Overtaken)
        return Fail(PlaybackError::Cancelled);
    const uint64_t error = GetLastErrorCode();
    // A seek past every file breaks the list off (PlaybackException); a fetch that got no header
    // stopped it (PlaybackStopped).
    const bool stopped = !IsPlayback();
    EndWorker();
    if (StopSequence(generation))
    {
        if (stopped)
        {
            Notify(PlaybackStopped);
        }
        else
        {
            LogException(ExceptionAtSeek);
            Notify(PlaybackException);
        }
    }
    return FailWith(error);
}

void CStreamPlayer::StopPlayback(bool bException)
{
    bool playing = false;
    bool pending = false;
    {
        const CPlayerLock lock(*this, m_mutex);
        playing = IsPlayback();
        pending = m_nSettledGeneration != m_nGeneration;
    }
    // Also cancels a start or seek that another thread waits on; its stream is stopped here.
    const uint64_t generation = NewGeneration();
    if (!playing && !pending)
        return;
    EndWorker();
    if (!StopSequence(generation) || !playing)
        return;
    if (bException)
    {
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                 "[qa][%s::StopPlayback] StatePlayException after failed to "
                 "%s::StopPlayback with bException = true",
                 ClassTag(), ClassTag());
        Notify(PlaybackException);
    }
    else
    {
        Notify(PlaybackStopped);
    }
}

void CStreamPlayer::Disable()
{
    StopPlayback(true);
    m_bEnabled = false;
}

bool CStreamPlayer::IsPlayback() const
{
    return m_iCurFileIndex != -1;
}

bool CStreamPlayer::StopSequence(uint64_t generation)
{
    bool clipStopped = false;
    {
        const CPlayerLock streamLock(*this, m_streamMutex);
        {
            const CPlayerLock lock(*this, m_mutex);
            if (generation != m_nGeneration)
                return false;
            if (m_bClipping)
            {
                m_player.StopClips();
                m_bClipping = false;
                clipStopped = true;
            }
            m_player.SetSkipWhenFull(true);
            m_player.Stop();
        }
        m_pSource->Stop();
        m_bStreamPaused = false;
        m_iStreamStep = 0;
        const CPlayerLock lock(*this, m_mutex);
        if (generation == m_nGeneration)
        {
            m_iSpeed = 0;
            ClearPlayIndices();
            m_nSettledGeneration = generation;
        }
    }
    if (clipStopped)
        Notify(ClipStopped);
    return true;
}

void CStreamPlayer::ClearPlayIndices()
{
    m_iCurFileIndex = -1;
}

// ---- controls ----

void CStreamPlayer::ForwardPace()
{
    const CPlayerLock streamLock(*this, m_streamMutex);
    SendPace();
}

void CStreamPlayer::OfferPace()
{
    // Marked before the try: a holder that already read the port's pace leaves the mark set.
    m_bPacePending = true;
    const CPlayerLock streamLock(*this, m_streamMutex, std::try_to_lock);
    if (streamLock.OwnsLock())
        SendPace();
}

void CStreamPlayer::SendPace()
{
    m_bPacePending = false;
    bool paused = false;
    int step = 0;
    {
        const CPlayerLock lock(*this, m_mutex);
        if (!m_player.IsPlaying())
            return;
        // Single frames go on drawing from the stream: only a pause holds the device's sending
        // (while stepping, the full port holds the feed back instead).
        paused = m_player.IsPaused();
        step = m_player.GetSpeed();
    }
    if (step != m_iStreamStep)
    {
        if (m_pSource->SetPlaySpeedStep(step))
            m_iStreamStep = step;
        else
            WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                     "[qa][CStreamPlayer::ForwardPace]the device refused speed step %d", step);
    }
    if (paused != m_bStreamPaused)
    {
        if (m_pSource->Pause(paused))
            m_bStreamPaused = paused;
        else
            WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                     "[qa][CStreamPlayer::ForwardPace]the device refused %s", paused ? "pause" : "resume");
    }
}

void CStreamPlayer::ApplyPaceToNewStream()
{
    m_iStreamStep = m_iSpeed;
    m_pSource->SetPlaySpeedStep(m_iStreamStep);
}

bool CStreamPlayer::Pause(bool pause)
{
    bool was = false;
    bool now = false;
    {
        const CPlayerLock lock(*this, m_mutex);
        was = m_player.IsPaused();
        if (!m_player.Pause(pause))
            return FailWith(m_player.GetLastErrorCode());
        now = m_player.IsPaused();
    }
    OfferPace();
    if (now != was)
        Notify(now ? Paused : Resumed);
    return true;
}

bool CStreamPlayer::IsPaused() const
{
    const CPlayerLock lock(*this, m_mutex);
    return m_player.IsPaused();
}

bool CStreamPlayer::Fast()
{
    {
        const CPlayerLock lock(*this, m_mutex);
        if (!m_player.Fast())
            return FailWith(m_player.GetLastErrorCode());
        m_iSpeed = m_player.GetSpeed();
    }
    OfferPace();
    Notify(Faster);
    return true;
}

bool CStreamPlayer::Slow()
{
    {
        const CPlayerLock lock(*this, m_mutex);
        if (!m_player.Slow())
            return FailWith(m_player.GetLastErrorCode());
        m_iSpeed = m_player.GetSpeed();
    }
    OfferPace();
    Notify(Slower);
    return true;
}

int CStreamPlayer::SetSpeedTo(int step)
{
    int result = 0;
    {
        const CPlayerLock lock(*this, m_mutex);
        result = m_player.SetSpeedTo(step);
        if (result == 0)
            return 0;
        // A step the port refused half-way leaves it where it stopped: keep what it reached.
        m_iSpeed = m_player.GetSpeed();
    }
    OfferPace();
    Notify(result > 0 ? Faster : Slower);
    return result;
}

bool CStreamPlayer::Frame()
{
    {
        const CPlayerLock lock(*this, m_mutex);
        if (!m_player.Frame())
            return FailWith(m_player.GetLastErrorCode());
    }
    OfferPace();
    Notify(FrameStepped);
    return true;
}

bool CStreamPlayer::Normal()
{
    bool ok = false;
    {
        const CPlayerLock lock(*this, m_mutex);
        ok = m_player.Normal();
        m_iSpeed = m_player.GetSpeed();
        if (!ok)
            FailWith(m_player.GetLastErrorCode());
    }
    OfferPace();
    if (ok)
        Notify(NormalSpeed);
    return ok;
}

bool CStreamPlayer::RefreshPlay() const
{
    return m_player.RefreshPlay();
}

bool CStreamPlayer::SetDisplayRegion(float left, float top, float right, float bottom)
{
    const CPlayerLock lock(*this, m_mutex);
    if (!m_player.SetDisplayRegion(left, top, right, bottom))
        return FailWith(m_player.GetLastErrorCode());
    return true;
}

long CStreamPlayer::GetOSDTime() const
{
    const CPlayerLock lock(*this, m_mutex);
    if (!IsPlayback())
        return -1;
    return static_cast<long>(m_player.GetOSDTime());
}

unsigned int CStreamPlayer::GetPlayedTime() const
{
    if (!IsPlayback())
        return 0;
    return m_player.GetPlayedTime();
}

std::shared_ptr<CPlaybackFile> CStreamPlayer::GetCurPlayFile() const
{
    const CPlayerLock lock(*this, m_mutex);
    const int index = m_iCurFileIndex;
    if (index < 0 || static_cast<std::size_t>(index) >= m_vecFiles.size())
        return nullptr;
    return std::shared_ptr<CPlaybackFile>(m_vecFiles[index], [](CPlaybackFile*) {});
}

int CStreamPlayer::GetStreamHandle() const
{
    const CPlayerLock streamLock(*this, m_streamMutex);
    return m_pSource->GetPlayHandle();
}

// ---- snapshots and clips ----

bool CStreamPlayer::Snapshot()
{
    tagSnapshotFileData row;
    {
        const CPlayerLock lock(*this, m_mutex);
        if (!m_player.Snapshot(m_snapshotParam, std::string()))
            return FailWith(m_player.GetLastErrorCode());
        row = m_player.GetSnapshotFile();
    }
    if (m_bSaveToCatalogue)
        row = CSingleton<CFileMgr>::Instance()->AddSnapshotFile(m_snapshotParam.iChannelLSH,
                                                                m_snapshotParam.iStreamLSH, row.CreateTime,
                                                                row.FileName, row.FilePath, row.FileSize);
    const CPlayerLock lock(*this, m_mutex);
    m_lastSnapshot = row;
    return true;
}

tagSnapshotFileData CStreamPlayer::GetSnapshotFile() const
{
    const CPlayerLock lock(*this, m_mutex);
    return m_lastSnapshot;
}

bool CStreamPlayer::StartClips()
{
    {
        const CPlayerLock lock(*this, m_mutex);
        if (m_bClipping)
            return true;
        if (!m_player.StartClips(m_clipParam, m_pCurFile ? m_pCurFile->m_tBeginTime : -1))
            return FailWith(m_player.GetLastErrorCode());
        m_bClipping = true;
    }
    Notify(ClipStarted);
    return true;
}

void CStreamPlayer::StopClips()
{
    {
        const CPlayerLock lock(*this, m_mutex);
        if (!m_bClipping)
            return;
        m_player.StopClips();
        m_bClipping = false;
    }
    Notify(ClipStopped);
}

void CStreamPlayer::Update()
{
    // No m_mutex here: the port notifies clips with its own clip lock held, which a control
    // under m_mutex may be waiting for.
    switch (m_player.GetState())
    {
    case PlayStreamNotice::ClipFileCompleted:
        KeepClipFile();
        Notify(ClipSaved);
        break;
    case PlayStreamNotice::ClipFailed:
        m_bClipping = false;
        Notify(ClipFailed);
        Notify(ClipStopped);
        break;
    case PlayStreamNotice::SoundOpened:
        Notify(SoundOpened);
        break;
    case PlayStreamNotice::SoundClosed:
        Notify(SoundClosed);
        break;
    case PlayStreamNotice::VolumeChanged:
        Notify(VolumeChanged);
        break;
    default:
        break;
    }
}

void CStreamPlayer::KeepClipFile()
{
    tagClipFileData row = m_player.GetClipFile();
    if (m_bSaveToCatalogue)
        row = CSingleton<CFileMgr>::Instance()->AddClipFile(
            m_clipParam.iChannelLSH, m_clipParam.iStreamLSH, row.FileType, row.CreateTime, row.FileName,
            row.Picture, row.FilePath, row.FileStartTime, row.FileStopTime, row.FileSize);
    DOD_MutexGuard guard(m_clipFileMutex);
    m_lastClip = row;
}

tagClipFileData CStreamPlayer::GetClipFile() const
{
    DOD_MutexGuard guard(m_clipFileMutex);
    return m_lastClip;
}

// ---- sound: the port holds it, so that it follows the port across files and seeks ----

bool CStreamPlayer::OpenSound()
{
    return FromPort(m_player.OpenSound());
}

bool CStreamPlayer::CloseSound()
{
    return m_player.CloseSound();
}

bool CStreamPlayer::SetVolume(unsigned short volume)
{
    return FromPort(m_player.SetVolume(volume));
}

unsigned short CStreamPlayer::GetVolume() const
{
    return m_player.GetVolume();
}

bool CStreamPlayer::HasSound() const
{
    return m_player.HasSound();
}

bool CStreamPlayer::FromPort(bool result)
{
    return result || FailWith(m_player.GetLastErrorCode());
}

} // namespace Dizid
