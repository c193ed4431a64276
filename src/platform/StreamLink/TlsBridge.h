// The encrypted leg of one player's RTSP session.  libavformat cannot check a
// server's certificate on an rtsps link, so the player makes the TLS connection
// itself, refuses a server whose certificate is not the pinned one before a byte
// of RTSP (the address carries the password) is sent, and lets libavformat speak
// plain RTSP to a listener on this computer's loopback that takes one connection
// and relays it through the checked TLS connection.
//
// Not thread-safe: owned by its player, which serialises the calls.
#pragma once

#include "TlsLink.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace StreamLink
{
class CTlsBridge
{
public:
    CTlsBridge() = default;
    ~CTlsBridge() { Close(); }
    CTlsBridge(const CTlsBridge&) = delete;
    CTlsBridge& operator=(const CTlsBridge&) = delete;

    // Connects to the server, checks its certificate against fingerprint and
    // starts the relay: VTLS_ERR_NONE, then LocalPort() is where to connect.
    int Open(const std::string& address, uint16_t port, const std::string& fingerprint,
             TlsClock::time_point deadline, const std::atomic<bool>& abort);
    uint16_t LocalPort() const { return m_localPort; }
    // Ends the relay and the connection; waits for the relay's thread.
    void Close();

private:
    int Listen();
    void Run(TlsClock::time_point deadline, const std::atomic<bool>& abort);

    TlsContextPtr m_context;
    TlsPtr m_tls;
    int m_server = -1;
    int m_listener = -1;
    uint16_t m_localPort = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Connects to address:port with TLS without sending anything else: the server's
// certificate fingerprint (VTLS_ERR_NONE), VTLS_ERR_PLAIN_ONLY when the server
// answered without TLS, or why it could not be reached.
int ProbeServer(const std::string& address, uint16_t port, std::string& fingerprint);
} // namespace StreamLink
