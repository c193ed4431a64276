// Shared live connections and their takers against a fake device SDK and stream client with a
// fake clock: sharing, late joiners, the taker limit, stray stops, silence, offline devices,
// URLs; and against the simulator: a camera's streams through the SDK and through the stream
// media server.
#include "module/PreviewEx/Private/RealStream.h"
#include "module/PreviewEx/Private/RealStreamCalls.h"
#include "module/PreviewEx/Private/RealStreamMgr.h"
#include "module/PreviewEx/Private/RealStreamWrapper.h"
#include "support/CallBackChecker.h"
#include "support/DevSimTestSuite.h"
#include "support/LiveViewerChecks.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Dizid::Test
{
namespace
{
using namespace std::chrono_literals;

// ---- the fake libraries --------------------------------------------------------------------

struct tagFake
{
    std::atomic<int64_t> now{1000};
    std::atomic<int> realPlays{0};
    std::atomic<int> stops{0};
    std::atomic<int> keyFrames{0};
    std::atomic<int> refuseError{0}; // non-zero: real play fails with it
    std::atomic<int> opens{0};
    std::atomic<int> pushRequests{0};
    std::atomic<int> pushStreamType{-1};
    std::atomic<int> destroys{0};
    std::atomic<bool> refuseUrl{false};
    std::atomic<int> urlError{VTLS_ERR_CONNECT}; // the player's reason when refuseUrl
    std::atomic<int> lastError{0};
    std::atomic<DEZ_REALDATA_CALLBACK> callback{nullptr};
    std::atomic<void*> user{nullptr};
    std::mutex mutex;
    std::string url;
    std::string fingerprint;                          // as opened, "-" for none
    std::vector<std::pair<int, void*>> dataCallbacks; // (handle, user) as set, under mutex
    std::function<void()> onKeyFrame;                 // set before the link starts
    std::vector<std::thread::id> keyFrameThreads;     // who asked, under mutex
};

tagFake* g_fake = nullptr;

int FakeRealPlay(int, const DEZ_CLIENTINFO*, DEZ_REALDATA_CALLBACK callback, void* user, DEZ_BOOL)
{
    ++g_fake->realPlays;
    if (g_fake->refuseError != 0)
    {
        g_fake->lastError = g_fake->refuseError.load();
        return -1;
    }
    g_fake->callback = callback;
    g_fake->user = user;
    return 7;
}
DEZ_BOOL FakeStop(int)
{
    ++g_fake->stops;
    return 1;
}
DEZ_BOOL FakePreviewRequest(int, int, const DEZ_PUSH_REQUEST* request, unsigned int)
{
    ++g_fake->pushRequests;
    g_fake->pushStreamType = request->streamType;
    return g_fake->refuseError == 0 ? 1 : 0;
}
DEZ_BOOL FakeSetResponse(DEZ_PREVIEW_RESPONSE_CALLBACK, void*)
{
    return 1;
}
DEZ_BOOL FakeSetData(int handle, DEZ_REALDATA_CALLBACK, void* user)
{
    std::lock_guard<std::mutex> lock(g_fake->mutex);
    g_fake->dataCallbacks.emplace_back(handle, user);
    return 1;
}
DEZ_BOOL FakeKeyFrame(int, int)
{
    {
        std::lock_guard<std::mutex> lock(g_fake->mutex);
        g_fake->keyFrameThreads.push_back(std::this_thread::get_id());
    }
    ++g_fake->keyFrames;
    if (g_fake->onKeyFrame)
        g_fake->onKeyFrame();
    return 1;
}
DEZ_BOOL FakeGetEffect(int, unsigned int*, unsigned int*, unsigned int*, unsigned int*)
{
    return 0;
}
DEZ_BOOL FakeSetEffect(int, unsigned int, unsigned int, unsigned int, unsigned int)
{
    return 0;
}
unsigned int FakeLastError()
{
    return static_cast<unsigned int>(g_fake->lastError.load());
}
int FakeCreatePlayer(void*, int, VTLS_DATA_CALLBACK, VTLS_MSG_CALLBACK, int)
{
    return 3;
}
int FakeOpenURL(int, const char* url, const char* fingerprint, void*)
{
    ++g_fake->opens;
    std::lock_guard<std::mutex> lock(g_fake->mutex);
    g_fake->url = url;
    g_fake->fingerprint = fingerprint != nullptr ? fingerprint : "-";
    return g_fake->refuseUrl ? -1 : 0;
}
int FakePlayerLastError()
{
    return g_fake->urlError.load();
}
int FakeVtls(int)
{
    return 0;
}
int FakeDestroy(int)
{
    ++g_fake->destroys;
    return 0;
}
int FakeGetParams(int, int*, int*, int*, int*)
{
    return -1;
}
int FakeSetParams(int, int, int, int, int)
{
    return -1;
}
int64_t FakeNow()
{
    return g_fake->now.load();
}
void FakeSleep(unsigned int)
{
    std::this_thread::sleep_for(1ms);
}

const tagRealStreamCalls kFakeCalls = {
    &FakeRealPlay,        &FakeRealPlay,  &FakeStop,      &FakeStop,         &FakePreviewRequest,
    &FakeSetResponse,     &FakeSetData,   &FakeKeyFrame,  &FakeKeyFrame,     &FakeKeyFrame,
    &FakeGetEffect,       &FakeSetEffect, &FakeLastError, &FakeCreatePlayer, &FakeOpenURL,
    &FakePlayerLastError, &FakeVtls,      &FakeVtls,      &FakeDestroy,      &FakeGetParams,
    &FakeSetParams,       &FakeNow,       &FakeSleep,
};

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 5000ms)
{
    return CLiveViewer::WaitFor(condition, limit);
}

// A taker that records what it was given.
class CTaker : public CRealStreamImpl
{
public:
    struct tagPacket
    {
        int type;
        unsigned int length;
        unsigned char first;
    };
    void InputData(const unsigned char* data, unsigned int length, int type) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_packets.push_back({type, length, length > 0 ? data[0] : static_cast<unsigned char>(0)});
    }
    std::vector<tagPacket> Packets() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_packets;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<tagPacket> m_packets;
};

