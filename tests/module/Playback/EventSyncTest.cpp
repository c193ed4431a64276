// The rule that keeps event playback windows in step.
#include "module/Playback/Private/EventSync.h"

#include <gtest/gtest.h>

using namespace Dizid;

namespace
{
using Window = CEventSync::tagWindow;
using Steps = std::vector<CEventSync::Step>;
constexpr auto Leave = CEventSync::Leave;
constexpr auto Hold = CEventSync::Hold;
constexpr auto Release = CEventSync::Release;
constexpr long kEvent = 1700000000;
constexpr long kLater = kEvent + 1800;

struct tagCase
{
    const char* what;
    std::vector<Window> windows;
    Steps steps;
};
} // namespace

TEST(EventSyncTest, StepsPerWindow)
{
    const tagCase cases[] = {
        {"four windows together run on",
         {{kEvent, 100}, {kEvent, 100}, {kEvent, 100}, {kEvent, 100}},
         {Release, Release, Release, Release}},
        {"one 5 s ahead is held, the slowest released", {{kEvent, 100}, {kEvent, 105}}, {Release, Hold}},
        {"exactly 3 s ahead is held", {{kEvent, 100}, {kEvent, 103}}, {Release, Hold}},
        {"1 or 2 s ahead is left as it is",
         {{kEvent, 100}, {kEvent, 101}, {kEvent, 102}},
         {Release, Leave, Leave}},
        {"a window without a picture yet is released", {{kEvent, 100}, {kEvent, -1}}, {Release, Release}},
        {"no window shows a time: all released", {{kEvent, -1}, {kEvent, -1}}, {Release, Release}},
        {"a window on a later event is held, even when its time is behind",
         {{kEvent, 100}, {kLater, 50}, {kEvent, 104}},
         {Release, Hold, Hold}},
        {"finished windows are not touched; the pace is the windows' on the earliest event",
         {{-1, -1}, {kLater, 10}, {kLater, 12}, {-1, 5}},
         {Leave, Release, Leave, Leave}},
    };
    for (const tagCase& c : cases)
    {
        Steps steps;
        EXPECT_TRUE(CEventSync::Plan(c.windows, steps)) << c.what;
        EXPECT_EQ(steps, c.steps) << c.what;
    }
}

// When every window has finished there is nothing left to keep in step.
TEST(EventSyncTest, AllFinishedEndsTheSync)
{
    Steps steps;
    EXPECT_FALSE(CEventSync::Plan({{-1, -1}, {-1, 120}}, steps));
    EXPECT_EQ(steps, (Steps{Leave, Leave}));
    EXPECT_FALSE(CEventSync::Plan({}, steps));
}

// A window 5 s ahead stays held until the slowest has caught up with it, then runs again.
TEST(EventSyncTest, AheadWindowWaitsUntilCaughtUp)
{
    bool paused = false;
    const long ahead = 105;
    for (long slow = 100; slow <= ahead; ++slow)
    {
        Steps steps;
        ASSERT_TRUE(CEventSync::Plan({{kEvent, slow}, {kEvent, ahead}}, steps));
        EXPECT_EQ(steps[0], Release) << slow;
        if (steps[1] != Leave)
            paused = steps[1] == Hold;
        EXPECT_EQ(paused, slow < ahead) << "slowest at " << slow;
    }
}
