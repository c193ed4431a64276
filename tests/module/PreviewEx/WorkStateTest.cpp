#include "module/PreviewEx/WorkState.h"
#include "module/PreviewEx/OtherWorkState.h"
#include "module/Public/Singleton.h"

#include <gtest/gtest.h>

using namespace Dizid;

namespace
{
// Cameras 1 and 2 in group 10 on device 100; camera 3 in group 20 on device 100.
const tagWorkCamera kCamera1{1, 10, 100};
const tagWorkCamera kCamera2{2, 10, 100};
const tagWorkCamera kCamera3{3, 20, 100};
} // namespace

// Counts are kept per camera and module; a camera, its group and its device
// work while any module holds a count for it.
TEST(WorkState, UseCountsAcrossModules)
{
    CWorkState registry;
    EXPECT_TRUE(registry.AddStreamWorkState(kCamera1, CWorkState::Preview));
    EXPECT_TRUE(registry.AddStreamWorkState(kCamera1, CWorkState::Preview));
    EXPECT_TRUE(registry.AddStreamWorkState(kCamera1, CWorkState::Other));
    EXPECT_EQ(registry.Log(), "Stream LSH: 1, Preview, reference: 2\nStream LSH: 1, Other, reference: 1\n");

    registry.DelStreamWorkState(1, CWorkState::Preview);
    registry.DelStreamWorkState(1, CWorkState::Preview);
    EXPECT_EQ(registry.Log(), "Stream LSH: 1, Other, reference: 1\n");
    EXPECT_TRUE(registry.IsStreamWork(1));
    EXPECT_TRUE(registry.IsGroupWork(10));
    EXPECT_TRUE(registry.IsDeviceWork(100));

    registry.DelStreamWorkState(1, CWorkState::EventSearch); // never added
    registry.DelStreamWorkState(7, CWorkState::Other);
    EXPECT_TRUE(registry.IsStreamWork(1));

    registry.DelStreamWorkState(1, CWorkState::Other);
    EXPECT_FALSE(registry.IsStreamWork(1));
    EXPECT_FALSE(registry.IsGroupWork(10));
    EXPECT_FALSE(registry.IsDeviceWork(100));
    EXPECT_EQ(registry.Log(), "");
}

TEST(WorkState, GroupAndDeviceWorkWhileOneOfTheirCamerasDoes)
{
    CWorkState registry;
    registry.AddStreamWorkState(kCamera1, CWorkState::Preview);
    registry.AddStreamWorkState(kCamera2, CWorkState::Preview);
    registry.AddStreamWorkState(kCamera3, CWorkState::Other);
    registry.DelStreamWorkState(1, CWorkState::Preview);
    EXPECT_TRUE(registry.IsGroupWork(10)) << "camera 2 is still shown";
    registry.DelStreamWorkState(2, CWorkState::Preview);
    EXPECT_FALSE(registry.IsGroupWork(10));
    EXPECT_TRUE(registry.IsDeviceWork(100)) << "camera 3 is on the same device";
    EXPECT_TRUE(registry.IsGroupWork(20));
}

// A group used as a whole works without any of its cameras; clearing a group
// drops its records and its cameras' records whatever their counts.
TEST(WorkState, GroupsUsedAsAWholeAndClearedGroups)
{
    CWorkState registry;
    registry.AddGroupWorkState(30, CWorkState::Other);
    registry.AddGroupWorkState(30, CWorkState::Other);
    EXPECT_TRUE(registry.IsGroupWork(30));
    registry.DelGroupWorkState(30, CWorkState::Other);
    EXPECT_TRUE(registry.IsGroupWork(30));
    registry.DelGroupWorkState(30, CWorkState::Other);
    EXPECT_FALSE(registry.IsGroupWork(30));

    registry.ClearStreamGroupByGroup(40); // nothing there
    registry.AddGroupWorkState(10, CWorkState::Preview);
    registry.AddStreamWorkState(kCamera1, CWorkState::Preview);
    registry.AddStreamWorkState(kCamera1, CWorkState::Preview);
    registry.AddStreamWorkState(kCamera2, CWorkState::Other);
    registry.AddStreamWorkState(kCamera3, CWorkState::Preview);
    registry.ClearStreamGroupByGroup(10);
    EXPECT_FALSE(registry.IsGroupWork(10));
    EXPECT_FALSE(registry.IsStreamWork(1));
    EXPECT_FALSE(registry.IsStreamWork(2));
    EXPECT_TRUE(registry.IsStreamWork(3));
    EXPECT_TRUE(registry.IsDeviceWork(100));
    registry.DelStreamWorkState(3, CWorkState::Preview);
    EXPECT_FALSE(registry.IsDeviceWork(100)) << "no stale device entry left by the clear";
}

TEST(WorkState, ModuleTextsAndTheOtherModule)
{
    CWorkState registry;
    EXPECT_EQ(registry.ModuleToString(CWorkState::Preview), "Preview");
    EXPECT_EQ(registry.ModuleToString(CWorkState::EventSearch), "EventSearch");
    EXPECT_EQ(registry.ModuleToString(CWorkState::Other), "Other");
    EXPECT_EQ(registry.ModuleToString(static_cast<CWorkState::Module>(7)), "Unknow");

    CWorkState& shared = *CSingleton<CWorkState>::Instance();
    const tagWorkCamera camera{9001, 9002, 9003};
    EXPECT_TRUE(COtherWorkState::AddStreamWorkState(camera));
    EXPECT_EQ(shared.Log(), "Stream LSH: 9001, Other, reference: 1\n");
    COtherWorkState::DelStreamWorkState(9001);
    EXPECT_FALSE(shared.IsStreamWork(9001));
    COtherWorkState::AddGroupWorkState(9002);
    EXPECT_TRUE(shared.IsGroupWork(9002));
    COtherWorkState::DelGroupWorkState(9002);
    EXPECT_FALSE(shared.IsGroupWork(9002));
}
