#include "platform/Vudove/FrameQueue.h"

extern "C"
{
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
}

#include <algorithm>
#include <limits>

namespace Vudove
{

CFrameQueue::CFrameQueue(unsigned videoLimit, std::atomic<std::uint64_t>* dropped)
    : m_videoLimit(videoLimit), m_pDropped(dropped)
{
    m_items.reserve(videoLimit + kAudioLimit + 2);
    m_returned.reserve(videoLimit + kAudioLimit + 2);
    m_releasing.reserve(videoLimit + kAudioLimit + 2);
}

CFrameQueue::~CFrameQueue()
{
    for (tagQueuedItem& item : m_items)
        av_frame_free(&item.frame);
    for (AVFrame*& shell : m_shells)
        av_frame_free(&shell);
    for (AVFrame*& shell : m_returned)
        av_frame_free(&shell);
}

AVFrame* CFrameQueue::AcquireShell()
{
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_shells.empty())
            {
                AVFrame* shell = m_shells.back();
                m_shells.pop_back();
                return shell;
            }
            if (m_returned.empty())
                break;
        }
        ReleaseReturned();
    }
    return av_frame_alloc();
}

void CFrameQueue::ReleaseReturned()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_returned.empty())
            return;
        m_returned.swap(m_releasing);
    }
    for (AVFrame* shell : m_releasing)
        av_frame_unref(shell);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_shells.insert(m_shells.end(), m_releasing.begin(), m_releasing.end());
    m_releasing.clear();
}

void CFrameQueue::Recycle(AVFrame* shell)
{
    if (!shell)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    RecycleLocked(shell);
}

void CFrameQueue::RecycleLocked(AVFrame* shell)
{
    m_returned.push_back(shell);
}

unsigned CFrameQueue::CountLocked(EQueuedKind kind) const
{
    return kind == EQueuedKind::Video ? m_videoCount : (kind == EQueuedKind::Audio ? m_audioCount : 0);
}

unsigned CFrameQueue::HeldLimitLocked(const tagQueuedItem& item) const
{
    constexpr unsigned kUnbound = std::numeric_limits<unsigned>::max();
    if (item.kind != EQueuedKind::Video || item.frame == nullptr || m_videoBytesLimit == 0)
        return kUnbound;
    const int bytes = av_image_get_buffer_size(static_cast<AVPixelFormat>(item.frame->format),
                                               item.frame->width, item.frame->height, 1);
    if (bytes <= 0)
        return kUnbound;
    return static_cast<unsigned>(
        std::max<std::size_t>(1, m_videoBytesLimit / static_cast<std::size_t>(bytes)));
}

void CFrameQueue::SetVideoBytesLimit(std::size_t bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_videoBytesLimit = bytes;
    m_space.notify_all();
}

CFrameQueue::EPush CFrameQueue::Push(const tagQueuedItem& item, bool dropOldest, std::uint64_t generation,
                                     bool mayWait)
{
    const auto queuedAt = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(m_mutex);
    const unsigned limit = item.kind == EQueuedKind::Audio ? kAudioLimit : m_videoLimit;
    const unsigned held = std::min(limit, HeldLimitLocked(item));
    const AVFrame* frontBefore = m_items.empty() ? nullptr : m_items.front().frame;
    if (dropOldest)
    {
        while (m_generation == generation && CountLocked(item.kind) >= limit)
            DropOldestLocked(item.kind);
    }
    const auto hasRoom = [&]
    { return m_aborted || m_generation != generation || CountLocked(item.kind) < held; };
    if (!mayWait && !hasRoom())
        return EPush::Full;
    m_space.wait(lock, hasRoom);
    if (m_aborted || m_generation != generation)
    {
        if (item.frame)
            RecycleLocked(item.frame);
        return EPush::Cleared;
    }
    m_items.push_back(item);
    m_items.back().queuedAt = queuedAt;
    m_videoCount += item.kind == EQueuedKind::Video;
    m_audioCount += item.kind == EQueuedKind::Audio;
    ++m_version;
    // The consumer decides by the front item alone: an item queued behind it changes nothing it
    // waits for, so it is not woken (one wake-up less per picture).  It is woken after the lock
    // is given back, so that it does not wake only to wait for the lock.
    const bool wake = m_items.front().frame != frontBefore || m_items.size() == 1;
    lock.unlock();
    if (wake)
        m_changed.notify_all();
    return EPush::Queued;
}

void CFrameQueue::DropOldestLocked(EQueuedKind kind)
{
    for (auto it = m_items.begin(); it != m_items.end(); ++it)
        if (it->kind == kind)
        {
            RecycleLocked(it->frame);
            m_items.erase(it);
            if (kind == EQueuedKind::Video && m_pDropped != nullptr)
                ++*m_pDropped;
            m_videoCount -= kind == EQueuedKind::Video;
            m_audioCount -= kind == EQueuedKind::Audio;
            return;
        }
}

bool CFrameQueue::PeekFront(tagQueuedItem& item) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_items.empty())
        return false;
    item = m_items.front();
    return true;
}

bool CFrameQueue::PopFront(tagQueuedItem& item)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_items.empty())
        return false;
    item = m_items.front();
    m_items.erase(m_items.begin());
    m_videoCount -= item.kind == EQueuedKind::Video;
    m_audioCount -= item.kind == EQueuedKind::Audio;
    m_space.notify_all();
    return true;
}

std::uint64_t CFrameQueue::Version() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_version;
}

void CFrameQueue::WaitChange(std::uint64_t version)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [&] { return m_version != version; });
}

void CFrameQueue::ChangedLocked()
{
    ++m_version;
    m_changed.notify_all();
}

void CFrameQueue::SetVideoLimit(unsigned limit)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_videoLimit = limit;
    m_space.notify_all();
}

void CFrameQueue::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (tagQueuedItem& item : m_items)
        if (item.frame)
            RecycleLocked(item.frame);
    m_items.clear();
    m_videoCount = m_audioCount = 0;
    ++m_generation;
    m_space.notify_all();
    ChangedLocked();
}

void CFrameQueue::Wake()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ChangedLocked();
}

void CFrameQueue::Abort()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_aborted = true;
    m_space.notify_all();
    ChangedLocked();
}

std::uint64_t CFrameQueue::Generation() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_generation;
}

} // namespace Vudove
