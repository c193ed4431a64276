// Stream mode: data fed through the source buffer, decoded and shown.
#include "PlayerTestSupport.h"
#include "support/PackedTime.h"

#include <ctime>
#include <dirent.h>
#include <fstream>
#include <map>
#include <pthread.h>
#include <random>

using namespace VudoveTest;
using Dizid::Test::UnpackToSeconds;

namespace
{
std::vector<std::int64_t> VideoWallTimes(const tagTestStream& stream)
{
    std::vector<std::int64_t> walls;
    for (const auto& unit : stream.units)
        if (unit.kind == StreamFormat::EMediaKind::Video)
            walls.push_back(unit.wallUs);
    std::sort(walls.begin(), walls.end()); // presentation order
    return walls;
}

// The stream data cut before each picture (transport packets of the video that start a unit).
std::vector<std::vector<std::uint8_t>> PicturePieces(const std::vector<std::uint8_t>& data)
{
    constexpr std::size_t kPacket = 188;
    std::vector<std::vector<std::uint8_t>> pieces(1);
    for (std::size_t at = 0; at + kPacket <= data.size(); at += kPacket)
    {
        const std::uint8_t* packet = data.data() + at;
        const int pid = ((packet[1] & 0x1f) << 8) | packet[2];
        if (pid == 0x100 && (packet[1] & 0x40) != 0 && !pieces.back().empty())
            pieces.emplace_back();
        pieces.back().insert(pieces.back().end(), packet, packet + kPacket);
    }
    return pieces;
}

// Wall-clock times of the pictures a port shows (taken on its display thread).
struct tagShownTimes
{
    std::mutex mutex;
    std::vector<std::chrono::steady_clock::time_point> times;

    void Attach(int port)
    {
        CDisplayRecorder::Of(port).OnPicture(
            [this](int, char*, int, int, int, int)
            {
                std::lock_guard<std::mutex> lock(mutex);
                times.push_back(std::chrono::steady_clock::now());
            });
    }
    // Mean time between the pictures shown from the first-th on.
    double MeanGapMs(std::size_t first)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (times.size() < first + 2)
            return 0;
        const std::chrono::duration<double, std::milli> span = times.back() - times[first];
        return span.count() / static_cast<double>(times.size() - 1 - first);
    }
};

// True when, past the first `from` pictures, the last `count` shown are one stream's pictures
// 40 ms apart, one after the other.
bool EndsWithRun(const std::vector<tagShown>& shown, std::size_t from, std::size_t count)
{
    if (shown.size() < from + count)
        return false;
    const std::size_t first = shown.size() - count;
    for (std::size_t i = first + 1; i < shown.size(); ++i)
        if (shown[i].stamp - shown[i - 1].stamp != 40)
            return false;
    return true;
}

// Plays stream live on port with room for all its pictures, recording when each is shown.
void PlayLive(int port, const tagTestStream& stream, tagShownTimes& shown)
{
    CDisplayRecorder::Attach(port);
    shown.Attach(port);
    ASSERT_NE(RDX_SetDisplayBuf(port, 20), 0);
    OpenAndPlay(port, stream, RDX_STREAM_REALTIME);
}
} // namespace

