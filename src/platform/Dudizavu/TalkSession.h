// One open talk: the client's captured sound goes out on the talk's link, the
// device's sound comes back on it, is played on the voice output and, with both
// directions, handed to the talk's voice data callback.
//
// Thread-safe: Start, Close and IsBroken may be called from any thread; Close
// from the talk's own callback is not allowed (see DEZ_VOICE_DATA_CALLBACK).
#pragma once

#include "VoiceLink.h"

#include "platform/Dudizavu/Dudizavu.h"
#include "platform/StreamFormat/G711Codec.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Dudizavu
{
class CTalkSession
{
public:
    CTalkSession(std::shared_ptr<CVoiceLink> link, DEZ_VOICE_DATA_CALLBACK callback, void* user);
    ~CTalkSession();
    CTalkSession(const CTalkSession&) = delete;
    CTalkSession& operator=(const CTalkSession&) = delete;

    // Lets the sound flow both ways; handle is what the callback is given.  Does
    // nothing once closed.  False when the capture cannot start (the talk is
    // closed then).
    bool Start(int handle);
    // Stops both ways; no callback runs once it returns.  Idempotent.
    void Close();
    // The link failed (not closed by the client).
    bool IsBroken() const { return m_link->IsBroken(); }

private:
    void OnCaptured(const uint8_t* g711, size_t size);
    void OnDeviceSound(const uint8_t* g711, size_t size);
    void Report(const uint8_t* g711, size_t size, unsigned char flag);

    const std::shared_ptr<CVoiceLink> m_link;
    const DEZ_VOICE_DATA_CALLBACK m_callback;
    void* const m_user;
    int m_handle = -1;

    std::mutex m_mutex; // Start against Close
    bool m_started = false;
    bool m_closed = false;
    int m_captureId = 0;

    // Used on the receiving thread only.
    StreamFormat::CG711Decoder m_decoder;
    std::vector<int16_t> m_samples;
};
} // namespace Dudizavu
