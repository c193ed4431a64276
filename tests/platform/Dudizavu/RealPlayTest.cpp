// Live view through the SDK against the simulator: streams decode in the player
// at the profile's sizes with the device's time, key frames come on request,
// faults (refusal, silence, damage, dropped links) behave, and a stop is safe
// while data flow.
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/StreamThreads.h"
#include "support/DevSimTestSuite.h"
#include "support/LiveViewerChecks.h"
#include "support/TimeLimits.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <random>

namespace Dizid::Test
{
namespace
{
using namespace std::chrono_literals;

constexpr int kMain = 0;
constexpr int kSub = 1;
constexpr int kZero = 2;

class CRealPlayTest : public CLiveSimSuite
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DEZ_Init());
        ASSERT_TRUE(DEZ_SetConnectTime(3000, 0));
    }

    void TearDown() override
    {
        DEZ_SetPreviewResponseCallBack(nullptr, nullptr);
        DEZ_Cleanup();
    }

    static int Login(const std::string& device)
    {
        const tagSimEndpoint& endpoint = Sim().Device(device);
        return DEZ_Login_V30(endpoint.address.c_str(), endpoint.port, "admin", (device + "-admin").c_str(),
                             nullptr);
    }

    static int StreamCount(const std::string& device)
    {
        const std::string answer = Sim().Command("streams " + device);
        return answer.rfind("ok ", 0) == 0 ? std::atoi(answer.c_str() + 3) : -1;
    }
};

// A stream feeding a viewer, stopped at the end of its scope (also when a test
// fails half-way, so no callback outlives its viewer).
class CStream
{
public:
    CStream(int userID, int channel, int kind) : m_kind(kind)
    {
        DEZ_CLIENTINFO info{};
        info.channel = channel;
        info.linkMode = kind == kSub ? DEZ_SUB_STREAM_FLAG : 0;
        m_handle = kind == kZero ? DEZ_ZeroStartPlay(userID, &info, &CLiveViewer::OnSdkData, &m_viewer, 1)
                                 : DEZ_RealPlay_V30(userID, &info, &CLiveViewer::OnSdkData, &m_viewer, 1);
    }
    ~CStream() { Stop(); }
    CStream(const CStream&) = delete;
    CStream& operator=(const CStream&) = delete;

    int Handle() const { return m_handle; }
    CLiveViewer& Viewer() { return m_viewer; }
    bool Stop()
    {
        if (m_handle < 0)
        {
            return false;
        }
        const bool stopped = (m_kind == kZero ? DEZ_ZeroStopPlay : DEZ_StopRealPlay)(m_handle) != 0;
        m_handle = -1;
        return stopped;
    }

private:
    CLiveViewer m_viewer;
    const int m_kind;
    int m_handle = -1;
};

// What a viewer got besides the header: one delivery per frame the device sent.
uint64_t DataPackets(const CLiveViewer& viewer)
{
    return viewer.Packets() - viewer.Headers();
}

struct tagStreamCase
{
    const char* name;
    int channel;
    int kind;
    int width;
    int height;
};

// Each stream kind decodes at its profile size, the header first, with the
// device's time on the pictures.
TEST_F(CRealPlayTest, StreamsDecodeAtTheProfileSizesWithTheDeviceTime)
{
    const tagStreamCase cases[] = {
        {"main", 1, kMain, 320, 240},
        {"sub", 2, kSub, 176, 144},
        {"zero", 1, kZero, 240, 176},
    };
    const int userID = Login("dvr1");
    ASSERT_GE(userID, 0) << DEZ_GetLastError();
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        CStream stream(userID, test.channel, test.kind);
        ASSERT_GE(stream.Handle(), 0) << DEZ_GetLastError();
        ExpectLivePictures(stream.Viewer(), test.width, test.height);
        EXPECT_TRUE(stream.Stop()) << DEZ_GetLastError();
    }
    EXPECT_TRUE(CLiveViewer::WaitFor([] { return StreamCount("dvr1") == 0; }));
}

