// Armed links, alarm schedules and the alarm control commands of a simulated device.
#include "AlarmOutlet.h"

#include "SimDevice.h"

#include "platform/DevWire/WireSocket.h"

#include <algorithm>
#include <poll.h>
#include <thread>

namespace DevSim
{
namespace
{
constexpr unsigned kSendTimeoutMs = 2000;
// A client that reads nothing loses the oldest alarms beyond this many per link.
constexpr size_t kMaxOutbox = 100000;
constexpr auto kLinkCheck = std::chrono::milliseconds(50);
constexpr auto kIdleWait = std::chrono::seconds(1);

// One push frame; with the device's split fault set its second half follows later.
bool SendPush(int fd, DevWire::CLinkTls& tls, uint32_t sequence, const std::vector<uint8_t>& message,
              const tagDeviceFaults& faults)
{
    const unsigned splitMs = faults.alarmSplitMs.load();
    const auto deadline = DevWire::DeadlineIn(kSendTimeoutMs + splitMs);
    if (splitMs == 0)
    {
        return DevWire::SendFrame(fd, &tls, DevWire::kAlarmPush, sequence, message, deadline) ==
               DevWire::IoStatus::Ok;
    }
    DevWire::tagFrameHeader header;
    header.code = DevWire::kAlarmPush;
    header.sequence = sequence;
    header.length = static_cast<uint32_t>(message.size());
    std::vector<uint8_t> frame(DevWire::kHeaderSize);
    DevWire::EncodeHeader(header, frame.data());
    frame.insert(frame.end(), message.begin(), message.end());
    const size_t half = frame.size() / 2;
    if (DevWire::SendAll(fd, &tls, frame.data(), half, deadline) != DevWire::IoStatus::Ok)
    {
        return false;
    }
    ++faults.alarmHalvesSent;
    std::this_thread::sleep_for(std::chrono::milliseconds(splitMs));
    const bool sent = DevWire::SendAll(fd, &tls, frame.data() + half, frame.size() - half, deadline) ==
                      DevWire::IoStatus::Ok;
    --faults.alarmHalvesSent;
    return sent;
}

// True while the client has not closed the link (anything it sends is read and ignored).
bool PeerStillThere(int fd, DevWire::CLinkTls& tls)
{
    pollfd entry{fd, POLLIN, 0};
    if (!tls.Pending() && ::poll(&entry, 1, 0) <= 0)
    {
        return true;
    }
    DevWire::tagFrame frame;
    return DevWire::RecvFrame(fd, &tls, frame, DevWire::DeadlineIn(kSendTimeoutMs)) == DevWire::IoStatus::Ok;
}
} // namespace

CAlarmOutlet::CAlarmOutlet(const CSimDevice& device) : m_device(device)
{
    for (const auto& schedule : device.Profile().alarms)
    {
        tagAlarmRequest request;
        std::string error;
        if (!ParseAlarmRequest(schedule.words, request, error) ||
            !CheckAlarmRequest(request, device.Profile().firstChannel, error))
        {
            continue; // the profile loader refused such entries already
        }
        AddJob({request, Clock::now() + std::chrono::milliseconds(schedule.startMs),
                std::chrono::milliseconds(schedule.everyMs), 0, 0});
    }
}

CAlarmOutlet::~CAlarmOutlet()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_jobWake.notify_all();
    if (m_scheduler.joinable())
    {
        m_scheduler.join();
    }
}

std::string CAlarmOutlet::Raise(const tagAlarmRequest& request)
{
    std::string error;
    if (!CheckAlarmRequest(request, m_device.Profile().firstChannel, error))
    {
        return error;
    }
    if (request.rate == 0)
    {
        std::vector<Message> messages;
        for (uint64_t n = 0; n < request.count; ++n)
        {
            messages.push_back(Build(request, n));
        }
        Push(messages);
        return {};
    }
    AddJob(
        {request, Clock::now(),
         std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(1000000000ull / request.rate)),
         request.count, 0});
    return {};
}

