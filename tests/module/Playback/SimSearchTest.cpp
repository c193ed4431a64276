// Record, calendar, label and smart searches against the simulator: what they find is what the
// devices' recording plans hold.
#include "AnswerRecords.h"
#include "SimSearchSuite.h"

#include "module/Playback/PlaybackError.h"
#include "module/Playback/RemoteFindFileDatas.h"
#include "module/Playback/RemoteFindLabelFile.h"
#include "module/Playback/RemoteFindSmartFile.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <set>
#include <thread>

using namespace Dizid;
using namespace DizidTest;

namespace
{
struct tagExpected
{
    std::string name;
    long begin;
    long end;
    int type;
    bool locked;
};

// What a record search of [from, to] lists of the plan's recordings: those ending after from,
// the first one cut to from.
std::vector<tagExpected> ExpectedFiles(const std::vector<DevSim::tagPlanSegment>& segments, long from)
{
    std::vector<tagExpected> expected;
    for (const auto& segment : segments)
    {
        if (segment.end > from)
            expected.push_back({segment.name, std::max<long>(segment.begin, from),
                                static_cast<long>(segment.end), static_cast<int>(segment.kind),
                                segment.locked});
    }
    return expected;
}

template <typename Record>
void ExpectFiles(const std::vector<CPlaybackFile*>& files, const std::vector<tagExpected>& expected,
                 bool pcNvr)
{
    ASSERT_EQ(files.size(), expected.size());
    for (size_t i = 0; i < files.size(); ++i)
    {
        const auto& file = dynamic_cast<const Record&>(*files[i]);
        EXPECT_EQ(file.m_strFileName, expected[i].name) << i;
        EXPECT_EQ(file.m_tBeginTime, expected[i].begin) << i;
        EXPECT_EQ(file.m_tEndTime, expected[i].end) << i;
        EXPECT_EQ(file.m_iFileType, expected[i].type) << i;
        EXPECT_EQ(file.m_bLocked, expected[i].locked) << i;
        if constexpr (std::is_same_v<Record, CNVRContinuousFile>)
        {
            EXPECT_EQ(file.m_bPCNVR, pcNvr);
        }
    }
}

class IntegrationSearch : public CSimSearchSuite
{
};
} // namespace

// A day of a DVR channel and of an NVR's IP channel: the files of the plan, as device and as NVR records.
TEST_F(IntegrationSearch, DayOfDvrAndNvrChannelsMatchesThePlan)
{
    const int dvr = Login("dvr1");
    ASSERT_GE(dvr, 0);
    CRemoteFindFile search;
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(search.FindRocordFiles(files, dvr, 2, {}, false, DayBegin(), DayEnd(), DEZ_RECTYPE_ALL,
                                       LockedType::All, ""));
    const auto expected = ExpectedFiles(Plan("dvr1").Segments(2, DayBegin(), DayEnd(), Now()), DayBegin());
    ASSERT_GT(expected.size(), 10u);
    ExpectFiles<CDVRContinuousFile>(files, expected, false);

    ASSERT_TRUE(search.FindRocordFiles(files, dvr, 2, {}, false, DayBegin(), DayEnd(), DEZ_RECTYPE_MOTION,
                                       LockedType::All, ""));
    for (const CPlaybackFile* file : files)
        EXPECT_EQ(static_cast<const CDVRContinuousFile*>(file)->m_iFileType, DEZ_RECTYPE_MOTION);
    EXPECT_FALSE(files.empty());

    const int nvr = Login("nvr1");
    ASSERT_GE(nvr, 0);
    ASSERT_TRUE(search.FindRocordFiles(files, nvr, 34, {}, true, DayBegin(), DayEnd(), DEZ_RECTYPE_ALL,
                                       LockedType::All, ""));
    ExpectFiles<CNVRContinuousFile>(
        files, ExpectedFiles(Plan("nvr1").Segments(34, DayBegin(), DayEnd(), Now()), DayBegin()), false);

    EXPECT_FALSE(search.FindRocordFiles(files, nvr, 1, {}, true, DayBegin(), DayEnd(), DEZ_RECTYPE_ALL,
                                        LockedType::All, ""));
    EXPECT_EQ(search.GetLastErrorCode(), PlaybackError::Sdk(DEZ_ERR_CHANNEL));
}

