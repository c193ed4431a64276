// The event search page's alarm-input list against the simulator: the inputs of the group's
// devices follow log-ins and log-outs, renames and the group's removal, and a device that keeps
// notifying on another thread never holds up the operator's change of group or closing the page.
#include "module/InfoMgr/DeviceMgr/SimInfoModelTest.h"

#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/Public/Singleton.h"
#include "support/Pump.h"
#include "support/QtPrint.h"
#include "support/RepeatingCall.h"
#include "support/ResidentWatch.h"
#include "ui/alarms/search/AlarmInputModel.h"
#include "ui/models/GroupModel.h"

#include <QSignalSpy>

#include <set>
#include <thread>

using Dizid::CAlarmIn;
using Dizid::CDevice;
using Dizid::CHandle;
using DizidTest::PumpUntil;

namespace
{
Dizid::CGroupMgr& Groups()
{
    return *Dizid::CSingleton<Dizid::CGroupMgr>::Instance();
}

template <typename Call>
void OnWorker(const Call& call)
{
    std::thread worker(call);
    worker.join();
}

std::vector<CHandle<CAlarmIn>> InputsOf(const CHandle<CDevice>& device)
{
    std::vector<CHandle<CAlarmIn>> inputs;
    device->GetAlarmIns(inputs);
    return inputs;
}

class AlarmInputModelSimTest : public DizidTest::CSimInfoModelTest
{
protected:
    void TearDown() override
    {
        Groups().ClearWithoutDB();
        CSimInfoModelTest::TearDown();
    }

    // The simulated device registered and logged in (on a worker, as the program does).
    CHandle<CDevice> LoggedIn(const std::string& name)
    {
        CHandle<CDevice> device = AddDevice(name);
        bool loggedIn = false;
        if (!device.Empty())
            OnWorker([&] { loggedIn = device->Login(); });
        return loggedIn ? device : CHandle<CDevice>();
    }

    // A group showing every channel of the devices.
    static CHandle<Dizid::CGroup> GroupOf(const std::string& name,
                                          const std::vector<CHandle<CDevice>>& devices)
    {
        CHandle<Dizid::CGroup> group = Groups().CreateGroup(name);
        for (const auto& device : devices)
        {
            std::vector<CHandle<Dizid::CChannel>> channels;
            device->GetAllChannels(channels);
            for (const auto& channel : channels)
                group->CreateStream(channel, 1000);
        }
        return group;
    }

    // The input numbers listed for the device, by its key.
    static std::set<unsigned> ListedInputs(const QStandardItemModel& model, const CHandle<CDevice>& device)
    {
        std::set<unsigned> numbers;
        for (int row = 0; row < model.rowCount(); ++row)
        {
            const QModelIndex index = model.index(row, 0);
            if (index.data(CAlarmInputModel::kDeviceRole).toUInt() == device->GetLSH())
                numbers.insert(index.data(CAlarmInputModel::kInputRole).toUInt());
        }
        return numbers;
    }

    static std::set<unsigned> Numbers(const std::vector<CHandle<CAlarmIn>>& inputs)
    {
        std::set<unsigned> numbers;
        for (const auto& input : inputs)
            numbers.insert(input->GetNumber());
        return numbers;
    }

    static QString NameOfRow(const QStandardItemModel& model, const CHandle<CDevice>& device, unsigned number)
    {
        for (int row = 0; row < model.rowCount(); ++row)
        {
            const QModelIndex index = model.index(row, 0);
            if (index.data(CAlarmInputModel::kDeviceRole).toUInt() == device->GetLSH() &&
                index.data(CAlarmInputModel::kInputRole).toUInt() == number)
                return index.data().toString();
        }
        return QString();
    }
};
} // namespace

