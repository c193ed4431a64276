// The library's one sound output: which port has it, the volume, and the
// device (CAudioOutput) the samples of that port go to.
//
// Thread contract: every method may be called from any thread; one mutex
// serialises the device calls.  Write is called by display threads with every
// decoded audio frame and returns at once for ports without the sound.
#pragma once

#include "platform/Vudove/AudioOutput.h"

#include <atomic>
#include <memory>
#include <mutex>

struct AVFrame;

namespace Vudove
{

class CSoundOutput
{
public:
    static CSoundOutput& Instance();

    void SetDevice(std::shared_ptr<CAudioOutput> device);
    std::shared_ptr<CAudioOutput> Device() const;

    void Play(int port);
    void Stop();
    // Forgets the port when it had the sound (the port is being freed).
    void Release(int port);
    void SetVolume(unsigned short volume);
    unsigned short Volume() const { return m_volume; }
    int Owner() const { return m_owner; }

    // Signed 16-bit interleaved samples of the frame, when port has the sound.
    void Write(int port, const AVFrame& frame);

private:
    CSoundOutput();

    mutable std::mutex m_mutex;
    std::shared_ptr<CAudioOutput> m_device;
    std::atomic<int> m_owner{-1};
    std::atomic<unsigned short> m_volume{0xffff};
    int m_startedRate = 0; // format the device was started with, 0 when stopped
    int m_startedChannels = 0;
};

} // namespace Vudove
