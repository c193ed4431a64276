// Exchanges and health checks of one link.
#include "DeviceLink.h"

#include "CallerCheck.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

namespace Dudizavu
{
CDeviceLink::CDeviceLink(int fd, std::shared_ptr<DevWire::CLinkTls> tls)
    : m_fd(fd), m_tls(std::move(tls)), m_lastActivity(DevWire::Clock::now())
{
    // Only the kernel can tell an unreachable machine from a busy device: the first stops
    // acknowledging what is sent, the second does not.
    const unsigned int limit = kUnacknowledgedMs;
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &limit, sizeof limit);
}

CDeviceLink::~CDeviceLink()
{
    DevWire::CloseSocket(m_fd);
}

void CDeviceLink::Close()
{
    m_broken = true;
    DevWire::ShutdownSocket(m_fd);
}

tagDetachedLink CDeviceLink::Detach()
{
    std::lock_guard<std::mutex> lock(m_io);
    m_broken = true;
    const int fd = m_fd;
    m_fd = -1;
    return {fd, m_tls};
}

int CDeviceLink::Broken(int error)
{
    // A device that stopped answering is still one that timed out for the calls after,
    // and a link whose data was altered stays one.
    m_brokenBy = error == DEZ_ERR_TIMEOUT || error == DEZ_ERR_LINK_TAMPERED ? error : DEZ_ERR_SEND;
    m_broken = true;
    DevWire::ShutdownSocket(m_fd);
    return error;
}

int CDeviceLink::Exchange(uint16_t code, const std::vector<uint8_t>& request, std::vector<uint8_t>& body,
                          DevWire::Deadline deadline)
{
    CheckCallerThread();
    std::lock_guard<std::mutex> lock(m_io);
    const CExchangeNote exchange;
    if (m_broken.load())
    {
        const int error = m_brokenBy.load();
        return error != 0 ? error : DEZ_ERR_SEND;
    }
    const uint32_t sequence = ++m_sequence == 0 ? ++m_sequence : m_sequence;
    DevWire::tagAnswer answer;
    const auto status = DevWire::Exchange(m_fd, m_tls.get(), code, sequence, request, deadline, answer,
                                          [this](const DevWire::tagFrame& frame) { Noticed(frame); });
    switch (status)
    {
    case DevWire::ExchangeStatus::Ok:
        body = std::move(answer.body);
        return answer.status;
    case DevWire::ExchangeStatus::TimedOut:
        // The answer may still come; it is then skipped as a late one.
        m_slow = true;
        return DEZ_ERR_TIMEOUT;
    case DevWire::ExchangeStatus::BadAnswer:
        return DEZ_ERR_BAD_DATA;
    case DevWire::ExchangeStatus::SendTimedOut:
    case DevWire::ExchangeStatus::OutOfStep:
        return Broken(DEZ_ERR_TIMEOUT);
    case DevWire::ExchangeStatus::SendFailed:
        return Broken(DEZ_ERR_SEND);
    case DevWire::ExchangeStatus::Malformed:
        return Broken(DEZ_ERR_BAD_DATA);
    case DevWire::ExchangeStatus::Forged:
        return Broken(DEZ_ERR_LINK_TAMPERED);
    case DevWire::ExchangeStatus::Closed:
        break;
    }
    return Broken(DEZ_ERR_RECEIVE);
}

void CDeviceLink::Noticed(const DevWire::tagFrame& frame)
{
    m_lastActivity = DevWire::Clock::now();
    if (m_keepAliveSequence != 0 && frame.header.sequence == m_keepAliveSequence)
    {
        m_keepAliveSequence = 0;
        // A late answer leaves the device slow; only one in time shows it answering again.
        if (m_lastActivity - m_keepAliveSent <= std::chrono::milliseconds(m_answerMs))
        {
            m_slow = false;
        }
    }
}

int CDeviceLink::Drain(DevWire::Deadline deadline)
{
    DevWire::tagFrame frame;
    const DevWire::IoStatus status = DevWire::RecvFrame(m_fd, m_tls.get(), frame, deadline);
    if (status != DevWire::IoStatus::Ok)
    {
        return status == DevWire::IoStatus::Forged ? DEZ_ERR_LINK_TAMPERED : DEZ_ERR_RECEIVE;
    }
    Noticed(frame);
    return DEZ_ERR_NONE;
}

LinkHealth CDeviceLink::Check(unsigned heartbeatMs, unsigned answerMs)
{
    std::unique_lock<std::mutex> lock(m_io, std::try_to_lock);
    if (!lock.owns_lock())
    {
        return LinkHealth::Busy;
    }
    if (m_broken.load())
    {
        return LinkHealth::Broken;
    }
    pollfd entry{m_fd, POLLIN, 0};
    if ((m_tls && m_tls->Pending()) || ::poll(&entry, 1, 0) > 0)
    {
        const int error = Drain(DevWire::DeadlineIn(answerMs));
        if (error != DEZ_ERR_NONE)
        {
            Broken(error);
            return LinkHealth::Broken;
        }
    }
    m_answerMs = answerMs;
    const auto now = DevWire::Clock::now();
    if (m_keepAliveSequence != 0 && now - m_keepAliveSent > std::chrono::milliseconds(answerMs))
    {
        m_slow = true;
    }
    if (m_keepAliveSequence == 0 && now - m_lastActivity >= std::chrono::milliseconds(heartbeatMs))
    {
        const uint32_t sequence = ++m_sequence == 0 ? ++m_sequence : m_sequence;
        if (DevWire::SendFrame(m_fd, m_tls.get(), DevWire::kKeepAlive, sequence, {},
                               DevWire::DeadlineIn(answerMs)) != DevWire::IoStatus::Ok)
        {
            Broken(DEZ_ERR_SEND);
            return LinkHealth::Broken;
        }
        m_keepAliveSequence = sequence;
        m_keepAliveSent = now;
    }
    return LinkHealth::Healthy;
}
} // namespace Dudizavu
