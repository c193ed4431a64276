// The device, NVR and event models against the simulator: log-ins on worker threads refresh the
// serial shown, and a real daily time synchronisation fills the event list and the operation log.
#include "ListsFixture.h"

#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/InfoMgr/DeviceMgr/SimInfoModelTest.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/SyncTimeMgr/SyncTimeMgr.h"
#include "ui/models/lists/DeviceModel.h"
#include "ui/models/lists/EventModel.h"
#include "ui/models/lists/NVRModel.h"
#include "ui/shell/services/BusinessInterfaceMgr.h"

#include <QSignalSpy>
#include <QTest>

using namespace ListsTest;
using Dizid::CHandle;
using Dizid::CSingleton;

namespace
{
class ListsSimTest : public DizidTest::CSimInfoModelTest
{
protected:
    static QString Cell(const QAbstractItemModel& model, int row, int column)
    {
        return model.index(row, column).data().toString();
    }
    // A device kept without a log-in, as a batch add with a wrong password leaves it.
    static CHandle<Dizid::CDevice> KeptWithAWrongPassword(const std::string& name)
    {
        const auto& endpoint = Endpoint(name);
        return DizidTest::Devices().CreateDeviceByIP(name, endpoint.address, endpoint.port, "admin",
                                                     "wrong-password", "");
    }
    // On a log-in worker.
    static bool MendPasswordAndLogIn(const CHandle<Dizid::CDevice>& device, const std::string& name)
    {
        const auto& endpoint = Endpoint(name);
        return device->ModifyInIPMode(name, endpoint.address, endpoint.port, "admin", Password(name), "") &&
               device->Login();
    }
    template <typename Call>
    static void OnWorker(const Call& call)
    {
        std::thread worker(call);
        worker.join();
    }
};
} // namespace

// The log-in made by a log-in worker stores the serial the device reports; the row shows it,
// DeviceLogin is emitted and the marker flips, all on the UI thread; the enabled channels are
// then offered to pages.  The log-out flips the marker again.
TEST_F(ListsSimTest, DeviceLogInOnAWorkerRefreshesTheSerial)
{
    const CHandle<Dizid::CDevice> device = AddDevice("dvrA");
    ASSERT_FALSE(device.Empty());
    DeviceModel model;
    auto checker = CheckModel(model);
    CChangeWatch watch(model);
    QSignalSpy logins(&model, &DeviceModel::DeviceLogin);
    ASSERT_EQ(Cell(model, 0, 2), "");

    bool loggedIn = false;
    OnWorker([&] { loggedIn = device->Login(); });
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(
        PumpUntil([&] { return Cell(model, 0, 2) == QString::fromStdString(Endpoint("dvrA").serial); }))
        << Cell(model, 0, 2);
    ASSERT_TRUE(PumpUntil([&] { return watch.m_markerFlips == 1; })) << watch.m_markerFlips;
    EXPECT_EQ(logins.count(), 1);
    tagDevInfo info;
    QList<tagCamraInfo> cameras;
    ASSERT_TRUE(model.GetDeviceInfo(0, &info, cameras));
    EXPECT_FALSE(cameras.isEmpty());
    EXPECT_EQ(info.address, Endpoint("dvrA").address);

    OnWorker([&] { device->Logout(); });
    ASSERT_TRUE(PumpUntil([&] { return watch.m_markerFlips == 2; })) << watch.m_markerFlips;
    EXPECT_EQ(logins.count(), 1);
}

