#include "module/Alarm/Core/Center/AlarmRunTimeClock.h"

#include "platform/DOD/DOD.h"

namespace Dizid
{

CAlarmRunTimeClock::CAlarmRunTimeClock(TickSource tick)
    : m_tick(tick ? std::move(tick) : TickSource([] { return DOD_GetTimeTick(); }))
{
}

uint64_t CAlarmRunTimeClock::NowSeconds()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const uint32_t tick = m_tick();
    // Unsigned difference: exact across one wrap of the 32-bit tick.
    m_runTimeMs += static_cast<uint32_t>(tick - m_lastTick);
    m_lastTick = tick;
    return m_runTimeMs / 1000;
}

} // namespace Dizid
