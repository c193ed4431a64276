// Alarm reception end to end with the information model's own devices and NVRs against the
// simulator: arming follows their log-in and log-out, alarms name their real channels,
// and a device whose link drops (logged out by the exception manager) is armed again
// at its next log-in.
#include "AlarmTestSupport.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/Alarm/Core/Factory/AlarmFactoryV30.h"
#include "module/Alarm/Core/Neighbours/InfoModelAlarmSources.h"
#include "module/ExceptionMgr/ExceptionMgr/ExceptionMgr.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "support/DevSimTestSuite.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

using namespace AlarmTest;

namespace
{
using namespace std::chrono_literals;

CDeviceMgr& Devices()
{
    return *CSingleton<CDeviceMgr>::Instance();
}

CNVRMgr& NVRs()
{
    return *CSingleton<CNVRMgr>::Instance();
}

template <typename Condition>
bool WaitUntil(Condition condition)
{
    for (int i = 0; i < 500 && !condition(); ++i)
        std::this_thread::sleep_for(10ms);
    return condition();
}

// A listener that holds the dispatch in its first Receive until released.
class CHoldingListener : public CRecordingListener
{
public:
    void Receive(const CAlarmInfo* info) override
    {
        CRecordingListener::Receive(info);
        std::unique_lock<std::mutex> lock(m_Mutex);
        m_Entered = true;
        m_Changed.notify_all();
        m_Changed.wait(lock, [this] { return !m_Holding; });
    }
    bool WaitEntered()
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        return m_Changed.wait_for(lock, 5s, [this] { return m_Entered; });
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Holding = false;
        m_Changed.notify_all();
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_Entered = false;
    bool m_Holding = true;
};

class AlarmSimModelTest : public Dizid::Test::CDevSimSuite
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DEZ_Init());
        DEZ_SetConnectTime(3000, 0);
        ASSERT_TRUE(CSingleton<CExceptionMgr>::Instance()->InitExceptionMgr());
        m_dvr = AddDevice("dvr1");
        m_nvr = NVRs().CreateNVRByIP("nvr1", Sim().Device("nvr1").address, Sim().Device("nvr1").port, "admin",
                                     "nvr1-admin");
        ASSERT_FALSE(m_dvr.Empty());
        ASSERT_FALSE(m_nvr.Empty());
        m_mgr.InitAlarmMgr(InfoModelAlarmSources(), m_cameras);
        m_mgr.RegisterListener(&m_listener);
    }
    void TearDown() override
    {
        m_mgr.UnregisterListener(&m_listener);
        m_mgr.UninitAlarmMgr();
        CSingleton<CExceptionMgr>::Instance()->UninitExceptionMgr();
        Devices().ClearWithoutDB();
        NVRs().ClearWithoutDB();
        DEZ_Cleanup();
    }

    CHandle<CDevice> AddDevice(const std::string& name)
    {
        const auto& endpoint = Sim().Device(name);
        return Devices().CreateDeviceByIP(name, endpoint.address, endpoint.port, "admin", name + "-admin",
                                          "");
    }
    bool Armed(const std::string& device, int links = 1)
    {
        return WaitUntil([&] { return Sim().Command("armed " + device) == "ok " + std::to_string(links); });
    }
    // Logs the object in and arms it; false when either fails.
    bool ArmLoggedIn(const CHandle<CDevice>& device, const std::string& name)
    {
        return device->Login() && !m_mgr.OnGuardDevice(DeviceGuardTarget(device)).Empty() && Armed(name);
    }
    // The key and name of a device's channel by its number (0 and "" when it has none).
    static std::pair<uint32_t, std::string> Channel(const CHandle<CDevice>& device, uint32_t number)
    {
        const CHandle<CChannel> channel = device->GetChannelByChanNo(number);
        return channel.Empty() ? std::make_pair(0u, std::string())
                               : std::make_pair(channel->GetLSH(), channel->GetName());
    }
    tagHeard RaiseAndHear(const std::string& command)
    {
        const size_t before = m_listener.ReceivedCount();
        EXPECT_EQ(Sim().Command("alarm " + command).substr(0, 2), "ok") << command;
        if (!m_listener.WaitReceived(before + 1, 5s))
            return tagHeard();
        return m_listener.Received()[before];
    }

    DizidTest::CTestDatabase m_db;
    CFakeCameraLookup m_cameras;
    CAlarmCenter m_center{&m_cameras, nullptr};
    CAlarmMgr m_mgr{m_center, DeviceSdkAlarmChannels()};
    CRecordingListener m_listener;
    CHandle<CDevice> m_dvr;
    CHandle<CNVR> m_nvr;
};

