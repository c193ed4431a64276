// Alarm channels against the simulator: opening and closing them, the messages the
// callback gets with their sender, and the simulator's scheduled alarms.
#include "DudizavuTestBase.h"

#include "support/TempDir.h"
#include "support/WaitFor.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

namespace Dizid::Test
{
namespace
{
using namespace std::chrono_literals;

struct tagMessage
{
    int command = 0;
    DEZ_ALARMER alarmer{};
    std::vector<char> payload;
};

// Collects what the message callback gets.
class CMessageLog
{
public:
    static void Callback(int command, DEZ_ALARMER* alarmer, char* buffer, unsigned int length, void* user)
    {
        auto* log = static_cast<CMessageLog*>(user);
        if (log->m_hold)
        {
            log->m_entered = true;
            std::this_thread::sleep_for(300ms);
        }
        tagMessage message;
        message.command = command;
        message.alarmer = *alarmer;
        message.payload.assign(buffer, buffer + length);
        {
            std::lock_guard<std::mutex> lock(log->m_mutex);
            log->m_messages.push_back(message);
        }
        log->m_changed.notify_all();
    }

    bool WaitFor(size_t count, std::chrono::milliseconds timeout = 5s)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&] { return m_messages.size() >= count; });
    }
    std::vector<tagMessage> Messages()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_messages;
    }

    std::atomic<bool> m_hold{false};
    std::atomic<bool> m_entered{false};

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<tagMessage> m_messages;
};

