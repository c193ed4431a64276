#include "platform/Vudove/LiveCatchUp.h"

#include <algorithm>

namespace Vudove
{

CLiveCatchUp::EStep CLiveCatchUp::Next(bool key, Clock::duration oldestWait, Clock::time_point now,
                                       bool rendererBehind)
{
    if (m_keyOnly > Clock::duration::zero() && !m_behind && now - m_keyOnlyUntil >= kTrial)
        m_keyOnly = Clock::duration::zero();
    if (!key)
    {
        if (m_waitingForKey || KeyFramesOnly(now))
            return EStep::SkipBehind;
        if (rendererBehind)
        {
            m_waitingForKey = true; // no lag of its own: no key-frame-only spell
            return EStep::SkipBehind;
        }
        if (oldestWait > LagLimit(now))
        {
            FallBehind(now);
            return EStep::SkipBehind;
        }
    }
    m_waitingForKey = false;
    if (m_behind && oldestWait <= kCaughtUpLag)
    {
        m_behind = false;
        m_caughtUpOnce = true;
        m_caughtUpAt = now;
    }
    return EStep::Decode;
}

CLiveCatchUp::Clock::duration CLiveCatchUp::LagLimit(Clock::time_point now) const
{
    const bool trying = m_keyOnly > Clock::duration::zero() && now - m_keyOnlyUntil < kTrial;
    return trying ? Clock::duration(kTrialLag) : Clock::duration(kMostLag);
}

void CLiveCatchUp::FallBehind(Clock::time_point now)
{
    m_waitingForKey = true;
    if (m_behind)
        return; // still catching up from the last time
    m_behind = true;
    const bool trying = m_keyOnly > Clock::duration::zero();
    const bool soonAgain = m_caughtUpOnce && now - m_caughtUpAt < kAgainWithin;
    if (!trying && !soonAgain)
        return;
    m_keyOnly = m_keyOnly > Clock::duration::zero()
                    ? std::min<Clock::duration>(2 * m_keyOnly, kLongestKeyOnly)
                    : Clock::duration(kFirstKeyOnly);
    m_keyOnlyUntil = now + m_keyOnly;
}

} // namespace Vudove
