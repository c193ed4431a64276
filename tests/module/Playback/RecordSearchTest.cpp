// The record search and the calendar's questions against a scripted device.
#include "AnswerRecords.h"
#include "FakeSearchSdk.h"
#include "ZoneGuard.h"

#include "module/Playback/PlaybackError.h"
#include "module/Playback/RemoteFindFileDatas.h"
#include "module/Public/Error.h"
#include "support/LocalTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace Dizid;
using namespace DizidTest;

namespace
{
constexpr auto kLimit = std::chrono::seconds(5);

class RecordSearchTest : public ::testing::Test
{
protected:
    void SetUp() override { m_search.SetFindTiming(m_clock.Timing(kLimit)); }

    bool Search(long begin, long end, bool nvr = false, int type = DEZ_RECTYPE_ALL,
                const std::string& card = "")
    {
        return m_search.FindRocordFiles(m_files, 3, 1, CRemoteFindFile::NetDiskMap(), nvr, begin, end, type,
                                        LockedType::All, card);
    }

    // n files of 10 s each back to back from start.
    static tagFakeSearch Files(long start, int n)
    {
        tagFakeSearch search;
        for (int i = 0; i < n; ++i)
            search.Found(
                FileAnswer<DEZ_FINDDATA_V30>("f" + std::to_string(i), start + 10 * i, start + 10 * (i + 1)));
        return search;
    }

    CZoneGuard m_zone{"Europe/Berlin"};
    const long kDay = LocalTime(2024, 5, 6);
    CFakeSearchSdk m_fake;
    tagFakeClock m_clock;
    CRemoteFindFileDatas m_search;
    std::vector<CPlaybackFile*> m_files;
};
} // namespace

// A recording that began before the range is listed from its begin with the rest of its size;
// one that ended at the begin is skipped; records carry the answer's type and lock.
TEST_F(RecordSearchTest, FirstRecordIsCutToTheRange)
{
    m_fake.AddSearch(tagFakeSearch()
                         .Found(FileAnswer<DEZ_FINDDATA_V30>("ended", kDay - 100, kDay))
                         .Found(FileAnswer<DEZ_FINDDATA_V30>("running", kDay - 100, kDay + 300, 4000))
                         .Found(FileAnswer<DEZ_FINDDATA_V30>("next", kDay + 300, kDay + 600, 900, 1, true)));
    ASSERT_TRUE(Search(kDay, kDay + 3600));
    ASSERT_EQ(m_files.size(), 2u);
    EXPECT_EQ(m_files[0]->m_strFileName, "running");
    EXPECT_EQ(m_files[0]->m_tBeginTime, kDay);
    EXPECT_EQ(m_files[0]->m_dwFileSize, 3000u);
    const auto& next = static_cast<const CDVRContinuousFile&>(*m_files[1]);
    EXPECT_EQ(next.GetFileType(), CPlaybackFile::DVRContinuous);
    EXPECT_EQ(next.m_iFileType, 1);
    EXPECT_TRUE(next.m_bLocked);
    const auto condition = m_fake.ConditionAt<DEZ_FILECOND>(0);
    EXPECT_EQ(FromDezTime(condition.start), kDay);
    EXPECT_EQ(FromDezTime(condition.stop), kDay + 3600);
    EXPECT_EQ(condition.fileType, static_cast<uint32_t>(DEZ_RECTYPE_ALL));
    EXPECT_EQ(m_fake.closes, 1);
}

// A pass of exactly the device's limit goes on from the last end; the recording at the seam
// comes back first in the next pass and is listed once.
TEST_F(RecordSearchTest, FullPassContinuesAndListsTheSeamOnce)
{
    m_fake.AddSearch(Files(kDay, DEZ_MAX_RESULTS_PER_SEARCH));
    const long seam = kDay + 10 * (DEZ_MAX_RESULTS_PER_SEARCH - 1);
    tagFakeSearch second = Files(seam, 3);
    m_fake.AddSearch(second);
    ASSERT_TRUE(Search(kDay, kDay + 86400 - 1, true));
    ASSERT_EQ(m_fake.opens, 2);
    EXPECT_EQ(FromDezTime(m_fake.ConditionAt<DEZ_FILECOND>(1).start), seam + 10);
    ASSERT_EQ(m_files.size(), DEZ_MAX_RESULTS_PER_SEARCH + 2u);
    EXPECT_EQ(m_files[DEZ_MAX_RESULTS_PER_SEARCH - 1]->m_tBeginTime, seam);
    EXPECT_EQ(m_files[DEZ_MAX_RESULTS_PER_SEARCH]->m_tBeginTime, seam + 10);
    EXPECT_EQ(m_files.back()->GetFileType(), CPlaybackFile::NVRContinuous);
    for (size_t i = 1; i < m_files.size(); ++i)
        ASSERT_LT(m_files[i - 1]->m_tBeginTime, m_files[i]->m_tBeginTime) << i;
}