// A PC-NVR lists the recordings it keeps of the device the row names.
TEST_F(IntegrationSearch, PcNvrKeepsItsOwnPlanOfTheDevice)
{
    const int pcNvr = Login("pcnvr1");
    ASSERT_GE(pcNvr, 0);
    tagDeviceData device;
    std::strcpy(device.Address, Sim().Device("dvr1").address.c_str());
    device.Port = Sim().Device("dvr1").port;
    std::strcpy(device.Identifier, Profile("dvr1").serial.c_str());
    CRemoteFindFile search;
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(search.FindRocordFiles(files, pcNvr, 3, DayBegin(), DayEnd(), DEZ_RECTYPE_ALL,
                                       LockedType::All, "", device));
    const auto kept = Plan("pcnvr1").ForRecordedDevice(Profile("dvr1").serial);
    ExpectFiles<CNVRContinuousFile>(
        files, ExpectedFiles(kept.Segments(3, DayBegin(), DayEnd(), Now()), DayBegin()), true);

    const int dvr = Login("dvr1");
    EXPECT_FALSE(search.FindRocordFiles(files, dvr, 3, DayBegin(), DayEnd(), DEZ_RECTYPE_ALL, LockedType::All,
                                        "", device));
    EXPECT_EQ(search.GetLastErrorCode(), PlaybackError::Sdk(DEZ_ERR_UNSUPPORTED));
}

// A month of a PC-NVR's short recordings runs in passes of the device's 4,000 and still lists
// exactly the plan, each recording once.
TEST_F(IntegrationSearch, MonthRunsInPassesAndListsEachRecordingOnce)
{
    const int pcNvr = Login("pcnvr1");
    tagDeviceData device;
    std::strcpy(device.Identifier, "DZ-RECORDED-9");
    const long from = DayBegin() - 25 * 86400;
    CRemoteFindFile search;
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(search.FindRocordFiles(files, pcNvr, 1, from, DayEnd(), DEZ_RECTYPE_ALL, LockedType::All, "",
                                       device));
    const auto kept = Plan("pcnvr1").ForRecordedDevice("DZ-RECORDED-9");
    const auto expected = ExpectedFiles(kept.Segments(1, from, DayEnd(), Now()), from);
    ASSERT_GT(expected.size(), static_cast<size_t>(DEZ_MAX_RESULTS_PER_SEARCH)) << "more than one pass";
    ExpectFiles<CNVRContinuousFile>(files, expected, true);
}

// The calendar marks the days of the last week that the plan's recordings touch; yesterday has some.
TEST_F(IntegrationSearch, CalendarDaysMatchThePlan)
{
    const int dvr = Login("dvr1");
    const long from = DayBegin() - 6 * 86400;
    CRemoteFindFileDatas calendar;
    std::vector<long> days;
    calendar.FindFileExistedDates(days, dvr, 1, from + 100, DayEnd(), DEZ_RECTYPE_ALARM, LockedType::All, "");
    std::set<long> expected;
    for (const auto& segment : Plan("dvr1").Segments(1, LocalMidnight(from), DayEnd(), Now()))
    {
        if (segment.kind == DevSim::RecordKind::Alarm && segment.end > LocalMidnight(from))
        {
            for (long day = LocalMidnight(std::max<long>(segment.begin, LocalMidnight(from)));
                 day <= LocalMidnight(segment.end - 1); day = NextLocalMidnight(day))
                expected.insert(day);
        }
    }
    EXPECT_EQ(days, std::vector<long>(expected.begin(), expected.end()));
    EXPECT_FALSE(days.empty());
    EXPECT_TRUE(calendar.IsFilesExisted(dvr, 1, DayBegin() + 3600, DEZ_RECTYPE_ALL, LockedType::All, ""));
    EXPECT_FALSE(calendar.IsFilesExisted(dvr, 1, Now() - 40 * 86400, DEZ_RECTYPE_ALL, LockedType::All, ""))
        << "the disks reach 30 days back";
}

