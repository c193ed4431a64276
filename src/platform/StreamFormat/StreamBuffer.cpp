#include "platform/StreamFormat/StreamBuffer.h"

#include <algorithm>
#include <cstring>

namespace StreamFormat
{

CStreamBuffer::CStreamBuffer(std::size_t capacity)
    : m_storage(new std::uint8_t[capacity]), m_capacity(capacity)
{
}

bool CStreamBuffer::Write(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return true;
    const auto now = std::chrono::steady_clock::now();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::size_t capacity = m_capacity;
        if (size > capacity - m_size)
            return false;
        std::size_t tail = (m_head + m_size) % capacity;
        const std::size_t first = std::min(size, capacity - tail);
        std::memcpy(&m_storage[tail], data, first);
        std::memcpy(&m_storage[0], data + first, size - first);
        m_size += size;
        m_written += size;
        NoteArrivalLocked(now);
    }
    m_dataReady.notify_one();
    return true;
}

int CStreamBuffer::Read(std::uint8_t* buffer, int size)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    bool hooked = false; // the hook ran since this wait began
    auto due = std::chrono::steady_clock::time_point::max();
    while (!m_abort && m_size == 0 && !m_end)
    {
        if (!m_hook)
        {
            m_dataReady.wait(lock);
            continue;
        }
        if (!hooked || m_poked || std::chrono::steady_clock::now() >= due)
        {
            hooked = true;
            m_poked = false;
            const WaitHook hook = m_hook; // may be cleared meanwhile
            lock.unlock();
            due = hook();
            lock.lock();
            continue;
        }
        if (due == std::chrono::steady_clock::time_point::max())
            m_dataReady.wait(lock);
        else
            m_dataReady.wait_until(lock, due);
    }
    if (m_abort)
        return -1;
    if (m_size == 0 || size <= 0)
        return 0;
    const std::size_t capacity = m_capacity;
    const std::size_t count = std::min(static_cast<std::size_t>(size), m_size);
    const std::size_t first = std::min(count, capacity - m_head);
    std::memcpy(buffer, &m_storage[m_head], first);
    std::memcpy(buffer + first, &m_storage[0], count - first);
    m_size -= count;
    m_read += count;
    while (!m_arrivals.empty() && m_arrivals.front().end <= m_read)
        m_arrivals.pop_front();
    // Emptied: the next data go to the start again, so that a stream read as fast as it comes
    // keeps to the first bytes of the buffer (which stay in the cache) instead of going round it.
    m_head = m_size == 0 ? 0 : (m_head + count) % capacity;
    return static_cast<int>(count);
}

void CStreamBuffer::MarkEnd()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_end = true;
    }
    m_dataReady.notify_all();
}

void CStreamBuffer::Abort()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_abort = true;
    }
    m_dataReady.notify_all();
}

void CStreamBuffer::SetWaitHook(WaitHook hook)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hook = std::move(hook);
    m_poked = false;
}

void CStreamBuffer::Poke()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_poked = true;
    }
    m_dataReady.notify_all();
}

void CStreamBuffer::ClearAbort()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_abort = false;
}

void CStreamBuffer::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_head = 0;
    m_size = 0;
    m_end = false;
    m_read = m_written;
    m_arrivals.clear();
}

// Writes close together share one mark (the earliest time): a picture's data come in pieces.
// Past the bound, the newest mark takes the rest: those bytes then look older than they are.
void CStreamBuffer::NoteArrivalLocked(std::chrono::steady_clock::time_point now)
{
    if (!m_arrivals.empty() &&
        (m_arrivals.size() >= kMostArrivals || now - m_arrivals.back().at < kArrivalGrouping))
        m_arrivals.back().end = m_written;
    else
        m_arrivals.push_back({m_written, now});
}

std::chrono::steady_clock::duration CStreamBuffer::OldestWait() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_size == 0 || m_arrivals.empty())
        return std::chrono::steady_clock::duration::zero();
    return std::chrono::steady_clock::now() - m_arrivals.front().at;
}

std::size_t CStreamBuffer::Size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_size;
}

} // namespace StreamFormat
