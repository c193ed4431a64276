#include "module/Playback/StreamPlayer.h"

#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Playback/DVREventFile.h"
#include "module/Playback/PlaybackError.h"
#include "module/Playback/Private/StreamSource.h"
#include "module/Public/Singleton.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Dizid
{

// One fetch's wait for its first header: the stream's thread reports the header (and whether
// the port opened with it), a newer start, seek or stop cancels it.
struct CStreamPlayer::tagHeaderWait
{
    enum State
    {
        Waiting,
        Arrived,
        Cancelled,
    };

    void Finish(State result, bool plays, uint64_t error)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (state != Waiting)
                return;
            state = result;
            portPlays = plays;
            portError = error;
        }
        changed.notify_all();
    }

    // Waiting when the time ran out.
    State Wait(unsigned milliseconds)
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return state != Waiting; });
        return state;
    }

    std::mutex mutex;
    std::condition_variable changed;
    State state = Waiting;
    bool portPlays = false;
    uint64_t portError = 0;
};

CStreamPlayer::CPlayerLock::CPlayerLock(const CStreamPlayer& player, DOD_Mutex& mutex)
    : m_player(const_cast<CStreamPlayer&>(player)), m_mutex(mutex)
{
    m_mutex.Lock();
    std::lock_guard<std::mutex> lock(m_player.m_noticeMutex);
    m_player.m_heldLocks[DOD_Thread_GetSelfId()]++;
}

CStreamPlayer::CPlayerLock::~CPlayerLock()
{
    const int self = DOD_Thread_GetSelfId();
    bool last = false;
    {
        std::lock_guard<std::mutex> lock(m_player.m_noticeMutex);
        last = --m_player.m_heldLocks[self] == 0;
        if (last)
            m_player.m_heldLocks.erase(self);
    }
    m_mutex.Unlock();
    if (last)
        m_player.FlushNotices();
}

void CStreamPlayer::Notify(StateType state)
{
    {
        std::lock_guard<std::mutex> lock(m_noticeMutex);
        const int self = DOD_Thread_GetSelfId();
        if (m_heldLocks.count(self) != 0)
        {
            m_pendingNotices.emplace_back(self, state);
            return;
        }
    }
    NotifyObservers(state);
}

