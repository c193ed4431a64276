// Talk and broadcast against the simulator: the device's echo comes back and is
// played, a talk link that drops is reported, the broadcast reaches every member.
#include "DudizavuTestBase.h"
#include "ExceptionLog.h"

#include "platform/Dudizavu/SdkCore.h"
#include "platform/Dudizavu/VoiceLink.h"
#include "support/VoiceTestDevices.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace Dizid::Test
{
namespace
{
using namespace std::chrono_literals;

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 5000ms)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

std::vector<unsigned long long> Numbers(const std::string& answer)
{
    return CDevSimProcess::AnswerNumbers(answer);
}

// The bytes a talk's callback was given, by direction.
class CVoiceData
{
public:
    static void Callback(int, char* buffer, unsigned int size, unsigned char flag, void* user)
    {
        auto* self = static_cast<CVoiceData*>(user);
        std::lock_guard<std::mutex> lock(self->m_mutex);
        auto& bytes = flag == DEZ_VOICE_FROM_DEVICE ? self->m_fromDevice : self->m_fromClient;
        bytes.insert(bytes.end(), buffer, buffer + size);
    }
    std::vector<char> FromClient()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_fromClient;
    }
    std::vector<char> FromDevice()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_fromDevice;
    }

private:
    std::mutex m_mutex;
    std::vector<char> m_fromClient;
    std::vector<char> m_fromDevice;
};

// The broadcast's client audio, counted.
struct tagClientAudio
{
    static void Callback(char*, unsigned int size, void* user)
    {
        static_cast<tagClientAudio*>(user)->bytes += size;
    }
    std::atomic<size_t> bytes{0};
};
} // namespace

using CVoiceTest = CDudizavuTest;

// What the client says comes back from the device unchanged and in order, is played on
// the voice output, and both directions reach the callback; after the stop nothing more.
TEST_F(CVoiceTest, TalkReturnsTheDevicesEcho)
{
    CVoiceTestDevices devices;
    CVoiceData data;
    const int id = Login("ipc1");
    ASSERT_GE(id, 0);
    const int talk = DEZ_StartVoiceCom_V30(id, 1, DEZ_TRUE, &CVoiceData::Callback, &data);
    ASSERT_GE(talk, 0) << DEZ_GetErrorMsg(nullptr);
    ASSERT_TRUE(WaitUntil([&] { return data.FromDevice().size() >= 4000; }));
    EXPECT_TRUE(DEZ_StopVoiceCom(talk));

    const std::vector<char> sent = data.FromClient();
    const std::vector<char> echoed = data.FromDevice();
    ASSERT_LE(echoed.size(), sent.size());
    EXPECT_TRUE(std::equal(echoed.begin(), echoed.end(), sent.begin()));
    EXPECT_EQ(devices.Output().Rate(), 8000);
    EXPECT_GE(devices.Output().Count(), echoed.size());
    EXPECT_GT(devices.Output().Peak(), CToneInput::kAmplitude * 9 / 10);
    EXPECT_EQ(devices.Output().State(), Vudove::CAudioOutput::EState::Stopped);
    EXPECT_EQ(devices.Input().State(), Vudove::CAudioInput::EState::Stopped);

    const auto counters = Numbers(Sim().Command("talk ipc1"));
    ASSERT_EQ(counters.size(), 4u);
    EXPECT_GE(counters[2], sent.size() - 320); // what was received; the last blocks may be in flight
    EXPECT_GE(counters[3], echoed.size());
    const size_t after = data.FromDevice().size();
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(data.FromDevice().size(), after);
    EXPECT_TRUE(WaitUntil([] { return Numbers(Sim().Command("talk ipc1")).at(0) == 0; }));
    EXPECT_TRUE(DEZ_Logout_V30(id));
}

// A talk link that drops alone is reported as a failed talk, not as a dropped log-in.
TEST_F(CVoiceTest, DroppedTalkLinkIsReportedAsAFailedTalk)
{
    CExceptionLog log;
    const int id = Login("ipc2");
    ASSERT_GE(id, 0);
    const int talk = DEZ_StartVoiceCom_V30(id, 1, DEZ_FALSE, nullptr, nullptr);
    ASSERT_GE(talk, 0) << DEZ_GetErrorMsg(nullptr);
    EXPECT_EQ(Sim().Command("droptalk ipc2"), "ok");
    EXPECT_TRUE(log.WaitFor(EXCEPTION_VOICE_EXCHANGE, id, 2000ms));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(log.Total(), 1u);
    EXPECT_TRUE(DEZ_StopVoiceCom(talk));
    EXPECT_EQ(Sim().Command("droptalk ipc2"), "error no talk");
    EXPECT_TRUE(DEZ_Logout_V30(id));
}

