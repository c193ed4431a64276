#include "module/Public/BaseThread.h"
#include "module/Public/Error.h"
#include "module/Public/ErrorImpl.h"
#include "module/Public/ErrorImplMgr.h"
#include "module/Public/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

using namespace Dizid;

namespace
{
// A worker whose steps are scripted by the test.
class ScriptedWorker : public CBaseThread
{
public:
    ~ScriptedWorker() override { EndThread(); }

    std::function<bool()> m_init = [] { return true; };
    std::function<bool(int)> m_run = [](int)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return true;
    };
    std::atomic<int> m_inits{0};
    std::atomic<int> m_runs{0};
    std::atomic<int> m_exits{0};
    std::atomic<int> m_idSeenInRun{0};

protected:
    bool InitInstance() override
    {
        ++m_inits;
        return m_init();
    }
    bool Run() override
    {
        m_idSeenInRun = GetThreadId();
        return m_run(++m_runs);
    }
    void ExitInstance() override { ++m_exits; }
};

// Records what the worker base offers to the process's error sinks.
class CollectingSink : public CErrorImpl
{
public:
    bool Receive(const CError* error) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_errors.push_back(*error);
        return true;
    }
    std::vector<CError> Errors()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_errors;
    }

private:
    std::mutex m_mutex;
    std::vector<CError> m_errors;
};

bool WaitFor(const std::function<bool()>& condition)
{
    for (int i = 0; i < 500 && !condition(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

class BaseThread : public ::testing::Test
{
protected:
    void SetUp() override { CSingleton<CErrorImplMgr>::Instance()->AddErrorImpl(&m_sink); }
    void TearDown() override { CSingleton<CErrorImplMgr>::Instance()->DelErrorImpl(&m_sink); }

    CollectingSink m_sink;
    ScriptedWorker m_worker;
};

TEST_F(BaseThread, EndWithoutStartReturnsZero)
{
    EXPECT_EQ(m_worker.EndThread(), 0);
}

TEST_F(BaseThread, RunsUntilAskedToStopThenCleansUpOnTheWorker)
{
    ASSERT_TRUE(m_worker.BeginThread());
    EXPECT_FALSE(m_worker.BeginThread()); // already running
    ASSERT_TRUE(WaitFor([&] { return m_worker.m_runs >= 3; }));
    EXPECT_NE(m_worker.m_idSeenInRun.load(), 0);
    EXPECT_NE(m_worker.m_idSeenInRun.load(), DOD_Thread_GetSelfId());

    EXPECT_EQ(m_worker.EndThread(), 0);
    EXPECT_EQ(m_worker.m_exits.load(), 1);
    EXPECT_EQ(m_worker.m_inits.load(), 1);
    EXPECT_EQ(m_worker.EndThread(), 0);
}

// Stopping waits for the Run() in progress and calls none after it.
TEST_F(BaseThread, EndDuringASleepingRunWaitsForItAndRunsNoMore)
{
    std::atomic<bool> inRun{false};
    m_worker.m_run = [&](int)
    {
        inRun = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return true;
    };
    ASSERT_TRUE(m_worker.BeginThread());
    ASSERT_TRUE(WaitFor([&] { return inRun.load(); }));
    EXPECT_EQ(m_worker.EndThread(), 0);
    const int runs = m_worker.m_runs;
    EXPECT_EQ(m_worker.m_exits.load(), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(m_worker.m_runs.load(), runs);
}

TEST_F(BaseThread, FailedStartUpNeverRunsAndCleansUpOnce)
{
    m_worker.m_init = [] { return false; };
    EXPECT_FALSE(m_worker.BeginThread());
    EXPECT_EQ(m_worker.m_runs.load(), 0);
    EXPECT_EQ(m_worker.m_exits.load(), 1);
    EXPECT_EQ(m_worker.EndThread(), 0);

    m_worker.m_init = [] { return true; };
    EXPECT_TRUE(m_worker.BeginThread());
}

// A worker that finished by itself is idle again and can be started anew.
TEST_F(BaseThread, WorkerFinishingOnItsOwnCanBeRestarted)
{
    m_worker.m_run = [](int) { return false; };
    m_worker.BeginThread();
    ASSERT_TRUE(WaitFor([&] { return m_worker.m_exits == 1; }));
    EXPECT_EQ(m_worker.m_runs.load(), 1);

    m_worker.m_run = [](int call) { return call < 4; };
    m_worker.BeginThread();
    ASSERT_TRUE(WaitFor([&] { return m_worker.m_exits == 2; }));
    EXPECT_EQ(m_worker.m_runs.load(), 4);
    EXPECT_EQ(m_worker.EndThread(), 0);
}

// An error thrown by a step releases the starter, reaches the sinks and skips the clean-up step.
TEST_F(BaseThread, FatalErrorsEndTheWorkerAndReachTheSinks)
{
    struct Case
    {
        const char* name;
        bool inInit;
        std::function<void()> raise;
        int level1, level2;
    };
    const std::vector<Case> cases = {
        {"CError in start-up", true, [] { throw CError(CError::DatabaseFailed, "no table", 1); }, 3, 1},
        {"CError in run", false, [] { throw CError(CError::UnknownEnumValue, "bad type", 0); }, 2, 0},
        {"out of memory in run", false, [] { throw std::bad_alloc(); }, 6, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScriptedWorker worker;
        CollectingSink sink;
        CSingleton<CErrorImplMgr>::Instance()->AddErrorImpl(&sink);
        if (c.inInit)
            worker.m_init = [&]
            {
                c.raise();
                return true;
            };
        else
            worker.m_run = [&](int) -> bool
            {
                c.raise();
                return true;
            };

        const bool started = worker.BeginThread();
        if (c.inInit)
        {
            EXPECT_FALSE(started); // a failing Run() may or may not have ended before the return
        }
        ASSERT_TRUE(WaitFor([&] { return !sink.Errors().empty(); }));
        EXPECT_EQ(worker.EndThread(), 0);
        CSingleton<CErrorImplMgr>::Instance()->DelErrorImpl(&sink);

        const std::vector<CError> errors = sink.Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].GetErrorLevel1(), c.level1);
        EXPECT_EQ(errors[0].GetErrorLevel2(), c.level2);
        EXPECT_EQ(worker.m_exits.load(), 0);
    }
    EXPECT_EQ(m_sink.Errors().size(), 3u);
}

TEST_F(BaseThread, StartUpErrorLeavesTheObjectRestartable)
{
    bool failing = true;
    m_worker.m_init = [&]
    {
        if (failing)
            throw CError(CError::DataInconsistent, "bad row", 0);
        return true;
    };
    EXPECT_FALSE(m_worker.BeginThread());
    failing = false;
    EXPECT_TRUE(m_worker.BeginThread());
    EXPECT_EQ(m_worker.EndThread(), 0);
    EXPECT_EQ(m_worker.m_exits.load(), 1);
}
} // namespace
