// The words the RAID tables show for record codes, and the record readings behind them.
#include "ui/encoderconfig/storage/RaidConfig.h"
#include "ui/encoderconfig/storage/RaidRecords.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace
{
struct tagTextCase
{
    const char* what;
    std::function<QString()> text;
    QString expected;
};

void ExpectTexts(const std::vector<tagTextCase>& cases)
{
    for (const tagTextCase& c : cases)
        EXPECT_EQ(c.text(), c.expected) << c.what;
}

tagDEZ_BGA_INFO Task(uint8_t kind, uint8_t state, uint16_t progress)
{
    tagDEZ_BGA_INFO task{};
    task.taskKind = kind;
    task.taskState = state;
    task.taskProgress = progress;
    return task;
}
} // namespace

// Each state table keeps its own wording and gives its "other" text outside the table.
TEST(RaidTexts, StateWordsAndTheirOtherValues)
{
    ExpectTexts({
        {"disk type -1", [] { return CRaidConfig::GetPhysicalDiskTypeStr(-1); }, "General"},
        {"disk type 2", [] { return CRaidConfig::GetPhysicalDiskTypeStr(2); }, "Array Spare Disk"},
        {"disk type 4", [] { return CRaidConfig::GetPhysicalDiskTypeStr(4); }, "General"},
        {"disk status 1", [] { return CRaidConfig::GetPhysicalDiskStatus(1); }, "Exception"},
        {"disk status 2", [] { return CRaidConfig::GetPhysicalDiskStatus(2); }, ""},
        {"disk status -1", [] { return CRaidConfig::GetPhysicalDiskStatus(-1); }, ""},
        {"array status 2", [] { return CRaidConfig::GetArrayStatusStr(2); }, "Out of Line"},
        {"array status 6", [] { return CRaidConfig::GetArrayStatusStr(6); }, "Foreign"},
        {"array status 7", [] { return CRaidConfig::GetArrayStatusStr(7); }, ""},
        {"vd status 4", [] { return CRaidConfig::GetVirtualDiskStatusStr(4); }, "Out off Line"},
        {"vd status 7", [] { return CRaidConfig::GetVirtualDiskStatusStr(7); }, "Exception"},
        {"vd status 8", [] { return CRaidConfig::GetVirtualDiskStatusStr(8); }, ""},
    });
}

// Level and interface lists follow their tables' order, not the bit values, and only the
// last piece of a full set has no trailing blanks.
TEST(RaidTexts, LevelAndInterfaceLists)
{
    const QString all = "RAID0  RAID1  RAID5  RAID10  RAID1E  RAID6  RAID50  JBOD  ";
    ExpectTexts({
        {"level 0", [] { return CRaidConfig::GetArrayTypeStr(0); }, "RAID0"},
        {"level 10", [] { return CRaidConfig::GetArrayTypeStr(10); }, "RAID0"},
        {"level -1", [] { return CRaidConfig::GetArrayTypeStr(-1); }, "RAID0"},
        {"level 9", [] { return CRaidConfig::GetArrayTypeStr(9); }, "RAID60"},
        {"level 3", [] { return CRaidConfig::GetArrayTypeStr(3); }, "RAID10"},
        {"bits 0x1FF", [] { return CRaidConfig::GetRaidTypeStr(0x1FF); }, all + "RAID60"},
        {"bits 0x14", [] { return CRaidConfig::GetRaidTypeStr(0x14); }, "RAID5  RAID10  "},
        {"bits 0x200", [] { return CRaidConfig::GetRaidTypeStr(0x200); }, ""},
        {"codes 9 1",
         [] {
             return CRaidConfig::GetRaidTypeStrByAbility({9, 1});
         },
         "RAID0  RAID60  "},
        {"codes repeated, outside",
         [] {
             return CRaidConfig::GetRaidTypeStrByAbility({5, 5, 0, 12});
         },
         "RAID5  "},
        {"no codes", [] { return CRaidConfig::GetRaidTypeStrByAbility({}); }, ""},
        {"interfaces 0x3F", [] { return CRaidConfig::GetInterfaceTypeStr(0x3F); },
         "SATA  PATA  SAS  ATAPI  TAPE  SES"},
        {"interfaces 0x3", [] { return CRaidConfig::GetInterfaceTypeStr(0x3); }, "SATA  PATA  "},
        {"interfaces 0x40", [] { return CRaidConfig::GetInterfaceTypeStr(0x40); }, ""},
    });
}

