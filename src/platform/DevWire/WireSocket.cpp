// Connecting, listening and framed exchanges over POSIX sockets.
#include "platform/DevWire/WireSocket.h"

#include "platform/DevWire/LinkTls.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace DevWire
{
namespace
{
bool ParseAddress(const std::string& address, uint16_t port, sockaddr_in& out)
{
    out = {};
    out.sin_family = AF_INET;
    out.sin_port = htons(port);
    return inet_pton(AF_INET, address.c_str(), &out.sin_addr) == 1;
}

// Milliseconds left for poll(): -1 without a deadline, 0 when it has passed.
int PollTimeout(Deadline deadline)
{
    if (deadline == kNoDeadline)
    {
        return -1;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0)
    {
        return 0;
    }
    return left > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(left) + 1;
}

// The payload grows with what arrives (doubling from kFirstChunk), so a peer that
// declares a large frame and sends little commits little memory.
constexpr size_t kFirstChunk = 64 * 1024;

// One recv without waiting: the byte count, 0 when nothing has arrived, -1 with
// status set on failure or when the peer closed.
ssize_t RecvSome(int fd, CLinkTls* tls, uint8_t* into, size_t size, IoStatus& status)
{
    if (tls != nullptr)
    {
        return tls->Read(into, size, status);
    }
    for (;;)
    {
        const ssize_t n = ::recv(fd, into, size, MSG_DONTWAIT);
        if (n > 0)
        {
            return n;
        }
        if (n == 0)
        {
            status = IoStatus::Closed;
            return -1;
        }
        if (errno == EINTR)
        {
            continue;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK)
        {
            return 0;
        }
        status = errno == ECONNRESET ? IoStatus::Closed : IoStatus::Failed;
        return -1;
    }
}

void SetNoDelay(int fd)
{
    int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}
} // namespace

IoStatus WaitSocket(int fd, short events, Deadline deadline)
{
    for (;;)
    {
        pollfd entry{fd, events, 0};
        const int timeout = PollTimeout(deadline);
        if (timeout == 0 && deadline != kNoDeadline && Clock::now() >= deadline)
        {
            return IoStatus::TimedOut;
        }
        const int ready = ::poll(&entry, 1, timeout);
        if (ready > 0)
        {
            return IoStatus::Ok;
        }
        if (ready == 0)
        {
            return IoStatus::TimedOut;
        }
        if (errno != EINTR)
        {
            return IoStatus::Failed;
        }
    }
}

IoStatus WaitReadable(int fd, CLinkTls* tls, Deadline deadline)
{
    return tls != nullptr && tls->Pending() ? IoStatus::Ok : WaitSocket(fd, POLLIN, deadline);
}

bool IsLoopbackAddress(const std::string& address)
{
    in_addr parsed{};
    return inet_pton(AF_INET, address.c_str(), &parsed) == 1 && (ntohl(parsed.s_addr) >> 24) == 127;
}

std::string OffsetAddress(const std::string& address, uint32_t n)
{
    in_addr parsed{};
    if (inet_pton(AF_INET, address.c_str(), &parsed) != 1)
    {
        return {};
    }
    const uint64_t sum = static_cast<uint64_t>(ntohl(parsed.s_addr)) + n;
    if ((sum >> 24) != 127)
    {
        return {};
    }
    parsed.s_addr = htonl(static_cast<uint32_t>(sum));
    char text[INET_ADDRSTRLEN] = {};
    return inet_ntop(AF_INET, &parsed, text, sizeof text) ? std::string(text) : std::string();
}

int ConnectTcp(const std::string& address, uint16_t port, Deadline deadline, IoStatus& status)
{
    sockaddr_in target{};
    if (!ParseAddress(address, port, target))
    {
        status = IoStatus::Failed;
        return -1;
    }
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
    {
        status = IoStatus::Failed;
        return -1;
    }
    if (::connect(fd, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0)
    {
        if (errno != EINPROGRESS)
        {
            status = errno == ECONNREFUSED ? IoStatus::Refused : IoStatus::Failed;
            CloseSocket(fd);
            return -1;
        }
        status = WaitSocket(fd, POLLOUT, deadline);
        int error = 0;
        socklen_t length = sizeof error;
        if (status == IoStatus::Ok && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 &&
            error != 0)
        {
            status = error == ECONNREFUSED ? IoStatus::Refused : IoStatus::Failed;
        }
        if (status != IoStatus::Ok)
        {
            CloseSocket(fd);
            return -1;
        }
    }
    SetNoDelay(fd);
    status = IoStatus::Ok;
    return fd;
}

int ListenTcp(const std::string& address, uint16_t port)
{
    sockaddr_in local{};
    if (!ParseAddress(address, port, local))
    {
        errno = EINVAL;
        return -1;
    }
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
    {
        return -1;
    }
    int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 || ::listen(fd, 512) != 0)
    {
        const int saved = errno;
        CloseSocket(fd);
        errno = saved;
        return -1;
    }
    return fd;
}

int AcceptTcp(int listener)
{
    const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0)
    {
        SetNoDelay(fd);
    }
    return fd;
}

