// The TLS 1.3 session of one device link: made by a handshake right after the
// connection, before any frame, it carries every byte of the link both ways, so
// whoever sits on the path reads nothing (the password of a log-in included) and
// cannot alter, drop, replay or reorder a byte unnoticed: a record that fails its
// check ends the session (IoStatus::Forged), and the other end is told by the
// library's alert (it reads Forged too).
//
// The client learns the certificate the device showed (PeerFingerprint) and decides
// whether it is the one pinned for that device before it sends anything secret.
//
// Threads: reads and writes may run on two threads at once (a lock serialises the
// library's calls, none of which waits); writes must come from one thread at a time
// (a link's senders share a lock already), and reads likewise.
#pragma once

#include "platform/DevWire/TlsContext.h"
#include "platform/DevWire/WireSocket.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <sys/types.h>

struct ssl_st;

namespace DevWire
{
class CLinkTls
{
public:
    ~CLinkTls();
    CLinkTls(const CLinkTls&) = delete;
    CLinkTls& operator=(const CLinkTls&) = delete;

    // The client's handshake on a connected non-blocking socket (which stays the
    // caller's), within deadline.  Null with the reason in status: Failed when the peer
    // does not speak TLS 1.3 or shows no certificate.
    static std::shared_ptr<CLinkTls> Connect(int fd, Deadline deadline, IoStatus& status);
    // The device's handshake, showing the identity of context.
    static std::shared_ptr<CLinkTls> Accept(int fd, const CTlsContext& context, Deadline deadline,
                                            IoStatus& status);

    // Without waiting: the bytes read (> 0), 0 when nothing has arrived yet, or -1 with
    // status Closed, Failed or Forged.
    ssize_t Read(uint8_t* into, size_t size, IoStatus& status);
    // Without waiting: the bytes taken (> 0), 0 when the socket is full, or -1 with status.
    ssize_t Write(const uint8_t* data, size_t size, IoStatus& status);
    // Whether bytes already read off the socket wait inside the session (a poll of the
    // socket does not see them).
    bool Pending();
    // Lets the session read off the socket as much as has arrived instead of a record at a
    // time (one read for several records): for a link that one thread alone reads as a
    // stream, which then asks Buffered, not Pending, before it waits on the socket.
    void ReadAhead();
    // Whether bytes read off the socket wait inside the session, processed or not (a
    // record may be incomplete: a read may still find nothing).
    bool Buffered();
    // The fingerprint of the certificate the other end showed (CertificateFingerprint; a
    // client's link only).
    const std::string& PeerFingerprint() const { return m_peerFingerprint; }

private:
    explicit CLinkTls(ssl_st* ssl) : m_ssl(ssl) {}
    static std::shared_ptr<CLinkTls> Handshake(ssl_st* ssl, int fd, bool client, Deadline deadline,
                                               IoStatus& status);

    std::mutex m_mutex;
    ssl_st* m_ssl;
    std::string m_peerFingerprint;
};
} // namespace DevWire
