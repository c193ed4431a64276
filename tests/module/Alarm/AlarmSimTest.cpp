// Alarm reception end to end against the simulator: the device SDK, arming through
// guards, the intake, the dispatch and the centre, up to a registered listener.
// The devices and NVRs here are small stand-ins that log in through the SDK the way
// the information model's objects do, and the directory is built from them.
#include "AlarmTestSupport.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "support/DevSimTestSuite.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <thread>

using namespace AlarmTest;
using Dizid::Test::CDevSimProcess;
using Dizid::Test::tagSimEndpoint;

namespace
{
using namespace std::chrono_literals;

// A device or NVR of the simulator: logs in, and after a dropped link logs out and in
// again on a thread of its own, notifying its guard as it goes.
class CSimObject : public CFakeTarget
{
public:
    CSimObject(const CDevSimProcess& sim, const std::string& name, uint32_t lsh, tagAlarmSender::Kind kind)
        : CFakeTarget(lsh, name), m_Endpoint(sim.Device(name)), m_Kind(kind)
    {
    }
    ~CSimObject() override
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Stop = true;
        }
        m_Wake.notify_all();
        if (m_Relogin.joinable())
            m_Relogin.join();
        if (GetLoginId() >= 0)
            DEZ_Logout_V30(GetLoginId());
    }

    bool Login()
    {
        DEZ_DEVICEINFO_V30 info{};
        const int id = DEZ_Login_V30(m_Endpoint.address.c_str(), m_Endpoint.port, "admin",
                                     (GetName() + "-admin").c_str(), &info);
        if (id < 0)
            return false;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Info = info;
        }
        LogIn(id);
        return true;
    }

    // The link monitor saw the log-in's link drop: log out and in again, off its thread.
    void LinkDropped(int loginId)
    {
        if (loginId != GetLoginId())
            return;
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (!m_Relogin.joinable())
            m_Relogin = std::thread([this] { Relogin(); });
    }

    tagAlarmSender Sender() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        tagAlarmSender sender =
            m_Kind == tagAlarmSender::NVR
                ? MakeNVR(GetLSH(), GetName(), m_Endpoint.serial)
                : MakeDevice(GetLSH(), GetName(), m_Endpoint.serial, m_Info.firstChannelNo, 0);
        sender.LoggedIn = GetLoginId() >= 0;
        for (uint32_t i = 0; m_Kind == tagAlarmSender::Device && i < m_Info.analogChannelCount; ++i)
            sender.EnabledChannels.push_back(Channel(m_Info.firstChannelNo + i, 0));
        for (uint32_t i = 0; m_Kind == tagAlarmSender::Device && i < m_Info.ipChannelCount; ++i)
            sender.EnabledChannels.push_back(Channel(m_Info.firstIpChannelNo + i, 1));
        return sender;
    }
    tagAlarmChannel Channel(uint32_t number, int32_t type) const
    {
        return {ChannelLSH(number), "Camera " + std::to_string(number), type, number};
    }
    uint32_t ChannelLSH(uint32_t number) const { return GetLSH() * 1000 + number; }

private:
    void Relogin()
    {
        const int old = GetLoginId();
        LogOut();
        DEZ_Logout_V30(old);
        std::unique_lock<std::mutex> lock(m_Mutex);
        while (!m_Stop)
        {
            lock.unlock();
            if (Login())
                break;
            lock.lock();
            m_Wake.wait_for(lock, 100ms);
        }
        lock = std::unique_lock<std::mutex>(m_Mutex);
        m_Relogin.detach();
    }

    const tagSimEndpoint m_Endpoint;
    const tagAlarmSender::Kind m_Kind;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    DEZ_DEVICEINFO_V30 m_Info{};
    std::thread m_Relogin;
    bool m_Stop = false;
};

class CSimDirectory : public CAlarmSourceDirectory
{
public:
    bool FindSenderByLogin(int loginId, tagAlarmSender& sender) const override
    {
        for (const auto& object : m_Objects)
        {
            if (object->GetLoginId() == loginId)
            {
                sender = object->Sender();
                return true;
            }
        }
        return false;
    }
    std::vector<std::shared_ptr<CAlarmGuardTarget>> GetDeviceTargets() override { return {}; }
    std::vector<std::shared_ptr<CAlarmGuardTarget>> GetNVRTargets() override { return {}; }

    std::vector<std::shared_ptr<CSimObject>> m_Objects;
};

