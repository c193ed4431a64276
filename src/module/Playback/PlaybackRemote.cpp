// Binding, reset and notifications of the remote playback controller.
#include "module/Playback/PlaybackRemote.h"

#include "module/Public/HandleException.h"

namespace Dizid
{

CPlaybackRemote::CPlaybackRemote()
{
    RegisterWith(&m_player);
    RegisterWith(&m_downloader);
}

CPlaybackRemote::~CPlaybackRemote()
{
    Disable();
    // Label, motion and day searches run under their own locks on the page's threads: stop them
    // and wait until they have left before the search objects go.
    LockStopping(m_labelMutex);
    m_labelMutex.Unlock();
    LockStopping(m_datesMutex);
    m_datesMutex.Unlock();
    UnregisterWithAll();
}

void CPlaybackRemote::SetStream(const CHandle<CStream>& stream)
{
    if (stream == m_hStream)
        return;
    Disable();
    UnregisterWith(m_hStream.GetLink());
    m_hStream = CHandle<CStream>();
    if (stream.Empty())
        return;
    try
    {
        if (stream->GetChannel()->GetChannelType() == kZeroChannel)
            return;
    }
    catch (const CHandleException&)
    {
        return; // gone meanwhile: stays unbound
    }
    m_hStream = stream;
    RegisterWith(m_hStream.GetLink());
}

CHandle<CStream> CPlaybackRemote::Camera() const
{
    return m_hStream;
}

bool CPlaybackRemote::IsChannelUsable(const CHandle<CStream>& camera)
{
    if (camera.Empty())
        return false;
    const CHandle<CChannel>& channel = camera->GetChannel();
    return !channel.Empty() && channel->IsEnabled();
}

bool CPlaybackRemote::IsEnable() const
{
    try
    {
        return IsChannelUsable(Camera());
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool CPlaybackRemote::IsBusy() const
{
    return m_player.IsPlayback() || m_downloader.IsDownloading();
}

void CPlaybackRemote::StopFind()
{
    m_findDevice.StopFind();
    m_findNVR.StopFind();
    m_findPCNVR.StopFind();
    m_findLabel.StopFind();
    m_findSmart.StopFind();
    m_findDates.StopFind();
}

void CPlaybackRemote::SetFindTiming(const tagFindTiming& timing)
{
    m_findDevice.SetFindTiming(timing);
    m_findNVR.SetFindTiming(timing);
    m_findPCNVR.SetFindTiming(timing);
    m_findLabel.SetFindTiming(timing);
    m_findSmart.SetFindTiming(timing);
    m_findDates.SetFindTiming(timing);
}

void CPlaybackRemote::LockStopping(DOD_Mutex& mutex)
{
    // A search clears its stop flag when it begins, so one StopFind may come too early: ask
    // again until the search holding the lock has given up.
    while (!mutex.TryLock())
    {
        StopFind();
        DOD_Sleep(kStopPollMs);
    }
}

void CPlaybackRemote::Disable()
{
    bool forgot = false;
    LockStopping(m_recordMutex);
    m_player.Disable();
    m_downloader.Disable();
    if (!m_vecDeviceFiles.empty() || !m_vecNVRFiles.empty())
    {
        m_vecDeviceFiles.clear();
        m_vecNVRFiles.clear();
        m_vecAllFiles.clear();
        forgot = true;
    }
    m_recordMutex.Unlock();
    KeepSmartHits({});
    if (forgot)
        NotifyState(Disabled);
}

void CPlaybackRemote::NotifyState(StateType state)
{
    NotifyObservers(state, ThreadIdAsData());
}

CPlaybackRemote::StateType CPlaybackRemote::MapPlayerState(int playerState)
{
    if (playerState >= PlaybackStarted && playerState <= ClipFailed)
        return static_cast<StateType>(playerState);
    switch (playerState)
    {
    case 19:
        return SoundOpened;
    case 20:
        return SoundClosed;
    case 21:
        return VolumeChanged;
    default:
        return StateNone; // 18 (no stream header in time) is the player's own business
    }
}

CPlaybackRemote::StateType CPlaybackRemote::MapDownloaderState(int downloaderState)
{
    if (downloaderState >= 1 && downloaderState <= 6)
        return static_cast<StateType>(DownloadStarted - 1 + downloaderState);
    switch (downloaderState)
    {
    case StreamDownloaderNotice::StateOverLimit:
        return DownloadOverLimit;
    case StreamDownloaderNotice::StateOverSpan:
        return DownloadOverSpan;
    case StreamDownloaderNotice::StateDiskLimit:
        return DownloadDiskLimit;
    default:
        return StateNone;
    }
}

void CPlaybackRemote::Update()
{
    const int self = DOD_Thread_GetSelfId();
    if (m_player.GetState() != 0 && m_player.GetNotifyThreadId() == self)
        UpdateFromPlayer();
    else if (m_downloader.GetState() != 0 && m_downloader.GetNotifyThreadId() == self)
        UpdateFromDownloader();
    else
        UpdateFromCamera();
}

void CPlaybackRemote::UpdateFromPlayer()
{
    const StateType state = MapPlayerState(m_player.GetState());
    if (state != StateNone)
        NotifyState(state);
}

void CPlaybackRemote::UpdateFromDownloader()
{
    const StateType state = MapDownloaderState(m_downloader.GetState());
    if (state == DownloadException || state == DownloadOverLimit || state == DownloadOverSpan ||
        state == DownloadDiskLimit || state == DownloadStopped)
        NotifyObservers(state, m_downloader.GetValue(), ThreadIdAsData());
    else if (state != StateNone)
        NotifyState(state);
}

void CPlaybackRemote::UpdateFromCamera()
{
    const CHandle<CStream> camera = Camera();
    if (camera.Empty())
    {
        // Deleted (or not bound at all: then there is nothing to forget and nothing is notified).
        Disable();
        return;
    }
    try
    {
        if (camera->GetState() != StreamNotice::StreamChannelDisabled)
            return;
    }
    catch (const CHandleException&)
    {
        return;
    }
    m_player.StopPlayback(true);
    m_downloader.StopDownload(true);
}

} // namespace Dizid
