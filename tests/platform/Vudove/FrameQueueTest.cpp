// The decoded-picture queue between a port's decoder and its presenter.
#include "platform/Vudove/FrameQueue.h"

extern "C"
{
#include <libavutil/frame.h>
}

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace
{
using Vudove::CFrameQueue;
using Vudove::EQueuedKind;

// A live queue (count bound 5, dropping the oldest) with a byte bound of 4 MiB keeps at most that
// many bytes of large pictures waiting, never fewer than one: the producer waits for the
// presenter instead of holding more.  Small pictures keep the count bound and its drops.
TEST(VudoveFrameQueue, LivePicturesPastTheByteBoundWaitForThePresenter)
{
    const struct
    {
        int width;
        int height;
        unsigned held;    // pictures waiting at the end
        unsigned dropped; // of the 8 pushed
    } cases[] = {{1920, 1080, 1, 0}, {1280, 720, 3, 0}, {352, 288, 5, 3}};
    constexpr unsigned kPushed = 8;
    for (const auto& c : cases)
    {
        std::atomic<std::uint64_t> dropped{0};
        CFrameQueue queue(5, &dropped);
        queue.SetVideoBytesLimit(4u << 20);
        std::atomic<unsigned> queued{0};
        std::thread producer(
            [&]
            {
                for (unsigned i = 0; i < kPushed; ++i)
                {
                    AVFrame* frame = queue.AcquireShell();
                    frame->width = c.width;
                    frame->height = c.height;
                    frame->format = AV_PIX_FMT_YUV420P;
                    const Vudove::tagQueuedItem item{EQueuedKind::Video, frame, i * 40000, -1};
                    if (queue.Push(item, true, 0) == CFrameQueue::EPush::Queued)
                        ++queued;
                }
            });
        // Once the producer is at the bound (or done), no presenter comes: the rest is refused.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (queued.load() < (c.dropped > 0 ? kPushed : c.held) && std::chrono::steady_clock::now() < limit)
            std::this_thread::yield();
        queue.Abort();
        producer.join();
        unsigned waiting = 0;
        Vudove::tagQueuedItem item;
        while (queue.PopFront(item))
        {
            ++waiting;
            queue.Recycle(item.frame);
        }
        EXPECT_EQ(waiting, c.held) << c.width;
        EXPECT_EQ(dropped.load(), c.dropped) << c.width;
    }
}
} // namespace
