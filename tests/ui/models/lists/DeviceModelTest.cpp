// The device list's own rules over the real core on a fresh database: a device listed twice,
// the camera records for pages, and the deletion of a device step by step.  What it shares with
// the NVR list is tested on both in ListModelTest.cpp.
#include "ListsFixture.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/Alarm/Core/Neighbours/InfoModelAlarmSources.h"
#include "module/InfoMgr/GroupMgr/GroupModelTest.h"
#include "ui/models/lists/DeviceModel.h"

#include <QDir>
#include <QFile>

#include <vector>

using namespace ListsTest;
using Dizid::CDevice;
using Dizid::CHandle;

namespace
{
Dizid::CAlarmMgr& Alarms()
{
    return *Dizid::CSingleton<Dizid::CAlarmMgr>::Instance();
}

class DeviceModelTest : public DizidTest::CGroupModelTest
{
protected:
    void TearDown() override
    {
        Alarms().Clear();
        CGroupModelTest::TearDown();
    }

    static QString Cell(const QAbstractItemModel& model, int row, int column, int role = Qt::DisplayRole)
    {
        return model.index(row, column).data(role).toString();
    }
    std::string PictureFolder(const CHandle<CDevice>& device)
    {
        return Database().Dir() + "ChannelPicture/" + std::to_string(device->GetLSH());
    }
};
} // namespace

// A device handed over again is listed in a second row; the row lookup finds its first row,
// and no row for a device never listed.
TEST_F(DeviceModelTest, RowIndexFindsTheFirstRowOfADeviceListedTwice)
{
    AddDevice("listed", 1);
    DeviceModel model;
    auto checker = CheckModel(model);
    const CHandle<CDevice> twice = AddDevice("twice", 1);
    EXPECT_EQ(model.GetDeviceRowIndex(twice), -1);

    EXPECT_TRUE(model.AddDevice(twice));
    EXPECT_TRUE(model.AddDevice(twice));
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.GetDeviceRowIndex(twice), 1);
    EXPECT_TRUE(model.GetDevice(2) == twice);
}

// The three-argument record names the device and appends the camera records of the enabled
// channels to what the list held; the two-argument one leaves the device out.
TEST_F(DeviceModelTest, DeviceInfoListsEnabledChannels)
{
    const CHandle<CDevice> device = AddDevice("cameras", 3);
    std::vector<CHandle<Dizid::CChannel>> channels = ChannelsOf(device);
    ASSERT_EQ(channels.size(), 3u);
    channels[0]->Enable();
    channels[2]->Enable();
    channels[2]->SetPicturePath("/pictures/yard.jpg");
    DeviceModel model;

    tagDevInfo info;
    ASSERT_TRUE(model.GetDeviceInfo(0, &info));
    EXPECT_TRUE(info.device.Empty()) << "only the three-argument form sets the device";

    QList<tagCamraInfo> cameras{tagCamraInfo()};
    ASSERT_TRUE(model.GetDeviceInfo(0, &info, cameras));
    EXPECT_TRUE(info.device == device);
    EXPECT_EQ(info.name, "cameras");
    ASSERT_EQ(cameras.size(), 3);
    EXPECT_EQ(cameras[0].channelNo, 255);
    EXPECT_TRUE(cameras[1].channel == channels[0]);
    EXPECT_EQ(cameras[1].channelNo, uint8_t(channels[0]->GetChannelNo() & 0xFF));
    EXPECT_TRUE(cameras[2].channel == channels[2]);
    EXPECT_EQ(cameras[2].picturePath, "/pictures/yard.jpg");
    EXPECT_FALSE(model.GetDeviceInfo(1, &info, cameras));
    EXPECT_EQ(cameras.size(), 3);
}