// Records the states a wrapper forwards.
class CStateLog : public CObserver
{
public:
    explicit CStateLog(CRealStreamWrapper& wrapper) : m_wrapper(wrapper) { RegisterWith(&wrapper); }
    ~CStateLog() override { UnregisterWithAll(); }
    void Update() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.push_back({m_wrapper.GetState(), m_wrapper.GetNotifySubModule(), m_wrapper.GetNotifyNumber(),
                            m_wrapper.GetPayload()});
    }
    struct tagState
    {
        int state;
        int subModule;
        int number;
        void* payload;
    };
    std::vector<tagState> States() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_states;
    }
    size_t Count(int state) const
    {
        size_t count = 0;
        for (const tagState& entry : States())
            count += entry.state == state ? 1 : 0;
        return count;
    }

private:
    CRealStreamWrapper& m_wrapper;
    mutable std::mutex m_mutex;
    std::vector<tagState> m_states;
};

RealStreamParam DeviceParam(int channel = 1)
{
    RealStreamParam param;
    param.iUserID = 5;
    param.iChannel = channel;
    param.strDeviceIP = "127.0.0.1";
    param.wDevicePort = 8000;
    return param;
}

RealStreamParam PushParam(int channel, int streamType)
{
    RealStreamParam param = DeviceParam(channel);
    param.iLinkMode = 2;
    param.iStreamType = streamType;
    return param;
}

tagDEZ_PREVIEWCALLBACKPARAM PushAnswer(int channel, int streamType)
{
    tagDEZ_PREVIEWCALLBACKPARAM answer{};
    answer.channel = channel;
    answer.streamType = static_cast<uint8_t>(streamType);
    return answer;
}

class CRealStreamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_fake = &m_fake;
        m_replaced = RealStreamCalls().Install(&kFakeCalls);
    }
    void TearDown() override
    {
        RealStreamCalls().Install(m_replaced);
        g_fake = nullptr;
    }
    // Delivers one packet as the device would.
    void Feed(int type, unsigned char first, unsigned int length = 40)
    {
        std::vector<unsigned char> packet(length, 0x11);
        if (length > 0)
            packet[0] = first;
        m_fake.callback.load()(7, static_cast<unsigned int>(type), packet.data(), length, m_fake.user.load());
    }
    tagFake m_fake;
    const tagRealStreamCalls* m_replaced = nullptr;
};

// ---- parameters and URLs ---------------------------------------------------------------------

TEST(CRealStreamParamTest, EqualityFollowsTheLinkMode)
{
    RealStreamParam sms = DeviceParam();
    sms.iLinkMode = 1;
    sms.strUserName = "admin";
    sms.strPassword = "one";
    RealStreamParam otherPassword = sms;
    otherPassword.strPassword = "two";
    RealStreamParam otherUser = sms;
    otherUser.strUserName = "viewer";
    RealStreamParam push = DeviceParam();
    push.iLinkMode = 2;
    RealStreamParam pushZero = push;
    pushZero.bZeroChannel = true;
    pushZero.strDeviceIP = "10.1.1.1";
    RealStreamParam unknown = DeviceParam();
    unknown.iLinkMode = 3;

    EXPECT_TRUE(DeviceParam() == DeviceParam());
    EXPECT_FALSE(DeviceParam(1) == DeviceParam(2));
    EXPECT_TRUE(sms == otherPassword);
    EXPECT_FALSE(sms == otherUser);
    EXPECT_FALSE(sms == DeviceParam());
    EXPECT_TRUE(push == pushZero);
    EXPECT_FALSE(unknown == unknown);
}

