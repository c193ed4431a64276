// The stream player's worker: every 40 ms it looks whether the device has sent the file and
// the port has taken it, and then fetches the next file or ends the list.
#include "module/Playback/StreamPlayer.h"

#include "module/Log/logmodule/LogModule.h"
#include "module/Playback/PlaybackError.h"
#include "module/Playback/Private/StreamSource.h"

namespace Dizid
{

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
    if (m_bPacePending)
        ForwardPace();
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

} // namespace Dizid
