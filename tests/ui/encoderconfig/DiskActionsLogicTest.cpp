// The HDD page's rules apart from the dialog: the group table rebuilt from the disks' groups,
// and a format run's steps over the device's answers.
#include "ui/encoderconfig/logic/DiskFormatRun.h"
#include "ui/encoderconfig/logic/DiskGroupTable.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace qDizid::EncoderDisks;
using namespace qDizid::EncoderFormat;

namespace
{
// Disk entries with these group numbers, the first count of them counted.
std::unique_ptr<DEZ_HDCFG> DisksInGroups(const std::vector<int>& groups, int count)
{
    auto disks = std::make_unique<DEZ_HDCFG>();
    std::memset(disks.get(), 0, sizeof(*disks));
    disks->diskCount = static_cast<uint32_t>(count);
    for (size_t entry = 0; entry < groups.size(); ++entry)
    {
        disks->disks[entry].diskNumber = static_cast<uint32_t>(entry);
        disks->disks[entry].group = static_cast<uint32_t>(groups[entry]);
    }
    return disks;
}

// Group entries with these numbers, each entry's first channel byte and reserved byte marking it.
DEZ_HDGROUP_CFG GroupEntries(const std::vector<int>& numbers)
{
    DEZ_HDGROUP_CFG groups;
    std::memset(&groups, 0, sizeof(groups));
    for (size_t entry = 0; entry < numbers.size(); ++entry)
    {
        groups.groups[entry].groupNumber = static_cast<uint32_t>(numbers[entry]);
        groups.groups[entry].groupChannels[0] = static_cast<uint8_t>(100 + numbers[entry]);
        groups.groups[entry].reserved[0] = static_cast<uint8_t>(entry + 1);
        if (numbers[entry] != 0)
            ++groups.groupCount;
    }
    return groups;
}

std::vector<int> Numbers(const DEZ_HDGROUP_CFG& groups)
{
    std::vector<int> numbers;
    for (const DEZ_SINGLE_HDGROUP& entry : groups.groups)
        numbers.push_back(static_cast<int>(entry.groupNumber));
    while (!numbers.empty() && numbers.back() == 0)
        numbers.pop_back();
    return numbers;
}
} // namespace

TEST(DiskGroupTable, RebuildFromTheDisksGroups)
{
    struct tagCase
    {
        const char* what;
        std::vector<int> diskGroups;
        int diskCount;
        std::vector<int> entries;
        std::vector<int> expected;
    };
    std::vector<int> seventeenDisks(17, 0);
    seventeenDisks[16] = 9;
    const tagCase cases[] = {
        {"groups of new disks added in order", {3, 1, 3}, 3, {}, {1, 3}},
        {"sorted, free entries last", {7, 2, 5}, 3, {7, 0, 2, 5}, {2, 5, 7}},
        {"0, negative and above 16 get no entry", {0, -4, 17, 2}, 4, {}, {2}},
        {"an entry with such a number is cleared", {2}, 1, {17, 2, 0}, {2}},
        {"an entry no counted disk uses is cleared", {2, 6}, 1, {6, 2}, {2}},
        {"a disk past the 16th adds nothing", seventeenDisks, 17, {}, {}},
        {"but its existing group stays", seventeenDisks, 17, {9}, {9}},
    };
    for (const tagCase& each : cases)
    {
        DEZ_HDGROUP_CFG groups = GroupEntries(each.entries);
        ResetHDGroupInfo(groups, *DisksInGroups(each.diskGroups, each.diskCount));
        EXPECT_EQ(Numbers(groups), each.expected) << each.what;
        EXPECT_EQ(groups.groupCount, each.expected.size()) << each.what;
    }
}

TEST(DiskGroupTable, SortKeepsEachGroupsChannelsAndTheReservedBytesInPlace)
{
    DEZ_HDGROUP_CFG groups = GroupEntries({7, 2, 5});
    ResetHDGroupInfo(groups, *DisksInGroups({7, 2, 5}, 3));
    for (int entry = 0; entry < 3; ++entry)
    {
        EXPECT_EQ(int(groups.groups[entry].groupChannels[0]), 100 + int(groups.groups[entry].groupNumber))
            << entry;
        EXPECT_EQ(groups.groups[entry].reserved[0], entry + 1) << entry;
    }
    EXPECT_EQ(groups.groups[3].groupChannels[0], 0);
}

