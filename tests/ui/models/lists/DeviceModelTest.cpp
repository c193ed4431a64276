// The device list over the real core on a fresh database: rows in core order with their sort
// keys, notifications from worker threads applied on the UI thread, the edges of the lookups,
// the records for pages, and the deletion of a device step by step.
#include "ListsFixture.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/Alarm/Core/Neighbours/InfoModelAlarmSources.h"
#include "module/InfoMgr/GroupMgr/GroupModelTest.h"
#include "ui/models/lists/DeviceModel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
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
    static bool Marker(const QAbstractItemModel& model, int row)
    {
        return model.index(row, 0).data(qDizid::RoleChangeMarker).toBool();
    }
    std::string PictureFolder(const CHandle<CDevice>& device)
    {
        return Database().Dir() + "ChannelPicture/" + std::to_string(device->GetLSH());
    }
};
} // namespace

// The rows follow the core's order; each header is left and vertically centred; the address
// column sorts IPv4 addresses by their three-digit form and other addresses by themselves.
TEST_F(DeviceModelTest, ListsTheCoreDevicesWithAddressSortKeys)
{
    const struct
    {
        const char* name;
        const char* address;
        bool byIP;
        const char* key;
    } devices[] = {{"hq", "10.1.2.30", true, "010.001.002.030"},
                   {"yard", "192.168.100.7", true, "192.168.100.007"},
                   {"gate", "gate-camera.example", false, "gate-camera.example"}};
    for (const auto& d : devices)
    {
        const CHandle<CDevice> made =
            d.byIP
                ? DizidTest::Devices().CreateDeviceByIP(d.name, d.address, 8000, "admin", "pw", "")
                : DizidTest::Devices().CreateDeviceByCommonDomain(d.name, d.address, 8000, "admin", "pw", "");
        ASSERT_FALSE(made.Empty()) << d.name;
    }
    DeviceModel model;
    auto checker = CheckModel(model);
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_EQ(model.columnCount(), 3);
    const char* headers[] = {"Nick Name", "IP", "Device Serial"};
    for (int column = 0; column < 3; ++column)
    {
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), headers[column]);
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    }
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_EQ(Cell(model, row, 0), devices[row].name);
        EXPECT_EQ(Cell(model, row, 1), devices[row].address);
        EXPECT_EQ(Cell(model, row, 1, qDizid::RoleAddressSortKey), devices[row].key);
        EXPECT_EQ(Cell(model, row, 2), "") << "no serial before the first log-in";
        EXPECT_FALSE(model.flags(model.index(row, 0)) & Qt::ItemIsEditable);
    }
}

// Log-in, log-out and refresh notified on a worker reach the rows on the UI thread: the log-in
// rewrites the row and emits DeviceLogin, each of the three flips the marker; states 2, 4, 5 and 7
// change nothing.
TEST_F(DeviceModelTest, ForwardsLogInLogOutAndRefreshFromAWorker)
{
    AddDevice("front", 1);
    const CHandle<CDevice> back = AddDevice("back", 1);
    DeviceModel model;
    auto checker = CheckModel(model);
    CChangeWatch watch(model);
    QSignalSpy logins(&model, &DeviceModel::DeviceLogin);

    for (auto state : {CDevice::DeviceLoggingOut, CDevice::DeviceChannelsAdded,
                       CDevice::DeviceChannelsRemoved, CDevice::DeviceAlarmInRenamed, CDevice::DeviceLoggedIn,
                       CDevice::DeviceLoggedOut, CDevice::DeviceRefreshed})
        NotifyFromWorker(back, state);
    EXPECT_EQ(watch.m_markerFlips, 0) << "nothing changes before the UI thread takes its events";
    ASSERT_TRUE(PumpUntil([&] { return watch.m_markerFlips == 3; })) << watch.m_markerFlips;
    QCoreApplication::processEvents();
    EXPECT_EQ(watch.m_markerFlips, 3);
    EXPECT_EQ(watch.m_lastFlippedRow, 1);
    EXPECT_EQ(logins.count(), 1);
    EXPECT_TRUE(Marker(model, 1)) << "false, true, false, true";
    EXPECT_FALSE(Marker(model, 0));
}

