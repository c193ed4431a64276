// Log-in and log-out against the simulator: the information record, refusals,
// time-outs, and the exception callback when a link drops.
#include "DudizavuTestBase.h"
#include "ExceptionLog.h"
#include "platform/Dudizavu/DudizavuThreadCheck.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

namespace Dizid::Test
{
namespace
{
using Clock = std::chrono::steady_clock;

struct tagInfoCase
{
    const char* device;
    uint8_t analog;
    uint8_t ip;
    uint8_t zero;
    uint8_t firstChannel;
    uint8_t firstIpChannel;
    uint16_t type;
    uint8_t alarmIns;
};

std::string SerialOf(const DEZ_DEVICEINFO_V30& info)
{
    return std::string(info.serialNumber, strnlen(info.serialNumber, sizeof info.serialNumber));
}

} // namespace

class CLoginTest : public CDudizavuTest
{
};

// The 80-byte information record carries what the profile says of each device.
TEST_F(CLoginTest, InformationRecordFollowsTheProfile)
{
    const tagInfoCase cases[] = {
        {"dvr1", 4, 0, 1, 1, 33, 194, 4}, {"dvr2", 8, 2, 1, 1, 33, 194, 8}, {"nvr1", 0, 8, 0, 1, 33, 202, 4},
        {"ipc1", 1, 0, 0, 1, 33, 31, 1},  {"enc1", 4, 0, 0, 1, 33, 11, 4},
    };
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(expected.device);
        DEZ_DEVICEINFO_V30 info;
        std::memset(&info, 0xFF, sizeof info);
        const int id = Login(expected.device, &info);
        ASSERT_GE(id, 0) << DEZ_GetErrorMsg(nullptr);
        EXPECT_EQ(DEZ_GetLastError(), 0u);
        EXPECT_EQ(SerialOf(info), Sim().Device(expected.device).serial);
        const auto* raw = reinterpret_cast<const uint8_t*>(&info);
        EXPECT_EQ(raw[52], expected.analog);
        EXPECT_EQ(raw[53], expected.firstChannel);
        EXPECT_EQ(raw[55], expected.ip);
        EXPECT_EQ(raw[56], expected.zero);
        uint16_t type = 0;
        std::memcpy(&type, raw + 62, sizeof type);
        EXPECT_EQ(type, expected.type);
        EXPECT_EQ(info.alarmInCount, expected.alarmIns);
        EXPECT_EQ(info.firstIpChannelNo, expected.firstIpChannel);
        EXPECT_TRUE(DEZ_Logout_V30(id));
    }
}

// Wrong accounts, a refusing device and an address where nothing listens fail with
// the matching error at once.
TEST_F(CLoginTest, RefusedLogInsGiveTheirReason)
{
    const tagSimEndpoint& dvr = Sim().Device("dvr1");
    struct
    {
        const char* what;
        std::string address;
        uint16_t port;
        const char* user;
        std::string password;
        unsigned int error;
    } cases[] = {
        {"wrong password", dvr.address, dvr.port, "admin", "not-the-password", DEZ_ERR_PASSWORD},
        {"unknown user", dvr.address, dvr.port, "nobody", AdminPassword("dvr1"), DEZ_ERR_PASSWORD},
        {"another device's password", dvr.address, dvr.port, "admin", AdminPassword("dvr2"),
         DEZ_ERR_PASSWORD},
        {"nothing listens", "127.0.0.1", UnusedPort(), "admin", "x", DEZ_ERR_CONNECT},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto start = Clock::now();
        EXPECT_EQ(DEZ_Login_V30(c.address.c_str(), c.port, c.user, c.password.c_str(), nullptr), -1);
        EXPECT_EQ(DEZ_GetLastError(), c.error);
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
    }
    ASSERT_TRUE(Sim().RefuseLogins("dvr2", DEZ_ERR_TOO_MANY_LINKS));
    EXPECT_EQ(Login("dvr2"), -1);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_TOO_MANY_LINKS));
    ASSERT_TRUE(Sim().RefuseLogins("dvr2", 0));
    const int id = Login("dvr2");
    EXPECT_GE(id, 0);
    EXPECT_TRUE(DEZ_Logout_V30(id));
    EXPECT_FALSE(DEZ_Logout_V30(id));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_USER_ID));
}