void CStreamPlayer::FlushNotices()
{
    const int self = DOD_Thread_GetSelfId();
    std::vector<StateType> mine;
    {
        std::lock_guard<std::mutex> lock(m_noticeMutex);
        if (m_heldLocks.count(self) != 0)
            return;
        auto kept = m_pendingNotices.begin();
        for (const auto& notice : m_pendingNotices)
        {
            if (notice.first == self)
                mine.push_back(notice.second);
            else
                *kept++ = notice;
        }
        m_pendingNotices.erase(kept, m_pendingNotices.end());
    }
    for (StateType state : mine)
        NotifyObservers(state);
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

uint64_t CStreamPlayer::NewGeneration()
{
    const CPlayerLock lock(*this, m_mutex);
    ++m_nGeneration;
    if (m_pHeaderWait)
    {
        m_pHeaderWait->Finish(tagHeaderWait::Cancelled, false, 0);
        m_pHeaderWait.reset();
    }
    return m_nGeneration;
}

bool CStreamPlayer::IsCurrent(uint64_t generation) const
{
    const CPlayerLock lock(*this, m_mutex);
    return generation == m_nGeneration;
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
        BeginWorker();
        Notify(PlaybackStarted);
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
    // A seek past every file leaves the list playing (7); a fetch that got no header stopped it (5).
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

// ---- locating and fetching ----

CStreamPlayer::FetchResult CStreamPlayer::LocateFileAndPlay(long t, uint64_t generation)
{
    CPlaybackFile::Position found;
    std::shared_ptr<CPlaybackFile> file;
    {
        const CPlayerLock lock(*this, m_mutex);
        if (!CPlaybackFile::FindFileAndPos(found, m_vecFiles, t))
        {
            Fail(PlaybackError::NoFileAtTime);
            return FetchResult::Failed;
        }
        file = m_vecFiles[found.first]->Duplicate(found.second, -1);
    }
    const int index = static_cast<int>(found.first);
    return GetStreamAndPlayFile(file, generation, [this, index] { m_iCurFileIndex = index; });
}

CStreamPlayer::NextResult CStreamPlayer::PlayNextFile(uint64_t generation)
{
    std::shared_ptr<CPlaybackFile> file;
    int next = -1;
    {
        const CPlayerLock lock(*this, m_mutex);
        if (generation != m_nGeneration)
            return NextResult::Overtaken;
        next = m_iCurFileIndex + 1;
        if (next <= 0 || static_cast<std::size_t>(next) >= m_vecFiles.size())
            return NextResult::ListEnded;
        // The whole list element, not owned: the owner keeps the list while the player plays.
        file = std::shared_ptr<CPlaybackFile>(m_vecFiles[next], [](CPlaybackFile*) {});
    }
    switch (GetStreamAndPlayFile(file, generation, [this, next] { m_iCurFileIndex = next; }))
    {
    case FetchResult::Played:
        return NextResult::Played;
    case FetchResult::Overtaken:
        return NextResult::Overtaken;
    case FetchResult::Failed:
        break;
    }
    return NextResult::Failed;
}

bool CStreamPlayer::SelectSource(const CPlaybackFile&, tagStreamSource& source)
{
    source.lUserID = m_pParam->m_lUserID;
    source.channel = m_pParam->m_dwChannelNo;
    if (source.lUserID == -1)
        return Fail(PlaybackError::DVROffline);
    return true;
}

CStreamPlayer::FetchResult CStreamPlayer::GetStreamAndPlayFile(const std::shared_ptr<CPlaybackFile>& file,
                                                               uint64_t generation,
                                                               const std::function<void()>& onPlayed)
{
    tagStreamSource source;
    auto wait = std::make_shared<tagHeaderWait>();
    {
        const CPlayerLock streamLock(*this, m_streamMutex);
        if (!IsCurrent(generation))
            return FetchResult::Overtaken;
        // Nothing of the stream before arrives once this returns: the next header is ours.
        m_pSource->Stop();
        m_bStreamPaused = false;
        // The source keeps the step for its next start: the device sends at the pace shown.
        ApplyPaceToNewStream();
        {
            const CPlayerLock lock(*this, m_mutex);
            if (generation != m_nGeneration)
                return FetchResult::Overtaken;
            if (!m_pParam)
            {
                Fail(PlaybackError::NoPlayerParameters);
                return FetchResult::Failed;
            }
            if (!SelectSource(*file, source))
                return FetchResult::Failed;
            m_player.SetSkipWhenFull(true);
            m_player.ClearBuf();
            m_pCurFile = file;
            m_pHeaderWait = wait;
        }
        const bool started =
            source.pcnvr ? m_pSource->StartByTime(file, source.lUserID, source.channel, source.nvrParam)
                         : m_pSource->StartByTime(file, source.lUserID, source.channel);
        if (!started)
        {
            const CPlayerLock lock(*this, m_mutex);
            if (m_pHeaderWait == wait)
                m_pHeaderWait.reset();
            if (generation != m_nGeneration)
                return FetchResult::Overtaken;
            WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                     "[qa][CStreamPlayer::GetStreamAndPlayFile]m_stream.StartByTime failed, UserID; %d, "
                     "ChannelNo: %d.",
                     source.lUserID, static_cast<int>(source.channel));
            FailWith(m_pSource->GetLastErrorCode());
            return FetchResult::Failed;
        }
    }

    // No lock held: controls, seeks and stops go on meanwhile.
    const tagHeaderWait::State state = wait->Wait(m_nHeaderWaitMs);
    const FetchResult result = EndFetch(*wait, state, generation, source, onPlayed);
    if (result == FetchResult::Failed && state == tagHeaderWait::Waiting)
        Notify(HeaderTimeout);
    return result;
}

CStreamPlayer::FetchResult CStreamPlayer::EndFetch(tagHeaderWait& wait, int state, uint64_t generation,
                                                   const tagStreamSource& source,
                                                   const std::function<void()>& onPlayed)
{
    const CPlayerLock streamLock(*this, m_streamMutex);
    {
        const CPlayerLock lock(*this, m_mutex);
        if (m_pHeaderWait.get() == &wait)
            m_pHeaderWait.reset();
        if (generation != m_nGeneration)
            return FetchResult::Overtaken;
        if (state == tagHeaderWait::Arrived && wait.portPlays)
        {
            onPlayed();
            m_nSettledGeneration = generation;
            return FetchResult::Played;
        }
        if (state == tagHeaderWait::Arrived)
        {
            WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                     "[qa][CStreamPlayer::GetStreamAndPlayFile]m_player.Play falied, max resonse time: %d, "
                     "UserID; %d, ChannelNo: %d.",
                     static_cast<int>(s_nHeaderWaitMs), source.lUserID, static_cast<int>(source.channel));
            FailWith(wait.portError);
            return FetchResult::Failed;
        }
        m_player.SetSkipWhenFull(true);
    }
    // No header in time.  Only a newer start, seek or stop changes the generation, and it waits
    // for m_streamMutex before it touches the stream.
    m_pSource->Stop();
    {
        const CPlayerLock lock(*this, m_mutex);
        if (generation != m_nGeneration)
            return FetchResult::Overtaken;
        m_player.Stop();
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                 "[qa][CStreamPlayer::GetStreamAndPlayFile]get stream timeout, max resonse time: %d, UserID; "
                 "%d, ChannelNo: %d.",
                 static_cast<int>(s_nHeaderWaitMs), source.lUserID, static_cast<int>(source.channel));
        Fail(PlaybackError::GetStreamFailed);
        ClearPlayIndices();
    }
    return FetchResult::Failed;
}

