// Sends one playback over its link: waits for the client's DEZ_PLAYSTART, then
// the 40-byte header and the span's recorded frames as MPEG-TS stream data (one
// frame per message, key frames carrying the recorded moment), at the pace the
// client's commands set (PlaybackPace.h), with a progress message whenever the
// position changes and 100 after the last frame.  After that (or after
// DEZ_PLAYSTOP) the link stays open, silent, until the client closes it.
//
// The device's playback fault is looked at as it goes: NoHeader when the start
// comes, Break before every frame.
//
// Not thread-safe: runs on the connection's thread.
#pragma once

#include "PlaybackPace.h"
#include "PlaybackSource.h"
#include "SimDevice.h"

#include "platform/DevWire/LinkTls.h"

#include <atomic>
#include <functional>

namespace DevSim
{
class CPlaybackSender
{
public:
    // stop: true when the device or the simulator goes down.
    // fault: the one the playback was opened under (taken when the request was accepted).
    // tally: counts the frames sent and the checks made while paused (the device's).
    // tls: the link's, which every frame either way goes through.
    CPlaybackSender(int fd, DevWire::CLinkTls& tls, CPlaybackSource& source, PlaybackFault fault,
                    std::function<bool()> stop, CDeviceRecordings& tally);

    // Returns when the link ended: closed by the client, broken, or stopped.
    void Run();

private:
    // Takes the client's commands for up to waitMs; false when the link ended.
    bool TakeCommands(int waitMs);
    // Reads commands until the link ends.
    void Hold();
    bool SendProgress(uint32_t position);
    bool SendFrames();

    const int m_fd;
    DevWire::CLinkTls& m_tls;
    CPlaybackSource& m_source;
    const PlaybackFault m_fault;
    const std::function<bool()> m_stop;
    CDeviceRecordings& m_tally;
    CPlaybackPace m_pace;
    bool m_started = false;
    bool m_stopped = false; // DEZ_PLAYSTOP came
};
} // namespace DevSim