// Skipped answers count towards the device's limit: 3999 records and one skipped go on as well.
TEST_F(RecordSearchTest, SkippedAnswersCountTowardsAFullPass)
{
    tagFakeSearch first = Files(kDay, DEZ_MAX_RESULTS_PER_SEARCH - 1);
    first.answers.push_front(
        tagFakeSearch().Found(FileAnswer<DEZ_FINDDATA_V30>("old", kDay - 20, kDay - 10)).answers.front());
    m_fake.AddSearch(first);
    m_fake.AddSearch(tagFakeSearch());
    ASSERT_TRUE(Search(kDay, kDay + 86400 - 1));
    EXPECT_EQ(m_fake.opens, 2);
    EXPECT_EQ(m_files.size(), DEZ_MAX_RESULTS_PER_SEARCH - 1u);
}

// The card rule: without a card the type must be below 8 or 255, with one below 10 or 255.
TEST_F(RecordSearchTest, TypeAndCardAcceptance)
{
    struct tagCase
    {
        int type;
        const char* card;
        bool searched;
    };
    const tagCase cases[] = {
        {0, "", true},     {7, "", true},     {8, "", false},      {9, "", false},    {255, "", true},
        {8, "1234", true}, {9, "1234", true}, {10, "1234", false}, {255, "12", true}, {-1, "", false},
    };
    for (const auto& c : cases)
    {
        m_fake.AddSearch(tagFakeSearch());
        const int opensBefore = m_fake.opens;
        EXPECT_EQ(Search(kDay, kDay + 60, false, c.type, c.card), c.searched)
            << c.type << " '" << c.card << "'";
        EXPECT_EQ(m_fake.opens - opensBefore, c.searched ? 1 : 0) << c.type;
        if (c.searched)
        {
            const auto condition = m_fake.ConditionAt<DEZ_FILECOND>(m_fake.conditions.size() - 1);
            EXPECT_EQ(condition.useCard, std::string(c.card).empty() ? 0u : 1u);
            EXPECT_EQ(std::string(condition.cardNumber, strnlen(condition.cardNumber, 32)), c.card);
        }
    }
}

// Refused arguments ask nothing and set no error.
TEST_F(RecordSearchTest, RefusedArgumentsAskNothing)
{
    EXPECT_FALSE(
        m_search.FindRocordFiles(m_files, -1, 1, {}, false, kDay, kDay + 60, 255, LockedType::All, ""));
    EXPECT_FALSE(Search(-1, kDay));
    EXPECT_FALSE(Search(kDay, kDay));
    EXPECT_EQ(m_fake.opens, 0);
    EXPECT_EQ(m_search.GetLastErrorCode(), 0u);
}

// A device busy for a while is polled every 10 ms and its files are still taken.
TEST_F(RecordSearchTest, BusyDeviceIsPolled)
{
    m_fake.AddSearch(tagFakeSearch().Busy(5).Found(FileAnswer<DEZ_FINDDATA_V30>("a", kDay, kDay + 60)));
    ASSERT_TRUE(Search(kDay, kDay + 3600));
    EXPECT_EQ(m_files.size(), 1u);
    EXPECT_EQ(m_clock.slept, 50u);
}

// A device busy for ever is given up at the deadline with the SDK's time-out; what came before stays.
TEST_F(RecordSearchTest, DeviceBusyForeverMeetsTheDeadline)
{
    tagFakeSearch search;
    search.Found(FileAnswer<DEZ_FINDDATA_V30>("a", kDay, kDay + 60));
    search.busyForever = true;
    m_fake.AddSearch(search);
    EXPECT_FALSE(Search(kDay, kDay + 3600));
    EXPECT_EQ(m_search.GetLastErrorCode(), PlaybackError::Sdk(DEZ_ERR_TIMEOUT));
    EXPECT_EQ(m_files.size(), 1u);
    EXPECT_GE(m_clock.slept, 5000u);
    EXPECT_LE(m_clock.slept, 5010u);
    EXPECT_EQ(m_fake.closes, 1);
}

