// File mode: files of a stream header and stream data, and .mp4 files made
// from them, written at test time.
#include "PlayerTestSupport.h"

#include "support/TempDir.h"

#include <cstdlib>

using namespace VudoveTest;

namespace
{
void OnFileEnd(int, void* user)
{
    ++*static_cast<std::atomic<int>*>(user);
}

// A 2-second clip (50 pictures, a key picture every 10) of header and data.
std::string WriteClip(const DizidTest::CTempDir& dir, tagTestStream* stream = nullptr)
{
    StreamFormat::tagTestSourceConfig config;
    config.gopFrames = 10;
    tagTestStream made = MakeStream(50, config);
    const std::string path = dir / "clip.mp4";
    std::string bytes(made.header.begin(), made.header.end());
    bytes.append(made.data.begin(), made.data.end());
    EXPECT_TRUE(DizidTest::WriteWholeFile(path, bytes));
    if (stream)
        *stream = std::move(made);
    return path;
}

std::uint32_t Packed(std::int64_t wallUs)
{
    const std::time_t seconds = static_cast<std::time_t>(wallUs / 1000000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<std::uint32_t>(local.tm_year - 100) << 26 |
           static_cast<std::uint32_t>(local.tm_mon + 1) << 22 |
           static_cast<std::uint32_t>(local.tm_mday) << 17 | static_cast<std::uint32_t>(local.tm_hour) << 12 |
           static_cast<std::uint32_t>(local.tm_min) << 6 | static_cast<std::uint32_t>(local.tm_sec);
}
} // namespace

// The thumbnail maker's use: open without a window, learn the times, see pictures, reach the end.
TEST(VudoveFile, PlaysToTheEndWithItsTimes)
{
    DizidTest::CTempDir dir;
    const std::string path = WriteClip(dir);
    CPort port;
    ASSERT_NE(RDX_OpenFile(port, path.c_str()), 0);
    unsigned begin = 0, end = 0, reserved = 1;
    ASSERT_NE(RDX_GetFileTimeEx(port, &begin, &end, &reserved), 0);
    EXPECT_EQ(begin, Packed(kStartWallUs));
    EXPECT_EQ(end, Packed(kStartWallUs + 49 * 40000));
    EXPECT_EQ(RDX_GetFileTime(port), 2u);

    std::atomic<int> ends{0};
    ASSERT_NE(RDX_SetFileEndCallback(port, OnFileEnd, &ends), 0);
    CDisplayRecorder::Attach(port);
    ASSERT_NE(RDX_Play(port, nullptr), 0);
    for (int step = 0; step < RDX_MAX_SPEED_STEP; ++step)
        ASSERT_NE(RDX_Fast(port), 0);
    ASSERT_TRUE(WaitFor([&] { return ends == 1; }));
    EXPECT_EQ(CDisplayRecorder::Of(port).Count(), 50u) << "file mode drops nothing";
    EXPECT_FLOAT_EQ(RDX_GetPlayPos(port), 1.0f);
    EXPECT_EQ(RDX_GetPlayedTime(port), 1u);
    EXPECT_NE(RDX_Stop(port), 0);
    EXPECT_NE(RDX_CloseFile(port), 0);
    EXPECT_EQ(RDX_CloseFile(port), 0);
}

TEST(VudoveFile, SeeksAndStepsWhilePaused)
{
    DizidTest::CTempDir dir;
    const std::string path = WriteClip(dir);
    CPort port;
    ASSERT_NE(RDX_OpenFile(port, path.c_str()), 0);
    CDisplayRecorder::Attach(port);
    ASSERT_NE(RDX_Play(port, nullptr), 0);
    ASSERT_NE(RDX_Pause(port, 1), 0);
    ASSERT_NE(RDX_SetPlayPos(port, 0.5f), 0);
    ASSERT_NE(RDX_OneByOne(port), 0);
    ASSERT_TRUE(WaitFor([&] { return CDisplayRecorder::Of(port).Count() == 1; }));
    const int firstStamp = CDisplayRecorder::Of(port).Shown()[0].stamp;
    const float position = RDX_GetPlayPos(port);
    EXPECT_GT(position, 0.3f);
    EXPECT_LT(position, 0.7f);

    ASSERT_NE(RDX_OneByOne(port), 0);
    ASSERT_NE(RDX_OneByOne(port), 0);
    ASSERT_TRUE(WaitFor([&] { return CDisplayRecorder::Of(port).Count() == 3; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto shown = CDisplayRecorder::Of(port).Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].stamp - firstStamp, 80) << "consecutive pictures";

    EXPECT_EQ(RDX_SetPlayPos(port, 1.5f), 0);
    EXPECT_EQ(RDX_GetLastError(port), static_cast<unsigned>(RDX_ERR_PARAMETER));
}

// The recording code writes .mp4 files from the stream: the anchors travel in
// the video, so such a file still knows its wall-clock times.
TEST(VudoveFile, Mp4MadeFromTheStreamKeepsItsTimes)
{
    DizidTest::CTempDir dir;
    const std::string clip = WriteClip(dir);
    const std::string mp4 = dir / "remuxed.mp4";
    const std::string command = "ffmpeg -v error -y -i '" + clip + "' -map 0:v -c copy '" + mp4 + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    CPort port;
    ASSERT_NE(RDX_OpenFile(port, mp4.c_str()), 0);
    unsigned begin = 0, end = 0;
    ASSERT_NE(RDX_GetFileTimeEx(port, &begin, &end, nullptr), 0);
    EXPECT_EQ(begin, Packed(kStartWallUs));
    EXPECT_EQ(end, Packed(kStartWallUs + 49 * 40000));
    CDisplayRecorder::Attach(port);
    ASSERT_NE(RDX_SetDisplayMode(port, RDX_DISPLAY_AT_ONCE), 0);
    ASSERT_NE(RDX_Play(port, nullptr), 0);
    ASSERT_TRUE(WaitFor([&] { return CDisplayRecorder::Of(port).Count() == 50; }));
    EXPECT_EQ(CDisplayRecorder::Of(port).Shown().back().packedTime, end);
}

TEST(VudoveFile, RefusesWhatIsNotMedia)
{
    DizidTest::CTempDir dir;
    const std::string text = dir / "notes.mp4";
    ASSERT_TRUE(DizidTest::WriteWholeFile(text, std::string(5000, 'x')));
    std::string header(40, '\0');
    header.replace(0, 4, "DZSF"); // our magic, but not a header of ours
    const std::string broken = dir / "broken.mp4";
    ASSERT_TRUE(DizidTest::WriteWholeFile(broken, header + std::string(1000, '\x47')));
    CPort port;
    for (const std::string& path : {text, broken, dir.Path()})
    {
        EXPECT_EQ(RDX_OpenFile(port, path.c_str()), 0) << path;
        EXPECT_EQ(RDX_GetLastError(port), static_cast<unsigned>(RDX_ERR_OPEN_FILE)) << path;
    }
}
