// The device log: entries of its own in time order, SMART entries apart, searches by type
// and time, and the entries clients cause.
#include "DeviceLog.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace DevSim
{
namespace
{
constexpr int64_t kNow = 1700000000;

size_t Found(const CDeviceLog& log, const tagLogQuery& query)
{
    return log.Search(query).size();
}
} // namespace

TEST(DeviceLog, SearchesByTypeAndTime)
{
    CDeviceLog log(3, kNow);
    log.SetOwnEntries(120, kNow);
    const std::vector<tagLogEntry> all = log.Search({});
    ASSERT_EQ(all.size(), 120u);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                               [](const tagLogEntry& a, const tagLogEntry& b) { return a.time < b.time; }));
    EXPECT_EQ(all.back().time, kNow - 60);
    EXPECT_EQ(all.front().time, kNow - 120 * 60);

    const struct
    {
        const char* what;
        tagLogQuery query;
        size_t found;
    } cases[] = {
        {"every operation", {1, kLogOperation, 0, 0, 0, false}, 30},
        {"remote logins only", {1, kLogOperation, 112, 0, 0, false}, 15},
        {"a type ignored in mode 2", {2, kLogOperation, 0, kNow - 600, kNow, false}, 10},
        {"the last ten minutes", {2, 0, 0, kNow - 600, kNow, false}, 10},
        {"type and time", {3, kLogAlarm, 0, kNow - 600, kNow, false}, 2},
        {"times ignored in mode 1", {1, 0, 0, kNow, kNow, false}, 120},
        {"SMART only", {0, 0, 0, 0, 0, true}, 3},
        {"SMART by a type it lacks", {1, kLogAlarm, 0, 0, 0, true}, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Found(log, c.query), c.found) << c.what;
    }
}

TEST(DeviceLog, ClientEntriesComeOnTopUntilTheOwnEntriesAreSetAgain)
{
    CDeviceLog log(1, kNow);
    log.SetOwnEntries(5, kNow);
    tagLogEntry write;
    write.time = kNow - 30;
    write.major = kLogOperation;
    write.minor = kLogSetParameters;
    log.Add(write);
    EXPECT_EQ(log.OrdinaryCount(), 6u);
    const std::vector<tagLogEntry> all = log.Search({});
    EXPECT_EQ(all.back().minor, static_cast<uint32_t>(kLogSetParameters)) << "the newest last";

    log.SetOwnEntries(2, kNow);
    EXPECT_EQ(log.OrdinaryCount(), 2u);
    EXPECT_EQ(log.SmartCount(), 1u);
}
} // namespace DevSim
