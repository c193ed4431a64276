// Camera look-ups and state queries, disk space on the folder's own file system, the drag
// payload, pop-up placement and thumbnail reset.
#include "BusinessFixture.h"

#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/PreviewEx/WorkStateMgr.h"
#include "platform/HostKit/HostKit.h"
#include "ui/BusinessRelated/CameraLookups.h"
#include "ui/BusinessRelated/DiskSpace.h"
#include "ui/BusinessRelated/DragPayload.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <climits>
#include <filesystem>
#include <sys/statvfs.h>

using Dizid::CHandle;
using Dizid::CStream;

class CameraLookups : public DizidTest::CBusinessTest
{
};

TEST_F(CameraLookups, KeysNamesAndHandles)
{
    const auto channels = ChannelsOf(m_device);
    int device = 0, channel = 0, group = 0, camera = 0;
    EXPECT_TRUE(GetDeviceInfoByHStream(device, channel, m_gate));
    EXPECT_EQ(device, static_cast<int>(m_device->GetLSH()));
    EXPECT_EQ(channel, static_cast<int>(channels[1]->GetLSH()));
    EXPECT_TRUE(GetLSHByStream(group, camera, channel, m_yard));
    EXPECT_EQ(std::vector<int>({group, camera, channel}),
              std::vector<int>({static_cast<int>(m_hall->GetLSH()), static_cast<int>(m_yard->GetLSH()),
                                static_cast<int>(channels[2]->GetLSH())}));
    group = device = 0;
    EXPECT_TRUE(GetLSHByStream(group, device, static_cast<int>(m_door->GetLSH())));
    EXPECT_EQ(group, static_cast<int>(m_hall->GetLSH()));
    EXPECT_EQ(device, static_cast<int>(m_device->GetLSH()));
    EXPECT_FALSE(GetLSHByStream(group, device, 987654));

    EXPECT_EQ(GetGroupStreamName(m_door, "-"), "Hall-Door");
    EXPECT_TRUE(GetHDeviceByHStream(m_door) == m_device);
    EXPECT_TRUE(GetHChannelByHStream(m_door) == channels[0]);
    EXPECT_TRUE(GetHGroupByHStream(m_door) == m_hall);

    CHandle<CStream> empty;
    device = channel = 5;
    EXPECT_FALSE(GetDeviceInfoByHStream(device, channel, empty));
    EXPECT_EQ(device, -1);
    EXPECT_EQ(channel, -1);
    EXPECT_EQ(GetGroupStreamName(empty, "-"), "");
    EXPECT_TRUE(GetHDeviceByHStream(empty).Empty());

    CHandle<CStream> gone = m_yard;
    m_hall->Delete(m_yard);
    EXPECT_EQ(GetGroupStreamName(gone, "-"), "");
    EXPECT_FALSE(StreamIsZeroChannel(gone));
}

TEST_F(CameraLookups, MembershipQueryNeverRenames)
{
    const auto channels = ChannelsOf(m_device);
    EXPECT_TRUE(IsContainChannel(m_hall, channels[0]));
    EXPECT_EQ(m_door->GetName(), "Door");

    CHandle<Dizid::CGroup> other = DizidTest::Groups().CreateGroup("Other");
    EXPECT_FALSE(IsContainChannel(other, channels[0]));
    EXPECT_FALSE(RenameStreamAfterChannel(other, channels[0]));

    EXPECT_TRUE(RenameStreamAfterChannel(m_hall, channels[0]));
    EXPECT_EQ(m_door->GetName(), "dvr_" + channels[0]->GetName());
    EXPECT_EQ(m_gate->GetName(), "Gate");
}

TEST_F(CameraLookups, UseCyclingZeroChannelAndSettings)
{
    Dizid::CWorkStateMgr& states = *Dizid::CSingleton<Dizid::CWorkStateMgr>::Instance();
    EXPECT_FALSE(g_IsUsingStream(m_door));
    EXPECT_FALSE(g_IsUsingGroup(m_hall));
    states.m_previewWorkState.AddGroupCycling(m_hall->GetLSH(), {0, 1});
    EXPECT_TRUE(g_IsGroupCyclePreview(m_hall));
    EXPECT_TRUE(g_IsUsingGroup(m_hall));
    EXPECT_TRUE(g_IsUsingStream(m_door)); // shown nowhere, but its group cycles
    states.m_previewWorkState.DelGroupCycling(m_hall->GetLSH());
    EXPECT_FALSE(g_IsUsingStream(m_door));

    EXPECT_FALSE(StreamIsZeroChannel(m_door));
    EXPECT_FALSE(ZeroIsFullScreen(m_door)); // the device is not logged in
    EXPECT_FALSE(ZeroZoom(m_door, 0.5f, 0.5f, true));
    EXPECT_FALSE(PTZ_IsAutoTurn(nullptr));
    EXPECT_EQ(IsBestPictureQuality(),
              []
              {
                  Dizid::tagSystemParamData settings;
                  Dizid::CSingleton<Dizid::CSystemCfgMgr>::Instance()->GetSystemParam(settings);
                  return settings.PictureQuality == 0;
              }());
}

