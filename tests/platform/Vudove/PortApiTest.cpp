// The port contract: numbers, states and the errors of refused calls.
#include "PlayerTestSupport.h"

#include <vector>

using namespace VudoveTest;

TEST(VudovePorts, NumbersAreFreeAndRunOut)
{
    std::vector<int> ports;
    int port = -1;
    while (ports.size() <= RDX_MAX_PORT && RDX_GetPort(&port))
        ports.push_back(port);
    EXPECT_EQ(ports.size(), static_cast<std::size_t>(RDX_MAX_PORT));
    EXPECT_EQ(RDX_GetLastError(-1), static_cast<unsigned>(RDX_ERR_NO_PORT));

    ASSERT_NE(RDX_FreePort(ports[7]), 0);
    ASSERT_NE(RDX_GetPort(&port), 0);
    EXPECT_EQ(port, ports[7]) << "a freed number is handed out again";
    for (int taken : ports)
        EXPECT_NE(RDX_FreePort(taken), 0);
    EXPECT_EQ(RDX_FreePort(ports[0]), 0);
    EXPECT_EQ(RDX_Play(ports[0], nullptr), 0);
    EXPECT_EQ(RDX_GetLastError(ports[0]), static_cast<unsigned>(RDX_ERR_NO_PORT));
}

// Each refusal says why, so that callers can stop retrying what cannot work.
TEST(VudovePorts, RefusedCallsNameTheirReason)
{
    CPort port;
    const tagTestStream stream = MakeStream(1);
    const unsigned char garbage[40] = {'X'};
    const RDX_RECT empty{10, 10, 10, 20};
    unsigned width = 0, height = 0;

    struct tagCase
    {
        const char* name;
        std::function<int()> call;
        unsigned error;
    };
    const std::vector<tagCase> beforeOpen = {
        {"input before open", [&] { return RDX_InputData(port, stream.data.data(), 100); }, RDX_ERR_ORDER},
        {"play before open", [&] { return RDX_Play(port, nullptr); }, RDX_ERR_ORDER},
        {"pause while stopped", [&] { return RDX_Pause(port, 1); }, RDX_ERR_ORDER},
        {"fast while stopped", [&] { return RDX_Fast(port); }, RDX_ERR_ORDER},
        {"step while stopped", [&] { return RDX_OneByOne(port); }, RDX_ERR_ORDER},
        {"close unopened stream", [&] { return RDX_CloseStream(port); }, RDX_ERR_ORDER},
        {"file times of no file",
         [&]
         {
             unsigned b, e;
             return RDX_GetFileTimeEx(port, &b, &e, nullptr);
         },
         RDX_ERR_ORDER},
        {"unknown open mode", [&] { return RDX_SetStreamOpenMode(port, 2); }, RDX_ERR_PARAMETER},
        {"foreign header", [&] { return RDX_OpenStream(port, garbage, 40, 1 << 20); }, RDX_ERR_HEADER},
        {"short header", [&] { return RDX_OpenStream(port, stream.header.data(), 39, 1 << 20); },
         RDX_ERR_PARAMETER},
        {"tiny buffer", [&] { return RDX_OpenStream(port, stream.header.data(), 40, 1024); },
         RDX_ERR_PARAMETER},
        {"display buffer 0", [&] { return RDX_SetDisplayBuf(port, 0); }, RDX_ERR_PARAMETER},
        {"display buffer 51", [&] { return RDX_SetDisplayBuf(port, 51); }, RDX_ERR_PARAMETER},
        {"display mode 2", [&] { return RDX_SetDisplayMode(port, 2); }, RDX_ERR_PARAMETER},
        {"second region", [&] { return RDX_SetDisplayRegion(port, 1, nullptr, nullptr, 1); },
         RDX_ERR_NOT_SUPPORTED},
        {"empty region", [&] { return RDX_SetDisplayRegion(port, 0, &empty, nullptr, 1); },
         RDX_ERR_PARAMETER},
        {"size before a picture", [&] { return RDX_GetPictureSize(port, &width, &height); },
         RDX_ERR_NO_PICTURE},
        {"missing file", [&] { return RDX_OpenFile(port, "/nonexistent/clip.mp4"); }, RDX_ERR_OPEN_FILE},
        {"empty path", [&] { return RDX_OpenFile(port, ""); }, RDX_ERR_PARAMETER},
    };
    for (const tagCase& item : beforeOpen)
    {
        EXPECT_EQ(item.call(), 0) << item.name;
        EXPECT_EQ(RDX_GetLastError(port), item.error) << item.name << ": " << RDX_GetErrorText(item.error);
    }

    ASSERT_NE(RDX_OpenStream(port, stream.header.data(), 40, 1 << 20), 0);
    const std::vector<tagCase> whileOpen = {
        {"open twice", [&] { return RDX_OpenStream(port, stream.header.data(), 40, 1 << 20); },
         RDX_ERR_ORDER},
        {"mode while open", [&] { return RDX_SetStreamOpenMode(port, 1); }, RDX_ERR_ORDER},
        {"file while open", [&] { return RDX_OpenFile(port, "/tmp/x.mp4"); }, RDX_ERR_ORDER},
        {"no data", [&] { return RDX_InputData(port, nullptr, 10); }, RDX_ERR_PARAMETER},
        {"seek in a stream", [&] { return RDX_SetPlayPos(port, 0.5f); }, RDX_ERR_NOT_SUPPORTED},
    };
    for (const tagCase& item : whileOpen)
    {
        EXPECT_EQ(item.call(), 0) << item.name;
        EXPECT_EQ(RDX_GetLastError(port), item.error) << item.name;
    }
    EXPECT_NE(RDX_CloseStream(port), 0);
}

