// Players by handle.
#include "PlayerTable.h"

#include <climits>

namespace StreamLink
{
CPlayerTable& CPlayerTable::Instance()
{
    static CPlayerTable table;
    return table;
}

void CPlayerTable::Open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = true;
}

void CPlayerTable::Close()
{
    std::map<int, std::shared_ptr<CRtspPlayer>> players;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = false;
        players.swap(m_players);
    }
    for (auto& entry : players)
    {
        StopPlayer(*entry.second);
    }
}

bool CPlayerTable::IsOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_open;
}

int CPlayerTable::Add(VTLS_DATA_CALLBACK onData, VTLS_MSG_CALLBACK onMessage)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_open)
    {
        return -1;
    }
    int handle = m_nextHandle;
    while (m_players.count(handle) != 0)
    {
        handle = handle == INT_MAX ? 1 : handle + 1;
    }
    m_nextHandle = handle == INT_MAX ? 1 : handle + 1;
    m_players[handle] = std::make_shared<CRtspPlayer>(handle, onData, onMessage);
    return handle;
}

std::shared_ptr<CRtspPlayer> CPlayerTable::Find(int handle) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_players.find(handle);
    return found == m_players.end() ? nullptr : found->second;
}

std::shared_ptr<CRtspPlayer> CPlayerTable::Take(int handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_players.find(handle);
    if (found == m_players.end())
    {
        return nullptr;
    }
    auto player = found->second;
    m_players.erase(found);
    return player;
}

void StopPlayer(CRtspPlayer& player)
{
    player.Abort();
    std::lock_guard<std::mutex> lock(player.CallMutex());
    player.Stop();
}
} // namespace StreamLink
