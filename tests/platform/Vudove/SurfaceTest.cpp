// Display surfaces: what the user interface registers to receive pictures.
#include "PlayerTestSupport.h"

#include "platform/StreamFormat/FFmpegPtr.h"
#include "platform/Vudove/PictureReleaser.h"
#include "platform/Vudove/SurfaceRegistry.h"

#include <cstdint>
#include <vector>

using namespace VudoveTest;

namespace
{
struct tagWindow
{
    std::atomic<int> frameReady{0};
    std::atomic<int> drawPort{-1};
    std::atomic<void*> drawContext{nullptr};
};

void OnFrameReady(void* window, void* user)
{
    EXPECT_EQ(window, user);
    ++static_cast<tagWindow*>(user)->frameReady;
}

tagWindow* g_drawWindow = nullptr;

void OnDraw(int port, void* context, int user)
{
    EXPECT_EQ(user, 77);
    g_drawWindow->drawPort = port;
    g_drawWindow->drawContext = context;
}
} // namespace

TEST(VudoveSurface, PlayingIntoAWindowHandsItsPicturesOver)
{
    tagWindow window;
    g_drawWindow = &window;
    ASSERT_NE(RDX_RegisterSurface(&window, OnFrameReady, &window), 0);
    CPort port;
    const tagTestStream stream = MakeStream(5);
    ASSERT_NE(RDX_RegisterDrawFun(port, OnDraw, 77), 0);
    ASSERT_NE(RDX_SetDisplayMode(port, RDX_DISPLAY_AT_ONCE), 0);
    OpenAndPlay(port, stream, RDX_STREAM_FILE, &window);
    Feed(port, stream.data);
    ASSERT_TRUE(WaitFor([&] { return window.frameReady == 5; }));

    const RDX_PICTURE* picture = RDX_AcquireSurfacePicture(&window);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 160);
    EXPECT_EQ(picture->height, 120);
    EXPECT_EQ(picture->port, static_cast<int>(port));
    EXPECT_GE(picture->strides[0], 160);
    EXPECT_NE(picture->planes[2], nullptr);
    int drawContext = 0;
    EXPECT_NE(RDX_DrawSurfaceOverlay(&window, &drawContext), 0);
    EXPECT_EQ(window.drawPort, static_cast<int>(port));
    EXPECT_EQ(window.drawContext, &drawContext);

    // Stopping empties the window (no stale picture) and says so once more;
    // a picture already taken stays valid, row for row, until given back.
    const std::vector<uint8_t> firstRow(picture->planes[0], picture->planes[0] + picture->width);
    ASSERT_NE(RDX_Stop(port), 0);
    EXPECT_EQ(window.frameReady, 6);
    EXPECT_EQ(RDX_AcquireSurfacePicture(&window), nullptr);
    EXPECT_EQ(std::vector<uint8_t>(picture->planes[0], picture->planes[0] + picture->width), firstRow);
    RDX_ReleasePicture(picture);

    ASSERT_NE(RDX_UnregisterSurface(&window), 0);
    EXPECT_EQ(RDX_UnregisterSurface(&window), 0);
    EXPECT_EQ(RDX_DrawSurfaceOverlay(&window, nullptr), 0);
}

// A window that goes away while pictures arrive gets no call after it left.
TEST(VudoveSurface, UnregisteringWhilePlayingEndsTheCalls)
{
    tagWindow window;
    ASSERT_NE(RDX_RegisterSurface(&window, OnFrameReady, &window), 0);
    CPort port;
    const tagTestStream stream = MakeStream(30);
    CDisplayRecorder::Attach(port);
    ASSERT_NE(RDX_SetDisplayMode(port, RDX_DISPLAY_AT_ONCE), 0);
    OpenAndPlay(port, stream, RDX_STREAM_FILE, &window);
    std::thread feeder([&] { Feed(port, stream.data); });
    ASSERT_TRUE(WaitFor([&] { return window.frameReady > 0; }));
    ASSERT_NE(RDX_UnregisterSurface(&window), 0);
    const int calls = window.frameReady;
    feeder.join();
    // Every picture goes to the display callback just before the window: once the last was
    // shown, those before it had their chance to reach the window.
    ASSERT_TRUE(WaitFor([&] { return CDisplayRecorder::Of(port).Count() >= stream.VideoCount(); }));
    EXPECT_EQ(window.frameReady, calls);
}

