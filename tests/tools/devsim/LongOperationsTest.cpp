// Long operations: progress rises with the time run, and each operation ends the way its
// kind was set to end when it started.
#include "LongOperations.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <gtest/gtest.h>

namespace DevSim
{
namespace
{
using std::chrono::milliseconds;

struct tagMoment
{
    int percentOfTime; // of the operation's duration
    int status;        // of the progress query
    uint32_t percent;
    uint32_t state;
};
} // namespace

TEST(LongOperations, EachEndShowsInTheProgressAClientReads)
{
    const struct
    {
        const char* what;
        OperationEnd end;
        std::vector<tagMoment> moments;
    } cases[] = {
        {"done",
         OperationEnd::Done,
         {{0, 0, 0, 0}, {30, 0, 30, 0}, {99, 0, 99, 0}, {100, 0, 100, 1}, {500, 0, 100, 1}}},
        {"failed", OperationEnd::Failed, {{40, 0, 40, 0}, {50, 0, 50, 2}, {300, 0, 50, 2}}},
        {"odd", OperationEnd::Odd, {{49, 0, 49, 0}, {80, 0, 50, 3}}},
        {"network error",
         OperationEnd::NetworkError,
         {{10, 0, 10, 0}, {50, DEZ_ERR_RECEIVE, 0, 0}, {200, DEZ_ERR_RECEIVE, 0, 0}}},
        {"never", OperationEnd::Never, {{60, 0, 60, 0}, {100, 0, 99, 0}, {10000, 0, 99, 0}}},
        {"unsupported", OperationEnd::Unsupported, {{40, 0, 40, 0}, {70, 0, 50, 4}}},
        {"no target", OperationEnd::NoTarget, {{10, 0, 10, 0}, {100, 0, 50, 5}}},
    };
    const auto start = CLongOperations::Clock::now();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CLongOperations operations;
        operations.SetDuration(milliseconds(1000));
        operations.SetEnd(LongOperation::Upgrade, c.end);
        const int32_t id = operations.Start(LongOperation::Upgrade, 7, start);
        for (const tagMoment& moment : c.moments)
        {
            SCOPED_TRACE(moment.percentOfTime);
            tagOperationProgress progress;
            ASSERT_EQ(operations.Progress(id, progress, start + milliseconds(10 * moment.percentOfTime)),
                      moment.status);
            if (moment.status == DEZ_ERR_NONE)
            {
                EXPECT_EQ(progress.target, 7u);
                EXPECT_EQ(progress.percent, moment.percent);
                EXPECT_EQ(progress.state, moment.state);
            }
        }
    }
}

TEST(LongOperations, SettingsHoldForOperationsStartedAfterThem)
{
    CLongOperations operations;
    const auto start = CLongOperations::Clock::now();
    const int32_t first = operations.Start(LongOperation::Format, 0, start);
    operations.SetEnd(LongOperation::Format, OperationEnd::Failed);
    operations.SetDuration(milliseconds(100));
    const int32_t second = operations.Start(LongOperation::Format, 1, start);
    const int32_t backup = operations.Start(LongOperation::Backup, 0, start);
    EXPECT_NE(first, second);

    tagOperationProgress progress;
    ASSERT_EQ(operations.Progress(first, progress, start + milliseconds(3000)), DEZ_ERR_NONE);
    EXPECT_EQ(progress.state, 1u) << "started under the default: done after 3 s";
    ASSERT_EQ(operations.Progress(second, progress, start + milliseconds(100)), DEZ_ERR_NONE);
    EXPECT_EQ(progress.state, 2u);
    ASSERT_EQ(operations.Progress(backup, progress, start + milliseconds(100)), DEZ_ERR_NONE);
    EXPECT_EQ(progress.state, 1u) << "another kind keeps its own end";

    EXPECT_EQ(operations.OpenCount(), 3u);
    EXPECT_EQ(operations.StartedCount(LongOperation::Format), 2u);
    EXPECT_TRUE(operations.Close(first));
    EXPECT_FALSE(operations.Close(first));
    EXPECT_EQ(operations.Progress(first, progress, start), DEZ_ERR_USER_ID);
    EXPECT_EQ(operations.OpenCount(), 2u);
}

TEST(LongOperations, KindsGoByTheirControlNames)
{
    for (size_t i = 0; i < static_cast<size_t>(LongOperation::Count); ++i)
    {
        const auto kind = static_cast<LongOperation>(i);
        LongOperation parsed = LongOperation::Count;
        EXPECT_TRUE(CLongOperations::ParseKind(CLongOperations::KindName(kind), parsed));
        EXPECT_EQ(parsed, kind);
    }
    LongOperation parsed = LongOperation::Count;
    EXPECT_FALSE(CLongOperations::ParseKind("reboot", parsed));
    EXPECT_TRUE(CLongOperations::ParseKind("raidrescan", parsed));
    EXPECT_EQ(parsed, LongOperation::RaidRescan);
}
} // namespace DevSim