// Labels: insert, rename, a quick label, survival of a simulator restart, delete.
TEST_F(IntegrationSearch, LabelRoundTripSurvivesARestart)
{
    const unsigned int channel = 3;
    const auto segments = Plan("dvr1").Segments(channel, DayBegin() + 3600, DayEnd(), Now());
    ASSERT_FALSE(segments.empty());
    const auto& recorded = segments.back();
    const long t = recorded.begin + 10;
    int dvr = Login("dvr1");
    const DEZ_TIME start = ToDezTime(recorded.begin);
    const DEZ_TIME stop = ToDezTime(recorded.end);
    const int play = DEZ_PlayBackByTime(dvr, channel, &start, &stop, nullptr);
    ASSERT_GE(play, 0) << DEZ_GetLastError();

    CRemoteFindLabelFile labels;
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(labels.FindLabelFiles(files, dvr, channel, DayBegin(), DayEnd(), ""));
    ASSERT_TRUE(files.empty());
    const CPlaybackFile* door = labels.InsertLabelFile(dvr, t, play, "door");
    ASSERT_NE(door, nullptr) << std::hex << labels.GetLastErrorCode();
    const std::string id = static_cast<const CDVRLabelFile*>(door)->m_strLabelId;
    ASSERT_NE(labels.InsertLabelFile(dvr, t + 5, play, ""), nullptr);
    ASSERT_TRUE(labels.ModifyLabelFile(dvr, "gate", t));
    EXPECT_TRUE(DEZ_StopPlayBack(play));

    ASSERT_TRUE(Sim().Restart());
    dvr = Login("dvr1");
    ASSERT_TRUE(labels.FindLabelFiles(files, dvr, channel, DayBegin(), DayEnd(), ""));
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0]->m_strFileName, "gate");
    EXPECT_EQ(files[0]->m_tBeginTime, t);
    EXPECT_EQ(static_cast<const CDVRLabelFile*>(files[0])->m_strLabelId, id);
    EXPECT_EQ(files[1]->m_strFileName, "TAG");
    ASSERT_TRUE(labels.FindLabelFiles(files, dvr, channel, DayBegin(), DayEnd(), "at"));
    EXPECT_EQ(files.size(), 1u) << "names holding the filter";

    ASSERT_TRUE(labels.FindLabelFiles(files, dvr, channel, DayBegin(), DayEnd(), ""));
    ASSERT_TRUE(labels.DeleteLabelFiles(dvr, t));
    ASSERT_TRUE(labels.DeleteLabelFiles(dvr, t + 5));
    ASSERT_TRUE(labels.FindLabelFiles(files, dvr, channel, DayBegin(), DayEnd(), ""));
    EXPECT_TRUE(files.empty());
}

// A label where nothing was recorded is refused by the device; a playback of a channel it does
// not have does not open.
TEST_F(IntegrationSearch, LabelsNeedARecording)
{
    const auto plan = Plan("dvr1");
    long gap = -1;
    for (long t = DayBegin(); t < DayEnd() && gap < 0; t += 60)
        gap = plan.SegmentAt(4, t, Now()) ? -1 : t;
    ASSERT_GE(gap, 0);
    const int dvr = Login("dvr1");
    const DEZ_TIME start = ToDezTime(DayBegin());
    const DEZ_TIME stop = ToDezTime(DayEnd());
    EXPECT_EQ(DEZ_PlayBackByTime(dvr, 9, &start, &stop, nullptr), -1);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_CHANNEL));
    const int play = DEZ_PlayBackByTime(dvr, 4, &start, &stop, nullptr);
    ASSERT_GE(play, 0);
    CRemoteFindLabelFile labels;
    EXPECT_EQ(labels.InsertLabelFile(dvr, gap, play, "nothing"), nullptr);
    EXPECT_EQ(labels.GetLastErrorCode(), PlaybackError::Sdk(DEZ_ERR_OPERATION));
    DEZ_StopPlayBack(play);
}