namespace
{
// A renderer that draws each picture as it is announced (on the display thread).
void DrawAtOnce(void* window, void* user)
{
    RDX_ReleasePicture(RDX_AcquireSurfacePicture(window));
    OnFrameReady(window, user);
}

// Every picture of a live stream of three groups fed at once into a window: decoded, and then
// shown or skipped.
RDX_PICTURE_STATS PlayLiveInto(tagWindow& window, const tagTestStream& stream)
{
    CPort port;
    CDisplayRecorder::Attach(port);
    EXPECT_NE(RDX_SetDisplayMode(port, RDX_DISPLAY_AT_ONCE), 0);
    OpenAndPlay(port, stream, RDX_STREAM_REALTIME, &window);
    Feed(port, stream.data);
    const int pictures = static_cast<int>(stream.VideoCount());
    EXPECT_TRUE(WaitFor(
        [&]
        {
            const RDX_PICTURE_STATS stats = PictureStats(port);
            return static_cast<int>(stats.shown + stats.skippedBehind + stats.droppedQueueFull) == pictures &&
                   stats.shown == CDisplayRecorder::Of(port).Count();
        }))
        << "shown " << PictureStats(port).shown << ", skipped " << PictureStats(port).skippedBehind;
    const RDX_PICTURE_STATS stats = PictureStats(port);
    // Whatever was skipped, each group's key frame was shown: a window behind still gets a
    // picture per group.
    int keys = 0;
    for (const tagShown& shown : CDisplayRecorder::Of(port).Shown())
        keys += (shown.stamp - CDisplayRecorder::Of(port).Shown().front().stamp) % (25 * 40) == 0;
    EXPECT_EQ(keys, pictures / 25);
    RDX_Stop(port);
    return stats;
}
} // namespace

// A live window that draws its pictures gets every one; one that leaves them undrawn (not
// shown, or its renderer starved) has its decoder skip the rest of each group, so the pictures
// nobody sees take no processor from those that are drawn.
TEST(VudoveSurface, ALiveWindowThatDoesNotDrawHasTheRestOfEachGroupSkipped)
{
    const tagTestStream stream = MakeStream(75);
    tagWindow drawing;
    ASSERT_NE(RDX_RegisterSurface(&drawing, DrawAtOnce, &drawing), 0);
    const RDX_PICTURE_STATS drawn = PlayLiveInto(drawing, stream);
    EXPECT_EQ(drawn.shown, 75u);
    EXPECT_EQ(drawn.skippedBehind, 0u);
    ASSERT_NE(RDX_UnregisterSurface(&drawing), 0);

    tagWindow undrawn;
    ASSERT_NE(RDX_RegisterSurface(&undrawn, OnFrameReady, &undrawn), 0);
    const RDX_PICTURE_STATS skipped = PlayLiveInto(undrawn, stream);
    // Per group: the key frame, the misses that tell the decoder, what it had queued meanwhile.
    EXPECT_GE(skipped.skippedBehind, 75u / 2) << "shown " << skipped.shown;
    ASSERT_NE(RDX_UnregisterSurface(&undrawn), 0);
}

