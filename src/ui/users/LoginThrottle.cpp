#include "ui/users/LoginThrottle.h"

#include <algorithm>
#include <chrono>

CLoginThrottle::CLoginThrottle(Clock clock) : m_clock(std::move(clock)) {}

CLoginThrottle& CLoginThrottle::Shared()
{
    static CLoginThrottle s_throttle;
    return s_throttle;
}

int64_t CLoginThrottle::Now() const
{
    if (m_clock)
    {
        return m_clock();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int64_t CLoginThrottle::DelayAfter(int failures)
{
    if (failures < s_nFreeFailures)
    {
        return 0;
    }
    // Doubling stops at the cap long before the shift could overflow.
    int64_t delay = s_nFirstDelayMs;
    for (int i = s_nFreeFailures; i < failures && delay < s_nMaxDelayMs; ++i)
    {
        delay *= 2;
    }
    return std::min(delay, s_nMaxDelayMs);
}

int64_t CLoginThrottle::RemainingMs() const
{
    return m_nFailures < s_nFreeFailures ? 0 : std::max<int64_t>(0, m_nAllowedAt - Now());
}

void CLoginThrottle::NoteFailure()
{
    if (m_nFailures < s_nFreeFailures + 64)
    {
        ++m_nFailures;
    }
    m_nAllowedAt = Now() + DelayAfter(m_nFailures);
}

void CLoginThrottle::NoteSuccess()
{
    m_nFailures = 0;
    m_nAllowedAt = 0;
}