// The pinned log-in: the fingerprint the device showed comes back, the same each time (and the
// one the simulator reports); a device showing another certificate is refused before the log-in
// request goes, so it never gets the password, and the fingerprint it showed comes back for the
// user to see.
TEST_F(CLoginTest, APinnedLogInSendsNothingToADeviceWithAnotherCertificate)
{
    const tagSimEndpoint& dvr = Sim().Device("dvr2");
    const std::string password = AdminPassword("dvr2");
    char first[DEZ_FINGERPRINT_BUFFER] = {};
    const int id =
        DEZ_Login_Pinned(dvr.address.c_str(), dvr.port, "admin", password.c_str(), nullptr, first, nullptr);
    ASSERT_GE(id, 0) << DEZ_GetLastError();
    EXPECT_TRUE(DEZ_Logout_V30(id));
    EXPECT_EQ(std::strlen(first), 95u);
    EXPECT_EQ(Sim().Command("fingerprint dvr2"), std::string("ok ") + first);
    char again[DEZ_FINGERPRINT_BUFFER] = {};
    const int pinned =
        DEZ_Login_Pinned(dvr.address.c_str(), dvr.port, "admin", password.c_str(), first, again, nullptr);
    ASSERT_GE(pinned, 0) << DEZ_GetLastError();
    EXPECT_STREQ(again, first);
    EXPECT_TRUE(DEZ_Logout_V30(pinned));

    ASSERT_EQ(Sim().Command("impostor dvr2 on"), "ok");
    const std::string before = Sim().Command("logins dvr2");
    char shown[DEZ_FINGERPRINT_BUFFER] = {};
    EXPECT_EQ(
        DEZ_Login_Pinned(dvr.address.c_str(), dvr.port, "admin", password.c_str(), first, shown, nullptr),
        -1);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_CERTIFICATE_CHANGED));
    EXPECT_EQ(Sim().Command("logins dvr2"), before); // no log-in request reached it
    EXPECT_STRNE(shown, first);
    EXPECT_EQ(Sim().Command("fingerprint dvr2"), std::string("ok ") + shown);
    ASSERT_EQ(Sim().Command("impostor dvr2 off"), "ok");
    const int back =
        DEZ_Login_Pinned(dvr.address.c_str(), dvr.port, "admin", password.c_str(), first, nullptr, nullptr);
    EXPECT_GE(back, 0);
    EXPECT_TRUE(DEZ_Logout_V30(back));
}

// A device that does not answer makes the log-in fail with a time-out once the
// connect time-out has passed, not later.
TEST_F(CLoginTest, StalledDeviceTimesOutWithinTheConnectTimeOut)
{
    ASSERT_TRUE(DEZ_SetConnectTime(500, 0));
    ASSERT_TRUE(Sim().Stall("ipc2", 20000));
    const auto start = Clock::now();
    EXPECT_EQ(Login("ipc2"), -1);
    const auto elapsed = Clock::now() - start;
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_TIMEOUT));
    EXPECT_GE(elapsed, std::chrono::milliseconds(450));
    EXPECT_LT(elapsed, std::chrono::milliseconds(2500));
    ASSERT_TRUE(Sim().Stall("ipc2", 0));
}

// A device that stops answering while its link stays connected is slow, not gone: its calls time
// out and it is reported as not answering once, its log-in is kept, and once it answers a
// keep-alive in time again it is reported back and the same log-in works, with no new log-in.
TEST_F(CLoginTest, AStalledLinkIsNotAnsweringAndComesBackWithItsLogIn)
{
    CExceptionLog log;
    const int id = Login("ipc2");
    ASSERT_GE(id, 0);
    ASSERT_TRUE(DEZ_SetConnectTime(500, 0));
    ASSERT_TRUE(Sim().Stall("ipc2", 20000));
    DEZ_TIME time;
    EXPECT_FALSE(DEZ_GetDVRConfig(id, DEZ_GET_TIMECFG, 0, &time, sizeof time, nullptr));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_TIMEOUT));
    ASSERT_TRUE(log.WaitFor(EXCEPTION_NOT_ANSWERING, id, std::chrono::milliseconds(10000)));
    EXPECT_EQ(log.Count(EXCEPTION_EXCHANGE, id), 0u) << "a slow device's link was dropped";
    ASSERT_TRUE(Sim().Stall("ipc2", 0));
    ASSERT_TRUE(log.WaitFor(EXCEPTION_ANSWERING_AGAIN, id, std::chrono::milliseconds(10000)));
    EXPECT_TRUE(DEZ_GetDVRConfig(id, DEZ_GET_TIMECFG, 0, &time, sizeof time, nullptr)) << DEZ_GetLastError();
    EXPECT_EQ(log.Count(EXCEPTION_EXCHANGE, id), 0u);
    EXPECT_EQ(log.Count(EXCEPTION_NOT_ANSWERING, id), 1u);
    EXPECT_TRUE(DEZ_Logout_V30(id));
}

