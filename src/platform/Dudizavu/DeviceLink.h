// One connection to a device (or an IP server): request/answer exchanges in turn,
// each within a deadline, and the health checks of the link monitor.
//
// Thread-safe: exchanges are serialised by the link's own mutex; the monitor only
// ever try-locks it, so it never waits behind a caller's exchange.  A link that
// failed (closed by the peer, out of step, malformed answer) stays broken: every
// later exchange fails at once, with DEZ_ERR_TIMEOUT when the device stopped
// answering (so the caller reads the real cause), DEZ_ERR_LINK_TAMPERED after data
// that failed the TLS session's check, and DEZ_ERR_SEND otherwise.  Every byte either
// way goes through the link's TLS session (LinkTls.h).
#pragma once

#include "platform/DevWire/LinkTls.h"
#include "platform/DevWire/WireSocket.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Dudizavu
{
enum class LinkHealth
{
    Healthy,
    Busy, // an exchange is running; checked again next time
    Broken,
};

// A socket handed over by a link, with the TLS session its frames go through.
struct tagDetachedLink
{
    int fd = -1;
    std::shared_ptr<DevWire::CLinkTls> tls;
};

class CDeviceLink
{
public:
    // Takes ownership of a connected socket whose TLS handshake is done (tls null: a plain
    // link, the IP server's, which carries nothing secret).
    CDeviceLink(int fd, std::shared_ptr<DevWire::CLinkTls> tls);
    ~CDeviceLink();
    CDeviceLink(const CDeviceLink&) = delete;
    CDeviceLink& operator=(const CDeviceLink&) = delete;

    // Sends a request and waits for its answer.  Returns 0 with the answer's body,
    // or a DEZ_ERR_ number: the device's status, or the link's own failure.
    int Exchange(uint16_t code, const std::vector<uint8_t>& request, std::vector<uint8_t>& body,
                 DevWire::Deadline deadline);
    // The monitor's look at an idle link: reads what arrived (late answers) and sends a
    // keep-alive after heartbeatMs of silence.  A keep-alive unanswered for answerMs makes
    // the link slow, not broken: the device's machine still takes the bytes, so the
    // device is there and busy; the link is broken only when the socket fails (closed,
    // reset, or data unacknowledged for kUnacknowledgedMs: the machine is unreachable).
    LinkHealth Check(unsigned heartbeatMs, unsigned answerMs);
    bool IsBroken() const { return m_broken.load(); }
    // Since a keep-alive went unanswered for answerMs, until one is answered within it.
    bool IsSlow() const { return m_slow.load(); }
    static constexpr unsigned kUnacknowledgedMs = 15000;
    // Cuts the link (no later exchange, no report).
    void Close();
    // The fingerprint of the certificate the device showed (empty on a plain link).
    std::string PeerFingerprint() const { return m_tls ? m_tls->PeerFingerprint() : std::string(); }
    // Hands the socket over to the caller, who closes it: a voice link reads and
    // writes it on its own threads, a stream link carries unanswered frames after
    // its opening exchange.  The link is broken from then on.
    tagDetachedLink Detach();

private:
    int Broken(int error);
    // Any frame from the peer: the link lives, and a keep-alive may be answered.
    void Noticed(const DevWire::tagFrame& frame);
    // Reads one frame that is already arriving; DEZ_ERR_NONE, or why the link broke.
    int Drain(DevWire::Deadline deadline);

    std::mutex m_io;
    int m_fd;
    const std::shared_ptr<DevWire::CLinkTls> m_tls;
    uint32_t m_sequence = 0;
    std::atomic<bool> m_broken{false};
    std::atomic<int> m_brokenBy{0}; // the error later exchanges report
    DevWire::Clock::time_point m_lastActivity;
    uint32_t m_keepAliveSequence = 0; // 0: none outstanding
    DevWire::Clock::time_point m_keepAliveSent;
    unsigned m_answerMs = 0; // the last check's answer time, for the keep-alive's answer
    std::atomic<bool> m_slow{false};
};
} // namespace Dudizavu