// The deadline counts from the last result: a long search that keeps delivering, with busy
// spells shorter than the limit between its results, is not given up.
TEST_F(RecordSearchTest, DeadlineCountsFromTheLastResult)
{
    tagFakeSearch search;
    for (int i = 0; i < 3; ++i)
        search.Busy(300).Found(
            FileAnswer<DEZ_FINDDATA_V30>("f" + std::to_string(i), kDay + 60 * i, kDay + 60 * (i + 1)));
    m_fake.AddSearch(search);
    ASSERT_TRUE(Search(kDay, kDay + 3600));
    EXPECT_EQ(m_files.size(), 3u);
    EXPECT_EQ(m_clock.slept, 9000u); // longer than the 5 s limit as a whole
}

// Stopping (the page closes) ends the search at the next answer with Cancelled; a new search runs.
TEST_F(RecordSearchTest, StopFindCancelsARunningSearch)
{
    tagFakeSearch busy;
    busy.busyForever = true;
    m_fake.AddSearch(busy);
    m_fake.onNext = [this]
    {
        if (m_fake.nexts == 3)
            std::thread([this] { m_search.StopFind(); }).join();
    };
    EXPECT_FALSE(Search(kDay, kDay + 3600));
    EXPECT_EQ(m_search.GetLastErrorCode(), PlaybackError::Own(PlaybackError::Cancelled));
    EXPECT_EQ(m_fake.nexts, 3);
    m_fake.onNext = nullptr;
    m_fake.AddSearch(Files(kDay, 2));
    EXPECT_TRUE(Search(kDay, kDay + 3600));
}

// A failure answer fails the search with the SDK's error and keeps what was found; so does a refused open.
TEST_F(RecordSearchTest, FailuresKeepTheSdkError)
{
    m_fake.failError = 41;
    m_fake.AddSearch(Files(kDay, 2).Failed());
    EXPECT_FALSE(Search(kDay, kDay + 3600));
    EXPECT_EQ(m_search.GetLastErrorCode(), PlaybackError::Sdk(41));
    EXPECT_EQ(m_files.size(), 2u);

    m_fake.RefuseNextOpen(DEZ_ERR_CHANNEL);
    EXPECT_FALSE(Search(kDay, kDay + 3600));
    EXPECT_EQ(m_search.GetLastErrorCode(), PlaybackError::Sdk(DEZ_ERR_CHANNEL));
    EXPECT_TRUE(m_files.empty());
}

// Through a PC-NVR: the condition names the device; records are NVR records found through a PC-NVR.
TEST_F(RecordSearchTest, PcNvrSearchNamesTheDevice)
{
    tagDeviceData device;
    std::strcpy(device.Address, "192.0.2.17-and-more-than-16");
    device.Port = 8123;
    std::strcpy(device.Identifier, "DZ-SERIAL-42");
    m_fake.AddSearch(tagFakeSearch().Found(FileAnswer<tagDEZ_FINDDATA_PCNVR>("p", kDay, kDay + 60, 10, 2)));
    ASSERT_TRUE(
        m_search.FindRocordFiles(m_files, 4, 9, kDay, kDay + 3600, 8, LockedType::Locked, "CARD", device));
    const auto condition = m_fake.ConditionAt<tagDEZ_FIND_FILE_PCNVR>(0);
    EXPECT_EQ(condition.size, 368u);
    EXPECT_EQ(std::string(condition.address, 16), "192.0.2.17-and-m");
    EXPECT_EQ(condition.port, 8123);
    EXPECT_STREQ(condition.identifier, "DZ-SERIAL-42");
    EXPECT_EQ(condition.channel, 9u);
    EXPECT_EQ(condition.lockCondition, 1u);
    EXPECT_EQ(condition.useCard, 1u);
    ASSERT_EQ(m_files.size(), 1u);
    const auto& file = static_cast<const CNVRContinuousFile&>(*m_files[0]);
    EXPECT_TRUE(file.m_bPCNVR);
    EXPECT_EQ(file.m_iFileType, 2);
}

