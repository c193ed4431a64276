// The start-up log-in worker over a list of the test's own: pass timing on a clock of
// the test's, the caps on log-ins at once, empty positions, and stopping.
#include "StartupTestSupport.h"

#include "ui/shell/startup/LoginAllDevice.h"

#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <set>

using namespace StartupTest;
using DizidTest::WaitFor;

namespace
{
// Entries whose log-ins can be held until the test lets them go.
class CHeldTargets : public CLoginTargets
{
public:
    CHeldTargets(int count, std::set<int> empty, bool held)
        : m_count(count), m_empty(std::move(empty)), m_held(held)
    {
    }
    int Count() override { return m_count; }
    bool IsEmpty(int position) override { return m_empty.count(position) != 0; }
    void Login(int position) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_released.wait(lock, [this] { return !m_held; });
        m_loggedIn.insert(position);
    }
    void Release()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_held = false;
        }
        m_released.notify_all();
    }
    std::set<int> LoggedIn()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_loggedIn;
    }

private:
    const int m_count;
    const std::set<int> m_empty;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_held;
    std::set<int> m_loggedIn;
};

struct tagWorker
{
    CManualClock clock;
    tagCounts counts;
    CHeldTargets* targets = nullptr;
    CLoginDevice worker{&clock};

    tagWorker(CLoginDevice::CDeviceType kind, int count, std::set<int> empty, bool held)
    {
        auto list = std::make_unique<CHeldTargets>(count, std::move(empty), held);
        targets = list.get();
        EXPECT_TRUE(worker.LoginAll(kind, std::make_unique<CCountingTargets>(std::move(list), counts)));
    }
    bool Pausing()
    {
        return WaitFor([this] { return clock.PendingPauses().size() == 1; });
    }
};
} // namespace

// A pass looks at its jobs 500 ms after queueing them, then every 300 ms, and pauses a
// minute of the clock once all are done; the next pass comes only when that minute is over.
TEST(StartupLoginWorker, PassesRepeatAMinuteAfterTheLastEnded)
{
    tagWorker w(CLoginDevice::DeviceType, 5, {2}, false);
    ASSERT_TRUE(w.Pausing());
    EXPECT_EQ(w.counts.passes.load(), 1);
    EXPECT_EQ(w.targets->LoggedIn(), (std::set<int>{0, 1, 3, 4}));
    EXPECT_EQ(w.clock.PendingPauses(), std::vector<uint64_t>{60000});
    const auto waits = w.clock.Waits();
    ASSERT_GE(waits.size(), 3u);
    EXPECT_EQ(waits.front(), 500u);
    EXPECT_EQ(waits.back(), 60000u);
    for (size_t i = 1; i + 1 < waits.size(); ++i)
        EXPECT_EQ(waits[i], 300u) << i;

    w.clock.Advance(59999);
    w.clock.Advance(1);
    ASSERT_TRUE(WaitFor([&] { return w.counts.passes.load() == 2 && w.clock.PendingPauses().size() == 1; }));
    EXPECT_EQ(w.clock.PendingPauses(), std::vector<uint64_t>{120000});
    EXPECT_EQ(w.counts.logins.load(), 8);
    w.worker.StopLoginAll();
    EXPECT_FALSE(w.worker.IsStarted());
}

// Devices log in three at a time, NVRs one at a time; the pass does not end while a
// log-in is held.
TEST(StartupLoginWorker, CapsLogInsAtOnceByKind)
{
    for (const auto& [kind, cap] :
         {std::pair{CLoginDevice::DeviceType, 3}, std::pair{CLoginDevice::NVRType, 1}})
    {
        tagWorker w(kind, 9, {}, true);
        ASSERT_TRUE(WaitFor([&] { return w.counts.running.load() == cap; })) << kind;
        EXPECT_TRUE(w.clock.PendingPauses().empty());
        w.targets->Release();
        ASSERT_TRUE(w.Pausing());
        EXPECT_EQ(w.counts.peak.load(), cap) << kind;
        EXPECT_EQ(w.counts.logins.load(), 9);
    }
}

// Stopping waits for the log-ins that run, never for the ones still queued.
TEST(StartupLoginWorker, StopSkipsQueuedLogIns)
{
    tagWorker w(CLoginDevice::DeviceType, 10, {}, true);
    ASSERT_TRUE(WaitFor([&] { return w.counts.running.load() == 3; }));
    w.worker.RequestStop();
    w.targets->Release();
    w.worker.StopLoginAll();
    EXPECT_EQ(w.counts.logins.load(), 3);
    EXPECT_EQ(w.targets->LoggedIn().size(), 3u);
    w.worker.StopLoginAll(); // a second stop does nothing
    EXPECT_FALSE(w.worker.IsStarted());
}

// The decoder worker and a kind without a list log nothing in but keep their passes.
TEST(StartupLoginWorker, WorkersWithoutListPassIdle)
{
    CManualClock clock;
    CLoginAllDevice all([](CLoginDevice::CDeviceType) { return std::unique_ptr<CLoginTargets>(); }, &clock);
    all.LoginAll();
    ASSERT_EQ(all.Workers().size(), 3);
    for (CLoginDevice* worker : all.Workers())
        EXPECT_TRUE(worker->IsStarted());
    EXPECT_EQ(all.Workers()[2]->ThreadType(), QStringLiteral("Decoder"));
    ASSERT_TRUE(WaitFor([&] { return clock.PendingPauses().size() == 3; }));
    all.StopAll();
    EXPECT_TRUE(all.Workers().isEmpty());
    all.StopAll();
}
