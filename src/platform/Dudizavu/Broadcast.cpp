// Broadcast members and the capture that feeds them.
#include "Broadcast.h"

#include "SdkCore.h"
#include "SdkError.h"
#include "VoiceCapture.h"
#include "platform/DevWire/DevWire.h"

#include <climits>
#include <vector>

namespace Dudizavu
{
CBroadcast& CBroadcast::Instance()
{
    static CBroadcast broadcast;
    return broadcast;
}

bool CBroadcast::StartCapture(DEZ_CLIENT_AUDIO_CALLBACK callback, void* user)
{
    std::lock_guard<std::mutex> control(m_control);
    if (m_captureId != 0)
    {
        return Fail(DEZ_ERR_ORDER);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_callback = callback;
        m_user = user;
    }
    m_captureId = CVoiceCapture::Instance().Subscribe([this](const uint8_t* bytes, size_t size)
                                                      { OnCaptured(bytes, size); });
    return m_captureId != 0 ? Succeed() : Fail(DEZ_ERR_OPERATION);
}

bool CBroadcast::StopCapture()
{
    std::lock_guard<std::mutex> control(m_control);
    if (m_captureId == 0)
    {
        return Fail(DEZ_ERR_ORDER);
    }
    CVoiceCapture::Instance().Unsubscribe(m_captureId);
    m_captureId = 0;
    return Succeed();
}

int CBroadcast::AddMember(int userID, unsigned int voiceChannel)
{
    auto link = CVoiceLink::Open(userID, DevWire::kBroadcastOpen, DevWire::kBroadcastAudio, voiceChannel);
    if (!link)
    {
        return -1;
    }
    int handle = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Handles are not reused soon: a stale one held by a caller matches nothing.
        do
        {
            handle = m_nextHandle;
            m_nextHandle = m_nextHandle == INT_MAX ? 0 : m_nextHandle + 1;
        } while (m_members.count(handle) != 0);
        m_members[handle] = std::move(link);
    }
    CSdkCore::Instance().Log().Write(LogLevel::Info, "broadcast member %d added for log-in %d", handle,
                                     userID);
    Succeed();
    return handle;
}

bool CBroadcast::RemoveMember(int handle)
{
    std::shared_ptr<CVoiceLink> link;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_members.find(handle);
        if (found == m_members.end())
        {
            return Fail(DEZ_ERR_USER_ID);
        }
        link = std::move(found->second);
        m_members.erase(found);
    }
    link->Close();
    CSdkCore::Instance().Log().Write(LogLevel::Info, "broadcast member %d removed", handle);
    return Succeed();
}

void CBroadcast::Clear()
{
    StopCapture();
    std::map<int, std::shared_ptr<CVoiceLink>> members;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        members.swap(m_members);
    }
    for (auto& entry : members)
    {
        entry.second->Close();
    }
}

void CBroadcast::OnCaptured(const uint8_t* g711, size_t size)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : m_members)
    {
        entry.second->SendAudio(g711, size);
    }
    if (m_callback != nullptr)
    {
        std::vector<char> buffer(g711, g711 + size);
        m_callback(buffer.data(), static_cast<unsigned int>(buffer.size()), m_user);
    }
}
} // namespace Dudizavu
