// The alarm intake: which messages it takes, the queue and the worker's passes.
#include "AlarmTestSupport.h"

#include "module/Alarm/Core/Factory/AlarmFactoryV30.h"
#include "module/Alarm/Core/Records/AlarmInfoMemPool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

using namespace AlarmTest;

namespace
{
// Remembers each message it is handed: its code and the first payload word.
class CRecordingHandler : public CAlarmMessageHandler
{
public:
    void DispatchMessage(const tagAlarmRawData& message) override
    {
        uint32_t first = 0;
        std::memcpy(&first, message.alarmInfo, sizeof first);
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Messages.push_back({message.command, first, message.alarmer.userID});
        if (m_OnDispatch)
        {
            auto action = std::move(m_OnDispatch);
            action();
        }
    }
    struct tagMessage
    {
        int command;
        uint32_t firstWord;
        int loginId;
    };
    std::vector<tagMessage> Messages()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Messages;
    }
    std::function<void()> m_OnDispatch;

private:
    std::mutex m_Mutex;
    std::vector<tagMessage> m_Messages;
};

class AlarmFactoryTest : public ::testing::Test
{
protected:
    void TearDown() override { AlarmPoolFaults::FailNextAllocations(0); }

    // A message of the code with the given payload length whose first word is tag.
    void Offer(int command, unsigned length, uint32_t tag = 0, int loginId = 1)
    {
        std::vector<char> payload(length + 4, 0);
        std::memcpy(payload.data(), &tag, sizeof tag);
        DEZ_ALARMER alarmer = MakeAlarmer(loginId, "SERIAL");
        CAlarmFactoryV30::SDKCallback(command, &alarmer, payload.data(), length, &m_factory);
    }
    void Create(int command, unsigned length, uint32_t tag)
    {
        std::vector<char> payload(length + 4, 0);
        std::memcpy(payload.data(), &tag, sizeof tag);
        const DEZ_ALARMER alarmer = MakeAlarmer(1, "SERIAL");
        m_factory.CreateAlarm(command, &alarmer, payload.data(), length);
    }

    CRecordingHandler m_handler;
    CAlarmFactoryV30 m_factory{m_handler};
};

// Only the seven (code, length) pairs are taken.
TEST_F(AlarmFactoryTest, TakesOnlyTheSevenCodesAtTheirLengths)
{
    const struct
    {
        int command;
        unsigned length;
        bool taken;
    } cases[] = {
        {0x1100, 216, true},  {0x1100, 215, false}, {0x1100, 217, false}, {0x1102, 340, true},
        {0x1112, 284, true},  {0x1130, 280, true},  {0x1150, 220, true},  {0x1150, 216, false},
        {0x1151, 216, true},  {0x1151, 220, false}, {0x4000, 268, true},  {0x4000, 216, false},
        {0x1101, 216, false}, {0x1101, 268, false}, {0x0000, 0, false},   {-1, 268, false},
    };
    size_t expected = 0;
    for (const auto& entry : cases)
    {
        Create(entry.command, entry.length, 0);
        expected += entry.taken ? 1 : 0;
        EXPECT_EQ(m_factory.QueuedCount(), expected)
            << std::hex << entry.command << " " << std::dec << entry.length;
    }
}

// Two hundred messages queued during one sleep go out in one pass, in arrival order.
TEST_F(AlarmFactoryTest, OnePassDispatchesTheWholeQueueInOrder)
{
    for (uint32_t i = 0; i < 200; ++i)
    {
        Create(i % 2 == 0 ? 0x4000 : 0x1100, i % 2 == 0 ? 268 : 216, i);
    }
    m_factory.DrainQueue();
    const auto messages = m_handler.Messages();
    ASSERT_EQ(messages.size(), 200u);
    for (uint32_t i = 0; i < 200; ++i)
    {
        EXPECT_EQ(messages[i].firstWord, i);
    }
    EXPECT_EQ(m_factory.QueuedCount(), 0u);
}

// A message arriving while an earlier one is dispatched goes out in the same pass.
TEST_F(AlarmFactoryTest, MessageArrivingDuringDispatchGoesInTheSamePass)
{
    m_handler.m_OnDispatch = [this] { Create(0x1151, 216, 2); };
    Create(0x1151, 216, 1);
    m_factory.DrainQueue();
    const auto messages = m_handler.Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].firstWord, 2u);
}

// The callback takes messages only between ProductAlarms and StopAlarms; a second
// ProductAlarms changes nothing.
TEST_F(AlarmFactoryTest, CallbackTakesMessagesOnlyWhileRunning)
{
    Offer(0x4000, 268, 1);
    EXPECT_EQ(m_factory.QueuedCount(), 0u);
    m_factory.ProductAlarms();
    m_factory.ProductAlarms();
    Offer(0x4000, 268, 2);
    for (int i = 0; i < 100 && m_handler.Messages().empty(); ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    m_factory.StopAlarms();
    Offer(0x4000, 268, 3);
    EXPECT_EQ(m_factory.QueuedCount(), 0u);
    const auto messages = m_handler.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].firstWord, 2u);
}