// Armed while offline, a device opens its channel at log-in and closes it at log-out;
// its alarms and its NVR's name their real keys, channels and names.
TEST_F(AlarmSimModelTest, ArmingFollowsTheModelsLogIn)
{
    const CHandle<CDeviceGuard> guard = m_mgr.OnGuardDevice(DeviceGuardTarget(m_dvr));
    ASSERT_FALSE(guard.Empty());
    EXPECT_FALSE(guard->IsArmed());
    m_mgr.OnGuardNVR(NVRGuardTarget(m_nvr));

    ASSERT_TRUE(m_dvr->Login());
    ASSERT_TRUE(m_nvr->Login());
    EXPECT_TRUE(guard->IsArmed());
    EXPECT_TRUE(m_mgr.ArmedLinks().IsArmed(m_dvr->GetUserID()));
    ASSERT_TRUE(Armed("dvr1"));
    ASSERT_TRUE(Armed("nvr1"));

    const CHandle<CChannel> second = m_dvr->GetChannelByChanNo(2);
    ASSERT_FALSE(second.Empty());
    const tagHeard motion = RaiseAndHear("dvr1 motion channel=2");
    EXPECT_EQ(motion.kind, AlarmType::MotionDetection);
    EXPECT_EQ(motion.device, m_dvr->GetLSH());
    EXPECT_EQ(motion.channel, second->GetLSH());
    EXPECT_EQ(motion.details, "dvr1 " + second->GetName());

    const tagHeard disk = RaiseAndHear("nvr1 hddfull disk=1");
    EXPECT_EQ(disk.source, CAlarmInfo::NVR);
    EXPECT_EQ(disk.device, m_nvr->GetData().LSH);
    EXPECT_EQ(disk.details, "nvr1 HDD1");

    m_dvr->Logout();
    EXPECT_FALSE(guard->IsArmed());
    EXPECT_TRUE(Armed("dvr1", 0));
}

// A dropped link: the exception manager logs the device out (its guard closes the
// channel), the next log-in arms it again and its alarms arrive.
TEST_F(AlarmSimModelTest, DeviceIsReArmedAfterItsLinkComesBack)
{
    m_mgr.OnGuardDevice(DeviceGuardTarget(m_dvr));
    ASSERT_TRUE(m_dvr->Login());
    ASSERT_TRUE(Armed("dvr1"));
    const int firstLogin = m_dvr->GetUserID();

    ASSERT_TRUE(Sim().DropLinks("dvr1"));
    ASSERT_TRUE(WaitUntil([&] { return !m_dvr->IsOnline(); }));
    EXPECT_FALSE(m_mgr.ArmedLinks().IsArmed(firstLogin));
    // The simulator lets a cut link go on its next check; counted with the new one it
    // would pass the count of one armed link before the new link has arrived.
    ASSERT_TRUE(Armed("dvr1", 0));

    ASSERT_TRUE(m_dvr->Login());
    EXPECT_TRUE(m_mgr.ArmedLinks().IsArmed(m_dvr->GetUserID()));
    ASSERT_TRUE(Armed("dvr1"));
    EXPECT_EQ(RaiseAndHear("dvr1 illegalaccess").device, m_dvr->GetLSH());
}

// With the model's own camera look-up, a channel no camera shows gives no alarm, while
// device-level alarms need no camera.
TEST_F(AlarmSimModelTest, ChannelsWithoutCamerasGiveNoAlarm)
{
    m_mgr.UninitAlarmMgr();
    m_mgr.InitAlarmMgr(InfoModelAlarmSources(), InfoModelAlarmSources());
    m_mgr.OnGuardDevice(DeviceGuardTarget(m_dvr));
    ASSERT_TRUE(m_dvr->Login());
    ASSERT_TRUE(Armed("dvr1"));
    Sim().Command("alarm dvr1 motion channel=1");
    EXPECT_EQ(RaiseAndHear("dvr1 hddfull disk=1").kind, AlarmType::HDDFull);
    EXPECT_EQ(m_listener.ReceivedCount(), 1u);
}

