#include "platform/DOD/DOD.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

namespace
{
// Jobs that hold on until the gate opens, counting how many run at once.
struct tagGate
{
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::atomic<int> running{0};
    std::atomic<int> peak{0};
    std::atomic<int> finished{0};
};

int HeldJob(void* param)
{
    auto* gate = static_cast<tagGate*>(param);
    const int now = gate->running.fetch_add(1) + 1;
    int seen = gate->peak.load();
    while (now > seen && !gate->peak.compare_exchange_weak(seen, now))
    {
    }
    {
        std::unique_lock<std::mutex> lock(gate->mutex);
        gate->opened.wait(lock, [gate] { return gate->open; });
    }
    gate->running.fetch_sub(1);
    gate->finished.fetch_add(1);
    return 0;
}

void Open(tagGate& gate)
{
    {
        std::lock_guard<std::mutex> lock(gate.mutex);
        gate.open = true;
    }
    gate.opened.notify_all();
}
} // namespace

// The cap holds while more jobs wait than it allows, and every queued job runs by the
// time the pool is gone.
TEST(DODThreadPool, RunsAtMostTheCapAndEveryQueuedJob)
{
    for (int cap : {1, 3})
    {
        tagGate gate;
        DOD_HANDLE pool = DOD_ThreadPool_CreateEx(1, cap, 524288);
        ASSERT_NE(pool, nullptr);
        for (int i = 0; i < 12; ++i)
            ASSERT_EQ(DOD_ThreadPool_WorkEx(pool, HeldJob, &gate, 1), 0);
        ASSERT_TRUE(DizidTest::WaitFor([&] { return gate.running.load() == cap; })) << cap;
        EXPECT_EQ(gate.finished.load(), 0);
        Open(gate);
        ASSERT_EQ(DOD_ThreadPool_Destroy(pool), 0);
        EXPECT_EQ(gate.finished.load(), 12) << cap;
        EXPECT_EQ(gate.peak.load(), cap);
    }
}

TEST(DODThreadPool, RefusesBadArguments)
{
    EXPECT_EQ(DOD_ThreadPool_CreateEx(1, 0, 0), nullptr);
    EXPECT_EQ(DOD_ThreadPool_CreateEx(4, 3, 0), nullptr);
    EXPECT_EQ(DOD_ThreadPool_WorkEx(nullptr, HeldJob, nullptr, 1), -1);
    DOD_HANDLE pool = DOD_ThreadPool_CreateEx(1, 1, 0);
    EXPECT_EQ(DOD_ThreadPool_WorkEx(pool, nullptr, nullptr, 1), -1);
    EXPECT_EQ(DOD_ThreadPool_Destroy(pool), 0);
}
