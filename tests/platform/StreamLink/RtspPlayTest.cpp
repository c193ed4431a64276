// Live streams through the simulated stream media server over RTSP: the players
// of the stream client deliver the stream format, which the player library
// decodes at the profile's sizes with the device's time; refusals carry their
// reasons; a stop is safe while data flow.
#include "platform/DevWire/WireSocket.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/StreamLink/StreamLink.h"
#include "support/DevSimTestSuite.h"
#include "support/LiveViewerChecks.h"
#include "support/TimeLimits.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <netinet/in.h>
#include <random>
#include <sys/socket.h>

namespace Dizid::Test
{
namespace
{
using namespace std::chrono_literals;

constexpr int kZeroChannel = 1000;

// Every byte but the unreserved ones as %XX, as callers put names and passwords
// into the URL.
std::string PercentEncode(const std::string& text)
{
    std::string encoded;
    for (const unsigned char c : text)
    {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
        {
            encoded += static_cast<char>(c);
        }
        else
        {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            encoded += escape;
        }
    }
    return encoded;
}

class CRtspPlayTest : public CLiveSimSuite
{
protected:
    void SetUp() override { ASSERT_EQ(InitStreamClientLib(), 0); }
    void TearDown() override { FiniStreamClientLib(); }

    // The URL of a device's stream; channel is the URL's (channel number - 1, or 1000).
    static std::string Url(const std::string& device, int channel, int stream, const std::string& user,
                           const std::string& password, bool encode = true)
    {
        const tagSimEndpoint& server = Sim().Sms("sms1");
        const tagSimEndpoint& target = Sim().Device(device);
        return "rtsp://" + server.address + ":" + std::to_string(server.rtspPort) + "/" + target.address +
               ":" + std::to_string(target.port) + ":VUR-XR9100QZ:" + std::to_string(channel) + ":" +
               std::to_string(stream) + ":" + (encode ? PercentEncode(user) : user) + ":" +
               (encode ? PercentEncode(password) : password) + "/av_stream";
    }

    static std::string AdminUrl(const std::string& device, int channel, int stream)
    {
        return Url(device, channel, stream, "admin", device + "-admin");
    }

    // The same URL for the device port + 1, where no device is.
    static std::string OtherPort(std::string url)
    {
        const std::string port = ":" + std::to_string(Sim().Device("dvr1").port) + ":";
        return url.replace(url.find(port), port.size(),
                           ":" + std::to_string(Sim().Device("dvr1").port + 1) + ":");
    }
};

// A player feeding a viewer, stopped at the end of its scope.
class CPlayer
{
public:
    CPlayer() { m_handle = VTLS_CreatePlayer(nullptr, 0, &CLiveViewer::OnVtlsData, &CPlayer::OnMessage, 0); }
    ~CPlayer() { Stop(); }
    CPlayer(const CPlayer&) = delete;
    CPlayer& operator=(const CPlayer&) = delete;

    // 0, or the stream client's error.
    int Open(const std::string& url)
    {
        s_ended.store(-1);
        if (VTLS_OpenURL(m_handle, url.c_str(), &m_viewer) != 0)
        {
            return VTLS_GetLastError();
        }
        return VTLS_Play(m_handle) == 0 ? 0 : VTLS_GetLastError();
    }
    bool Stop()
    {
        const bool stopped = m_handle > 0 && VTLS_Stop(m_handle) == 0;
        m_handle = -1;
        return stopped;
    }
    int Handle() const { return m_handle; }
    CLiveViewer& Viewer() { return m_viewer; }
    // The error of the last stream-end message, -1 when none came.
    static int Ended() { return s_ended.load(); }

private:
    static int OnMessage(int, int message, int param, int)
    {
        if (message == VTLS_MSG_STREAM_END)
        {
            s_ended.store(param);
        }
        return 0;
    }