// Each row says in words whether its device is logged in and what kind it is; a log-in and a
// log-out on a worker rewrite the state, and the kind learnt at the log-in stays.
TEST_F(ListsSimTest, DeviceRowsShowTheirStateAndKindAsWords)
{
    constexpr int kState = 3, kKind = 4;
    const CHandle<Dizid::CDevice> recorder = AddDevice("dvrA");
    const CHandle<Dizid::CDevice> camera = AddDevice("ipc1");
    ASSERT_FALSE(recorder.Empty());
    ASSERT_FALSE(camera.Empty());
    DeviceModel model;
    auto checker = CheckModel(model);
    ASSERT_EQ(model.columnCount(), 5);
    EXPECT_EQ(model.headerData(kState, Qt::Horizontal).toString(), "State");
    EXPECT_EQ(model.headerData(kKind, Qt::Horizontal).toString(), "Device Type");
    for (int row : {0, 1})
    {
        EXPECT_EQ(Cell(model, row, kState), "Offline");
        EXPECT_EQ(Cell(model, row, kKind), "Not known yet");
    }

    OnWorker(
        [&]
        {
            ASSERT_TRUE(recorder->Login());
            ASSERT_TRUE(camera->Login());
        });
    ASSERT_TRUE(
        PumpUntil([&] { return Cell(model, 0, kState) == "Online" && Cell(model, 1, kState) == "Online"; }))
        << Cell(model, 0, kState).toStdString() << " " << Cell(model, 1, kState).toStdString();
    EXPECT_EQ(Cell(model, 0, kKind), "DVR");
    EXPECT_EQ(Cell(model, 1, kKind), "IP Camera");

    OnWorker([&] { recorder->Logout(); });
    ASSERT_TRUE(PumpUntil([&] { return Cell(model, 0, kState) == "Offline"; }))
        << Cell(model, 0, kState).toStdString();
    EXPECT_EQ(Cell(model, 0, kKind), "DVR");
    EXPECT_EQ(Cell(model, 1, kState), "Online");
}

// A device kept without a log-in (a batch add with a wrong password) has no serial yet; once its
// password is mended, the serial its first log-in reads is stored and shown.
TEST_F(ListsSimTest, AKeptDeviceGetsItsSerialAtItsFirstLogIn)
{
    const CHandle<Dizid::CDevice> device = KeptWithAWrongPassword("dvrB");
    ASSERT_FALSE(device.Empty());
    DeviceModel model;
    auto checker = CheckModel(model);
    bool loggedIn = true;
    OnWorker([&] { loggedIn = device->Login(); });
    ASSERT_FALSE(loggedIn);
    EXPECT_EQ(Cell(model, 0, 2), "");

    OnWorker([&] { loggedIn = MendPasswordAndLogIn(device, "dvrB"); });
    ASSERT_TRUE(loggedIn);
    const std::string& serial = Endpoint("dvrB").serial;
    ASSERT_TRUE(PumpUntil([&] { return Cell(model, 0, 2) == QString::fromStdString(serial); }))
        << Cell(model, 0, 2).toStdString();
    Dizid::tagDeviceData stored;
    ASSERT_TRUE(Dizid::CDeviceDataProcess::SelectByLSH(stored, device->GetLSH()));
    EXPECT_EQ(std::string(stored.Identifier), serial);
}

// A log-in failure told to the operator stands until its device logs in, however it does: here
// the list logs it in again after its password was mended, with no preview started.  Another
// device's failure stays.
TEST_F(ListsSimTest, ALogInWithdrawsTheDevicesToldLogInFailure)
{
    const CHandle<Dizid::CDevice> device = KeptWithAWrongPassword("dvrB");
    ASSERT_FALSE(device.Empty());
    CBusinessInterfaceMgr notices;
    QSignalSpy withdrawn(&notices, &CBusinessInterfaceMgr::SignalWithdrawInformation);
    DeviceModel model;
    bool loggedIn = true;
    OnWorker([&] { loggedIn = device->Login(); });
    ASSERT_FALSE(loggedIn);
    const QString failure("dvrB login failed. The user name or password is wrong.");
    notices.ShowLoginFailure(device->GetLSH(), failure, nullptr);
    notices.ShowLoginFailure(device->GetLSH() + 1, "other login failed.", nullptr);

    OnWorker([&] { loggedIn = MendPasswordAndLogIn(device, "dvrB"); });
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(PumpUntil([&] { return withdrawn.count() == 1; })) << withdrawn.count();
    EXPECT_EQ(withdrawn.at(0).at(0).toString(), failure);

    // Once withdrawn it is forgotten: the next log-in has nothing left to withdraw.
    OnWorker([&] { device->Logout(); });
    OnWorker([&] { loggedIn = device->Login(); });
    ASSERT_TRUE(loggedIn);
    QSignalSpy logins(&model, &DeviceModel::DeviceLogin);
    ASSERT_TRUE(PumpUntil([&] { return logins.count() == 1; })) << logins.count();
    EXPECT_EQ(withdrawn.count(), 1);
}

