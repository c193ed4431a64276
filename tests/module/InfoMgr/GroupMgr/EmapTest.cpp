// E-maps: one per group, one hot spot per camera of the group, maps and hot spots that follow the
// deletion of their group and camera, and hot-spot lists read while another thread changes them.
#include "GroupModelTest.h"

#include <atomic>
#include <thread>

namespace DizidTest
{
using namespace Dizid;

using CEmapTest = CGroupModelTest;

// A group has one map, named after it; asking again gives the same map and stores nothing.
TEST_F(CEmapTest, OneMapPerGroup)
{
    CHandle<CGroup> group = Groups().CreateGroup("floor");
    CHandle<CEmap> map = Emaps().CreateEmap(group, "/maps/floor.png");
    ASSERT_FALSE(map.Empty());
    EXPECT_EQ(Emaps().CreateEmap(group, "/maps/other.png"), map);
    EXPECT_TRUE(Emaps().CreateEmap(CHandle<CGroup>(), "/maps/none.png").Empty());
    EXPECT_EQ(Emaps().FindEmap(group), map);
    EXPECT_EQ(Emaps().FindEmap(map->GetLSH()), map);
    EXPECT_EQ(Column(Database(), "SELECT Name || ' ' || MapFilePath || ' ' || Scale FROM TInfo_Emap;"),
              (std::vector<std::string>{"floor /maps/floor.png 1.0"}));

    CStateRecorder<CEmap> states(map);
    EXPECT_FALSE(map->SetName(""));
    EXPECT_TRUE(map->SetName("floor"));
    EXPECT_TRUE(map->SetName("ground floor"));
    EXPECT_EQ(states.States(), (std::vector<int>{CEmap::EmapRenamed}));
    map->SetScale(1.0 + 1e-11);
    EXPECT_EQ(Column(Database(), "SELECT Scale FROM TInfo_Emap;"), (std::vector<std::string>{"1.0"}));
    map->SetScale(1.5);
    map->SetViewPos(3, 4);
    RestartModel(true);
    CHandle<CEmap> loaded = Emaps().FindEmap(Groups().FindGroup("floor"));
    ASSERT_FALSE(loaded.Empty());
    EXPECT_EQ(loaded->GetData().Scale, 1.5);
    EXPECT_EQ(loaded->GetData().ViewYPos, 4);
    EXPECT_EQ(GetText(loaded->GetData().Name), "ground floor");
}

// A camera of the map's group gets one hot spot, with its defaults; a camera of another group
// gets none (it could never load again).
TEST_F(CEmapTest, OneHotSpotPerCameraOfTheGroup)
{
    const auto channels = ChannelsOf(AddDevice("dvr", 2));
    CHandle<CGroup> group = AddGroup("floor", {channels[0]});
    CHandle<CGroup> other = AddGroup("other", {channels[1]});
    CHandle<CEmap> map = Emaps().CreateEmap(group, "/maps/floor.png");
    CStateRecorder<CEmap> states(map);
    CHandle<CStream> camera = StreamsOf(group)[0];
    CHandle<CHotSpot> spot = map->CreateHotSpot(camera);
    ASSERT_FALSE(spot.Empty());
    EXPECT_EQ(map->CreateHotSpot(camera), spot);
    EXPECT_TRUE(map->CreateHotSpot(StreamsOf(other)[0]).Empty());
    EXPECT_TRUE(map->CreateHotSpot(CHandle<CStream>()).Empty());
    EXPECT_EQ(states.States(), (std::vector<int>{CEmap::EmapHotSpotAdded}));
    EXPECT_EQ(map->FindHotSpot(camera), spot);
    EXPECT_EQ(Column(Database(),
                     "SELECT Name || ' ' || XPos || ' ' || YPos || ' ' || PicIndex FROM TInfo_HotSpot;"),
              (std::vector<std::string>{"dvr_Camera01 0 0 0"}));

    spot->SetPosition(10, 20);
    EXPECT_FALSE(spot->SetName(""));
    EXPECT_TRUE(spot->SetName("door"));
    CHandle<CHotZone> zone = map->CreateHotZone("stairs", 5, 6, 0xFF00FF00u, 2, 4242);
    ASSERT_FALSE(zone.Empty());
    RestartModel(true);
    map = Emaps().FindEmap(Groups().FindGroup("floor"));
    std::vector<CHandle<CHotSpot>> spots;
    map->GetAllHotSpots(spots);
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_EQ(GetText(spots[0]->GetData().Name), "door");
    EXPECT_EQ(spots[0]->GetData().YPos, 20);
    EXPECT_EQ(spots[0]->GetData().Color, 0xFFFFFFFFu);
    std::vector<CHandle<CHotZone>> zones;
    map->GetAllHotZones(zones);
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(zones[0]->GetData().AssociatedEMapLSH, 4242u);

    CStateRecorder<CEmap> deletions(map);
    map->DelHotZone(zones[0]);
    map->Delete(7);
    map->Delete(0);
    EXPECT_EQ(deletions.States(), (std::vector<int>{CEmap::EmapHotZoneRemoved, CEmap::EmapHotSpotRemoved}));
    EXPECT_EQ(Count("SELECT (SELECT COUNT(*) FROM TInfo_HotSpot) + (SELECT COUNT(*) FROM TInfo_HotZone);"),
              0);
}

// Deleting a camera takes its hot spot off the map (state 3); deleting a group drops its map; the
// rows go with them, and the next start loads what is left.
TEST_F(CEmapTest, MarkersAndMapsFollowDeletions)
{
    const auto channels = ChannelsOf(AddDevice("dvr", 3));
    CHandle<CGroup> group = AddGroup("floor", channels);
    CHandle<CGroup> doomed = AddGroup("doomed", {channels[0]});
    CHandle<CEmap> map = Emaps().CreateEmap(group, "/maps/floor.png");
    CHandle<CEmap> doomedMap = Emaps().CreateEmap(doomed, "/maps/doomed.png");
    for (const auto& camera : StreamsOf(group))
        ASSERT_FALSE(map->CreateHotSpot(camera).Empty());
    ASSERT_FALSE(doomedMap->CreateHotSpot(StreamsOf(doomed)[0]).Empty());

    CStateRecorder<CEmap> states(map);
    CHandle<CHotSpot> spot = map->FindHotSpot(StreamsOf(group)[1]);
    group->Delete(1);
    EXPECT_TRUE(spot.Empty());
    EXPECT_EQ(states.States(), (std::vector<int>{CEmap::EmapHotSpotRemoved}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_HotSpot;"), 3);

    Groups().Delete(doomed);
    EXPECT_TRUE(doomedMap.Empty());
    std::vector<CHandle<CEmap>> maps;
    Emaps().GetAllEmaps(maps);
    EXPECT_EQ(maps, (std::vector<CHandle<CEmap>>{map}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Emap;"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_HotSpot;"), 2);

    Emaps().Delete(map);
    EXPECT_TRUE(map.Empty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_HotSpot;"), 0);
    RestartModel(true);
    Emaps().GetAllEmaps(maps);
    EXPECT_TRUE(maps.empty());
}

// The hot-spot list and records may be read on one thread while cameras are added and deleted on
// another.
TEST_F(CEmapTest, HotSpotListsReadWhileChanged)
{
    const auto channels = ChannelsOf(AddDevice("dvr", 8));
    CHandle<CGroup> group = Groups().CreateGroup("floor");
    CHandle<CEmap> map = Emaps().CreateEmap(group, "/maps/floor.png");
    const uint32_t mapKey = map->GetLSH();
    std::atomic<bool> stop{false};
    std::atomic<int> reads{0};
    std::atomic<int> foreign{0};
    std::thread reader(
        [&]
        {
            while (!stop)
            {
                std::vector<CHandle<CHotSpot>> spots;
                map->GetAllHotSpots(spots);
                std::vector<tagHotSpotData> records;
                map->GetAllHotSpotData(records);
                for (const tagHotSpotData& record : records)
                {
                    if (record.EmapLSH != mapKey)
                        ++foreign;
                }
                ++reads;
            }
        });
    // The reader is under way before the hot spots start changing.
    EXPECT_TRUE(WaitFor([&] { return reads.load() > 0; }, std::chrono::seconds(30)));
    for (int round = 0; round < 20; ++round)
    {
        for (const auto& channel : channels)
            map->CreateHotSpot(group->CreateStream(channel, 0));
        while (!StreamsOf(group).empty())
            group->Delete(0);
    }
    stop = true;
    reader.join();
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(foreign.load(), 0);
    std::vector<CHandle<CHotSpot>> spots;
    map->GetAllHotSpots(spots);
    EXPECT_TRUE(spots.empty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_HotSpot;"), 0);
}

} // namespace DizidTest
