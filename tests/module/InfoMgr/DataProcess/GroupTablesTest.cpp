#include <gtest/gtest.h>

#include "DataTestHelpers.h"
#include "module/InfoMgr/DataProcess/ChannelDataProcess.h"
#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/InfoMgr/DataProcess/EmapDataProcess.h"
#include "module/InfoMgr/DataProcess/GroupDataProcess.h"
#include "module/InfoMgr/DataProcess/HotSpotDataProcess.h"
#include "module/InfoMgr/DataProcess/HotZoneDataProcess.h"
#include "module/InfoMgr/DataProcess/PermissionDataProcess.h"
#include "module/InfoMgr/DataProcess/PresetDataProcess.h"
#include "module/InfoMgr/DataProcess/StreamDataProcess.h"
#include "module/InfoMgr/DataProcess/UserDataProcess.h"
#include "support/TestDatabase.h"

using namespace Dizid;
using DizidTest::CTestDatabase;
using DizidTest::HostileTexts;
using DizidTest::Put;

namespace
{

long long Count(const CTestDatabase& db, const std::string& table)
{
    return std::stoll(DizidTest::QueryColumn(db.Path(), "SELECT COUNT(*) FROM " + table).at(0));
}

} // namespace

// Group, camera, map, hot spot and hot zone texts round-trip, indexes included.
TEST(GroupTables, TextsRoundTrip)
{
    CTestDatabase db;
    for (const std::string& text : HostileTexts())
    {
        tagGroupData group;
        Put(group.Name, text);
        Put(group.GroupIndex, text);
        ASSERT_TRUE(CGroupDataProcess::InsertInto(group));
        tagGroupData readGroup;
        ASSERT_TRUE(CGroupDataProcess::SelectByLSH(readGroup, group.LSH));
        EXPECT_SAME_TEXT(group, readGroup, Name);
        EXPECT_SAME_TEXT(group, readGroup, GroupIndex);
        EXPECT_TRUE(CGroupDataProcess::IsGroupIndexExist(GetText(group.GroupIndex)));

        tagStreamData stream;
        Put(stream.Name, text);
        Put(stream.StreamIndex, text);
        stream.GroupLSH = group.LSH;
        ASSERT_TRUE(CStreamDataProcess::InsertInto(stream));
        tagStreamData readStream;
        ASSERT_TRUE(CStreamDataProcess::SelectByLSH(readStream, stream.LSH));
        EXPECT_SAME_TEXT(stream, readStream, Name);
        EXPECT_SAME_TEXT(stream, readStream, StreamIndex);
        EXPECT_EQ(readStream.ChannelLSH, INVALID_LSH);
        EXPECT_EQ(readStream.SMSLSH, INVALID_LSH);
        EXPECT_TRUE(CStreamDataProcess::IsStreamIndexExist(GetText(stream.StreamIndex)));

        tagEmapData map;
        Put(map.Name, text);
        Put(map.MapFilePath, text);
        map.GroupLSH = group.LSH;
        map.Scale = 0.1234567;
        ASSERT_TRUE(CEmapDataProcess::InsertInto(map));
        std::vector<tagEmapData> maps;
        ASSERT_TRUE(CEmapDataProcess::SelectAll(maps));
        ASSERT_EQ(maps.size(), 1u);
        EXPECT_SAME_TEXT(map, maps[0], Name);
        EXPECT_SAME_TEXT(map, maps[0], MapFilePath);
        EXPECT_DOUBLE_EQ(maps[0].Scale, 0.123457);

        tagHotSpotData spot;
        Put(spot.Name, text);
        spot.EmapLSH = map.LSH;
        spot.Color = 0xFF102030u;
        ASSERT_TRUE(CHotSpotDataProcess::InsertInto(spot));
        std::vector<tagHotSpotData> spots;
        ASSERT_TRUE(CHotSpotDataProcess::SelectByEMapLSH(spots, map.LSH));
        ASSERT_EQ(spots.size(), 1u);
        EXPECT_SAME_TEXT(spot, spots[0], Name);
        EXPECT_EQ(spots[0].Color, 0xFF102030u);
        EXPECT_EQ(spots[0].StreamLSH, INVALID_LSH);

        tagHotZoneData zone;
        Put(zone.Name, text);
        zone.LocationEMapLSH = map.LSH;
        ASSERT_TRUE(CHotZoneDataProcess::InsertInto(zone));
        std::vector<tagHotZoneData> zones;
        ASSERT_TRUE(CHotZoneDataProcess::SelectByLocationEMapLSH(zones, map.LSH));
        ASSERT_EQ(zones.size(), 1u);
        EXPECT_SAME_TEXT(zone, zones[0], Name);
        EXPECT_EQ(zones[0].Color, 0xFFFFFFFFu);
        EXPECT_EQ(zones[0].AssociatedEMapLSH, INVALID_LSH);

        ASSERT_TRUE(CGroupDataProcess::DeleteByLSH(group.LSH));
    }
    EXPECT_FALSE(CStreamDataProcess::IsStreamIndexExist("none"));
}

