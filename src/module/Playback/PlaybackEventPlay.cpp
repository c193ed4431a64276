// Event playback: the play channels, their players and downloaders, and the thread that keeps
// the windows in step.
#include "module/Log/logmodule/LogModule.h"
#include "module/Playback/PlaybackError.h"
#include "module/Playback/PlaybackEvent.h"
#include "module/Playback/Private/EventSync.h"
#include "module/Public/HandleException.h"

#include <algorithm>
#include <mutex>

namespace Dizid
{

namespace
{
constexpr int kSyncIntervalMs = 500;
constexpr int kHeldPollMs = 40;
// The key under which the downloader looks up every device-stored file kind.
constexpr CPlaybackFile::Type kDeviceFiles = CPlaybackFile::DVRContinuous;
constexpr unsigned int kNoCamera = static_cast<unsigned int>(-1);
} // namespace

bool CPlaybackEvent::IsPlaying() const
{
    return m_bPlaying;
}

bool CPlaybackEvent::IsPaused() const
{
    return m_bPlaying && (m_bPause || m_bOneByOne);
}

bool CPlaybackEvent::CheckIndexes(const std::vector<unsigned int>& channels) const
{
    DOD_MutexGuard guard(m_Mutex);
    return std::all_of(channels.begin(), channels.end(),
                       [this](unsigned int channel) { return m_mapChannelFiles.count(channel) != 0; });
}

bool CPlaybackEvent::AcceptsPlayChannels(const std::vector<unsigned int>& channels,
                                         const std::vector<void*>& windows,
                                         const std::vector<std::string>& cameraNames) const
{
    if (m_Device.Empty() || !m_Device->IsOnline())
        return false;
    if (channels.size() > kMaxPlayChannels || windows.size() != channels.size() ||
        cameraNames.size() != channels.size())
        return false;
    return CheckIndexes(channels);
}

CHandle<CChannel> CPlaybackEvent::FindDeviceChannel(unsigned int number) const
{
    std::vector<CHandle<CChannel>> channels;
    m_Device->GetAllChannels(channels);
    for (const CHandle<CChannel>& channel : channels)
        if (!channel.Empty() && channel->GetChannelNo() == number)
            return channel;
    return CHandle<CChannel>();
}

void CPlaybackEvent::GiveList(size_t i, const CPlaybackFile::List& list,
                              const std::shared_ptr<const tagEventBatch>& batch)
{
    // A player that refused the list still plays the old one, whose events must stay.
    if (m_arrPlayers[i].SetPlaybackFiles(list))
        m_arrPlayerEvents[i] = batch;
}

void CPlaybackEvent::ConfigureWindow(size_t i, const CHandle<CChannel>& channel,
                                     const std::string& cameraName)
{
    const int userID = m_Device->GetUserID();
    const unsigned int number = channel->GetChannelNo();
    const unsigned int channelLSH = channel->GetLSH();
    m_arrPlayers[i].StopPlayback(false);
    m_arrDownloaders[i].StopDownload(false);
    // A player or downloader refusing its parameters (a null window) keeps the previous ones:
    // disabled, it cannot play or fetch the previous channel in this window.
    if (!m_arrPlayers[i].SetParams(new CStreamPlayerParam(m_vecWindows[i], userID, number, kNoCamera,
                                                          channelLSH, m_strGroupName, cameraName)))
        m_arrPlayers[i].Disable();
    GiveList(i, m_mapChannelFiles.at(number), m_events);
    if (!m_arrDownloaders[i].SetParams(
            new CStreamDownloaderParam({{kDeviceFiles, userID}}, {{kDeviceFiles, static_cast<int>(number)}},
                                       kNoCamera, channelLSH, m_strGroupName, cameraName)))
        m_arrDownloaders[i].Disable();
}

void CPlaybackEvent::ReleaseWindow(size_t i)
{
    m_arrPlayers[i].StopPlayback(false);
    GiveList(i, {}, nullptr);
}

bool CPlaybackEvent::SetPlayChannels(const std::vector<unsigned int>& channels,
                                     const std::vector<void*>& windows,
                                     const std::vector<std::string>& cameraNames,
                                     const std::string& groupName)
{
    try
    {
        {
            DOD_MutexGuard guard(m_Mutex);
            if (!AcceptsPlayChannels(channels, windows, cameraNames))
            {
                Fail(PlaybackError::Refused);
                return false;
            }
        }
        StopPlayback();
        DOD_MutexGuard guard(m_Mutex);
        // The device may have logged out while the thread ended.
        if (!AcceptsPlayChannels(channels, windows, cameraNames))
        {
            Fail(PlaybackError::Refused);
            return false;
        }
        m_vecChannels = channels;
        m_vecWindows = windows;
        m_strGroupName = groupName;
        for (size_t i = 0; i < kMaxPlayChannels; ++i)
        {
            const CHandle<CChannel> channel =
                i < channels.size() ? FindDeviceChannel(channels[i]) : CHandle<CChannel>();
            if (!channel.Empty())
            {
                ConfigureWindow(i, channel, cameraNames[i]);
                continue;
            }
            // A window left unconfigured must not play what its player was given before; a window
            // beyond the play channels lets its list go too (a download the page runs there goes on).
            ReleaseWindow(i);
            if (i < channels.size())
            {
                m_arrPlayers[i].Disable();
                m_arrDownloaders[i].Disable();
            }
        }
        return true;
    }
    catch (const CHandleException&)
    {
        // The device was deleted meanwhile.
        return false;
    }
}

long CPlaybackEvent::EarliestEventBegin() const
{
    long earliest = -1;
    for (size_t i = 0; i < PlayChannelCount(); ++i)
    {
        const std::shared_ptr<CPlaybackFile> file = m_arrPlayers[i].GetCurPlayFile();
        if (file != nullptr && (earliest == -1 || file->m_tBeginTime < earliest))
            earliest = file->m_tBeginTime;
    }
    return earliest;
}

bool CPlaybackEvent::SwitchChannel(unsigned long window, unsigned int channelNo,
                                   const std::string& cameraName)
{
    try
    {
        DOD_MutexGuard guard(m_Mutex);
        if (m_Device.Empty())
            return false;
        if (window >= PlayChannelCount() || m_mapChannelFiles.count(channelNo) == 0)
        {
            Fail(PlaybackError::Refused);
            return false;
        }
        const CHandle<CChannel> channel = FindDeviceChannel(channelNo);
        if (channel.Empty())
        {
            Fail(PlaybackError::Refused);
            return false;
        }
        CEventStreamPlayer& player = m_arrPlayers[window];
        const int speed = player.GetSpeedStep();
        m_vecChannels[window] = channelNo;
        ConfigureWindow(window, channel, cameraName);
        if (!m_bPlaying)
            return true;

        // Join the others: the same event, at the earliest time they show.
        const long eventBegin = EarliestEventBegin();
        const CPlaybackFile::List& files = m_mapChannelFiles.at(channelNo);
        const auto event = std::find_if(files.begin(), files.end(),
                                        [eventBegin](const CPlaybackFile* file)
                                        { return eventBegin != -1 && file->m_tBeginTime == eventBegin; });
        if (event == files.end())
        {
            Fail(PlaybackError::NoPlayFiles);
            return false;
        }
        const long shown = GetOSDTime();
        if (shown == -1)
        {
            Fail(PlaybackError::InvalidPlayParameters);
            return false;
        }
        if (!player.StartPlayback(static_cast<int>(event - files.begin()), shown))
        {
            SetLastErrorCode(player.GetLastErrorCode());
            return false;
        }
        if (m_bPause)
            player.Pause(true);
        else if (m_bOneByOne)
            player.Frame();
        else if (speed != 0)
            player.SetSpeedTo(speed);
        return true;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool CPlaybackEvent::StartPlayback(long t)
{
    bool started = false;
    bool begin = false;
    {
        DOD_MutexGuard guard(m_Mutex);
        if (PlayChannelCount() == 0)
        {
            Fail(PlaybackError::Refused);
            return false;
        }
        for (size_t i = 0; i < PlayChannelCount(); ++i)
        {
            if (m_arrPlayers[i].StartPlayback(t))
                started = true;
            else
                SetLastErrorCode(m_arrPlayers[i].GetLastErrorCode());
        }
        // Fresh players neither pause nor step.
        m_bPause = false;
        m_bOneByOne = false;
        if (started)
            begin = !m_bPlaying.exchange(true);
    }
    if (!started)
    {
        StopPlayback();
        return false;
    }
    // Begun outside the lock: ending a thread (which a log-out may do meanwhile) waits for its
    // pass, which takes the lock.
    if (begin)
        RestartSync();
    return true;
}

void CPlaybackEvent::StopPlayback()
{
    if (!m_bPlaying)
        return;
    EndSync();
    DOD_MutexGuard guard(m_Mutex);
    m_bPlaying = false;
    StopPlayers();
    m_bPause = false;
    m_bOneByOne = false;
}

void CPlaybackEvent::EndSync()
{
    DOD_MutexGuard guard(m_threadMutex);
    EndThread();
}

void CPlaybackEvent::RestartSync()
{
    DOD_MutexGuard guard(m_threadMutex);
    EndThread();
    BeginThread();
}

void CPlaybackEvent::StopPlayers()
{
    for (size_t i = 0; i < PlayChannelCount(); ++i)
        m_arrPlayers[i].StopPlayback(false);
}

bool CPlaybackEvent::SetPlaybackTime(long t)
{
    // A player seeking while stopped starts: without the thread and the playing mark nothing
    // would keep those windows in step, nor stop them.
    if (!m_bPlaying)
    {
        StartPlayback(t);
        return true;
    }
    DOD_MutexGuard guard(m_Mutex);
    for (size_t i = 0; i < PlayChannelCount(); ++i)
        m_arrPlayers[i].SetPlaybackTime(t);
    m_bPause = false;
    m_bOneByOne = false;
    return true;
}

bool CPlaybackEvent::RefusedWhileIdle()
{
    if (m_bPlaying)
        return false;
    Fail(PlaybackError::Refused);
    return true;
}

long CPlaybackEvent::GetOSDTime() const
{
    // The page's clock asks on the UI thread; the lock can be held across a device's answer.
    std::unique_lock<DOD_Mutex> guard(m_Mutex, std::try_to_lock);
    if (!guard.owns_lock())
        return m_lastOSDTime;
    long earliest = -1;
    for (size_t i = 0; i < PlayChannelCount(); ++i)
    {
        const long shown = m_arrPlayers[i].GetOSDTime();
        if (shown != -1 && (earliest == -1 || shown < earliest))
            earliest = shown;
    }
    m_lastOSDTime = earliest;
    return earliest;
}

long CPlaybackEvent::GetCurFileBegTime() const
{
    DOD_MutexGuard guard(m_Mutex);
    const long earliest = EarliestEventBegin();
    return earliest == -1 ? kNoEventBegin : earliest;
}

bool CPlaybackEvent::Pause(bool pause)
{
    DOD_MutexGuard guard(m_Mutex);
    if (RefusedWhileIdle())
        return false;
    for (size_t i = 0; i < PlayChannelCount(); ++i)
        m_arrPlayers[i].Pause(pause);
    m_bPause = pause;
    // Running again ends stepping too, so the windows are kept in step again.
    if (!pause)
        m_bOneByOne = false;
    return true;
}

bool CPlaybackEvent::Frame()
{
    DOD_MutexGuard guard(m_Mutex);
    if (RefusedWhileIdle())
        return false;
    for (size_t i = 0; i < PlayChannelCount(); ++i)
        m_arrPlayers[i].Frame();
    m_bOneByOne = true;
    return true;
}

bool CPlaybackEvent::Fast()
{
    DOD_MutexGuard guard(m_Mutex);
    if (RefusedWhileIdle())
        return false;
    for (size_t i = 0; i < PlayChannelCount(); ++i)
        if (!m_arrPlayers[i].Fast())
            Fail(PlaybackError::Refused);
    return true;
}

bool CPlaybackEvent::Slow()
{
    DOD_MutexGuard guard(m_Mutex);
    if (RefusedWhileIdle())
        return false;
    for (size_t i = 0; i < PlayChannelCount(); ++i)
    {
        if (!m_arrPlayers[i].Slow())
        {
            Fail(PlaybackError::Refused);
            return false;
        }
    }
    return true;
}

bool CPlaybackEvent::SetSpeedTo(int step)
{
    DOD_MutexGuard guard(m_Mutex);
    for (size_t i = 0; i < PlayChannelCount(); ++i)
        if (m_arrPlayers[i].SetSpeedTo(step) == 0)
            Fail(PlaybackError::Refused);
    return true;
}

bool CPlaybackEvent::Normal()
{
    DOD_MutexGuard guard(m_Mutex);
    if (!m_bPlaying)
        return false;
    for (size_t i = 0; i < PlayChannelCount(); ++i)
        m_arrPlayers[i].Normal();
    m_bPause = false;
    m_bOneByOne = false;
    return true;
}

bool CPlaybackEvent::Snapshot(unsigned long window)
{
    DOD_MutexGuard guard(m_Mutex);
    return window < PlayChannelCount() && m_arrPlayers[window].Snapshot();
}

bool CPlaybackEvent::StartClips(unsigned long window)
{
    DOD_MutexGuard guard(m_Mutex);
    if (window >= PlayChannelCount())
    {
        Fail(PlaybackError::Refused);
        return false;
    }
    return m_arrPlayers[window].StartClips();
}

void CPlaybackEvent::StopClips(unsigned long window)
{
    // No lock, as IsClips: the page's clock stops clips when the disk runs short, and must not
    // wait for a switch or seek that holds the event lock; the player has its own.
    if (window < kMaxPlayChannels)
        m_arrPlayers[window].StopClips();
}

bool CPlaybackEvent::IsClips(unsigned long window) const
{
    // No lock: the players never move and the mark is atomic, so the page's clock never waits
    // for a switch or seek that holds the event lock.
    return window < kMaxPlayChannels && m_arrPlayers[window].IsClipping();
}

std::string CPlaybackEvent::GetLastSnapshotPath(unsigned long window) const
{
    DOD_MutexGuard guard(m_Mutex);
    return window < kMaxPlayChannels ? m_arrPlayers[window].GetLastSnapshotPath() : std::string();
}

std::string CPlaybackEvent::GetLastClipsPath(unsigned long window) const
{
    DOD_MutexGuard guard(m_Mutex);
    return window < kMaxPlayChannels ? m_arrPlayers[window].GetLastClipsPath() : std::string();
}

bool CPlaybackEvent::IsDownload() const
{
    DOD_MutexGuard guard(m_Mutex);
    for (size_t i = 0; i < PlayChannelCount(); ++i)
        if (m_arrDownloaders[i].IsDownloading())
            return true;
    return false;
}

void CPlaybackEvent::StopDownload()
{
    DOD_MutexGuard guard(m_Mutex);
    for (size_t i = 0; i < PlayChannelCount(); ++i)
        m_arrDownloaders[i].StopDownload(false);
}

CStreamPlayer* CPlaybackEvent::GetStreamPlayer(unsigned long window)
{
    return window < kMaxPlayChannels ? &m_arrPlayers[window] : nullptr;
}

CStreamDownloader* CPlaybackEvent::GetStreamDownloader(unsigned long window)
{
    DOD_MutexGuard guard(m_Mutex);
    return window < PlayChannelCount() ? &m_arrDownloaders[window] : nullptr;
}

void CPlaybackEvent::Disable()
{
    DisableAll();
}

// Takes no event lock (see Update); the players and downloaders take their own.  Every window
// is disabled, not only the play channels, since which windows are play channels is read under
// the lock.
void CPlaybackEvent::DisableAll()
{
    EndSync();
    m_bPlaying = false;
    m_bPause = false;
    m_bOneByOne = false;
    for (size_t i = 0; i < kMaxPlayChannels; ++i)
    {
        m_arrPlayers[i].Disable();
        m_arrDownloaders[i].Disable();
    }
}

bool CPlaybackEvent::InitInstance()
{
    // "... thread begins" (GBK).
    DIZID_LOG_INF("[qa][CPlaybackEvent::InitInstance]\xbf\xaa\xca\xbc\xcf\xdf\xb3\xcc");
    return true;
}

void CPlaybackEvent::ExitInstance()
{
    // "... thread ends" (GBK).
    DIZID_LOG_INF("[qa][CPlaybackEvent::ExitInstance]\xbd\xe1\xca\xf8\xcf\xdf\xb3\xcc");
}

bool CPlaybackEvent::Run()
{
    int sleepMs = kSyncIntervalMs;
    {
        DOD_MutexGuard guard(m_Mutex);
        if (m_bPause || m_bOneByOne)
        {
            sleepMs = kHeldPollMs;
        }
        else
        {
            std::vector<CEventSync::tagWindow> windows(PlayChannelCount());
            for (size_t i = 0; i < windows.size(); ++i)
            {
                const std::shared_ptr<CPlaybackFile> file = m_arrPlayers[i].GetCurPlayFile();
                if (file == nullptr)
                    continue;
                windows[i].eventBegin = file->m_tBeginTime;
                windows[i].osdTime = m_arrPlayers[i].GetOSDTime();
            }
            std::vector<CEventSync::Step> steps;
            if (!CEventSync::Plan(windows, steps))
            {
                // Every window has finished (or none is left): playback has ended.
                m_bPlaying = false;
                m_bPause = false;
                m_bOneByOne = false;
                return false;
            }
            for (size_t i = 0; i < steps.size(); ++i)
                if (steps[i] != CEventSync::Leave)
                    m_arrPlayers[i].Pause(steps[i] == CEventSync::Hold);
        }
    }
    DOD_Sleep(sleepMs);
    return true;
}

} // namespace Dizid
