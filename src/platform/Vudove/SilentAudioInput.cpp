#include "platform/Vudove/SilentAudioInput.h"
#include "platform/DOD/DOD.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace Vudove
{

CSilentAudioInput::~CSilentAudioInput()
{
    Stop();
}

bool CSilentAudioInput::Start(int sampleRate, int channels, Sink sink)
{
    Stop();
    if (sampleRate <= 0 || channels <= 0 || !sink)
        return false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = false;
    }
    m_state = EState::Silent;
    m_thread = std::thread([this, sampleRate, channels, sink] { Deliver(sampleRate, channels, sink); });
    return true;
}

void CSilentAudioInput::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        DOD_JoinThread(m_thread);
    m_state = EState::Stopped;
}

void CSilentAudioInput::Deliver(int sampleRate, int channels, Sink sink)
{
    const std::size_t frames = static_cast<std::size_t>(sampleRate) * kBlockMs / 1000;
    std::vector<std::int16_t> block(frames * static_cast<std::size_t>(channels));
    // Blocks follow a fixed schedule, so a late wake-up does not slow the flow down.
    auto due = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping)
    {
        due += std::chrono::milliseconds(kBlockMs);
        if (m_wake.wait_until(lock, due, [this] { return m_stopping; }))
            break;
        lock.unlock();
        std::fill(block.begin(), block.end(), 0);
        FillBlock(block.data(), block.size(), sampleRate);
        sink(block.data(), frames);
        lock.lock();
    }
}

} // namespace Vudove
