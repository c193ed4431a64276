// Sharing the voice input and output among talks and the broadcast.
#include "VoiceCapture.h"

#include "platform/Vudove/VoiceDevices.h"

namespace Dudizavu
{
CVoiceCapture& CVoiceCapture::Instance()
{
    static CVoiceCapture capture;
    return capture;
}

CVoiceCapture::~CVoiceCapture()
{
    std::lock_guard<std::mutex> lock(m_control);
    if (m_input)
    {
        m_input->Stop();
    }
}

int CVoiceCapture::Subscribe(Listener listener)
{
    std::lock_guard<std::mutex> lock(m_control);
    const int id = m_nextId++;
    {
        std::lock_guard<std::mutex> listeners(m_listenersMutex);
        m_listeners[id] = std::move(listener);
    }
    if (m_input)
    {
        return id;
    }
    auto input = Vudove::GetVoiceInput();
    if (!input->Start(StreamFormat::kVoiceSampleRate, 1,
                      [this](const int16_t* samples, size_t frames) { OnSamples(samples, frames); }))
    {
        std::lock_guard<std::mutex> listeners(m_listenersMutex);
        m_listeners.erase(id);
        return 0;
    }
    m_input = std::move(input);
    return id;
}

void CVoiceCapture::Unsubscribe(int id)
{
    std::lock_guard<std::mutex> lock(m_control);
    bool last = false;
    {
        std::lock_guard<std::mutex> listeners(m_listenersMutex);
        m_listeners.erase(id);
        last = m_listeners.empty();
    }
    if (last && m_input)
    {
        // Not under the listener lock: the input waits for a block still being handed out.
        m_input->Stop();
        m_input.reset();
    }
}

void CVoiceCapture::OnSamples(const int16_t* samples, size_t frames)
{
    std::lock_guard<std::mutex> lock(m_listenersMutex);
    if (m_listeners.empty() || !m_encoder.Encode(samples, frames, m_encoded) || m_encoded.empty())
    {
        return;
    }
    for (const auto& entry : m_listeners)
    {
        entry.second(m_encoded.data(), m_encoded.size());
    }
}

CVoicePlayback& CVoicePlayback::Instance()
{
    static CVoicePlayback playback;
    return playback;
}

void CVoicePlayback::Acquire()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_users++ == 0)
    {
        m_output = Vudove::GetVoiceOutput();
        m_output->Start(StreamFormat::kVoiceSampleRate, 1);
    }
}

void CVoicePlayback::Release()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_users > 0 && --m_users == 0)
    {
        m_output->Stop();
        m_output.reset();
    }
}

void CVoicePlayback::Write(const int16_t* samples, size_t count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_output)
    {
        m_output->Write(samples, count);
    }
}
} // namespace Dudizavu
