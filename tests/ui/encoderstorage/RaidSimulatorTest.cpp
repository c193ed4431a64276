// The RAID changes against the simulator's x86 recorder (nvr199: a RAID adapter and eight disks
// of 3815447 MB), through the SDK and through the array creation dialog.
#include "FakeRaidSdk.h"

#include "module/InfoMgr/CapabilitySet/Documents/RAID.h"
#include "ui/encoderconfig/storage/CreateArrayDlg.h"
#include "ui/encoderconfig/storage/RaidConfigDlg.h"
#include "ui/widgets/views/view/TableView.h"

#include "support/DevSimTestSuite.h"
#include "support/Pump.h"
#include "support/QtPrint.h"
#include "support/UiThreadWatch.h"
#include "support/WaitFor.h"

#include "ui_RaidConfigDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace
{
using Dizid::Test::CDevSimLoginSuite;
using Dizid::Test::tagCapabilitySite;

constexpr int64_t kDiskKB = 3815447LL * 1024;
constexpr const char* kRaidDevice = "nvr199";

// The tests of the SDK alone run off the UI thread and the fixture's reads leave it, so that the
// UI-thread watch reports only the dialogs' own device calls.
class RaidSimulatorTest : public CDevSimLoginSuite<tagCapabilitySite>
{
protected:
    void TearDown() override
    {
        // Each test starts from free disks: the arrays it made go again.
        if (m_login >= 0)
        {
            EXPECT_EQ(Sim().Command("longop nvr199 all done"), "ok");
            tagDEZ_ARRAY_LIST arrays = Arrays();
            for (uint32_t i = 0; i < arrays.count; ++i)
                EXPECT_TRUE(DizidTest::OffUiThread(
                    [&] { return DEZ_DelArray(m_login, arrays.entries[i].arrayNumber); }));
            const tagDEZ_PHY_DISK_LIST disks = Disks();
            for (uint32_t i = 0; i < disks.count; ++i)
            {
                if (disks.entries[i].diskType == 1)
                {
                    EXPECT_TRUE(SetSpare(disks.entries[i].diskNumber, 0));
                }
                if (disks.entries[i].diskStatus != 0)
                {
                    EXPECT_EQ(
                        Sim().Command("raid nvr199 heal " + std::to_string(disks.entries[i].diskNumber)),
                        "ok");
                }
            }
        }
        CDevSimLoginSuite<tagCapabilitySite>::TearDown();
    }

    void LogIn() { m_login = LoggedIn(kRaidDevice); }

    tagDEZ_PHY_DISK_LIST Disks() const
    {
        tagDEZ_PHY_DISK_LIST list{};
        list.size = sizeof list;
        EXPECT_TRUE(DizidTest::OffUiThread([&] { return DEZ_GetPDList(m_login, &list); }));
        return list;
    }

    tagDEZ_ARRAY_LIST Arrays() const
    {
        tagDEZ_ARRAY_LIST list{};
        list.size = sizeof list;
        EXPECT_TRUE(DizidTest::OffUiThread([&] { return DEZ_GetArrayList(m_login, &list); }));
        return list;
    }

    static tagDEZ_OPER_ARRAY_INFO Planned(uint8_t level, std::vector<uint16_t> disks, const char* name)
    {
        tagDEZ_OPER_ARRAY_INFO request{};
        request.level = level;
        request.diskCount = static_cast<uint8_t>(disks.size());
        std::copy(disks.begin(), disks.end(), request.diskNumbers);
        std::strncpy(request.arrayName, name, sizeof request.arrayName);
        return request;
    }

    bool SetSpare(uint16_t disk, uint8_t type, uint16_t array = 0) const
    {
        SpareDiskRequest request;
        std::memset(&request, 0, sizeof request);
        request.diskNumber = disk;
        request.arrayNumber = array;
        request.spareType = type;
        return DizidTest::OffUiThread([&] { return DEZ_SetSpareDisk(m_login, &request); }) != DEZ_FALSE;
    }

    int m_login = -1;
};

// The capacity of a level over its disks, and the disk counts a level cannot be made of.
TEST_F(RaidSimulatorTest, CapacityByLevelAndDiskCount)
{
    DizidTest::OffUiThread(
        [&]
        {
            LogIn();
            const struct
            {
                uint8_t level;
                std::vector<uint16_t> disks;
                int64_t expectedKB; // -1: refused
            } cases[] = {
                {5, {0, 1, 2}, 2 * kDiskKB},
                {1, {0, 1, 2, 3}, 4 * kDiskKB},
                {2, {0, 1}, kDiskKB},
                {3, {0, 1, 2, 3}, 2 * kDiskKB},
                {6, {0, 1, 2, 3}, 2 * kDiskKB},
                {8, {3}, kDiskKB},
                {2, {0, 1, 2}, -1},
                {5, {0, 1}, -1},
                {9, {0, 1, 2, 3}, -1},
                {5, {0, 0, 1}, -1},
                {5, {0, 1, 9}, -1},
                {12, {0, 1, 2}, -1},
            };
            for (const auto& c : cases)
            {
                const tagDEZ_OPER_ARRAY_INFO request = Planned(c.level, c.disks, "plan");
                int64_t size = -5;
                const bool computed = DEZ_CalcArraySize(m_login, &request, &size);
                EXPECT_EQ(computed, c.expectedKB >= 0) << int(c.level) << " over " << c.disks.size();
                if (computed)
                    EXPECT_EQ(size, c.expectedKB) << int(c.level);
                else
                    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_OPERATION));
            }
        });
}

