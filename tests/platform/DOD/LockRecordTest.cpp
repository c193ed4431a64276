// The lock record, in a program of its own: once started it stays on for the whole process.
// The test's main thread plays the UI thread; std::threads play the workers, and a CExchange the
// device's answer.
#include "platform/DOD/DOD.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>

namespace
{
#ifdef NDEBUG
// Optimised builds leave the lock record out: nothing to start, nothing reported.
TEST(LockRecordTest, IsCompiledOutOfOptimisedBuilds)
{
    GTEST_SKIP() << "the lock record exists in debug builds only";
}
#else
int IsUi()
{
    return 1; // never asked: the thread that installs the check is the UI thread
}

class LockRecordTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new DizidTest::CTempDir;
        DodLockRecord::Start((*s_dir / "record").c_str());
        DodLockRecord::SetUiThreadCheck(&IsUi);
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    static std::string Report() { return DizidTest::ReadWholeFile(*s_dir / "record"); }
    static size_t Count(const std::string& text)
    {
        const std::string report = Report();
        size_t count = 0;
        for (size_t at = report.find(text); at != std::string::npos; at = report.find(text, at + 1))
            ++count;
        return count;
    }
    // A worker that holds a lock until the UI thread's wait was reported (or, with nothing to
    // report, until the UI thread waits for it).
    static bool ReleaseWhen(const std::string& reported)
    {
        return DizidTest::WaitFor(
            [&] {
                return reported.empty() ? DodLockRecord::UiWaits()
                                        : Report().find(reported) != std::string::npos;
            });
    }

    static DizidTest::CTempDir* s_dir;
};
DizidTest::CTempDir* LockRecordTest::s_dir = nullptr;

// Both lock kinds, held across an earlier exchange of this hold or in one right now.
TEST_F(LockRecordTest, UiThreadTakingALockHeldAcrossAnExchangeIsReportedOncePerSite)
{
    struct tagCase
    {
        const char* entry;
        bool sharedLock;
        bool inExchangeNow;
        const char* expected;
    };
    const tagCase cases[] = {
        {"DEZ_HeldAcross", false, false,
         "takes a DOD_Mutex whose holder held it across the device exchange DEZ_HeldAcross"},
        {"DEZ_InNow", false, true, "takes a DOD_Mutex whose holder is in the device exchange DEZ_InNow"},
        {"DEZ_SharedAcross", true, false,
         "takes a DOD_SharedMutex whose holder held it across the device exchange DEZ_SharedAcross"},
        {"DEZ_SharedInNow", true, true,
         "takes a DOD_SharedMutex whose holder is in the device exchange DEZ_SharedInNow"},
    };
    for (const tagCase& c : cases)
    {
        SCOPED_TRACE(c.entry);
        DOD_Mutex mutex;
        DOD_SharedMutex shared;
        // The same UI-side site twice: one report.
        for (int round = 0; round < 2; ++round)
        {
            std::promise<void> held;
            std::thread worker(
                [&]
                {
                    if (c.sharedLock)
                        shared.lock();
                    else
                        mutex.Lock();
                    bool released = false;
                    {
                        const DodLockRecord::CExchange exchange(c.entry);
                        if (c.inExchangeNow)
                        {
                            held.set_value();
                            released = ReleaseWhen(round == 0 ? c.expected : "");
                        }
                    }
                    if (!c.inExchangeNow)
                    {
                        held.set_value();
                        released = ReleaseWhen(round == 0 ? c.expected : "");
                    }
                    EXPECT_TRUE(released);
                    if (c.sharedLock)
                        shared.unlock();
                    else
                        mutex.Unlock();
                });
            held.get_future().wait();
            if (c.sharedLock)
                shared.lock_shared(); // a reader waits for the writer
            else
                mutex.Lock();
            if (c.sharedLock)
                shared.unlock_shared();
            else
                mutex.Unlock();
            worker.join();
        }
        EXPECT_EQ(Count(c.expected), 1u) << Report();
        EXPECT_NE(Report().find(std::string("-- holder (entering the exchange)")), std::string::npos);
    }
}

TEST_F(LockRecordTest, LockWhoseCurrentHoldMadeNoExchangeIsNotReported)
{
    DOD_Mutex mutex;
    std::promise<void> held;
    std::thread worker(
        [&]
        {
            {
                // An earlier hold across an exchange leaves nothing behind.
                DOD_MutexGuard earlier(mutex);
                const DodLockRecord::CExchange exchange("DEZ_EarlierHold");
            }
            {
                // An exchange made without the lock.
                const DodLockRecord::CExchange exchange("DEZ_Unlocked");
            }
            mutex.Lock();
            held.set_value();
            EXPECT_TRUE(ReleaseWhen(""));
            mutex.Unlock();
        });
    held.get_future().wait();
    mutex.Lock();
    mutex.Unlock();
    worker.join();
    EXPECT_EQ(Report().find("DEZ_EarlierHold"), std::string::npos) << Report();
    EXPECT_EQ(Report().find("DEZ_Unlocked"), std::string::npos) << Report();
}

TEST_F(LockRecordTest, JoinOfAWorkerInAnExchangeIsReportedAndOfOneOutsideNot)
{
    std::promise<void> entered;
    std::thread inExchange(
        [&]
        {
            const DodLockRecord::CExchange exchange("DEZ_JoinedInExchange");
            entered.set_value();
            EXPECT_TRUE(DizidTest::WaitFor([] { return DodLockRecord::UiWaits(); }));
        });
    entered.get_future().wait();
    DOD_JoinThread(inExchange);
    EXPECT_NE(Report().find("joins a thread that was in the device exchange DEZ_JoinedInExchange"),
              std::string::npos)
        << Report();
    EXPECT_NE(Report().find("-- joined thread"), std::string::npos);

    std::thread enters(
        []
        {
            EXPECT_TRUE(DizidTest::WaitFor([] { return DodLockRecord::UiWaits(); }));
            const DodLockRecord::CExchange exchange("DEZ_EnteredDuringJoin");
        });
    DOD_JoinThread(enters);
    EXPECT_NE(Report().find("joins a thread that enters the device exchange DEZ_EnteredDuringJoin"),
              std::string::npos)
        << Report();

    // Work without a thread of its own (a future's task), named by its owner.
    int owner = 0;
    std::promise<void> working;
    std::future<void> task =
        std::async(std::launch::async,
                   [&]
                   {
                       const DodLockRecord::CWorkFor work(&owner);
                       const DodLockRecord::CExchange exchange("DEZ_OwnersWork");
                       working.set_value();
                       EXPECT_TRUE(DizidTest::WaitFor([] { return DodLockRecord::UiWaits(); }));
                   });
    working.get_future().wait();
    {
        const DodLockRecord::CJoin join(0, &owner, &DodLockRecord::DoesWorkFor);
        task.wait();
    }
    EXPECT_NE(Report().find("joins a thread that was in the device exchange DEZ_OwnersWork"),
              std::string::npos)
        << Report();

    std::promise<void> ended;
    std::thread outside(
        [&]
        {
            {
                const DodLockRecord::CExchange exchange("DEZ_BeforeTheJoin");
            }
            ended.set_value();
            EXPECT_TRUE(DizidTest::WaitFor([] { return DodLockRecord::UiWaits(); }));
        });
    ended.get_future().wait(); // the exchange has ended before the join begins
    DOD_JoinThread(outside);
    EXPECT_EQ(Report().find("DEZ_BeforeTheJoin"), std::string::npos) << Report();
}
#endif
} // namespace