// Groups come by Sequence then key (unpositioned first); cameras by Sequence with
// the unpositioned ones last.
TEST(GroupTables, Ordering)
{
    CTestDatabase db;
    std::vector<uint32_t> groups;
    for (int i = 0; i < 4; ++i)
    {
        tagGroupData group;
        ASSERT_TRUE(CGroupDataProcess::InsertInto(group));
        groups.push_back(group.LSH);
    }
    ASSERT_TRUE(CGroupDataProcess::UpdateSequences({groups[2], groups[0], groups[1]}));
    std::vector<tagGroupData> read;
    ASSERT_TRUE(CGroupDataProcess::SelectAll(read));
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[0].LSH, groups[3]);
    EXPECT_EQ(read[1].LSH, groups[2]);
    EXPECT_EQ(read[2].LSH, groups[0]);
    EXPECT_EQ(read[3].LSH, groups[1]);

    const int sequences[] = {1, -1, 0, -1};
    std::vector<uint32_t> streams;
    for (int sequence : sequences)
    {
        tagStreamData stream;
        stream.GroupLSH = groups[0];
        stream.Sequence = sequence;
        ASSERT_TRUE(CStreamDataProcess::InsertInto(stream));
        streams.push_back(stream.LSH);
    }
    std::vector<tagStreamData> cameras;
    ASSERT_TRUE(CStreamDataProcess::SelectByGroupLSH(cameras, groups[0]));
    ASSERT_EQ(cameras.size(), 4u);
    EXPECT_EQ(cameras[0].LSH, streams[2]);
    EXPECT_EQ(cameras[1].LSH, streams[0]);
    EXPECT_EQ(cameras[2].LSH, streams[1]);
    EXPECT_EQ(cameras[3].LSH, streams[3]);
    ASSERT_TRUE(CStreamDataProcess::SelectByGroupLSH(cameras, groups[1]));
    EXPECT_TRUE(cameras.empty());
}

// Deleting an owner removes the rows that point to it, in the same statement.
TEST(GroupTables, DependentRowsGoWithTheirOwner)
{
    CTestDatabase db;
    tagDeviceData device;
    ASSERT_TRUE(CDeviceDataProcess::InsertInto(device));
    tagChannelData channel;
    channel.DeviceLSH = device.LSH;
    ASSERT_TRUE(CChannelDataProcess::InsertInto(channel));
    tagPresetData preset;
    preset.ChannelLSH = channel.LSH;
    ASSERT_TRUE(CPresetDataProcess::InsertInto(preset));
    tagGroupData group;
    ASSERT_TRUE(CGroupDataProcess::InsertInto(group));
    tagStreamData stream;
    stream.GroupLSH = group.LSH;
    stream.ChannelLSH = channel.LSH;
    ASSERT_TRUE(CStreamDataProcess::InsertInto(stream));
    tagEmapData map;
    map.GroupLSH = group.LSH;
    ASSERT_TRUE(CEmapDataProcess::InsertInto(map));
    tagHotSpotData spot;
    spot.EmapLSH = map.LSH;
    spot.StreamLSH = stream.LSH;
    ASSERT_TRUE(CHotSpotDataProcess::InsertInto(spot));
    tagUserData user;
    ASSERT_TRUE(CUserDataProcess::InsertInto(user));
    ASSERT_TRUE(CPermissionDataProcess::InsertPermisWithStreamLSH(user.LSH, 1, stream.LSH));
    ASSERT_TRUE(CPermissionDataProcess::InsertPermisWithDeviceLSH(user.LSH, 100, device.LSH));
    ASSERT_TRUE(CPermissionDataProcess::InsertPermis(user.LSH, 300));

    ASSERT_TRUE(CDeviceDataProcess::DeleteByLSH(device.LSH));
    EXPECT_EQ(Count(db, "TInfo_Channel"), 0);
    EXPECT_EQ(Count(db, "TInfo_Preset"), 0);
    EXPECT_EQ(Count(db, "TInfo_Stream"), 0);
    EXPECT_EQ(Count(db, "TInfo_HotSpot"), 0);
    std::vector<tagPermissionWrap> wraps;
    ASSERT_TRUE(CPermissionDataProcess::SelectByUserLSH(wraps, user.LSH));
    ASSERT_EQ(wraps.size(), 1u);
    EXPECT_EQ(wraps[0].PermissionType, 300);
    EXPECT_EQ(Count(db, "TInfo_Emap"), 1);

    ASSERT_TRUE(CGroupDataProcess::DeleteByLSH(group.LSH));
    EXPECT_EQ(Count(db, "TInfo_Emap"), 0);
    ASSERT_TRUE(CUserDataProcess::DeleteByLSH(user.LSH));
    EXPECT_EQ(Count(db, "TInfo_UserPermission"), 0);
}
