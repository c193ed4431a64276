// The recording plan, the label store and the plan's pictures of the simulator.
#include "RecordingPlan.h"
#include "DeviceRecordings.h"
#include "LabelStore.h"
#include "ProfileLoader.h"
#include "SnapshotMaker.h"

#include "platform/Dudizavu/Dudizavu.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <turbojpeg.h>

#include <set>

namespace DevSim
{
namespace
{
constexpr int64_t kNow = 1700000123; // not on a slot boundary
constexpr int64_t kDay = 86400;

tagDeviceProfile Device(const std::string& serial)
{
    tagDeviceProfile device;
    device.serial = serial;
    device.analogChannels = 4;
    device.alarmIns = 2;
    device.recording.slotSeconds = 1800;
    device.recording.alarmPercent = 20;
    return device;
}

bool SameSegments(const std::vector<tagPlanSegment>& a, const std::vector<tagPlanSegment>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].begin != b[i].begin || a[i].end != b[i].end ||
            a[i].kind != b[i].kind)
            return false;
    return true;
}
} // namespace

// The same serial always gives the same recordings; another serial gives others.
TEST(RecordingPlanTest, DeterministicPerDevice)
{
    const auto plan = CRecordingPlan::ForDevice(Device("S1"));
    const auto segments = plan.Segments(2, kNow - 3 * kDay, kNow, kNow);
    EXPECT_TRUE(SameSegments(
        segments, CRecordingPlan::ForDevice(Device("S1")).Segments(2, kNow - 3 * kDay, kNow, kNow)));
    EXPECT_FALSE(SameSegments(
        segments, CRecordingPlan::ForDevice(Device("S2")).Segments(2, kNow - 3 * kDay, kNow, kNow)));
    EXPECT_FALSE(
        SameSegments(segments, plan.ForRecordedDevice("X").Segments(2, kNow - 3 * kDay, kNow, kNow)));
    std::set<RecordKind> kinds;
    for (const auto& segment : segments)
        kinds.insert(segment.kind);
    EXPECT_EQ(kinds.size(), 3u) << "continuous, motion and alarm recordings";
}

// Recordings reach back `days` and end at now; what is recorded at t agrees with the list;
// continuous recordings meet.
TEST(RecordingPlanTest, WindowNowAndLookup)
{
    const auto plan = CRecordingPlan::ForDevice(Device("S1"));
    const auto all = plan.Segments(1, 0, kNow + kDay, kNow);
    ASSERT_FALSE(all.empty());
    EXPECT_GE(all.front().begin, kNow - 30 * kDay);
    EXPECT_LE(all.back().end, kNow);
    for (size_t i = 0; i < all.size(); ++i)
    {
        EXPECT_LT(all[i].begin, all[i].end);
        if (i > 0 && all[i].kind == RecordKind::Continuous && all[i - 1].kind == RecordKind::Continuous &&
            all[i].begin - all[i - 1].begin == 1800)
        {
            EXPECT_EQ(all[i - 1].end, all[i].begin);
        }
    }
    const auto day = plan.Segments(1, kNow - kDay, kNow, kNow);
    for (int64_t t = kNow - kDay + 7; t < kNow; t += 97)
    {
        const auto at = plan.SegmentAt(1, t, kNow);
        const auto holder = std::find_if(day.begin(), day.end(),
                                         [t](const tagPlanSegment& s) { return s.begin <= t && t < s.end; });
        ASSERT_EQ(at.has_value(), holder != day.end()) << t;
        if (at)
        {
            EXPECT_EQ(at->name, holder->name);
            const auto byName = plan.FindSegment(at->name, kNow);
            ASSERT_TRUE(byName) << at->name;
            EXPECT_EQ(byName->begin, at->begin);
            EXPECT_EQ(byName->end, at->end);
        }
    }
    for (const char* unknown : {"", "ch001-5-C", "ch001-x-C", "P001_0_C"})
    {
        EXPECT_FALSE(plan.FindSegment(unknown, kNow)) << unknown;
    }
    EXPECT_FALSE(plan.FindSegment(day.front().name + "x", kNow));
    EXPECT_FALSE(plan.SegmentAt(1, kNow + 10, kNow));
    EXPECT_FALSE(plan.SegmentAt(1, kNow - 31 * kDay, kNow));
}

