// One remote playback window as a member of synchronous playback: reads its player's picture time,
// busy mark and speed step, and commands it through the controller, which keeps the player's
// reason as its last error when a command fails.
//
// Ownership: borrows the controller, which must outlive it.
// Threads: as CSynPlaybackMember.
#pragma once

#include "module/Playback/Private/SynPlaybackMember.h"

namespace Dizid
{

class CPlaybackRemote;

class CSynRemoteMember : public CSynPlaybackMember
{
public:
    explicit CSynRemoteMember(CPlaybackRemote& remote) : m_remote(remote) {}

    CPlaybackRemote* GetRemote() const { return &m_remote; }

    long GetOSDTime() const override;
    bool IsPlayback() const override;
    int GetSpeedStep() const override;
    bool StartPlayback(void* window, long t) override;
    bool SetPlaybackTime(long t) override;
    bool Pause(bool pause) override;
    bool Fast() override;
    bool Slow() override;
    bool Normal() override;
    bool Frame() override;
    void SetSpeedTo(int step) override;

private:
    CPlaybackRemote& m_remote;
};

} // namespace Dizid
