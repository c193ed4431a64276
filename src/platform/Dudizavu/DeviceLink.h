// One connection to a device (or an IP server): request/answer exchanges in turn,
// each within a deadline, and the health checks of the link monitor.
//
// Thread-safe: exchanges are serialised by the link's own mutex; the monitor only
// ever try-locks it, so it never waits behind a caller's exchange.  A link that
// failed (closed by the peer, out of step, malformed answer) stays broken: every
// later exchange fails at once, with DEZ_ERR_TIMEOUT when the device stopped
// answering (so the caller reads the real cause), DEZ_ERR_LINK_TAMPERED after a
// frame that failed its seal, and DEZ_ERR_SEND otherwise.  Once sealed (after the
// log-in or the open), every frame either way is sealed (FrameSeal.h).
#pragma once

#include "platform/DevWire/FrameSeal.h"
#include "platform/DevWire/WireSocket.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Dudizavu
{
enum class LinkHealth
{
    Healthy,
    Busy, // an exchange is running; checked again next time
    Broken,
};

// A socket handed over by a link, with the seal its frames go through.
struct tagDetachedLink
{
    int fd = -1;
    std::shared_ptr<DevWire::CFrameSeal> seal;
};

class CDeviceLink
{
public:
    // Takes ownership of a connected socket.
    explicit CDeviceLink(int fd);
    ~CDeviceLink();
    CDeviceLink(const CDeviceLink&) = delete;
    CDeviceLink& operator=(const CDeviceLink&) = delete;

    // Sends a request and waits for its answer.  Returns 0 with the answer's body,
    // or a DEZ_ERR_ number: the device's status, or the link's own failure.
    int Exchange(uint16_t code, const std::vector<uint8_t>& request, std::vector<uint8_t>& body,
                 DevWire::Deadline deadline);
    // The monitor's look at an idle link: reads what arrived (late answers), sends a
    // keep-alive after heartbeatMs of silence, and calls a keep-alive unanswered
    // for answerMs broken.
    LinkHealth Check(unsigned heartbeatMs, unsigned answerMs);
    bool IsBroken() const { return m_broken.load(); }
    // Cuts the link (no later exchange, no report).
    void Close();
    // Seals every later frame under the keys of a log-in or an open (client side);
    // false (the link cut) when the cipher could not be set up.
    bool Seal(const DevWire::tagSealKeys& keys);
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
    std::shared_ptr<DevWire::CFrameSeal> m_seal = std::make_shared<DevWire::CFrameSeal>();
    uint32_t m_sequence = 0;
    std::atomic<bool> m_broken{false};
    std::atomic<int> m_brokenBy{0}; // the error later exchanges report
    DevWire::Clock::time_point m_lastActivity;
    uint32_t m_keepAliveSequence = 0; // 0: none outstanding
    DevWire::Clock::time_point m_keepAliveSent;
};
} // namespace Dudizavu
