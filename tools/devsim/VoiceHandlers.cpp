// Voice requests of a simulated device: talk sound (echoed), broadcast links and
// their sound (counted).
#include "DeviceConnection.h"

namespace DevSim
{
namespace
{
// The sound bytes of an audio frame, or false when there are too many.
bool TakeSound(const DevWire::CReader& request, size_t& size)
{
    size = request.Remaining();
    return size <= DevWire::kMaxVoiceFrame;
}

// A talk or broadcast link names one of the device's voice channels (after its proof).
int CheckVoiceChannel(const CSimDevice& device, DevWire::CReader& request)
{
    uint32_t voiceChannel = 0;
    if (!request.U32(voiceChannel) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (voiceChannel < 1 || voiceChannel > device.Profile().talkChannels)
    {
        return DEZ_ERR_CHANNEL;
    }
    return DEZ_ERR_NONE;
}
} // namespace

int CDeviceConnection::OnTalkAudio(DevWire::CReader& request, DevWire::CWriter&)
{
    size_t size = 0;
    if (!TakeSound(request, size))
    {
        return kNoAnswer;
    }
    std::vector<uint8_t> sound(size);
    request.Raw(sound.data(), size);
    m_device.Voice().talkBytes += size;
    if (m_echo)
    {
        m_echo->Push(sound.data(), sound.size());
    }
    return kNoAnswer;
}

int CDeviceConnection::OnTalkOpen(DevWire::CReader& request, DevWire::CWriter&)
{
    if (const int refused = ProveLink(request))
    {
        return refused;
    }
    if (const int refused = CheckVoiceChannel(m_device, request))
    {
        return refused;
    }
    if (!m_device.TryStartTalk(this, m_fd))
    {
        return DEZ_ERR_TALK_BUSY;
    }
    m_stage = Stage::Talking;
    ++m_device.Voice().talksOpened;
    m_echo = std::make_unique<CVoiceEcho>(m_fd, *m_tls, m_sendMutex, m_device.Voice());
    return DEZ_ERR_NONE;
}

int CDeviceConnection::OnBroadcastOpen(DevWire::CReader& request, DevWire::CWriter&)
{
    if (const int refused = ProveLink(request))
    {
        return refused;
    }
    if (const int refused = CheckVoiceChannel(m_device, request))
    {
        return refused;
    }
    m_stage = Stage::Broadcasting;
    ++m_device.Voice().broadcastLinks;
    return DEZ_ERR_NONE;
}

int CDeviceConnection::OnBroadcastAudio(DevWire::CReader& request, DevWire::CWriter&)
{
    size_t size = 0;
    if (TakeSound(request, size))
    {
        m_device.Voice().broadcastBytes += size;
    }
    return kNoAnswer;
}
} // namespace DevSim