// Every picture is shown once, at its size, with the second it was taken in,
// whatever the sizes of the pieces the data arrive in.
TEST(VudoveStream, ShowsEveryPictureWithItsTime)
{
    CPort port;
    const tagTestStream stream = MakeStream(40);
    CDisplayRecorder::Attach(port);
    ASSERT_NE(RDX_SetDisplayMode(port, RDX_DISPLAY_AT_ONCE), 0);
    OpenAndPlay(port, stream, RDX_STREAM_FILE);
    Feed(port, stream.data, 42);
    ASSERT_TRUE(WaitFor([&] { return CDisplayRecorder::Of(port).Count() == 40; }))
        << "shown " << CDisplayRecorder::Of(port).Count();

    const auto shown = CDisplayRecorder::Of(port).Shown();
    const auto walls = VideoWallTimes(stream);
    ASSERT_EQ(shown.size(), walls.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
    {
        EXPECT_EQ(shown[i].width, 160) << i;
        EXPECT_EQ(shown[i].height, 120) << i;
        EXPECT_EQ(UnpackToSeconds(shown[i].packedTime), walls[i] / 1000000) << i;
        if (i > 0)
        {
            EXPECT_EQ(shown[i].stamp - shown[i - 1].stamp, 40) << i;
        }
    }
    EXPECT_EQ(UnpackToSeconds(RDX_GetSpecialData(port)), walls.back() / 1000000);
    unsigned width = 0, height = 0;
    EXPECT_NE(RDX_GetPictureSize(port, &width, &height), 0);
    EXPECT_EQ(width, 160u);
    EXPECT_EQ(height, 120u);
    EXPECT_EQ(RDX_GetPlayedTime(port), 1u); // 39 pictures of 40 ms after the first
    EXPECT_NE(RDX_Stop(port), 0);
    EXPECT_NE(RDX_CloseStream(port), 0);
}

// Pictures are paced by their time stamps at normal speed.
TEST(VudoveStream, PacesPicturesByTheirTime)
{
    CPort port;
    const tagTestStream stream = MakeStream(10);
    CDisplayRecorder::Attach(port);
    OpenAndPlay(port, stream, RDX_STREAM_FILE);
    const auto start = std::chrono::steady_clock::now();
    Feed(port, stream.data);
    ASSERT_TRUE(WaitFor([&] { return CDisplayRecorder::Of(port).Count() == 10; }))
        << "shown " << CDisplayRecorder::Of(port).Count();
    // Nine intervals of 40 ms; sanitizer builds run slower, never faster.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(340));
}

// A live stream whose pictures come on their own, each a little before its time (here 60 ms
// apart with time stamps 80 ms apart, as after a stall), is shown as it comes: the clock
// follows the pictures instead of holding each back to the pace of the first.
TEST(VudoveStream, LivePicturesAreShownAsTheyCome)
{
    CPort port;
    StreamFormat::tagTestSourceConfig config;
    config.frameRate = 12; // about 83 ms apart
    config.audio = false;
    const tagTestStream stream = MakeStream(16, config);
    tagShownTimes shown;
    PlayLive(port, stream, shown);
    const auto pieces = PicturePieces(stream.data);
    auto next = std::chrono::steady_clock::now();
    for (const auto& piece : pieces)
    {
        ASSERT_NE(RDX_InputData(port, piece.data(), static_cast<unsigned>(piece.size())), 0);
        next += std::chrono::milliseconds(60);
        std::this_thread::sleep_until(next);
    }
    ASSERT_TRUE(WaitFor([&] { return CDisplayRecorder::Of(port).Count() >= 14; }))
        << "shown " << CDisplayRecorder::Of(port).Count();
    // Held to the time stamps they would be 83 ms apart.
    EXPECT_LT(shown.MeanGapMs(2), 72.0);
}

// This process's threads by name.
std::map<std::string, int> ThreadNames()
{
    std::map<std::string, int> names;
    DIR* tasks = ::opendir("/proc/self/task");
    while (dirent* entry = tasks ? ::readdir(tasks) : nullptr)
    {
        std::string name;
        if (entry->d_name[0] != '.' &&
            std::getline(std::ifstream(std::string("/proc/self/task/") + entry->d_name + "/comm"), name))
            ++names[name];
    }
    if (tasks)
        ::closedir(tasks);
    return names;
}

// A live port decodes and shows on one thread of its own, where its display callback runs (a
// hand-over between threads less per picture); a port playing a stream as a file keeps a
// decoding and a display thread.
TEST(VudoveStream, ALivePortDecodesAndShowsOnOneThread)
{
    const tagTestStream stream = MakeStream(10);
    struct
    {
        unsigned mode;
        const char* callbackThread;
        int live, decode, display;
    } cases[] = {{RDX_STREAM_REALTIME, "rdx-live", 1, 0, 0}, {RDX_STREAM_FILE, "rdx-display", 0, 1, 1}};
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.callbackThread);
        std::map<std::string, int> before = ThreadNames();
        CPort port;
        CDisplayRecorder::Attach(port);
        std::mutex mutex;
        std::string named;
        CDisplayRecorder::Of(port).OnPicture(
            [&](int, char*, int, int, int, int)
            {
                char name[16] = {};
                ::pthread_getname_np(::pthread_self(), name, sizeof name);
                std::lock_guard<std::mutex> lock(mutex);
                named = name;
            });
        ASSERT_NE(RDX_SetDisplayBuf(port, 20), 0); // room for the whole burst
        OpenAndPlay(port, stream, each.mode);
        Feed(port, stream.data);
        ASSERT_TRUE(WaitFor([&] { return CDisplayRecorder::Of(port).Count() == 10; }))
            << "shown " << CDisplayRecorder::Of(port).Count();
        std::map<std::string, int> during = ThreadNames();
        EXPECT_EQ(during["rdx-live"] - before["rdx-live"], each.live);
        EXPECT_EQ(during["rdx-decode"] - before["rdx-decode"], each.decode);
        EXPECT_EQ(during["rdx-display"] - before["rdx-display"], each.display);
        {
            std::lock_guard<std::mutex> lock(mutex);
            EXPECT_EQ(named, each.callbackThread);
        }
        EXPECT_NE(RDX_Stop(port), 0);
        EXPECT_NE(RDX_CloseStream(port), 0);
    }
}

