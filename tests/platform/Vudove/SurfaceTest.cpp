// Display surfaces: what the user interface registers to receive pictures.
#include "PlayerTestSupport.h"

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
