#include "module/Playback/SynPlaybackRemote.h"

#include "module/Log/logmodule/LogModule.h"
#include "module/Playback/PlaybackError.h"
#include "module/Playback/Private/SynRemoteMember.h"

#include <algorithm>
#include <chrono>

namespace Dizid
{

namespace
{
constexpr std::chrono::milliseconds kPassInterval{500};
}

SynPlaybackRemote::SynPlaybackRemote() = default;

SynPlaybackRemote::~SynPlaybackRemote()
{
    Clear();
}

bool SynPlaybackRemote::AddPlaybackRemote(CPlaybackRemote* remote, void* window)
{
    if (remote == nullptr)
    {
        SetLastErrorCode(PlaybackError::Own(PlaybackError::Refused));
        return false;
    }
    DOD_MutexGuard lock(m_mutex);
    if (Find(remote) != nullptr)
    {
        SetLastErrorCode(PlaybackError::Own(PlaybackError::Refused));
        return false;
    }
    m_vecRemotes.push_back(std::make_unique<CSynRemoteMember>(*remote));
    m_group.Add(m_vecRemotes.back().get(), window, m_bRunning.load());
    return true;
}

void SynPlaybackRemote::DelPlaybackRemote(CPlaybackRemote* remote)
{
    DOD_MutexGuard lock(m_mutex);
    CSynRemoteMember* member = Find(remote);
    if (member == nullptr)
        return;
    m_group.Remove(member);
    m_vecRemotes.erase(std::find_if(m_vecRemotes.begin(), m_vecRemotes.end(),
                                    [member](const auto& entry) { return entry.get() == member; }));
}

void SynPlaybackRemote::Clear()
{
    StopSyncPlayback();
    DOD_MutexGuard lock(m_mutex);
    m_group.RemoveAll();
    m_vecRemotes.clear();
}

bool SynPlaybackRemote::StartSyncPlayback()
{
    m_pause.Arm();
    if (!BeginThread())
        return false;
    m_bRunning = true;
    return true;
}

void SynPlaybackRemote::StopSyncPlayback()
{
    // The worker's pass takes m_mutex: end it first, without holding the lock.
    m_bRunning = false;
    m_pause.Stop();
    EndThread();
    DOD_MutexGuard lock(m_mutex);
    m_group.ResumeAll();
    m_bCommandHeld = m_group.IsSuspended();
}

bool SynPlaybackRemote::SetSyncPlaybackTime(long t)
{
    DOD_MutexGuard lock(m_mutex);
    if (!m_bRunning.load())
        return false;
    const bool done = m_group.JumpTo(t);
    m_bCommandHeld = m_group.IsSuspended();
    return done;
}

bool SynPlaybackRemote::SyncPause(bool pause)
{
    DOD_MutexGuard lock(m_mutex);
    const bool done = m_group.Pause(pause);
    m_bCommandHeld = m_group.IsSuspended();
    return done;
}

bool SynPlaybackRemote::SyncFast()
{
    DOD_MutexGuard lock(m_mutex);
    return m_group.Fast();
}

bool SynPlaybackRemote::SyncSlow()
{
    DOD_MutexGuard lock(m_mutex);
    return m_group.Slow();
}

bool SynPlaybackRemote::SyncNormal()
{
    DOD_MutexGuard lock(m_mutex);
    const bool done = m_group.Normal();
    m_bCommandHeld = m_group.IsSuspended();
    return done;
}

bool SynPlaybackRemote::SyncFrame()
{
    DOD_MutexGuard lock(m_mutex);
    const bool done = m_group.Frame();
    m_bCommandHeld = m_group.IsSuspended();
    return done;
}

long SynPlaybackRemote::GetSyncMinTime() const
{
    DOD_MutexGuard lock(m_mutex);
    return m_group.GetMinTime();
}

bool SynPlaybackRemote::InitInstance()
{
    // "Thread started" (GBK).
    DIZID_LOG_INF("[qa][SynPlaybackRemote::InitInstance]\xbf\xaa\xca\xbc\xcf\xdf\xb3\xcc");
    return true;
}

void SynPlaybackRemote::ExitInstance()
{
    // "Thread ended" (GBK).
    DIZID_LOG_INF("[qa][SynPlaybackRemote::ExitInstance]\xbd\xe1\xca\xf8\xcf\xdf\xb3\xcc");
}

bool SynPlaybackRemote::Run()
{
    {
        DOD_MutexGuard lock(m_mutex);
        m_group.Step();
    }
    m_pause.Wait(kPassInterval);
    return true;
}

CSynRemoteMember* SynPlaybackRemote::Find(const CPlaybackRemote* remote) const
{
    for (const auto& member : m_vecRemotes)
    {
        if (member->GetRemote() == remote)
            return member.get();
    }
    return nullptr;
}

} // namespace Dizid