// ipc1 sends a key frame every four seconds; one asked for comes at once.
TEST_F(CRealPlayTest, KeyFrameComesOnRequest)
{
    const int userID = Login("ipc1");
    ASSERT_GE(userID, 0);
    for (const int kind : {kMain, kSub})
    {
        SCOPED_TRACE(kind == kMain ? "main" : "sub");
        CStream stream(userID, 1, kind);
        ASSERT_GE(stream.Handle(), 0) << DEZ_GetLastError();
        CLiveViewer& viewer = stream.Viewer();
        ASSERT_TRUE(CLiveViewer::WaitFor([&] { return viewer.KeyFrames() == 1 && viewer.Pictures() > 0; }));
        const auto asked = CLiveViewer::Clock::now();
        ASSERT_TRUE((kind == kMain ? DEZ_MakeKeyFrame : DEZ_MakeKeyFrameSub)(userID, 1))
            << DEZ_GetLastError();
        ASSERT_TRUE(CLiveViewer::WaitFor([&] { return viewer.KeyFrames() == 2; }, 3s));
        EXPECT_LT(viewer.LastKeyFrame() - asked, 1s);
    }
    EXPECT_FALSE(DEZ_MakeKeyFrame(userID, 7));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_CHANNEL));
    EXPECT_FALSE(DEZ_ZeroMakeKeyFrame(userID, 1));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_CHANNEL));
    EXPECT_TRUE(DEZ_ZeroMakeKeyFrame(Login("dvr1"), 1)); // no stream open: nothing to do
}

TEST_F(CRealPlayTest, RefusalsCarryTheirErrors)
{
    const int userID = Login("dvr1");
    ASSERT_GE(userID, 0);
    ASSERT_EQ(Sim().Command("stream-refuse dvr1 1 main 29"), "ok");
    EXPECT_EQ(CStream(userID, 1, kMain).Handle(), -1);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_OPERATION));
    EXPECT_GE(CStream(userID, 1, kSub).Handle(), 0) << "the other stream is not refused";
    ASSERT_EQ(Sim().Command("stream-refuse dvr1 1 main off"), "ok");
    EXPECT_GE(CStream(userID, 1, kMain).Handle(), 0) << DEZ_GetLastError();

    const struct
    {
        int userID;
        int channel;
        int kind;
        unsigned error;
    } refused[] = {
        {userID, 3, kMain, DEZ_ERR_CHANNEL},
        {userID, 2, kZero, DEZ_ERR_CHANNEL},
        {userID + 1000, 1, kMain, DEZ_ERR_USER_ID},
    };
    for (const auto& test : refused)
    {
        EXPECT_EQ(CStream(test.userID, test.channel, test.kind).Handle(), -1);
        EXPECT_EQ(DEZ_GetLastError(), test.error);
    }
    EXPECT_EQ(DEZ_RealPlay_V30(userID, nullptr, nullptr, nullptr, 1), -1);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER));
}

// A silenced stream keeps its link but delivers nothing; a new stream of the same
// channel flows (what a reconnection after the silence gets).
TEST_F(CRealPlayTest, SilencedStreamKeepsItsLinkAndSendsNothing)
{
    // Streams of earlier tests end at the device once it notices their links closed.
    ASSERT_TRUE(CLiveViewer::WaitFor([] { return StreamCount("dvr1") == 0; }));
    const int userID = Login("dvr1");
    ASSERT_GE(userID, 0);
    CStream silent(userID, 1, kSub);
    ASSERT_GE(silent.Handle(), 0);
    ASSERT_TRUE(CLiveViewer::WaitFor([&] { return silent.Viewer().Pictures() > 0; }));
    ASSERT_EQ(Sim().Command("stream-silent dvr1 1 sub"), "ok 1");
    // The frame made after the one under way when the silence came was the first to be held
    // back; once the one after it is made, what was sent is all there is.
    const uint64_t made = Sim().StreamTally("dvr1", 1, "sub").made;
    ASSERT_TRUE(CLiveViewer::WaitFor([&] { return Sim().StreamTally("dvr1", 1, "sub").made >= made + 2; }));
    const uint64_t sent = Sim().StreamTally("dvr1", 1, "sub").sent;
    ASSERT_TRUE(CLiveViewer::WaitFor([&] { return DataPackets(silent.Viewer()) == sent; }))
        << DataPackets(silent.Viewer()) << " of " << sent;
    const size_t packets = silent.Viewer().Packets();
    const uint64_t later = Sim().StreamTally("dvr1", 1, "sub").made;
    ASSERT_TRUE(CLiveViewer::WaitFor([&] { return Sim().StreamTally("dvr1", 1, "sub").made >= later + 10; }));
    EXPECT_EQ(Sim().StreamTally("dvr1", 1, "sub").sent, sent) << "ten frames made, none sent";
    EXPECT_EQ(silent.Viewer().Packets(), packets);
    EXPECT_EQ(StreamCount("dvr1"), 1);

    CStream fresh(userID, 1, kSub);
    ASSERT_GE(fresh.Handle(), 0);
    EXPECT_TRUE(CLiveViewer::WaitFor([&] { return fresh.Viewer().Pictures() >= 5; }));
    EXPECT_EQ(silent.Viewer().Packets(), packets);
}