// The same for an NVR.
TEST_F(ListsSimTest, NVRLogInOnAWorkerRefreshesTheSerial)
{
    const CHandle<Dizid::CNVR> nvr = AddNVR("nvr1");
    ASSERT_FALSE(nvr.Empty());
    NVRModel model;
    auto checker = CheckModel(model);
    CChangeWatch watch(model);
    bool loggedIn = false;
    OnWorker([&] { loggedIn = nvr->Login(); });
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(
        PumpUntil([&] { return Cell(model, 0, 2) == QString::fromStdString(Endpoint("nvr1").serial); }))
        << Cell(model, 0, 2);
    ASSERT_TRUE(PumpUntil([&] { return watch.m_markerFlips == 1; })) << watch.m_markerFlips;
    tagNVRInfo info;
    ASSERT_TRUE(model.GetNVRInfo(0, &info));
    EXPECT_EQ(info.serial, Endpoint("nvr1").serial);
    OnWorker([&] { nvr->Logout(); });
    ASSERT_TRUE(PumpUntil([&] { return watch.m_markerFlips == 2; })) << watch.m_markerFlips;
}

// A pass that sets two devices' clocks and fails on a third: three rows, the successes first in
// list order, and one operation-log row of type 500 per success, for the logged-in user.
TEST_F(ListsSimTest, TimeSynchronisationFillsTheEventList)
{
    auto& settings = *CSingleton<Dizid::CSystemCfgMgr>::Instance();
    auto& users = *CSingleton<Dizid::CUserMgr>::Instance();
    auto& sync = *CSingleton<Dizid::CSyncTimeMgr>::Instance();
    settings.InitSystemMgr();
    users.InitUserMgr();
    ASSERT_NE(users.RegisterSuperAdmin("root", "rootpw"), nullptr); // and logged in
    const CHandle<Dizid::CDevice> first = AddDevice("dvrA");
    const CHandle<Dizid::CDevice> second = AddDevice("dvrB");
    ASSERT_FALSE(AddDevice("dvrC").Empty());
    bool loggedIn = false;
    OnWorker([&] { loggedIn = first->Login() && second->Login(); });
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(settings.GetSystemCfg()->SetSyncTime("12:00:00"));
    std::time_t now = 0;
    sync.SetClock([&now] { return now; });
    std::tm noon{};
    noon.tm_year = 2025 - 1900;
    noon.tm_mon = 6;
    noon.tm_mday = 1;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    now = std::mktime(&noon) - 1;
    // The sync manager's steps run on its own thread in the program.
    OnWorker(
        [&] { sync.CheckOnce(); }); // a noon missed since an earlier test fires here, before the model exists

    CEventModel model;
    now += 2;
    bool fired = false;
    OnWorker([&] { fired = sync.CheckOnce(); });
    EXPECT_TRUE(fired);
    ASSERT_TRUE(PumpUntil([&] { return model.rowCount() == 3; })) << model.rowCount();
    EXPECT_EQ(Cell(model, 2, 1), "Device dvrA synchronize time Successful.");
    EXPECT_EQ(Cell(model, 1, 1), "Device dvrB synchronize time Successful.");
    EXPECT_EQ(Cell(model, 0, 1), "Device dvrC synchronize time failed.");

    sync.SetClock(nullptr);
    CSingleton<Dizid::CLocalLogMgr>::Instance()->UninitLocalLogMgr();
    const std::string rootKey = std::to_string(users.FindUserByName("root")->GetLSH());
    EXPECT_EQ(DizidTest::Column(Database(), "SELECT DeviceLSH FROM TLog_Operation WHERE LogType = 500 "
                                            "AND CurrentUserLSH = " +
                                                rootKey + " ORDER BY LSH"),
              (std::vector<std::string>{std::to_string(first->GetLSH()), std::to_string(second->GetLSH())}));
    users.UninitUserMgr();
    settings.UninitSystemMgr();
}
