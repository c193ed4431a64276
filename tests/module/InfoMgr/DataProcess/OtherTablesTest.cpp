#include <gtest/gtest.h>

#include "DataTestHelpers.h"
#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"
#include "module/InfoMgr/DataProcess/DbTime.h"
#include "module/InfoMgr/DataProcess/DecoderDataProcess.h"
#include "module/InfoMgr/DataProcess/DecoderOutputDataProcess.h"
#include "module/InfoMgr/DataProcess/DecoderOutputRegionDataProcess.h"
#include "module/InfoMgr/DataProcess/DecoderOutputWndDivideDataProcess.h"
#include "module/InfoMgr/DataProcess/RecordScheduleDataProcess.h"
#include "module/InfoMgr/DataProcess/RecordScheduleTemplateDataProcess.h"
#include "module/InfoMgr/DataProcess/RecordingTimeDataProcess.h"
#include "module/InfoMgr/DataProcess/SnapshotFileDataProcess.h"
#include "module/InfoMgr/DataProcess/StreamOnWallDataProcess.h"
#include "module/InfoMgr/DataProcess/TVWallDataProcess.h"
#include "support/TestDatabase.h"

using namespace Dizid;
using DizidTest::CTestDatabase;
using DizidTest::HostileTexts;
using DizidTest::Put;

// Decoder texts (never quote-safe before) now round-trip; outputs, regions, window
// divisions, wall cameras and the wall row behave as the pages expect.
TEST(DecoderTables, RoundTripAndOrder)
{
    CTestDatabase db;
    for (const std::string& text : HostileTexts())
    {
        tagDecoderData decoder;
        Put(decoder.Name, text);
        Put(decoder.Address, text);
        Put(decoder.UserName, text);
        Put(decoder.UserPwd, text);
        Put(decoder.Identifier, text);
        Put(decoder.IPServerAddr, text);
        ASSERT_TRUE(CDecoderDataProcess::InsertInto(decoder));
        std::vector<tagDecoderData> decoders;
        ASSERT_TRUE(CDecoderDataProcess::SelectAll(decoders));
        ASSERT_EQ(decoders.size(), 1u);
        EXPECT_SAME_TEXT(decoder, decoders[0], Name);
        EXPECT_SAME_TEXT(decoder, decoders[0], Address);
        EXPECT_SAME_TEXT(decoder, decoders[0], UserName);
        EXPECT_SAME_TEXT(decoder, decoders[0], UserPwd);
        EXPECT_SAME_TEXT(decoder, decoders[0], Identifier);
        EXPECT_SAME_TEXT(decoder, decoders[0], IPServerAddr);
        EXPECT_TRUE(
            CDecoderDataProcess::IsIdentifierExistWithoutLSH(GetText(decoder.Identifier), INVALID_LSH));

        tagDecoderOutputData output;
        Put(output.Name, text);
        output.DecoderLSH = decoder.LSH;
        ASSERT_TRUE(CDecoderOutputDataProcess::InsertInto(output));
        std::vector<tagDecoderOutputData> outputs;
        ASSERT_TRUE(CDecoderOutputDataProcess::SelectAll(outputs, decoder.LSH));
        ASSERT_EQ(outputs.size(), 1u);
        EXPECT_SAME_TEXT(output, outputs[0], Name);

        tagDecoderOutputRegionData region;
        region.DecoderOutputLSH = output.LSH;
        region.RegionNo = 2;
        Put(region.RegionIndex, text);
        ASSERT_TRUE(CDecoderOutputRegionDataProcess::InsertInto(region));
        ASSERT_TRUE(CDecoderOutputRegionDataProcess::UpdateByOutputAndRegNo(GetText(region.RegionIndex), 1,
                                                                            output.LSH, 2));
        std::vector<tagDecoderOutputRegionData> regions;
        ASSERT_TRUE(CDecoderOutputRegionDataProcess::SelectByOutputLSH(regions, output.LSH));
        ASSERT_EQ(regions.size(), 1u);
        EXPECT_SAME_TEXT(region, regions[0], RegionIndex);
        EXPECT_EQ(regions[0].Usage, 1);

        // Deleting the decoder takes its outputs and their regions along.
        ASSERT_TRUE(CDecoderDataProcess::Delete(decoder.LSH));
        ASSERT_TRUE(CDecoderOutputRegionDataProcess::SelectByOutputLSH(regions, output.LSH));
        EXPECT_TRUE(regions.empty());
    }

    for (int number : {3, 1, 2})
    {
        tagDecoderOutputData output;
        output.DecoderLSH = 9;
        output.OutputNo = number;
        ASSERT_TRUE(CDecoderOutputDataProcess::InsertInto(output));
    }
    std::vector<tagDecoderOutputData> outputs;
    ASSERT_TRUE(CDecoderOutputDataProcess::SelectAll(outputs, 9));
    ASSERT_EQ(outputs.size(), 3u);
    EXPECT_EQ(outputs[0].OutputNo, 1);
    EXPECT_EQ(outputs[2].OutputNo, 3);

    using Divide = tagDecoderOutputData::DivideTypes;
    ASSERT_TRUE(CDecoderOutputWndDivideDataProcess::InsertInto({Divide(1), Divide(4), Divide(9)}, 5));
    std::vector<Divide> divides;
    ASSERT_TRUE(CDecoderOutputWndDivideDataProcess::SelectByOutputLSH(divides, 5));
    EXPECT_EQ(divides.size(), 3u);

    tagStreamOnWall onWall;
    onWall.DecoderOutputLSH = 5;
    onWall.RegionNo = 1;
    ASSERT_TRUE(CStreamOnWallDataProcess::InsertInto(onWall));
    std::vector<tagStreamOnWall> walls;
    ASSERT_TRUE(CStreamOnWallDataProcess::SelectByOutputAndRegNo(walls, 5, 1));
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(walls[0].StreamLSH, INVALID_LSH);

    tagTVWallData wall;
    EXPECT_FALSE(CTVWallDataProcess::Select(wall));
    EXPECT_EQ(wall.LSH, INVALID_LSH);
    for (int config : {7, 3})
    {
        tagTVWallData row;
        row.CurOutputCfg = config;
        ASSERT_TRUE(CTVWallDataProcess::InsertInto(row));
    }
    ASSERT_TRUE(CTVWallDataProcess::Select(wall));
    EXPECT_EQ(wall.CurOutputCfg, 7);
}