// The caller keeps retrying a refused input only while it can succeed later.
TEST(VudoveSourceBuffer, InputIsRefusedWhileTheBufferIsFull)
{
    CPort port;
    const tagTestStream stream = MakeStream(50);
    ASSERT_GT(stream.data.size(), static_cast<std::size_t>(RDX_MIN_SOURCE_BUF));
    ASSERT_NE(RDX_OpenStream(port, stream.header.data(), 40, RDX_MIN_SOURCE_BUF), 0);

    std::size_t accepted = 0;
    const unsigned piece = 1000;
    while (RDX_InputData(port, stream.data.data() + accepted, piece))
        accepted += piece;
    EXPECT_EQ(RDX_GetLastError(port), static_cast<unsigned>(RDX_ERR_BUFFER_FULL));
    EXPECT_EQ(accepted, RDX_MIN_SOURCE_BUF / piece * piece);
    EXPECT_EQ(RDX_GetSourceBufferRemain(port), accepted);

    std::vector<std::uint8_t> tooBig(RDX_MIN_SOURCE_BUF + 1);
    EXPECT_EQ(RDX_InputData(port, tooBig.data(), static_cast<unsigned>(tooBig.size())), 0);
    EXPECT_EQ(RDX_GetLastError(port), static_cast<unsigned>(RDX_ERR_PARAMETER));

    EXPECT_NE(RDX_ResetSourceBuffer(port), 0);
    EXPECT_EQ(RDX_GetSourceBufferRemain(port), 0u);
    EXPECT_NE(RDX_InputData(port, stream.data.data(), piece), 0);
}

// Speed refusals are final at the limits, so a caller stepping towards a speed stops.
TEST(VudoveControls, SpeedStopsAtItsLimits)
{
    CPort port;
    const tagTestStream stream = MakeStream(5);
    OpenAndPlay(port, stream, RDX_STREAM_FILE);
    for (int step = 0; step < RDX_MAX_SPEED_STEP; ++step)
        EXPECT_NE(RDX_Fast(port), 0) << step;
    EXPECT_EQ(RDX_Fast(port), 0);
    EXPECT_EQ(RDX_GetLastError(port), static_cast<unsigned>(RDX_ERR_SPEED_LIMIT));
    for (int step = RDX_MAX_SPEED_STEP; step > RDX_MIN_SPEED_STEP; --step)
        EXPECT_NE(RDX_Slow(port), 0) << step;
    EXPECT_EQ(RDX_Slow(port), 0);
    EXPECT_EQ(RDX_GetLastError(port), static_cast<unsigned>(RDX_ERR_SPEED_LIMIT));
    EXPECT_NE(RDX_Stop(port), 0);
    EXPECT_NE(RDX_Stop(port), 0) << "stopping a stopped port is harmless";
}