TEST(CRealStreamParamTest, UrlTable)
{
    RealStreamParam param;
    param.iLinkMode = 1;
    std::strcpy(param.struSMS.Address, "127.0.0.9");
    param.struSMS.Port = 8554;
    param.wDevicePort = 8000;
    param.strUserName = "admin";
    param.strPassword = "pw";
    const struct
    {
        const char* name;
        const char* device;
        int channel;
        bool zero;
        int stream;
        const char* user;
        const char* password;
        const char* url;
    } cases[] = {
        {"dotted", "127.0.0.2", 1, false, 0, "admin", "pw",
         "rtsp://127.0.0.9:8554/127.0.0.2:8000:VUR-XR9100QZ:0:0:admin:pw/av_stream"},
        {"bracketed", "::1", 3, false, 1, "admin", "pw",
         "rtsp://127.0.0.9:8554/[::1]:8000:VUR-XR9100QZ:2:1:admin:pw/av_stream"},
        {"zero channel", "127.0.0.2", 1, true, 0, "admin", "pw",
         "rtsp://127.0.0.9:8554/127.0.0.2:8000:VUR-XR9100QZ:1000:0:admin:pw/av_stream"},
        {"encoded", "127.0.0.2", 2, false, 0, "us er", "p@ss:w/rd %41&?#",
         "rtsp://127.0.0.9:8554/127.0.0.2:8000:VUR-XR9100QZ:1:0:us%20er:p%40ss%3Aw%2Frd%20%2541%26%3F%23/"
         "av_stream"},
        {"pinned", "127.0.0.2", 1, false, 0, "admin", "pw",
         "rtsps://127.0.0.9:8554/127.0.0.2:8000:VUR-XR9100QZ:0:0:admin:pw/av_stream"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        param.strDeviceIP = test.device;
        param.iChannel = test.channel;
        param.bZeroChannel = test.zero;
        param.iStreamType = test.stream;
        param.strUserName = test.user;
        param.strPassword = test.password;
        std::strcpy(param.struSMS.CertFingerprint, std::string(test.name) == "pinned" ? "ab12" : "");
        EXPECT_EQ(BuildSmsUrl(param), test.url);
    }
}

// ---- sharing -----------------------------------------------------------------------------------

TEST_F(CRealStreamTest, EqualParametersShareOneLinkAndASecondTakerAsksForAKeyFrame)
{
    CRealStreamWrapper first, second;
    CTaker firstTaker, secondTaker;
    CStateLog states(first);
    bool added = false;
    ASSERT_TRUE(first.StartTakeStream(added, &firstTaker, DeviceParam()));
    ASSERT_TRUE(WaitFor([&] { return first.GetStreamHandle() == 7; }));
    ASSERT_TRUE(WaitFor([&] { return states.Count(RealStreamOpen) == 1; }));
    EXPECT_NE(states.States()[0].payload, reinterpret_cast<void*>(intptr_t(-1)));

    ASSERT_TRUE(second.StartTakeStream(added, &secondTaker, DeviceParam()));
    CRealStream* stream = first.GetRealStream();
    EXPECT_EQ(second.GetRealStream(), stream);
    EXPECT_EQ(CSingleton<CRealStreamMgr>::Instance()->GetUseCount(stream), 2);
    EXPECT_EQ(stream->GetTakerCount(), 2);
    // Asked by the link's own thread: a taker may join from the UI thread, which never waits on a device.
    ASSERT_TRUE(WaitFor([&] { return m_fake.keyFrames.load() == 1; }));
    {
        std::lock_guard<std::mutex> lock(m_fake.mutex);
        EXPECT_NE(m_fake.keyFrameThreads.at(0), std::this_thread::get_id());
    }
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(m_fake.realPlays.load(), 1);

    // Taking again through the same wrapper counts nothing twice.
    EXPECT_FALSE(second.StartTakeStream(added, &secondTaker, DeviceParam()));
    EXPECT_FALSE(added);
    EXPECT_EQ(stream->GetTakerCount(), 2);
    EXPECT_EQ(CSingleton<CRealStreamMgr>::Instance()->GetUseCount(stream), 2);

    first.StopTakeStream(&firstTaker);
    EXPECT_EQ(m_fake.stops.load(), 0);
    Feed(2, 0x47);
    ASSERT_EQ(secondTaker.Packets().size(), 1u);
    EXPECT_EQ(first.GetStreamHandle(), -1);

    second.StopTakeStream(&secondTaker);
    EXPECT_EQ(m_fake.stops.load(), 1);
    EXPECT_EQ(second.GetStreamHandle(), -1);
    EXPECT_EQ(CSingleton<CRealStreamMgr>::Instance()->GetUseCount(stream), 0);
}

TEST_F(CRealStreamTest, ALateJoinerGetsTheHeldHeaderBeforeTheNextPacket)
{
    CRealStreamWrapper early, late;
    CTaker earlyTaker, lateTaker;
    bool added = false;
    ASSERT_TRUE(early.StartTakeStream(added, &earlyTaker, DeviceParam()));
    ASSERT_TRUE(WaitFor([&] { return early.GetStreamHandle() == 7; }));
    Feed(1, 0x49, 20); // a short header is passed on but never kept
    unsigned char header[40];
    std::memset(header, 0xff, sizeof header);
    early.GetHeader(header);
    EXPECT_EQ(header[0], 0);
    Feed(1, 0x49);
    Feed(2, 0x47, 100);
    early.GetHeader(header);
    EXPECT_EQ(header[0], 0x49);

    ASSERT_TRUE(late.StartTakeStream(added, &lateTaker, DeviceParam()));
    Feed(2, 0x48, 100);
    const auto packets = lateTaker.Packets();
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[0].type, 1);
    EXPECT_EQ(packets[0].length, 40u);
    EXPECT_EQ(packets[0].first, 0x49);
    EXPECT_EQ(packets[1].type, 2);
    EXPECT_EQ(packets[1].first, 0x48);
    // The early taker had the header as an ordinary packet and gets no second copy.
    const auto earlyPackets = earlyTaker.Packets();
    ASSERT_EQ(earlyPackets.size(), 4u);
    EXPECT_EQ(earlyPackets[1].type, 1);
    EXPECT_EQ(earlyPackets[3].first, 0x48);

    late.StopTakeStream(&lateTaker);
    early.StopTakeStream(&earlyTaker);
}

