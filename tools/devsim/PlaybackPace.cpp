// The two paces of a playback.
#include "PlaybackPace.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <algorithm>
#include <cmath>

namespace DevSim
{
CPlaybackPace::CPlaybackPace() : m_last(Steady::now()) {}

void CPlaybackPace::Command(uint32_t command, uint32_t value)
{
    Advance();
    switch (command)
    {
    case DEZ_PLAYPAUSE:
        m_paused = true;
        break;
    case DEZ_PLAYRESTART:
        m_paused = false;
        break;
    case DEZ_PLAYFAST:
        m_step = std::min(m_step + 1, kMaxStep);
        break;
    case DEZ_PLAYSLOW:
        m_step = std::max(m_step - 1, -kMaxStep);
        break;
    case DEZ_PLAYNORMAL:
        m_step = 0;
        break;
    case DEZ_PLAYSETSPEED:
        m_bytePace = true;
        m_kbits = value;
        m_byteAllowance = 0;
        m_bytes = 0;
        break;
    default:
        break;
    }
}

void CPlaybackPace::Advance()
{
    const Steady::time_point now = Steady::now();
    const double elapsedUs = std::chrono::duration<double, std::micro>(now - m_last).count();
    m_last = now;
    if (m_paused)
    {
        return;
    }
    m_pictureClockUs += elapsedUs * std::ldexp(1.0, m_step);
    m_byteAllowance += elapsedUs * m_kbits * 1000.0 / 8.0 / 1e6;
}

CPlaybackPace::Steady::duration CPlaybackPace::Wait(int64_t mediaUs)
{
    Advance();
    if (m_paused)
    {
        return Steady::duration::max();
    }
    double waitUs = 0;
    if (!m_bytePace)
    {
        waitUs = (static_cast<double>(mediaUs) - m_pictureClockUs) / std::ldexp(1.0, m_step);
    }
    else if (m_kbits != 0)
    {
        waitUs = (static_cast<double>(m_bytes) - m_byteAllowance) * 8.0 * 1e6 / (m_kbits * 1000.0);
    }
    return waitUs <= 0 ? Steady::duration::zero()
                       : std::chrono::duration_cast<Steady::duration>(
                             std::chrono::duration<double, std::micro>(waitUs));
}
} // namespace DevSim
