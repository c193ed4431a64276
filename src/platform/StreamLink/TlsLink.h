// TLS on a connected socket for the RTSP links of stream media servers: the
// handshake under a deadline, the SHA-256 fingerprint of the peer's certificate
// (the pin a server is known by) and the relay that carries a plain socket's
// bytes through the TLS connection both ways.  The simulator's stream media
// servers use the same relay on their side.
//
// Thread-safe as far as one SSL object is used by one thread at a time.
#pragma once

#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

namespace StreamLink
{
using TlsClock = std::chrono::steady_clock;

struct tagTlsFree
{
    void operator()(SSL* tls) const { SSL_free(tls); }
    void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
};
using TlsPtr = std::unique_ptr<SSL, tagTlsFree>;
using TlsContextPtr = std::unique_ptr<SSL_CTX, tagTlsFree>;

enum class TlsOutcome
{
    Done,
    NotTls,   // the peer answered, but not with TLS (a plain server, say)
    Closed,   // the peer closed before the handshake ended
    TimedOut, // the deadline passed, or stop was set
};

// A client context: TLS 1.2 at least, no certificate authority (the peer is
// known by its pinned fingerprint, checked after the handshake).
TlsContextPtr MakeClientContext();

// Runs the handshake of tls (set up for fd, client or server side) on the
// non-blocking socket fd.
TlsOutcome Handshake(SSL* tls, int fd, TlsClock::time_point deadline, const std::atomic<bool>& stop);

// The SHA-256 of the peer's certificate (DER) as 64 lower-case hex digits; empty without one.
std::string PeerFingerprint(SSL* tls);
// The same digits in pairs, upper case, colon-separated: the form shown to people.
std::string ShownFingerprint(const std::string& fingerprint);

// Carries bytes between the TLS connection on tlsFd and the plain socket plainFd
// until either side closes, a write stalls for ten seconds or stop is set; then
// sends the TLS close and shuts plainFd down.  Both sockets non-blocking.
void RelayTls(SSL* tls, int tlsFd, int plainFd, const std::atomic<bool>& stop);
} // namespace StreamLink
