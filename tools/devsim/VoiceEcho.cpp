// The delayed echo of a talk.
#include "VoiceEcho.h"

#include "platform/DevWire/WireSocket.h"

namespace DevSim
{
namespace
{
constexpr unsigned kSendTimeoutMs = 1000;
// More than this waiting means the client stopped reading: the oldest blocks go.
constexpr size_t kMaxQueuedBlocks = 500;
} // namespace

CVoiceEcho::CVoiceEcho(int fd, DevWire::CLinkTls& tls, std::mutex& sendMutex, tagVoiceCounters& counters)
    : m_fd(fd), m_tls(tls), m_sendMutex(sendMutex), m_counters(counters), m_thread([this] { Run(); })
{
}

CVoiceEcho::~CVoiceEcho()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void CVoiceEcho::Push(const uint8_t* bytes, size_t size)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_blocks.size() >= kMaxQueuedBlocks)
        {
            m_blocks.pop_front();
        }
        m_blocks.push_back(
            {std::chrono::steady_clock::now() + std::chrono::milliseconds(kDelayMs), {bytes, bytes + size}});
    }
    m_wake.notify_all();
}

void CVoiceEcho::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping)
    {
        if (m_blocks.empty())
        {
            m_wake.wait(lock, [this] { return m_stopping || !m_blocks.empty(); });
            continue;
        }
        const auto due = m_blocks.front().due;
        if (m_wake.wait_until(lock, due, [this] { return m_stopping; }))
        {
            break;
        }
        tagBlock block = std::move(m_blocks.front());
        m_blocks.pop_front();
        lock.unlock();
        DevWire::IoStatus sent;
        {
            std::lock_guard<std::mutex> send(m_sendMutex);
            sent = DevWire::SendFrame(m_fd, &m_tls, DevWire::kTalkAudio, 0, block.bytes,
                                      DevWire::DeadlineIn(kSendTimeoutMs));
        }
        lock.lock();
        if (sent != DevWire::IoStatus::Ok)
        {
            break;
        }
        m_counters.echoedBytes += block.bytes.size();
    }
}
} // namespace DevSim
