// Label and smart searches against a scripted device.
#include "AnswerRecords.h"
#include "FakeSearchSdk.h"

#include "module/Playback/PlaybackError.h"
#include "module/Playback/RemoteFindLabelFile.h"
#include "module/Playback/RemoteFindSmartFile.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Dizid;
using namespace DizidTest;

namespace
{
constexpr long kBegin = 1700000000;
constexpr long kEnd = kBegin + 86400;

class LabelTest : public ::testing::Test
{
protected:
    void SetUp() override { m_labels.SetFindTiming(m_clock.Timing(std::chrono::seconds(5))); }

    // Lists labels at the times given (named after them).
    void ListLabels(std::initializer_list<long> times)
    {
        tagFakeSearch search;
        for (long t : times)
            search.Found(
                LabelAnswer("L" + std::to_string(t - kBegin), t, "id-" + std::to_string(t - kBegin)));
        m_fake.AddSearch(search);
        ASSERT_TRUE(m_labels.FindLabelFiles(m_files, 3, 2, kBegin, kEnd, ""));
    }

    std::vector<long> Times() const
    {
        std::vector<long> times;
        for (const CPlaybackFile* file : m_labels.m_vecFiles)
            times.push_back(file->m_tBeginTime - kBegin);
        return times;
    }

    CFakeSearchSdk m_fake;
    tagFakeClock m_clock;
    CRemoteFindLabelFile m_labels;
    std::vector<CPlaybackFile*> m_files;
};
} // namespace

// A label a second before the begin is not listed, one at the begin is; the list comes sorted.
TEST_F(LabelTest, SearchListsLabelsFromTheBeginSorted)
{
    m_fake.AddSearch(tagFakeSearch()
                         .Found(LabelAnswer("late", kBegin + 50, "id-late"))
                         .Found(LabelAnswer("early", kBegin - 1, "id-early"))
                         .Busy()
                         .Found(LabelAnswer("first", kBegin, "id-first")));
    ASSERT_TRUE(m_labels.FindLabelFiles(m_files, 3, 2, kBegin, kEnd, "door"));
    ASSERT_EQ(m_files.size(), 2u);
    EXPECT_EQ(m_files[0]->m_strFileName, "first");
    EXPECT_EQ(static_cast<const CDVRLabelFile&>(*m_files[0]).m_strLabelId, "id-first");
    EXPECT_EQ(m_files[1]->m_strFileName, "late");
    const auto condition = m_fake.ConditionAt<tagDEZ_FIND_LABEL>(0);
    EXPECT_EQ(condition.size, 136u);
    EXPECT_EQ(condition.channel, 2u);
    EXPECT_STREQ(condition.name, "door");
    EXPECT_FALSE(m_labels.FindLabelFiles(m_files, 3, 2, kEnd, kBegin, ""));
    EXPECT_EQ(m_labels.m_vecFiles.size(), 2u) << "a refused search leaves the list";
}

// A pass of the device's limit goes on from the last label's end.
TEST_F(LabelTest, FullPassContinues)
{
    tagFakeSearch first;
    for (int i = 0; i < DEZ_MAX_RESULTS_PER_SEARCH; ++i)
        first.Found(LabelAnswer("x", kBegin + i, "id"));
    m_fake.AddSearch(first);
    m_fake.AddSearch(tagFakeSearch().Found(LabelAnswer("y", kEnd - 5, "id2")));
    ASSERT_TRUE(m_labels.FindLabelFiles(m_files, 3, 2, kBegin, kEnd, ""));
    EXPECT_EQ(m_files.size(), DEZ_MAX_RESULTS_PER_SEARCH + 1u);
    EXPECT_EQ(FromDezTime(m_fake.ConditionAt<tagDEZ_FIND_LABEL>(1).start),
              kBegin + DEZ_MAX_RESULTS_PER_SEARCH);
}

// Without a name the device is asked to name the label (quick add) and the list calls it "TAG";
// a new label lands between the labels around its time, or last.
TEST_F(LabelTest, InsertPlacesTheLabelByTime)
{
    ListLabels({kBegin + 10, kBegin + 30});
    CPlaybackFile* quick = m_labels.InsertLabelFile(-1, kBegin + 20, 77, "");
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->m_strFileName, "TAG");
    EXPECT_EQ(static_cast<CDVRLabelFile*>(quick)->m_strLabelId, "label-1");
    ASSERT_EQ(m_fake.inserted.size(), 1u);
    EXPECT_EQ(m_fake.insertHandles[0], 77);
    EXPECT_EQ(m_fake.inserted[0].quickAdd, 1);
    EXPECT_EQ(m_fake.inserted[0].name[0], '\0');
    EXPECT_EQ(m_fake.inserted[0].size, 112u);
    EXPECT_EQ(FromDezTime(m_fake.inserted[0].time), kBegin + 20);

    ASSERT_NE(m_labels.InsertLabelFile(-1, kBegin + 99, 77, "gate"), nullptr);
    EXPECT_EQ(m_fake.inserted[1].quickAdd, 0);
    EXPECT_STREQ(m_fake.inserted[1].name, "gate");
    EXPECT_EQ(Times(), (std::vector<long>{10, 20, 30, 99}));

    m_fake.editsSucceed = false;
    EXPECT_EQ(m_labels.InsertLabelFile(-1, kBegin + 5, 77, "x"), nullptr);
    EXPECT_EQ(m_labels.GetLastErrorCode(), PlaybackError::Sdk(m_fake.failError));
}