void CloseSocket(int& fd)
{
    if (fd >= 0)
    {
        ::close(fd);
        fd = -1;
    }
}

void ShutdownSocket(int fd)
{
    if (fd >= 0)
    {
        ::shutdown(fd, SHUT_RDWR);
    }
}

IoStatus SendAll(int fd, const void* data, size_t size, Deadline deadline)
{
    return SendAll(fd, nullptr, data, size, deadline);
}

IoStatus SendAll(int fd, CLinkTls* tls, const void* data, size_t size, Deadline deadline)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t sent = 0;
    while (sent < size)
    {
        if (tls != nullptr)
        {
            IoStatus status = IoStatus::Ok;
            const ssize_t n = tls->Write(bytes + sent, size - sent, status);
            if (n < 0)
            {
                return status;
            }
            sent += static_cast<size_t>(n);
            const IoStatus ready = n > 0 ? IoStatus::Ok : WaitSocket(fd, POLLOUT, deadline);
            if (ready != IoStatus::Ok)
            {
                return ready;
            }
            continue;
        }
        const ssize_t n = ::send(fd, bytes + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0)
        {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        {
            const IoStatus ready = WaitSocket(fd, POLLOUT, deadline);
            if (ready != IoStatus::Ok)
            {
                return ready;
            }
            continue;
        }
        return (n < 0 && (errno == EPIPE || errno == ECONNRESET)) ? IoStatus::Closed : IoStatus::Failed;
    }
    return IoStatus::Ok;
}

IoStatus RecvAll(int fd, void* data, size_t size, Deadline deadline, size_t* received)
{
    auto* bytes = static_cast<uint8_t*>(data);
    size_t got = 0;
    IoStatus status = IoStatus::Ok;
    while (got < size)
    {
        const ssize_t n = ::recv(fd, bytes + got, size - got, MSG_DONTWAIT);
        if (n > 0)
        {
            got += static_cast<size_t>(n);
            continue;
        }
        if (n == 0)
        {
            status = IoStatus::Closed;
            break;
        }
        if (errno == EINTR)
        {
            continue;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK)
        {
            status = WaitSocket(fd, POLLIN, deadline);
            if (status != IoStatus::Ok)
            {
                break;
            }
            continue;
        }
        status = errno == ECONNRESET ? IoStatus::Closed : IoStatus::Failed;
        break;
    }
    if (received != nullptr)
    {
        *received = got;
    }
    return status;
}

IoStatus SendFrame(int fd, uint16_t code, uint32_t sequence, const std::vector<uint8_t>& payload,
                   Deadline deadline)
{
    return SendFrame(fd, nullptr, code, sequence, payload, deadline);
}

IoStatus SendFrame(int fd, CLinkTls* tls, uint16_t code, uint32_t sequence,
                   const std::vector<uint8_t>& payload, Deadline deadline)
{
    tagFrameHeader header;
    header.code = code;
    header.sequence = sequence;
    header.length = static_cast<uint32_t>(payload.size());
    // One buffer, so the header and a small payload leave in one record.
    std::vector<uint8_t> frame(kHeaderSize + payload.size());
    EncodeHeader(header, frame.data());
    std::copy(payload.begin(), payload.end(), frame.begin() + kHeaderSize);
    return SendAll(fd, tls, frame.data(), frame.size(), deadline);
}

void CFrameReader::Reset()
{
    m_headerGot = 0;
    m_payloadGot = 0;
    m_frame.payload.clear();
}

