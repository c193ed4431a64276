// The alarm centre: acceptance, repeats, expiry on the run-time clock, listeners.
#include "AlarmTestSupport.h"

#include "module/Alarm/Core/Center/AlarmCenter.h"
#include "module/Alarm/Core/Records/AlarmInfoKinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <thread>

using namespace AlarmTest;

namespace
{
class AlarmCenterTest : public ::testing::Test
{
protected:
    // The fake tick starts at 100 s, so stamps start at 100.
    void At(uint64_t milliseconds) { m_tick = static_cast<uint32_t>(milliseconds); }

    static AlarmInfoPtr Motion(uint32_t device, uint32_t channel, const std::string& details = "dvr Camera 1")
    {
        return MakeAlarm<CMotionDetectionAlarmInfo>(CAlarmInfo::Device, device, channel, details);
    }
    static AlarmInfoPtr DiskFull(uint32_t device, CAlarmInfo::Source source = CAlarmInfo::Device)
    {
        return MakeAlarm<CHDDFullAlarmInfo>(source, device, std::string("dvr HDD1"));
    }

    std::atomic<uint32_t> m_tick{100000};
    CFakeCameraLookup m_cameras;
    CAlarmCenter m_center{&m_cameras, [this] { return m_tick.load(); }};
};

// A repeat 8 s after arrival is not dispatched and restarts the expiry: the alarm
// finishes 10 s after the repeat, with the first arrival's time, heard once each way.
TEST_F(AlarmCenterTest, RepeatAtEightSecondsRestartsExpiry)
{
    CRecordingListener listener;
    m_center.RegisterListener(&listener);
    At(100000);
    const AlarmInfoPtr first = Motion(1, 10);
    m_center.ProcessAlarm({first});
    At(108000);
    m_center.ProcessAlarm({Motion(1, 10)});
    EXPECT_EQ(m_center.LiveAlarmCount(), 1u);

    At(110000);
    m_center.ExpireAlarms();
    At(117999);
    m_center.ExpireAlarms();
    EXPECT_EQ(listener.FinishedCount(), 0u);
    At(118000);
    m_center.ExpireAlarms();

    const std::vector<tagHeard> heard = listener.Heard();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FALSE(heard[0].finished);
    EXPECT_TRUE(heard[1].finished);
    EXPECT_EQ(heard[1].time, first->GetAlarmTime());
    EXPECT_EQ(m_center.LiveAlarmCount(), 0u);
}

// An alarm stamped at second 100 lives through 109.999 and is finished at 110.
TEST_F(AlarmCenterTest, FinishesAtTenWholeSeconds)
{
    CRecordingListener listener;
    m_center.RegisterListener(&listener);
    m_center.ProcessAlarm({Motion(1, 10)});
    const struct
    {
        uint32_t tick;
        size_t finished;
    } passes[] = {{100500, 0}, {109000, 0}, {109999, 0}, {110000, 1}, {125000, 1}};
    for (const auto& pass : passes)
    {
        At(pass.tick);
        m_center.ExpireAlarms();
        EXPECT_EQ(listener.FinishedCount(), pass.finished) << "at tick " << pass.tick;
    }
}

// The 32-bit tick wraps between readings: the advance counts exactly, 2^32 apart.
TEST(AlarmRunTimeClockTest, TickWrapCountsExactly)
{
    std::atomic<uint32_t> tick{4294960000u}; // 2^32 - 7296
    CFakeCameraLookup cameras;
    CAlarmCenter center(&cameras, [&] { return tick.load(); });
    CRecordingListener listener;
    center.RegisterListener(&listener);
    center.ProcessAlarm({MakeAlarm<CHDDFullAlarmInfo>(CAlarmInfo::Device, 1u, std::string("d"))});

    tick = 2703; // 9999 ms later, past the wrap
    center.ExpireAlarms();
    EXPECT_EQ(listener.FinishedCount(), 0u);
    tick = 2704; // 10000 ms later
    center.ExpireAlarms();
    EXPECT_EQ(listener.FinishedCount(), 1u);

    CAlarmRunTimeClock clock([&] { return tick.load(); });
    EXPECT_EQ(clock.NowSeconds(), 2u); // the first reading is the tick itself
}

// The repeat test compares source, kind, device, channel and the exact details.
TEST_F(AlarmCenterTest, RepeatsMergeOnlyWhenAllFiveAgree)
{
    CRecordingListener listener;
    m_center.RegisterListener(&listener);
    m_center.ProcessAlarm({Motion(1, 10, "a"), Motion(1, 10, "a")}); // within one batch
    m_center.ProcessAlarm({Motion(1, 10, "a ")});                    // other details
    m_center.ProcessAlarm({Motion(1, 11, "a")});                     // other channel
    m_center.ProcessAlarm({Motion(2, 10, "a")});                     // other device
    m_center.ProcessAlarm({MakeAlarm<CSignalLossAlarmInfo>(CAlarmInfo::Device, 1u, 10u, std::string("a"))});
    m_center.ProcessAlarm({DiskFull(1), DiskFull(1, CAlarmInfo::NVR), DiskFull(1)});
    EXPECT_EQ(listener.ReceivedCount(), 7u);
    EXPECT_EQ(m_center.LiveAlarmCount(), 7u);
}

// Channel alarms need a known device and channel and a camera showing the channel;
// device-level alarms (of devices and NVRs) are not looked up.
TEST_F(AlarmCenterTest, ChannelAlarmsNeedAShownChannel)
{
    CLogCapture log;
    CRecordingListener listener;
    m_center.RegisterListener(&listener);
    m_cameras.SetDefault(CAlarmCameraLookup::Result::NoDevice);
    m_cameras.Set(1, 10, CAlarmCameraLookup::Result::NoCamera);
    m_cameras.Set(1, 11, CAlarmCameraLookup::Result::NoChannel);

    m_center.ProcessAlarm({Motion(1, 10)});
    EXPECT_EQ(listener.ReceivedCount(), 0u);
    EXPECT_EQ(log.Count("[qa][CAlarmCenter::ProcessAlarm]"), 0);

    m_center.ProcessAlarm({Motion(1, 11), Motion(9, 12)});
    EXPECT_EQ(listener.ReceivedCount(), 0u);
    EXPECT_EQ(log.Count("LSH[1]\xa3\xac\xcd\xa8\xb5\xc0\xc1\xf7\xcb\xae\xba\xc5[11]"), 1);
    EXPECT_EQ(log.Count("\xb6\xd4\xd3\xa6\xb5\xc4\xc9\xe8\xb1\xb8\xa3\xac\xc9\xe8\xb1\xb8LSH[9]"), 1);

    m_center.ProcessAlarm({DiskFull(9), DiskFull(9, CAlarmInfo::NVR)});
    EXPECT_EQ(listener.ReceivedCount(), 2u);

    m_cameras.Set(1, 10, CAlarmCameraLookup::Result::Shown); // the channel became a camera
    m_center.ProcessAlarm({Motion(1, 10)});
    EXPECT_EQ(listener.ReceivedCount(), 3u);
}

// Which alarms a listener hears, by its device and channel filters and kinds.
TEST_F(AlarmCenterTest, ListenerFiltersDecideReceiveAndFinish)
{
    const uint32_t any = CAlarmListener::kAny;
    struct
    {
        uint32_t device;
        uint32_t channel;
        std::set<int> ignored;
        size_t expected; // of the four alarms below
    } cases[] = {
        {any, any, {}, 4},
        {1, any, {}, 2}, // device 1: its motion and its disk alarm
        {2, any, {}, 2}, // an NVR's key counts as device filter too
        {7, 10, {}, 2},  // channel 10 of any device, no device-level alarm
        {any, any, {AlarmType::MotionDetection}, 2},
    };
    std::vector<std::unique_ptr<CRecordingListener>> listeners;
    for (const auto& entry : cases)
    {
        listeners.push_back(std::make_unique<CRecordingListener>(entry.device, entry.channel, entry.ignored));
        m_center.RegisterListener(listeners.back().get());
    }
    m_center.ProcessAlarm({Motion(1, 10), Motion(2, 10), DiskFull(1), DiskFull(2, CAlarmInfo::NVR)});
    m_center.ClearAlarms();
    for (size_t i = 0; i < listeners.size(); ++i)
    {
        EXPECT_EQ(listeners[i]->ReceivedCount(), cases[i].expected) << "case " << i;
        EXPECT_EQ(listeners[i]->FinishedCount(), cases[i].expected) << "case " << i;
    }
}

// Registering replays the live alarms, oldest first, once; the newest listener hears first.
TEST_F(AlarmCenterTest, RegisteringReplaysLiveAlarmsOnce)
{
    m_center.ProcessAlarm({Motion(1, 10, "first")});
    m_center.ProcessAlarm({Motion(1, 11, "second"), Motion(1, 12, "third")});
    CRecordingListener late;
    m_center.RegisterListener(&late);
    m_center.RegisterListener(&late);
    const std::vector<tagHeard> heard = late.Heard();
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].details, "first");
    EXPECT_EQ(heard[2].details, "third");

    CRecordingListener stranger;
    m_center.UnregisterListener(&stranger);
    EXPECT_FALSE(stranger.IsRegistered());
    m_center.UnregisterListener(&late);
    m_center.ProcessAlarm({Motion(1, 13)});
    EXPECT_EQ(late.Heard().size(), 3u);
}

