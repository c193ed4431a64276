// The live decoder's choice between decoding and skipping, on a made-up clock: a stream of 25
// pictures a second with a key frame every 25, whose data wait as long as the scenario says.
#include "platform/Vudove/LiveCatchUp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Vudove::CLiveCatchUp;
using namespace std::chrono_literals;
using Clock = CLiveCatchUp::Clock;

struct tagRun
{
    std::string steps;            // 'd' decoded, 's' skipped, one per picture
    std::vector<int> spellStarts; // pictures at which a key-frame-only spell began
    int Decoded(std::size_t from = 0, std::size_t to = std::string::npos) const
    {
        const std::string part = steps.substr(from, to == std::string::npos ? to : to - from);
        return static_cast<int>(std::count(part.begin(), part.end(), 'd'));
    }
};

constexpr int kPerSecond = 25;

// Feeds pictures from second `from` to second `to`; waitAt(picture) gives how long the data
// have waited when the decoder reaches it.
void Play(CLiveCatchUp& catchUp, tagRun& run, int from, int to,
          const std::function<Clock::duration(int)>& waitAt)
{
    const Clock::time_point start{};
    for (int picture = from * kPerSecond; picture < to * kPerSecond; ++picture)
    {
        const Clock::time_point now = start + picture * 40ms;
        const bool key = picture % kPerSecond == 0;
        const bool before = catchUp.KeyFramesOnly(now);
        run.steps += catchUp.Next(key, waitAt(picture), now) == CLiveCatchUp::EStep::Decode ? 'd' : 's';
        if (!before && catchUp.KeyFramesOnly(now))
            run.spellStarts.push_back(picture);
    }
}

Clock::duration InTime(int)
{
    return 40ms;
}
// What a decoder that cannot keep up sees: whatever it tries to decode is more than a second
// old unless it skipped to the key frame just now.
Clock::duration LateButKeys(int picture)
{
    return picture % kPerSecond == 0 ? 100ms : 1500ms;
}

TEST(LiveCatchUp, AStreamBehindOnceSkipsToItsNextKeyAndThenDecodesEverything)
{
    CLiveCatchUp catchUp;
    tagRun run;
    Play(catchUp, run, 0, 2, InTime);
    EXPECT_EQ(run.Decoded(), 50) << run.steps;
    // One late picture in the middle of a group: the group's rest is skipped, from the next key
    // frame on all is decoded again and no key-frame-only spell follows.
    Play(catchUp, run, 2, 3,
         [](int picture) { return picture == 60 ? Clock::duration(1500ms) : Clock::duration(40ms); });
    Play(catchUp, run, 3, 12, InTime);
    EXPECT_EQ(run.Decoded(50, 75), 10) << run.steps; // 50..59 decoded, 60..74 skipped
    EXPECT_EQ(run.Decoded(75), 9 * kPerSecond) << run.steps;
    EXPECT_FALSE(catchUp.KeyFramesOnly(Clock::time_point{} + 12s));
}

// A stream that falls behind again soon after catching up decodes key frames only, for spells
// that double while it keeps failing its trials, up to the longest; every trial is cut short.
TEST(LiveCatchUp, AStreamThatCannotKeepUpDecodesKeyFramesOnlyInDoublingSpells)
{
    CLiveCatchUp catchUp;
    tagRun run;
    Play(catchUp, run, 0, 120, LateButKeys);
    // Every second's key frame decoded: a picture a second, never a longer wait.
    for (int second = 0; second < 120; ++second)
        EXPECT_EQ(run.steps[second * kPerSecond], 'd') << "second " << second;
    // Apart from the first pictures of the first groups, nothing else is decoded.
    EXPECT_LE(run.Decoded(), 120 + 2) << run.steps;

    // Caught up at 1 s and behind again at once: spells of 2, 4, 8, 16 and 32 s, then 32 s again;
    // each trial ends at its first late picture.
    EXPECT_EQ(run.spellStarts, (std::vector<int>{26, 76, 176, 376, 776, 1576, 2376}));
}

// Once a trial after a spell decodes everything for long enough, the stream has its full
// patience again: a late picture then waits for a whole second.
TEST(LiveCatchUp, ASuccessfulTrialRestoresThePatience)
{
    const auto lateBy = [](Clock::duration wait) { return [wait](int) { return wait; }; };
    CLiveCatchUp tried;
    tagRun run;
    Play(tried, run, 0, 4, LateButKeys);   // into a spell
    Play(tried, run, 4, 8, InTime);        // the spell ends, the trial goes well
    Play(tried, run, 8, 9, lateBy(500ms)); // during the trial: too late
    EXPECT_LT(run.Decoded(8 * kPerSecond), kPerSecond) << run.steps;

    CLiveCatchUp restored;
    tagRun again;
    Play(restored, again, 0, 4, LateButKeys);
    Play(restored, again, 4, 30, InTime); // past the trial
    Play(restored, again, 30, 31, lateBy(500ms));
    EXPECT_EQ(again.Decoded(30 * kPerSecond), kPerSecond) << again.steps;
}

} // namespace

// A window that leaves its pictures undrawn has the rest of the group skipped, from the next key
// frame on everything is decoded again, and however often it happens no key-frame-only spell
// follows: the stream itself keeps up.
TEST(LiveCatchUp, ARendererBehindSkipsToTheNextKeyWithoutASpell)
{
    CLiveCatchUp catchUp;
    std::string steps;
    const Clock::time_point start{};
    for (int picture = 0; picture < 10 * kPerSecond; ++picture)
    {
        const Clock::time_point now = start + picture * 40ms;
        const bool behind = picture % kPerSecond >= 10 && picture % kPerSecond < 12; // every group
        steps += catchUp.Next(picture % kPerSecond == 0, 40ms, now, behind) == CLiveCatchUp::EStep::Decode
                     ? 'd'
                     : 's';
        EXPECT_FALSE(catchUp.KeyFramesOnly(now)) << "picture " << picture;
    }
    for (int second = 0; second < 10; ++second)
        EXPECT_EQ(steps.substr(second * kPerSecond, kPerSecond), std::string(10, 'd') + std::string(15, 's'))
            << "second " << second;
}