    static inline std::atomic<int> s_ended{-1};
    CLiveViewer m_viewer;
    int m_handle = -1;
};

struct tagStreamCase
{
    const char* name;
    int channel;
    int stream;
    const char* user;
    const char* password;
    int width;
    int height;
};

// Each stream decodes at its profile size, header first, with the device's time;
// a password full of URL characters works once encoded.
TEST_F(CRtspPlayTest, StreamsDecodeAtTheProfileSizesWithTheDeviceTime)
{
    const tagStreamCase cases[] = {
        {"main", 0, 0, "admin", "dvr1-admin", 320, 240},
        {"sub", 1, 1, "admin", "dvr1-admin", 176, 144},
        {"zero", kZeroChannel, 0, "admin", "dvr1-admin", 240, 176},
        {"reserved characters", 0, 1, "viewer", "p@ss:w/rd %41&?#", 176, 144},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        CPlayer player;
        ASSERT_GT(player.Handle(), 0);
        ASSERT_EQ(player.Open(Url("dvr1", test.channel, test.stream, test.user, test.password)), 0);
        ExpectLivePictures(player.Viewer(), test.width, test.height);
        EXPECT_TRUE(player.Stop());
    }
}

TEST_F(CRtspPlayTest, RefusalsCarryTheirReasons)
{
    ASSERT_EQ(Sim().Command("stream-refuse dvr1 2 sub 29"), "ok");
    const struct
    {
        const char* name;
        std::string url;
        int error;
    } cases[] = {
        {"wrong password", Url("dvr1", 0, 0, "admin", "dvr2-admin"), VTLS_ERR_UNAUTHORIZED},
        {"unknown user", Url("dvr1", 0, 0, "nobody", "dvr1-admin"), VTLS_ERR_UNAUTHORIZED},
        {"password not encoded", Url("dvr1", 0, 0, "viewer", "p@ss:w/rd %41&?#", false), VTLS_ERR_NOT_FOUND},
        {"no such channel", AdminUrl("dvr1", 5, 0), VTLS_ERR_NOT_FOUND},
        {"no such device", OtherPort(AdminUrl("dvr1", 0, 0)), VTLS_ERR_NOT_FOUND},
        {"not a stream path", AdminUrl("dvr1", 0, 0) + "x", VTLS_ERR_NOT_FOUND},
        {"refused stream", AdminUrl("dvr1", 1, 1), VTLS_ERR_REFUSED},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        CPlayer player;
        EXPECT_EQ(player.Open(test.url), test.error);
        EXPECT_EQ(player.Viewer().Packets(), 0u);
        EXPECT_TRUE(player.Stop());
    }
    ASSERT_EQ(Sim().Command("stream-refuse dvr1 2 sub off"), "ok");
    CPlayer served;
    EXPECT_EQ(served.Open(AdminUrl("dvr1", 1, 1)), 0);

    // Nothing listens on the port a listener just left.
    int fd = DevWire::ListenTcp("127.0.0.1", 0);
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length);
    DevWire::CloseSocket(fd);
    CPlayer unreachable;
    EXPECT_EQ(unreachable.Open("rtsp://127.0.0.1:" + std::to_string(ntohs(bound.sin_port)) + "/x/av_stream"),
              VTLS_ERR_CONNECT);
}

TEST_F(CRtspPlayTest, CallsCheckTheirPlayer)
{
    const int player = VTLS_CreatePlayer(nullptr, 0, &CLiveViewer::OnVtlsData, nullptr, 0);
    ASSERT_GT(player, 0);
    EXPECT_EQ(VTLS_Play(player), -1); // nothing opened
    EXPECT_EQ(VTLS_GetLastError(), VTLS_ERR_STATE);
    int levels[4] = {};
    EXPECT_EQ(VTLS_GetVideoParams(player, &levels[0], &levels[1], &levels[2], &levels[3]), 0);
    EXPECT_EQ(std::vector<int>(levels, levels + 4), std::vector<int>({6, 6, 6, 6}));
    EXPECT_EQ(VTLS_SetVideoParams(player, 2, 4, 8, 10), 0);
    EXPECT_EQ(VTLS_GetVideoParams(player, &levels[0], &levels[1], &levels[2], &levels[3]), 0);
    EXPECT_EQ(std::vector<int>(levels, levels + 4), std::vector<int>({2, 4, 8, 10}));
    EXPECT_EQ(VTLS_SetVideoParams(player, 11, 4, 8, 10), -1);
    EXPECT_EQ(VTLS_GetLastError(), VTLS_ERR_PARAMETER);
    EXPECT_EQ(VTLS_OpenURL(player, nullptr, nullptr), -1);
    EXPECT_EQ(VTLS_Destroy(player), 0);
    EXPECT_EQ(VTLS_Stop(player), -1); // released
    EXPECT_EQ(VTLS_GetLastError(), VTLS_ERR_PARAMETER);
    EXPECT_EQ(VTLS_CreatePlayer(nullptr, 0, nullptr, nullptr, 0), -1);

    FiniStreamClientLib();
    EXPECT_EQ(VTLS_CreatePlayer(nullptr, 0, &CLiveViewer::OnVtlsData, nullptr, 0), -1);
    EXPECT_EQ(VTLS_GetLastError(), VTLS_ERR_STATE);
}

// What a callback uses may be freed once the stop returns; a callback may stop
// its own player.
TEST_F(CRtspPlayTest, StopWhileDataFlowIsSafe)
{
    struct tagCounter
    {
        std::atomic<int> calls{0};
        int player = -1;
        bool stopSelf = false;
        std::atomic<bool> stopped{false};
    };
    const auto callback = [](int player, void* user, int, char* data, int length) -> int
    {
        auto* counter = static_cast<tagCounter*>(user);
        volatile char last = length > 0 ? data[length - 1] : 0;
        (void)last;
        if (++counter->calls == 3 && counter->stopSelf)
        {
            counter->stopped = VTLS_Stop(player) == 0;
        }
        return 0;
    };
    std::mt19937 random(11);
    for (int round = 0; round < 6; ++round)
    {
        auto counter = std::make_unique<tagCounter>();
        const int player = VTLS_CreatePlayer(nullptr, 0, callback, nullptr, 0);
        ASSERT_EQ(VTLS_OpenURL(player, AdminUrl("dvr1", round % 2, round % 3 == 0).c_str(), counter.get()),
                  0);
        ASSERT_EQ(VTLS_Play(player), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 150));
        EXPECT_EQ(VTLS_Stop(player), 0);
        counter.reset();
    }
    auto selfStopping = std::make_unique<tagCounter>();
    selfStopping->stopSelf = true;
    const int player = VTLS_CreatePlayer(nullptr, 0, callback, nullptr, 0);
    ASSERT_EQ(VTLS_OpenURL(player, AdminUrl("dvr1", 0, 1).c_str(), selfStopping.get()), 0);
    ASSERT_EQ(VTLS_Play(player), 0);
    ASSERT_TRUE(CLiveViewer::WaitFor([&] { return selfStopping->stopped.load(); }));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(selfStopping->calls.load(), 3);
    EXPECT_EQ(VTLS_Stop(player), -1);
    EXPECT_TRUE(CLiveViewer::WaitFor([] { return Sim().Command("streams dvr1") == "ok 0"; }));
}

