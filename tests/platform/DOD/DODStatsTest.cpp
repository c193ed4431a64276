#include "platform/DOD/DOD.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstring>
#include <memory>
#include <net/if.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace
{
DOD_ADAPTER_INFO* FindAdapter(DOD_ADAPTER_INFO* list, const char* name)
{
    for (; list != nullptr; list = list->next)
        if (std::strcmp(list->name, name) == 0)
            return list;
    return nullptr;
}

// Sends size bytes in datagrams from loopback to loopback (received and sent by "lo").
void SendOverLoopback(std::size_t size)
{
    const int receiver = ::socket(AF_INET, SOCK_DGRAM, 0);
    const int sender = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(receiver, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    socklen_t length = sizeof(address);
    ::getsockname(receiver, reinterpret_cast<sockaddr*>(&address), &length);
    std::vector<char> chunk(1000, 'x');
    for (std::size_t sent = 0; sent < size; sent += chunk.size())
    {
        ::sendto(sender, chunk.data(), chunk.size(), 0, reinterpret_cast<sockaddr*>(&address),
                 sizeof(address));
        ::recv(receiver, chunk.data(), chunk.size(), 0);
    }
    ::close(sender);
    ::close(receiver);
}
} // namespace

// One record per online processor, whole records only, and the idle time inside the total.
TEST(DODStats, ProcessorRecordsCoverEveryProcessor)
{
    const int count = DOD_GetCPUNumber();
    ASSERT_EQ(count, static_cast<int>(::sysconf(_SC_NPROCESSORS_ONLN)));
    std::vector<DOD_CPU_PERFORMANCE> records(count);
    int length = count * 56;
    ASSERT_EQ(DOD_GetCPUPerformance(records.data(), &length), 0);
    EXPECT_EQ(length, count * 56);
    for (const DOD_CPU_PERFORMANCE& record : records)
    {
        const uint64_t total =
            record.counters[1] + record.counters[2] + record.counters[3] + record.counters[4];
        EXPECT_GT(total, 0u);
        EXPECT_LE(record.counters[0], total);
    }
    int shortLength = 56 + 10;
    ASSERT_EQ(DOD_GetCPUPerformance(records.data(), &shortLength), 0);
    EXPECT_EQ(shortLength, 56);
}

// Loopback is listed under its interface index, has no link speed, and counts what passes it.
TEST(DODStats, LoopbackTrafficIsCounted)
{
    DOD_ADAPTER_INFO* list = nullptr;
    ASSERT_EQ(DOD_GetAdapterInfo(&list), 0);
    std::unique_ptr<DOD_ADAPTER_INFO, void (*)(DOD_ADAPTER_INFO*)> guard(list, DOD_FreeAdapterInfo);
    const DOD_ADAPTER_INFO* loopback = FindAdapter(list, "lo");
    ASSERT_NE(loopback, nullptr);
    EXPECT_EQ(loopback->adapterId, ::if_nametoindex("lo"));

    DOD_NETWORK_FLOW before = {};
    before.adapterId = static_cast<uint32_t>(loopback->adapterId);
    ASSERT_EQ(DOD_GetNetWorkFlowData(&before), 0);
    EXPECT_STREQ(before.name, "lo");
    EXPECT_EQ(before.linkSpeed, 0u);
    SendOverLoopback(200000);
    DOD_NETWORK_FLOW after = before;
    ASSERT_EQ(DOD_GetNetWorkFlowData(&after), 0);
    // Unsigned 32-bit differences, as the counters may wrap between the two reads.
    EXPECT_GE(static_cast<uint32_t>(after.receivedBytes - before.receivedBytes), 200000u);
    EXPECT_GE(static_cast<uint32_t>(after.sentBytes - before.sentBytes), 200000u);
}

TEST(DODStats, UnknownAdapterAndNullArgumentsFail)
{
    DOD_NETWORK_FLOW flow = {};
    flow.adapterId = 0x7fffffff;
    EXPECT_EQ(DOD_GetNetWorkFlowData(&flow), -1);
    EXPECT_EQ(DOD_GetNetWorkFlowData(nullptr), -1);
    EXPECT_EQ(DOD_GetAdapterInfo(nullptr), -1);
    EXPECT_EQ(DOD_GetProcessMemoryUsage(nullptr), -1);
    DOD_FreeAdapterInfo(nullptr);
}

// Touching 64 MiB shows in the resident figure.
TEST(DODStats, ResidentMemoryFollowsTouchedPages)
{
    uint64_t before = 0;
    ASSERT_EQ(DOD_GetProcessMemoryUsage(&before), 0);
    const std::size_t size = 64u << 20;
    std::unique_ptr<char[]> block(new char[size]);
    std::memset(block.get(), 1, size);
    uint64_t after = 0;
    ASSERT_EQ(DOD_GetProcessMemoryUsage(&after), 0);
    EXPECT_GE(after, before + (48u << 20));
    EXPECT_EQ(block[size - 1], 1);
}
