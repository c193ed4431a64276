// A bounded byte queue between the thread that receives stream data and the
// thread that demuxes it: the player port's source buffer.
//
// Thread contract: any number of writers and one reader; every method may be
// called from any thread.  Write never blocks; Read blocks until data, the end
// mark or an abort.
#pragma once

#include "platform/StreamFormat/ByteSource.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

namespace StreamFormat
{

class CStreamBuffer : public CByteSource
{
public:
    explicit CStreamBuffer(std::size_t capacity);

    // Takes all size bytes, or none when they do not fit (false).
    bool Write(const std::uint8_t* data, std::size_t size);

    // Blocks until at least one byte, the end mark (0) or an abort (-1).
    int Read(std::uint8_t* buffer, int size) override;

    // No more data will come: Read returns what is left, then 0.
    void MarkEnd();
    // Wakes the reader with -1 until ClearAbort; data stay.
    void Abort();
    void ClearAbort();
    // Drops every byte held and the end mark.
    void Reset();

    std::size_t Size() const;
    std::size_t Capacity() const { return m_capacity; }

private:
    // Left uninitialised: only the pages a stream reaches are ever touched (a stream read as
    // fast as it comes stays in the first ones), so opening a port costs no zero-fill of it all.
    std::unique_ptr<std::uint8_t[]> m_storage;
    std::size_t m_capacity;
    mutable std::mutex m_mutex;
    std::condition_variable m_dataReady;
    std::size_t m_head = 0; // next byte to read
    std::size_t m_size = 0;
    bool m_end = false;
    bool m_abort = false;
};

} // namespace StreamFormat