// Three devices and an NVR armed: every alarm kind raised through the control port
// reaches the listener with its device, channel, kind and details.
TEST_F(AlarmSimModelTest, EveryKindReachesTheListener)
{
    const CHandle<CDevice> dvr2 = AddDevice("dvr2");
    const CHandle<CDevice> ipc1 = AddDevice("ipc1");
    ASSERT_TRUE(ArmLoggedIn(m_dvr, "dvr1"));
    ASSERT_TRUE(ArmLoggedIn(dvr2, "dvr2"));
    ASSERT_TRUE(ArmLoggedIn(ipc1, "ipc1"));
    ASSERT_TRUE(m_nvr->Login());
    m_mgr.OnGuardNVR(NVRGuardTarget(m_nvr));
    ASSERT_TRUE(Armed("nvr1"));

    const uint32_t none = CAlarmInfo::kNoChannel;
    const uint32_t dvr1Key = m_dvr->GetLSH();
    const uint32_t nvrKey = m_nvr->GetData().LSH;
    const auto on = [](const CHandle<CDevice>& device, uint32_t number) { return Channel(device, number); };
    const struct
    {
        std::string command;
        int kind;
        int source;
        uint32_t device;
        std::pair<uint32_t, std::string> channel; // {none, ""}: a device-level alarm
        std::string details;                      // after "<device> <channel name>" or "<device>"
    } cases[] = {
        {"dvr1 alarmin input=1 channel=3", 0, 0, dvr1Key, on(m_dvr, 3), " A2"},
        {"dvr1 alarmin input=40", 0, 0, dvr1Key, {none, ""}, "  D9"},
        {"dvr1 hddfull disk=1", 1, 0, dvr1Key, {none, ""}, " HDD1"},
        {"dvr1 videoloss channel=1", 2, 0, dvr1Key, on(m_dvr, 1), ""},
        {"dvr1 motion channel=2", 3, 0, dvr1Key, on(m_dvr, 2), ""},
        {"dvr1 hddunformatted disk=2", 4, 0, dvr1Key, {none, ""}, " HDD2"},
        {"dvr1 hdderror disk=33", 5, 0, dvr1Key, {none, ""}, " HDD33"},
        {"dvr1 tampering channel=3", 6, 0, dvr1Key, on(m_dvr, 3), ""},
        {"dvr1 standardmismatch", 7, 0, dvr1Key, {none, ""}, ""},
        {"dvr1 illegalaccess", 8, 0, dvr1Key, {none, ""}, ""},
        {"dvr1 signalexception channel=4", 9, 0, dvr1Key, on(m_dvr, 4), ""},
        {"dvr1 recorderror channel=1", 10, 0, dvr1Key, on(m_dvr, 1), ""},
        {"dvr1 raid disk=1", 12, 0, dvr1Key, {none, ""}, " HDD1"},
        {"dvr1 resolution channel=2", 13, 0, dvr1Key, on(m_dvr, 2), ""},
        {"dvr1 linecross channel=1", 901, 0, dvr1Key, on(m_dvr, 1), ""},
        {"dvr1 intrusion channel=2", 904, 0, dvr1Key, on(m_dvr, 2), ""},
        {"dvr1 face channel=3", 1001, 0, dvr1Key, on(m_dvr, 3), ""},
        {"dvr1 defocus channel=4", 1101, 0, dvr1Key, on(m_dvr, 4), ""},
        {"dvr1 scenechange channel=1", 1102, 0, dvr1Key, on(m_dvr, 1), ""},
        {"dvr1 audioexception channel=2", 1201, 0, dvr1Key, on(m_dvr, 2), ""},
        {"dvr1 audiomutation channel=3", 1202, 0, dvr1Key, on(m_dvr, 3), ""},
        {"dvr1 motion channel=4 format=basic", 3, 0, dvr1Key, on(m_dvr, 4), ""},
        {"dvr2 motion channel=8", 3, 0, dvr2->GetLSH(), on(dvr2, 8), ""},
        {"dvr2 alarmin input=32 channel=7", 0, 0, dvr2->GetLSH(), on(dvr2, 7), " D1"},
        {"ipc1 motion channel=1", 3, 0, ipc1->GetLSH(), on(ipc1, 1), ""},
        {"nvr1 hddfull disk=1", 1, 1, nvrKey, {none, ""}, " HDD1"},
        {"nvr1 illegalaccess", 8, 1, nvrKey, {none, ""}, ""},
    };
    for (const auto& entry : cases)
    {
        const std::string name = entry.command.substr(0, entry.command.find(' '));
        const std::string channel = entry.channel.first == none ? "" : " " + entry.channel.second;
        ASSERT_NE(entry.channel.first, 0u) << entry.command;
        const tagHeard heard = RaiseAndHear(entry.command);
        EXPECT_EQ(heard.kind, entry.kind) << entry.command;
        EXPECT_EQ(heard.source, entry.source) << entry.command;
        EXPECT_EQ(heard.device, entry.device) << entry.command;
        EXPECT_EQ(heard.channel, entry.channel.first) << entry.command;
        EXPECT_EQ(heard.details, name + channel + entry.details) << entry.command;
    }
}