TEST_F(CRealStreamTest, TheSixtySixthTakerIsRefused)
{
    std::vector<std::unique_ptr<CRealStreamWrapper>> wrappers;
    std::vector<std::unique_ptr<CTaker>> takers;
    bool added = false;
    for (int i = 0; i < CRealStream::kMaxTakers + 1; ++i)
    {
        wrappers.push_back(std::make_unique<CRealStreamWrapper>());
        takers.push_back(std::make_unique<CTaker>());
        const bool accepted = wrappers.back()->StartTakeStream(added, takers.back().get(), DeviceParam());
        EXPECT_EQ(accepted, i < CRealStream::kMaxTakers) << i;
    }
    CRealStreamWrapper& refused = *wrappers.back();
    EXPECT_FALSE(added);
    EXPECT_EQ(refused.GetRealStream(), nullptr);
    EXPECT_EQ(refused.GetSubModule(), CErrorMgr::SubOwn);
    EXPECT_EQ(refused.GetLastErrorCode(), 1u);
    CRealStream* stream = wrappers.front()->GetRealStream();
    EXPECT_EQ(CSingleton<CRealStreamMgr>::Instance()->GetUseCount(stream), CRealStream::kMaxTakers);
    EXPECT_EQ(stream->GetTakerCount(), CRealStream::kMaxTakers);
    ASSERT_TRUE(WaitFor([&] { return stream->GetStreamHandle() == 7; }));
    for (size_t i = 0; i < wrappers.size(); ++i)
        wrappers[i]->StopTakeStream(takers[i].get());
    EXPECT_EQ(m_fake.stops.load(), 1);
}

TEST_F(CRealStreamTest, AStopByANonTakerKeepsTheLinkAndAnUnknownModeListsNobody)
{
    CRealStream stream(DeviceParam());
    CTaker taker, stranger;
    bool added = false;
    ASSERT_TRUE(stream.StartTakeStream(added, &taker));
    ASSERT_TRUE(WaitFor([&] { return stream.GetStreamHandle() == 7; }));
    stream.StopTakeStream(&stranger);
    EXPECT_EQ(stream.GetTakerCount(), 1);
    EXPECT_EQ(stream.GetStreamHandle(), 7);
    EXPECT_EQ(m_fake.stops.load(), 0);
    stream.StopTakeStream(&taker);
    EXPECT_EQ(stream.GetStreamHandle(), -1);

    RealStreamParam unknownMode = DeviceParam();
    unknownMode.iLinkMode = 3;
    CRealStream unknown(unknownMode);
    EXPECT_FALSE(unknown.StartTakeStream(added, &taker));
    EXPECT_FALSE(added);
    EXPECT_FALSE(unknown.IsTackStream(&taker));
    EXPECT_EQ(unknown.GetTakerCount(), 0);
    EXPECT_EQ(unknown.GetErrorNo(), 1u);
}