// A running task carries the percentage the device gives, a rebuild too; none when none is given.
TEST(RaidTexts, BackgroundTasks)
{
    const struct
    {
        tagDEZ_BGA_INFO task;
        QString expected;
    } cases[] = {
        {Task(16, 1, 45), "Background Init(45%)"},
        {Task(16, 1, 0xFFFF), "Background Init"},
        {Task(32, 1, 7), "Migrate(7%)"},
        {Task(1, 1, 45), "Rebuild(45%)"},
        {Task(1, 1, 0xFFFF), "Rebuild"},
        {Task(128, 1, 3), "Copy Back(3%)"},
        {Task(3, 1, 10), "bga[3] bagState[1]"},
        {Task(0, 1, 10), "bga[0] bagState[1]"},
        {Task(1, 0, 45), "No Task"},
        {Task(1, 2, 45), "Task Abort"},
        {Task(1, 3, 45), "Task Pause"},
        {Task(16, 4, 45), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CRaidConfig::GetProcessBgaInfoStr(c.task), c.expected)
            << int(c.task.taskKind) << "/" << int(c.task.taskState);
}

// A disk's role: general disks are free only outside every array; other types are their role.
TEST(RaidTexts, PhysicalDiskRoles)
{
    tagDEZ_PHY_DISK_LIST list{};
    list.count = 4;
    list.entries[0].arrayNumber = 5;
    list.entries[1].arrayNumber = 0xFFFF;
    list.entries[2].diskType = 1;
    list.entries[2].arrayNumber = 3;
    list.entries[3].diskType = 3;
    list.entries[3].arrayNumber = 0xFFFF;
    EXPECT_EQ(CRaidConfig::GetPhysicalDiskType(list, 0), -1);
    EXPECT_EQ(CRaidConfig::GetPhysicalDiskType(list, 1), 0);
    EXPECT_EQ(CRaidConfig::GetPhysicalDiskType(list, 2), 1);
    EXPECT_EQ(CRaidConfig::GetPhysicalDiskType(list, 3), 3);
    EXPECT_EQ(CRaidConfig::GetPhysicalDiskType(list, -1), -1);
}

// Capacities are 64-bit KB from two halves; slots are signed; gigabytes round toward zero.
TEST(RaidRecords, CapacitiesInGigabytes)
{
    EXPECT_EQ(qDizid::RaidGigabytes(qDizid::RaidCapacityKB(1, 0)), 4096);
    EXPECT_EQ(qDizid::RaidGigabytes(qDizid::RaidCapacityKB(0, 1048575)), 0);
    EXPECT_EQ(qDizid::RaidGigabytes(qDizid::RaidCapacityKB(0, 0x80000000u)), 2048);
    EXPECT_EQ(qDizid::RaidGigabytes(qDizid::RaidSlotCapacityKB(-1, 0xFFF00000u)), -1);
    EXPECT_EQ(qDizid::RaidGigabytes(qDizid::RaidSlotCapacityKB(-1, 0xFFFFFFFFu)), 0);
}

// A full 16-byte name shows all 16 characters and nothing of the field after it; a longer name
// is refused, never cut.
TEST(RaidRecords, SixteenByteNames)
{
    tagDEZ_ARRAY_INFO array{};
    std::memcpy(array.arrayName, "ABCDEFGHIJKLMNOP", 16);
    array.diskCount = 'Z';
    EXPECT_EQ(qDizid::RaidName(array.arrayName), "ABCDEFGHIJKLMNOP");

    qDizid::SetRaidName(array.arrayName, "short");
    EXPECT_EQ(qDizid::RaidName(array.arrayName), "short");
    EXPECT_EQ(array.arrayName[5], '\0');
    EXPECT_FALSE(qDizid::RaidNameRefusal("0123456789abcdefXYZ").isEmpty());
    qDizid::SetRaidName(array.arrayName, "0123456789abcdefXYZ");
    EXPECT_EQ(qDizid::RaidName(array.arrayName), "short");
    EXPECT_TRUE(qDizid::RaidNameRefusal("0123456789abcdef").isEmpty());
    qDizid::SetRaidName(array.arrayName, "0123456789abcdef");
    EXPECT_EQ(std::string(array.arrayName, 16), "0123456789abcdef");
}