// A stream whose device sends nothing for the idle time (four connect time-outs)
// is ended by the client, which closes its link.
TEST_F(CRealPlayTest, SilentStreamEndsAfterTheIdleTime)
{
    ASSERT_TRUE(DEZ_SetConnectTime(DizidTest::Stretched(500u), 0));
    const int userID = Login("dvr1");
    ASSERT_GE(userID, 0);
    CStream silent(userID, 2, kSub);
    ASSERT_GE(silent.Handle(), 0);
    ASSERT_TRUE(CLiveViewer::WaitFor([&] { return silent.Viewer().Pictures() > 0; }));
    ASSERT_EQ(Sim().Command("stream-silent dvr1 2 sub"), "ok 1");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(CLiveViewer::WaitFor([] { return StreamCount("dvr1") == 0; }, DizidTest::Stretched(10s)));
    EXPECT_GE(std::chrono::steady_clock::now() - start, DizidTest::Stretched(1500ms));
}

// A damaged packet reaches the player, which goes on showing pictures.
TEST_F(CRealPlayTest, DamagedPacketIsOutlived)
{
    const int userID = Login("dvr1");
    ASSERT_GE(userID, 0);
    CStream stream(userID, 2, kMain);
    ASSERT_GE(stream.Handle(), 0);
    ASSERT_TRUE(CLiveViewer::WaitFor([&] { return stream.Viewer().Pictures() >= 5; }));
    for (int i = 0; i < 3; ++i)
    {
        const uint64_t made = Sim().StreamTally("dvr1", 2, "main").made;
        ASSERT_EQ(Sim().Command("stream-damage dvr1 2 main"), "ok 1");
        // The damage goes to the next frame made: three damaged frames, not one.
        ASSERT_TRUE(
            CLiveViewer::WaitFor([&] { return Sim().StreamTally("dvr1", 2, "main").made >= made + 2; }));
    }
    const size_t before = stream.Viewer().Pictures();
    EXPECT_TRUE(CLiveViewer::WaitFor([&] { return stream.Viewer().Pictures() >= before + 30; }));
}

// The device dropping its links ends the stream; its handle still stops cleanly.
TEST_F(CRealPlayTest, DroppedLinkEndsTheStream)
{
    const int userID = Login("ipc1");
    ASSERT_GE(userID, 0);
    CStream stream(userID, 1, kMain);
    ASSERT_GE(stream.Handle(), 0);
    const int handle = stream.Handle();
    ASSERT_TRUE(CLiveViewer::WaitFor([&] { return stream.Viewer().Pictures() > 0; }));
    ASSERT_TRUE(Sim().DropLinks("ipc1"));
    ASSERT_TRUE(CLiveViewer::WaitFor([] { return StreamCount("ipc1") == 0; }));
    // The receiver ends on its own when the link is gone: nothing can be delivered after it.
    EXPECT_TRUE(CLiveViewer::WaitFor([] { return Dudizavu::RunningStreamThreads() == 0; }));
    const size_t packets = stream.Viewer().Packets();
    EXPECT_TRUE(stream.Stop());
    EXPECT_EQ(stream.Viewer().Packets(), packets);
    EXPECT_FALSE(DEZ_StopRealPlay(handle));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_USER_ID));
}

