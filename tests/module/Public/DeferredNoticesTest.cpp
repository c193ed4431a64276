// Notices kept while their thread holds an owner's lock: when they run, on which thread, and
// in which order.
#include "module/Public/DeferredNotices.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace Dizid;

namespace
{
struct tagOwner
{
    CDeferredNotices notices;
    DOD_Mutex outer{DOD_Mutex::Recursive};
    DOD_Mutex inner;
    std::vector<std::string> ran;

    // A notice that records its name and whether another thread could take the owner's locks
    // when it ran.
    std::function<void()> Notice(const std::string& name)
    {
        return [this, name]
        { ran.push_back(name + (FreeForOthers(outer) && FreeForOthers(inner) ? "" : " (locked)")); };
    }

    static bool FreeForOthers(DOD_Mutex& mutex)
    {
        bool free = false;
        std::thread(
            [&]
            {
                free = mutex.TryLock();
                if (free)
                    mutex.Unlock();
            })
            .join();
        return free;
    }
};
} // namespace

TEST(DeferredNotices, WithoutAHeldLockANoticeRunsAtOnce)
{
    tagOwner owner;
    owner.notices.Post(owner.Notice("a"));
    EXPECT_EQ(owner.ran, (std::vector<std::string>{"a"}));
}

// Nested and re-entered locks: the notices wait for the last release, then run in order.
TEST(DeferredNotices, NoticesWaitForTheLastLockOfTheirThread)
{
    tagOwner owner;
    {
        const CDeferredNotices::CHeldLock outer(owner.notices, owner.outer);
        owner.notices.Post(owner.Notice("a"));
        {
            const CDeferredNotices::CHeldLock inner(owner.notices, owner.inner);
            const CDeferredNotices::CHeldLock again(owner.notices, owner.outer);
            owner.notices.Post(owner.Notice("b"));
        }
        EXPECT_TRUE(owner.ran.empty()) << "the outer lock is still held";
        owner.notices.Post(owner.Notice("c"));
    }
    EXPECT_EQ(owner.ran, (std::vector<std::string>{"a", "b", "c"}));
    owner.notices.Post(owner.Notice("d"));
    EXPECT_EQ(owner.ran.back(), "d");
}

// A lock held by one thread keeps only that thread's notices.
TEST(DeferredNotices, AnotherThreadsNoticeIsNotKept)
{
    tagOwner owner;
    const CDeferredNotices::CHeldLock held(owner.notices, owner.inner);
    std::thread other([&] { owner.notices.Post(owner.Notice("other")); });
    other.join();
    EXPECT_EQ(owner.ran, (std::vector<std::string>{"other (locked)"})) << "ran at once, beside the held lock";
}
