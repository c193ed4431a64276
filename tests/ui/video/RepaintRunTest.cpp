// The share of the waiting repaints one run of the pacer takes: bounded by its paint budget,
// from the front in the order they asked, never none; and, run after run, a wall that costs far
// more than one run can paint has every window painted in its turn, none starved.
#include "ui/video/RepaintRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

namespace
{
using qDizid::RepaintRunLength;

constexpr std::int64_t kMs = 1'000'000;
constexpr std::int64_t kBudget = 8 * kMs;
constexpr std::int64_t kUnknown = 2 * kMs;

std::size_t Length(const std::vector<std::int64_t>& costs)
{
    return RepaintRunLength(
        costs.begin(), costs.end(), [](std::int64_t cost) { return cost; }, kBudget, kUnknown);
}

TEST(RepaintRunTest, TakesFromTheFrontWithinTheBudget)
{
    struct tagCase
    {
        const char* what;
        std::vector<std::int64_t> costs; // each waiting surface's last paint (0: not painted yet)
        std::size_t taken;
    } const cases[] = {
        {"nothing waits", {}, 0},
        {"all fit", {1 * kMs, 2 * kMs, 3 * kMs}, 3},
        {"exactly the budget", {4 * kMs, 4 * kMs, 1}, 2},
        {"stops at the first that passes it", {3 * kMs, 3 * kMs, 3 * kMs, 1 * kMs}, 2},
        {"one past the budget alone still goes", {20 * kMs, 1 * kMs}, 1},
        {"surfaces not painted yet reckoned by the unknown cost", {0, 0, 0, 0, 0, 0}, 4},
        {"known and unknown together", {5 * kMs, 0, 0}, 2},
    };
    for (const tagCase& c : cases)
        EXPECT_EQ(Length(c.costs), c.taken) << c.what;
}

// The pacer's runs over a 64-window wall whose windows cost 3 ms each and each ask again as soon
// as their picture is painted (a wall the UI thread is far behind): each run paints 2, the rest
// keep their place.  Every window is painted in turn, in the order they first asked, and none
// waits more than the runs the whole wall needs.
TEST(RepaintRunTest, EveryWindowOfALargeWallHasItsTurn)
{
    constexpr int kWindows = 64;
    constexpr int kRuns = 200;
    std::deque<int> waiting;
    for (int window = 0; window < kWindows; ++window)
        waiting.push_back(window);
    const auto costOf = [](int) { return 3 * kMs; };

    std::vector<int> painted; // the windows in the order they were painted
    std::map<int, int> lastRun;
    int longestWait = 0;
    for (int run = 0; run < kRuns; ++run)
    {
        const std::size_t length =
            RepaintRunLength(waiting.begin(), waiting.end(), costOf, kBudget, kUnknown);
        ASSERT_EQ(length, 2u) << "run " << run;
        for (std::size_t i = 0; i < length; ++i)
        {
            const int window = waiting.front();
            waiting.pop_front();
            painted.push_back(window);
            const auto last = lastRun.find(window);
            longestWait = std::max(longestWait, run - (last == lastRun.end() ? -1 : last->second));
            lastRun[window] = run;
            waiting.push_back(window); // its next picture is there
        }
    }

    EXPECT_EQ(static_cast<int>(lastRun.size()), kWindows);
    EXPECT_EQ(longestWait, kWindows / 2);
    for (std::size_t i = 0; i < painted.size(); ++i)
        ASSERT_EQ(painted[i], static_cast<int>(i % kWindows)) << "paint " << i;
}

} // namespace