// Waits until the simulator counts the device's armed links.
bool WaitArmed(const CDevSimProcess& sim, const std::string& device, int links)
{
    const std::string expected = "ok " + std::to_string(links);
    for (int i = 0; i < 200; ++i)
    {
        if (sim.Command("armed " + device) == expected)
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

class AlarmChannelTest : public CDudizavuTest
{
protected:
    void SetUp() override
    {
        CDudizavuTest::SetUp();
        ASSERT_TRUE(DEZ_SetDVRMessageCallBack_V30(&CMessageLog::Callback, &m_log));
    }
    void TearDown() override
    {
        DEZ_SetDVRMessageCallBack_V30(nullptr, nullptr);
        CDudizavuTest::TearDown();
    }

    CMessageLog m_log;
};
} // namespace

TEST_F(AlarmChannelTest, ChannelNeedsALogIn)
{
    EXPECT_EQ(DEZ_SetupAlarmChan_V30(9999), -1);
    EXPECT_EQ(DEZ_GetLastError(), unsigned(DEZ_ERR_USER_ID));
    EXPECT_FALSE(DEZ_CloseAlarmChan_V30(9999));
    EXPECT_EQ(DEZ_GetLastError(), unsigned(DEZ_ERR_USER_ID));
}

// Each message reaches the callback with its code, its exact payload and a sender
// record naming the device's serial and the log-in whose channel carried it.
TEST_F(AlarmChannelTest, MessagesCarryTheirSender)
{
    const int login = Login("dvr1");
    ASSERT_GE(login, 0);
    const int channel = DEZ_SetupAlarmChan_V30(login);
    ASSERT_GE(channel, 0);
    ASSERT_TRUE(WaitArmed(Sim(), "dvr1", 1));

    EXPECT_EQ(Sim().Command("alarm dvr1 motion channel=2"), "ok 1");
    EXPECT_EQ(Sim().Command("alarm dvr1 face channel=3"), "ok 1");
    EXPECT_EQ(Sim().Command("alarm dvr1 illegalaccess format=basic"), "ok 1");
    ASSERT_TRUE(m_log.WaitFor(3));
    const std::vector<tagMessage> messages = m_log.Messages();
    const tagSimEndpoint& dvr1 = Sim().Device("dvr1");
    for (const tagMessage& message : messages)
    {
        EXPECT_EQ(message.alarmer.userID, login);
        EXPECT_EQ(std::string(message.alarmer.sDeviceSerial, strnlen(message.alarmer.sDeviceSerial, 48)),
                  dvr1.serial);
        EXPECT_EQ(std::string(message.alarmer.address), dvr1.address);
        EXPECT_EQ(message.alarmer.port, dvr1.port);
    }
    ASSERT_EQ(messages[0].command, DEZ_MSG_ALARM_V30);
    ASSERT_EQ(messages[0].payload.size(), sizeof(DEZ_ALARMINFO_V30));
    DEZ_ALARMINFO_V30 motion;
    std::memcpy(&motion, messages[0].payload.data(), sizeof motion);
    EXPECT_EQ(motion.dwType, 3u);
    EXPECT_EQ(motion.byChannelFlag[1], 1);
    EXPECT_EQ(messages[1].command, DEZ_MSG_FACE_SNAP);
    EXPECT_EQ(messages[1].payload.size(), sizeof(tagVLKVCA_FACESNAP_RESULT));
    EXPECT_EQ(messages[2].command, DEZ_MSG_ALARM);
    EXPECT_EQ(messages[2].payload.size(), sizeof(DEZ_ALARMINFO));
    EXPECT_TRUE(DEZ_CloseAlarmChan_V30(channel));
}

// Closing the channel, or logging out, ends the device's deliveries.
TEST_F(AlarmChannelTest, CloseAndLogOutEndDeliveries)
{
    const int login = Login("dvr2");
    ASSERT_GE(login, 0);
    const int first = DEZ_SetupAlarmChan_V30(login);
    ASSERT_GE(first, 0);
    ASSERT_TRUE(WaitArmed(Sim(), "dvr2", 1));
    EXPECT_TRUE(DEZ_CloseAlarmChan_V30(first));
    EXPECT_FALSE(DEZ_CloseAlarmChan_V30(first));
    ASSERT_TRUE(WaitArmed(Sim(), "dvr2", 0));
    EXPECT_EQ(Sim().Command("alarm dvr2 motion"), "ok 0");

    ASSERT_GE(DEZ_SetupAlarmChan_V30(login), 0);
    ASSERT_TRUE(WaitArmed(Sim(), "dvr2", 1));
    EXPECT_TRUE(DEZ_Logout_V30(login));
    ASSERT_TRUE(WaitArmed(Sim(), "dvr2", 0));
    EXPECT_FALSE(m_log.WaitFor(1, 200ms));
}

// Unregistering the callback waits for a call in progress; none follows.
TEST_F(AlarmChannelTest, UnregisteringWaitsForARunningCallback)
{
    const int login = Login("ipc1");
    ASSERT_GE(DEZ_SetupAlarmChan_V30(login), 0);
    ASSERT_TRUE(WaitArmed(Sim(), "ipc1", 1));
    m_log.m_hold = true;
    Sim().Command("alarm ipc1 motion count=2");
    for (int i = 0; i < 500 && !m_log.m_entered; ++i)
        std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(m_log.m_entered);
    EXPECT_TRUE(DEZ_SetDVRMessageCallBack_V30(nullptr, nullptr));
    EXPECT_EQ(m_log.Messages().size(), 1u);
    std::this_thread::sleep_for(400ms);
    EXPECT_EQ(m_log.Messages().size(), 1u);
}

// One device's half-sent alarm holds up no other device's: the second device's
// alarm is delivered while the first one's frame is still half out, and the first
// one's follows whole once its rest has come.
TEST_F(AlarmChannelTest, HalfFrameHoldsUpNoOtherChannel)
{
    const int slow = Login("dvr1");
    const int quick = Login("dvr2");
    ASSERT_GE(DEZ_SetupAlarmChan_V30(slow), 0);
    ASSERT_GE(DEZ_SetupAlarmChan_V30(quick), 0);
    ASSERT_TRUE(WaitArmed(Sim(), "dvr1", 1));
    ASSERT_TRUE(WaitArmed(Sim(), "dvr2", 1));
    ASSERT_EQ(Sim().Command("alarm-split dvr1 1500"), "ok");
    ASSERT_EQ(Sim().Command("alarm dvr1 motion channel=1"), "ok 1");
    ASSERT_TRUE(DizidTest::WaitFor([] { return Sim().Command("alarm-split dvr1") == "ok 1"; }, 2s));
    ASSERT_EQ(Sim().Command("alarm dvr2 motion channel=2"), "ok 1");
    ASSERT_TRUE(m_log.WaitFor(2));
    EXPECT_EQ(Sim().Command("alarm-split dvr1 0"), "ok");
    const std::vector<tagMessage> messages = m_log.Messages();
    EXPECT_EQ(messages[0].alarmer.userID, quick);
    EXPECT_EQ(messages[1].alarmer.userID, slow);
    EXPECT_EQ(messages[1].payload.size(), sizeof(DEZ_ALARMINFO_V30));
}

// A dropped link ends the channel quietly; its handle still closes.
TEST_F(AlarmChannelTest, DroppedLinkEndsTheChannel)
{
    const int login = Login("enc1");
    const int channel = DEZ_SetupAlarmChan_V30(login);
    ASSERT_GE(channel, 0);
    ASSERT_TRUE(WaitArmed(Sim(), "enc1", 1));
    ASSERT_TRUE(Sim().DropLinks("enc1"));
    ASSERT_TRUE(WaitArmed(Sim(), "enc1", 0));
    EXPECT_TRUE(DEZ_CloseAlarmChan_V30(channel));
}

// A profile's schedule raises alarms on armed links only, at its period.
TEST(AlarmChannelScheduleTest, ProfileScheduleReachesArmedLinks)
{
    DizidTest::CTempDir dir;
    const std::string profile = dir / "site.xml";
    std::ofstream(profile) << R"(<site><device name="cam" type="IPC" serial="SCHED-1" analog="4">
  <user name="admin" password="cam-admin"/>
  <alarm kind="motion" channel="1-4" everyMs="50"/>
</device></site>)";
    CDevSimProcess sim(profile);
    ASSERT_TRUE(sim.Start());
    ASSERT_TRUE(DEZ_Init());
    CMessageLog log;
    DEZ_SetDVRMessageCallBack_V30(&CMessageLog::Callback, &log);
    const tagSimEndpoint& cam = sim.Device("cam");
    const int login = DEZ_Login_V30(cam.address.c_str(), cam.port, "admin", "cam-admin", nullptr);
    ASSERT_GE(login, 0);
    std::this_thread::sleep_for(150ms);
    EXPECT_TRUE(log.Messages().empty());

    ASSERT_GE(DEZ_SetupAlarmChan_V30(login), 0);
    EXPECT_TRUE(log.WaitFor(8, 3s));
    const std::vector<tagMessage> messages = log.Messages();
    for (size_t i = 0; i + 1 < messages.size() && i < 8; ++i)
    {
        DEZ_ALARMINFO_V30 a;
        DEZ_ALARMINFO_V30 b;
        std::memcpy(&a, messages[i].payload.data(), sizeof a);
        std::memcpy(&b, messages[i + 1].payload.data(), sizeof b);
        // channels 1-4 in turn
        const int ca =
            static_cast<int>(std::find(a.byChannelFlag, a.byChannelFlag + 64, 1) - a.byChannelFlag);
        const int cb =
            static_cast<int>(std::find(b.byChannelFlag, b.byChannelFlag + 64, 1) - b.byChannelFlag);
        EXPECT_EQ((ca + 1) % 4, cb);
    }
    DEZ_SetDVRMessageCallBack_V30(nullptr, nullptr);
    DEZ_Cleanup();
}
} // namespace Dizid::Test