bool WaitArmed(const CDevSimProcess& sim, const std::string& device, const std::string& expected = "ok 1")
{
    for (int i = 0; i < 500; ++i)
    {
        if (sim.Command("armed " + device) == expected)
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

class AlarmSimTest : public Dizid::Test::CDevSimSuite
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DEZ_Init());
        DEZ_SetConnectTime(3000, 0);
        DEZ_SetExceptionCallBack_V30(0, nullptr, &AlarmSimTest::LinkDropped, this);
        m_mgr.InitAlarmMgr(m_directory, m_cameras);
        m_mgr.RegisterListener(&m_listener);
    }
    void TearDown() override
    {
        m_mgr.UnregisterListener(&m_listener);
        m_mgr.UninitAlarmMgr();
        DEZ_SetExceptionCallBack_V30(0, nullptr, nullptr, nullptr);
        m_directory.m_Objects.clear();
        DEZ_Cleanup();
    }

    static void LinkDropped(unsigned int type, int loginId, int, void* user)
    {
        if (type != EXCEPTION_EXCHANGE)
            return;
        for (const auto& object : static_cast<AlarmSimTest*>(user)->m_directory.m_Objects)
            object->LinkDropped(loginId);
    }

    std::shared_ptr<CSimObject> Arm(const std::string& name, uint32_t lsh, tagAlarmSender::Kind kind)
    {
        auto object = std::make_shared<CSimObject>(Sim(), name, lsh, kind);
        m_directory.m_Objects.push_back(object);
        EXPECT_TRUE(object->Login());
        const bool armed = kind == tagAlarmSender::NVR ? !m_mgr.OnGuardNVR(object).Empty()
                                                       : !m_mgr.OnGuardDevice(object).Empty();
        EXPECT_TRUE(armed);
        EXPECT_TRUE(WaitArmed(Sim(), name));
        return object;
    }

    // Raises one alarm and returns what the listener hears next (or a record with kind -1).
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
    CSimDirectory m_directory;
    CRecordingListener m_listener;
};

// Three devices and an NVR armed: every alarm kind raised through the control port
// reaches the listener with its device, channel, kind and details.
TEST_F(AlarmSimTest, EveryKindReachesTheListener)
{
    const auto dvr1 = Arm("dvr1", 1, tagAlarmSender::Device);
    const auto dvr2 = Arm("dvr2", 2, tagAlarmSender::Device);
    const auto ipc1 = Arm("ipc1", 3, tagAlarmSender::Device);
    const auto nvr1 = Arm("nvr1", 4, tagAlarmSender::NVR);
    const uint32_t none = CAlarmInfo::kNoChannel;
    const struct
    {
        std::string command;
        int kind;
        int source;
        uint32_t device;
        uint32_t channel;
        std::string details;
    } cases[] = {
        {"dvr1 alarmin input=1 channel=3", 0, 0, 1, dvr1->ChannelLSH(3), "dvr1 Camera 3 A2"},
        {"dvr1 alarmin input=40", 0, 0, 1, none, "dvr1  D9"},
        {"dvr1 hddfull disk=1", 1, 0, 1, none, "dvr1 HDD1"},
        {"dvr1 videoloss channel=1", 2, 0, 1, dvr1->ChannelLSH(1), "dvr1 Camera 1"},
        {"dvr1 motion channel=2", 3, 0, 1, dvr1->ChannelLSH(2), "dvr1 Camera 2"},
        {"dvr1 hddunformatted disk=2", 4, 0, 1, none, "dvr1 HDD2"},
        {"dvr1 hdderror disk=33", 5, 0, 1, none, "dvr1 HDD33"},
        {"dvr1 tampering channel=3", 6, 0, 1, dvr1->ChannelLSH(3), "dvr1 Camera 3"},
        {"dvr1 standardmismatch", 7, 0, 1, none, "dvr1"},
        {"dvr1 illegalaccess", 8, 0, 1, none, "dvr1"},
        {"dvr1 signalexception channel=4", 9, 0, 1, dvr1->ChannelLSH(4), "dvr1 Camera 4"},
        {"dvr1 recorderror channel=1", 10, 0, 1, dvr1->ChannelLSH(1), "dvr1 Camera 1"},
        {"dvr1 raid disk=1", 12, 0, 1, none, "dvr1 HDD1"},
        {"dvr1 resolution channel=2", 13, 0, 1, dvr1->ChannelLSH(2), "dvr1 Camera 2"},
        {"dvr1 linecross channel=1", 901, 0, 1, dvr1->ChannelLSH(1), "dvr1 Camera 1"},
        {"dvr1 intrusion channel=2", 904, 0, 1, dvr1->ChannelLSH(2), "dvr1 Camera 2"},
        {"dvr1 face channel=3", 1001, 0, 1, dvr1->ChannelLSH(3), "dvr1 Camera 3"},
        {"dvr1 defocus channel=4", 1101, 0, 1, dvr1->ChannelLSH(4), "dvr1 Camera 4"},
        {"dvr1 scenechange channel=1", 1102, 0, 1, dvr1->ChannelLSH(1), "dvr1 Camera 1"},
        {"dvr1 audioexception channel=2", 1201, 0, 1, dvr1->ChannelLSH(2), "dvr1 Camera 2"},
        {"dvr1 audiomutation channel=3", 1202, 0, 1, dvr1->ChannelLSH(3), "dvr1 Camera 3"},
        {"dvr1 motion channel=4 format=basic", 3, 0, 1, dvr1->ChannelLSH(4), "dvr1 Camera 4"},
        {"dvr2 motion channel=34", 3, 0, 2, dvr2->ChannelLSH(34), "dvr2 Camera 34"},
        {"dvr2 alarmin input=32 channel=8", 0, 0, 2, dvr2->ChannelLSH(8), "dvr2 Camera 8 D1"},
        {"ipc1 motion channel=1", 3, 0, 3, ipc1->ChannelLSH(1), "ipc1 Camera 1"},
        {"nvr1 hddfull disk=1", 1, 1, 4, none, "nvr1 HDD1"},
        {"nvr1 illegalaccess", 8, 1, 4, none, "nvr1"},
    };
    for (const auto& entry : cases)
    {
        const tagHeard heard = RaiseAndHear(entry.command);
        EXPECT_EQ(heard.kind, entry.kind) << entry.command;
        EXPECT_EQ(heard.source, entry.source) << entry.command;
        EXPECT_EQ(heard.device, entry.device) << entry.command;
        EXPECT_EQ(heard.channel, entry.channel) << entry.command;
        EXPECT_EQ(heard.details, entry.details) << entry.command;
    }
}

