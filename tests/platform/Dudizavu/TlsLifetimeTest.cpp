// The TLS library stays set up until the process has ended: a thread that used it and is joined
// only once main has returned (by a static's end, as the SDK's own threads are) must find it
// whole and leave no per-thread state behind.  The case runs in a process of its own, whose leak
// check at its exit is the verdict.
#include "platform/Dudizavu/Dudizavu.h"

#include <gtest/gtest.h>
#include <openssl/err.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace
{
// Made before the SDK and the TLS library are set up, so that it ends after them.
struct tagLateJoined
{
    std::atomic<bool> stop{false};
    std::thread thread;
    ~tagLateJoined()
    {
        stop = true;
        if (thread.joinable())
            thread.join();
    }
};

[[noreturn]] void UseTlsOnAThreadJoinedAtExit()
{
    static tagLateJoined late;
    if (!DEZ_Init())
        std::_Exit(2);
    std::atomic<bool> used{false};
    late.thread = std::thread(
        [&used]
        {
            ERR_clear_error(); // the library's state for this thread
            used = true;
            while (!late.stop)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ERR_clear_error();
        });
    while (!used)
        std::this_thread::yield();
    std::exit(0); // the leak check runs last, after every static has ended
}
} // namespace

TEST(TlsLifetime, AThreadJoinedAfterMainLeavesNothingBehind)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process: nothing set up before
    EXPECT_EXIT(UseTlsOnAThreadJoinedAtExit(), testing::ExitedWithCode(0), "");
}
