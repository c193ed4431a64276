// Live-view picture values by handle.
#include "ClientEffects.h"

#include "platform/Dudizavu/Dudizavu.h"

namespace Dudizavu
{
CClientEffects& CClientEffects::Instance()
{
    static CClientEffects effects;
    return effects;
}

void CClientEffects::Set(int handle, const Values& values)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values[handle] = values;
}

CClientEffects::Values CClientEffects::Get(int handle) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_values.find(handle);
    if (found == m_values.end())
    {
        constexpr unsigned int middle = DEZ_VIDEO_EFFECT_MAX / 2;
        return {middle, middle, middle, middle};
    }
    return found->second;
}

void CClientEffects::Forget(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values.erase(handle);
}
} // namespace Dudizavu
