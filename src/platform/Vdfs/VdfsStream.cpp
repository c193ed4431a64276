#include "platform/Vdfs/VdfsStream.h"
#include "platform/DOD/DOD.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>

namespace VdfsPrivate
{

namespace
{
constexpr std::size_t kChunkBytes = 32 * kPacketSize;
// How far the recorded pace may run ahead of the clock, so that the player never starves.
constexpr double kLeadSeconds = 3.0;
constexpr auto kMaxWait = std::chrono::milliseconds(100);

std::atomic<std::uint64_t> g_pausedWaits{0};
std::atomic<std::uint64_t> g_creditWaits{0};
std::atomic<int> g_running{0};
} // namespace

tagStreamCounts StreamCounts()
{
    return {g_pausedWaits.load(), g_creditWaits.load(), g_running.load()};
}

CVdfsStream::CVdfsStream(int handle, const std::uint8_t* header, std::vector<tagSpanPart> parts,
                         VDFS_DATA_CALLBACK callback, void* user)
    : m_handle(handle), m_parts(std::move(parts)), m_callback(callback), m_user(user)
{
    std::memcpy(m_header, header, kHeaderSize);
    long seconds = 0;
    for (const tagSpanPart& part : m_parts)
    {
        m_totalBytes += part.to - part.from;
        seconds += part.seconds;
    }
    m_recordedRate = static_cast<double>(m_totalBytes) / std::max(1L, seconds);
}

CVdfsStream::~CVdfsStream()
{
    if (m_thread.joinable())
        m_thread.detach();
}

bool CVdfsStream::Start()
{
    m_lastCredit = std::chrono::steady_clock::now();
    m_credit = kLeadSeconds * m_recordedRate;
    ++g_running;
    try
    {
        m_thread = std::thread(
            [self = shared_from_this()]
            {
                self->Run();
                --g_running;
            });
    }
    catch (const std::system_error&)
    {
        --g_running;
        return false;
    }
    return true;
}

void CVdfsStream::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (!m_thread.joinable())
        return;
    if (m_thread.get_id() == std::this_thread::get_id())
        m_thread.detach(); // the callback stopped its own stream: Run returns after it
    else
        DOD_JoinThread(m_thread);
}

void CVdfsStream::SetPaused(bool paused)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_paused = paused;
    m_lastCredit = std::chrono::steady_clock::now();
    m_wake.notify_all();
}

void CVdfsStream::SetSpeed(unsigned int kbitPerSecond)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_speedSet = true;
    m_speedRate = kbitPerSecond * 125.0;
    m_wake.notify_all();
}

void CVdfsStream::SetStep(int step)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_step = step;
    m_wake.notify_all();
}

int CVdfsStream::GetPos() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_broken)
        return VDFS_POS_BROKEN;
    if (m_done)
        return VDFS_POS_DONE;
    return static_cast<int>(
        std::min<std::uint64_t>(99, m_sentBytes * 100 / std::max<std::uint64_t>(1, m_totalBytes)));
}

void CVdfsStream::Run()
{
    m_callback(m_handle, VDFS_DATA_HEADER, m_header, kHeaderSize, m_user);
    for (const tagSpanPart& part : m_parts)
    {
        if (!SendPart(part))
            return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_done = !m_stop;
}

bool CVdfsStream::SendPart(const tagSpanPart& part)
{
    std::ifstream input(part.path, std::ios::binary);
    input.seekg(static_cast<std::streamoff>(kHeaderSize + part.from));
    std::vector<char> chunk(kChunkBytes);
    for (std::uint64_t at = part.from; at < part.to;)
    {
        const std::size_t count =
            static_cast<std::size_t>(std::min<std::uint64_t>(kChunkBytes, part.to - at));
        if (!WaitForCredit(count))
            return false;
        if (!input.read(chunk.data(), static_cast<std::streamsize>(count)))
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_broken = true;
            return false;
        }
        m_callback(m_handle, VDFS_DATA_STREAM, reinterpret_cast<unsigned char*>(chunk.data()),
                   static_cast<unsigned int>(count), m_user);
        at += count;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sentBytes += count;
        if (m_stop)
            return false;
    }
    return true;
}

double CVdfsStream::RateLocked() const
{
    if (m_speedSet)
        return m_speedRate;
    return m_recordedRate * std::ldexp(1.0, m_step);
}

bool CVdfsStream::WaitForCredit(std::size_t bytes)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        if (m_stop)
            return false;
        const auto now = std::chrono::steady_clock::now();
        const double rate = RateLocked();
        if (!m_paused && rate <= 0)
            return true; // as fast as the data can be read
        if (!m_paused)
        {
            const double elapsed = std::chrono::duration<double>(now - m_lastCredit).count();
            m_credit = std::min(m_credit + elapsed * rate, std::max(kLeadSeconds * rate, double(bytes)));
        }
        m_lastCredit = now;
        if (!m_paused && m_credit >= static_cast<double>(bytes))
        {
            m_credit -= static_cast<double>(bytes);
            return true;
        }
        ++(m_paused ? g_pausedWaits : g_creditWaits);
        m_wake.wait_for(lock, kMaxWait);
    }
}

} // namespace VdfsPrivate