namespace
{
// What the core looked like at each step of a device's removal, seen from the notifications of
// the device's group (its cameras go) and of the device's link (the device goes).
class CRemovalProbe : public Dizid::CObserver
{
public:
    CRemovalProbe(const CHandle<Dizid::CGroup>& group, const CHandle<CDevice>& device, std::string folder)
        : m_group(group), m_device(device), m_folder(std::move(folder))
    {
        RegisterWith(group.GetLink());
        RegisterWith(device.GetLink());
    }
    ~CRemovalProbe() override { UnregisterWithAll(); }

    void Update() override
    {
        if (m_device.Empty())
        {
            m_deletedWithFolder = QDir(QString::fromStdString(m_folder)).exists() ? 1 : 0;
            return;
        }
        if (m_group->GetState() == Dizid::CGroup::GroupStreamsRemoved && m_camerasGone < 0)
        {
            m_camerasGone = ++m_step;
            m_armedWhenCamerasGo = Alarms().IsOnGuardDevice(m_device->GetLSH());
            m_folderWhenCamerasGo = QDir(QString::fromStdString(m_folder)).exists();
        }
    }

    int m_step = 0;
    int m_camerasGone = -1;
    bool m_armedWhenCamerasGo = true;
    bool m_folderWhenCamerasGo = false;
    int m_deletedWithFolder = -1;

private:
    CHandle<Dizid::CGroup> m_group;
    CHandle<CDevice> m_device;
    std::string m_folder;
};
} // namespace

// RemoveDevice: views see the row go while the device still exists and is still listed; then
// the device is disarmed, its cameras leave the groups, its thumbnail folder goes, and last the
// core deletes it.
TEST_F(DeviceModelTest, RemoveDeviceRunsItsStepsInOrder)
{
    AddDevice("kept", 1);
    const CHandle<CDevice> device = AddDevice("removed", 2);
    const CHandle<Dizid::CGroup> group = AddGroup("Hall", ChannelsOf(device));
    ASSERT_FALSE(Alarms().OnGuardDevice(Dizid::DeviceGuardTarget(device)).Empty());
    const std::string folder = PictureFolder(device);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    QFile picture(QString::fromStdString(folder + "/1.jpg"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();

    DeviceModel model;
    auto checker = CheckModel(model);
    CRemovalProbe probe(group, device, folder);
    bool seenBeforeDelete = false;
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &model,
                     [&](const QModelIndex&, int first, int)
                     {
                         seenBeforeDelete = first == 1 && !device.Empty() && model.GetDevice(1) == device &&
                                            Alarms().IsOnGuardDevice(device->GetLSH()) &&
                                            StreamsOf(group).size() == 2u;
                     });

    EXPECT_TRUE(model.RemoveDevice(1));
    EXPECT_TRUE(seenBeforeDelete) << "views are told first, with the device still whole";
    EXPECT_EQ(probe.m_camerasGone, 1) << "the cameras went before the device";
    EXPECT_FALSE(probe.m_armedWhenCamerasGo) << "disarmed before the cameras went";
    EXPECT_TRUE(probe.m_folderWhenCamerasGo) << "the folder went after the cameras";
    EXPECT_EQ(probe.m_deletedWithFolder, 0) << "the folder was gone when the core deleted the device";
    EXPECT_TRUE(device.Empty());
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_TRUE(model.GetDevice(1).Empty());
    EXPECT_EQ(Cell(model, 0, 0), "kept");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Device"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_AlarmGuard"), 0);
}

// A device the core deleted already: the row and entry go, the answer is false.
TEST_F(DeviceModelTest, RemovingADeviceGoneFromTheCoreKeepsRowsAndListInStep)
{
    const CHandle<CDevice> device = AddDevice("gone", 1);
    AddDevice("kept", 1);
    DeviceModel model;
    auto checker = CheckModel(model);
    DizidTest::Devices().Delete(device);

    EXPECT_FALSE(model.RemoveDevice(0));
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(Cell(model, 0, 0), "kept");
    EXPECT_FALSE(model.GetDevice(0).Empty());
}