// Debug builds name each entry point that waits on a device on the program's UI thread, once
// each, and stay silent on other threads.
TEST_F(CLoginTest, DeviceCallsOnTheUiThreadAreReportedByName)
{
#ifdef NDEBUG
    GTEST_SKIP() << "the check is made in debug builds only";
#endif
    static std::thread::id s_uiThread;
    s_uiThread = std::this_thread::get_id();
    DEZ_SetUiThreadCheck([]() -> DEZ_BOOL
                         { return std::this_thread::get_id() == s_uiThread ? DEZ_TRUE : DEZ_FALSE; });
    testing::internal::CaptureStderr();
    int onWorker = -1;
    std::thread worker([&onWorker] { onWorker = Login("dvr2"); });
    worker.join();
    const int onUi = Login("dvr2");
    DEZ_WORKSTATE_V30 state{};
    const bool firstRead = DEZ_GetDVRWorkState_V30(onUi, &state) == DEZ_TRUE;
    const bool secondRead = DEZ_GetDVRWorkState_V30(onUi, &state) == DEZ_TRUE;
    const std::string reported = testing::internal::GetCapturedStderr();
    DEZ_SetUiThreadCheck(nullptr);
    EXPECT_GE(onWorker, 0);
    ASSERT_GE(onUi, 0);
    EXPECT_TRUE(firstRead && secondRead);
    EXPECT_EQ(reported, "Dudizavu: DEZ_Login_V30 waits on a device on the UI thread\n"
                        "Dudizavu: DEZ_GetDVRWorkState_V30 waits on a device on the UI thread\n");
    DEZ_Logout_V30(onWorker);
    DEZ_Logout_V30(onUi);
}

// Calls before DEZ_Init and with bad arguments fail without touching the network.
TEST_F(CLoginTest, CallsNeedTheSdkAndSoundArguments)
{
    DEZ_Cleanup();
    EXPECT_EQ(Login("dvr1"), -1);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_NOT_INITIALISED));
    ASSERT_TRUE(DEZ_Init());
    EXPECT_EQ(DEZ_Login_V30(nullptr, 8000, "admin", "x", nullptr), -1);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER));
    EXPECT_FALSE(DEZ_SetConnectTime(0, 0));
    unsigned int number = 0;
    EXPECT_STRNE(DEZ_GetErrorMsg(&number), "");
    EXPECT_EQ(number, static_cast<unsigned>(DEZ_ERR_PARAMETER));
}

// Dropping a device's links is reported once, for that log-in only, well within a
// heartbeat; later calls on the log-in fail at once.
TEST_F(CLoginTest, DroppedLinkIsReportedThroughTheExceptionCallback)
{
    CExceptionLog log;
    const int dvr = Login("dvr1");
    const int nvr = Login("nvr1");
    ASSERT_GE(dvr, 0);
    ASSERT_GE(nvr, 0);
    ASSERT_TRUE(Sim().DropLinks("dvr1"));
    EXPECT_TRUE(log.WaitFor(EXCEPTION_EXCHANGE, dvr, std::chrono::milliseconds(2000)));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(log.Count(EXCEPTION_EXCHANGE, dvr), 1u);
    EXPECT_EQ(log.Count(EXCEPTION_EXCHANGE, nvr), 0u);
    DEZ_TIME time;
    EXPECT_FALSE(DEZ_GetDVRConfig(dvr, DEZ_GET_TIMECFG, 0, &time, sizeof time, nullptr));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_SEND));
    EXPECT_TRUE(DEZ_GetDVRConfig(nvr, DEZ_GET_TIMECFG, 0, &time, sizeof time, nullptr));
    // A log-in that is logged out is never reported.
    EXPECT_TRUE(DEZ_Logout_V30(nvr));
    ASSERT_TRUE(Sim().DropLinks("nvr1"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(log.Count(EXCEPTION_EXCHANGE, nvr), 0u);
    EXPECT_TRUE(DEZ_Logout_V30(dvr));
}

// A talk whose link drops is reported as a failed talk; the callback may stop the
// talk from inside itself.  Only one client talks with a device at a time.
TEST_F(CLoginTest, FailedTalkIsReportedAndCanBeStoppedFromTheCallback)
{
    CExceptionLog log;
    std::atomic<int> stopResult{-1};
    log.m_onTalkFailure = [&stopResult](int handle) { stopResult = DEZ_StopVoiceCom(handle); };
    const int first = Login("enc1");
    const int second = Login("enc1");
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    const int talk = DEZ_StartVoiceCom_V30(first, 1, DEZ_TRUE, nullptr, nullptr);
    ASSERT_GE(talk, 0) << DEZ_GetErrorMsg(nullptr);
    EXPECT_EQ(DEZ_StartVoiceCom_V30(second, 1, DEZ_TRUE, nullptr, nullptr), -1);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_TALK_BUSY));
    EXPECT_EQ(DEZ_StartVoiceCom_V30(first, 2, DEZ_TRUE, nullptr, nullptr), -1);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_CHANNEL));
    ASSERT_TRUE(Sim().DropLinks("enc1"));
    EXPECT_TRUE(log.WaitFor(EXCEPTION_VOICE_EXCHANGE, first, std::chrono::milliseconds(2000)));
    EXPECT_TRUE(log.WaitFor(EXCEPTION_EXCHANGE, first, std::chrono::milliseconds(2000)));
    EXPECT_EQ(stopResult.load(), DEZ_TRUE);
    EXPECT_FALSE(DEZ_StopVoiceCom(talk));
    DEZ_Logout_V30(first);
    DEZ_Logout_V30(second);
}

