// The alarm centre's run-time clock: whole seconds since the first reading of a
// 32-bit millisecond tick that wraps after about 49 days.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

namespace Dizid
{

// Each reading adds the tick's advance since the previous one, taken modulo 2^32, so
// a wrap of the tick between two readings costs nothing; the first reading counts
// the tick itself.  Readings must come less than 2^32 ms apart (the centre reads every
// half second).  Threads: any thread; readings are serialised.
class CAlarmRunTimeClock
{
public:
    using TickSource = std::function<uint32_t()>;

    // The default source is the runtime's tick (DOD_GetTimeTick).
    explicit CAlarmRunTimeClock(TickSource tick = nullptr);

    uint64_t NowSeconds();

private:
    std::mutex m_mutex;
    TickSource m_tick;
    uint32_t m_lastTick = 0;
    uint64_t m_runTimeMs = 0;
};

} // namespace Dizid