// A damaged packet is outlived; a silenced stream ends for the player once it
// stayed silent for the time-out.
TEST_F(CRtspPlayTest, DamageIsOutlivedAndSilenceEndsTheStream)
{
    CPlayer player;
    ASSERT_EQ(player.Open(AdminUrl("dvr1", 1, 0)), 0);
    CLiveViewer& viewer = player.Viewer();
    ASSERT_TRUE(CLiveViewer::WaitFor([&] { return viewer.Pictures() >= 5; }));
    ASSERT_EQ(Sim().Command("stream-damage dvr1 2 main"), "ok 1");
    const size_t before = viewer.Pictures();
    EXPECT_TRUE(
        CLiveViewer::WaitFor([&] { return viewer.Pictures() >= before + 30; }, DizidTest::Stretched(10s)));

    ASSERT_EQ(Sim().Command("stream-silent dvr1 2 main"), "ok 1");
    const auto silenced = CLiveViewer::Clock::now();
    EXPECT_TRUE(
        CLiveViewer::WaitFor([] { return CPlayer::Ended() >= 0; },
                             std::chrono::milliseconds(VTLS_TIMEOUT_MS + DizidTest::Stretched(3000))));
    EXPECT_GE(CLiveViewer::Clock::now() - silenced, std::chrono::milliseconds(VTLS_TIMEOUT_MS - 500));
    EXPECT_EQ(CPlayer::Ended(), VTLS_ERR_TIMEOUT);
}

// The device going away ends the session, and the player says so.
TEST_F(CRtspPlayTest, DeviceRestartEndsTheStream)
{
    CPlayer player;
    ASSERT_EQ(player.Open(AdminUrl("ipc1", 0, 0)), 0);
    ASSERT_TRUE(CLiveViewer::WaitFor([&] { return player.Viewer().Pictures() > 0; }));
    ASSERT_TRUE(Sim().RestartDevice("ipc1", 500));
    EXPECT_TRUE(CLiveViewer::WaitFor([] { return CPlayer::Ended() >= 0; }, 3s));
    EXPECT_NE(CPlayer::Ended(), VTLS_ERR_NONE);
    EXPECT_TRUE(CLiveViewer::WaitFor([] { return Sim().Command("streams ipc1") == "ok 0"; }));
    // Back before the next test.
    const tagSimEndpoint& ipc = Sim().Device("ipc1");
    EXPECT_TRUE(CLiveViewer::WaitFor(
        [&]
        {
            DevWire::IoStatus status = DevWire::IoStatus::Ok;
            int fd = DevWire::ConnectTcp(ipc.address, ipc.port, DevWire::DeadlineIn(500), status);
            DevWire::CloseSocket(fd);
            return status == DevWire::IoStatus::Ok;
        }));
}

// A key frame asked for through the device SDK reaches the RTSP viewers of the
// stream too (ipc1 sends one every four seconds on its own).
TEST_F(CRtspPlayTest, KeyFrameRequestReachesRtspStreams)
{
    ASSERT_TRUE(DEZ_Init());
    const tagSimEndpoint& ipc = Sim().Device("ipc1");
    const int userID = DEZ_Login_V30(ipc.address.c_str(), ipc.port, "admin", "ipc1-admin", nullptr);
    ASSERT_GE(userID, 0) << DEZ_GetLastError();
    {
        CPlayer player;
        ASSERT_EQ(player.Open(AdminUrl("ipc1", 0, 1)), 0);
        CLiveViewer& viewer = player.Viewer();
        ASSERT_TRUE(CLiveViewer::WaitFor([&] { return viewer.KeyFrames() == 1 && viewer.Pictures() > 0; }));
        std::this_thread::sleep_for(300ms);
        const auto asked = CLiveViewer::Clock::now();
        ASSERT_TRUE(DEZ_MakeKeyFrameSub(userID, 1));
        ASSERT_TRUE(CLiveViewer::WaitFor([&] { return viewer.KeyFrames() == 2; }, 3s));
        EXPECT_LT(viewer.LastKeyFrame() - asked, 1s);
    }
    DEZ_Cleanup();
}
} // namespace
} // namespace Dizid::Test
