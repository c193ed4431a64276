// The sound output used when no device is installed or available: it keeps the
// state and the volume and counts the samples it drops.
#pragma once

#include "platform/Vudove/AudioOutput.h"

#include <atomic>

namespace Vudove
{

class CSilentAudioOutput : public CAudioOutput
{
public:
    void Start(int sampleRate, int channels) override;
    void Write(const std::int16_t* samples, std::size_t frameCount) override;
    void Stop() override;
    void SetVolume(unsigned short volume) override;
    EState State() const override;
    unsigned short Volume() const override;

    // Sample frames written since the output was made.
    std::uint64_t FramesWritten() const { return m_framesWritten; }

private:
    std::atomic<EState> m_state{EState::Stopped};
    std::atomic<unsigned short> m_volume{0xffff};
    std::atomic<std::uint64_t> m_framesWritten{0};
};

} // namespace Vudove
