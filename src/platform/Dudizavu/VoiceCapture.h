// The client's sound for talks and broadcast: one capture of the voice input
// (platform/Vudove/VoiceDevices.h) shared by every listener, coded once into
// G.711 mu-law, and the voice output that talks play the devices' sound on.
//
// Thread-safe.  Listeners run on the input's capture thread, one block at a time,
// under the listener lock: they must return quickly and must not subscribe or
// unsubscribe.
#pragma once

#include "platform/StreamFormat/G711Codec.h"
#include "platform/Vudove/AudioInput.h"
#include "platform/Vudove/AudioOutput.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Dudizavu
{
class CVoiceCapture
{
public:
    using Listener = std::function<void(const uint8_t* g711, size_t size)>;

    static CVoiceCapture& Instance();
    ~CVoiceCapture();

    // Starts the input with the first listener.  The listener's id (1 or more), or 0
    // when the input cannot start.
    int Subscribe(Listener listener);
    // Once this returns the listener is not called again; the last one stops the input.
    void Unsubscribe(int id);

private:
    CVoiceCapture() = default;
    void OnSamples(const int16_t* samples, size_t frames);

    std::mutex m_control; // subscriptions, starting and stopping the input
    std::shared_ptr<Vudove::CAudioInput> m_input;
    int m_nextId = 1;

    std::mutex m_listenersMutex; // held while listeners run
    std::map<int, Listener> m_listeners;
    StreamFormat::CG711Encoder m_encoder;
    std::vector<uint8_t> m_encoded;
};

// The voice output while at least one talk plays on it.  Thread-safe; the output's
// calls are made one at a time.
class CVoicePlayback
{
public:
    static CVoicePlayback& Instance();

    // The first user starts the output (8 kHz mono), the last one stops it.
    void Acquire();
    void Release();
    void Write(const int16_t* samples, size_t count);

private:
    CVoicePlayback() = default;

    std::mutex m_mutex;
    std::shared_ptr<Vudove::CAudioOutput> m_output;
    int m_users = 0;
};
} // namespace Dudizavu
