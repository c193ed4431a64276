// Live streams through the simulated stream media server over RTSP: the players
// of the stream client deliver the stream format, which the player library
// decodes at the profile's sizes with the device's time; refusals carry their
// reasons; a stop is safe while data flow.  Over TLS the address (it carries the
// password) crosses a relay on the path unreadable, a server with another
// certificate gets nothing of it, and libavformat's log lines never hold it.
#include "platform/DevWire/WireSocket.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/StreamLink/StreamLink.h"
#include "support/ByteRelay.h"
#include "support/DevSimTestSuite.h"
#include "support/LiveViewerChecks.h"
#include "support/TimeLimits.h"

#include <gtest/gtest.h>

extern "C"
{
#include <libavutil/log.h>
}
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <arpa/inet.h>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <random>
#include <sys/socket.h>
#include <vector>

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

    // 0, or the stream client's error; a fingerprint opens through VTLS_OpenURLPinned.
    int Open(const std::string& url, const std::string& fingerprint = std::string())
    {
        s_ended.store(-1);
        const int opened = fingerprint.empty()
                               ? VTLS_OpenURL(m_handle, url.c_str(), &m_viewer)
                               : VTLS_OpenURLPinned(m_handle, url.c_str(), fingerprint.c_str(), &m_viewer);
        if (opened != 0)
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

// ---- RTSP over TLS ----------------------------------------------------------------------------

constexpr auto npos = std::string::npos;
constexpr char kViewerPassword[] = "p@ss:w/rd %41&?#";

// The URL sent to scheme://address:port (a relay, another server) instead of its server.
std::string Through(const std::string& url, uint16_t port, const std::string& scheme,
                    const std::string& address = "127.0.0.1")
{
    const size_t path = url.find('/', url.find("://") + 3);
    return scheme + "://" + address + ":" + std::to_string(port) + url.substr(path);
}

// The SHA-256 of the certificate the simulator keeps for its server.
std::string KeptFingerprint(const std::string& stateDir, const std::string& server)
{
    FILE* file = std::fopen((stateDir + "/sms-" + server + "-cert.pem").c_str(), "r");
    X509* certificate = file != nullptr ? PEM_read_X509(file, nullptr, nullptr, nullptr) : nullptr;
    if (file != nullptr)
        std::fclose(file);
    unsigned char digest[32];
    unsigned int length = 0;
    std::string text;
    if (certificate != nullptr && X509_digest(certificate, EVP_sha256(), digest, &length) == 1)
    {
        for (unsigned int i = 0; i < length; ++i)
        {
            char pair[3];
            std::snprintf(pair, sizeof pair, "%02x", digest[i]);
            text += pair;
        }
    }
    X509_free(certificate);
    return text;
}

std::string Probe(const tagSimEndpoint& server, int& error)
{
    char fingerprint[VTLS_FINGERPRINT_SIZE] = {'x', '\0'};
    error =
        VTLS_ProbeServer(server.address.c_str(), server.rtspPort, fingerprint) == 0 ? 0 : VTLS_GetLastError();
    return fingerprint;
}

// The probe reads the certificate the server keeps; with it pinned the stream plays over
// TLS and a relay on the path reads neither the password nor anything of the address.  The
// same relay on plain RTSP reads the password: it does see what passes.
TEST_F(CRtspPlayTest, OverTlsARelayOnThePathReadsNoPassword)
{
    const tagSimEndpoint& server = Sim().Sms("sms1");
    int error = -1;
    const std::string fingerprint = Probe(server, error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(fingerprint, KeptFingerprint(Sim().StateDir(), "sms1"));
    const std::string url = Url("dvr1", 1, 1, "viewer", kViewerPassword);
    {
        CByteRelay relay(server.address, server.rtspPort);
        CPlayer player;
        ASSERT_EQ(player.Open(Through(url, relay.Port(), "rtsps"), fingerprint), 0);
        ExpectLivePictures(player.Viewer(), 176, 144);
        EXPECT_TRUE(player.Stop());
        const std::string seen = relay.Seen();
        EXPECT_GT(seen.size(), 4096u);
        for (const char* secret : {"p%40ss", "viewer", "VUR-XR9100QZ", "av_stream", "RTSP/1.0"})
            EXPECT_EQ(seen.find(secret), npos) << secret;
    }
    CByteRelay relay(server.address, server.rtspPort);
    CPlayer player;
    ASSERT_EQ(player.Open(Through(url, relay.Port(), "rtsp")), 0);
    EXPECT_TRUE(player.Stop());
    EXPECT_NE(relay.Seen().find("viewer:p%40ss"), npos);
}

// A certificate other than the pinned one, or none pinned, is refused before anything of
// the address is sent; a server without TLS is told as such; nothing listening, as such.
TEST_F(CRtspPlayTest, AnotherCertificateOrNoTlsIsRefusedBeforeTheAddressLeaves)
{
    const tagSimEndpoint& server = Sim().Sms("sms1");
    int error = -1;
    std::string other = Probe(server, error);
    ASSERT_EQ(error, 0);
    other[0] = other[0] == '0' ? '1' : '0';
    const std::string url = Url("dvr1", 1, 1, "viewer", kViewerPassword);
    const struct
    {
        const char* name;
        std::string fingerprint;
    } cases[] = {{"another certificate", other}, {"none pinned", ""}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        CByteRelay relay(server.address, server.rtspPort);
        CPlayer player;
        EXPECT_EQ(player.Open(Through(url, relay.Port(), "rtsps"), test.fingerprint), VTLS_ERR_CERTIFICATE);
        EXPECT_TRUE(player.Stop());
        EXPECT_FALSE(relay.Seen().empty()); // the handshake crossed
        EXPECT_EQ(relay.Seen().find("viewer"), npos);
    }

    const tagSimEndpoint& plain = Sim().Sms("sms2");
    EXPECT_EQ(Probe(plain, error), "");
    EXPECT_EQ(error, VTLS_ERR_PLAIN_ONLY);
    CPlayer refused;
    EXPECT_EQ(refused.Open(Through(url, plain.rtspPort, "rtsps", plain.address), other), VTLS_ERR_PLAIN_ONLY);
    CPlayer served; // plain RTSP it does serve
    EXPECT_EQ(served.Open(Through(url, plain.rtspPort, "rtsp", plain.address)), 0);

    int fd = DevWire::ListenTcp("127.0.0.1", 0);
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length);
    DevWire::CloseSocket(fd);
    tagSimEndpoint nobody = plain;
    nobody.address = "127.0.0.1";
    nobody.rtspPort = ntohs(bound.sin_port);
    EXPECT_EQ(Probe(nobody, error), "");
    EXPECT_EQ(error, VTLS_ERR_CONNECT);
}

std::mutex g_linesMutex;
std::vector<std::string> g_lines;

void KeepLine(int, const char* line)
{
    std::lock_guard<std::mutex> lock(g_linesMutex);
    g_lines.emplace_back(line);
}

// libavformat's lines reach the log callback with every address cut to its host and port,
// over TLS and plain RTSP, refused or served; its byte-by-byte trace (which no mask could
// cover) never does.
TEST_F(CRtspPlayTest, LibavformatLogLinesNeverHoldTheAddress)
{
    {
        std::lock_guard<std::mutex> lock(g_linesMutex);
        g_lines.clear();
    }
    VTLS_SetLogCallback(&KeepLine);
    const int level = av_log_get_level();
    av_log_set_level(AV_LOG_TRACE); // the request dumps too
    const tagSimEndpoint& server = Sim().Sms("sms1");
    int error = -1;
    const std::string fingerprint = Probe(server, error);
    const struct
    {
        const char* name;
        std::string url;
        std::string fingerprint;
    } cases[] = {
        {"tls", Url("dvr1", 1, 1, "viewer", kViewerPassword), fingerprint},
        {"tls refused", Url("dvr1", 1, 1, "viewer", "Wrong-Secret-1"), fingerprint},
        {"plain refused", Url("dvr1", 1, 1, "viewer", "Wrong-Secret-2"), ""},
    };
    for (const auto& test : cases)
    {
        CPlayer player;
        const std::string url =
            test.fingerprint.empty() ? test.url : Through(test.url, server.rtspPort, "rtsps", server.address);
        player.Open(url, test.fingerprint);
        EXPECT_TRUE(player.Stop());
    }
    av_log(nullptr, AV_LOG_ERROR, "opening %s failed\n",
           "rtsps://user:Wrong-Secret-3@127.0.0.1:1/a:b:Wrong-Secret-3");
    av_log_set_level(level);
    VTLS_SetLogCallback(nullptr);

    std::lock_guard<std::mutex> lock(g_linesMutex);
    bool dumped = false;
    for (const std::string& line : g_lines)
    {
        dumped = dumped || line.find("method DESCRIBE failed: 401") != npos;
        for (const char* secret : {"p%40ss", "viewer", "Wrong-Secret", "VUR-XR9100QZ"})
            EXPECT_EQ(line.find(secret), npos) << line;
    }
    EXPECT_TRUE(dumped) << "the sessions' lines reached the callback";
    ASSERT_FALSE(g_lines.empty());
    EXPECT_EQ(g_lines.back(), "opening rtsps://***@127.0.0.1:1/*** failed");
}
} // namespace
} // namespace Dizid::Test