// A device deleted from the core behind the model's back does not stop the walk: a later
// device's notification still arrives.
TEST_F(DeviceModelTest, ADeviceGoneFromTheCoreDoesNotHideLaterOnes)
{
    const CHandle<CDevice> first = AddDevice("first", 1);
    const CHandle<CDevice> second = AddDevice("second", 1);
    DeviceModel model;
    auto checker = CheckModel(model);
    CChangeWatch watch(model);
    DizidTest::Devices().Delete(first);
    ASSERT_TRUE(model.GetDevice(0).Empty());

    NotifyFromWorker(second, CDevice::DeviceLoggedOut);
    ASSERT_TRUE(PumpUntil([&] { return watch.m_markerFlips == 1; })) << watch.m_markerFlips;
    EXPECT_EQ(watch.m_lastFlippedRow, 1);
    tagDevInfo info;
    EXPECT_FALSE(model.GetDeviceInfo(0, &info));
    EXPECT_TRUE(model.GetDeviceInfo(1, &info));
}

// The lookups at and beyond the ends of the list; a device added twice has two rows.
TEST_F(DeviceModelTest, LookupsAtTheEdges)
{
    const CHandle<CDevice> listed = AddDevice("listed", 1);
    DeviceModel model;
    auto checker = CheckModel(model);
    const CHandle<CDevice> unlisted = AddDevice("unlisted", 1);

    EXPECT_TRUE(model.GetDevice(-1).Empty());
    EXPECT_TRUE(model.GetDevice(1).Empty());
    EXPECT_TRUE(model.GetDevice(QModelIndex()).Empty());
    EXPECT_TRUE(model.GetDevice(model.index(0, 2)) == listed);
    EXPECT_EQ(model.GetDeviceRowIndex(unlisted), -1);
    EXPECT_FALSE(model.ModifyDevice(unlisted));
    EXPECT_FALSE(model.RemoveDevice(1));
    EXPECT_FALSE(model.RemoveDevice(-1));
    EXPECT_EQ(model.rowCount(), 1);

    EXPECT_TRUE(model.AddDevice(unlisted));
    EXPECT_TRUE(model.AddDevice(unlisted));
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.GetDeviceRowIndex(unlisted), 1);
    EXPECT_TRUE(model.GetDevice(2) == unlisted);
}

// A batch-add worker hands AddDevice over without waiting for the UI thread; the row appears
// when the UI thread takes its events, and the new device is observed from then on.
TEST_F(DeviceModelTest, AddDeviceFromAWorkerNeverWaits)
{
    DeviceModel model;
    auto checker = CheckModel(model);
    CChangeWatch watch(model);
    const CHandle<CDevice> device = AddDevice("added", 1);
    std::atomic<bool> answered{false};
    std::thread worker([&] { answered = model.AddDevice(device); });
    worker.join(); // the UI thread took no event meanwhile
    EXPECT_TRUE(answered);
    EXPECT_EQ(model.rowCount(), 0);
    ASSERT_TRUE(PumpUntil([&] { return model.rowCount() == 1; })) << model.rowCount();
    EXPECT_EQ(Cell(model, 0, 0), "added");

    NotifyFromWorker(device, CDevice::DeviceLoggedOut);
    ASSERT_TRUE(PumpUntil([&] { return watch.m_markerFlips == 1; })) << watch.m_markerFlips;
}

// The page records hold long texts whole and no password; the camera records of the enabled
// channels are appended to what the list held.
TEST_F(DeviceModelTest, DeviceInfoKeepsLongTextsAndListsEnabledChannels)
{
    const std::string host = "a-thirty-character-host.example";          // 31
    const std::string user = "operator-with-a-name-of-forty-characters"; // 40
    const std::string password = "a-25-character-password!!";
    const CHandle<CDevice> device = DizidTest::Devices().CreateDeviceByCommonDomain(
        "a nick name that is quite a bit longer than usual", host, 8123, user, password, "");
    ASSERT_FALSE(device.Empty());
    ASSERT_TRUE(device->SetOfflineChannels(3, 0));
    std::vector<CHandle<Dizid::CChannel>> channels;
    device->GetAllChannels(channels);
    ASSERT_EQ(channels.size(), 3u);
    channels[0]->Enable();
    channels[2]->Enable();
    channels[2]->SetPicturePath("/pictures/yard.jpg");
    DeviceModel model;

    tagDevInfo info;
    ASSERT_TRUE(model.GetDeviceInfo(0, &info));
    EXPECT_EQ(info.name, "a nick name that is quite a bit longer than usual");
    EXPECT_EQ(info.address, host);
    EXPECT_EQ(info.userName, user);
    EXPECT_EQ(info.port, 8123);
    EXPECT_TRUE(info.device.Empty()) << "only the three-argument form sets the device";
    EXPECT_EQ(device->GetData().UserPwd, password) << "the password stays in the core, whole";

    QList<tagCamraInfo> cameras{tagCamraInfo()};
    ASSERT_TRUE(model.GetDeviceInfo(0, &info, cameras));
    EXPECT_TRUE(info.device == device);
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
