#include "module/Public/SafeMap.h"
#include "module/Public/SafeMapPointer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace Dizid;

namespace
{
TEST(SafeMap, InsertKeepsTheFirstValueAndRemoveForgetsIt)
{
    CSafeMap<unsigned int, int> sizes;
    int value = -1;
    EXPECT_FALSE(sizes.Find(5, value));
    EXPECT_EQ(value, -1);

    sizes.Insert(5, 19);
    sizes.Insert(5, 3);
    ASSERT_TRUE(sizes.Find(5, value));
    EXPECT_EQ(value, 19);

    sizes.Remove(5);
    sizes.Remove(5);
    sizes.Remove(6);
    EXPECT_FALSE(sizes.Find(5, value));
}

struct Stream
{
    int m_port;
};

// Objects outlive the map: AddressSanitizer reports a double free if the map deleted any.
TEST(SafeMapPointer, FindsRegisteredObjectsAndOwnsNone)
{
    auto first = std::make_unique<Stream>(Stream{1});
    auto second = std::make_unique<Stream>(Stream{2});
    {
        CSafeMapPointer<Stream> byPort;
        byPort.Insert(1, first.get());
        byPort.Insert(1, second.get());
        byPort.Insert(-2, second.get());
        EXPECT_EQ(byPort.Find(1), first.get());
        EXPECT_EQ(byPort.Find(-2), second.get());
        EXPECT_EQ(byPort.Find(3), nullptr);
        byPort.Remove(1);
        EXPECT_EQ(byPort.Find(1), nullptr);
    }
    EXPECT_EQ(first->m_port, 1);
    EXPECT_EQ(second->m_port, 2);
}

// Callback threads look up while owners come and go.
TEST(SafeMapPointer, LookupsRaceRegistrationsSafely)
{
    CSafeMapPointer<Stream> byPort;
    std::vector<Stream> streams(64);
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::thread callbacks(
        [&]
        {
            while (!stop)
            {
                for (int port = 0; port < 64; ++port)
                {
                    Stream* found = byPort.Find(port);
                    if (found != nullptr && found != &streams[port])
                        ++wrong;
                }
            }
        });
    for (int round = 0; round < 50; ++round)
    {
        for (int port = 0; port < 64; ++port)
            byPort.Insert(port, &streams[port]);
        for (int port = 0; port < 64; ++port)
            byPort.Remove(port);
    }
    stop = true;
    callbacks.join();
    EXPECT_EQ(wrong.load(), 0);
}
} // namespace
