// The alarm side of one simulated device: its armed links (connections on which a
// client opened an alarm channel), the alarms it raises on a schedule from its
// profile, and the alarms the control port asks for.  Alarms go only to armed links;
// a device with none sends nothing.
//
// Threads: each armed link is served on its connection's thread (ServeLink), which
// alone writes to that socket; one scheduler thread per device runs the timed alarms
// while any are due.  Everything shared is under m_mutex.
#pragma once

#include "AlarmMessages.h"

#include "platform/DevWire/LinkTls.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace DevSim
{
class CSimDevice;

class CAlarmOutlet
{
public:
    // Starts the device's profile schedules (they run until the outlet is destroyed).
    explicit CAlarmOutlet(const CSimDevice& device);
    ~CAlarmOutlet();
    CAlarmOutlet(const CAlarmOutlet&) = delete;
    CAlarmOutlet& operator=(const CAlarmOutlet&) = delete;

    // Sends the request's messages now (rate 0) or schedules them at its rate.  Empty,
    // or the reason the request does not fit this device.
    std::string Raise(const tagAlarmRequest& request);
    size_t ArmedLinkCount() const;
    // Sends one ready-made push frame payload to every armed link now.
    void Send(std::vector<uint8_t> push);

    // Serves one armed link on the calling (connection) thread: sends what is raised
    // until the client closes, the link is cut or the simulator stops.  fd and its
    // tls (every frame either way goes through it) stay the caller's.
    void ServeLink(int fd, DevWire::CLinkTls& tls, const std::atomic<bool>& stopping);

private:
    using Clock = std::chrono::steady_clock;
    using Message = std::shared_ptr<const std::vector<uint8_t>>;

    struct tagJob
    {
        tagAlarmRequest request;
        Clock::time_point start;
        Clock::duration interval;
        uint64_t total = 0; // 0: forever
        uint64_t sent = 0;
    };
    struct tagLink
    {
        std::deque<Message> outbox;
        uint64_t dropped = 0;
    };

    Message Build(const tagAlarmRequest& request, uint64_t n) const;
    void Push(const std::vector<Message>& messages);
    void AddJob(tagJob job);
    void ScheduleLoop();
    // Messages of every job due by now; the earliest next due time into next.
    std::vector<Message> TakeDue(Clock::time_point now, Clock::time_point& next);

    const CSimDevice& m_device;
    mutable std::mutex m_mutex;
    std::condition_variable m_linkWake;
    std::condition_variable m_jobWake;
    std::list<tagLink*> m_links;
    std::vector<tagJob> m_jobs;
    std::thread m_scheduler;
    bool m_stop = false;
};

// Control-port commands "alarm <device> <kind> [options]" and "armed <device>".
std::string AlarmCommand(CSimDevice& device, const std::vector<std::string>& args);
std::string ArmedCommand(CSimDevice& device, const std::vector<std::string>& args);
} // namespace DevSim
