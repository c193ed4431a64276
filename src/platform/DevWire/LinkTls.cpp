// TLS 1.3 sessions of device links over non-blocking sockets.
#include "platform/DevWire/LinkTls.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>

namespace DevWire
{
namespace
{
// The library's own socket transport writes with write(), which raises SIGPIPE when the peer
// has gone; this one sends without the signal (a program need not ignore it), never waits, and
// tells the library to retry when the socket is not ready.
int SocketWrite(BIO* bio, const char* data, int size)
{
    BIO_clear_retry_flags(bio);
    const ssize_t sent = ::send(static_cast<int>(BIO_get_fd(bio, nullptr)), data, static_cast<size_t>(size),
                                MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
    {
        BIO_set_retry_write(bio);
    }
    return static_cast<int>(sent);
}

int SocketRead(BIO* bio, char* into, int size)
{
    BIO_clear_retry_flags(bio);
    const ssize_t got =
        ::recv(static_cast<int>(BIO_get_fd(bio, nullptr)), into, static_cast<size_t>(size), MSG_DONTWAIT);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
    {
        BIO_set_retry_read(bio);
    }
    return static_cast<int>(got);
}

// Everything but reads and writes as the library's socket transport does it (the descriptor,
// flushing), which this method is made from.
BIO_METHOD* SocketMethod()
{
    static BIO_METHOD* method = []
    {
        const BIO_METHOD* socket = BIO_s_socket();
        BIO_METHOD* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK | BIO_TYPE_DESCRIPTOR,
                                        "device link socket");
        if (made != nullptr)
        {
            BIO_meth_set_write(made, SocketWrite);
            BIO_meth_set_read(made, SocketRead);
            BIO_meth_set_ctrl(made, BIO_meth_get_ctrl(socket));
            BIO_meth_set_create(made, BIO_meth_get_create(socket));
            BIO_meth_set_destroy(made, BIO_meth_get_destroy(socket));
        }
        return made;
    }();
    return method;
}

// A transport over fd that the session owns (the socket stays the caller's).
BIO* SocketBio(int fd)
{
    BIO_METHOD* method = SocketMethod();
    BIO* bio = method != nullptr ? BIO_new(method) : nullptr;
    if (bio != nullptr)
    {
        BIO_set_fd(bio, fd, BIO_NOCLOSE);
    }
    return bio;
}
// The status of a failed call: the session's own check failing (an altered, forged or
// replayed record, or the peer's alert telling so) is Forged, an orderly end Closed.
IoStatus FailureOf(int error)
{
    switch (error)
    {
    case SSL_ERROR_ZERO_RETURN:
        return IoStatus::Closed;
    case SSL_ERROR_SYSCALL:
        return IoStatus::Closed;
    case SSL_ERROR_SSL:
        return IoStatus::Forged;
    default:
        return IoStatus::Failed;
    }
}
} // namespace

CLinkTls::~CLinkTls()
{
    SSL_free(m_ssl);
}

std::shared_ptr<CLinkTls> CLinkTls::Connect(int fd, Deadline deadline, IoStatus& status)
{
    const auto context = CTlsContext::Client();
    SSL* ssl = context ? SSL_new(context->Get()) : nullptr;
    return Handshake(ssl, fd, true, deadline, status);
}

std::shared_ptr<CLinkTls> CLinkTls::Accept(int fd, const CTlsContext& context, Deadline deadline,
                                           IoStatus& status)
{
    return Handshake(SSL_new(context.Get()), fd, false, deadline, status);
}

std::shared_ptr<CLinkTls> CLinkTls::Handshake(SSL* ssl, int fd, bool client, Deadline deadline,
                                              IoStatus& status)
{
    BIO* bio = ssl != nullptr ? SocketBio(fd) : nullptr;
    if (bio == nullptr)
    {
        SSL_free(ssl);
        status = IoStatus::Failed;
        return nullptr;
    }
    SSL_set_bio(ssl, bio, bio);
    // A peer that closes without the closing alert ends the link as a close does: every
    // frame carries its length, so a cut frame is seen as one.
    SSL_set_options(ssl, SSL_OP_IGNORE_UNEXPECTED_EOF);
    std::shared_ptr<CLinkTls> link(new CLinkTls(ssl));
    for (;;)
    {
        ERR_clear_error();
        const int done = client ? SSL_connect(ssl) : SSL_accept(ssl);
        if (done == 1)
        {
            break;
        }
        const int error = SSL_get_error(ssl, done);
        if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE)
        {
            status = error == SSL_ERROR_ZERO_RETURN || error == SSL_ERROR_SYSCALL ? IoStatus::Closed
                                                                                  : IoStatus::Failed;
            return nullptr;
        }
        status = WaitSocket(fd, error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, deadline);
        if (status != IoStatus::Ok)
        {
            return nullptr;
        }
    }
    if (client)
    {
        link->m_peerFingerprint = CertificateFingerprint(SSL_get0_peer_certificate(ssl));
        if (link->m_peerFingerprint.empty())
        {
            status = IoStatus::Failed;
            return nullptr;
        }
    }
    status = IoStatus::Ok;
    return link;
}

ssize_t CLinkTls::Read(uint8_t* into, size_t size, IoStatus& status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ERR_clear_error();
    size_t got = 0;
    if (SSL_read_ex(m_ssl, into, size, &got) == 1)
    {
        return static_cast<ssize_t>(got);
    }
    const int error = SSL_get_error(m_ssl, 0);
    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)
    {
        return 0;
    }
    status = FailureOf(error);
    return -1;
}

ssize_t CLinkTls::Write(const uint8_t* data, size_t size, IoStatus& status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ERR_clear_error();
    size_t written = 0;
    if (SSL_write_ex(m_ssl, data, size, &written) == 1)
    {
        return static_cast<ssize_t>(written);
    }
    const int error = SSL_get_error(m_ssl, 0);
    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)
    {
        return 0;
    }
    status = error == SSL_ERROR_SSL ? IoStatus::Failed : FailureOf(error);
    return -1;
}

bool CLinkTls::Pending()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return SSL_pending(m_ssl) > 0;
}

void CLinkTls::ReadAhead()
{
    // Room for a few records: a large picture comes in several.
    constexpr size_t kReadBuffer = 64 * 1024;
    std::lock_guard<std::mutex> lock(m_mutex);
    SSL_set_default_read_buffer_len(m_ssl, kReadBuffer);
    SSL_set_read_ahead(m_ssl, 1);
}

bool CLinkTls::Buffered()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return SSL_has_pending(m_ssl) == 1;
}
} // namespace DevWire