// What must not arrive does not: an NVR's channel alarm, a message claiming another
// serial; the alarm raised after each is the next one heard.
TEST_F(AlarmSimModelTest, ForgedAndForeignMessagesNeverArrive)
{
    CLogCapture log;
    ASSERT_TRUE(ArmLoggedIn(m_dvr, "dvr1"));
    ASSERT_TRUE(m_nvr->Login());
    m_mgr.OnGuardNVR(NVRGuardTarget(m_nvr));
    ASSERT_TRUE(Armed("nvr1"));
    Sim().Command("alarm nvr1 motion channel=1");
    EXPECT_EQ(RaiseAndHear("nvr1 hddfull disk=2").details, "nvr1 HDD2");
    Sim().Command("alarm dvr1 illegalaccess serial=DZ0420160101CCWR000009");
    EXPECT_EQ(RaiseAndHear("dvr1 illegalaccess").details, "dvr1");
    EXPECT_EQ(m_listener.ReceivedCount(), 2u);
    EXPECT_EQ(log.Count("claims serial [DZ0420160101CCWR000009], but device " +
                        std::to_string(m_dvr->GetLSH()) + " has [DZ0420160101CCWR000001]"),
              1);
}
// A device flooding the intake while the dispatch is held up loses only its surplus over
// the per-link cap, counted and logged (at most a line a second); what was queued goes
// out once the dispatch moves again.
TEST_F(AlarmSimModelTest, AFloodThroughTheControlPortIsCappedAndCounted)
{
    CHoldingListener holder;
    m_mgr.RegisterListener(&holder);
    ASSERT_TRUE(ArmLoggedIn(m_dvr, "dvr1"));
    CLogCapture log;
    Sim().Command("alarm dvr1 motion channel=1");
    ASSERT_TRUE(holder.WaitEntered());

    CAlarmFactoryV30& factory = m_mgr.Factory();
    const size_t flood = CAlarmFactoryV30::kMaxQueuedPerLink + 300;
    EXPECT_EQ(Sim().Command("alarm dvr1 alarmin input=1 count=" + std::to_string(flood)), "ok 1");
    // The held message stays queued until its dispatch ends, and counts towards the cap.
    EXPECT_TRUE(WaitUntil([&] { return factory.QueuedCount() + factory.DroppedCount() == flood + 1; }));
    EXPECT_EQ(factory.QueuedCount(), CAlarmFactoryV30::kMaxQueuedPerLink);
    EXPECT_EQ(factory.DroppedCount(), 301u);

    holder.Release();
    EXPECT_TRUE(WaitUntil([&] { return factory.QueuedCount() == 0; }));
    const std::string line = "[qa][CAlarmFactoryV30::Run]alarm queue full";
    // Every refusal came while the dispatch was held: one line tells them all.
    EXPECT_TRUE(WaitUntil([&] { return log.Count(line) >= 1; }));
    EXPECT_EQ(log.Count(line), 1);
    EXPECT_EQ(log.Count(line + ": 301 messages dropped, 301 so far"), 1);
    m_mgr.UnregisterListener(&holder);
}

} // namespace
