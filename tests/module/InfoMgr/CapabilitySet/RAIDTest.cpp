#include "module/InfoMgr/CapabilitySet/Documents/RAID.h"
#include "module/InfoMgr/CapabilitySet/Fixtures/CapabilityFixtures.h"
#include "module/InfoMgr/CapabilitySet/Fixtures/RecordChecks.h"

#include <gtest/gtest.h>

using namespace Dizid;
using namespace DizidTest;

TEST(RAID, ReadsACompleteDocument)
{
    const RAID document(RAIDFixture().Xml());
    ASSERT_TRUE(document.supported);
    EXPECT_EQ(document.RaidType.range, Ints({0, 1, 5}));
    EXPECT_EQ(document.MaxPdCount, 8);
    EXPECT_EQ(document.MaxArrayCount, 4);
    EXPECT_EQ(document.MaxVdCount, 16);
    EXPECT_EQ(document.MaxCreateVdCount, 2);
    EXPECT_EQ(document.MinVdSize, 100);
    EXPECT_EQ(document.MigrateArrayType.RAID60.range, Ints({9, 10}));
    EXPECT_TRUE(document.VdInitType.supported);

    CXmlNode fixture = RAIDFixture();
    ExpectEachElementAloneMarks<RAID>(
        fixture, {"MaxPdCount", "MaxArrayCount", "MaxVdCount", "MaxCreateVdCount", "MinVdSize"});
    ExpectEachElementAloneMarks<MigrateArrayType>(fixture.Child("MigrateArrayType"));
}

TEST(RAID, ReadsCountsAndListsAsSent)
{
    const RAID countOnly("<RAID><MaxPdCount><Value>8</Value></MaxPdCount></RAID>");
    EXPECT_FALSE(countOnly.supported);
    EXPECT_EQ(countOnly.MaxPdCount, 8);
    EXPECT_EQ(RAID("<MaxArrayCount>4</MaxArrayCount>").MaxArrayCount, 0);
    EXPECT_FALSE(RAID("<RaidType><Range></Range></RaidType>").supported);

    const RAID raid5Only("<MigrateArrayType><RAID5><Range>1</Range></RAID5></MigrateArrayType>");
    EXPECT_TRUE(raid5Only.supported);
    EXPECT_TRUE(raid5Only.MigrateArrayType.supported);

    const MigrateArrayType outOfOrder("<RAID5><Range>1</Range></RAID5><RAID1><Range>2</Range></RAID1>"
                                      "<RAID1E><Range>3</Range></RAID1E>");
    EXPECT_TRUE(outOfOrder.RAID1.supported);
    EXPECT_TRUE(outOfOrder.RAID1E.supported); // RAID10 is missing, RAID1E comes after RAID1
    EXPECT_FALSE(outOfOrder.RAID5.supported); // looked for after RAID1E

    const RAID withoutRoot("<RaidType><Range>0</Range></RaidType>");
    EXPECT_TRUE(withoutRoot.supported);

    RAID document(RAIDFixture().Xml());
    document = RAID("");
    EXPECT_FALSE(document.supported);
    EXPECT_EQ(document.MaxPdCount, 0);
}