// ---- the stream's thread ----

void CStreamPlayer::PlayBackStream(int, unsigned int dataType, unsigned char* buffer, unsigned int length,
                                   void* user)
{
    auto* player = static_cast<CStreamPlayer*>(user);
    if (!player || !buffer)
        return;
    if (dataType == 1)
        player->InputHeader(buffer, length);
    else if (dataType == 2)
        player->InputData(buffer, length);
}

void CStreamPlayer::InputHeader(const unsigned char* buffer, unsigned int length)
{
    if (length < CPlayStream::s_nStreamHeadSize)
        return;
    const CPlayerLock lock(*this, m_mutex);
    std::shared_ptr<tagHeaderWait> wait = std::move(m_pHeaderWait);
    m_pHeaderWait.reset();
    if (!wait)
    {
        // A header in the middle of a file: a changed stream re-opens a port that plays.
        if (m_player.IsPlaying() && !m_player.IsEqualToStreamHead(buffer))
            OpenPort(buffer, length);
        return;
    }
    const bool plays = OpenPort(buffer, length);
    wait->Finish(tagHeaderWait::Arrived, plays, plays ? 0 : m_player.GetLastErrorCode());
}

bool CStreamPlayer::OpenPort(const unsigned char* buffer, unsigned int length)
{
    const bool hadSound = m_player.HasSound();
    // Skip-when-full: the stream's thread must never wait for the port.
    if (!m_pParam || !m_player.Play(buffer, length, m_pParam->m_hPlayWnd, true, false))
        return false;
    if (m_fnDrawFun)
        m_player.RegisterDrawFun(m_fnDrawFun, m_nDrawUser);
    // A clip goes on across files and seeks.
    if (m_bClipping && !m_player.StartClips(m_clipParam, m_pCurFile ? m_pCurFile->m_tBeginTime : -1))
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                 "[qa][CStreamPlayer::OpenPort]the clip could not go on into the next stream");
    if (hadSound)
        m_player.OpenSound();
    m_player.SetSpeedTo(m_iSpeed);
    m_player.ThrowBFrame(m_iPerformance);
    return true;
}

void CStreamPlayer::InputData(const unsigned char* buffer, unsigned int length)
{
    if (m_player.InputStreamData(buffer, length) != CPlayStream::InputDroppedFull)
        return;
    // At most one line a second: a device that outruns the port would flood the log.
    const int64_t now = DOD_GetTimeTick64();
    int64_t last = m_tLastDropLog.load();
    if (now - last >= 1000 && m_tLastDropLog.compare_exchange_strong(last, now))
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                 "[CStreamPlayer::InputData]Skip input stream into vudove to playback, due to the vudove "
                 "buffer is full.");
}

// ---- the worker ----

bool CStreamPlayer::BeginWorker()
{
    m_bQuitWorker = false;
    return BeginThread();
}

void CStreamPlayer::EndWorker()
{
    const int worker = GetThreadId();
    if (worker != 0 && worker == DOD_Thread_GetSelfId())
    {
        m_bQuitWorker = true; // called back on the worker itself: it ends after this step
        return;
    }
    EndThread();
}

bool CStreamPlayer::InitInstance()
{
    WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__,
             "[qa][CStreamPlayer::InitInstance]\xbf\xaa\xca\xbc\xcf\xdf\xb3\xcc");
    return true;
}