// Every day a recording touches is marked, also across midnight; a recording ending exactly at
// midnight marks only its own day; days come ascending without repeats, also on a 23-hour day.
TEST_F(RecordSearchTest, CalendarMarksEveryDayTouched)
{
    const long day1 = LocalTime(2024, 3, 30);
    const long day2 = LocalTime(2024, 3, 31); // 23 hours long in this zone
    const long day3 = LocalTime(2024, 4, 1);
    const long day4 = LocalTime(2024, 4, 2);
    m_fake.AddSearch(tagFakeSearch()
                         .Found(FileAnswer<DEZ_FINDDATA_V30>("a", day1 + 3600, day1 + 7200))
                         .Found(FileAnswer<DEZ_FINDDATA_V30>("b", LocalTime(2024, 3, 30, 23, 30),
                                                             LocalTime(2024, 3, 31, 0, 30)))
                         .Found(FileAnswer<DEZ_FINDDATA_V30>("c", day2 + 600, day2 + 900))
                         .Found(FileAnswer<DEZ_FINDDATA_V30>("d", LocalTime(2024, 3, 31, 23), day3))
                         .Found(FileAnswer<DEZ_FINDDATA_V30>("e", day4 + 60, day4 + 120)));
    std::vector<long> days{123};
    m_search.FindFileExistedDates(days, 3, 1, day1 + 5, day4 + 5, DEZ_RECTYPE_ALL, LockedType::All, "");
    EXPECT_EQ(days, (std::vector<long>{day1, day2, day4}));
    const auto condition = m_fake.ConditionAt<DEZ_FILECOND>(0);
    EXPECT_EQ(FromDezTime(condition.start), day1);
    EXPECT_EQ(FromDezTime(condition.stop), LocalTime(2024, 4, 3) - 1);

    m_fake.AddSearch(tagFakeSearch().Found(
        FileAnswer<DEZ_FINDDATA_V30>("long", LocalTime(2024, 3, 30, 22), LocalTime(2024, 4, 1, 1))));
    m_search.FindFileExistedDates(days, 3, 1, day1, day4, DEZ_RECTYPE_ALL, LockedType::All, "");
    EXPECT_EQ(days, (std::vector<long>{day1, day2, day3}));
}

// A failed calendar search says so every time, also when it fails twice with the same error;
// a device that answers with no recordings is a success.
TEST_F(RecordSearchTest, CalendarSearchReportsEveryFailure)
{
    std::vector<long> days{1};
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        m_fake.AddSearch(tagFakeSearch().Failed());
        EXPECT_FALSE(
            m_search.FindFileExistedDates(days, 3, 1, kDay, kDay + 5, DEZ_RECTYPE_ALL, LockedType::All, ""))
            << attempt;
        EXPECT_EQ(m_search.GetLastErrorCode(), PlaybackError::Sdk(m_fake.failError));
    }
    m_fake.AddSearch(tagFakeSearch());
    EXPECT_TRUE(
        m_search.FindFileExistedDates(days, 3, 1, kDay, kDay + 5, DEZ_RECTYPE_ALL, LockedType::All, ""));
    EXPECT_TRUE(days.empty());
    EXPECT_FALSE(
        m_search.FindFileExistedDates(days, -1, 1, kDay, kDay + 5, DEZ_RECTYPE_ALL, LockedType::All, ""));
}

// The day question: a recording makes it true; a negative log-in asks nothing; a type the card
// rule refuses throws.
TEST_F(RecordSearchTest, DayQuestion)
{
    m_fake.AddSearch(tagFakeSearch().Busy().Found(FileAnswer<DEZ_FINDDATA_V30>("a", kDay + 60, kDay + 120)));
    EXPECT_TRUE(m_search.IsFilesExisted(3, 1, kDay + 5000, DEZ_RECTYPE_ALL, LockedType::All, ""));
    const auto condition = m_fake.ConditionAt<DEZ_FILECOND>(0);
    EXPECT_EQ(FromDezTime(condition.start), kDay);
    EXPECT_EQ(FromDezTime(condition.stop), kDay + 86399);

    m_fake.AddSearch(tagFakeSearch().Failed());
    EXPECT_FALSE(m_search.IsFilesExisted(3, 1, kDay, DEZ_RECTYPE_ALL, LockedType::All, ""));
    EXPECT_FALSE(m_search.IsFilesExisted(-1, 1, kDay, DEZ_RECTYPE_ALL, LockedType::All, ""));
    EXPECT_EQ(m_fake.opens, 2);
    EXPECT_THROW(m_search.IsFilesExisted(3, 1, kDay, 8, LockedType::All, ""), CError);
    EXPECT_EQ(m_search.GetLastErrorCode(), 0u);
}
