#include "module/InfoMgr/CapabilitySet/Documents/AlarmAbility.h"
#include "module/InfoMgr/CapabilitySet/Documents/DynChannelAbility.h"
#include "module/InfoMgr/CapabilitySet/Fixtures/CapabilityFixtures.h"
#include "module/InfoMgr/CapabilitySet/Fixtures/RecordChecks.h"

#include <gtest/gtest.h>

using namespace Dizid;
using namespace DizidTest;

TEST(AlarmAbility, ReadsEveryChannelOfACompleteDocument)
{
    const AlarmAbility document(AlarmAbilityFixture().Xml());
    ASSERT_TRUE(document.supported);
    ASSERT_EQ(document.channelEntry.size(), 2u);
    const channelEntry& second = document.channelEntry[1];
    EXPECT_EQ(second.channelID, 2u);
    EXPECT_EQ(second.PIRAlarm.enabled.opt, Words({"true", "false"}));
    EXPECT_EQ(second.wirelessAlarm.wirelessAlarmID.min, 1u);
    EXPECT_EQ(second.wirelessAlarm.wirelessAlarmID.max, 8u);
    EXPECT_EQ(second.wirelessAlarm.alarmHandleType.opt, Words({"monitor", "audio"}));
    EXPECT_EQ(second.CallHelpAlarm.alarmHandleType.opt, Words({"center"}));

    CXmlNode fixture = AlarmAbilityFixture();
    CXmlNode& entry = fixture.Child("channelEntry");
    ExpectEachElementAloneMarks<channelEntry>(entry);
    ExpectEachElementAloneMarks<wirelessAlarm>(entry.Child("wirelessAlarm"), {"wirelessAlarmID"});
    ExpectEachElementAloneMarks<PIRAlarm>(entry.Child("PIRAlarm"));
}

TEST(AlarmAbility, KeepsEveryEntryWithContent)
{
    const AlarmAbility document("<channelEntry/><channelEntry></channelEntry>"
                                "<channelEntry><channelID>0</channelID></channelEntry>"
                                "<channelEntry><channelID>3</channelID></channelEntry>");
    EXPECT_TRUE(document.supported); // without the root, entries at the top level
    ASSERT_EQ(document.channelEntry.size(), 2u);
    EXPECT_FALSE(document.channelEntry[0].supported);
    EXPECT_TRUE(document.channelEntry[1].supported);
    EXPECT_EQ(document.channelEntry[1].channelID, 3u);
    EXPECT_FALSE(AlarmAbility("<AlarmAbility><channelEntry/></AlarmAbility>").supported);

    const channelEntry late(
        "<CallHelpAlarm><enabled opt=\"1\"/></CallHelpAlarm><PIRAlarm><enabled opt=\"1\"/></PIRAlarm>");
    EXPECT_TRUE(late.PIRAlarm.supported);
    EXPECT_FALSE(late.CallHelpAlarm.supported);

    AlarmAbility reset(AlarmAbilityFixture().Xml());
    reset = AlarmAbility("");
    EXPECT_FALSE(reset.supported);
    EXPECT_TRUE(reset.channelEntry.empty());
}

TEST(DynChannelAbility, ReadsTheChannelAndItsNetworkCard)
{
    const DynChannelAbility document(DynChannelAbilityFixture().Xml());
    EXPECT_TRUE(document.supported);
    EXPECT_EQ(document.channelNO, 5);
    EXPECT_TRUE(document.chanNICConfig.NICSelect);
    EXPECT_EQ(document.chanNICConfig.NICType.opt, Words({"auto", "10M"}));

    const DynChannelAbility empty("");
    EXPECT_FALSE(empty.supported);
    EXPECT_EQ(empty.channelNO, -1);

    const DynChannelAbility noChannel("<chanNICConfig><NICSelect>2</NICSelect></chanNICConfig>");
    EXPECT_TRUE(noChannel.supported);
    EXPECT_EQ(noChannel.channelNO, -1);
    EXPECT_TRUE(noChannel.chanNICConfig.NICSelect);

    const chanNICConfig zero("<NICSelect>0</NICSelect><NICType/>");
    EXPECT_TRUE(zero.supported);
    EXPECT_FALSE(zero.NICSelect);
    EXPECT_FALSE(zero.NICType.supported);
    EXPECT_FALSE(chanNICConfig("<NICType/>").supported);

    const DynChannelAbility late(
        "<chanNICConfig><NICSelect>1</NICSelect></chanNICConfig><channelNO>2</channelNO>");
    EXPECT_EQ(late.channelNO, 2);
    EXPECT_FALSE(late.chanNICConfig.supported);
}
