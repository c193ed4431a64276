#include "module/Playback/Private/ClipsBuffer.h"

#include <algorithm>
#include <cstring>

namespace Dizid
{

CClipsBuffer::CClipsBuffer(std::size_t capacity) : m_data(capacity, 0) {}

void CClipsBuffer::Append(const unsigned char* data, std::size_t length)
{
    const std::size_t capacity = m_data.size();
    if (capacity == 0 || data == nullptr || length == 0)
        return;
    if (length >= capacity)
    {
        // Only the tail survives: it fills the buffer exactly.
        std::memcpy(m_data.data(), data + (length - capacity), capacity);
        m_end = 0;
        m_size = capacity;
        return;
    }
    const std::size_t first = std::min(length, capacity - m_end);
    std::memcpy(m_data.data() + m_end, data, first);
    std::memcpy(m_data.data(), data + first, length - first);
    m_end = (m_end + length) % capacity;
    m_size = std::min(capacity, m_size + length);
}

void CClipsBuffer::Clear()
{
    m_end = 0;
    m_size = 0;
}

void CClipsBuffer::CopyOut(std::vector<uint8_t>& out) const
{
    out.resize(m_size);
    if (m_size == 0)
        return;
    const std::size_t capacity = m_data.size();
    const std::size_t start = (m_end + capacity - m_size) % capacity;
    const std::size_t first = std::min(m_size, capacity - start);
    std::memcpy(out.data(), m_data.data() + start, first);
    std::memcpy(out.data() + first, m_data.data(), m_size - first);
}

} // namespace Dizid