IoStatus CFrameReader::ReadAvailable(int fd, CLinkTls* tls)
{
    IoStatus status = IoStatus::Ok;
    while (m_headerGot < kHeaderSize)
    {
        const ssize_t n = RecvSome(fd, tls, m_header + m_headerGot, kHeaderSize - m_headerGot, status);
        if (n <= 0)
        {
            return n == 0 ? IoStatus::TimedOut : status;
        }
        if (m_headerGot == 0)
        {
            m_startedAt = Clock::now();
        }
        m_headerGot += static_cast<size_t>(n);
        if (m_headerGot == kHeaderSize && DecodeHeader(m_header, m_frame.header) != HeaderStatus::Ok)
        {
            return IoStatus::Malformed;
        }
    }
    const size_t length = m_frame.header.length;
    while (m_payloadGot < length)
    {
        if (m_frame.payload.size() == m_payloadGot)
        {
            m_frame.payload.resize(std::min(length, std::max(kFirstChunk, m_payloadGot * 2)));
        }
        const ssize_t n = RecvSome(fd, tls, m_frame.payload.data() + m_payloadGot,
                                   m_frame.payload.size() - m_payloadGot, status);
        if (n <= 0)
        {
            m_frame.payload.resize(m_payloadGot);
            return n == 0 ? IoStatus::TimedOut : status;
        }
        m_payloadGot += static_cast<size_t>(n);
    }
    m_frame.payload.resize(length);
    return IoStatus::Ok;
}

namespace
{
// Read block of a frame stream: a few of the small frames, or a good part of a large one.
constexpr size_t kStreamBlock = 64 * 1024;
} // namespace

CFrameStream::CFrameStream(int fd, CLinkTls* tls) : m_fd(fd), m_tls(tls)
{
    if (m_tls != nullptr)
    {
        m_tls->ReadAhead();
    }
}

IoStatus CFrameStream::Next(tagFrame& frame, Deadline idleDeadline, unsigned frameMs)
{
    uint8_t* payload = nullptr;
    const IoStatus status = NextInPlace(frame.header, payload, idleDeadline, frameMs);
    if (status == IoStatus::Ok)
    {
        frame.payload.assign(payload, payload + frame.header.length);
    }
    return status;
}

IoStatus CFrameStream::NextInPlace(tagFrameHeader& header, uint8_t*& payload, Deadline idleDeadline,
                                   unsigned frameMs)
{
    Deadline deadline = m_end > m_begin ? DeadlineIn(frameMs) : idleDeadline;
    bool started = m_end > m_begin;
    for (;;)
    {
        const size_t have = m_end - m_begin;
        size_t need = kHeaderSize;
        if (have >= kHeaderSize)
        {
            if (DecodeHeader(&m_buffer[m_begin], header) != HeaderStatus::Ok)
            {
                return IoStatus::Malformed;
            }
            need += header.length;
            if (have >= need)
            {
                payload = &m_buffer[m_begin + kHeaderSize];
                m_begin += need;
                return IoStatus::Ok;
            }
        }
        MakeRoom(need);
        const IoStatus status = Fill(deadline);
        if (status != IoStatus::Ok)
        {
            return status;
        }
        if (!started)
        {
            started = true;
            deadline = DeadlineIn(frameMs);
        }
    }
}

IoStatus CFrameStream::Fill(Deadline deadline)
{
    // Bytes the session holds are read first; once a read found nothing, only the socket
    // can bring more (the session may hold an incomplete record that a poll cannot see).
    bool wait = m_tls == nullptr || !m_tls->Buffered();
    for (;;)
    {
        if (wait)
        {
            const IoStatus ready = WaitSocket(m_fd, POLLIN, deadline);
            if (ready != IoStatus::Ok)
            {
                return ready;
            }
        }
        IoStatus status = IoStatus::Ok;
        const ssize_t n = RecvSome(m_fd, m_tls, &m_buffer[m_end], m_buffer.size() - m_end, status);
        if (n < 0)
        {
            return status;
        }
        if (n > 0)
        {
            m_end += static_cast<size_t>(n);
            return IoStatus::Ok;
        }
        wait = true;
    }
}