void CAlarmOutlet::Send(std::vector<uint8_t> push)
{
    Push({std::make_shared<const std::vector<uint8_t>>(std::move(push))});
}

size_t CAlarmOutlet::ArmedLinkCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_links.size();
}

void CAlarmOutlet::ServeLink(int fd, DevWire::CLinkTls& tls, const std::atomic<bool>& stopping)
{
    tagLink link;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_links.push_back(&link);
    }
    uint32_t sequence = 0;
    bool open = true;
    while (open && !stopping.load())
    {
        std::deque<Message> sending;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_linkWake.wait_for(lock, kLinkCheck, [&] { return !link.outbox.empty() || stopping.load(); });
            sending.swap(link.outbox);
        }
        for (const Message& message : sending)
        {
            open = open && SendPush(fd, tls, ++sequence, *message, m_device.Faults());
        }
        open = open && PeerStillThere(fd, tls);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_links.remove(&link);
}

CAlarmOutlet::Message CAlarmOutlet::Build(const tagAlarmRequest& request, uint64_t n) const
{
    return std::make_shared<const std::vector<uint8_t>>(
        BuildAlarmPush(request, n, m_device.Live().serial, m_device.Profile().firstChannel));
}

void CAlarmOutlet::Push(const std::vector<Message>& messages)
{
    if (messages.empty())
    {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (tagLink* link : m_links)
        {
            for (const Message& message : messages)
            {
                if (link->outbox.size() >= kMaxOutbox)
                {
                    link->outbox.pop_front();
                    ++link->dropped;
                }
                link->outbox.push_back(message);
            }
        }
    }
    m_linkWake.notify_all();
}

void CAlarmOutlet::AddJob(tagJob job)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
        if (!m_scheduler.joinable())
        {
            m_scheduler = std::thread([this] { ScheduleLoop(); });
        }
    }
    m_jobWake.notify_all();
}

std::vector<CAlarmOutlet::Message> CAlarmOutlet::TakeDue(Clock::time_point now, Clock::time_point& next)
{
    std::vector<std::pair<tagAlarmRequest, uint64_t>> due;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        next = now + kIdleWait;
        for (tagJob& job : m_jobs)
        {
            uint64_t reached = now < job.start ? 0 : 1 + (now - job.start) / job.interval;
            if (job.total != 0 && reached > job.total)
            {
                reached = job.total;
            }
            for (; job.sent < reached; ++job.sent)
            {
                due.emplace_back(job.request, job.sent);
            }
            next = std::min(next, job.start + job.interval * static_cast<Clock::rep>(job.sent));
        }
        m_jobs.erase(std::remove_if(m_jobs.begin(), m_jobs.end(),
                                    [](const tagJob& job)
                                    { return job.total != 0 && job.sent >= job.total; }),
                     m_jobs.end());
    }
    // Built outside the lock: building reads the device's live serial.
    std::vector<Message> messages;
    for (const auto& entry : due)
    {
        messages.push_back(Build(entry.first, entry.second));
    }
    return messages;
}

void CAlarmOutlet::ScheduleLoop()
{
    for (;;)
    {
        Clock::time_point next;
        Push(TakeDue(Clock::now(), next));
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_stop)
        {
            return;
        }
        m_jobWake.wait_until(lock, next);
        if (m_stop)
        {
            return;
        }
    }
}

std::string AlarmCommand(CSimDevice& device, const std::vector<std::string>& args)
{
    tagAlarmRequest request;
    std::string error;
    if (!ParseAlarmRequest(args, request, error))
    {
        return "error " + error;
    }
    error = device.Alarms().Raise(request);
    if (!error.empty())
    {
        return "error " + error;
    }
    return "ok " + std::to_string(device.Alarms().ArmedLinkCount());
}

std::string ArmedCommand(CSimDevice& device, const std::vector<std::string>&)
{
    return "ok " + std::to_string(device.Alarms().ArmedLinkCount());
}
} // namespace DevSim