// No memory on the SDK's thread: that message is dropped with a log line, the next
// ones are taken as ever.
TEST_F(AlarmFactoryTest, MemoryExhaustionInTheCallbackDropsOneMessage)
{
    CLogCapture log;
    m_factory.ProductAlarms();
    // The raw record is the first allocation of a message, its payload the second.
    for (int skip = 0; skip <= 1; ++skip)
    {
        Offer(0x1100, 216, 100);
        AlarmPoolFaults::FailNextAllocations(1, skip);
        Offer(0x1100, 216, 101);
        AlarmPoolFaults::FailNextAllocations(0);
        Offer(0x1100, 216, 102);
    }
    m_factory.StopAlarms();
    m_factory.DrainQueue();
    std::vector<uint32_t> seen;
    for (const auto& message : m_handler.Messages())
    {
        seen.push_back(message.firstWord);
    }
    EXPECT_EQ(seen, (std::vector<uint32_t>{100, 102, 100, 102}));
    EXPECT_EQ(m_factory.DroppedCount(), 2u);
    EXPECT_EQ(log.Count("[qa][CAlarmFactoryV30::SDKCallback]alarm message 0x1100 of log-in 1 dropped"), 2);
}

// A handler that fails drops its message only; the pass goes on with the next.
TEST_F(AlarmFactoryTest, FailingDispatchDropsOnlyItsMessage)
{
    CLogCapture log;
    m_handler.m_OnDispatch = [] { throw std::bad_alloc(); };
    Create(0x4000, 268, 1);
    Create(0x4000, 268, 2);
    m_factory.DrainQueue();
    EXPECT_EQ(m_handler.Messages().size(), 2u);
    EXPECT_EQ(m_factory.QueuedCount(), 0u);
    EXPECT_EQ(log.Count("[qa][CAlarmFactoryV30::Run]alarm message 0x4000 dropped"), 1);
}

// Stopping leaves queued messages for the next start.
TEST_F(AlarmFactoryTest, QueuedMessagesWaitForTheNextStart)
{
    Create(0x1112, 284, 7);
    m_factory.StopAlarms();
    EXPECT_EQ(m_factory.QueuedCount(), 1u);
    m_factory.ProductAlarms();
    for (int i = 0; i < 100 && m_handler.Messages().empty(); ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    m_factory.StopAlarms();
    EXPECT_EQ(m_handler.Messages().size(), 1u);
}

// A log-in that floods the queue loses only its surplus over its cap; other log-ins
// still get in until the queue's overall cap; every refusal is counted.
TEST_F(AlarmFactoryTest, FloodsAreCappedPerLinkAndInAll)
{
    const size_t perLink = CAlarmFactoryV30::kMaxQueuedPerLink;
    const size_t links = CAlarmFactoryV30::kMaxQueued / perLink;
    const DEZ_ALARMER flooder = MakeAlarmer(1, "SERIAL");
    std::vector<char> payload(268, 0);
    for (size_t i = 0; i < perLink + 50; ++i)
    {
        m_factory.CreateAlarm(0x4000, &flooder, payload.data(), 268);
    }
    EXPECT_EQ(m_factory.QueuedCount(), perLink);
    EXPECT_EQ(m_factory.DroppedCount(), 50u);
    for (int link = 2; link <= static_cast<int>(links) + 1; ++link)
    {
        const DEZ_ALARMER other = MakeAlarmer(link, "SERIAL");
        for (size_t i = 0; i < perLink; ++i)
        {
            m_factory.CreateAlarm(0x4000, &other, payload.data(), 268);
        }
    }
    EXPECT_EQ(m_factory.QueuedCount(), CAlarmFactoryV30::kMaxQueued);
    EXPECT_EQ(m_factory.DroppedCount(), 50u + perLink);
    // Drained, the flooder is welcome again.
    m_factory.DrainQueue();
    m_factory.CreateAlarm(0x4000, &flooder, payload.data(), 268);
    EXPECT_EQ(m_factory.QueuedCount(), 1u);
}

// Destroying a factory that still holds messages gives every payload back, and an
// idle pool gives its blocks back to the system (its next block is the first size again).
TEST_F(AlarmFactoryTest, DestroyingReturnsQueuedPayloadsToTheirPool)
{
    using Pool = CAlarmInfoMemPoolBase<tagVLKVCA_FACESNAP_RESULT>;
    const DEZ_ALARMER alarmer = MakeAlarmer(1, "SERIAL");
    std::vector<char> payload(284, 0);
    for (int round = 0; round < 3; ++round)
    {
        CAlarmFactoryV30 factory(m_handler);
        for (int i = 0; i < 40; ++i)
        {
            factory.CreateAlarm(0x1112, &alarmer, payload.data(), 284);
        }
    }
    EXPECT_EQ(Pool::NextBlockSize(), 32u);
    EXPECT_TRUE(m_handler.Messages().empty());
}
} // namespace