namespace Dizid::Test
{
namespace
{
// What the keyboard callback gets.
struct tagKeyboardLog
{
    std::mutex mutex;
    std::vector<std::string> calls;

    static int Callback(unsigned int command, unsigned int action, unsigned int number, unsigned int extra,
                        char* code, char* param, void* user)
    {
        auto* log = static_cast<tagKeyboardLog*>(user);
        std::lock_guard<std::mutex> lock(log->mutex);
        log->calls.push_back(std::to_string(command) + " " + std::to_string(action) + " " +
                             std::to_string(number) + " " + std::to_string(extra) + " " + code + " " + param);
        return 1;
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return calls.size();
    }
};
} // namespace

// Keyboard messages go to the keyboard callback alone, alarms to the message callback alone;
// without a keyboard callback keyboard messages are dropped.
TEST_F(AlarmChannelTest, KeyboardMessagesGoToTheKeyboardCallback)
{
    tagKeyboardLog keyboard;
    ASSERT_TRUE(DEZ_SetKeyboardMessageCallBack(&tagKeyboardLog::Callback, &keyboard));
    const int login = Login("dvr1");
    ASSERT_GE(login, 0);
    ASSERT_GE(DEZ_SetupAlarmChan_V30(login), 0);
    ASSERT_TRUE(WaitArmed(Sim(), "dvr1", 1));

    EXPECT_EQ(Sim().Command("keyboard dvr1 3021 4 7 K1 p=1"), "ok 1");
    EXPECT_EQ(Sim().Command("alarm dvr1 motion channel=2"), "ok 1");
    ASSERT_TRUE(m_log.WaitFor(1));
    ASSERT_TRUE(DizidTest::WaitFor([&] { return keyboard.Count() == 1; }));
    EXPECT_EQ(keyboard.calls[0], "1324 3021 4 7 K1 p=1");
    EXPECT_EQ(m_log.Messages()[0].command, DEZ_MSG_ALARM_V30);

    ASSERT_TRUE(DEZ_SetKeyboardMessageCallBack(nullptr, nullptr));
    EXPECT_EQ(Sim().Command("keyboard dvr1 3041 0"), "ok 1");
    EXPECT_EQ(Sim().Command("alarm dvr1 motion channel=1"), "ok 1");
    ASSERT_TRUE(m_log.WaitFor(2)); // sent after the keyboard message, on the same link
    EXPECT_EQ(keyboard.Count(), 1u);
    EXPECT_EQ(m_log.Messages().size(), 2u);
}
} // namespace Dizid::Test