// A device that notifies without pause on another thread while the operator switches between two
// groups showing it, then closes the page: each switch leaves the device while its notification
// may be in progress, and must neither wait for it forever nor keep it waiting.
TEST_F(AlarmInputModelSimTest, GroupChangesWhileADeviceNotifies)
{
    const CHandle<CDevice> device = LoggedIn("dvrA");
    ASSERT_FALSE(device.Empty());
    GroupOf("first", {device});
    GroupOf("second", {device});
    CGroupModel groups;
    ASSERT_EQ(groups.rowCount(), 2);

    DizidTest::CRepeatingCall notifier([&] { device->NotifyObservers(CDevice::DeviceRefreshed); });
    // A deadlock never returns to the test: the watch ends the program instead.
    DizidTest::CResidentWatch watch("group changes while a device notifies", 1LL << 34,
                                    std::chrono::seconds(60));
    auto model = std::make_unique<CAlarmInputModel>();
    for (int change = 0; change < 40; ++change)
    {
        EXPECT_TRUE(notifier.WaitForNext()); // each change meets the notifier at work
        EXPECT_TRUE(model->LoadAlarmInfo(&groups, change % 2));
        EXPECT_EQ(ListedInputs(*model, device), Numbers(InputsOf(device)));
    }
    model.reset(); // the page closes
}

// A log-out removes that device's inputs only and says rows went; its next log-in lists them
// again, once; a rename on the device shows in its row alone.
TEST_F(AlarmInputModelSimTest, InputsFollowLogInLogOutAndRenames)
{
    const CHandle<CDevice> first = LoggedIn("dvrA");
    const CHandle<CDevice> second = LoggedIn("dvrB");
    ASSERT_FALSE(first.Empty());
    ASSERT_FALSE(second.Empty());
    const std::set<unsigned> firstInputs = Numbers(InputsOf(first));
    const std::set<unsigned> secondInputs = Numbers(InputsOf(second));
    ASSERT_GE(firstInputs.size(), 2u);
    ASSERT_FALSE(secondInputs.empty());
    GroupOf("site", {first, second});
    CGroupModel groups;
    CAlarmInputModel model;
    QSignalSpy removed(&model, &CAlarmInputModel::SignalAlarmRemoved);
    ASSERT_TRUE(model.LoadAlarmInfo(&groups, 0));
    EXPECT_EQ(ListedInputs(model, first), firstInputs);
    EXPECT_EQ(ListedInputs(model, second), secondInputs);

    OnWorker([&] { first->Logout(); });
    ASSERT_TRUE(PumpUntil([&] { return ListedInputs(model, first).empty(); }));
    EXPECT_EQ(ListedInputs(model, second), secondInputs);
    EXPECT_GE(removed.count(), 1);

    bool loggedIn = false;
    OnWorker([&] { loggedIn = first->Login(); });
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(PumpUntil([&] { return ListedInputs(model, first) == firstInputs; }));
    DizidTest::Pump();
    EXPECT_EQ(model.rowCount(), int(firstInputs.size() + secondInputs.size())) << "listed twice";

    const unsigned renamed = *firstInputs.rbegin();
    const QString untouched = NameOfRow(model, first, *firstInputs.begin());
    const QString otherDevice = NameOfRow(model, second, *secondInputs.begin());
    OnWorker([&] { EXPECT_TRUE(first->SetAlarmInName("Back door", renamed)); });
    ASSERT_TRUE(PumpUntil([&] { return NameOfRow(model, first, renamed) == "Back door"; }))
        << NameOfRow(model, first, renamed);
    EXPECT_EQ(NameOfRow(model, first, *firstInputs.begin()), untouched);
    EXPECT_EQ(NameOfRow(model, second, *secondInputs.begin()), otherDevice);
}

