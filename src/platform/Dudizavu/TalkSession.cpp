// Both directions of one talk.
#include "TalkSession.h"

#include "VoiceCapture.h"

#include <cstring>

namespace Dudizavu
{
CTalkSession::CTalkSession(std::shared_ptr<CVoiceLink> link, DEZ_VOICE_DATA_CALLBACK callback, void* user)
    : m_link(std::move(link)), m_callback(callback), m_user(user)
{
}

CTalkSession::~CTalkSession()
{
    Close();
}

bool CTalkSession::Start(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closed || m_started)
    {
        return !m_closed;
    }
    m_handle = handle;
    CVoicePlayback::Instance().Acquire();
    m_started = true;
    m_link->StartReceiving([this](const uint8_t* bytes, size_t size) { OnDeviceSound(bytes, size); });
    m_captureId = CVoiceCapture::Instance().Subscribe([this](const uint8_t* bytes, size_t size)
                                                      { OnCaptured(bytes, size); });
    return m_captureId != 0;
}

void CTalkSession::Close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closed)
    {
        return;
    }
    m_closed = true;
    if (m_captureId != 0)
    {
        CVoiceCapture::Instance().Unsubscribe(m_captureId);
    }
    m_link->Close();
    if (m_started)
    {
        CVoicePlayback::Instance().Release();
    }
}

void CTalkSession::OnCaptured(const uint8_t* g711, size_t size)
{
    if (m_link->SendAudio(g711, size))
    {
        Report(g711, size, DEZ_VOICE_FROM_CLIENT);
    }
}

void CTalkSession::OnDeviceSound(const uint8_t* g711, size_t size)
{
    if (m_decoder.Decode(g711, size, m_samples))
    {
        CVoicePlayback::Instance().Write(m_samples.data(), m_samples.size());
    }
    Report(g711, size, DEZ_VOICE_FROM_DEVICE);
}

void CTalkSession::Report(const uint8_t* g711, size_t size, unsigned char flag)
{
    if (m_callback == nullptr)
    {
        return;
    }
    // A copy: the callback takes a writable buffer and must not reach the link's own.
    std::vector<char> buffer(g711, g711 + size);
    m_callback(m_handle, buffer.data(), static_cast<unsigned int>(buffer.size()), flag, m_user);
}
} // namespace Dudizavu
