// Socket helpers shared by both ends of the wire protocol: connecting and
// listening on IPv4 addresses, and sending and receiving whole frames within a
// deadline, plain or through a link's TLS session (LinkTls.h; null: plain).  Functions are stateless and may
// be called from any thread; a socket is used by one thread at a time (its owner serialises exchanges).
#pragma once

#include "platform/DevWire/DevWire.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace DevWire
{
class CLinkTls;

using Clock = std::chrono::steady_clock;
using Deadline = Clock::time_point;
constexpr Deadline kNoDeadline = Deadline::max();

inline Deadline DeadlineIn(unsigned int milliseconds)
{
    return Clock::now() + std::chrono::milliseconds(milliseconds);
}

enum class IoStatus
{
    Ok,
    Closed,    // the peer closed the connection
    TimedOut,  // the deadline passed
    Refused,   // nothing listens at the address (connect only)
    Malformed, // a frame header that cannot be read (bad magic, version or size)
    Failed,    // any other socket error
    Forged,    // the link's TLS session failed its check (LinkTls.h): the data was altered
};

struct tagFrame
{
    tagFrameHeader header;
    std::vector<uint8_t> payload;
};

// True for a dotted IPv4 text inside 127.0.0.0/8.
bool IsLoopbackAddress(const std::string& address);
// Adds n to a dotted IPv4 address ("127.0.0.1" + 2 = "127.0.0.3"); empty when it
// is not an address or the sum leaves 127.0.0.0/8.
std::string OffsetAddress(const std::string& address, uint32_t n);

// A connected stream socket (close-on-exec, non-blocking, no Nagle delay), or -1
// with the reason in status.
int ConnectTcp(const std::string& address, uint16_t port, Deadline deadline, IoStatus& status);
// A listening socket bound to address:port (SO_REUSEADDR), or -1 with errno kept.
int ListenTcp(const std::string& address, uint16_t port);
// Accepts one connection (non-blocking listener); -1 when none is waiting.
int AcceptTcp(int listener);
void CloseSocket(int& fd);
// Wakes a thread blocked on the socket (it sees the connection closed).
void ShutdownSocket(int fd);

// Waits until the socket is ready for the poll events or the deadline passes.
IoStatus WaitSocket(int fd, short events, Deadline deadline);
// Waits until bytes can be read: at once when the session holds some already.
IoStatus WaitReadable(int fd, CLinkTls* tls, Deadline deadline);

IoStatus SendAll(int fd, const void* data, size_t size, Deadline deadline);
IoStatus SendAll(int fd, CLinkTls* tls, const void* data, size_t size, Deadline deadline);
IoStatus RecvAll(int fd, void* data, size_t size, Deadline deadline, size_t* received = nullptr);

IoStatus SendFrame(int fd, uint16_t code, uint32_t sequence, const std::vector<uint8_t>& payload,
                   Deadline deadline);
// The same through the link's session.
IoStatus SendFrame(int fd, CLinkTls* tls, uint16_t code, uint32_t sequence,
                   const std::vector<uint8_t>& payload, Deadline deadline);
// Reads one frame.  started tells whether any byte of it arrived (a time-out after
// that leaves the stream out of step, so the connection must be dropped).  The
// payload grows as its bytes arrive, never ahead of them; on failure frame holds
// what came.
IoStatus RecvFrame(int fd, tagFrame& frame, Deadline deadline, bool* started = nullptr);
// The same through the link's session: Forged when it fails its check.
IoStatus RecvFrame(int fd, CLinkTls* tls, tagFrame& frame, Deadline deadline, bool* started = nullptr);
// Reads one frame on a link that may stay quiet for a while: its first byte must
// come by idleDeadline, the rest within frameMs of that byte.
IoStatus RecvFrameAfterIdle(int fd, tagFrame& frame, Deadline idleDeadline, unsigned frameMs,
                            bool* started = nullptr);
IoStatus RecvFrameAfterIdle(int fd, CLinkTls* tls, tagFrame& frame, Deadline idleDeadline, unsigned frameMs,
                            bool* started = nullptr);

// One frame read piece by piece, without waiting, as bytes arrive: for a thread that
// serves many links and must not stay with one link's half frame.
class CFrameReader
{
public:
    // Reads what has arrived.  Ok once the frame is whole (see Frame), TimedOut when
    // no more has arrived yet, else the link's failure (Closed, Failed, Malformed,
    // Forged).  A frame may end inside bytes the session holds already: a caller that
    // polls the socket asks Pending as well.
    IoStatus ReadAvailable(int fd, CLinkTls* tls = nullptr);
    // Part of a frame has arrived, and since when.
    bool Started() const { return m_headerGot > 0; }
    Clock::time_point StartedAt() const { return m_startedAt; }
    // The frame read so far (whole after ReadAvailable returned Ok).
    tagFrame& Frame() { return m_frame; }
    // Forgets the frame, ready for the next one.
    void Reset();

private:
    uint8_t m_header[kHeaderSize] = {};
    size_t m_headerGot = 0;
    size_t m_payloadGot = 0;
    Clock::time_point m_startedAt{};
    tagFrame m_frame;
};

// The frames of a link that one thread alone reads (a stream): bytes are read in
// large blocks, so a frame costs one wait and one read instead of several, and the
// buffers are kept from frame to frame.  The buffer grows with what arrives, never
// ahead of it, as RecvFrame's does.
class CFrameStream
{
public:
    // tls (may be null) is the link's session; from now on it reads ahead (CLinkTls::ReadAhead).
    CFrameStream(int fd, CLinkTls* tls = nullptr);

    // The next frame into frame (its payload's storage is reused): its first byte
    // must come by idleDeadline, the rest within frameMs of that byte.  TimedOut,
    // Closed, Failed, Malformed or Forged end the link.
    IoStatus Next(tagFrame& frame, Deadline idleDeadline, unsigned frameMs);
    // The same without a copy: payload points at header.length bytes inside the stream's
    // buffer, valid until the next call.
    IoStatus NextInPlace(tagFrameHeader& header, uint8_t*& payload, Deadline idleDeadline, unsigned frameMs);
    // Whether part of a frame has arrived and waits for the rest.
    bool HasPartialFrame() const { return m_end > m_begin; }
    // Bytes of buffer held now.
    size_t BufferSize() const { return m_buffer.size(); }

private:
    // Reads what has arrived, waiting for it until deadline.
    IoStatus Fill(Deadline deadline);
    // Room for need bytes from m_begin on (the unread bytes move to the front).
    void MakeRoom(size_t need);

    int m_fd;
    CLinkTls* m_tls;
    std::vector<uint8_t> m_buffer;
    size_t m_begin = 0; // first unread byte
    size_t m_end = 0;   // one past the last byte read
};

// An answer payload: i32 status followed by the body.
std::vector<uint8_t> AnswerPayload(int32_t status, const std::vector<uint8_t>& body = {});

enum class ExchangeStatus
{
    Ok,           // the answer arrived: see its status and body
    SendTimedOut, // the request may be partly out: the stream is out of step
    SendFailed,
    TimedOut,  // no byte of an answer yet: it may still come late, the stream is in step
    OutOfStep, // the deadline passed inside a frame
    Malformed, // a frame header that cannot be read
    Closed,    // the peer closed the connection, or a socket error
    BadAnswer, // the answer has no status
    Forged,    // the link's session failed its check: the link must end
};

struct tagAnswer
{
    int32_t status = 0;
    std::vector<uint8_t> body;
};

// Sends a request and reads frames until its answer (same sequence, the request's
// code with kAnswerFlag); other frames (late answers) are skipped.  onFrame, when
// given, sees every frame that arrives.
ExchangeStatus Exchange(int fd, uint16_t code, uint32_t sequence, const std::vector<uint8_t>& request,
                        Deadline deadline, tagAnswer& answer,
                        const std::function<void(const tagFrame&)>& onFrame = nullptr);
// The same through the link's session.
ExchangeStatus Exchange(int fd, CLinkTls* tls, uint16_t code, uint32_t sequence,
                        const std::vector<uint8_t>& request, Deadline deadline, tagAnswer& answer,
                        const std::function<void(const tagFrame&)>& onFrame = nullptr);
} // namespace DevWire