namespace
{
// A 16 x 16 picture on a buffer whose freeing waits until `freeable` is set: the decoder's pool
// while the decoder holds its lock.
struct tagHeldBuffer
{
    std::atomic<bool> freeable{false};
    std::atomic<bool> freed{false};
};

void FreeWhenAllowed(void* opaque, uint8_t* data)
{
    auto* held = static_cast<tagHeldBuffer*>(opaque);
    WaitFor([held] { return held->freeable.load(); });
    av_free(data);
    held->freed = true;
}

StreamFormat::FramePtr MakeFrame(tagHeldBuffer& held)
{
    constexpr int kSide = 16;
    constexpr int kSize = kSide * kSide * 3 / 2;
    StreamFormat::FramePtr frame(av_frame_alloc());
    auto* data = static_cast<uint8_t*>(av_mallocz(kSize));
    frame->buf[0] = av_buffer_create(data, kSize, &FreeWhenAllowed, &held, 0);
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = frame->height = kSide;
    frame->data[0] = data;
    frame->data[1] = data + kSide * kSide;
    frame->data[2] = frame->data[1] + kSide * kSide / 4;
    frame->linesize[0] = kSide;
    frame->linesize[1] = frame->linesize[2] = kSide / 2;
    return frame;
}

// A registered window that the test delivers 16 x 16 pictures to, as a port's display thread would.
struct tagFedWindow : tagWindow
{
    tagFedWindow() { EXPECT_NE(RDX_RegisterSurface(this, OnFrameReady, this), 0); }

    void Deliver(tagHeldBuffer& buffer)
    {
        RDX_PICTURE meta{};
        meta.width = meta.height = 16;
        const StreamFormat::FramePtr frame = MakeFrame(buffer);
        Vudove::CSurfaceRegistry::Instance().Deliver(this, *frame, meta, nullptr, 0);
    }
};
} // namespace

// The renderer gives pictures back on the user interface's thread: that never waits for the
// frame to be freed, nor does the next picture's delivery.
TEST(VudoveSurface, GivingAPictureBackNeverWaitsForItsFrame)
{
    tagFedWindow window;
    tagHeldBuffer first;
    tagHeldBuffer second;
    window.Deliver(first);
    const RDX_PICTURE* picture = RDX_AcquireSurfacePicture(&window);
    ASSERT_NE(picture, nullptr);
    window.Deliver(second);
    EXPECT_EQ(window.frameReady, 2);
    const auto start = std::chrono::steady_clock::now();
    RDX_ReleasePicture(picture); // the first frame's last reference
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_FALSE(first.freed);
    first.freeable = true;
    EXPECT_TRUE(WaitFor([&] { return first.freed.load(); }));

    second.freeable = true;
    ASSERT_NE(RDX_UnregisterSurface(&window), 0);
}

// A renderer that gives its picture back after drawing knows it again by its serial: the same
// while the surface shows it, another for the next picture, and never one seen before after the
// window registers again.
TEST(VudoveSurface, APictureIsKnownAgainByItsSerial)
{
    tagHeldBuffer first;
    tagHeldBuffer second;
    tagHeldBuffer third;
    first.freeable = second.freeable = third.freeable = true;
    const auto serialNow = [](void* window)
    {
        const RDX_PICTURE* picture = RDX_AcquireSurfacePicture(window);
        const unsigned long long serial = RDX_GetPictureSerial(picture);
        RDX_ReleasePicture(picture);
        return serial;
    };
    EXPECT_EQ(RDX_GetPictureSerial(nullptr), 0u);
    unsigned long long shown = 0;
    {
        tagFedWindow window;
        window.Deliver(first);
        shown = serialNow(&window);
        EXPECT_NE(shown, 0u);
        EXPECT_EQ(serialNow(&window), shown);
        window.Deliver(second);
        const unsigned long long next = serialNow(&window);
        EXPECT_NE(next, shown);
        shown = next;
        ASSERT_NE(RDX_UnregisterSurface(&window), 0);
    }
    tagFedWindow again;
    again.Deliver(third);
    EXPECT_GT(serialNow(&again), shown);
    ASSERT_NE(RDX_UnregisterSurface(&again), 0);
}