// Clip and snapshot catalogue: texts, 64-bit sizes, the two kinds of time search.
TEST(MediaTables, ClipsAndSnapshots)
{
    CTestDatabase db;
    for (const std::string& text : HostileTexts())
    {
        tagClipFileData clip;
        Put(clip.FileName, text);
        Put(clip.Picture, text);
        Put(clip.FilePath, text);
        clip.FileSize = 5000000000ULL;
        clip.CreateTime = -1;
        ASSERT_TRUE(CClipFileDataProcess::InsertInto(clip));
        tagClipFileData read;
        ASSERT_TRUE(CClipFileDataProcess::SelectByLSH(read, clip.LSH));
        EXPECT_SAME_TEXT(clip, read, FileName);
        EXPECT_SAME_TEXT(clip, read, Picture);
        EXPECT_SAME_TEXT(clip, read, FilePath);
        EXPECT_EQ(read.FileSize, 5000000000ULL);
        EXPECT_EQ(read.CreateTime, -1);
        EXPECT_EQ(read.StreamLSH, INVALID_LSH);
        ASSERT_TRUE(CClipFileDataProcess::DeleteByPath(GetText(clip.FilePath)));
        EXPECT_FALSE(CClipFileDataProcess::SelectByLSH(read, clip.LSH));
        EXPECT_EQ(read.LSH, INVALID_LSH);

        tagSnapshotFileData snapshot;
        Put(snapshot.FileName, text);
        Put(snapshot.FilePath, text);
        snapshot.FileSize = 0xFFFFFFF0u;
        ASSERT_TRUE(CSnapshotFileDataProcess::InsertInto(snapshot));
        tagSnapshotFileData readSnapshot;
        ASSERT_TRUE(CSnapshotFileDataProcess::SelectByLSH(readSnapshot, snapshot.LSH));
        EXPECT_SAME_TEXT(snapshot, readSnapshot, FileName);
        EXPECT_SAME_TEXT(snapshot, readSnapshot, FilePath);
        EXPECT_EQ(readSnapshot.FileSize, 0xFFFFFFF0u);
    }

    // A clip recorded over [900, 1100] and created at 900: the single-camera search
    // of [1000, 2000] finds it by its span, the multi-camera one not by creation.
    const time_t base = 1700000000;
    tagClipFileData clip;
    clip.StreamLSH = 4;
    clip.CreateTime = base + 900;
    clip.FileStartTime = base + 900;
    clip.FileStopTime = base + 1100;
    ASSERT_TRUE(CClipFileDataProcess::InsertInto(clip));
    std::vector<tagClipFileData> found;
    ASSERT_TRUE(CClipFileDataProcess::SelectByStreamLSH(found, base + 1000, base + 2000, 4));
    EXPECT_EQ(found.size(), 1u);
    ASSERT_TRUE(CClipFileDataProcess::SelectByStreamLSHs(found, base + 1000, base + 2000, {4}));
    EXPECT_TRUE(found.empty());
    ASSERT_TRUE(CClipFileDataProcess::SelectByStreamLSHs(found, base, base + 2000, {}));
    EXPECT_TRUE(found.empty());
    ASSERT_TRUE(CClipFileDataProcess::SelectByStreamLSHs(found, base, base + 2000, {3, 4}));
    EXPECT_EQ(found.size(), 1u);
}

