#include "platform/Vudove/SilentAudioOutput.h"

namespace Vudove
{

void CSilentAudioOutput::Start(int, int)
{
    m_state = EState::Silent;
}

void CSilentAudioOutput::Write(const std::int16_t*, std::size_t frameCount)
{
    if (m_state != EState::Stopped)
        m_framesWritten += frameCount;
}

void CSilentAudioOutput::Stop()
{
    m_state = EState::Stopped;
}

void CSilentAudioOutput::SetVolume(unsigned short volume)
{
    m_volume = volume;
}

CAudioOutput::EState CSilentAudioOutput::State() const
{
    return m_state;
}

unsigned short CSilentAudioOutput::Volume() const
{
    return m_volume;
}

} // namespace Vudove