void CFrameStream::MakeRoom(size_t need)
{
    if (m_begin == m_end)
    {
        m_begin = m_end = 0;
    }
    if (m_begin > 0 && (m_buffer.size() - m_begin < need || m_end == m_buffer.size()))
    {
        std::copy(m_buffer.begin() + static_cast<std::ptrdiff_t>(m_begin),
                  m_buffer.begin() + static_cast<std::ptrdiff_t>(m_end), m_buffer.begin());
        m_end -= m_begin;
        m_begin = 0;
    }
    if (m_end == m_buffer.size())
    {
        // Full: room for one block more, or twice what came, up to the frame.
        const size_t grown = std::max(m_buffer.size() + kStreamBlock, m_end * 2);
        m_buffer.resize(std::max(kStreamBlock, std::min(grown, std::max(need, m_end + 1))));
    }
}

IoStatus RecvFrame(int fd, tagFrame& frame, Deadline deadline, bool* started)
{
    return RecvFrame(fd, nullptr, frame, deadline, started);
}

IoStatus RecvFrame(int fd, CLinkTls* tls, tagFrame& frame, Deadline deadline, bool* started)
{
    CFrameReader reader;
    IoStatus status = reader.ReadAvailable(fd, tls);
    while (status == IoStatus::TimedOut) // nothing more yet: wait for it
    {
        status = WaitSocket(fd, POLLIN, deadline);
        if (status != IoStatus::Ok)
        {
            break;
        }
        status = reader.ReadAvailable(fd, tls);
    }
    if (started != nullptr)
    {
        *started = reader.Started();
    }
    frame = std::move(reader.Frame());
    return status;
}

IoStatus RecvFrameAfterIdle(int fd, CLinkTls* tls, tagFrame& frame, Deadline idleDeadline, unsigned frameMs,
                            bool* started)
{
    if (started != nullptr)
    {
        *started = false;
    }
    const IoStatus ready = WaitReadable(fd, tls, idleDeadline);
    return ready == IoStatus::Ok ? RecvFrame(fd, tls, frame, DeadlineIn(frameMs), started) : ready;
}

IoStatus RecvFrameAfterIdle(int fd, tagFrame& frame, Deadline idleDeadline, unsigned frameMs, bool* started)
{
    return RecvFrameAfterIdle(fd, nullptr, frame, idleDeadline, frameMs, started);
}

std::vector<uint8_t> AnswerPayload(int32_t status, const std::vector<uint8_t>& body)
{
    CWriter writer;
    writer.I32(status).Raw(body.data(), body.size());
    return std::move(writer.Data());
}
ExchangeStatus Exchange(int fd, uint16_t code, uint32_t sequence, const std::vector<uint8_t>& request,
                        Deadline deadline, tagAnswer& answer,
                        const std::function<void(const tagFrame&)>& onFrame)
{
    return Exchange(fd, nullptr, code, sequence, request, deadline, answer, onFrame);
}

ExchangeStatus Exchange(int fd, CLinkTls* tls, uint16_t code, uint32_t sequence,
                        const std::vector<uint8_t>& request, Deadline deadline, tagAnswer& answer,
                        const std::function<void(const tagFrame&)>& onFrame)
{
    switch (SendFrame(fd, tls, code, sequence, request, deadline))
    {
    case IoStatus::Ok:
        break;
    case IoStatus::TimedOut:
        return ExchangeStatus::SendTimedOut;
    default:
        return ExchangeStatus::SendFailed;
    }
    for (;;)
    {
        tagFrame frame;
        bool started = false;
        switch (RecvFrame(fd, tls, frame, deadline, &started))
        {
        case IoStatus::Ok:
            break;
        case IoStatus::TimedOut:
            return started ? ExchangeStatus::OutOfStep : ExchangeStatus::TimedOut;
        case IoStatus::Malformed:
            return ExchangeStatus::Malformed;
        case IoStatus::Forged:
            return ExchangeStatus::Forged;
        default:
            return ExchangeStatus::Closed;
        }
        if (onFrame)
        {
            onFrame(frame);
        }
        if (frame.header.sequence != sequence || frame.header.code != (code | kAnswerFlag))
        {
            continue;
        }
        CReader reader(frame.payload);
        if (!reader.I32(answer.status))
        {
            return ExchangeStatus::BadAnswer;
        }
        answer.body.assign(frame.payload.begin() + 4, frame.payload.end());
        return ExchangeStatus::Ok;
    }
}
} // namespace DevWire