// The shipped templates, period order and clock times, and replacing a day.
TEST(ScheduleTables, TemplatesAndPeriods)
{
    CTestDatabase db;
    std::vector<tagRecordScheduleTemplate> templates;
    ASSERT_TRUE(CRecordScheduleTemplateDataProcess::SelectAll(templates));
    ASSERT_EQ(templates.size(), 66u);
    for (size_t i = 0; i < templates.size(); ++i)
    {
        EXPECT_EQ(templates[i].No, static_cast<int>(i + 1));
        std::vector<tagRecordScheduleData> days;
        ASSERT_TRUE(CRecordScheduleDataProcess::SelectByTemplateNo(days, templates[i].No));
        ASSERT_EQ(days.size(), 8u);
        EXPECT_EQ(days[3].DayOfWeek, 3);
        EXPECT_EQ(days[3].LSH, static_cast<uint32_t>(i * 8 + 1 + 3));
    }
    for (const std::string& text : HostileTexts())
    {
        ASSERT_TRUE(CRecordScheduleTemplateDataProcess::Update(text, 5));
        ASSERT_TRUE(CRecordScheduleTemplateDataProcess::SelectAll(templates));
        EXPECT_EQ(GetText(templates[4].Name), text.substr(0, 64));
    }

    std::vector<tagRecordingTimeData> periods;
    ASSERT_TRUE(CRecordingTimeDataProcess::SelectByScheduleLSH(periods, 1));
    ASSERT_EQ(periods.size(), 1u);
    EXPECT_EQ(ClockText(periods[0].BeginTime), "00:00:00");
    EXPECT_EQ(ClockText(periods[0].EndTime), "23:59:59");

    // Periods come back by start time; the date of the values is not kept.
    const time_t day = 1262304000 + 86400 * 40;
    std::vector<tagRecordingTimeData> fresh(2);
    fresh[0].BeginTime = day + 13 * 3600;
    fresh[0].EndTime = day + 14 * 3600 - 1;
    fresh[1].BeginTime = -1;
    fresh[1].EndTime = day + 8 * 3600;
    ASSERT_TRUE(CRecordingTimeDataProcess::ReplaceBySchedule(40, fresh));
    ASSERT_TRUE(CRecordingTimeDataProcess::SelectByScheduleLSH(periods, 40));
    ASSERT_EQ(periods.size(), 2u);
    EXPECT_EQ(ClockText(periods[0].BeginTime), "00:00:00");
    EXPECT_EQ(ClockText(periods[1].BeginTime), ClockText(fresh[0].BeginTime));
    EXPECT_EQ(ClockText(periods[1].EndTime), ClockText(fresh[0].EndTime));
    EXPECT_EQ(periods[1].LSH, fresh[0].LSH);

    DizidTest::RunSql(db.Path(),
                      "UPDATE TCfg_RecordingTime SET BeginTime = '8:00:00' WHERE RecordScheduleLSH = 40");
    ASSERT_TRUE(CRecordingTimeDataProcess::SelectByScheduleLSH(periods, 40));
    EXPECT_EQ(periods[0].BeginTime, 0);
}