// ---- the watchdog --------------------------------------------------------------------------

TEST_F(CRealStreamTest, TwentySecondsOfSilenceReconnect)
{
    CRealStreamWrapper wrapper;
    CTaker taker;
    CStateLog states(wrapper);
    bool added = false;
    ASSERT_TRUE(wrapper.StartTakeStream(added, &taker, DeviceParam()));
    ASSERT_TRUE(WaitFor([&] { return states.Count(RealStreamOpen) == 1; }));
    Feed(2, 0x47);
    m_fake.now += 19;
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(m_fake.realPlays.load(), 1);
    m_fake.now += 1;
    ASSERT_TRUE(WaitFor([&] { return states.Count(RealStreamOpen) == 2; }));
    EXPECT_EQ(m_fake.stops.load(), 1);
    EXPECT_EQ(m_fake.realPlays.load(), 2);

    // A refused attempt is repeated 20 seconds later, each time notified.
    m_fake.refuseError = 29;
    m_fake.now += 20;
    ASSERT_TRUE(WaitFor([&] { return states.Count(RealStreamFailed) == 1; }));
    const auto failed = states.States().back();
    EXPECT_EQ(failed.subModule, CErrorMgr::SubDeviceSdk);
    EXPECT_EQ(failed.number, 29);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(m_fake.realPlays.load(), 3);
    wrapper.StopTakeStream(&taker);
}

TEST_F(CRealStreamTest, AnOfflineDeviceBacksOff)
{
    RealStreamParam offline = DeviceParam();
    offline.iUserID = -1;
    CRealStreamWrapper wrapper;
    CTaker taker;
    CStateLog states(wrapper);
    bool added = false;
    ASSERT_TRUE(wrapper.StartTakeStream(added, &taker, offline));
    ASSERT_TRUE(WaitFor([&] { return states.Count(RealStreamFailed) == 1; }));
    EXPECT_EQ(states.States()[0].subModule, CErrorMgr::SubDeviceSdk);
    EXPECT_EQ(states.States()[0].number, 0);
    // Without the pause this would be an attempt at every pass.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(states.Count(RealStreamFailed), 1u);
    // Pauses of 1, 2, 4 s.
    const int pauses[] = {1, 2, 4};
    for (size_t i = 0; i < 3; ++i)
    {
        m_fake.now += pauses[i] - 1;
        std::this_thread::sleep_for(50ms);
        EXPECT_EQ(states.Count(RealStreamFailed), i + 1) << "before a pause of " << pauses[i];
        m_fake.now += 1;
        ASSERT_TRUE(WaitFor([&] { return states.Count(RealStreamFailed) == i + 2; }));
    }
    EXPECT_EQ(m_fake.realPlays.load(), 0);
    wrapper.StopTakeStream(&taker);
}

TEST_F(CRealStreamTest, AServerLinkThatCannotOpenItsUrlFailsWithFifty)
{
    RealStreamParam param = DeviceParam(2);
    param.iLinkMode = 1;
    std::strcpy(param.struSMS.Address, "127.0.0.9");
    param.struSMS.PlainRtsp = 1;
    param.strUserName = "admin";
    param.strPassword = "se:cret";
    m_fake.refuseUrl = true;
    DizidTest::CLogCapture log;
    CRealStreamWrapper wrapper;
    CTaker taker;
    CStateLog states(wrapper);
    bool added = false;
    ASSERT_TRUE(wrapper.StartTakeStream(added, &taker, param));
    ASSERT_TRUE(WaitFor([&] { return states.Count(RealStreamFailed) == 1; }));
    // The log names the server's address, never the device's credentials it carries.
    const std::string lines = log.Text();
    EXPECT_NE(lines.find("rtsp://127.0.0.9:554/127.0.0.1:8000:VUR-XR9100QZ:1:0:***:***/av_stream"),
              std::string::npos)
        << lines;
    EXPECT_EQ(lines.find("se%3Acret"), std::string::npos);
    EXPECT_EQ(lines.find("se:cret"), std::string::npos);
    const auto failed = states.States()[0];
    EXPECT_EQ(failed.subModule, CErrorMgr::SubStreamClient);
    EXPECT_EQ(failed.number, 50);
    EXPECT_EQ(m_fake.destroys.load(), 1);
    {
        std::lock_guard<std::mutex> lock(m_fake.mutex);
        EXPECT_EQ(m_fake.url,
                  "rtsp://127.0.0.9:554/127.0.0.1:8000:VUR-XR9100QZ:1:0:admin:se%3Acret/av_stream");
    }
    wrapper.StopTakeStream(&taker);
}