// The thread finishes alarms on its own passes; it starts once.
TEST_F(AlarmCenterTest, ThreadFinishesAlarmsOnItsPasses)
{
    CRecordingListener listener;
    m_center.RegisterListener(&listener);
    ASSERT_TRUE(m_center.StartCenter());
    EXPECT_FALSE(m_center.StartCenter());
    m_center.ProcessAlarm({Motion(1, 10)});
    At(110000);
    for (int i = 0; i < 100 && listener.FinishedCount() == 0; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(listener.FinishedCount(), 1u);
    m_center.Close();
}

// A listener that finds an alarm's end may call back into the centre.
TEST_F(AlarmCenterTest, FinishHandlerMayUnregisterItself)
{
    class CLeaving : public CRecordingListener
    {
    public:
        explicit CLeaving(CAlarmCenter& center) : m_center(center) {}
        void ReceiveFinishAlarm(const CAlarmInfo* info) override
        {
            CRecordingListener::ReceiveFinishAlarm(info);
            m_center.UnregisterListener(this);
        }
        CAlarmCenter& m_center;
    };
    CLeaving leaving(m_center);
    m_center.RegisterListener(&leaving);
    m_center.ProcessAlarm({Motion(1, 10), Motion(1, 11)});
    m_center.ClearAlarms();
    EXPECT_EQ(leaving.FinishedCount(), 1u);
    EXPECT_FALSE(leaving.IsRegistered());
}

// Counts calls that arrive after its unregistration returned.
class CWatchful : public CAlarmListener
{
public:
    explicit CWatchful(std::atomic<int>& lateCalls) : CAlarmListener(kAny, kAny), m_lateCalls(lateCalls) {}
    ~CWatchful() override { UnregisterFromCenter(); }
    void Receive(const CAlarmInfo*) override { Check(); }
    void ReceiveFinishAlarm(const CAlarmInfo*) override
    {
        Check();
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        Check();
    }
    void Check()
    {
        if (m_gone.load())
        {
            ++m_lateCalls;
        }
    }
    std::atomic<bool> m_gone{false};

private:
    std::atomic<int>& m_lateCalls;
};

// Listeners come and go on several threads while alarms arrive, expire and are
// cleared: no listener is called once its unregistration returned (it is destroyed
// right after), and no alarm is finished twice.
TEST_F(AlarmCenterTest, StressUnregisteringWhileAlarmsFinish)
{
    std::atomic<int> lateCalls{0};
    CRecordingListener witness;
    m_center.RegisterListener(&witness);
    std::atomic<bool> stop{false};
    std::atomic<uint32_t> produced{0};
    std::thread producer(
        [&]
        {
            for (uint32_t i = 0; !stop; ++i)
            {
                m_center.ProcessAlarm({Motion(1, 10, "alarm " + std::to_string(i))});
                ++produced;
                if (i % 16 == 0)
                    std::this_thread::yield();
            }
        });
    std::thread expiry(
        [&]
        {
            while (!stop)
            {
                m_tick += 700;
                m_center.ExpireAlarms();
            }
        });
    std::thread clearer(
        [&]
        {
            while (!stop)
            {
                m_center.ClearAlarms();
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            }
        });
    std::vector<std::thread> churners;
    for (int t = 0; t < 3; ++t)
    {
        churners.emplace_back(
            [&]
            {
                while (!stop)
                {
                    auto listener = std::make_unique<CWatchful>(lateCalls);
                    m_center.RegisterListener(listener.get());
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                    m_center.UnregisterListener(listener.get());
                    listener->m_gone = true;
                }
            });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // A starved producer (a loaded machine) gets the time to make its share of alarms.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (produced.load() <= 100 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    stop = true;
    producer.join();
    expiry.join();
    clearer.join();
    for (auto& churner : churners)
        churner.join();
    m_center.ClearAlarms();

    EXPECT_EQ(lateCalls.load(), 0);
    EXPECT_GT(produced.load(), 100u);
    // Every alarm received is finished exactly once.
    std::map<std::string, int> finishes;
    for (const tagHeard& heard : witness.Heard())
    {
        finishes[heard.details] += heard.finished ? 1 : 0;
    }
    EXPECT_EQ(witness.FinishedCount(), witness.ReceivedCount());
    for (const auto& entry : finishes)
    {
        ASSERT_EQ(entry.second, 1) << entry.first;
    }
}
} // namespace