TEST_F(CameraLookups, ThumbnailResetDeletesTheDeviceFolders)
{
    const std::string folder = Database().Dir() + "ChannelPicture/" + std::to_string(m_device->GetLSH());
    auto make = [&]
    {
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/1.jpg") << "x";
    };
    make();
    ClearDeviceChannelPics(-1);
    ClearDeviceChannelPics(1); // one device only: index 1 is past the end
    EXPECT_TRUE(std::filesystem::exists(folder));
    ClearDeviceChannelPics(0);
    EXPECT_FALSE(std::filesystem::exists(folder));
    make();
    ClearAllChannelsPics();
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(DiskSpace, MeasuredOnTheFoldersOwnFileSystem)
{
    // /dev/shm is a memory file system of its own, distinct from the root file system.
    struct statvfs shm, root;
    if (statvfs("/dev/shm", &shm) != 0 || statvfs("/", &root) != 0 || shm.f_fsid == root.f_fsid)
        GTEST_SKIP() << "no separate file system at /dev/shm";
    unsigned long long total = 1, free = 1, rootTotal = 0, rootFree = 0;
    ASSERT_TRUE(GetHDSpace("/dev/shm/not/made/yet", total, free)); // nearest existing folder
    ASSERT_EQ(GetLocalDriveSpace("/", &rootTotal, &rootFree), 0);
    EXPECT_EQ(total, static_cast<unsigned long long>(shm.f_blocks) * shm.f_frsize);
    EXPECT_NE(total, rootTotal);

    EXPECT_EQ(CheckHDSpace("/dev/shm", 0), qDizid::SpaceEnough);
    EXPECT_EQ(CheckHDSpace("/dev/shm", ULLONG_MAX), qDizid::SpaceNotEnough);

    total = free = 7;
    EXPECT_FALSE(GetHDSpace("relative/folder", total, free));
    EXPECT_EQ(total + free, 14u); // untouched
    EXPECT_EQ(CheckHDSpace("relative/folder", 0), qDizid::SpaceUnknown);
    EXPECT_EQ(CheckVedioSpace("relative/folder"), qDizid::SpaceUnknown);
    EXPECT_EQ(CheckSnapshotSpace(""), qDizid::SpaceUnknown); // settings not loaded: no folder
    EXPECT_EQ(qDizid::ExistingFolderOf("/dev/shm/a/b/../c"), "/dev/shm");
}

TEST(DragPayload, LayoutAndReadBack)
{
    const struct
    {
        int first, second;
        QByteArray bytes;
        int readFirst, readSecond;
    } cases[] = {
        {3, 258, QByteArray("\x03\x00\x00\x00\x02\x01\x00\x00", 8), 3, 258},
        {3, -1, QByteArray("\x03\x00\x00\x00", 4), 3, -1},
        {-1, 7, QByteArray("\x07\x00\x00\x00", 4), 7, -1},
        {-1, -1, QByteArray(), -1, -1},
        {0x7fffffff, 0, QByteArray("\xff\xff\xff\x7f\x00\x00\x00\x00", 8), 0x7fffffff, 0},
    };
    for (const auto& c : cases)
    {
        QByteArray out("stale");
        ConvertIntToArray(c.first, c.second, out);
        EXPECT_EQ(out, c.bytes) << c.first << "," << c.second;
        int first = 99, second = 99;
        ConvertArrayToInt(out, first, second);
        EXPECT_EQ(first, c.readFirst);
        EXPECT_EQ(second, c.readSecond);
    }
    QByteArray three("\x01\x02\x03", 3);
    int first = 5, second = 5, value = 5;
    ConvertArrayToInt(three, first, second);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -1);
    ConvertArrayToInt(three, value);
    EXPECT_EQ(value, 5);

    QByteArray single("x");
    ConvertIntToArray(-2, single);
    EXPECT_EQ(single, QByteArray("x\xfe\xff\xff\xff", 5));
    QByteArray four = single.mid(1);
    ConvertArrayToInt(four, value);
    EXPECT_EQ(value, -2);
}

TEST(PopupPlacement, BesideTheAnchorWhereTheScreenHasRoom)
{
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    QWidget anchor, popup;
    popup.resize(200, 50);
    anchor.resize(100, 30);
    anchor.move(10, 40);
    MoveWndAtSuitedPos(&anchor, &popup);
    EXPECT_EQ(popup.pos(), QPoint(10 + 99 + 3, 40));

    anchor.move(screenWidth - 200, 60); // right edge 100 pixels from the screen's
    MoveWndAtSuitedPos(&anchor, &popup);
    EXPECT_EQ(popup.pos(), QPoint(screenWidth - 200 - 199 - 3, 60));
    MoveWndAtSuitedPos(&anchor, nullptr);
}