// Renaming to the same name asks nothing; a time a second off a label finds none (LabelNotFound).
TEST_F(LabelTest, RenameAndDeleteTheLabelAtExactlyThatTime)
{
    ListLabels({kBegin + 10, kBegin + 30});
    EXPECT_TRUE(m_labels.ModifyLabelFile(3, "L10", kBegin + 10));
    EXPECT_TRUE(m_fake.renamed.empty());
    EXPECT_FALSE(m_labels.ModifyLabelFile(3, "new", kBegin + 11));
    EXPECT_EQ(m_labels.GetLastErrorCode(), PlaybackError::Own(PlaybackError::LabelNotFound));
    ASSERT_TRUE(m_labels.ModifyLabelFile(3, "new", kBegin + 30));
    ASSERT_EQ(m_fake.renamed.size(), 1u);
    EXPECT_STREQ(m_fake.renamed[0].identifier, "id-30");
    EXPECT_STREQ(m_fake.renamed[0].name, "new");
    EXPECT_EQ(m_labels.m_vecFiles[1]->m_strFileName, "new");

    EXPECT_FALSE(m_labels.DeleteLabelFiles(3, kBegin + 31));
    ASSERT_TRUE(m_labels.DeleteLabelFiles(3, kBegin + 10));
    ASSERT_EQ(m_fake.deleted.size(), 1u);
    EXPECT_EQ(m_fake.deleted[0].size, 1608u);
    EXPECT_EQ(m_fake.deleted[0].mode, DEZ_LABEL_DELETE_BY_ID);
    EXPECT_EQ(m_fake.deleted[0].count, 1);
    EXPECT_STREQ(m_fake.deleted[0].identifiers[0], "id-10");
    EXPECT_EQ(Times(), (std::vector<long>{30}));

    m_fake.editsSucceed = false;
    EXPECT_FALSE(m_labels.DeleteLabelFiles(3, kBegin + 30));
    EXPECT_EQ(m_labels.GetLastErrorCode(), PlaybackError::Sdk(m_fake.failError));
    EXPECT_EQ(Times(), (std::vector<long>{30}));
}

// Busy for ever: the label search gives up at its deadline.
TEST_F(LabelTest, BusyForeverMeetsTheDeadline)
{
    tagFakeSearch busy;
    busy.busyForever = true;
    m_fake.AddSearch(busy);
    EXPECT_FALSE(m_labels.FindLabelFiles(m_files, 3, 2, kBegin, kEnd, ""));
    EXPECT_EQ(m_labels.GetLastErrorCode(), PlaybackError::Sdk(DEZ_ERR_TIMEOUT));
    EXPECT_EQ(m_clock.slept, 5000u);
}

namespace
{
class SmartTest : public ::testing::Test
{
protected:
    SmartTest() : m_area(std::make_unique<tagMotionArea>())
    {
        m_area->cells[3][5] = 1;
        m_area->cells[63][95] = 1;
    }

    CFakeSearchSdk m_fake;
    CRemoteFindSmartFile m_smart;
    std::unique_ptr<tagMotionArea> m_area;
    std::vector<CPlaybackFile*> m_files;
};
} // namespace

// Sensitivity 0 or 4 is refused without asking; the condition carries area and sensitivity; a hit
// that began before the begin is listed from it, one that ended at the begin is dropped.
TEST_F(SmartTest, SearchClipsHitsAndCarriesTheArea)
{
    EXPECT_FALSE(m_smart.FindSmartFiles(m_files, 3, 1, kBegin, kEnd, m_area->cells, 0));
    EXPECT_FALSE(m_smart.FindSmartFiles(m_files, 3, 1, kBegin, kEnd, m_area->cells, 4));
    EXPECT_EQ(m_fake.opens, 0);
    m_fake.AddSearch(tagFakeSearch()
                         .Found(HitAnswer(kBegin - 20, kBegin))
                         .Found(HitAnswer(kBegin - 5, kBegin + 5))
                         .Busy(2)
                         .Found(HitAnswer(kBegin + 100, kBegin + 130)));
    ASSERT_TRUE(m_smart.FindSmartFiles(m_files, 3, 7, kBegin, kEnd, m_area->cells, 2));
    ASSERT_EQ(m_files.size(), 2u);
    EXPECT_EQ(m_files[0]->m_tBeginTime, kBegin);
    EXPECT_EQ(m_files[0]->m_tEndTime, kBegin + 5);
    EXPECT_EQ(m_files[1]->GetFileType(), CPlaybackFile::DVRSmart);
    EXPECT_EQ(m_files[1]->GetStreamEndTime(), kBegin + 131);
    const auto condition = m_fake.ConditionAt<tagDEZ_SMART_SEARCH_PARAM>(0);
    EXPECT_EQ(condition.channel, 7);
    EXPECT_EQ(condition.sensitivity, 2);
    EXPECT_EQ(std::memcmp(condition.motionArea, m_area->cells, sizeof condition.motionArea), 0);
    EXPECT_EQ(FromDezTime(condition.stop), kEnd);
}

// A failure answer fails the search with the SDK's error; the hits before it stay.
TEST_F(SmartTest, FailureKeepsEarlierHits)
{
    m_fake.AddSearch(tagFakeSearch().Found(HitAnswer(kBegin + 1, kBegin + 2)).Failed());
    EXPECT_FALSE(m_smart.FindSmartFiles(m_files, 3, 1, kBegin, kEnd, m_area->cells, 3));
    EXPECT_EQ(m_smart.GetLastErrorCode(), PlaybackError::Sdk(m_fake.failError));
    EXPECT_EQ(m_files.size(), 1u);
    EXPECT_EQ(m_fake.closes, 1);
}