// Pictures of a live stream that come in a burst are still spread by their time stamps.
TEST(VudoveStream, LiveBurstIsSpreadByTimeStamps)
{
    CPort port;
    const tagTestStream stream = MakeStream(10);
    tagShownTimes shown;
    PlayLive(port, stream, shown);
    Feed(port, stream.data);
    ASSERT_TRUE(WaitFor([&] { return CDisplayRecorder::Of(port).Count() == 10; }))
        << "shown " << CDisplayRecorder::Of(port).Count();
    // 40 ms apart; sanitizer builds run slower, never faster.
    EXPECT_GE(shown.MeanGapMs(0), 38.0);
}

// A live port behind (here: paused) drops its oldest pictures instead of
// holding up the data; it never shows more than its display buffer afterwards.
TEST(VudoveStream, RealTimeDropsOldestPicturesWhenBehind)
{
    CPort port;
    const tagTestStream stream = MakeStream(50);
    CDisplayRecorder::Attach(port);
    ASSERT_NE(RDX_SetDisplayBuf(port, 5), 0);
    OpenAndPlay(port, stream, RDX_STREAM_REALTIME);
    ASSERT_NE(RDX_Pause(port, 1), 0);
    Feed(port, stream.data);
    // All decoded: the paused queue holds the newest 5, the 45 before them were dropped.
    ASSERT_TRUE(WaitFor([&] { return PictureStats(port).droppedQueueFull >= 45; }))
        << "dropped " << PictureStats(port).droppedQueueFull;
    ASSERT_NE(RDX_Pause(port, 0), 0);
    // Every picture is accounted for (shown or dropped for room, none refused or lost), and the
    // last one shown has reached the callback: only then do the two counts stand still.
    EXPECT_TRUE(WaitFor(
        [&]
        {
            const RDX_PICTURE_STATS stats = PictureStats(port);
            return stats.shown + stats.droppedQueueFull + stats.skippedBehind == 50 &&
                   stats.shown == CDisplayRecorder::Of(port).Count();
        }))
        << "shown " << PictureStats(port).shown << ", dropped " << PictureStats(port).droppedQueueFull
        << ", recorded " << CDisplayRecorder::Of(port).Count();
    const auto shown = CDisplayRecorder::Of(port).Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_LE(shown.size(), 5u);
    EXPECT_EQ(shown.back().stamp - shown.front().stamp, 40 * static_cast<int>(shown.size() - 1))
        << "the newest pictures, in order";
    const RDX_PICTURE_STATS stats = PictureStats(port);
    EXPECT_EQ(stats.decodeErrors, 0u);
    EXPECT_EQ(stats.refusedInputs, 0u);
}

