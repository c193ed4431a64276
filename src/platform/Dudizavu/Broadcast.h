// The broadcast: the members (one voice link per device added) and the capture
// that sends the client's sound to all of them.
//
// Thread-safe.  Sends run on the capture thread under the member lock, so a
// member removed is not sent to once RemoveMember returns.
#pragma once

#include "VoiceLink.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <map>
#include <memory>
#include <mutex>

namespace Dudizavu
{
class CBroadcast
{
public:
    static CBroadcast& Instance();

    // False with DEZ_ERR_ORDER while the capture runs already.
    bool StartCapture(DEZ_CLIENT_AUDIO_CALLBACK callback, void* user);
    // False with DEZ_ERR_ORDER when it does not run.
    bool StopCapture();
    // The member handle, or -1 with the last error set.
    int AddMember(int userID, unsigned int voiceChannel);
    bool RemoveMember(int handle);
    // Stops the capture and closes every member (the SDK's clean-up).
    void Clear();

private:
    CBroadcast() = default;
    void OnCaptured(const uint8_t* g711, size_t size);

    std::mutex m_control; // starting and stopping the capture
    int m_captureId = 0;

    std::mutex m_mutex; // members and the callback; held while sending
    std::map<int, std::shared_ptr<CVoiceLink>> m_members;
    int m_nextHandle = 0;
    DEZ_CLIENT_AUDIO_CALLBACK m_callback = nullptr;
    void* m_user = nullptr;
};
} // namespace Dudizavu