// What a callback uses may be freed as soon as the stop returns (the sanitizers
// see any later call); a callback may stop its own stream.
TEST_F(CRealPlayTest, StopWhileDataFlowIsSafe)
{
    struct tagCounter
    {
        std::atomic<int> calls{0};
        bool stopSelf = false;
        std::atomic<bool> stopped{false};
    };
    const auto callback = [](int handle, unsigned int, unsigned char* buffer, unsigned int size, void* user)
    {
        auto* counter = static_cast<tagCounter*>(user);
        volatile unsigned char last = size > 0 ? buffer[size - 1] : 0;
        (void)last;
        if (++counter->calls == 3 && counter->stopSelf)
        {
            counter->stopped = DEZ_StopRealPlay(handle) != 0;
        }
    };
    const int userID = Login("dvr1");
    ASSERT_GE(userID, 0);
    std::mt19937 random(7);
    DEZ_CLIENTINFO info{};
    for (int round = 0; round < 12; ++round)
    {
        auto counter = std::make_unique<tagCounter>();
        info.channel = 1 + round % 2;
        info.linkMode = round % 3 == 0 ? DEZ_SUB_STREAM_FLAG : 0;
        const int handle = DEZ_RealPlay_V30(userID, &info, callback, counter.get(), 1);
        ASSERT_GE(handle, 0) << DEZ_GetLastError();
        // Stopped before the first delivery or in the middle of the flow.
        const int deliveries = static_cast<int>(random() % 4);
        ASSERT_TRUE(CLiveViewer::WaitFor([&] { return counter->calls.load() >= deliveries; }));
        EXPECT_TRUE(DEZ_StopRealPlay(handle));
        counter.reset();
    }
    auto selfStopping = std::make_unique<tagCounter>();
    selfStopping->stopSelf = true;
    info.channel = 1;
    const int handle = DEZ_RealPlay_V30(userID, &info, callback, selfStopping.get(), 1);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(CLiveViewer::WaitFor([&] { return selfStopping->stopped.load(); }));
    ASSERT_TRUE(CLiveViewer::WaitFor([] { return Dudizavu::RunningStreamThreads() == 0; }))
        << "the receiver let go by its own callback ends";
    EXPECT_EQ(selfStopping->calls.load(), 3);
    EXPECT_FALSE(DEZ_StopRealPlay(handle)); // already stopped
    EXPECT_TRUE(CLiveViewer::WaitFor([] { return StreamCount("dvr1") == 0; }));
}

// A stream opened without a callback keeps its header for the callback set
// later; stops and picture adjustment check their handle.
TEST_F(CRealPlayTest, HandleCalls)
{
    const int userID = Login("dvr1");
    ASSERT_GE(userID, 0);
    CLiveViewer viewer;
    DEZ_CLIENTINFO info{};
    info.channel = 1;
    const int handle = DEZ_RealPlay_V30(userID, &info, nullptr, nullptr, 1);
    ASSERT_GE(handle, 0);
    // A callback that saw the header and data come is taken away again: the header arrived
    // while the viewer's callback was not set.
    std::atomic<int> seen{0};
    ASSERT_TRUE(DEZ_SetRealDataCallBack(
        handle,
        [](int, unsigned int, unsigned char*, unsigned int, void* user)
        { ++*static_cast<std::atomic<int>*>(user); },
        &seen));
    ASSERT_TRUE(CLiveViewer::WaitFor([&] { return seen.load() >= 2; }));
    ASSERT_TRUE(DEZ_SetRealDataCallBack(handle, nullptr, nullptr));
    ASSERT_TRUE(DEZ_SetRealDataCallBack(handle, &CLiveViewer::OnSdkData, &viewer));
    EXPECT_TRUE(CLiveViewer::WaitFor([&] { return viewer.Pictures() > 0; }));
    EXPECT_TRUE(viewer.FirstWasHeader());
    EXPECT_EQ(viewer.Width(), 320);

    constexpr unsigned middle = DEZ_VIDEO_EFFECT_MAX / 2;
    unsigned levels[4] = {};
    EXPECT_TRUE(DEZ_ClientGetVideoEffect(handle, &levels[0], &levels[1], &levels[2], &levels[3]));
    EXPECT_EQ(std::vector<unsigned>(levels, levels + 4),
              std::vector<unsigned>({middle, middle, middle, middle}));
    EXPECT_TRUE(DEZ_ClientSetVideoEffect(handle, 0, DEZ_VIDEO_EFFECT_MAX, 3, 7));
    EXPECT_TRUE(DEZ_ClientGetVideoEffect(handle, &levels[0], &levels[1], &levels[2], &levels[3]));
    EXPECT_EQ(std::vector<unsigned>(levels, levels + 4),
              std::vector<unsigned>({0, DEZ_VIDEO_EFFECT_MAX, 3, 7}));
    EXPECT_FALSE(DEZ_ClientSetVideoEffect(handle, 5, 5, 5, DEZ_VIDEO_EFFECT_MAX + 1));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER));
    EXPECT_FALSE(DEZ_ClientGetVideoEffect(-1, &levels[0], &levels[1], &levels[2], &levels[3]));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_USER_ID));

    EXPECT_FALSE(DEZ_ZeroStopPlay(handle)); // not a zero-channel stream
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER));
    EXPECT_TRUE(DEZ_StopRealPlay(handle));
    // A stopped stream's values are gone.
    EXPECT_TRUE(DEZ_ClientGetVideoEffect(handle, &levels[0], &levels[1], &levels[2], &levels[3]));
    EXPECT_EQ(levels[1], middle);
}

