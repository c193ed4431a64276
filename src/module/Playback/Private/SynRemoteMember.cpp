#include "module/Playback/Private/SynRemoteMember.h"

#include "module/Playback/PlaybackRemote.h"

namespace Dizid
{

long CSynRemoteMember::GetOSDTime() const
{
    return m_remote.m_player.GetOSDTime();
}

bool CSynRemoteMember::IsPlayback() const
{
    return m_remote.m_player.IsPlayback();
}

int CSynRemoteMember::GetSpeedStep() const
{
    return m_remote.m_player.GetSpeedStep();
}

bool CSynRemoteMember::StartPlayback(void* window, long t)
{
    return m_remote.StartPlayback(window, t);
}

bool CSynRemoteMember::SetPlaybackTime(long t)
{
    return m_remote.SetPlaybackTime(t);
}

bool CSynRemoteMember::Pause(bool pause)
{
    return m_remote.Pause(pause);
}

bool CSynRemoteMember::Fast()
{
    return m_remote.Fast();
}

bool CSynRemoteMember::Slow()
{
    return m_remote.Slow();
}

bool CSynRemoteMember::Normal()
{
    return m_remote.Normal();
}

bool CSynRemoteMember::Frame()
{
    return m_remote.Frame();
}

void CSynRemoteMember::SetSpeedTo(int step)
{
    // The port's answer only says which way the speed moved; a refused step changes nothing.
    m_remote.m_player.SetSpeedTo(step);
}

} // namespace Dizid
