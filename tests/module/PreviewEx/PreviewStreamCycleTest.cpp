// The preview cycle over fake window previews and a clock the test moves.
#include "module/PreviewEx/PreviewStreamCycle.h"

#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

using namespace Dizid;
using DizidTest::WaitFor;

namespace
{
// Every start of a window preview, in order, and the gate a test may close to
// hold the cycle's worker inside a page change.
class CPreviewLog
{
public:
    struct tagStart
    {
        int window;
        uint32_t camera;
    };

    void Started(int window, uint32_t camera)
    {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_starts.push_back({window, camera});
            m_changed.notify_all();
            m_gateOpen.wait(lock, [this] { return m_bOpen; });
        }
    }
    void Stopped(int window)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stops.push_back(window);
    }
    // Waits for the starts of the page that begins at start number first.
    std::vector<uint32_t> Page(std::size_t first, std::size_t windows)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const bool shown = m_changed.wait_for(lock, std::chrono::seconds(5),
                                              [&] { return m_starts.size() >= first + windows; });
        std::vector<uint32_t> cameras;
        for (std::size_t i = first; shown && i < first + windows; ++i)
        {
            EXPECT_EQ(m_starts[i].window, static_cast<int>(i - first));
            cameras.push_back(m_starts[i].camera);
        }
        return cameras;
    }
    std::size_t Starts()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_starts.size();
    }
    std::vector<tagStart> AllStarts()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_starts;
    }
    std::vector<int> Stops()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_stops;
    }
    void SetGate(bool open)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bOpen = open;
        m_gateOpen.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::condition_variable m_gateOpen;
    bool m_bOpen = true;
    std::vector<tagStart> m_starts;
    std::vector<int> m_stops;
};

class CFakePreview : public CCyclePreview
{
public:
    CFakePreview(int window, CPreviewLog& log) : m_nWindow(window), m_log(log) {}
    void SetParem(const CHandle<CStream>& camera) override { m_camera = camera; }
    bool StartPreview(void*) override
    {
        m_log.Started(m_nWindow, m_camera->GetLSH());
        return true;
    }
    void StopPreview() override { m_log.Stopped(m_nWindow); }

private:
    int m_nWindow;
    CPreviewLog& m_log;
    CHandle<CStream> m_camera;
};

// A cycle whose clock the test sets; every pass of a worker with cameras reads it.
class CTestCycle : public CPreviewStreamCycle
{
public:
    ~CTestCycle() override { StopCycle(); }
    std::atomic<time_t> m_now{1000};
    mutable std::atomic<int> m_clockReads{0};

protected:
    time_t Now() const override
    {
        ++m_clockReads;
        return m_now;
    }
};

class PreviewStreamCycle : public ::testing::Test
{
protected:
    // A failed check may leave the worker held at the gate.
    void TearDown() override { m_log.SetGate(true); }

    // More cameras, keyed by their place in the list, and windows 0 .. windows-1.
    void Make(unsigned int cameras, unsigned int windows)
    {
        for (unsigned int i = 0; i < cameras; ++i)
        {
            tagStreamData row;
            row.LSH = static_cast<uint32_t>(m_objects.size());
            m_objects.push_back(std::make_unique<CStream>(row, CHandle<CChannel>(), nullptr));
            m_cameras.emplace_back(m_objects.back().get(), true);
        }
        for (unsigned int i = 0; i < windows; ++i)
        {
            m_previewObjects.push_back(std::make_unique<CFakePreview>(static_cast<int>(i), m_log));
            m_previews.push_back(m_previewObjects.back().get());
            m_windows.push_back(reinterpret_cast<void*>(static_cast<uintptr_t>(0x1000 + i)));
        }
    }
    bool Set(unsigned int interval = 20)
    {
        return m_cycle.SetParams(m_windows, m_previews, m_cameras, interval);
    }
    // Waits until a page change in progress has ended (it holds the list), so
    // that it has taken its time before the test moves the clock.
    void Settle() { m_cycle.GetAllStreams(); }
    void Advance(time_t seconds)
    {
        Settle();
        m_cycle.m_now += seconds;
    }
    // Waits until a pass that began now has ended: whatever it would change has changed.
    bool NextPass()
    {
        Settle();
        const int reads = m_cycle.m_clockReads;
        const bool passed = WaitFor([&] { return m_cycle.m_clockReads > reads; });
        Settle();
        return passed;
    }
    // Moves the clock past the interval and waits for the next page.
    std::vector<uint32_t> NextPageByTime(std::size_t& starts, std::size_t windows)
    {
        Advance(21);
        const std::vector<uint32_t> page = m_log.Page(starts, windows);
        starts += windows;
        return page;
    }