// The server's record decides how the address (with the password) leaves: over TLS to the
// pinned certificate, over plain RTSP only where the installer allowed it, else not at all;
// a refused certificate and a refused plain link each fail with their own reason and a log
// line that says why, never with the password.
TEST_F(CRealStreamTest, TheServerRecordDecidesHowThePasswordLeaves)
{
    const std::string pin(64, 'a');
    const struct
    {
        const char* name;
        const char* fingerprint;
        int plainRtsp;
        bool refuse;
        int opens;
        const char* url;
        const char* openedWith;
        int failure; // 0: the link opens
        const char* logged;
    } cases[] = {
        {"pinned", pin.c_str(), 0, false, 1, "rtsps://127.0.0.9:554/", pin.c_str(), 0, nullptr},
        {"plain allowed", "", 1, false, 1, "rtsp://127.0.0.9:554/", "-", 0, nullptr},
        {"plain refused", "", 0, false, 0, "", "", VTLS_ERR_PLAIN_ONLY, "the password would travel in clear"},
        {"another certificate", pin.c_str(), 0, true, 1, "rtsps://127.0.0.9:554/", pin.c_str(),
         VTLS_ERR_CERTIFICATE, "its certificate is not the registered one"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        m_fake.opens = 0;
        m_fake.refuseUrl = test.refuse;
        m_fake.urlError = VTLS_ERR_CERTIFICATE;
        {
            std::lock_guard<std::mutex> lock(m_fake.mutex);
            m_fake.url.clear();
            m_fake.fingerprint.clear();
        }
        RealStreamParam param = DeviceParam(2);
        param.iLinkMode = 1;
        std::strcpy(param.struSMS.Address, "127.0.0.9");
        std::strcpy(param.struSMS.CertFingerprint, test.fingerprint);
        param.struSMS.PlainRtsp = test.plainRtsp;
        param.strUserName = "admin";
        param.strPassword = "Se-cret-77";
        DizidTest::CLogCapture log;
        CRealStreamWrapper wrapper;
        CTaker taker;
        CStateLog states(wrapper);
        bool added = false;
        ASSERT_TRUE(wrapper.StartTakeStream(added, &taker, param));
        if (test.failure != 0)
        {
            ASSERT_TRUE(WaitFor([&] { return states.Count(RealStreamFailed) == 1; }));
            EXPECT_EQ(states.States()[0].subModule, CErrorMgr::SubStreamClient);
            EXPECT_EQ(states.States()[0].number, test.failure);
            EXPECT_NE(log.Text().find(test.logged), std::string::npos) << log.Text();
        }
        else
        {
            ASSERT_TRUE(WaitFor([&] { return m_fake.opens.load() == 1; }));
        }
        EXPECT_EQ(m_fake.opens.load(), test.opens);
        EXPECT_EQ(log.Text().find("Se-cret-77"), std::string::npos);
        {
            std::lock_guard<std::mutex> lock(m_fake.mutex);
            EXPECT_EQ(m_fake.url.rfind(test.url, 0), 0u) << m_fake.url;
            EXPECT_EQ(m_fake.fingerprint, test.openedWith);
        }
        wrapper.StopTakeStream(&taker);
    }
}

TEST_F(CRealStreamTest, APushLinkAdoptsTheAnsweredHandleOnce)
{
    RealStreamParam param = DeviceParam();
    param.iLinkMode = 2;
    param.iStreamType = 1;
    CRealStreamWrapper wrapper;
    CTaker taker;
    CStateLog states(wrapper);
    bool added = false;
    ASSERT_TRUE(wrapper.StartTakeStream(added, &taker, param));
    ASSERT_TRUE(WaitFor([&] { return states.Count(RealStreamOpen) == 1; }));
    EXPECT_EQ(m_fake.pushStreamType.load(), 1);
    tagDEZ_PREVIEWCALLBACKPARAM answer = PushAnswer(1, 1);
    EXPECT_EQ(CRealStream::PreviewResponseCallBack(6, 9, &answer, nullptr), -1); // another log-in
    EXPECT_EQ(CRealStream::PreviewResponseCallBack(5, 9, nullptr, nullptr), -1); // says not which
    EXPECT_EQ(CRealStream::PreviewResponseCallBack(5, 9, &answer, nullptr), 0);
    EXPECT_EQ(wrapper.GetStreamHandle(), 9);
    EXPECT_EQ(CRealStream::PreviewResponseCallBack(5, 10, &answer, nullptr), -1); // has one already
    // An unanswered request is repeated after a pause, not at every pass.
    EXPECT_EQ(m_fake.pushRequests.load(), 1);
    wrapper.StopTakeStream(&taker);
    EXPECT_EQ(m_fake.stops.load(), 1);
    EXPECT_EQ(CRealStream::PreviewResponseCallBack(5, 11, &answer, nullptr), -1); // entry removed
}

// Pushed streams of one log-in reach the connection of their own channel and kind, and a
// connection that goes removes only itself from the waiting ones.
TEST_F(CRealStreamTest, PushedStreamsGoToTheirOwnChannelAndKind)
{
    const struct
    {
        int channel;
        int streamType;
        int handle;
    } links[] = {{1, 0, 21}, {2, 0, 22}, {1, 1, 23}};
    std::vector<std::unique_ptr<CRealStream>> streams;
    CTaker taker;
    bool added = false;
    for (const auto& link : links)
    {
        streams.push_back(std::make_unique<CRealStream>(PushParam(link.channel, link.streamType)));
        ASSERT_TRUE(streams.back()->StartTakeStream(added, &taker));
    }
    ASSERT_TRUE(WaitFor([&] { return m_fake.pushRequests.load() == 3; }));
    // The first connection goes before any answer: the others still wait for theirs.
    streams[0]->StopTakeStream(&taker);
    tagDEZ_PREVIEWCALLBACKPARAM first = PushAnswer(1, 0);
    EXPECT_EQ(CRealStream::PreviewResponseCallBack(5, links[0].handle, &first, nullptr), -1);
    for (size_t i = 1; i < streams.size(); ++i)
    {
        SCOPED_TRACE(i);
        tagDEZ_PREVIEWCALLBACKPARAM answer = PushAnswer(links[i].channel, links[i].streamType);
        EXPECT_EQ(CRealStream::PreviewResponseCallBack(5, links[i].handle, &answer, nullptr), 0);
        EXPECT_EQ(streams[i]->GetStreamHandle(), links[i].handle);
    }
    std::lock_guard<std::mutex> lock(m_fake.mutex);
    const std::vector<std::pair<int, void*>> expected = {{22, streams[1].get()}, {23, streams[2].get()}};
    EXPECT_EQ(m_fake.dataCallbacks, expected);
}

// A connection deleted while its push answer is being handed over waits for the hand-over, then
// stops the adopted stream: the answer never writes into a deleted connection.
TEST_F(CRealStreamTest, DestroyWaitsForAPushAnswerInProgress)
{
    auto* stream = new CRealStream(PushParam(1, 0));
    CTaker taker;
    bool added = false;
    ASSERT_TRUE(stream->StartTakeStream(added, &taker));
    ASSERT_TRUE(WaitFor([&] { return m_fake.pushRequests.load() == 1; }));
    std::future<void> destroyed;
    bool destroyedMeanwhile = true;
    static std::function<void(CRealStream*)> s_onRoute;
    s_onRoute = [&](CRealStream* found)
    {
        EXPECT_EQ(found, stream);
        destroyed = std::async(std::launch::async,
                               [&]
                               {
                                   stream->StopTakeStream(&taker);
                                   delete stream;
                               });
        // Bounded: with the hand-over guarded the destruction cannot end before it returns.
        destroyedMeanwhile = destroyed.wait_for(300ms) == std::future_status::ready;
    };
    CRealStream::SetPushRouteHook([](CRealStream* found) { s_onRoute(found); });
    tagDEZ_PREVIEWCALLBACKPARAM answer = PushAnswer(1, 0);
    const int taken = CRealStream::PreviewResponseCallBack(5, 9, &answer, nullptr);
    CRealStream::SetPushRouteHook(nullptr);
    destroyed.get();
    EXPECT_FALSE(destroyedMeanwhile);
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(m_fake.stops.load(), 1); // the adopted stream was stopped by the destruction
}

// ---- calls out without locks ------------------------------------------------------------------

// A taker or the key-frame request may wait for a thread that calls the connection: no lock
// of the connection is held around either call out.
TEST_F(CRealStreamTest, CallsOutHoldNoLockOfTheConnection)
{
    CRealStream stream(DeviceParam());
    DizidTest::CCallBackChecker callBack;
    std::atomic<int> answered{0};
    auto readBack = [&]
    {
        unsigned char header[CRealStream::kHeaderSize];
        if (callBack.FinishesWhileWaited(
                [&]
                {
                    stream.GetHeader(header);
                    stream.IsTackStream(nullptr);
                }))
            ++answered;
    };
    class CWaitingTaker : public CTaker
    {
    public:
        std::function<void()> m_onData;
        void InputData(const unsigned char* data, unsigned int length, int type) override
        {
            CTaker::InputData(data, length, type);
            if (m_onData)
                m_onData();
        }
    } taker;
    taker.m_onData = readBack;
    m_fake.onKeyFrame = readBack;
    bool added = false;
    ASSERT_TRUE(stream.StartTakeStream(added, &taker));
    ASSERT_TRUE(WaitFor([&] { return stream.GetStreamHandle() == 7; }));
    Feed(2, 0x47);
    EXPECT_EQ(answered.load(), 1);
    EXPECT_TRUE(stream.MakeKeyFrame());
    EXPECT_TRUE(WaitFor([&] { return answered.load() == 2; }));
    {
        // A recording may ask from the UI thread: the link's own thread waits for the answer.
        std::lock_guard<std::mutex> lock(m_fake.mutex);
        EXPECT_NE(m_fake.keyFrameThreads.back(), std::this_thread::get_id());
    }
    taker.m_onData = nullptr;
    stream.StopTakeStream(&taker);
}

// ---- against the simulator -----------------------------------------------------------------

// Hands the connection's packets to a viewer that decodes them.
class CViewerTaker : public CRealStreamImpl
{
public:
    void InputData(const unsigned char* data, unsigned int length, int type) override
    {
        m_viewer.Input(type == 1, data, length);
    }
    CLiveViewer m_viewer;
};

class CRealStreamIntegrationTest : public CLiveSimSuite
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DEZ_Init());
        ASSERT_TRUE(DEZ_SetConnectTime(3000, 0));
        ASSERT_EQ(InitStreamClientLib(), 0);
    }
    void TearDown() override
    {
        FiniStreamClientLib();
        DEZ_Cleanup();
    }
    static RealStreamParam CameraParam(int userID, int stream)
    {
        const tagSimEndpoint& device = Sim().Device("dvr1");
        RealStreamParam param;
        param.iUserID = userID;
        param.iChannel = 1;
        param.strDeviceIP = device.address;
        param.wDevicePort = device.port;
        param.iStreamType = stream;
        return param;
    }
};