// A live stream whose data waited more than a second for the decoder skips whole groups of
// pictures, from key frame to key frame, until it has caught up: the decoder never loses a
// reference it needs, and data that come in time are all shown.
TEST(VudoveStream, LiveStreamFarBehindSkipsToItsNextKeyFrames)
{
    CPort port;
    StreamFormat::tagTestSourceConfig config;
    config.width = 320;
    config.height = 240;
    config.audio = false;
    constexpr int kOld = 200; // eight groups of 25, old before the decoder starts
    constexpr int kPictures = kOld + 50;
    const tagTestStream stream = MakeStream(kPictures, config);
    const auto pieces = PicturePieces(stream.data); // the tables, then one piece per picture
    ASSERT_EQ(pieces.size(), static_cast<std::size_t>(kPictures + 1));
    CDisplayRecorder::Attach(port);
    ASSERT_NE(RDX_SetStreamOpenMode(port, RDX_STREAM_REALTIME), 0);
    ASSERT_NE(RDX_SetDisplayMode(port, RDX_DISPLAY_AT_ONCE), 0);
    ASSERT_NE(RDX_SetDisplayBuf(port, RDX_MAX_DISPLAY_BUF), 0); // room for every picture decoded
    ASSERT_NE(RDX_OpenStream(port, stream.header.data(), static_cast<unsigned>(stream.header.size()),
                             2 * 1024 * 1024),
              0);
    for (int i = 0; i <= kOld; ++i)
        ASSERT_NE(RDX_InputData(port, pieces[i].data(), static_cast<unsigned>(pieces[i].size())), 0);
    // No decoder reads them yet: the data grow older than the second allowed (the state under
    // test is their age, so time has to pass here).
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    ASSERT_NE(RDX_Play(port, nullptr), 0);
    // The old groups' key frames shown, the rest of the stream comes in time.
    ASSERT_TRUE(WaitFor([&] { return CDisplayRecorder::Of(port).Count() >= kOld / 25; }));
    for (int i = kOld + 1; i <= kPictures; ++i)
        ASSERT_NE(RDX_InputData(port, pieces[i].data(), static_cast<unsigned>(pieces[i].size())), 0);

    // The first picture (a key frame) is shown first; stamps count from it.
    const auto offsetOf = [](const std::vector<tagShown>& shown, std::size_t i)
    { return (shown[i].stamp - shown[0].stamp) / 40; };
    EXPECT_TRUE(WaitFor(
        [&]
        {
            const auto shown = CDisplayRecorder::Of(port).Shown();
            return !shown.empty() && offsetOf(shown, shown.size() - 1) == kPictures - 1;
        }))
        << "shown " << CDisplayRecorder::Of(port).Count();
    const RDX_PICTURE_STATS stats = PictureStats(port);
    EXPECT_GT(stats.skippedBehind, static_cast<unsigned long long>(kOld / 2));
    EXPECT_EQ(stats.decodeErrors, 0u);
    EXPECT_EQ(stats.droppedQueueFull, 0u);
    // Skipped pictures are whole groups' tails: a picture shown is a key frame or follows the one
    // shown before it; the pictures that came in time are all there.
    const auto shown = CDisplayRecorder::Of(port).Shown();
    int inTime = 0;
    for (std::size_t i = 1; i < shown.size(); ++i)
    {
        EXPECT_TRUE(offsetOf(shown, i) % 25 == 0 || offsetOf(shown, i) - offsetOf(shown, i - 1) == 1)
            << offsetOf(shown, i - 1) << " then " << offsetOf(shown, i);
        inTime += offsetOf(shown, i) >= kOld;
    }
    EXPECT_EQ(inTime, kPictures - kOld);
}