// A created array holds its disks until it is deleted; its disks cannot serve twice.
TEST_F(RaidSimulatorTest, CreateAndDeleteAnArray)
{
    DizidTest::OffUiThread(
        [&]
        {
            LogIn();
            const tagDEZ_OPER_ARRAY_INFO request = Planned(5, {0, 1, 3}, "vault");
            ASSERT_TRUE(DEZ_CreateArray(m_login, &request)) << DEZ_GetLastError();
            const tagDEZ_ARRAY_LIST arrays = Arrays();
            ASSERT_EQ(arrays.count, 1u);
            const tagDEZ_ARRAY_INFO& array = arrays.entries[0];
            EXPECT_EQ(array.raidType, 5);
            EXPECT_EQ(std::string(array.arrayName), "vault");
            EXPECT_EQ(((int64_t(array.capacityHigh) << 32) | array.capacityLow), 2 * kDiskKB);
            ASSERT_EQ(array.diskCount, 3);
            EXPECT_EQ(array.diskNumbers[2], 3);
            const tagDEZ_PHY_DISK_LIST disks = Disks();
            EXPECT_EQ(disks.entries[1].diskType, 3);
            EXPECT_EQ(disks.entries[1].arrayNumber, array.arrayNumber);
            EXPECT_EQ(disks.entries[2].arrayNumber, 0xFFFF);

            const tagDEZ_OPER_ARRAY_INFO again = Planned(1, {1, 2}, "again");
            EXPECT_FALSE(DEZ_CreateArray(m_login, &again));
            EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_OPERATION));

            ASSERT_TRUE(DEZ_DelArray(m_login, array.arrayNumber));
            EXPECT_EQ(Arrays().count, 0u);
            EXPECT_EQ(Disks().entries[1].arrayNumber, 0xFFFF);
            EXPECT_FALSE(DEZ_DelArray(m_login, array.arrayNumber));
        });
}

// Global and array spares are set on free disks only and undone again.
TEST_F(RaidSimulatorTest, SparesSetAndUndone)
{
    DizidTest::OffUiThread(
        [&]
        {
            LogIn();
            const tagDEZ_OPER_ARRAY_INFO request = Planned(2, {0, 1}, "mirror");
            ASSERT_TRUE(DEZ_CreateArray(m_login, &request));
            const uint16_t mirror = Arrays().entries[0].arrayNumber;
            ASSERT_TRUE(SetSpare(2, 1, 0xFFFF));
            ASSERT_TRUE(SetSpare(3, 2, mirror));
            EXPECT_FALSE(SetSpare(0, 1, 0xFFFF)) << "a member cannot be a spare";
            tagDEZ_PHY_DISK_LIST disks = Disks();
            EXPECT_EQ(disks.entries[2].diskType, 1);
            EXPECT_EQ(disks.entries[3].diskType, 2);
            tagDEZ_ARRAY_INFO array = Arrays().entries[0];
            ASSERT_EQ(array.spareCount, 1);
            EXPECT_EQ(array.spareNumbers[0], 3);

            ASSERT_TRUE(SetSpare(3, 0));
            EXPECT_EQ(Arrays().entries[0].spareCount, 0);
            disks = Disks();
            EXPECT_EQ(disks.entries[3].diskType, 0);
            EXPECT_EQ(disks.entries[3].arrayNumber, 0xFFFF);
            EXPECT_FALSE(SetSpare(1, 0)) << "a member is no spare to undo";
        });
}

