#include "module/InfoMgr/CapabilitySet/Documents/BasicCapability.h"
#include "module/InfoMgr/CapabilitySet/Fixtures/CapabilityFixtures.h"
#include "module/InfoMgr/CapabilitySet/Fixtures/RecordChecks.h"

#include <gtest/gtest.h>

using namespace Dizid;
using namespace DizidTest;

TEST(BasicCapability, ReadsACompleteDocument)
{
    const BasicCapability document(BasicCapabilityFixture().Xml());
    ASSERT_TRUE(document.supported);
    const HardwareCapability& hardware = document.HardwareCapability;
    EXPECT_TRUE(hardware.supported);
    EXPECT_EQ(hardware.HardwareVersion, 1u);
    EXPECT_EQ(hardware.RamSize, 9u);
    EXPECT_EQ(hardware.USBVersion, 10);
    EXPECT_TRUE(hardware.SDSupport && hardware.ResetSupport && hardware.BondingSupport);
    EXPECT_EQ(hardware.AuxoutNumber, 35u);
    EXPECT_EQ(hardware.RAIDType, 36);

    const SoftwareCapability& software = document.SoftwareCapability;
    EXPECT_TRUE(software.supported);
    EXPECT_TRUE(software.NewHdNo);
    EXPECT_EQ(software.MaxNetworkHDNum, 2u);
    EXPECT_EQ(software.DDNSHostType, Ints({1, 3}));
    EXPECT_EQ(software.PDISCVersion, Ints({1, 3}));
    EXPECT_EQ(software.MaxChanLinkNum, 39u);
    EXPECT_TRUE(software.IPCPlug && software.NotSupportDiskQuota && software.DrawFrameRecord &&
                software.DelInvalidDisk);
    EXPECT_EQ(software.LocalVout.mainVoutType.opt, Words({"VGA", "HDMI"}));
    EXPECT_TRUE(software.NeedReboot.supported);
    EXPECT_TRUE(software.NeedReboot.ImportConfigurationFileReboot &&
                software.NeedReboot.LocalMainVoutTypeChange);
}

// Each element alone marks its record (which catches a misspelt name); lists and children only
// when they come out non-empty or supported.
TEST(BasicCapability, EachElementAloneMarksItsRecord)
{
    const CXmlNode document = BasicCapabilityFixture();
    CXmlNode hardware = document.Children()[0];
    CXmlNode software = document.Children()[1];
    ExpectEachElementAloneMarks<HardwareCapability>(hardware);
    ExpectEachElementAloneMarks<SoftwareCapability>(software);
    ExpectEachElementAloneMarks<NeedReboot>(software.Child("NeedReboot"));
    EXPECT_FALSE(SoftwareCapability("<DDNSHostType></DDNSHostType>").supported);
    EXPECT_FALSE(SoftwareCapability("<LocalVout><mainVoutType>VGA</mainVoutType></LocalVout>").supported);
}

TEST(BasicCapability, ReadsOnlyOneAsYes)
{
    const HardwareCapability zero("<SDSupport>0</SDSupport>");
    EXPECT_TRUE(zero.supported);
    EXPECT_FALSE(zero.SDSupport);
    EXPECT_FALSE(HardwareCapability("<SDSupport>2</SDSupport>").SDSupport);
    const HardwareCapability noNumber("<RS232Num>many</RS232Num>");
    EXPECT_TRUE(noNumber.supported);
    EXPECT_EQ(noNumber.RS232Num, 0u);

    const NeedReboot restore("<RestoreConfig>1</RestoreConfig>");
    EXPECT_TRUE(restore.RestoreConfig);
    EXPECT_FALSE(restore.ImportConfigurationFileReboot || restore.LocalMainVoutTypeChange);
}

TEST(BasicCapability, ReadsWithoutRootAndLosesWhatComesOutOfOrder)
{
    const CXmlNode fixture = BasicCapabilityFixture();
    const BasicCapability withoutRoot(fixture.Inner());
    EXPECT_TRUE(withoutRoot.HardwareCapability.supported);
    EXPECT_TRUE(withoutRoot.SoftwareCapability.supported);

    CXmlNode swapped = fixture;
    const BasicCapability softwareFirst(swapped.MoveBefore("SoftwareCapability", "HardwareCapability").Xml());
    EXPECT_TRUE(softwareFirst.HardwareCapability.supported);
    EXPECT_FALSE(softwareFirst.SoftwareCapability.supported);

    CXmlNode hardware = fixture.Children()[0];
    const HardwareCapability ramFirst(hardware.MoveBefore("RamSize", "FlashSize").Inner());
    EXPECT_EQ(ramFirst.FlashSize, 8u);
    EXPECT_EQ(ramFirst.RamSize, 0u);

    // IPCPlug is looked for before NotSupportDiskQuota, although declared after it.
    const SoftwareCapability plugLate("<NotSupportDiskQuota>1</NotSupportDiskQuota><IPCPlug>1</IPCPlug>");
    EXPECT_TRUE(plugLate.IPCPlug);
    EXPECT_FALSE(plugLate.NotSupportDiskQuota);
}

TEST(BasicCapability, StartsEmptyAndIsResetByAssignment)
{
    BasicCapability document(BasicCapabilityFixture().Xml());
    document = BasicCapability("");
    EXPECT_FALSE(document.supported);
    EXPECT_FALSE(document.HardwareCapability.supported);
    EXPECT_EQ(document.HardwareCapability.HardwareVersion, 0u);
    EXPECT_TRUE(document.SoftwareCapability.DDNSHostType.empty());
    EXPECT_FALSE(document.SoftwareCapability.NeedReboot.supported);
    EXPECT_FALSE(BasicCapability("<Other/>").supported);
}
