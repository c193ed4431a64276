// TLS handshake, fingerprint and relay.
#include "TlsLink.h"

#include "platform/DevWire/TlsContext.h"
#include "platform/DevWire/WireSocket.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>

namespace StreamLink
{
namespace
{
constexpr int kPollMs = 100;
constexpr auto kWriteStall = std::chrono::seconds(10);

// A write to a socket the peer closed must fail, not raise SIGPIPE in a program that
// keeps its default: blocked on this thread while in scope, a raised one taken back.
class CNoSigPipe
{
public:
    CNoSigPipe()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_old);
    }
    ~CNoSigPipe()
    {
        const timespec none{0, 0};
        while (sigtimedwait(&m_pipe, nullptr, &none) > 0)
        {
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    CNoSigPipe(const CNoSigPipe&) = delete;
    CNoSigPipe& operator=(const CNoSigPipe&) = delete;

private:
    sigset_t m_pipe;
    sigset_t m_old;
};

// Waits for what the last TLS call wants; false once it failed for good or time is up.
bool WaitFor(SSL* tls, int result, int fd, TlsClock::time_point deadline, const std::atomic<bool>& stop)
{
    const int error = SSL_get_error(tls, result);
    if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE)
        return false;
    if (stop.load() || TlsClock::now() >= deadline)
        return false;
    pollfd entry{fd, static_cast<short>(error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT), 0};
    ::poll(&entry, 1, kPollMs);
    return true;
}

bool SendTls(SSL* tls, int fd, const char* data, size_t size, const std::atomic<bool>& stop)
{
    const TlsClock::time_point deadline = TlsClock::now() + kWriteStall;
    while (size > 0)
    {
        const int written = SSL_write(tls, data, static_cast<int>(size));
        if (written > 0)
        {
            data += written;
            size -= static_cast<size_t>(written);
        }
        else if (!WaitFor(tls, written, fd, deadline, stop))
        {
            return false;
        }
    }
    return true;
}

bool SendPlain(int fd, const char* data, size_t size)
{
    return DevWire::SendAll(fd, data, size, TlsClock::now() + kWriteStall) == DevWire::IoStatus::Ok;
}

// Hands everything the TLS side has decrypted to the plain side; false once it ended.
bool DrainTls(SSL* tls, int plainFd, bool& moved)
{
    char buffer[16 * 1024];
    for (;;)
    {
        const int n = SSL_read(tls, buffer, sizeof buffer);
        if (n > 0)
        {
            moved = true;
            if (!SendPlain(plainFd, buffer, static_cast<size_t>(n)))
                return false;
            continue;
        }
        const int error = SSL_get_error(tls, n);
        return error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE;
    }
}
} // namespace

TlsContextPtr MakeClientContext()
{
    DevWire::KeepTlsLibraryToTheEnd(); // its links' threads may outlive main
    TlsContextPtr context(SSL_CTX_new(TLS_client_method()));
    if (context)
    {
        SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
        SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr); // the pin decides
    }
    return context;
}

TlsOutcome Handshake(SSL* tls, int fd, TlsClock::time_point deadline, const std::atomic<bool>& stop)
{
    CNoSigPipe guard;
    for (;;)
    {
        ERR_clear_error();
        const int result = SSL_do_handshake(tls);
        if (result == 1)
            return TlsOutcome::Done;
        const int error = SSL_get_error(tls, result);
        if (error == SSL_ERROR_SSL)
            return TlsOutcome::NotTls;
        if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE)
            return TlsOutcome::Closed;
        if (!WaitFor(tls, result, fd, deadline, stop))
            return TlsOutcome::TimedOut;
    }
}

std::string PeerFingerprint(SSL* tls)
{
    X509* certificate = SSL_get1_peer_certificate(tls);
    if (certificate == nullptr)
        return {};
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const bool made = X509_digest(certificate, EVP_sha256(), digest, &length) == 1;
    X509_free(certificate);
    std::string text;
    for (unsigned int i = 0; made && i < length; ++i)
    {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        text += pair;
    }
    return text;
}

std::string ShownFingerprint(const std::string& fingerprint)
{
    std::string shown;
    for (size_t i = 0; i < fingerprint.size(); ++i)
    {
        if (i > 0 && i % 2 == 0)
            shown += ':';
        shown += static_cast<char>(std::toupper(static_cast<unsigned char>(fingerprint[i])));
    }
    return shown;
}

void RelayTls(SSL* tls, int tlsFd, int plainFd, const std::atomic<bool>& stop)
{
    CNoSigPipe guard;
    char buffer[16 * 1024];
    bool open = true;
    while (open && !stop.load())
    {
        bool moved = false;
        open = DrainTls(tls, plainFd, moved);
        if (!open)
            break;
        const ssize_t n = ::recv(plainFd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0)
        {
            moved = true;
            open = SendTls(tls, tlsFd, buffer, static_cast<size_t>(n), stop);
        }
        else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
        {
            open = false;
        }
        if (open && !moved)
        {
            pollfd entries[2] = {{tlsFd, POLLIN, 0}, {plainFd, POLLIN, 0}};
            ::poll(entries, 2, kPollMs);
        }
    }
    SSL_shutdown(tls); // the close alert, if the socket takes it now
    ::shutdown(plainFd, SHUT_RDWR);
}
} // namespace StreamLink
