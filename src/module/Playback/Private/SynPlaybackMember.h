// What synchronous playback (SynPlaybackRemote) needs of one window: the few values it reads of the
// window's player and the commands it gives.  The remote playback controller's adapter
// (CSynRemoteMember) is the real one; tests give fakes.
//
// Threads: called with the synchronous group's lock held, from the user interface thread or the
// group's worker; the implementation takes only its player's own locks.
// Errors: a command that returns false leaves the player's reason as the window's last error.
#pragma once

namespace Dizid
{

class CSynPlaybackMember
{
public:
    virtual ~CSynPlaybackMember() = default;

    // Calendar seconds of the picture on screen, -1 when none.
    virtual long GetOSDTime() const = 0;
    // The player has a file to play (it is started).
    virtual bool IsPlayback() const = 0;
    // The speed step last reached, 0 normal.
    virtual int GetSpeedStep() const = 0;

    // Starts the window's found files at t in the window.
    virtual bool StartPlayback(void* window, long t) = 0;
    virtual bool SetPlaybackTime(long t) = 0;
    virtual bool Pause(bool pause) = 0;
    virtual bool Fast() = 0;
    virtual bool Slow() = 0;
    virtual bool Normal() = 0;
    virtual bool Frame() = 0;
    // No result: a step the port cannot take leaves the speed as it was.
    virtual void SetSpeedTo(int step) = 0;
};

} // namespace Dizid