TEST_F(RaidSimulatorTest, ADeviceWithoutAdapterAndARefusal)
{
    DizidTest::OffUiThread(
        [&]
        {
            const int dvr = LoggedIn("dvr194");
            const tagDEZ_OPER_ARRAY_INFO request = Planned(5, {0, 1, 2}, "none");
            EXPECT_FALSE(DEZ_CreateArray(dvr, &request));
            EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_UNSUPPORTED));

            LogIn();
            ASSERT_EQ(Sim().Command("deny nvr199 raid 29"), "ok");
            EXPECT_FALSE(DEZ_CreateArray(m_login, &request));
            EXPECT_EQ(DEZ_GetLastError(), 29u);
            ASSERT_EQ(Sim().Command("deny nvr199 raid off"), "ok");
        });
}

// The one-key set-up rises to 100 and builds a RAID5 of the free disks under its name; an
// abnormal end reads 400 and builds nothing.
TEST_F(RaidSimulatorTest, OneKeySetUp)
{
    DizidTest::OffUiThread(
        [&]
        {
            LogIn();
            ASSERT_EQ(Sim().Command("longop nvr199 time 300"), "ok");
            char name[DEZ_FASTCONFIG_NAME_BYTES] = "quick";
            const int handle = DEZ_RaidFastConfig(m_login, name);
            ASSERT_GE(handle, 0) << DEZ_GetLastError();
            int state = -1;
            ASSERT_TRUE(DEZ_FastConfigProcess(handle, &state));
            EXPECT_LT(state, DEZ_FASTCONFIG_DONE);
            ASSERT_TRUE(
                DizidTest::WaitFor([&] { return DEZ_FastConfigProcess(handle, &state) && state >= 100; }));
            EXPECT_EQ(state, DEZ_FASTCONFIG_DONE);
            EXPECT_TRUE(DEZ_CloseFastConfig(handle));
            EXPECT_FALSE(DEZ_FastConfigProcess(handle, &state));
            const tagDEZ_ARRAY_LIST arrays = Arrays();
            ASSERT_EQ(arrays.count, 1u);
            EXPECT_EQ(std::string(arrays.entries[0].arrayName), "quick");
            EXPECT_EQ(arrays.entries[0].raidType, 5);
            EXPECT_EQ(arrays.entries[0].diskCount, 8);

            EXPECT_LT(DEZ_RaidFastConfig(m_login, name), 0) << "no free disk is left";
            ASSERT_TRUE(DEZ_DelArray(m_login, arrays.entries[0].arrayNumber));
            ASSERT_EQ(Sim().Command("longop nvr199 raidfastconfig failed"), "ok");
            const int failing = DEZ_RaidFastConfig(m_login, name);
            ASSERT_GE(failing, 0);
            ASSERT_TRUE(
                DizidTest::WaitFor([&] { return DEZ_FastConfigProcess(failing, &state) && state >= 100; }));
            EXPECT_EQ(state, DEZ_FASTCONFIG_ABNORMAL);
            EXPECT_TRUE(DEZ_CloseFastConfig(failing));
            EXPECT_EQ(Arrays().count, 0u);
            ASSERT_EQ(Sim().Command("longop nvr199 raidfastconfig done"), "ok");
        });
}

