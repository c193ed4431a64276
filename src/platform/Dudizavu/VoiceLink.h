// One voice connection (a talk or a broadcast member) after its open exchange:
// audio frames out, and for a talk the device's audio frames in on a receiving
// thread of the link's own.
//
// Thread-safe: SendAudio may be called from any thread (sends are serialised);
// Close from any thread but the receiving one waits for that thread.  A link that
// failed (peer closed, send not out in time) stays broken; one the caller closed
// is not broken.
#pragma once

#include "DeviceLink.h"

#include "platform/DevWire/WireSocket.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace Dudizavu
{
class CVoiceLink : public std::enable_shared_from_this<CVoiceLink>
{
public:
    using AudioHandler = std::function<void(const uint8_t* bytes, size_t size)>;

    // Opens a voice connection for a log-in: openCode names the kind (talk,
    // broadcast), audioCode the message code of its audio frames.  Null with the
    // last error set on failure.
    static std::shared_ptr<CVoiceLink> Open(int userID, uint16_t openCode, uint16_t audioCode,
                                            unsigned int voiceChannel);

    // Takes ownership of a connected socket (its frames go through the link's TLS
    // session); audioCode is the message code of the audio frames on this link.
    CVoiceLink(tagDetachedLink link, uint16_t audioCode);
    ~CVoiceLink();
    CVoiceLink(const CVoiceLink&) = delete;
    CVoiceLink& operator=(const CVoiceLink&) = delete;

    // Reads the device's audio frames on a thread of the link; each goes to
    // onAudio on that thread.  Other frames are skipped.  Once only.  A link with no
    // frame either way for the SDK's idle time, or a frame not whole within its frame
    // time, is broken.
    void StartReceiving(AudioHandler onAudio);
    // One audio frame (at most DevWire::kMaxVoiceFrame bytes).  False when it could
    // not go out in time: the link is broken then.
    bool SendAudio(const uint8_t* bytes, size_t size);
    bool IsBroken() const { return m_broken.load(); }
    // Cuts the link; once it returns (on another thread than the receiving one) no
    // onAudio call runs.  Idempotent.
    void Close();

private:
    void Receive(const AudioHandler& onAudio);

    const int m_fd;
    const std::shared_ptr<DevWire::CLinkTls> m_tls;
    const uint16_t m_audioCode;
    std::mutex m_sendMutex;
    std::atomic<bool> m_broken{false};
    std::atomic<DevWire::Clock::rep> m_lastSent{0}; // when the last audio frame went out
    std::atomic<bool> m_closing{false};
    std::mutex m_threadMutex;
    std::thread m_receiver;
};
} // namespace Dudizavu
