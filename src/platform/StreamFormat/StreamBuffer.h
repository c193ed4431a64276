// A bounded byte queue between the thread that receives stream data and the
// thread that demuxes it: the player port's source buffer.  It knows when the
// oldest byte waiting came in, so that a reader behind can tell by how much.
//
// Thread contract: any number of writers and one reader; every method may be
// called from any thread.  Write never blocks; Read blocks until data, the end
// mark or an abort.
#pragma once

#include "platform/StreamFormat/ByteSource.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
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

    // For a reader with more to do than read (a live port's one thread also shows its pictures):
    // while Read waits for data it calls hook on the reader's thread, as it begins to wait, at the
    // time the hook last returned (time_point::max(): none) and after each Poke.
    using WaitHook = std::function<std::chrono::steady_clock::time_point()>;
    void SetWaitHook(WaitHook hook);
    // Has a waiting reader call its hook (the next time it waits, when it waits on none now).
    void Poke();

    std::size_t Size() const;
    std::size_t Capacity() const { return m_capacity; }
    // How long the oldest byte not read yet has waited (zero when none waits), to within the
    // time writes are grouped by (kArrivalGrouping).
    std::chrono::steady_clock::duration OldestWait() const;

    static constexpr std::chrono::milliseconds kArrivalGrouping{20};

private:
    // When the bytes up to end (counted from the first byte ever written) came in.
    struct tagArrival
    {
        std::uint64_t end;
        std::chrono::steady_clock::time_point at;
    };
    static constexpr std::size_t kMostArrivals = 256;

    void NoteArrivalLocked(std::chrono::steady_clock::time_point now);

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
    WaitHook m_hook;
    bool m_poked = false;
    std::uint64_t m_written = 0;       // bytes ever written
    std::uint64_t m_read = 0;          // bytes ever read or dropped
    std::deque<tagArrival> m_arrivals; // of the bytes waiting, oldest first; at most kMostArrivals
};

} // namespace StreamFormat