// The user's path: a RAID5 of three free disks shows its capacity before Confirm, is created and
// reads back from the device, and the dialog stays for a RAID1 of two of the disks left; the window
// never waits on the device meanwhile (the UI-thread watch fails the test otherwise).
TEST_F(RaidSimulatorTest, TheDialogCreatesARaid5)
{
    LogIn();
    const tagDEZ_PHY_DISK_LIST disks = Disks();
    CCreateArrayDlg dialog(m_login, 0x1FF, &disks, nullptr, nullptr);
    dialog.SetDeviceRight([] { return true; });
    dialog.show();
    dialog.findChild<QLineEdit*>("m_pNameEdit")->setText("store");
    dialog.findChild<QComboBox*>("m_pTypeCmb")->setCurrentIndex(2);
    auto* table = dialog.findChild<CTableView*>("m_pDiskList");
    ASSERT_EQ(table->GetRowCount(), 8);
    for (int row = 0; row < 3; ++row)
        table->model()->setData(table->model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    auto* capacity = dialog.findChild<QLabel*>("m_pCapacityLabel");
    const QString expected = QString::number(2 * kDiskKB / 1048576);
    EXPECT_TRUE(DizidTest::PumpUntil([&] { return capacity->text() == expected; })) << capacity->text();

    QMetaObject::invokeMethod(&dialog, "OnOK");
    EXPECT_TRUE(DizidTest::PumpUntil([&] { return table->GetRowCount() == 5; }))
        << "the disks read again: " << table->GetRowCount();
    EXPECT_TRUE(dialog.isVisible()) << "open for the next array";
    const tagDEZ_ARRAY_LIST arrays = Arrays();
    ASSERT_EQ(arrays.count, 1u);
    EXPECT_EQ(arrays.entries[0].raidType, 5);
    EXPECT_EQ(std::string(arrays.entries[0].arrayName), "store");
    EXPECT_EQ(arrays.entries[0].diskCount, 3);

    // A second array from what is left, in the same dialog.
    dialog.findChild<QLineEdit*>("m_pNameEdit")->setText("mirror");
    dialog.findChild<QComboBox*>("m_pTypeCmb")->setCurrentIndex(1);
    for (int row = 0; row < 2; ++row)
        table->model()->setData(table->model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    QMetaObject::invokeMethod(&dialog, "OnOK");
    EXPECT_TRUE(DizidTest::PumpUntil([&] { return table->GetRowCount() == 3; })) << table->GetRowCount();
    EXPECT_EQ(Arrays().count, 2u);
}
} // namespace

namespace
{
// The states a rescan or unplug reported, from the SDK's thread.
struct tagScanStates
{
    std::mutex mutex;
    std::vector<unsigned int> states;

    static void Record(int, unsigned int state, void* user)
    {
        auto* self = static_cast<tagScanStates*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->states.push_back(state);
    }

    std::vector<unsigned int> Taken()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return states;
    }
};

// A rescan or unplug reports running once, then its end: done, failed, not supported (4 for a
// rescan, 5 for an unplug), or 4 for an unplug of an array the device lacks.
TEST_F(RaidSimulatorTest, RescanAndUnplugReportThroughTheCallback)
{
    DizidTest::OffUiThread(
        [&]
        {
            LogIn();
            ASSERT_EQ(Sim().Command("longop nvr199 time 300"), "ok");
            const tagDEZ_OPER_ARRAY_INFO request = Planned(2, {0, 1}, "mirror");
            ASSERT_TRUE(DEZ_CreateArray(m_login, &request));
            const int array = Arrays().entries[0].arrayNumber;
            const struct
            {
                const char* end;
                int array; // -1 a rescan
                std::vector<unsigned int> states;
            } cases[] = {
                {"done", -1, {3, 1}},        {"failed", -1, {3, 2}},    {"unsupported", -1, {3, 4}},
                {"done", array, {3, 1}},     {"failed", array, {3, 2}}, {"unsupported", array, {3, 5}},
                {"done", array + 1, {3, 4}},
            };
            for (const auto& c : cases)
            {
                ASSERT_EQ(Sim().Command(std::string("longop nvr199 raidrescan ") + c.end), "ok");
                tagScanStates scan;
                const bool started =
                    c.array < 0 ? DEZ_ScanRaidStart(m_login, &tagScanStates::Record, &scan)
                                : DEZ_RaidPullDiskStart(m_login, c.array, &tagScanStates::Record, &scan);
                ASSERT_TRUE(started) << DEZ_GetLastError();
                ASSERT_TRUE(DizidTest::WaitFor([&] { return scan.Taken().size() == c.states.size(); }))
                    << c.end;
                EXPECT_EQ(scan.Taken(), c.states) << c.end << " on " << c.array;
            }
            ASSERT_EQ(Sim().Command("longop nvr199 raidrescan done"), "ok");
        });
}

// RAID1 migrated to RAID5 over a third disk: the migration runs as the array's task, its
// progress rising, then the array is online.  A member failed on command degrades the array; a
// rebuild puts a free disk in its place (a sound array has nothing to rebuild) and, once its
// task ended, the array is online again.  A task can also end aborted.
TEST_F(RaidSimulatorTest, MigrateAndRebuild)
{
    DizidTest::OffUiThread(
        [&]
        {
            LogIn();
            ASSERT_EQ(Sim().Command("longop nvr199 time 1500"), "ok");
            const tagDEZ_OPER_ARRAY_INFO mirror = Planned(2, {0, 1}, "mirror");
            ASSERT_TRUE(DEZ_CreateArray(m_login, &mirror));
            tagDEZ_OPER_ARRAY_INFO migrate = Planned(5, {2}, "mirror");
            migrate.arrayId = Arrays().entries[0].arrayNumber;
            ASSERT_TRUE(DEZ_MigrateArray(m_login, &migrate)) << DEZ_GetLastError();
            tagDEZ_ARRAY_INFO array = Arrays().entries[0];
            EXPECT_EQ(array.raidType, 5);
            EXPECT_EQ(array.diskCount, 3);
            EXPECT_EQ(((int64_t(array.capacityHigh) << 32) | array.capacityLow), 2 * kDiskKB);
            EXPECT_EQ(array.backgroundTask.taskKind, 32);
            EXPECT_EQ(array.backgroundTask.taskState, 1);
            EXPECT_EQ(Disks().entries[2].diskType, 3);
            EXPECT_FALSE(DEZ_MigrateArray(m_login, &migrate)) << "disk 3 is no longer free";
            std::vector<int> progress;
            ASSERT_TRUE(DizidTest::WaitFor(
                [&]
                {
                    const tagDEZ_BGA_INFO task = Arrays().entries[0].backgroundTask;
                    if (task.taskState == 1 && (progress.empty() || progress.back() != task.taskProgress))
                        progress.push_back(task.taskProgress);
                    return task.taskState == 0;
                }));
            EXPECT_GE(progress.size(), 2u) << "the progress rose while the task ran";
            EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
            EXPECT_EQ(Arrays().entries[0].backgroundTask.taskProgress, 0xFFFF);

            tagDEZ_OPER_ARRAY_INFO rebuild = Planned(5, {3}, "mirror");
            rebuild.arrayId = array.arrayNumber;
            EXPECT_FALSE(DEZ_RebuildArray(m_login, &rebuild)) << "no member failed";
            ASSERT_EQ(Sim().Command("raid nvr199 fail 1"), "ok");
            EXPECT_EQ(Arrays().entries[0].arrayStatus, 3);
            EXPECT_EQ(Disks().entries[1].diskStatus, 1);
            ASSERT_TRUE(DEZ_RebuildArray(m_login, &rebuild)) << DEZ_GetLastError();
            array = Arrays().entries[0];
            EXPECT_EQ(array.raidType, 5);
            ASSERT_EQ(array.diskCount, 3);
            EXPECT_EQ(array.diskNumbers[1], 3) << "the new disk took the failed member's place";
            EXPECT_EQ(array.backgroundTask.taskKind, 1);
            EXPECT_EQ(array.arrayStatus, 3) << "degraded while it rebuilds";
            const tagDEZ_PHY_DISK_LIST disks = Disks();
            EXPECT_EQ(disks.entries[1].arrayNumber, 0xFFFF);
            EXPECT_EQ(disks.entries[3].diskType, 3);
            ASSERT_TRUE(
                DizidTest::WaitFor([&] { return Arrays().entries[0].backgroundTask.taskState == 0; }));
            EXPECT_EQ(Arrays().entries[0].arrayStatus, 0);
            const tagDEZ_OPER_ARRAY_INFO failedDisk = Planned(5, {1}, "mirror");
            EXPECT_FALSE(DEZ_MigrateArray(m_login, &failedDisk)) << "a failed disk joins no array";

            ASSERT_EQ(Sim().Command("longop nvr199 raidtask failed"), "ok");
            migrate = Planned(6, {4}, "mirror");
            migrate.arrayId = array.arrayNumber;
            ASSERT_TRUE(DEZ_MigrateArray(m_login, &migrate)) << DEZ_GetLastError();
            ASSERT_TRUE(
                DizidTest::WaitFor([&] { return Arrays().entries[0].backgroundTask.taskState == 2; }));
            EXPECT_EQ(Arrays().entries[0].backgroundTask.taskProgress, 50);
            EXPECT_EQ(Sim().Command("raid nvr199 fail 99"), "error no disk 99");
        });
}

// The x86 recorder's disks work in RAID mode; another recorder's do not.
TEST_F(RaidSimulatorTest, TheX86RecorderSwitchesItsDisksToRaid)
{
    DizidTest::OffUiThread(
        [&]
        {
            const struct
            {
                const char* device;
                uint8_t raidMode;
            } cases[] = {{"nvr199", 1}, {"nvr202", 0}};
            for (const auto& c : cases)
            {
                const int login = LoggedIn(c.device);
                tagDEZ_DISK_RAID_INFO info{};
                unsigned int returned = 0;
                ASSERT_TRUE(DEZ_GetDVRConfig(login, DEZ_GET_DISK_RAID_INFO, 0, &info, sizeof info, &returned))
                    << c.device;
                EXPECT_EQ(info.size, sizeof info);
                EXPECT_EQ(info.raidMode, c.raidMode) << c.device;
            }
        });
}

// A virtual disk made in an array's free slot takes its space, the rest stays a free slot; an
// oversized one is refused; deleting it frees the space again.
TEST_F(RaidSimulatorTest, AVirtualDiskInTheFreeSlot)
{
    DizidTest::OffUiThread(
        [&]
        {
            LogIn();
            const tagDEZ_OPER_ARRAY_INFO raid5 = Planned(5, {0, 1, 2}, "store");
            ASSERT_TRUE(DEZ_CreateArray(m_login, &raid5));
            const uint16_t arrayNumber = Arrays().entries[0].arrayNumber;
            const auto space = [&]
            {
                auto info = std::make_unique<tagDEZ_ARRAY_SPACE_ALLOC_INFO>();
                EXPECT_TRUE(DEZ_GetArraySpaceAlloc(m_login, arrayNumber, info.get()));
                return info;
            };
            auto free = space();
            ASSERT_EQ(free->slotCount, 1);
            EXPECT_EQ(free->spaceSlots[0].allocated, 0);
            EXPECT_EQ(free->spaceSlots[0].capacityLow, static_cast<uint32_t>(2 * kDiskKB));
            EXPECT_EQ(free->spaceSlots[0].capacityHigh, static_cast<int32_t>((2 * kDiskKB) >> 32));

            tagDEZ_VD_CREATE_REQUEST request{};
            request.arrayNumber = arrayNumber;
            request.slotNumber = static_cast<uint8_t>(free->spaceSlots[0].slotNumber);
            std::strcpy(request.vdName, "vd-a");
            request.capacityLow = static_cast<uint32_t>(kDiskKB / 2);
            request.capacityHigh = static_cast<uint32_t>((kDiskKB / 2) >> 32);
            ASSERT_TRUE(DEZ_CreateVD(m_login, &request)) << DEZ_GetLastError();
            auto taken = space();
            ASSERT_EQ(taken->slotCount, 2);
            EXPECT_EQ(taken->spaceSlots[0].allocated, 1);
            EXPECT_EQ(taken->spaceSlots[1].allocated, 0);
            auto disks = std::make_unique<tagDEZ_VD_LIST>();
            disks->size = sizeof *disks;
            ASSERT_TRUE(DEZ_GetVDList(m_login, disks.get()));
            ASSERT_EQ(disks->count, 1u);
            EXPECT_STREQ(disks->entries[0].vdName, "vd-a");
            EXPECT_EQ(disks->entries[0].arrayNumber, arrayNumber);

            request.slotNumber = static_cast<uint8_t>(taken->spaceSlots[1].slotNumber);
            request.capacityLow = static_cast<uint32_t>(2 * kDiskKB);
            request.capacityHigh = static_cast<uint32_t>((2 * kDiskKB) >> 32);
            EXPECT_FALSE(DEZ_CreateVD(m_login, &request)) << "larger than the free space";

            ASSERT_TRUE(DEZ_DelVD(m_login, disks->entries[0].vdNumber));
            free = space();
            ASSERT_EQ(free->slotCount, 1);
            EXPECT_EQ(free->spaceSlots[0].allocated, 0);
        });
}

// The management dialog's rescan on the device: the report reaches the status line.
TEST_F(RaidSimulatorTest, TheManagementDialogRescans)
{
    LogIn();
    ASSERT_EQ(Sim().Command("longop nvr199 time 300"), "ok");
    Dizid::RAID raid;
    raid.supported = true;
    raid.ScanArray.SetValue({1});
    CRaidConfigDlg dialog(m_login, nullptr);
    dialog.SetRaidCapability(&raid, 0);
    dialog.SetDeviceX86NVR(true);
    dialog.SetDeviceRight([] { return true; }); // the user may configure the device
    dialog.show();
    ASSERT_EQ(dialog.Ui().m_pPhysicalDiskList->GetRowCount(), 8);
    QTest::mouseClick(dialog.Ui().m_pBtnRescan, Qt::LeftButton);
    ASSERT_TRUE(DizidTest::PumpUntil(
        [&] { return dialog.Ui().m_plabelRescanInfo->text() == "Rescan raid succeed."; }));
    EXPECT_FALSE(dialog.IsBusy());
    EXPECT_EQ(dialog.Ui().m_pPhysicalDiskList->GetRowCount(), 8);
}
} // namespace