void CStreamPlayer::ExitInstance()
{
    WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__,
             "[qa][CStreamPlayer::ExitInstance]\xbd\xe1\xca\xf8\xcf\xdf\xb3\xcc");
}

bool CStreamPlayer::Run()
{
    if (m_bQuitWorker)
        return false;
    uint64_t generation = 0;
    bool settled = false;
    int position = 0;
    {
        const CPlayerLock streamLock(*this, m_streamMutex);
        {
            const CPlayerLock lock(*this, m_mutex);
            if (!IsPlayback())
                return false;
            generation = m_nGeneration;
            // While a start or seek waits for its header the stream is not yet the one played.
            settled = m_nSettledGeneration == m_nGeneration;
        }
        if (settled)
            position = m_pSource->GetStreamPos();
    }
    if (settled && position == CRemoteStream::StreamPosDone && m_player.GetSourceBufferRemain() == 0)
        return NextFile(generation);
    if (settled && position == CRemoteStream::StreamPosBroken)
    {
        const int handle = m_pSource->GetPlayHandle();
        if (StopSequence(generation))
        {
            WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                     "[qa][CStreamPlayer::Run] StatePlayException after m_stream.GetStreamPos() == 200. "
                     "StreamHandle = [%d]",
                     handle);
            Notify(PlaybackException);
            return false;
        }
    }
    DOD_Sleep(s_nWorkerStepMs);
    return true;
}

bool CStreamPlayer::NextFile(uint64_t generation)
{
    uint64_t next = 0;
    {
        const CPlayerLock lock(*this, m_mutex);
        if (generation != m_nGeneration)
            return true;
        next = ++m_nGeneration;
    }
    switch (PlayNextFile(next))
    {
    case NextResult::Played:
        Notify(FileChanged);
        return true;
    case NextResult::Overtaken:
        return true;
    case NextResult::ListEnded:
        if (StopSequence(next))
        {
            Notify(ListEnded);
            return false;
        }
        return true;
    case NextResult::Failed:
        break;
    }
    if (!StopSequence(next))
        return true;
    LogException(ExceptionAtNextFile);
    Notify(PlaybackException);
    return false;
}

void CStreamPlayer::LogException(ExceptionSite site) const
{
    if (site == ExceptionAtSeek)
    {
        WriteLog(
            LOG_LEVEL_ERR, __FILE__, __LINE__,
            "[qa][CStreamPlayer::SetPlaybackTime] StatePlayException after failed to LocateFileAndPlay and "
            "there is file left.");
        return;
    }
    const int userID = m_pParam ? m_pParam->m_lUserID : -1;
    const int channel = m_pParam ? static_cast<int>(m_pParam->m_dwChannelNo) : -1;
    WriteLog(
        LOG_LEVEL_ERR, __FILE__, __LINE__,
        "[qa][CStreamPlayer::Run] StatePlayException after get stream timeout, max resonse time: %d, UserID; "
        "%d, ChannelNo: %d.",
        static_cast<int>(s_nHeaderWaitMs), userID, channel);
}

// ---- controls ----

void CStreamPlayer::ForwardPace()
{
    const CPlayerLock streamLock(*this, m_streamMutex);
    bool paused = false;
    int step = 0;
    {
        const CPlayerLock lock(*this, m_mutex);
        if (!m_player.IsPlaying())
            return;
        paused = m_player.IsPaused() || m_player.IsOneByOne();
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
    ForwardPace();
    if (now != was)
        Notify(now ? Paused : Resumed);
    return true;
}

bool CStreamPlayer::Fast()
{
    {
        const CPlayerLock lock(*this, m_mutex);
        if (!m_player.Fast())
            return FailWith(m_player.GetLastErrorCode());
        m_iSpeed = m_player.GetSpeed();
    }
    ForwardPace();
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
    ForwardPace();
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
    ForwardPace();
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
    ForwardPace();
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
    ForwardPace();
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
        if (m_bSaveToCatalogue)
        {
            const tagClipFileData row = m_player.GetClipFile();
            CSingleton<CFileMgr>::Instance()->AddClipFile(
                m_clipParam.iChannelLSH, m_clipParam.iStreamLSH, row.FileType, row.CreateTime, row.FileName,
                row.Picture, row.FilePath, row.FileStartTime, row.FileStopTime, row.FileSize);
        }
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

} // namespace Dizid
