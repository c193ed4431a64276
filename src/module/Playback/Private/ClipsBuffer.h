// The most recent bytes fed to a file-mode player port, newest last, so that a
// clip can start from data played shortly before it was asked for.
//
// A ring: appending never moves the bytes already held.  Before the buffer has
// been filled once, only what was appended counts (the older part reads as
// absent rather than as zeros).
// Threads: none of its own; the port guards it with its clip mutex.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Dizid
{

class CClipsBuffer
{
public:
    explicit CClipsBuffer(std::size_t capacity);

    // Keeps the last Capacity() bytes of what was held and of data.
    void Append(const unsigned char* data, std::size_t length);
    // Forgets everything (the port stopped).
    void Clear();

    std::size_t Capacity() const { return m_data.size(); }
    std::size_t Size() const { return m_size; }
    // Copies the bytes held, oldest first, into out (replacing its contents).
    void CopyOut(std::vector<uint8_t>& out) const;

private:
    std::vector<uint8_t> m_data;
    std::size_t m_end = 0; // where the next byte goes
    std::size_t m_size = 0;
};

} // namespace Dizid