// The captured sound reaches every member; a removed member gets nothing more; members
// stay while the capture stops and starts again.
TEST_F(CVoiceTest, BroadcastReachesEveryMember)
{
    CVoiceTestDevices devices;
    const std::vector<std::string> names = {"dvr1", "ipc1", "enc1"};
    std::vector<int> logins;
    std::vector<int> members;
    for (const std::string& name : names)
    {
        logins.push_back(Login(name));
        ASSERT_GE(logins.back(), 0);
        members.push_back(DEZ_AddDVR_V30(logins.back(), 1));
        ASSERT_GE(members.back(), 0) << DEZ_GetErrorMsg(nullptr);
    }
    const auto received = [](const std::string& name) { return Numbers(Sim().Command("broadcast " + name)); };
    tagClientAudio audio;
    ASSERT_TRUE(DEZ_ClientAudioStart_V30(&tagClientAudio::Callback, &audio));
    EXPECT_FALSE(DEZ_ClientAudioStart_V30(nullptr, nullptr));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_ORDER));
    for (const std::string& name : names)
    {
        EXPECT_TRUE(WaitUntil([&] { return received(name).at(1) >= 1600; })) << name;
        EXPECT_EQ(received(name).at(0), 1u) << name;
    }
    EXPECT_GT(audio.bytes.load(), 0u);

    ASSERT_TRUE(DEZ_DelDVR_V30(members[1]));
    EXPECT_TRUE(WaitUntil([&] { return received("ipc1").at(0) == 0; }));
    const auto ipcBytes = received("ipc1").at(1);
    const auto dvrBytes = received("dvr1").at(1);
    EXPECT_TRUE(WaitUntil([&] { return received("dvr1").at(1) > dvrBytes + 800; }));
    EXPECT_EQ(received("ipc1").at(1), ipcBytes);

    ASSERT_TRUE(DEZ_ClientAudioStop());
    EXPECT_FALSE(DEZ_ClientAudioStop());
    EXPECT_EQ(devices.Input().State(), Vudove::CAudioInput::EState::Stopped);
    const size_t heard = audio.bytes.load();
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(audio.bytes.load(), heard);
    EXPECT_EQ(received("enc1").at(0), 1u);
    EXPECT_FALSE(DEZ_DelDVR_V30(members[1]));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_USER_ID));
    EXPECT_TRUE(DEZ_DelDVR_V30(members[0]));
    EXPECT_TRUE(DEZ_DelDVR_V30(members[2]));
    for (int id : logins)
        DEZ_Logout_V30(id);
}

// A member needs a known log-in and a voice channel the device has.
TEST_F(CVoiceTest, MembersNeedALogInAndAVoiceChannel)
{
    EXPECT_LT(DEZ_AddDVR_V30(4711, 1), 0);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_USER_ID));
    const int id = Login("dvr2");
    ASSERT_GE(id, 0);
    EXPECT_LT(DEZ_AddDVR_V30(id, 2), 0);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_CHANNEL));
    EXPECT_TRUE(DEZ_Logout_V30(id));
}
// A talk link is cut when neither side sent anything for the SDK's idle time, stays open while
// either side talks, and is cut within the frame time when a frame stops half-way.
TEST(CVoiceLinkDeadlines, QuietLinkIsCutAndTalkingKeepsItOpen)
{
    ::Dudizavu::CSdkCore& core = ::Dudizavu::CSdkCore::Instance();
    const unsigned connectTime = core.ConnectTimeMs();
    core.SetConnectTimeMs(500); // the shortest idle and frame times
    struct tagRestore
    {
        ~tagRestore() { ::Dudizavu::CSdkCore::Instance().SetConnectTimeMs(value); }
        unsigned value;
    } restore{connectTime};
    const auto idle = std::chrono::milliseconds(::Dudizavu::CSdkCore::Instance().IdleLinkMs());
    const auto frameTime = std::chrono::milliseconds(::Dudizavu::CSdkCore::Instance().FrameMs());
    enum class EPeer
    {
        Quiet,
        DeviceTalks,
        ClientTalks,
        HalfFrame,
    };
    for (EPeer peer : {EPeer::Quiet, EPeer::DeviceTalks, EPeer::ClientTalks, EPeer::HalfFrame})
    {
        SCOPED_TRACE(static_cast<int>(peer));
        int fds[2] = {-1, -1};
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        auto link = std::make_shared<::Dudizavu::CVoiceLink>(::Dudizavu::tagDetachedLink{fds[0], nullptr},
                                                             DevWire::kTalkAudio);
        std::atomic<int> heard{0};
        link->StartReceiving([&](const uint8_t*, size_t) { ++heard; });
        const auto start = std::chrono::steady_clock::now();
        const std::vector<uint8_t> block(160, 0x7f);
        if (peer == EPeer::HalfFrame)
        {
            ASSERT_EQ(::write(fds[1], "\x01\x02\x03\x04", 4), 4);
            ASSERT_TRUE(WaitUntil([&] { return link->IsBroken(); }, idle));
            EXPECT_LT(std::chrono::steady_clock::now() - start, frameTime + 500ms);
        }
        else if (peer == EPeer::Quiet)
        {
            ASSERT_TRUE(WaitUntil([&] { return link->IsBroken(); }, idle * 3));
            EXPECT_GE(std::chrono::steady_clock::now() - start, idle - 100ms);
        }
        else
        {
            // Talk for one and a half idle times: the link must still stand.
            std::vector<uint8_t> drain(4096);
            while (std::chrono::steady_clock::now() - start < idle * 3 / 2)
            {
                if (peer == EPeer::DeviceTalks)
                {
                    ASSERT_EQ(
                        DevWire::SendFrame(fds[1], DevWire::kTalkAudio, 0, block, DevWire::DeadlineIn(1000)),
                        DevWire::IoStatus::Ok);
                }
                else
                {
                    ASSERT_TRUE(link->SendAudio(block.data(), block.size()));
                }
                std::this_thread::sleep_for(idle / 8);
                while (peer == EPeer::ClientTalks &&
                       ::recv(fds[1], drain.data(), drain.size(), MSG_DONTWAIT) > 0)
                {
                }
            }
            EXPECT_FALSE(link->IsBroken());
            if (peer == EPeer::DeviceTalks)
            {
                EXPECT_GT(heard.load(), 0);
            }
            // Silence from then on: cut after the idle time.
            ASSERT_TRUE(WaitUntil([&] { return link->IsBroken(); }, idle * 3));
        }
        link->Close();
        ::close(fds[1]);
    }
}

} // namespace Dizid::Test
