// The parts of a simulated playback: the recorded media laid over a span's pieces and
// the pace at which they go.
#include "PlaybackPace.h"
#include "PlaybackSource.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <gtest/gtest.h>

#include <chrono>

namespace DevSim
{
namespace
{
using namespace std::chrono_literals;

std::shared_ptr<CMediaLoop> SmallLoop()
{
    tagLoopKey key;
    key.width = 64;
    key.height = 48;
    key.frameRate = 10;
    key.gopFrames = 5;
    key.label = "Playback";
    return CMediaLibrary::Instance().Loop(key);
}

// A thread held up between two calls shifts the clocks by as much.
constexpr double kSlackMs = 150.0;

// Milliseconds, for comparisons with a little slack.
double Ms(CPlaybackPace::Steady::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Frames run through the pieces at the frame rate with their recorded moments, every piece
// starting on a key frame; the picture time runs on across the gap; the position follows the
// media handed out and reaches 100 with the last frame.
TEST(PlaybackSource, PiecesFollowOneAnotherStartingOnKeyFrames)
{
    CPlaybackSource source(SmallLoop(), {{10'000'000, 10'700'000}, {20'000'000, 20'350'000}});
    EXPECT_EQ(source.TotalUs(), 1'050'000);
    EXPECT_EQ(source.FirstWallUs(), 10'000'000);
    EXPECT_EQ(source.Position(), 0u);
    std::vector<tagPlaybackFrame> frames;
    std::vector<uint32_t> positions;
    for (tagPlaybackFrame frame; source.Next(frame);)
    {
        frames.push_back(frame);
        positions.push_back(source.Position());
    }
    ASSERT_EQ(frames.size(), 11u); // 7 of the first piece, 4 of the second (the last one cut short)
    for (size_t i = 0; i < 7; ++i)
    {
        EXPECT_EQ(frames[i].wallUs, 10'000'000 + static_cast<int64_t>(i) * 100'000) << i;
        EXPECT_EQ(frames[i].mediaUs, static_cast<int64_t>(i) * 100'000) << i;
        EXPECT_EQ(frames[i].frame->key, i % 5 == 0) << i;
    }
    EXPECT_EQ(frames[7].wallUs, 20'000'000);
    EXPECT_EQ(frames[7].mediaUs, 700'000);
    EXPECT_TRUE(frames[7].frame->key) << "the loop skips to its next key frame";
    EXPECT_EQ(frames[10].wallUs, 20'300'000);
    EXPECT_EQ(positions[0], 9u); // 100 ms of 1050
    EXPECT_EQ(positions[9], 95u);
    EXPECT_EQ(positions.back(), 100u);
    EXPECT_EQ(CPlaybackSource(SmallLoop(), {}).Position(), 100u) << "an empty span is all sent at once";
}

// Picture pace: the lead goes at once, then the picture clock at the speed step (each step
// doubling or halving, at most four); a pause holds everything.  Byte pace: the rate set,
// 0 without waiting.
TEST(PlaybackPace, StepsPauseAndByteRate)
{
    CPlaybackPace pace;
    EXPECT_EQ(Ms(pace.Wait(CPlaybackPace::kLeadUs)), 0.0);
    EXPECT_NEAR(Ms(pace.Wait(CPlaybackPace::kLeadUs + 1'000'000)), 1000.0, kSlackMs);
    pace.Command(DEZ_PLAYFAST, 0);
    pace.Command(DEZ_PLAYFAST, 0);
    EXPECT_NEAR(Ms(pace.Wait(CPlaybackPace::kLeadUs + 1'000'000)), 250.0, kSlackMs);
    for (int i = 0; i < 8; ++i)
        pace.Command(DEZ_PLAYSLOW, 0);
    EXPECT_NEAR(Ms(pace.Wait(CPlaybackPace::kLeadUs + 100'000)), 1600.0, kSlackMs) << "four steps at most";
    pace.Command(DEZ_PLAYNORMAL, 0);
    pace.Command(DEZ_PLAYPAUSE, 0);
    EXPECT_TRUE(pace.Paused());
    EXPECT_EQ(pace.Wait(0), CPlaybackPace::Steady::duration::max());
    pace.Command(DEZ_PLAYRESTART, 0);
    EXPECT_EQ(Ms(pace.Wait(0)), 0.0);

    pace.Command(DEZ_PLAYSETSPEED, 80); // 10 000 bytes a second
    pace.Sent(5000);
    EXPECT_NEAR(Ms(pace.Wait(0)), 500.0, kSlackMs);
    EXPECT_NEAR(Ms(pace.Wait(1'000'000'000)), 500.0, kSlackMs) << "the picture times no longer count";
    pace.Command(DEZ_PLAYSETSPEED, 0);
    pace.Sent(100'000'000);
    EXPECT_EQ(Ms(pace.Wait(0)), 0.0);
}
} // namespace
} // namespace DevSim
