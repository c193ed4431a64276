// Decoded pictures and sound between a port's decoding thread and its display
// thread, in decoding-output order, with the display buffer as its bound.
//
// Frames travel as AVFrame shells that are reused (the shells' buffers belong
// to the decoder's pools), so the steady state allocates nothing.  A shell given
// back keeps its picture until the producer lets it go (ReleaseReturned): the
// picture's references were made on the decoding thread and are freed there
// too, where the allocator keeps them in the thread's own cache instead of
// handing them across threads under the arena's lock.
//
// Thread contract: one producer (decoding thread), one consumer (display
// thread); Clear, Wake, SetVideoLimit and Abort from any thread.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

struct AVFrame;

namespace Vudove
{

enum class EQueuedKind
{
    Video,
    Audio,
    End, // the source ended (file end)
};

struct tagQueuedItem
{
    EQueuedKind kind = EQueuedKind::End;
    AVFrame* frame = nullptr; // null for End
    std::int64_t mediaUs = 0;
    std::int64_t wallUs = -1;
    std::chrono::steady_clock::time_point queuedAt{}; // set by Push
};

class CFrameQueue
{
public:
    enum class EPush
    {
        Queued,
        Cleared, // the queue was cleared or aborted meanwhile: the item was not taken
        Full,    // no room, and the caller would not wait for it: the item (and its shell) is still its
    };

    // dropped, when given, counts the video pictures dropped to make room (real time).
    explicit CFrameQueue(unsigned videoLimit, std::atomic<std::uint64_t>* dropped = nullptr);
    ~CFrameQueue();
    CFrameQueue(const CFrameQueue&) = delete;
    CFrameQueue& operator=(const CFrameQueue&) = delete;

    // Producer.  A shell to receive a frame into; give it back with Recycle when
    // it is not pushed.
    AVFrame* AcquireShell();
    // Lets go of the pictures of the shells given back since the last call, so that their
    // buffers return to the decoder's pools before it asks them for the next picture.
    void ReleaseReturned();
    // Waits while the bound is reached, or drops the oldest item of the kind
    // when dropOldest (real time).  Refused (Cleared) when the queue was cleared
    // since generation (the item belongs to data before a seek or reset); a
    // refused item's shell is recycled here.
    // mayWait false: Full instead of waiting (a producer that is its own consumer makes room itself).
    EPush Push(const tagQueuedItem& item, bool dropOldest, std::uint64_t generation, bool mayWait = true);

    // Consumer.
    bool PeekFront(tagQueuedItem& item) const; // item's frame must not be used
    bool PopFront(tagQueuedItem& item);        // the consumer owns the shell until Recycle
    void Recycle(AVFrame* shell);

    // Waits until something changed since version (a new front item, clear, wake) or the
    // deadline; a push behind the front item counts as a change but does not wake a waiter.
    std::uint64_t Version() const;
    template <class Clock, class Duration>
    void WaitChange(std::uint64_t version, const std::chrono::time_point<Clock, Duration>& deadline)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_until(lock, deadline, [&] { return m_version != version; });
    }
    void WaitChange(std::uint64_t version);

    void SetVideoLimit(unsigned limit);
    // At most this many bytes of pictures wait (at least one picture; 0: no byte bound).  Past
    // it the producer waits, also in real time, so that the pictures of a large stream wait as
    // compressed data instead.
    void SetVideoBytesLimit(std::size_t bytes);
    void Clear();
    void Wake();
    void Abort();
    std::uint64_t Generation() const; // counts clears

private:
    static constexpr unsigned kAudioLimit = 64;

    void ChangedLocked();
    void DropOldestLocked(EQueuedKind kind);
    unsigned CountLocked(EQueuedKind kind) const;
    unsigned HeldLimitLocked(const tagQueuedItem& item) const;
    void RecycleLocked(AVFrame* shell);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;  // the consumer's wake-up
    std::condition_variable m_space;    // the producer's wake-up
    std::vector<tagQueuedItem> m_items; // oldest first; a few dozen at most
    std::vector<AVFrame*> m_shells;     // free shells
    std::vector<AVFrame*> m_returned;   // given back, still holding their pictures
    std::vector<AVFrame*> m_releasing;  // the producer's, while it lets go of them
    unsigned m_videoLimit;
    std::size_t m_videoBytesLimit = 0;
    std::atomic<std::uint64_t>* m_pDropped;
    unsigned m_videoCount = 0;
    unsigned m_audioCount = 0;
    std::uint64_t m_version = 0;
    std::uint64_t m_generation = 0;
    bool m_aborted = false;
};

} // namespace Vudove
