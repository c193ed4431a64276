// The e-map tree over the real core on a fresh database: map rows and camera pins as built and
// as the maps notify (also from a worker), map, hot-spot and hot-region edits through the core with
// one operation-log row each and only on success, and the clean-up of regions leading to maps that
// went away.
#include "ListsFixture.h"

#include "module/InfoMgr/GroupMgr/GroupModelTest.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "ui/models/StreamItem.h"
#include "ui/models/TreeIcons.h"
#include "ui/models/lists/EmapItem.h"
#include "ui/models/lists/EmapModel.h"

#include <QIcon>

using namespace ListsTest;
using Dizid::CHandle;

namespace
{
class EmapModelTest : public DizidTest::CGroupModelTest
{
protected:
    void TearDown() override
    {
        Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->UninitLocalLogMgr();
        CGroupModelTest::TearDown();
    }

    // A group of `cameras` cameras of a device of its own; the first `enabled` channels enabled.
    CHandle<Dizid::CGroup> MakeGroup(const std::string& name, int cameras, int enabled = 0)
    {
        const auto channels = ChannelsOf(AddDevice(name + "-dvr", cameras));
        for (int i = 0; i < enabled; ++i)
            channels[std::size_t(i)]->Enable();
        return AddGroup(name, channels);
    }
    CHandle<Dizid::CEmap> MakeMap(const CHandle<Dizid::CGroup>& group, std::vector<int> placed = {})
    {
        CHandle<Dizid::CEmap> map = DizidTest::Emaps().CreateEmap(group, "/maps/floor.png");
        EXPECT_FALSE(map.Empty());
        const auto cameras = StreamsOf(group);
        for (int k : placed)
            EXPECT_FALSE(map->CreateHotSpot(cameras[std::size_t(k)]).Empty());
        return map;
    }

    // The operation-log codes written so far, in order.
    std::vector<int> LogCodes()
    {
        Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->UninitLocalLogMgr();
        std::vector<int> codes;
        for (const std::string& code :
             DizidTest::Column(Database(), "SELECT LogType FROM TLog_Operation ORDER BY LSH"))
            codes.push_back(std::stoi(code));
        return codes;
    }
    static qint64 IconKey(const QModelIndex& index)
    {
        return index.data(Qt::DecorationRole).value<QIcon>().cacheKey();
    }
    static qint64 Icon(qDizid::TreeIconKind kind) { return qDizid::TreeIcon(kind).cacheKey(); }
    static QModelIndex Child(const EmapModel& model, int group, int row)
    {
        return model.index(row, 0, model.index(group, 0));
    }
};
} // namespace