    std::vector<std::unique_ptr<CStream>> m_objects;
    std::vector<CHandle<CStream>> m_cameras;
    std::vector<std::unique_ptr<CFakePreview>> m_previewObjects;
    std::vector<CCyclePreview*> m_previews;
    std::vector<void*> m_windows;
    CPreviewLog m_log;
    CTestCycle m_cycle; // destroyed first: its worker ends before the previews go
};

using Page = std::vector<uint32_t>;

} // namespace

TEST_F(PreviewStreamCycle, ParametersAreCheckedAndFrozenWhileCycling)
{
    Make(5, 4);
    EXPECT_FALSE(m_cycle.StartCycle());
    EXPECT_FALSE(Set(19));
    EXPECT_FALSE(m_cycle.StartCycle()); // the refusal cleared the parameters
    EXPECT_TRUE(Set(20));
    EXPECT_FALSE(m_cycle.SetParams(m_windows, {m_previews.begin(), m_previews.end() - 1}, m_cameras, 20));
    EXPECT_FALSE(m_cycle.SetParams(m_windows, m_previews, {}, 20));
    EXPECT_FALSE(m_cycle.SetParams({}, {}, m_cameras, 20));
    EXPECT_TRUE(Set(30));
    EXPECT_FALSE(m_cycle.PrevCycle()); // not running
    ASSERT_TRUE(m_cycle.StartCycle());
    EXPECT_FALSE(Set(40));
    EXPECT_TRUE(m_cycle.IsStreamInCycle(m_cameras[4]));
    EXPECT_EQ(m_cycle.GetAllStreams().size(), 5u);
    m_cycle.StopCycle();
    EXPECT_FALSE(m_cycle.IsCycling());
    EXPECT_TRUE(Set(40));
}

// Five cameras in four windows: each page starts where the last ended and
// wraps around the end of the list; a step back shows the page before.
TEST_F(PreviewStreamCycle, PagesWrapAroundTheListAndStepBack)
{
    Make(5, 4);
    ASSERT_TRUE(Set());
    ASSERT_TRUE(m_cycle.StartCycle());
    std::size_t starts = 0;
    EXPECT_EQ(m_log.Page(starts, 4), (Page{0, 1, 2, 3}));
    starts += 4;
    EXPECT_EQ(NextPageByTime(starts, 4), (Page{4, 0, 1, 2}));
    EXPECT_EQ(NextPageByTime(starts, 4), (Page{3, 4, 0, 1}));
    ASSERT_TRUE(m_cycle.PrevCycle());
    EXPECT_EQ(m_log.Page(starts, 4), (Page{4, 0, 1, 2}));
    starts += 4;

    m_cycle.StopCycle();
    EXPECT_EQ(m_log.Stops().size() % 4, 0u);
    ASSERT_TRUE(m_cycle.StartCycle()); // from the first page again
    EXPECT_EQ(m_log.Page(starts, 4), (Page{0, 1, 2, 3}));
}

// Not before the interval has passed, and never with no more cameras than windows.
TEST_F(PreviewStreamCycle, PagesChangeByTimeOnlyWhenCamerasOutnumberWindows)
{
    Make(3, 4);
    ASSERT_TRUE(Set());
    ASSERT_TRUE(m_cycle.StartCycle());
    EXPECT_EQ(m_log.Page(0, 3), (Page{0, 1, 2}));
    Advance(100);
    ASSERT_TRUE(NextPass());
    EXPECT_EQ(m_log.Starts(), 3u); // window 3 stays empty, nothing moves

    m_cycle.StopCycle();
    Make(2, 0); // two more cameras: five in four windows
    m_cycle.m_now = 1000;
    ASSERT_TRUE(Set());
    ASSERT_TRUE(m_cycle.StartCycle());
    EXPECT_EQ(m_log.Page(3, 4), (Page{0, 1, 2, 3}));
    Advance(20); // exactly the interval: not yet
    ASSERT_TRUE(NextPass());
    EXPECT_EQ(m_log.Starts(), 7u);
    Advance(1);
    EXPECT_EQ(m_log.Page(7, 4), (Page{4, 0, 1, 2}));
}