TEST_F(CRealStreamIntegrationTest, MainAndSubStreamReachATakerThroughTheSdk)
{
    const tagSimEndpoint& device = Sim().Device("dvr1");
    const int userID = DEZ_Login_V30(device.address.c_str(), device.port, "admin", "dvr1-admin", nullptr);
    ASSERT_GE(userID, 0);
    const struct
    {
        int stream;
        int width;
        int height;
    } cases[] = {{0, 320, 240}, {1, 176, 144}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.stream);
        CRealStreamWrapper wrapper;
        CViewerTaker taker;
        bool added = false;
        ASSERT_TRUE(wrapper.StartTakeStream(added, &taker, CameraParam(userID, test.stream)));
        ExpectLivePictures(taker.m_viewer, test.width, test.height);
        wrapper.StopTakeStream(&taker);
    }
    DEZ_Logout_V30(userID);
}

TEST_F(CRealStreamIntegrationTest, TheStreamMediaServerServesOverRtspsAndRefusesAWrongPassword)
{
    const tagSimEndpoint& server = Sim().Sms("sms1");
    RealStreamParam param = CameraParam(-1, 1);
    param.iLinkMode = 1;
    std::strncpy(param.struSMS.Address, server.address.c_str(), 64);
    param.struSMS.Port = server.rtspPort;
    ASSERT_EQ(VTLS_ProbeServer(server.address.c_str(), server.rtspPort, param.struSMS.CertFingerprint), 0);
    param.strUserName = "viewer";
    param.strPassword = "p@ss:w/rd %41&?#";
    {
        CRealStreamWrapper wrapper;
        CViewerTaker taker;
        bool added = false;
        ASSERT_TRUE(wrapper.StartTakeStream(added, &taker, param));
        ExpectLivePictures(taker.m_viewer, 176, 144);
        wrapper.StopTakeStream(&taker);
    }
    param.strPassword = "wrong";
    CRealStreamWrapper wrapper;
    CStateLog states(wrapper);
    CViewerTaker taker;
    bool added = false;
    ASSERT_TRUE(wrapper.StartTakeStream(added, &taker, param));
    ASSERT_TRUE(WaitFor([&] { return states.Count(RealStreamFailed) == 1; }, 10000ms));
    EXPECT_EQ(states.States()[0].subModule, CErrorMgr::SubStreamClient);
    EXPECT_EQ(states.States()[0].number, 50);
    EXPECT_EQ(taker.m_viewer.Packets(), 0u);
    wrapper.StopTakeStream(&taker);
}
} // namespace
} // namespace Dizid::Test