// Motion hits lie in their recording and the motion grid; an alarm records on exactly the
// channels whose recording of its slot is an alarm of that input.
TEST(RecordingPlanTest, MotionHitsAndAlarms)
{
    const auto plan = CRecordingPlan::ForDevice(Device("S1"));
    size_t hits = 0;
    for (const auto& segment : plan.Segments(3, kNow - 2 * kDay, kNow, kNow))
    {
        for (const auto& hit : plan.MotionHits(segment))
        {
            ++hits;
            EXPECT_GE(hit.begin, segment.begin);
            EXPECT_LE(hit.end, segment.end);
            EXPECT_LT(hit.begin, hit.end);
            EXPECT_LE(hit.cells.top + hit.cells.rows, CRecordingPlan::kMotionGridRows);
            EXPECT_LE(hit.cells.left + hit.cells.columns, CRecordingPlan::kMotionGridColumns);
            EXPECT_GE(hit.strength, 1u);
            EXPECT_LE(hit.strength, 3u);
        }
        if (segment.kind != RecordKind::Motion)
        {
            EXPECT_TRUE(plan.MotionHits(segment).empty());
        }
    }
    EXPECT_GT(hits, 10u);

    size_t alarms = 0;
    for (uint32_t input = 0; input < 2; ++input)
    {
        for (const auto& alarm : plan.AlarmEvents(input, kNow - 2 * kDay, kNow, kNow))
        {
            ++alarms;
            for (uint32_t channel = 1; channel <= 4; ++channel)
            {
                const auto at = plan.SegmentAt(channel, alarm.begin, kNow);
                const bool recorded = at && at->kind == RecordKind::Alarm && at->alarmInput == int32_t(input);
                EXPECT_EQ(recorded, std::count(alarm.channels.begin(), alarm.channels.end(), channel) == 1)
                    << alarm.begin << " channel " << channel;
                if (recorded)
                {
                    EXPECT_EQ(at->end, std::min(alarm.end, kNow));
                }
            }
        }
    }
    EXPECT_GT(alarms, 5u);
}

// Pictures start with each recording and follow every pictureSeconds; their names find them again.
TEST(RecordingPlanTest, PicturesAndTheirNames)
{
    const auto plan = CRecordingPlan::ForDevice(Device("S1"));
    const auto segments = plan.Segments(2, kNow - kDay, kNow, kNow);
    const auto pictures = plan.Pictures(2, kNow - kDay, kNow, kNow);
    ASSERT_FALSE(pictures.empty());
    for (const auto& picture : pictures)
    {
        const auto segment = plan.SegmentAt(2, picture.time, kNow);
        ASSERT_TRUE(segment);
        EXPECT_EQ((picture.time - segment->begin) % 900, 0);
        const auto found = plan.FindPicture(picture.name, kNow);
        ASSERT_TRUE(found) << picture.name;
        EXPECT_EQ(found->time, picture.time);
    }
    EXPECT_FALSE(plan.FindPicture("P002_123_C", kNow));
    EXPECT_FALSE(plan.FindPicture("../../etc/passwd", kNow));
    EXPECT_FALSE(plan.FindPicture(pictures.front().name + "x", kNow));
}

// A plan's picture is a JPEG of the test picture of exactly the listed size.
TEST(RecordingPlanTest, SnapshotIsAJpegOfTheListedSize)
{
    const std::vector<uint8_t> jpeg = CSnapshotMaker::Make(3, kNow);
    ASSERT_EQ(jpeg.size(), CSnapshotMaker::kBytes);
    tjhandle decoder = tjInitDecompress();
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourspace = 0;
    EXPECT_EQ(
        tjDecompressHeader3(decoder, jpeg.data(), jpeg.size(), &width, &height, &subsampling, &colourspace),
        0);
    tjDestroy(decoder);
    EXPECT_EQ(width, 352);
    EXPECT_EQ(height, 288);
    EXPECT_NE(CSnapshotMaker::Make(3, kNow + 1), jpeg) << "the clock moves";
}

// The profile's <recording> element, checked.
TEST(RecordingPlanTest, RecordingProfile)
{
    const auto load = [](const std::string& recording, std::string& error)
    {
        tagSiteProfile site;
        return CProfileLoader::LoadText(R"(<site><device name="d" type="DVR" serial="S" analog="1">
            <user name="admin" password="pw"/>)" +
                                            recording + "</device></site>",
                                        "p.xml", site, error)
                   ? site.devices.at(0).recording
                   : tagRecordingProfile{0, 0, 0, 0, 0, 0};
    };
    std::string error;
    const auto good = load(R"(<recording slotSeconds="600" days="7" continuous="10" motion="80" alarm="5"
                                         pictureSeconds="60"/>)",
                           error);
    EXPECT_EQ(good.slotSeconds, 600u);
    EXPECT_EQ(good.days, 7u);
    EXPECT_EQ(good.motionPercent, 80u);
    EXPECT_EQ(good.pictureSeconds, 60u);
    EXPECT_EQ(load("", error).slotSeconds, 1800u) << "defaults";
    EXPECT_EQ(load(R"(<recording continuous="50" motion="60"/>)", error).slotSeconds, 0u);
    EXPECT_NE(error.find("100 per cent"), std::string::npos) << error;
    EXPECT_EQ(load(R"(<recording slotSeconds="30"/>)", error).slotSeconds, 0u);
}