// Steps asked for while a page change runs are taken together at the next pass.
TEST_F(PreviewStreamCycle, StepsBeforeTheNextPassAddUp)
{
    Make(12, 4);
    ASSERT_TRUE(Set());
    m_log.SetGate(false); // hold the worker in the first page's first start
    ASSERT_TRUE(m_cycle.StartCycle());
    ASSERT_TRUE(WaitFor([&] { return m_log.Starts() == 1; }));
    ASSERT_TRUE(m_cycle.NextCycle());
    ASSERT_TRUE(m_cycle.NextCycle());
    m_log.SetGate(true);
    EXPECT_EQ(m_log.Page(0, 4), (Page{0, 1, 2, 3}));
    EXPECT_EQ(m_log.Page(4, 4), (Page{8, 9, 10, 11})); // one page skipped

    Settle();
    m_log.SetGate(false);
    m_cycle.m_now += 21;
    ASSERT_TRUE(WaitFor([&] { return m_log.Starts() == 9; }));
    ASSERT_TRUE(m_cycle.PrevCycle());
    ASSERT_TRUE(m_cycle.NextCycle()); // together: no step at all
    m_log.SetGate(true);
    EXPECT_EQ(m_log.Page(8, 4), (Page{0, 1, 2, 3}));
    ASSERT_TRUE(NextPass()); // it took the steps
    EXPECT_EQ(m_log.Starts(), 12u);
}

TEST_F(PreviewStreamCycle, TemporaryPreviewUntilTheNextPage)
{
    Make(6, 2);
    ASSERT_TRUE(Set());
    EXPECT_FALSE(m_cycle.TemporaryPreview(m_cameras[5], m_windows[1])); // not running
    ASSERT_TRUE(m_cycle.StartCycle());
    EXPECT_EQ(m_log.Page(0, 2), (Page{0, 1}));
    EXPECT_FALSE(m_cycle.TemporaryPreview(m_cameras[5], reinterpret_cast<void*>(0x99)));
    EXPECT_FALSE(m_cycle.TemporaryPreview(CHandle<CStream>(), m_windows[1]));
    EXPECT_EQ(m_log.Starts(), 2u);
    ASSERT_TRUE(m_cycle.TemporaryPreview(m_cameras[5], m_windows[1]));
    ASSERT_EQ(m_log.Starts(), 3u);
    EXPECT_EQ(m_log.AllStarts()[2].window, 1);
    EXPECT_EQ(m_log.AllStarts()[2].camera, 5u);
    ASSERT_TRUE(m_cycle.NextCycle());
    EXPECT_EQ(m_log.Page(3, 2), (Page{2, 3})); // the list and position did not change
}

// A camera of the page shown stops its own window; the rest of the list goes on.
TEST_F(PreviewStreamCycle, RemovingCamerasFollowsThePage)
{
    Make(3, 2);
    ASSERT_TRUE(Set());
    EXPECT_FALSE(m_cycle.RemoveStream(m_cameras[0])); // not running
    ASSERT_TRUE(m_cycle.StartCycle());
    EXPECT_EQ(m_log.Page(0, 2), (Page{0, 1}));
    const std::size_t stops = m_log.Stops().size();
    ASSERT_TRUE(m_cycle.RemoveStream(m_cameras[1]));
    ASSERT_EQ(m_log.Stops().size(), stops + 1);
    EXPECT_EQ(m_log.Stops().back(), 1);
    EXPECT_FALSE(m_cycle.IsStreamInCycle(m_cameras[1]));
    ASSERT_TRUE(m_cycle.NextCycle());
    EXPECT_EQ(m_log.Page(2, 2), (Page{2, 0}));
    ASSERT_TRUE(m_cycle.InsertStream(m_cameras[1], 99)); // before the last
    EXPECT_EQ(m_cycle.GetAllStreams()[1], m_cameras[1]);
    ASSERT_TRUE(m_cycle.RemoveStream(m_cameras[0]));
    ASSERT_TRUE(m_cycle.RemoveStream(m_cameras[1]));
    ASSERT_TRUE(m_cycle.RemoveStream(m_cameras[2]));
    EXPECT_FALSE(m_cycle.IsCycling()); // emptied: the worker ended
    EXPECT_FALSE(m_cycle.RemoveStream(m_cameras[2]));
}