// A picture given back while its window still shows it is let go at once: the window's own
// reference keeps its frame, so nothing waits for the releaser (held up here) and no frame is
// kept for it.
TEST(VudoveSurface, APictureGivenBackWhileStillShownIsLetGoAtOnce)
{
    tagFedWindow window;
    tagHeldBuffer stalled;
    tagHeldBuffer freeable;
    freeable.freeable = true;
    window.Deliver(stalled);
    const RDX_PICTURE* first = RDX_AcquireSurfacePicture(&window);
    ASSERT_NE(first, nullptr);
    window.Deliver(freeable);
    RDX_ReleasePicture(first); // the releaser is held up freeing it
    ASSERT_TRUE(WaitFor([] { return Vudove::CPictureReleaser::Instance().Waiting() == 1; }));

    RDX_SURFACE_STATS stats{};
    for (int i = 0; i < 3; ++i)
    {
        const RDX_PICTURE* shown = RDX_AcquireSurfacePicture(&window);
        ASSERT_NE(shown, nullptr);
        RDX_ReleasePicture(shown);
        ASSERT_NE(RDX_GetSurfaceStats(&window, &stats), 0);
        EXPECT_EQ(stats.held, 2) << "the latest and the stalled one only";
        EXPECT_EQ(Vudove::CPictureReleaser::Instance().Waiting(), 1u);
    }
    stalled.freeable = true;
    EXPECT_TRUE(WaitFor([&] { return stalled.freed.load(); }));
    ASSERT_NE(RDX_UnregisterSurface(&window), 0);
}

// A window fed faster than it draws, while the releaser is held up freeing a picture: the frames
// of its pictures stay within the surface's bound (its latest picture, the two the renderer holds
// while it swaps, the releaser's queue), and every picture replaced before it was drawn counts as
// dropped.
TEST(VudoveSurface, AWindowBehindHoldsABoundedNumberOfFramesAndCountsItsDrops)
{
    constexpr int kBound = 1 + 2 + static_cast<int>(Vudove::CPictureReleaser::kMostWaiting);
    tagFedWindow window;
    tagHeldBuffer stalled;
    tagHeldBuffer freeable;
    freeable.freeable = true;
    const auto deliver = [&](tagHeldBuffer& buffer) { window.Deliver(buffer); };

    // The releaser is held up by the first picture drawn: its frame cannot be freed yet.
    deliver(stalled);
    const RDX_PICTURE* drawn = RDX_AcquireSurfacePicture(&window);
    ASSERT_NE(drawn, nullptr);
    deliver(freeable);
    RDX_ReleasePicture(drawn);
    drawn = nullptr;

    std::uint64_t delivered = 2;
    std::uint64_t draws = 1;
    for (int i = 1; i <= 300; ++i)
    {
        deliver(freeable);
        ++delivered;
        if (i % 3 != 0)
            continue;
        // The renderer keeps the picture it shows until it has the next one.
        const RDX_PICTURE* next = RDX_AcquireSurfacePicture(&window);
        ASSERT_NE(next, nullptr);
        RDX_ReleasePicture(drawn);
        drawn = next;
        ++draws;
    }
    RDX_SURFACE_STATS stats{};
    ASSERT_NE(RDX_GetSurfaceStats(&window, &stats), 0);
    EXPECT_LE(stats.mostHeld, kBound);
    EXPECT_EQ(stats.delivered, delivered);
    EXPECT_EQ(stats.taken, draws);
    EXPECT_EQ(stats.dropped, delivered - draws);

    // Once the releaser can go on, only the latest picture (drawn, still held) is left.
    stalled.freeable = true;
    EXPECT_TRUE(WaitFor([&] { return stalled.freed.load(); }));
    EXPECT_TRUE(WaitFor(
        [&]
        {
            RDX_GetSurfaceStats(&window, &stats);
            return stats.held == 2;
        }))
        << "held " << stats.held;
    RDX_ReleasePicture(drawn);
    EXPECT_TRUE(WaitFor(
        [&]
        {
            RDX_GetSurfaceStats(&window, &stats);
            return stats.held == 1;
        }))
        << "held " << stats.held;
    ASSERT_NE(RDX_UnregisterSurface(&window), 0);
    EXPECT_EQ(RDX_GetSurfaceStats(&window, &stats), 0);
}
