// The stream player's fetching: a file located and asked of the remote stream, the wait for
// its first header without a lock held, and the stream's thread that reports that header and
// feeds the port.  Generations let a newer start, seek or stop overtake a fetch.
#include "module/Playback/StreamPlayer.h"

#include "module/Log/logmodule/LogModule.h"
#include "module/Playback/PlaybackError.h"
#include "module/Playback/Private/StreamSource.h"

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
    return AsNextResult(GetStreamAndPlayFile(file, generation, [this, next] { m_iCurFileIndex = next; }));
}

CStreamPlayer::NextResult CStreamPlayer::AsNextResult(FetchResult result)
{
    switch (result)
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
            const uint64_t error = m_pSource->GetLastErrorCode();
            WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                     "[qa][CStreamPlayer::GetStreamAndPlayFile]m_stream.StartByTime failed, UserID; %d, "
                     "ChannelNo: %d, error: %s.",
                     source.lUserID, static_cast<int>(source.channel),
                     PlaybackError::Describe(error).c_str());
            FailWith(error);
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
    bool played = false;
    {
        const CPlayerLock lock(*this, m_mutex);
        if (m_pHeaderWait.get() == &wait)
            m_pHeaderWait.reset();
        if (generation != m_nGeneration)
            return FetchResult::Overtaken;
        if (state == tagHeaderWait::Arrived && !wait.portPlays)
        {
            WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                     "[qa][CStreamPlayer::GetStreamAndPlayFile]m_player.Play falied, max resonse time: %d, "
                     "UserID; %d, ChannelNo: %d.",
                     static_cast<int>(s_nHeaderWaitMs), source.lUserID, static_cast<int>(source.channel));
            FailWith(wait.portError);
            return FetchResult::Failed;
        }
        played = state == tagHeaderWait::Arrived;
        if (played)
        {
            onPlayed();
            m_nSettledGeneration = generation;
        }
        else
        {
            m_player.SetSkipWhenFull(true);
        }
    }
    if (played)
    {
        // The new stream started unpaused: a port that kept its pause holds the device too.
        ForwardPace();
        return FetchResult::Played;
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
    std::shared_ptr<tagHeaderWait> wait;
    bool plays = false;
    uint64_t error = 0;
    {
        const CPlayerLock lock(*this, m_mutex);
        wait = std::move(m_pHeaderWait);
        m_pHeaderWait.reset();
        if (!wait)
        {
            // A header in the middle of a file: a changed stream re-opens a port that plays.
            if (m_player.IsPlaying() && !m_player.IsEqualToStreamHead(buffer))
                OpenPort(buffer, length);
            return;
        }
        plays = OpenPort(buffer, length);
        error = plays ? 0 : m_player.GetLastErrorCode();
    }
    // Only once the lock's kept notices (the sound closed and opened again with the new port)
    // went out: the waiting start or seek returns after them, so what its caller does next (another
    // player taking the sound) is never reported ahead of them.
    wait->Finish(tagHeaderWait::Arrived, plays, error);
}

bool CStreamPlayer::OpenPort(const unsigned char* buffer, unsigned int length)
{
    const bool hadSound = m_player.HasSound();
    // A pause goes on across seeks and files, also one given while the header was awaited.
    const bool wasPaused = m_player.IsPaused();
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
    // Last: a speed step ends a pause.
    if (wasPaused && !m_player.Pause(true))
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                 "[qa][CStreamPlayer::OpenPort]the new stream's port refused the pause");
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

} // namespace Dizid
