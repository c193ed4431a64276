// Pacing, wall-clock times and key-frame requests of one live stream.
#include "LiveSource.h"

#include <thread>

namespace DevSim
{
namespace
{
constexpr auto kStopCheck = std::chrono::milliseconds(50);
// A sender this far behind its schedule (a slow client) goes on from now
// instead of sending a burst.
constexpr auto kMaxLag = std::chrono::seconds(1);
constexpr int64_t kMaxClockDriftUs = 1000000;

int64_t WallNowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
} // namespace

CLiveSource::CLiveSource(std::shared_ptr<CMediaLoop> loop, int32_t channel, StreamKind kind)
    : m_loop(std::move(loop)), m_channel(channel), m_kind(kind), m_steadyStart(Steady::now()),
      m_wallStartUs(WallNowUs())
{
}

bool CLiveSource::Next(tagLiveFrame& out, const std::function<bool()>& stop)
{
    const int64_t pace = m_paceUs.load();
    const auto durationUs = std::chrono::microseconds(pace > 0 ? pace : m_loop->FrameDurationUs());
    if (durationUs.count() != m_durationUs)
    {
        // A new pace counts from the last frame sent, not from the stream's start.
        if (m_durationUs != 0 && m_sent > 0)
        {
            const auto last = m_steadyStart + (m_sent - 1) * std::chrono::microseconds(m_durationUs);
            m_steadyStart = last - (m_sent - 1) * durationUs;
            m_wallStartUs += (m_sent - 1) * (m_durationUs - durationUs.count());
        }
        m_durationUs = durationUs.count();
    }
    auto due = m_steadyStart + m_sent * durationUs;
    if (Steady::now() - due > kMaxLag)
    {
        m_steadyStart = Steady::now() - m_sent * durationUs;
        due = Steady::now();
    }
    for (auto now = Steady::now(); now < due; now = Steady::now())
    {
        if (stop())
        {
            return false;
        }
        std::this_thread::sleep_for(std::min<Steady::duration>(due - now, kStopCheck));
    }
    if (stop())
    {
        return false;
    }
    const size_t gop = m_loop->Key().gopFrames;
    if (m_keyRequested.exchange(false) && m_position % gop != 0)
    {
        m_position = (m_position / gop + 1) * gop % m_loop->Length();
    }
    out.frame = m_loop->Frame(m_position);
    if (out.frame == nullptr)
    {
        return false;
    }
    out.wallUs = m_wallStartUs + m_sent * durationUs.count();
    const int64_t drift = WallNowUs() - out.wallUs;
    if (drift > kMaxClockDriftUs || drift < -kMaxClockDriftUs)
    {
        m_wallStartUs += drift;
        out.wallUs += drift;
    }
    out.damage = m_damage.exchange(false);
    m_position = (m_position + 1) % m_loop->Length();
    ++m_sent;
    ++m_handedOut;
    return true;
}
} // namespace DevSim
