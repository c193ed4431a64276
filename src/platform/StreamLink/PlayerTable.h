// The stream client's players by handle, open between InitStreamClientLib and
// FiniStreamClientLib.
//
// Thread-safe: one mutex, never held while a player opens, stops or calls back.
#pragma once

#include "RtspPlayer.h"

#include <map>
#include <memory>
#include <mutex>

namespace StreamLink
{
class CPlayerTable
{
public:
    static CPlayerTable& Instance();

    void Open();
    // Stops and releases every player.
    void Close();
    bool IsOpen() const;

    // The new player's handle, or -1 when the library is not open.
    int Add(VTLS_DATA_CALLBACK onData, VTLS_MSG_CALLBACK onMessage);
    std::shared_ptr<CRtspPlayer> Find(int handle) const;
    std::shared_ptr<CRtspPlayer> Take(int handle);

private:
    CPlayerTable() = default;

    mutable std::mutex m_mutex;
    bool m_open = false;
    int m_nextHandle = 1;
    std::map<int, std::shared_ptr<CRtspPlayer>> m_players;
};

// Aborts what the player is doing, waits for the owner's call in progress and
// stops it.
void StopPlayer(CRtspPlayer& player);

// The players' side of InitStreamClientLib and FiniStreamClientLib (VtlsApi.cpp).
void OpenPlayers();
void ClosePlayers();
} // namespace StreamLink
