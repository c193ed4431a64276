// What the array creation dialog offers and the request bytes it sends.
#include "ui/encoderconfig/storage/ArrayCreation.h"

#include "module/InfoMgr/CapabilitySet/Documents/RAID.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
tagDEZ_PHY_DISK_LIST Disks()
{
    tagDEZ_PHY_DISK_LIST list{};
    list.size = sizeof list;
    list.count = 5;
    const struct
    {
        uint16_t number;
        uint8_t type;
        uint16_t array;
    } disks[] = {{10, 0, 0xFFFF}, {11, 0, 2}, {12, 1, 0xFFFF}, {13, 3, 0}, {14, 0, 0xFFFF}};
    for (int i = 0; i < 5; ++i)
    {
        list.entries[i].diskNumber = disks[i].number;
        list.entries[i].diskType = disks[i].type;
        list.entries[i].arrayNumber = disks[i].array;
    }
    // A free disk beyond count is never offered.
    list.entries[5].diskNumber = 15;
    list.entries[5].arrayNumber = 0xFFFF;
    return list;
}

Dizid::RAID Capability(std::vector<int> modes, std::vector<int> initTypes)
{
    Dizid::RAID raid;
    raid.supported = true;
    raid.RaidMode.SetValue(modes);
    if (!initTypes.empty())
        raid.ArrayInitType.SetValue(initTypes);
    return raid;
}
} // namespace

// Without a capability the adapter's bits choose the levels; with one, "RaidMode" does and the
// bits are ignored.  Either way the levels come in the fixed order.
TEST(ArrayCreation, LevelsFromBitsOrCapability)
{
    EXPECT_EQ(CArrayCreation(0x1FF, nullptr).Levels(), (std::vector<int>{1, 2, 5, 3, 4, 6, 7, 8, 9}));
    EXPECT_EQ(CArrayCreation(0x14, nullptr).Levels(), (std::vector<int>{5, 3}));
    EXPECT_TRUE(CArrayCreation(0, nullptr).Levels().empty());
    const Dizid::RAID raid = Capability({9, 1, 5}, {});
    EXPECT_EQ(CArrayCreation(0x2, &raid).Levels(), (std::vector<int>{1, 5, 9}));
    Dizid::RAID absent = raid;
    absent.supported = false;
    EXPECT_EQ(CArrayCreation(0x2, &absent).Levels(), (std::vector<int>{2}))
        << "an absent capability is unused";
}

TEST(ArrayCreation, InitialisationTypesOnlyWithTheirList)
{
    const Dizid::RAID with = Capability({5}, {3, 0, 2, 0});
    EXPECT_TRUE(CArrayCreation(0, &with).OffersInitType());
    EXPECT_EQ(CArrayCreation(0, &with).InitTypes(), (std::vector<int>{0, 2, 3}));
    const Dizid::RAID without = Capability({5}, {});
    EXPECT_FALSE(CArrayCreation(0, &without).OffersInitType());
    EXPECT_TRUE(CArrayCreation(0, &without).InitTypes().empty());
    EXPECT_FALSE(CArrayCreation(0x10, nullptr).OffersInitType());
    EXPECT_EQ(CArrayCreation::InitTypeText(2), "Background Initialize");
}

// Only sound general disks outside every array, below count, are offered.
TEST(ArrayCreation, OnlyFreeGeneralDisksAreOffered)
{
    EXPECT_EQ(CArrayCreation::FreeDisks(Disks()), (std::vector<int>{0, 4}));
    tagDEZ_PHY_DISK_LIST failed = Disks();
    failed.entries[0].diskStatus = 1; // a disk in exception, the one a rebuild replaces
    EXPECT_EQ(CArrayCreation::FreeDisks(failed), (std::vector<int>{4}));
    tagDEZ_PHY_DISK_LIST lying = Disks();
    lying.count = 1000;
    EXPECT_EQ(CArrayCreation::FreeDisks(lying), (std::vector<int>{0, 4, 5}))
        << "a count past the entries reads the 16 entries only";
}

// The request: trimmed name in at most 16 bytes, the level, ticked disks by their numbers in
// table order, and an initialisation type only where the capability offers one.
TEST(ArrayCreation, RequestBytes)
{
    const tagDEZ_PHY_DISK_LIST disks = Disks();
    const Dizid::RAID with = Capability({5}, {0, 1, 2});
    CArrayCreation::tagChoice choice;
    choice.name = "  store one ";
    choice.level = 5;
    choice.initType = 2;
    choice.tickedDisks = {4, 0};
    tagDEZ_OPER_ARRAY_INFO request = CArrayCreation(0, &with).Request(choice, disks);
    EXPECT_EQ(std::string(request.arrayName), "store one");
    EXPECT_EQ(request.level, 5);
    EXPECT_EQ(request.initType, 2);
    EXPECT_EQ(request.arrayId, 0);
    ASSERT_EQ(request.diskCount, 2);
    EXPECT_EQ(request.diskNumbers[0], 14);
    EXPECT_EQ(request.diskNumbers[1], 10);
    EXPECT_EQ(request.diskNumbers[2], 0);

    choice.name = "0123456789abcdef"; // a full field; longer is refused at the field
    choice.tickedDisks = {};
    request = CArrayCreation(0x10, nullptr).Request(choice, disks);
    EXPECT_EQ(std::string(request.arrayName, 16), "0123456789abcdef");
    EXPECT_EQ(request.initType, 0) << "no capability: no type is sent";
    EXPECT_EQ(request.diskCount, 0);
    const uint8_t* raw = reinterpret_cast<const uint8_t*>(&request);
    for (size_t i = offsetof(tagDEZ_OPER_ARRAY_INFO, initType); i < sizeof request; ++i)
        EXPECT_EQ(raw[i], 0) << "byte " << i;
}

// The dialog's checks stop at the first refusal, in its order, and name the field.
// Only the name is checked before sending; the device judges levels and disks.
TEST(ArrayCreation, OnlyTheNameIsChecked)
{
    const struct
    {
        const char* name;
        const char* message; // empty: passes
    } cases[] = {
        {"  ", "Name cannot be empty."},
        {"0123456789abcdefg", "The text takes 17 bytes; the device keeps at most 16."},
        {" vault ", ""},
    };
    for (const auto& c : cases)
    {
        const auto refusal = CArrayCreation::Check(c.name);
        ASSERT_EQ(refusal.has_value(), *c.message != 0) << c.name;
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->field, CArrayCreation::tagRefusal::Name) << c.message;
        EXPECT_EQ(refusal->message, c.message);
    }
}

TEST(ArrayCreation, CapacityText)
{
    EXPECT_EQ(CArrayCreation::CapacityText(true, 1048575), "0");
    EXPECT_EQ(CArrayCreation::CapacityText(true, 2147483648LL), "2048");
    EXPECT_EQ(CArrayCreation::CapacityText(true, 7630894LL * 1048576), "7630894");
    EXPECT_EQ(CArrayCreation::CapacityText(false, 2147483648LL), "0");
}