// Built over the core: a map row first under a group with a map, pins on the placed cameras, the
// plain icons elsewhere; the lookups by map key and the group questions.
TEST_F(EmapModelTest, BuildsMapRowsAndPins)
{
    const auto hall = MakeGroup("Hall", 3, 3);
    const auto yard = MakeGroup("Yard", 1);
    const auto map = MakeMap(hall, {0, 2});
    EmapModel model;
    auto checker = CheckModel(model);

    const QModelIndex mapRow = Child(model, 0, 0);
    EXPECT_EQ(mapRow.data(qDizid::RoleItemType).toInt(), qDizid::ItemEmap);
    EXPECT_EQ(mapRow.data().toString(), "Hall");
    EXPECT_EQ(mapRow.data(Qt::ToolTipRole).toString(), "Hall");
    EXPECT_EQ(mapRow.data(qDizid::RoleLSH).toUInt(), map->GetLSH());
    EXPECT_FALSE(mapRow.data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_TRUE(dynamic_cast<CEmapItem*>(model.itemFromIndex(mapRow))->GetEMap() == map);
    EXPECT_EQ(IconKey(Child(model, 0, 1)), Icon(qDizid::TreeIconHotSpot));
    EXPECT_EQ(IconKey(Child(model, 0, 2)), Icon(qDizid::TreeIconCamera));
    EXPECT_EQ(IconKey(Child(model, 0, 3)), Icon(qDizid::TreeIconHotSpot));
    EXPECT_EQ(IconKey(Child(model, 1, 0)), Icon(qDizid::TreeIconCameraDisabled));
    EXPECT_TRUE(model.GetHStreamByIndex(Child(model, 0, 1)) == StreamsOf(hall)[0]);

    tagEmapInfo info;
    QList<tagHotSpotInfo> spots;
    ASSERT_TRUE(model.GetMapByGroup(model.index(0, 0), &info, spots));
    EXPECT_STREQ(info.path, "/maps/floor.png");
    EXPECT_EQ(info.scale, 1.0);
    ASSERT_EQ(spots.size(), 2);
    EXPECT_EQ(spots[0].row, 1);
    EXPECT_EQ(spots[1].row, 3);
    EXPECT_TRUE(spots[1].stream == StreamsOf(hall)[2]);
    EXPECT_FALSE(model.GetMapByGroup(model.index(1, 0), &info));

    EXPECT_FALSE(model.HasMap(model.index(0, 0))) << "the only map is this group's";
    EXPECT_TRUE(model.HasMap(model.index(1, 0)));
    EXPECT_TRUE(model.GetGroupByMapLSH(map->GetLSH()) == hall);
    EXPECT_TRUE(model.GetGroupByMapLSH(map->GetLSH() + 100).Empty());
    EXPECT_EQ(model.GetMapModelIndex(map->GetLSH()), mapRow);
    EXPECT_FALSE(model.GetMapModelIndex(map->GetLSH() + 100).isValid());
    EXPECT_EQ(model.GetMapLSHByIndex(mapRow), map->GetLSH());
    EXPECT_EQ(model.GetMapLSHByIndex(Child(model, 0, 1)), 0u);
    EXPECT_EQ(model.GetCameraLSHByIndex(Child(model, 0, 2)), StreamsOf(hall)[1]->GetLSH());
    EXPECT_EQ(model.GetCameraLSHByIndex(mapRow), 0u);
    EXPECT_EQ(model.GetGroupCount(), 2);
    EXPECT_TRUE(yard == model.GetGroup(1));
}

// HasChannel: with a map and no camera false, with a map and one camera true, without a map and
// with one camera true, with nothing false.
TEST_F(EmapModelTest, HasChannelCountsCamerasNotTheMapRow)
{
    MakeMap(AddGroup("map only", {}));
    MakeMap(MakeGroup("map and camera", 1));
    MakeGroup("camera only", 1);
    AddGroup("empty", {});
    EmapModel model;
    const bool expected[] = {false, true, true, false};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(model.HasChannel(model.index(row, 0)), expected[row]) << row;
}

// addMap refuses a second map, an empty name or path and a non-group row, with no row and no log;
// ModifyMap changes nothing on an empty text; each success logs once.
TEST_F(EmapModelTest, MapEditsLogOnlyWhatTheCoreTook)
{
    MakeGroup("Hall", 1, 1);
    AddGroup("Store", {});
    EmapModel model;
    auto checker = CheckModel(model);
    const QModelIndex hall = model.index(0, 0);

    EXPECT_FALSE(model.addMap(hall, "/maps/hall.png", ""));
    EXPECT_FALSE(model.addMap(hall, "", "Hall map"));
    EXPECT_FALSE(model.addMap(Child(model, 0, 0), "/maps/hall.png", "Hall map")) << "a camera row";
    EXPECT_EQ(model.rowCount(hall), 1);
    ASSERT_TRUE(model.addMap(hall, "/maps/hall.png", "Hall map"));
    EXPECT_EQ(model.rowCount(hall), 2);
    EXPECT_EQ(Child(model, 0, 0).data().toString(), "Hall map");
    EXPECT_EQ(model.GetHStreamByIndex(Child(model, 0, 1))->GetName(),
              StreamsOf(model.GetGroup(0))[0]->GetName());
    EXPECT_FALSE(model.addMap(hall, "/maps/other.png", "Other"));
    EXPECT_EQ(model.rowCount(hall), 2);

    EXPECT_FALSE(model.ModifyMap(hall, "", "Renamed"));
    EXPECT_FALSE(model.ModifyMap(hall, "/maps/new.png", ""));
    EXPECT_FALSE(model.ModifyMap(model.index(1, 0), "/maps/new.png", "Store map")) << "no map";
    tagEmapInfo info;
    ASSERT_TRUE(model.GetMapByGroup(hall, &info));
    EXPECT_STREQ(info.name, "Hall map");
    EXPECT_STREQ(info.path, "/maps/hall.png");
    ASSERT_TRUE(model.ModifyMap(hall, "/maps/new.png", "Ground floor"));
    EXPECT_EQ(Child(model, 0, 0).data().toString(), "Ground floor") << "through the map's notification";
    EXPECT_EQ(Child(model, 0, 0).data(Qt::ToolTipRole).toString(), "Ground floor");
    ASSERT_TRUE(model.GetMapByGroup(hall, &info));
    EXPECT_STREQ(info.path, "/maps/new.png");

    EXPECT_TRUE(model.SetEMapPos(hall, 40, 50));
    EXPECT_TRUE(model.SetZoomRatio(hall, 2.5));
    EXPECT_TRUE(model.SetIsLockScale(hall, true));
    EXPECT_FALSE(model.SetZoomRatio(model.index(1, 0), 2.5));
    ASSERT_TRUE(model.GetMapByGroup(hall, &info));
    EXPECT_EQ(info.viewX, 40);
    EXPECT_EQ(info.scale, 2.5);
    EXPECT_TRUE(info.lockScale);
    EXPECT_EQ(LogCodes(), (std::vector<int>{1500, 1501}));
}

// A hot spot made, made again (the same one, changed), moved and deleted; the pin follows.
TEST_F(EmapModelTest, HotSpotsGoThroughTheCore)
{
    const auto hall = MakeGroup("Hall", 2, 2);
    MakeMap(hall);
    MakeGroup("Store", 1);
    EmapModel model;
    auto checker = CheckModel(model);
    const QModelIndex door = Child(model, 0, 1);

    EXPECT_FALSE(model.CreateHotspot(Child(model, 1, 0), "no map", 1, 2, Qt::red, 0));
    EXPECT_FALSE(model.CreateHotspot(Child(model, 0, 0), "map row", 1, 2, Qt::red, 0));
    ASSERT_TRUE(model.CreateHotspot(door, "Door", 10, 20, QColor(10, 20, 30), 3));
    EXPECT_EQ(IconKey(door), Icon(qDizid::TreeIconHotSpot));
    EXPECT_TRUE(model.HasHotspotByStreamIndex(door));
    EXPECT_FALSE(model.HasHotspotByStreamIndex(Child(model, 0, 2)));
    EXPECT_EQ(model.GetHotspotNameByIndex(door), "Door");
    EXPECT_TRUE(model.GetHotspotNameByIndex(Child(model, 0, 2)).isNull());
    ASSERT_TRUE(model.CreateHotspot(door, "Front door", 11, 21, QColor(10, 20, 30), 4));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_HotSpot"), 1);
    EXPECT_TRUE(model.SetHotspotPos(door, 30, 40));
    EXPECT_FALSE(model.SetHotspotPos(Child(model, 0, 2), 30, 40));

    tagEmapInfo info;
    QList<tagHotSpotInfo> spots;
    ASSERT_TRUE(model.GetMapByGroup(model.index(0, 0), &info, spots));
    ASSERT_EQ(spots.size(), 1);
    EXPECT_STREQ(spots[0].name, "Front door");
    EXPECT_EQ(spots[0].x, 30);
    EXPECT_EQ(spots[0].color, QColor(10, 20, 30).rgba());
    EXPECT_EQ(spots[0].picIndex, 4);

    Dizid::CHandle<Dizid::CStream> camera;
    EXPECT_TRUE(model.GetStreamByIndex(door, camera));
    EXPECT_TRUE(camera == StreamsOf(hall)[0]);
    EXPECT_FALSE(model.GetStreamByIndex(model.index(0, 0), camera));

    ASSERT_TRUE(model.DeleteHotspot(door));
    EXPECT_EQ(IconKey(door), Icon(qDizid::TreeIconCamera));
    EXPECT_FALSE(model.HasHotspotByStreamIndex(door));
    EXPECT_FALSE(model.DeleteHotspot(door));
    EXPECT_EQ(LogCodes(), (std::vector<int>{1503, 1503, 1505}));
}

// Regions: made, listed, found from either side, moved only on their own map, deleted only from
// their own map.
TEST_F(EmapModelTest, HotRegionsLinkMaps)
{
    const auto hallMap = MakeMap(MakeGroup("Hall", 1));
    const auto yardMap = MakeMap(MakeGroup("Yard", 1));
    EmapModel model;
    const QModelIndex hall = model.index(0, 0);
    const QModelIndex yard = model.index(1, 0);
    const QModelIndex yardMapRow = Child(model, 1, 0);
    unsigned int out = 7;
    EXPECT_FALSE(model.HasHotRegion(hall, yardMapRow, out));
    EXPECT_EQ(out, 0u);

    EXPECT_FALSE(model.CreateHotRegion(hall, QModelIndex(), "To yard", 1, 2, Qt::blue, 1));
    ASSERT_TRUE(model.CreateHotRegion(hall, yardMapRow, "To yard", 5, 6, QColor(1, 2, 3), 2));
    QList<tagHotRegionInfo> regions;
    ASSERT_TRUE(model.GetHotRegionByGroup(hall, regions));
    ASSERT_EQ(regions.size(), 1);
    EXPECT_STREQ(regions[0].name, "To yard");
    EXPECT_EQ(regions[0].x, 5);
    EXPECT_EQ(regions[0].color, QColor(1, 2, 3).rgba());
    EXPECT_EQ(regions[0].hotZone->GetData().AssociatedEMapLSH, yardMap->GetLSH());
    EXPECT_EQ(model.FindHotRegionFromGroup(hall, yardMap->GetLSH()), hallMap->GetLSH());
    EXPECT_EQ(model.FindHotRegionFromGroup(yard, hallMap->GetLSH()), 0u);
    EXPECT_TRUE(model.HasHotRegion(yard, yardMapRow, out));
    EXPECT_EQ(out, hallMap->GetLSH());
    EXPECT_FALSE(model.HasHotRegion(yard, Child(model, 0, 0), out));

    const unsigned int zone = regions[0].hotZone->GetLSH();
    EXPECT_FALSE(model.SetHotRegionPos(yard, zone, 8, 9)) << "the zone lies on another map";
    EXPECT_TRUE(model.SetHotRegionPos(hall, zone, 8, 9));
    EXPECT_EQ(regions[0].hotZone->GetData().XPos, 8);
    EXPECT_FALSE(model.DeleteHotRegion(yard, regions[0].hotZone));
    ASSERT_TRUE(model.DeleteHotRegion(hall, regions[0].hotZone));
    EXPECT_TRUE(regions[0].hotZone.Empty());
    EXPECT_EQ(LogCodes(), (std::vector<int>{1506, 1508}));
}

// Deleting a map takes its hot spots and regions (rows included), the region on another map that
// led to it, and every pin of its group; disabled cameras keep their own icon; one log row.
TEST_F(EmapModelTest, DeletingAMapCleansUpAroundIt)
{
    const auto hallMap = MakeMap(MakeGroup("Hall", 1));
    const auto yard = MakeGroup("Yard", 2, 1);
    const auto yardMap = MakeMap(yard, {0, 1});
    ASSERT_FALSE(hallMap->CreateHotZone("To yard", 1, 1, 0xFFFFFFFFu, 0, yardMap->GetLSH()).Empty());
    ASSERT_FALSE(yardMap->CreateHotZone("To hall", 1, 1, 0xFFFFFFFFu, 0, hallMap->GetLSH()).Empty());
    EmapModel model;
    auto checker = CheckModel(model);
    ASSERT_EQ(IconKey(Child(model, 1, 2)), Icon(qDizid::TreeIconHotSpot));

    model.delMap(model.index(1, 0));
    EXPECT_EQ(model.rowCount(model.index(1, 0)), 2);
    EXPECT_EQ(IconKey(Child(model, 1, 0)), Icon(qDizid::TreeIconCamera));
    EXPECT_EQ(IconKey(Child(model, 1, 1)), Icon(qDizid::TreeIconCameraDisabled));
    EXPECT_FALSE(model.HasHotspotByStreamIndex(Child(model, 1, 0)));
    QList<tagHotRegionInfo> regions;
    ASSERT_TRUE(model.GetHotRegionByGroup(model.index(0, 0), regions));
    EXPECT_TRUE(regions.isEmpty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Emap"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_HotSpot"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_HotZone"), 0);
    EXPECT_EQ(LogCodes(), (std::vector<int>{1502}));
}

// A group deleted in the core: its row goes on the UI thread, and every region on other maps that
// led to its map goes with it.  A region search passes over a group already gone from the core
// whose row is still there.
TEST_F(EmapModelTest, RegionsLeadingToADeletedGroupsMapGo)
{
    const auto hallMap = MakeMap(MakeGroup("Hall", 1));
    const auto yardMap = MakeMap(MakeGroup("Yard", 1));
    const auto store = MakeGroup("Store", 1);
    const auto storeMap = MakeMap(store);
    ASSERT_FALSE(hallMap->CreateHotZone("To store", 1, 1, 0, 0, storeMap->GetLSH()).Empty());
    ASSERT_FALSE(yardMap->CreateHotZone("To store", 1, 1, 0, 0, storeMap->GetLSH()).Empty());
    ASSERT_FALSE(yardMap->CreateHotZone("To hall", 1, 1, 0, 0, hallMap->GetLSH()).Empty());
    EmapModel model;
    auto checker = CheckModel(model);

    std::thread deleter([&] { DizidTest::Groups().Delete(model.GetGroup(0)); }); // Hall
    deleter.join(); // its row's removal is still queued
    EXPECT_TRUE(model.GetGroup(0).Empty());
    EXPECT_TRUE(model.DelAssociatedHotRegion(storeMap->GetLSH())) << "passes over the deleted group";
    DizidTest::Groups().Delete(store);
    ASSERT_TRUE(PumpUntil([&] { return model.rowCount() == 1; })) << model.rowCount();
    EXPECT_TRUE(model.GetGroup(0) == yardMap->GetGroup());
    QList<tagHotRegionInfo> regions;
    ASSERT_TRUE(model.GetHotRegionByGroup(model.index(0, 0), regions));
    EXPECT_TRUE(regions.isEmpty()) << "the regions to the store and to the hall went";
}

// The maps' notifications made on a worker reach the rows on the UI thread: a new name, a camera
// placed, a hot spot removed.
TEST_F(EmapModelTest, MapNotificationsFromAWorker)
{
    const auto hall = MakeGroup("Hall", 2, 2);
    const auto map = MakeMap(hall);
    EmapModel model;
    auto checker = CheckModel(model);
    CChangeWatch watch(model);
    const QModelIndex door = Child(model, 0, 1);

    std::thread worker(
        [&]
        {
            map->SetName("Ground floor");
            map->CreateHotSpot(StreamsOf(hall)[0]);
        });
    worker.join();
    ASSERT_TRUE(PumpUntil([&] { return IconKey(door) == Icon(qDizid::TreeIconHotSpot); }));
    EXPECT_EQ(Child(model, 0, 0).data().toString(), "Ground floor");
    EXPECT_TRUE(model.HasHotspotByStreamIndex(door));

    std::thread remover([&] { map->Delete(map->FindHotSpot(StreamsOf(hall)[0])); });
    remover.join();
    ASSERT_TRUE(PumpUntil([&] { return IconKey(door) == Icon(qDizid::TreeIconCamera); }));
    EXPECT_FALSE(model.HasHotspotByStreamIndex(door));
}
