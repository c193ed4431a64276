#include "platform/Vudove/SoundOutput.h"

#include "platform/Vudove/SilentAudioOutput.h"

extern "C"
{
#include <libavutil/frame.h>
#include <libavutil/samplefmt.h>
}

namespace Vudove
{

CSoundOutput& CSoundOutput::Instance()
{
    static CSoundOutput instance;
    return instance;
}

CSoundOutput::CSoundOutput() : m_device(std::make_shared<CSilentAudioOutput>()) {}

void CSoundOutput::SetDevice(std::shared_ptr<CAudioOutput> device)
{
    if (!device)
        device = std::make_shared<CSilentAudioOutput>();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_startedRate != 0)
        m_device->Stop();
    m_startedRate = m_startedChannels = 0;
    m_device = std::move(device);
    m_device->SetVolume(m_volume);
}

std::shared_ptr<CAudioOutput> CSoundOutput::Device() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_device;
}

void CSoundOutput::Play(int port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_owner == port)
        return;
    if (m_startedRate != 0)
        m_device->Stop();
    m_startedRate = m_startedChannels = 0;
    m_owner = port;
}

void CSoundOutput::Stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_startedRate != 0)
        m_device->Stop();
    m_startedRate = m_startedChannels = 0;
    m_owner = -1;
}

void CSoundOutput::Release(int port)
{
    if (m_owner == port)
        Stop();
}

void CSoundOutput::SetVolume(unsigned short volume)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_volume = volume;
    m_device->SetVolume(volume);
}

void CSoundOutput::Write(int port, const AVFrame& frame)
{
    if (m_owner != port || frame.format != AV_SAMPLE_FMT_S16 || frame.nb_samples <= 0)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_owner != port)
        return;
    const int channels = frame.ch_layout.nb_channels > 0 ? frame.ch_layout.nb_channels : 1;
    if (m_startedRate != frame.sample_rate || m_startedChannels != channels)
    {
        if (m_startedRate != 0)
            m_device->Stop();
        m_device->SetVolume(m_volume);
        m_device->Start(frame.sample_rate, channels);
        m_startedRate = frame.sample_rate;
        m_startedChannels = channels;
    }
    m_device->Write(reinterpret_cast<const std::int16_t*>(frame.data[0]),
                    static_cast<std::size_t>(frame.nb_samples));
}

void SetAudioOutput(std::shared_ptr<CAudioOutput> output)
{
    CSoundOutput::Instance().SetDevice(std::move(output));
}

std::shared_ptr<CAudioOutput> GetAudioOutput()
{
    return CSoundOutput::Instance().Device();
}

} // namespace Vudove
