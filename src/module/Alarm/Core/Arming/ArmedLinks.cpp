#include "module/Alarm/Core/Arming/ArmedLinks.h"

namespace Dizid
{

void CArmedLinks::Add(int loginId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loginIds.insert(loginId);
}

void CArmedLinks::Remove(int loginId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_loginIds.find(loginId);
    if (found != m_loginIds.end())
    {
        m_loginIds.erase(found);
    }
}

bool CArmedLinks::IsArmed(int loginId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_loginIds.count(loginId) != 0;
}

} // namespace Dizid