// The smart search finds the plan's motion hits: all of them at sensitivity 3 over the whole
// grid, only the strong ones at 1, none in a cell no hit covers.
TEST_F(IntegrationSearch, SmartSearchFindsThePlansMotion)
{
    const unsigned int channel = 1;
    const auto plan = Plan("dvr1");
    std::vector<DevSim::tagMotionHit> hits;
    for (const auto& segment : plan.Segments(channel, DayBegin(), DayEnd(), Now()))
        for (const auto& hit : plan.MotionHits(segment))
            if (hit.end > DayBegin() && hit.begin <= DayEnd())
                hits.push_back(hit);
    ASSERT_GT(hits.size(), 5u);

    auto area = std::make_unique<tagMotionArea>();
    std::memset(area->cells, 1, sizeof area->cells);
    const int dvr = Login("dvr1");
    CRemoteFindSmartFile smart;
    std::vector<CPlaybackFile*> files;
    ASSERT_TRUE(smart.FindSmartFiles(files, dvr, channel, DayBegin(), DayEnd(), area->cells, 3));
    ASSERT_EQ(files.size(), hits.size());
    for (size_t i = 0; i < hits.size(); ++i)
    {
        EXPECT_EQ(files[i]->m_tBeginTime, std::max<long>(hits[i].begin, DayBegin())) << i;
        EXPECT_EQ(files[i]->m_tEndTime, hits[i].end) << i;
    }
    ASSERT_TRUE(smart.FindSmartFiles(files, dvr, channel, DayBegin(), DayEnd(), area->cells, 1));
    size_t strong = 0;
    for (const auto& hit : hits)
        strong += hit.strength == 3 ? 1 : 0;
    EXPECT_EQ(files.size(), strong);

    std::memset(area->cells, 0, sizeof area->cells);
    area->cells[40][90] = 1; // outside the motion grid
    ASSERT_TRUE(smart.FindSmartFiles(files, dvr, channel, DayBegin(), DayEnd(), area->cells, 3));
    EXPECT_TRUE(files.empty());
}

// A device that stays busy: the search gives up at its deadline, or ends at once when stopped.
TEST_F(IntegrationSearch, BusyDeviceMeetsTheDeadlineOrAStop)
{
    ASSERT_EQ(Sim().Command("search dvr1 busy"), "ok");
    const int dvr = Login("dvr1");
    CRemoteFindFile search;
    search.SetFindTiming(tagFindTiming{[] { return tagFindTiming::Clock::now(); },
                                       [](unsigned int ms)
                                       { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); },
                                       std::chrono::milliseconds(300)});
    std::vector<CPlaybackFile*> files;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(search.FindRocordFiles(files, dvr, 1, {}, false, DayBegin(), DayEnd(), DEZ_RECTYPE_ALL,
                                        LockedType::All, ""));
    EXPECT_EQ(search.GetLastErrorCode(), PlaybackError::Sdk(DEZ_ERR_TIMEOUT));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));

    CRemoteFindLabelFile labels;
    std::atomic<bool> done{false};
    std::thread closer(
        [&]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            labels.StopFind();
            done = true;
        });
    EXPECT_FALSE(labels.FindLabelFiles(files, dvr, 1, DayBegin(), DayEnd(), ""));
    closer.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(labels.GetLastErrorCode(), PlaybackError::Own(PlaybackError::Cancelled));

    ASSERT_EQ(Sim().Command("search dvr1 fail"), "ok");
    CRemoteFindSmartFile smart;
    auto area = std::make_unique<tagMotionArea>();
    std::memset(area->cells, 1, sizeof area->cells);
    EXPECT_FALSE(smart.FindSmartFiles(files, dvr, 1, DayBegin(), DayEnd(), area->cells, 3));
    EXPECT_EQ(smart.GetLastErrorCode(), PlaybackError::Sdk(DEZ_ERR_OPERATION));
    ASSERT_EQ(Sim().Command("search dvr1 normal"), "ok");
}
