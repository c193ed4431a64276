// The capture device used when no real one is installed or the machine has none:
// it delivers silence at the pace of real time, in blocks of 20 ms, so that voice
// links carry a steady flow either way.  A derived class may fill the blocks with
// sound of its own (test sources); it calls Stop() first in its destructor.
#pragma once

#include "platform/Vudove/AudioInput.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Vudove
{

class CSilentAudioInput : public CAudioInput
{
public:
    static constexpr int kBlockMs = 20;

    CSilentAudioInput() = default;
    ~CSilentAudioInput() override;
    CSilentAudioInput(const CSilentAudioInput&) = delete;
    CSilentAudioInput& operator=(const CSilentAudioInput&) = delete;

    bool Start(int sampleRate, int channels, Sink sink) override;
    void Stop() override;
    EState State() const override { return m_state; }

protected:
    // The next block (count samples, zero on entry), on the delivering thread.
    virtual void FillBlock(std::int16_t* samples, std::size_t count, int sampleRate)
    {
        (void)samples;
        (void)count;
        (void)sampleRate;
    }

private:
    void Deliver(int sampleRate, int channels, Sink sink);

    std::atomic<EState> m_state{EState::Stopped};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace Vudove
