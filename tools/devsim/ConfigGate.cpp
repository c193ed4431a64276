// Refusals and the write log of one device.
#include "ConfigGate.h"

namespace DevSim
{
void CConfigGate::Deny(const std::string& target, int32_t channel, int error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (error != 0)
    {
        m_refusals[{target, channel}] = error;
    }
    else if (target == "all" && channel == kAnyChannel)
    {
        m_refusals.clear();
    }
    else
    {
        m_refusals.erase({target, channel});
    }
}

int CConfigGate::Refusal(uint32_t command, int32_t channel) const
{
    return Refusal(std::to_string(command), channel);
}

int CConfigGate::Refusal(const std::string& action, int32_t channel) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The narrowest refusal wins: this target on this channel, on any channel, then all.
    for (const auto& key :
         {std::make_pair(action, channel), std::make_pair(action, kAnyChannel),
          std::make_pair(std::string("all"), channel), std::make_pair(std::string("all"), kAnyChannel)})
    {
        const auto found = m_refusals.find(key);
        if (found != m_refusals.end())
        {
            return found->second;
        }
    }
    return 0;
}

void CConfigGate::NoteWrite(uint32_t command, int32_t channel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writes.emplace_back(command, channel);
}

std::vector<std::pair<uint32_t, int32_t>> CConfigGate::TakeWrites()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::pair<uint32_t, int32_t>> writes;
    writes.swap(m_writes);
    return writes;
}

void CConfigGate::ResetWrites()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writes.clear();
}

void CConfigGate::ArmOnce(const std::string& action)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_armedOnce[action];
}

bool CConfigGate::TakeOnce(const std::string& action)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto armed = m_armedOnce.find(action);
    if (armed == m_armedOnce.end() || armed->second == 0)
    {
        return false;
    }
    --armed->second;
    return true;
}
} // namespace DevSim
