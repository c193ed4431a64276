// Where a demuxer reads stream data from.
#pragma once

#include <cstddef>
#include <cstdint>

namespace StreamFormat
{

class CByteSource
{
public:
    virtual ~CByteSource() = default;

    // Up to size bytes into buffer.  Returns the count (> 0), 0 at the end of
    // the data, or a negative value when reading was aborted.  May block until
    // data arrive; called on the demuxer's thread only.
    virtual int Read(std::uint8_t* buffer, int size) = 0;
};

// A source over bytes that stay valid while it is used.
class CMemorySource : public CByteSource
{
public:
    CMemorySource(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    int Read(std::uint8_t* buffer, int size) override
    {
        const std::size_t left = m_size - m_pos;
        const std::size_t count =
            left < static_cast<std::size_t>(size) ? left : static_cast<std::size_t>(size);
        for (std::size_t i = 0; i < count; ++i)
            buffer[i] = m_data[m_pos + i];
        m_pos += count;
        return static_cast<int>(count);
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

} // namespace StreamFormat
