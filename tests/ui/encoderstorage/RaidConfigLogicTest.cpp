// What the RAID management dialog shows and decides: table rows, the spare button by disk role,
// rescan/unplug and upgrade states, the adapter's texts, migration targets and the upgrade path.
#include "ui/encoderconfig/storage/RaidConfigLogic.h"
#include "module/InfoMgr/CapabilitySet/Documents/RAID.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using Logic = CRaidConfigLogic;

constexpr uint32_t kGigabyteKB = 1048576;

TEST(RaidConfigLogic, DiskRowShowsNumberGigabytesNameAndRawSerial)
{
    PhysicalDiskEntry disk{};
    disk.diskNumber = 4;
    disk.capacityHigh = 1; // 4 TiB
    disk.capacityLow = 0;
    std::memcpy(disk.arrayName, "ABCDEFGHIJKLMNOP", 16); // full width, no NUL
    std::memset(disk.serialNumber, 'S', sizeof disk.serialNumber);
    const QStringList row = Logic::DiskRow(disk);
    ASSERT_EQ(row.size(), 6);
    EXPECT_EQ(row[0], "5");
    EXPECT_EQ(row[1], "4096 GB");
    EXPECT_EQ(row[2], "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(row[5], QString(40, 'S'));
}

TEST(RaidConfigLogic, NumberListsJoinTheFirstCountNumbersPlusOne)
{
    const struct
    {
        int count;
        QString text;
    } cases[] = {{0, ""},
                 {1, "1"},
                 {3, "1,2,3"},
                 {16, "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16"},
                 {200, "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16"}};
    uint16_t numbers[16];
    for (uint16_t i = 0; i < 16; ++i)
        numbers[i] = i;
    for (const auto& c : cases)
        EXPECT_EQ(Logic::NumberList(numbers, c.count), c.text) << c.count;
}

TEST(RaidConfigLogic, ArrayRowShowsFreeSpaceOverCapacityAndMembers)
{
    tagDEZ_ARRAY_INFO array{};
    array.arrayNumber = 2;
    array.raidType = 5;
    array.capacityLow = 3 * kGigabyteKB + 5;
    array.freeSpaceLow = kGigabyteKB - 1;
    std::memcpy(array.arrayName, "data", 4);
    array.diskCount = 3;
    array.diskNumbers[0] = 0;
    array.diskNumbers[1] = 1;
    array.diskNumbers[2] = 2;
    const QStringList row = Logic::ArrayRow(array);
    ASSERT_EQ(row.size(), 8);
    EXPECT_EQ(row[0], "3");
    EXPECT_EQ(row[1], "data");
    EXPECT_EQ(row[2], "0 GB / 3 GB");
    EXPECT_EQ(row[3], "1,2,3");
    EXPECT_EQ(row[4], "");
    EXPECT_EQ(row[6], "RAID5");
}

// The array column takes the first array of that number; a virtual disk of no listed array
// shows nothing, also right after one that matched.
TEST(RaidConfigLogic, VirtualDiskRowNamesItsArrayOrNothing)
{
    tagDEZ_ARRAY_LIST arrays{};
    arrays.count = 2;
    arrays.entries[0].arrayNumber = 7;
    std::memcpy(arrays.entries[0].arrayName, "seven", 5);
    arrays.entries[1].arrayNumber = 1;
    std::memcpy(arrays.entries[1].arrayName, "one", 3);
    VirtualDiskEntry disk{};
    disk.vdNumber = 127;
    disk.capacityLow = 2 * kGigabyteKB;
    disk.arrayNumber = 1;
    QStringList row = Logic::VirtualDiskRow(disk, arrays);
    ASSERT_EQ(row.size(), 7);
    EXPECT_EQ(row[0], "128");
    EXPECT_EQ(row[2], "2 GB");
    EXPECT_EQ(row[3], "one");
    disk.arrayNumber = 3;
    EXPECT_EQ(Logic::VirtualDiskRow(disk, arrays)[3], "");
    // An entry past the list's count is not an array.
    arrays.entries[2].arrayNumber = 3;
    std::memcpy(arrays.entries[2].arrayName, "stale", 5);
    EXPECT_EQ(Logic::VirtualDiskRow(disk, arrays)[3], "");
}

TEST(RaidConfigLogic, RowCountsAreCappedAtTheListSizes)
{
    tagDEZ_PHY_DISK_LIST disks{};
    tagDEZ_ARRAY_LIST arrays{};
    auto virtualDisks = std::make_unique<tagDEZ_VD_LIST>();
    disks.count = 40;
    arrays.count = 9;
    virtualDisks->count = 500;
    EXPECT_EQ(Logic::DiskRows(disks), 16);
    EXPECT_EQ(Logic::ArrayRows(arrays), 8);
    EXPECT_EQ(Logic::VirtualDiskRows(*virtualDisks), 128);
}

// Spares and RAID disks (role 3) are handed back; a disk in an array offers nothing.
TEST(RaidConfigLogic, SpareButtonByRole)
{
    const struct
    {
        int role;
        bool enabled;
        bool undoes;
    } cases[] = {{-1, false, false}, {0, true, false}, {1, true, true}, {2, true, true}, {3, true, true}};
    for (const auto& c : cases)
    {
        const Logic::tagSpareButton button = Logic::SpareButton(c.role);
        EXPECT_EQ(button.enabled, c.enabled) << c.role;
        EXPECT_EQ(button.undoes, c.undoes) << c.role;
    }
}

TEST(RaidConfigLogic, CallbackStates)
{
    using Op = Logic::Operation;
    const struct
    {
        Op operation;
        long state;
        QString status; // null: unchanged
        bool busy;
        bool reload;
    } cases[] = {
        {Op::Rescan, 1, "Rescan raid succeed.", false, true},
        {Op::Rescan, 2, "Rescan raid failed.", false, false},
        {Op::Rescan, 3, "Rescan raid, please don't close the window...", true, false},
        {Op::Rescan, 4, "The device is not support.", false, false},
        {Op::Rescan, 5, QString(), false, false},
        {Op::Rescan, -7, QString(), false, false},
        {Op::Unplug, 1, "Unplug disk succeed.", false, true},
        {Op::Unplug, 2, "Unplug disk failed.", false, false},
        {Op::Unplug, 3, "Unplug disk, please don't close the window...", true, false},
        {Op::Unplug, 4, "The array is not exist.", false, false},
        {Op::Unplug, 5, "The device is not support.", false, false},
        {Op::Unplug, 0, QString(), false, false},
    };
    for (const auto& c : cases)
    {
        const Logic::tagCallbackOutcome outcome = Logic::CallbackOutcome(c.operation, c.state);
        EXPECT_EQ(outcome.status, c.status) << c.state;
        EXPECT_EQ(outcome.status.isNull(), c.status.isNull()) << c.state;
        EXPECT_EQ(outcome.busy, c.busy) << c.state;
        EXPECT_EQ(outcome.reload, c.reload) << c.state;
    }
}

TEST(RaidConfigLogic, UpgradeStates)
{
    const struct
    {
        int state;
        QString text;
        int progress;
        bool running;
        bool notice;
        bool succeeded;
    } cases[] = {
        {1, "Upgrade is successful, please reboot remote device.", 100, false, false, true},
        {2, "Upgrading now...", -1, true, false, false},
        {3, "Upgrade failed!", 0, false, true, false},
        {4, "Network is broken, unknown status.", 0, false, true, false},
        {5, "Document language upgrade version does not match.", 0, false, true, false},
        {-1, "Upgrade failed!", 0, false, true, false},
        {0, "", -1, false, false, false},
        {6, "", -1, false, false, false},
    };
    for (const auto& c : cases)
    {
        const Logic::tagUpgradeOutcome outcome = Logic::UpgradeOutcome(c.state);
        EXPECT_EQ(outcome.text, c.text) << c.state;
        EXPECT_EQ(outcome.progress, c.progress) << c.state;
        EXPECT_EQ(outcome.running, c.running) << c.state;
        EXPECT_EQ(outcome.notice, c.notice) << c.state;
        EXPECT_EQ(outcome.succeeded, c.succeeded) << c.state;
    }
}

TEST(RaidConfigLogic, AdapterTextsFromTheRecordOrTheCapability)
{
    tagDEZ_RAID_ADAPTER_INFO adapter{};
    adapter.version[0] = 1;
    adapter.version[1] = 2;
    adapter.version[2] = 3;
    adapter.version[3] = 4;
    adapter.interfaceCount = 8;
    adapter.migrateSupported = 1;
    adapter.expandSupported = 0;
    adapter.raidTypes = 0x2; // RAID1
    const Logic::tagAdapterTexts plain = Logic::AdapterTexts(adapter, nullptr);
    EXPECT_EQ(plain.version, "1.2.3.0004");
    EXPECT_EQ(plain.interfaceCount, "8");
    EXPECT_TRUE(plain.raidTypes.startsWith("RAID1")) << plain.raidTypes;
    EXPECT_EQ(plain.migrate, "Yes");
    EXPECT_EQ(plain.expand, "No");

    Dizid::RAID raid;
    raid.supported = true;
    raid.MaxPdCount = 16;
    raid.RaidMode.SetValue({5});
    const Logic::tagAdapterTexts capable = Logic::AdapterTexts(adapter, &raid);
    EXPECT_EQ(capable.interfaceCount, "16");
    EXPECT_TRUE(capable.raidTypes.startsWith("RAID5")) << capable.raidTypes;
    EXPECT_EQ(capable.migrate, "No"); // no "MigrateArray" in the capability
}

TEST(RaidConfigLogic, MigrateTargetsOfALevel)
{
    Dizid::RAID raid;
    raid.supported = true;
    EXPECT_TRUE(Logic::MigrateTargets(&raid, 2).empty());
    raid.MigrateArrayType.supported = true;
    raid.MigrateArrayType.RAID1.SetValue({5, 6});
    raid.MigrateArrayType.RAID60.SetValue({9});
    EXPECT_EQ(Logic::MigrateTargets(&raid, 2), (std::vector<int>{5, 6}));
    EXPECT_EQ(Logic::MigrateTargets(&raid, 9), (std::vector<int>{9}));
    EXPECT_TRUE(Logic::MigrateTargets(&raid, 5).empty());
    EXPECT_TRUE(Logic::MigrateTargets(&raid, 0).empty());
    EXPECT_TRUE(Logic::MigrateTargets(&raid, 10).empty());
    EXPECT_TRUE(Logic::MigrateTargets(nullptr, 2).empty());
}

// A path that does not fit the SDK's 512-byte buffer with its NUL is refused, never cut.
TEST(RaidConfigLogic, UpgradePathIsRefusedWhenTooLong)
{
    EXPECT_EQ(Logic::UpgradePath("  /tmp/fw.vur  "), std::string("/tmp/fw.vur"));
    EXPECT_EQ(Logic::UpgradePath(QString(511, 'a'))->size(), 511u);
    EXPECT_FALSE(Logic::UpgradePath(QString(512, 'a')));
}
} // namespace