// A device offline when the list loads its group is logged in away from the UI thread, and its
// inputs are listed once the log-in comes.
TEST_F(AlarmInputModelSimTest, AnOfflineDeviceIsLoggedInAndItsInputsListed)
{
    const CHandle<CDevice> device = LoggedIn("dvrA");
    ASSERT_FALSE(device.Empty());
    const std::set<unsigned> inputs = Numbers(InputsOf(device));
    ASSERT_FALSE(inputs.empty());
    OnWorker([&] { device->Logout(); });
    ASSERT_FALSE(device->IsOnline());
    GroupOf("site", {device});
    CGroupModel groups;
    CAlarmInputModel model;
    ASSERT_TRUE(model.LoadAlarmInfo(&groups, 0));
    ASSERT_TRUE(PumpUntil([&] { return ListedInputs(model, device) == inputs; }));
    EXPECT_TRUE(device->IsOnline());
}

// A group removed above the shown one: the list goes on following the shown group (a camera added
// there lists its device).  The shown group removed: the list empties, says so, and a later log-in
// of its device does not bring the removed group's inputs back.
TEST_F(AlarmInputModelSimTest, GroupRemovalsAboveAndOfTheShownGroup)
{
    const CHandle<CDevice> device = LoggedIn("dvrA");
    const CHandle<CDevice> added = LoggedIn("dvrB");
    ASSERT_FALSE(device.Empty());
    ASSERT_FALSE(added.Empty());
    const CHandle<Dizid::CGroup> above = GroupOf("above", {});
    const CHandle<Dizid::CGroup> group = GroupOf("site", {device});
    CGroupModel groups;
    CAlarmInputModel model;
    QSignalSpy removed(&model, &CAlarmInputModel::SignalAlarmRemoved);
    ASSERT_TRUE(model.LoadAlarmInfo(&groups, 1));
    ASSERT_GT(model.rowCount(), 0);

    groups.DeleteGroup(above);
    EXPECT_EQ(removed.count(), 0);
    std::vector<CHandle<Dizid::CChannel>> channels;
    added->GetAllChannels(channels);
    ASSERT_FALSE(channels.empty());
    ASSERT_FALSE(group->CreateStream(channels.front(), 1000).Empty());
    EXPECT_TRUE(PumpUntil([&] { return ListedInputs(model, added) == Numbers(InputsOf(added)); }));

    groups.DeleteGroup(group);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(removed.count(), 1);

    OnWorker([&] { device->Logout(); });
    bool loggedIn = false;
    OnWorker([&] { loggedIn = device->Login(); });
    ASSERT_TRUE(loggedIn);
    DizidTest::Pump();
    EXPECT_EQ(model.rowCount(), 0);
}

// HasAlarmIn: the inputs of a listed device that is logged in, not those of a device outside the
// group, nor any once the device logged out or the list was cleared.
TEST_F(AlarmInputModelSimTest, HasAlarmInAnswersForListedDevicesOnly)
{
    const CHandle<CDevice> listed = LoggedIn("dvrA");
    const CHandle<CDevice> outside = LoggedIn("dvrB");
    ASSERT_FALSE(listed.Empty());
    ASSERT_FALSE(outside.Empty());
    GroupOf("site", {listed});
    CGroupModel groups;
    CAlarmInputModel model;
    ASSERT_TRUE(model.LoadAlarmInfo(&groups, 0));
    ASSERT_FALSE(model.LoadAlarmInfo(&groups, -1));

    for (const auto& input : InputsOf(listed))
        EXPECT_TRUE(model.HasAlarmIn(input)) << input->GetNumber();
    for (const auto& input : InputsOf(outside))
        EXPECT_FALSE(model.HasAlarmIn(input)) << input->GetNumber();
    EXPECT_FALSE(model.HasAlarmIn(CHandle<CAlarmIn>()));

    const std::vector<CHandle<CAlarmIn>> before = InputsOf(listed);
    OnWorker([&] { listed->Logout(); });
    for (const auto& input : before)
        EXPECT_FALSE(model.HasAlarmIn(input));
    bool loggedIn = false;
    OnWorker([&] { loggedIn = listed->Login(); });
    ASSERT_TRUE(loggedIn);
    ASSERT_FALSE(InputsOf(listed).empty());
    model.Clear();
    for (const auto& input : InputsOf(listed))
        EXPECT_FALSE(model.HasAlarmIn(input));
}