// What must not arrive does not: an NVR's channel alarm, a forged serial, a channel
// beyond the record; the alarm raised after each is the next one heard.
TEST_F(AlarmSimTest, ForgedAndForeignMessagesNeverArrive)
{
    CLogCapture log;
    Arm("dvr1", 1, tagAlarmSender::Device);
    Arm("nvr1", 4, tagAlarmSender::NVR);
    Sim().Command("alarm nvr1 motion channel=1");
    EXPECT_EQ(RaiseAndHear("nvr1 hddfull disk=2").details, "nvr1 HDD2");
    Sim().Command("alarm dvr1 illegalaccess serial=DZ0420160101CCWR000009");
    EXPECT_EQ(RaiseAndHear("dvr1 motion channel=1").details, "dvr1 Camera 1");
    EXPECT_EQ(m_listener.ReceivedCount(), 2u);
    EXPECT_EQ(log.Count("claims serial [DZ0420160101CCWR000009], but device 1 has [DZ0420160101CCWR000001]"),
              1);
}

// A device whose link drops logs in again and is armed again: its alarms arrive.
TEST_F(AlarmSimTest, DeviceIsReArmedAfterItsLinkComesBack)
{
    const auto dvr2 = Arm("dvr2", 2, tagAlarmSender::Device);
    const int firstLogin = dvr2->GetLoginId();
    EXPECT_EQ(RaiseAndHear("dvr2 motion channel=1").channel, dvr2->ChannelLSH(1));

    ASSERT_TRUE(Sim().DropLinks("dvr2"));
    const auto rearmed = [&]
    {
        const int login = dvr2->GetLoginId();
        return login >= 0 && login != firstLogin && m_mgr.ArmedLinks().IsArmed(login);
    };
    for (int i = 0; i < 500 && !rearmed(); ++i)
        std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(rearmed());
    EXPECT_FALSE(m_mgr.ArmedLinks().IsArmed(firstLogin));
    ASSERT_TRUE(WaitArmed(Sim(), "dvr2"));
    EXPECT_EQ(RaiseAndHear("dvr2 motion channel=2").channel, dvr2->ChannelLSH(2));
}
} // namespace
