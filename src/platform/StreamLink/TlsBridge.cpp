// The player's TLS connection and its loopback relay.
#include "TlsBridge.h"

#include "platform/DevWire/WireSocket.h"
#include "platform/StreamLink/StreamLink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace StreamLink
{
namespace
{
constexpr int kAcceptPollMs = 100;

int ConnectError(DevWire::IoStatus status)
{
    return status == DevWire::IoStatus::TimedOut ? VTLS_ERR_TIMEOUT : VTLS_ERR_CONNECT;
}

int HandshakeError(TlsOutcome outcome)
{
    switch (outcome)
    {
    case TlsOutcome::Done:
        return VTLS_ERR_NONE;
    case TlsOutcome::NotTls:
        return VTLS_ERR_PLAIN_ONLY;
    case TlsOutcome::TimedOut:
        return VTLS_ERR_TIMEOUT;
    default:
        return VTLS_ERR_CONNECT;
    }
}

// A TLS connection to the server with its handshake done: VTLS_ERR_NONE or why not.
int ConnectTls(const std::string& address, uint16_t port, TlsClock::time_point deadline,
               const std::atomic<bool>& abort, SSL_CTX* context, TlsPtr& tls, int& fd)
{
    DevWire::IoStatus status = DevWire::IoStatus::Ok;
    fd = DevWire::ConnectTcp(address, port, deadline, status);
    if (fd < 0)
        return ConnectError(status);
    tls.reset(context != nullptr ? SSL_new(context) : nullptr);
    if (!tls || SSL_set_fd(tls.get(), fd) != 1)
        return VTLS_ERR_RESOURCE;
    SSL_set_connect_state(tls.get());
    return HandshakeError(Handshake(tls.get(), fd, deadline, abort));
}
} // namespace

int CTlsBridge::Open(const std::string& address, uint16_t port, const std::string& fingerprint,
                     TlsClock::time_point deadline, const std::atomic<bool>& abort)
{
    if (m_thread.joinable())
        return VTLS_ERR_STATE;
    m_context = MakeClientContext();
    const int connected = ConnectTls(address, port, deadline, abort, m_context.get(), m_tls, m_server);
    if (connected != VTLS_ERR_NONE)
        return connected;
    if (fingerprint.empty() || PeerFingerprint(m_tls.get()) != fingerprint)
        return VTLS_ERR_CERTIFICATE;
    const int listening = Listen();
    if (listening != VTLS_ERR_NONE)
        return listening;
    try
    {
        m_thread = std::thread([this, deadline, &abort] { Run(deadline, abort); });
    }
    catch (const std::system_error&)
    {
        return VTLS_ERR_RESOURCE;
    }
    return VTLS_ERR_NONE;
}

int CTlsBridge::Listen()
{
    m_listener = DevWire::ListenTcp("127.0.0.1", 0);
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (m_listener < 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&local), &length) != 0)
        return VTLS_ERR_RESOURCE;
    m_localPort = ntohs(local.sin_port);
    return VTLS_ERR_NONE;
}

void CTlsBridge::Run(TlsClock::time_point deadline, const std::atomic<bool>& abort)
{
    // One connection, the player's own, made while it opens; the listener goes then.
    int plain = -1;
    while (plain < 0 && !m_stop.load() && !abort.load() && TlsClock::now() < deadline)
    {
        pollfd entry{m_listener, POLLIN, 0};
        if (::poll(&entry, 1, kAcceptPollMs) > 0)
            plain = DevWire::AcceptTcp(m_listener);
    }
    DevWire::CloseSocket(m_listener);
    if (plain >= 0)
    {
        RelayTls(m_tls.get(), m_server, plain, m_stop);
        DevWire::CloseSocket(plain);
    }
    DevWire::ShutdownSocket(m_server);
}

void CTlsBridge::Close()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    DevWire::CloseSocket(m_listener);
    m_tls.reset();
    DevWire::CloseSocket(m_server);
    m_context.reset();
    m_stop = false;
}

int ProbeServer(const std::string& address, uint16_t port, std::string& fingerprint)
{
    const std::atomic<bool> never{false};
    const TlsContextPtr context = MakeClientContext();
    TlsPtr tls;
    int fd = -1;
    const int connected =
        ConnectTls(address, port, TlsClock::now() + std::chrono::milliseconds(VTLS_TIMEOUT_MS), never,
                   context.get(), tls, fd);
    fingerprint = connected == VTLS_ERR_NONE ? PeerFingerprint(tls.get()) : std::string();
    if (connected == VTLS_ERR_NONE)
        SSL_shutdown(tls.get());
    tls.reset();
    DevWire::CloseSocket(fd);
    return connected == VTLS_ERR_NONE && fingerprint.empty() ? VTLS_ERR_CERTIFICATE : connected;
}
} // namespace StreamLink