TEST(DiskGroupTable, DiskEntryOfARow)
{
    const auto disks = DisksInGroups({1, 1, 1}, 2);
    disks->disks[1].diskNumber = 0; // two counted entries of disk 0
    EXPECT_EQ(DiskEntryForRow(*disks, 0), 1) << "the last of equal numbers";
    EXPECT_EQ(DiskEntryForRow(*disks, 2), -1) << "entry 2 is not counted";
    EXPECT_EQ(DiskEntryForRow(*disks, 5), -1);
}

TEST(DiskFormatRun, CheckedDisksByRowOrByNumber)
{
    const std::vector<tagDiskRow> rows = {{true, 3}, {false, 1}, {true, 1}, {true, 0}};
    const auto byRow = CheckedDisks(rows, false);
    ASSERT_EQ(byRow.size(), 3u);
    EXPECT_EQ(byRow[0].key, 0);
    EXPECT_EQ(byRow[0].number, 2);
    EXPECT_EQ(byRow[2].key, 3);
    EXPECT_EQ(byRow[2].number, -1);
    const auto byNumber = CheckedDisks(rows, true);
    ASSERT_EQ(byNumber.size(), 2u) << "a negative disk number is no key";
    EXPECT_EQ(byNumber[0].key, 2);
    EXPECT_EQ(byNumber[1].key, 0);
}

TEST(DiskFormatRun, EachDiskEndsByItsAnswers)
{
    struct tagAnswer
    {
        bool answered;
        int percent;
        int state;
        FormatStep step;
        bool close;
        int progress;
    };
    struct tagCase
    {
        const char* what;
        std::vector<tagAnswer> answers;
        bool failed;
    };
    const tagCase cases[] = {
        {"done",
         {{true, 40, DEZ_FORMAT_RUNNING, FormatStep::Poll, false, 40},
          {true, 90, DEZ_FORMAT_DONE, FormatStep::NextDisk, true, 100}},
         false},
        {"abnormal", {{true, 60, DEZ_FORMAT_ABNORMAL, FormatStep::NextDisk, true, 60}}, true},
        {"unknown state", {{true, 60, 7, FormatStep::NextDisk, true, -1}}, true},
        {"an unanswered poll waits", {{false, 0, 0, FormatStep::Poll, false, -1}}, false},
    };
    for (const tagCase& each : cases)
    {
        CDiskFormatRun run({{4, 4}, {5, 5}});
        EXPECT_EQ(run.Started(11, 0).progress, 0) << each.what;
        for (const tagAnswer& answer : each.answers)
        {
            const tagFormatTick tick = run.Polled(answer.answered, answer.percent, answer.state);
            EXPECT_EQ(tick.step, answer.step) << each.what;
            EXPECT_EQ(tick.closeHandle, answer.close) << each.what;
            EXPECT_EQ(tick.progress, answer.progress) << each.what;
            EXPECT_EQ(tick.shownKey, answer.answered ? 4 : -1) << each.what;
        }
        EXPECT_EQ(run.Failures(), each.failed ? QStringList{"Hard disk 5 "} : QStringList()) << each.what;
    }
}

TEST(DiskFormatRun, RefusedStartsAndADeviceThatStopsAnswering)
{
    CDiskFormatRun run({{0, 0}, {1, 1}, {2, 2}});
    // Refused for another reason: counted, the turn ends at the first poll.
    EXPECT_EQ(run.Started(-1, 29).step, FormatStep::Poll);
    const tagFormatTick next = run.Polled(false, 0, 0);
    EXPECT_EQ(next.step, FormatStep::NextDisk);
    EXPECT_FALSE(next.closeHandle) << "no handle to close";
    // Never answered: the disk fails after the limit and its handle is closed.
    run.Started(8, 0);
    for (int poll = 1; poll < s_nUnansweredPollLimit; ++poll)
        ASSERT_EQ(run.Polled(false, 0, 0).step, FormatStep::Poll) << poll;
    const tagFormatTick given = run.Polled(false, 0, 0);
    EXPECT_EQ(given.step, FormatStep::NextDisk);
    EXPECT_TRUE(given.closeHandle);
    EXPECT_EQ(run.Failures(), (QStringList{"Hard disk 1 ", "Hard disk 2 "}));
    // No privilege ends the run.
    EXPECT_EQ(run.Started(-1, 13).step, FormatStep::NoPrivilege);
    EXPECT_TRUE(run.AtEnd());
}