// Answers that are no frames break the link: the call fails with bad data and the
// link is reported as dropped.
TEST_F(CLoginTest, GarbageAnswersBreakTheLink)
{
    CExceptionLog log;
    const int id = Login("dvr2");
    ASSERT_GE(id, 0);
    ASSERT_TRUE(Sim().SendGarbage("dvr2", true));
    DEZ_TIME time;
    EXPECT_FALSE(DEZ_GetDVRConfig(id, DEZ_GET_TIMECFG, 0, &time, sizeof time, nullptr));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_BAD_DATA));
    ASSERT_TRUE(Sim().SendGarbage("dvr2", false));
    EXPECT_TRUE(log.WaitFor(EXCEPTION_EXCHANGE, id, std::chrono::milliseconds(2000)));
    DEZ_Logout_V30(id);
}

// What the control port changes is what the next log-in reports.
TEST_F(CLoginTest, ReportedCountsAndSerialFollowTheControlPort)
{
    ASSERT_TRUE(Sim().SetChannels("dvr2", 4, 1, 0));
    ASSERT_TRUE(Sim().SetSerial("dvr2", "DZ-REPLACED-0001"));
    DEZ_DEVICEINFO_V30 info;
    const int id = Login("dvr2", &info);
    ASSERT_GE(id, 0);
    EXPECT_EQ(info.analogChannelCount, 4);
    EXPECT_EQ(info.ipChannelCount, 1);
    EXPECT_EQ(info.zeroChannelCount, 0);
    EXPECT_EQ(SerialOf(info), "DZ-REPLACED-0001");
    tagDEZ_IPPARACFG_V40 channels;
    ASSERT_TRUE(DEZ_GetDVRConfig(id, DEZ_GET_IPPARACFG_V40, 0, &channels, sizeof channels, nullptr));
    EXPECT_EQ(channels.analogChannelCount, 4u);
    EXPECT_EQ(channels.ipChannelCount, 1u);
    DEZ_Logout_V30(id);
}

// The SDK's log names log-ins but never holds a password.
TEST_F(CLoginTest, LogFileNeverHoldsAPassword)
{
    const std::string folder = Sim().StateDir() + "/sdklog";
    ASSERT_TRUE(DEZ_SetLogToFile(3, folder.c_str(), DEZ_TRUE));
    const int id = Login("dvr1");
    ASSERT_GE(id, 0);
    const tagSimEndpoint& dvr = Sim().Device("dvr1");
    EXPECT_EQ(DEZ_Login_V30(dvr.address.c_str(), dvr.port, "admin", "typed-wrong-secret", nullptr), -1);
    DEZ_Logout_V30(id);
    DEZ_Cleanup();
    std::string text;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        std::ifstream file(entry.path());
        text.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    EXPECT_NE(text.find("log-in"), std::string::npos);
    EXPECT_EQ(text.find(AdminPassword("dvr1")), std::string::npos);
    EXPECT_EQ(text.find("typed-wrong-secret"), std::string::npos);
}
} // namespace Dizid::Test