TEST(VudoveStream, PauseHoldsAndSingleFramesStepOneAtATime)
{
    CPort port;
    const tagTestStream stream = MakeStream(20);
    CDisplayRecorder::Attach(port);
    OpenAndPlay(port, stream, RDX_STREAM_FILE);
    ASSERT_NE(RDX_Pause(port, 1), 0);
    Feed(port, stream.data);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(CDisplayRecorder::Of(port).Count(), 0u);
    for (std::size_t step = 1; step <= 3; ++step)
    {
        ASSERT_NE(RDX_OneByOne(port), 0);
        ASSERT_TRUE(WaitFor([&] { return CDisplayRecorder::Of(port).Count() == step; }))
            << "shown " << CDisplayRecorder::Of(port).Count();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(CDisplayRecorder::Of(port).Count(), 3u) << "stepping stays on the picture";
    ASSERT_NE(RDX_Fast(port), 0);
    ASSERT_NE(RDX_Fast(port), 0);
    ASSERT_NE(RDX_Play(port, nullptr), 0) << "play again leaves stepping";
    ASSERT_TRUE(WaitFor([&] { return CDisplayRecorder::Of(port).Count() == 20; }))
        << "shown " << CDisplayRecorder::Of(port).Count();
}

// Dropping B pictures decodes fewer pictures; the stream goes on.
TEST(VudoveStream, ThrowingBFramesSkipsThem)
{
    StreamFormat::tagTestSourceConfig config;
    config.bFrames = true;
    config.audio = false;
    const tagTestStream stream = MakeStream(30, config);
    // B pictures are the ones shown before a picture decoded earlier.
    std::size_t references = 0;
    std::int64_t latest = INT64_MIN;
    for (const auto& unit : stream.units)
    {
        references += unit.wallUs > latest;
        latest = std::max(latest, unit.wallUs);
    }
    ASSERT_LT(references, 20u);
    for (unsigned level : {0u, 1u})
    {
        CPort port;
        CDisplayRecorder::Attach(port);
        ASSERT_NE(RDX_ThrowBFrameNum(port, level), 0);
        ASSERT_NE(RDX_SetDisplayMode(port, RDX_DISPLAY_AT_ONCE), 0);
        OpenAndPlay(port, stream, RDX_STREAM_FILE);
        Feed(port, stream.data);
        // The decoder keeps the last reordered picture until more data come.
        const std::size_t expected = (level == 0 ? 30 : references) - 1;
        EXPECT_TRUE(WaitFor([&] { return CDisplayRecorder::Of(port).Count() >= expected; })) << level;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(CDisplayRecorder::Of(port).Count(), expected) << level;
    }
}

// Garbage and damage from the network never bring the port down.
TEST(VudoveStream, DamagedDataKeepsThePortAlive)
{
    CPort port;
    const tagTestStream stream = MakeStream(50);
    CDisplayRecorder::Attach(port);
    ASSERT_NE(RDX_SetDisplayMode(port, RDX_DISPLAY_AT_ONCE), 0);
    OpenAndPlay(port, stream, RDX_STREAM_FILE); // nothing dropped: every picture counts
    std::mt19937 random(99);
    std::vector<std::uint8_t> garbage(3000);
    for (auto& byte : garbage)
        byte = static_cast<std::uint8_t>(random());
    Feed(port, garbage);
    std::vector<std::uint8_t> damaged = stream.data;
    for (int flips = 0; flips < 40; ++flips)
        damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
    Feed(port, damaged);
    Feed(port, stream.data); // and a clean copy after it
    EXPECT_TRUE(WaitFor([&] { return CDisplayRecorder::Of(port).Count() >= 20; }));
    EXPECT_NE(RDX_ResetSourceBuffer(port), 0);
    const std::size_t before = CDisplayRecorder::Of(port).Count();
    Feed(port, stream.data);
    // A reset port plays what comes next: the copy's 50 pictures shown last, in order (a
    // picture from before the reset may still come first).  Nothing follows them, so the
    // port's count and the callbacks' stand still and must agree.
    EXPECT_TRUE(WaitFor([&] { return EndsWithRun(CDisplayRecorder::Of(port).Shown(), before, 50); }))
        << "shown " << CDisplayRecorder::Of(port).Count() - before << " after the reset";
    const RDX_PICTURE_STATS stats = PictureStats(port);
    EXPECT_EQ(stats.shown, CDisplayRecorder::Of(port).Count());
    EXPECT_EQ(stats.droppedQueueFull, 0u) << "a file drops nothing";
}

TEST(VudoveStream, DisplayRegionTravelsWithThePicture)
{
    CPort port;
    const tagTestStream stream = MakeStream(3);
    CDisplayRecorder::Attach(port);
    const RDX_RECT zoom{16, 12, 96, 72};
    ASSERT_NE(RDX_SetDisplayRegion(port, 0, &zoom, nullptr, 1), 0);
    ASSERT_NE(RDX_SetDisplayMode(port, RDX_DISPLAY_AT_ONCE), 0);
    OpenAndPlay(port, stream, RDX_STREAM_FILE);
    Feed(port, stream.data);
    ASSERT_TRUE(WaitFor([&] { return CDisplayRecorder::Of(port).Count() == 3; }))
        << "shown " << CDisplayRecorder::Of(port).Count();
    const RDX_RECT shown = CDisplayRecorder::Of(port).Shown()[0].region;
    EXPECT_EQ(shown.left, 16);
    EXPECT_EQ(shown.top, 12);
    EXPECT_EQ(shown.right, 96);
    EXPECT_EQ(shown.bottom, 72);
}

// A stream's pictures up to the largest size a device sends are shown; one pixel row of pixels
// more and the port shows none, names why and takes no more of its data.
TEST(VudoveStream, PicturesLargerThanAnyDeviceSendsAreRefused)
{
    const struct
    {
        int width;
        int height;
        bool shown;
    } cases[] = {
        {2448, 2048, true},
        {2464, 2048, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        CPort port;
        StreamFormat::tagTestSourceConfig config;
        config.width = c.width;
        config.height = c.height;
        config.audio = false;
        const tagTestStream stream = MakeStream(2, config);
        CDisplayRecorder::Attach(port);
        ASSERT_NE(RDX_SetDisplayMode(port, RDX_DISPLAY_AT_ONCE), 0);
        OpenAndPlay(port, stream, RDX_STREAM_FILE, nullptr, 8 * 1024 * 1024);
        ASSERT_NE(RDX_InputData(port, stream.data.data(), static_cast<unsigned>(stream.data.size())), 0);
        if (c.shown)
        {
            ASSERT_TRUE(WaitFor([&] { return CDisplayRecorder::Of(port).Count() == 2; }));
            EXPECT_EQ(CDisplayRecorder::Of(port).Shown()[0].width, c.width);
            continue;
        }
        ASSERT_TRUE(WaitFor([&] { return RDX_GetLastError(port) == RDX_ERR_PICTURE_TOO_LARGE; }))
            << RDX_GetLastError(port);
        EXPECT_EQ(CDisplayRecorder::Of(port).Count(), 0u);
        EXPECT_EQ(RDX_InputData(port, stream.data.data(), 188), 0);
        EXPECT_EQ(RDX_GetLastError(port), static_cast<unsigned>(RDX_ERR_PICTURE_TOO_LARGE));
        EXPECT_STREQ(RDX_GetErrorText(RDX_ERR_PICTURE_TOO_LARGE), "pictures larger than any device sends");
    }
}