// A pushed stream: the device agrees, the stream is announced through the
// response callback, whose caller takes it (or leaves it, and it stops).
TEST_F(CRealPlayTest, PushedStreamIsAnnouncedAndTaken)
{
    struct tagPush
    {
        CLiveViewer viewer;
        bool take = true;
        std::atomic<int> handle{-1};
        std::atomic<int> channel{0};
        std::atomic<int> streamType{-1};
    };
    const auto response = [](int, int handle, tagDEZ_PREVIEWCALLBACKPARAM* param, void* user) -> int
    {
        auto* push = static_cast<tagPush*>(user);
        push->channel = param->channel;
        push->streamType = param->streamType;
        if (push->take)
        {
            DEZ_SetRealDataCallBack(handle, &CLiveViewer::OnSdkData, &push->viewer);
        }
        push->handle = handle;
        return push->take ? 0 : -1;
    };
    tagPush taken;
    tagPush left;
    left.take = false;
    // Streams end before the viewers they feed, however the test ends.
    const std::shared_ptr<void> cleanup(nullptr, [](void*) { DEZ_Cleanup(); });
    const int userID = Login("dvr1");
    ASSERT_GE(userID, 0);
    DEZ_PUSH_REQUEST request{};
    request.streamType = 1;
    request.pushDataPort = 10001;
    request.pushControlPort = 10002;
    request.pushMode = 1;

    ASSERT_TRUE(DEZ_SetPreviewResponseCallBack(response, &taken));
    ASSERT_TRUE(DEZ_PreviewRequest(userID, 2, &request, 0)) << DEZ_GetLastError();
    EXPECT_TRUE(CLiveViewer::WaitFor([&] { return taken.viewer.Pictures() >= 5; }));
    EXPECT_EQ(taken.channel.load(), 2);
    EXPECT_EQ(taken.streamType.load(), 1);
    EXPECT_EQ(taken.viewer.Width(), 176);
    EXPECT_TRUE(taken.viewer.FirstWasHeader());
    EXPECT_TRUE(DEZ_StopRealPlay(taken.handle));

    ASSERT_TRUE(DEZ_SetPreviewResponseCallBack(response, &left));
    ASSERT_TRUE(DEZ_PreviewRequest(userID, 1, &request, 0));
    ASSERT_TRUE(CLiveViewer::WaitFor([&] { return left.handle.load() >= 0; }));
    EXPECT_TRUE(CLiveViewer::WaitFor([] { return StreamCount("dvr1") == 0; }));
    EXPECT_FALSE(DEZ_StopRealPlay(left.handle));

    EXPECT_FALSE(DEZ_PreviewRequest(userID, 9, &request, 0));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_CHANNEL));
}

// Cleaning up the SDK stops every stream.
TEST_F(CRealPlayTest, CleanupStopsEveryStream)
{
    const int userID = Login("dvr1");
    ASSERT_GE(userID, 0);
    CStream first(userID, 1, kMain);
    CStream second(userID, 1, kZero);
    ASSERT_TRUE(CLiveViewer::WaitFor(
        [&] { return first.Viewer().Pictures() > 0 && second.Viewer().Pictures() > 0; }));
    EXPECT_TRUE(DEZ_Cleanup());
    const size_t packets = first.Viewer().Packets() + second.Viewer().Packets();
    EXPECT_TRUE(CLiveViewer::WaitFor([] { return StreamCount("dvr1") == 0; }));
    EXPECT_EQ(first.Viewer().Packets() + second.Viewer().Packets(), packets);
}
} // namespace
} // namespace Dizid::Test