// Labels survive a new store on the same folder; a delete naming an unknown label deletes none.
TEST(LabelStoreTest, PersistsAndEditsWholly)
{
    DizidTest::CTempDir folder;
    std::string door;
    std::string gate;
    {
        CLabelStore store(folder.Path() + "/dvr1");
        ASSERT_TRUE(store.Insert(1, 500, "door", door));
        ASSERT_TRUE(store.Insert(1, 400, std::string("g\0te", 4), gate));
        ASSERT_TRUE(store.Insert(2, 450, "other", gate));
        EXPECT_TRUE(store.Rename(door, "front door"));
        EXPECT_FALSE(store.Rename("nope", "x"));
    }
    CLabelStore reopened(folder.Path() + "/dvr1");
    const auto labels = reopened.Find(1, 0, 1000, "");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].name, std::string("g\0te", 4));
    EXPECT_EQ(labels[1].name, "front door");
    EXPECT_EQ(labels[1].id, door);
    EXPECT_EQ(reopened.Find(1, 0, 1000, "door").size(), 1u);
    EXPECT_EQ(reopened.Find(1, 401, 1000, "").size(), 1u);
    EXPECT_FALSE(reopened.Remove({door, "nope"}));
    EXPECT_EQ(reopened.Find(1, 0, 1000, "").size(), 2u);
    EXPECT_TRUE(reopened.Remove({door}));
    EXPECT_EQ(CLabelStore(folder.Path() + "/dvr1").Find(1, 0, 1000, "").size(), 1u);
}
} // namespace DevSim

namespace DevSim
{
// A search whose results are not known yet answers "busy" until they are, then hands them out
// as any other search, so a slow answer never holds the client's link past its time-out.
TEST(DeviceRecordings, PendingSearchIsBusyUntilItsResultsAreKnown)
{
    tagDeviceProfile profile;
    profile.serial = "PENDING";
    profile.analogChannels = 1;
    CDeviceRecordings recordings(profile, "");
    bool known = false;
    int asked = 0;
    const uint32_t id = recordings.OpenPending(
        [&](std::vector<uint8_t>& results, size_t& recordSize)
        {
            ++asked;
            results.assign(8, 0x5a);
            recordSize = 4;
            return known;
        });
    uint32_t status = 0;
    uint32_t error = 0;
    std::vector<uint8_t> records;
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_EQ(recordings.Next(id, 10, status, error, records), DEZ_ERR_NONE);
        EXPECT_EQ(status, static_cast<uint32_t>(DEZ_FIND_BUSY));
        EXPECT_TRUE(records.empty());
    }
    known = true;
    std::vector<uint8_t> found;
    for (int i = 0; i < 4 && status != DEZ_FIND_END; ++i)
    {
        ASSERT_EQ(recordings.Next(id, 10, status, error, records), DEZ_ERR_NONE);
        found.insert(found.end(), records.begin(), records.end());
    }
    EXPECT_EQ(status, static_cast<uint32_t>(DEZ_FIND_END));
    EXPECT_EQ(found, std::vector<uint8_t>(8, 0x5a));
    EXPECT_EQ(asked, 4); // asked while busy, then once more: never again once known
}

// A search of large records makes them batch by batch as they are handed out, never all at its
// opening (which would hold the client's request), and hands out the same records in order; an
// endless search starts them again.
TEST(DeviceRecordings, EncodedSearchMakesEachBatchWhenAsked)
{
    tagDeviceProfile profile;
    profile.serial = "ENCODED";
    profile.analogChannels = 1;
    CDeviceRecordings recordings(profile, "");
    std::vector<std::pair<size_t, size_t>> made;
    const auto encode = [&made](size_t first, size_t count, std::vector<uint8_t>& records)
    {
        made.emplace_back(first, count);
        for (size_t record = first; record < first + count; ++record)
            records.insert(records.end(), 3, static_cast<uint8_t>(record));
    };
    const uint32_t id = recordings.OpenEncoded(5, 3, encode);
    EXPECT_TRUE(made.empty());
    uint32_t status = 0;
    uint32_t error = 0;
    std::vector<uint8_t> records;
    std::vector<uint8_t> found;
    for (int i = 0; i < 6 && status != DEZ_FIND_END; ++i)
    {
        ASSERT_EQ(recordings.Next(id, 2, status, error, records), DEZ_ERR_NONE);
        found.insert(found.end(), records.begin(), records.end());
    }
    EXPECT_EQ(status, static_cast<uint32_t>(DEZ_FIND_END));
    EXPECT_EQ(found, std::vector<uint8_t>({0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}));
    EXPECT_EQ(made, (std::vector<std::pair<size_t, size_t>>{{0, 2}, {2, 2}, {4, 1}}));

    recordings.SetMode(SearchMode::Endless);
    const uint32_t endless = recordings.OpenEncoded(2, 3, encode);
    found.clear();
    for (int i = 0; i < 3; ++i) // busy at the first ask, then twice the two records
    {
        ASSERT_EQ(recordings.Next(endless, 2, status, error, records), DEZ_ERR_NONE);
        found.insert(found.end(), records.begin(), records.end());
    }
    EXPECT_EQ(found, std::vector<uint8_t>({0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1}));
}
} // namespace DevSim
