#include "platform/StreamFormat/StreamBuffer.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

using DizidTest::WaitFor;
using StreamFormat::CStreamBuffer;

TEST(StreamBuffer, WriteIsAllOrNothingAndDataWrapAround)
{
    CStreamBuffer buffer(10);
    std::vector<std::uint8_t> bytes(8);
    std::iota(bytes.begin(), bytes.end(), 1);
    EXPECT_TRUE(buffer.Write(bytes.data(), 6));
    EXPECT_FALSE(buffer.Write(bytes.data(), 5)) << "only 4 bytes free";
    EXPECT_EQ(buffer.Size(), 6u);

    std::uint8_t out[16] = {};
    EXPECT_EQ(buffer.Read(out, 4), 4);
    EXPECT_TRUE(buffer.Write(bytes.data(), 8)) << "wraps around the end";
    EXPECT_EQ(buffer.Read(out, 16), 10);
    const std::uint8_t expected[] = {5, 6, 1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(0, std::memcmp(out, expected, sizeof(expected)));
}

TEST(StreamBuffer, ReaderWaitsForDataAndWakesOnEndAndAbort)
{
    CStreamBuffer buffer(64);
    std::uint8_t out[8];
    auto reader = std::async(std::launch::async, [&] { return buffer.Read(out, 8); });
    EXPECT_EQ(reader.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    const std::uint8_t byte = 7;
    buffer.Write(&byte, 1);
    EXPECT_EQ(reader.get(), 1);

    reader = std::async(std::launch::async, [&] { return buffer.Read(out, 8); });
    buffer.Abort();
    EXPECT_EQ(reader.get(), -1);
    buffer.ClearAbort();

    buffer.Write(&byte, 1);
    buffer.MarkEnd();
    EXPECT_EQ(buffer.Read(out, 8), 1);
    EXPECT_EQ(buffer.Read(out, 8), 0);
    buffer.Reset();
    EXPECT_EQ(buffer.Size(), 0u);
}

// A reader with a wait hook runs it on its own thread as it begins to wait, again when the time
// the hook named comes, and after each poke; data end the wait as before.
TEST(StreamBuffer, AWaitingReaderRunsItsHookAtItsTimeAndOnAPoke)
{
    using Clock = std::chrono::steady_clock;
    CStreamBuffer buffer(64);
    std::atomic<int> calls{0};
    std::atomic<bool> onReader{true};
    std::thread::id readerId;
    std::mutex idMutex;
    buffer.SetWaitHook(
        [&]
        {
            {
                std::lock_guard<std::mutex> lock(idMutex);
                onReader = onReader && std::this_thread::get_id() == readerId;
            }
            // The second call asks to be called again soon; the others name no time.
            return ++calls == 2 ? Clock::now() + std::chrono::milliseconds(10) : Clock::time_point::max();
        });
    std::uint8_t out[8];
    auto reader = std::async(std::launch::async,
                             [&]
                             {
                                 {
                                     std::lock_guard<std::mutex> lock(idMutex);
                                     readerId = std::this_thread::get_id();
                                 }
                                 return buffer.Read(out, 8);
                             });
    ASSERT_TRUE(WaitFor([&] { return calls.load() == 1; }));
    buffer.Poke();
    ASSERT_TRUE(WaitFor([&] { return calls.load() == 3; })) << calls.load(); // the poke, then its time
    EXPECT_EQ(reader.wait_for(std::chrono::milliseconds(30)), std::future_status::timeout);
    EXPECT_EQ(calls.load(), 3) << "no time named, no poke: no call";
    const std::uint8_t byte = 7;
    buffer.Write(&byte, 1);
    EXPECT_EQ(reader.get(), 1);
    EXPECT_TRUE(onReader.load());

    buffer.SetWaitHook({});
    reader = std::async(std::launch::async, [&] { return buffer.Read(out, 8); });
    buffer.Poke();
    buffer.Write(&byte, 1);
    EXPECT_EQ(reader.get(), 1);
    EXPECT_EQ(calls.load(), 3) << "a hook cleared is not called";
}
