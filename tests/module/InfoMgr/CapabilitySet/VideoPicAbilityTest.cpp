#include "module/InfoMgr/CapabilitySet/Documents/VideoPicAbility.h"
#include "module/InfoMgr/CapabilitySet/Fixtures/CapabilityFixtures.h"
#include "module/InfoMgr/CapabilitySet/Fixtures/RecordChecks.h"

#include <gtest/gtest.h>

using namespace Dizid;
using namespace DizidTest;

TEST(VideoPicAbility, ReadsACompleteDocument)
{
    const VideoPicAbility document(VideoPicAbilityFixture().Xml());
    ASSERT_TRUE(document.supported);
    EXPECT_EQ(document.channelNO, 3u);
    EXPECT_TRUE(document.OSD.ChannelName.enabled && document.OSD.Week.enabled);
    EXPECT_EQ(document.OSD.OSDType.opt, Words({"4", "0"}));
    EXPECT_EQ(document.OSD.FontSize.opt, Words({"16", "32"}));
    const MotionDetection& motion = document.MotionDetection;
    EXPECT_EQ(motion.Grid.VideoFormatP.rowGranularity, 18u);
    EXPECT_EQ(motion.Grid.VideoFormatP.columnGranularity, 22u);
    EXPECT_EQ(motion.sensitivityLevel.max, 5u);
    EXPECT_EQ(motion.alarmTime, 8u);
    EXPECT_EQ(motion.trigRecordChan.opt, Words({"1"}));
    EXPECT_TRUE(document.VILostDetection.supported);
    EXPECT_EQ(document.HideDetection.HideArea.PAL.AreaX.max, 704u);
    EXPECT_EQ(document.HideDetection.HideArea.NTSC.AreaY.max, 576u);
    EXPECT_EQ(document.PrivacyMask.PrivacyMaskAreaNum, 4u);
    EXPECT_TRUE(document.PrivacyMask.PrivacyMaskArea.supported);
    EXPECT_EQ(document.VideoInputEffect.mode.opt, Words({"selfDefine", "standard"}));
    EXPECT_EQ(document.VideoInputEffect.denoising.max, 100u);
}

TEST(VideoPicAbility, EachElementAloneMarksItsRecord)
{
    const CXmlNode document = VideoPicAbilityFixture();
    CXmlNode root = document;
    ExpectEachElementAloneMarks<VideoPicAbility>(root);
    ExpectEachElementAloneMarks<OSD>(root.Child("OSD"));
    ExpectEachElementAloneMarks<MotionDetection>(root.Child("MotionDetection"));
    ExpectEachElementAloneMarks<Grid>(root.Child("MotionDetection").Child("Grid"));
    ExpectEachElementAloneMarks<VideoFormatN>(
        root.Child("MotionDetection").Child("Grid").Child("VideoFormatN"));
    ExpectEachElementAloneMarks<VILostDetection>(root.Child("VILostDetection"));
    ExpectEachElementAloneMarks<HideDetection>(root.Child("HideDetection"));
    ExpectEachElementAloneMarks<HideArea>(root.Child("HideDetection").Child("HideArea"));
    ExpectEachElementAloneMarks<NTSC>(root.Child("HideDetection").Child("HideArea").Child("NTSC"));
    ExpectEachElementAloneMarks<PrivacyMask>(root.Child("PrivacyMask"));
    ExpectEachElementAloneMarks<VideoInputEffect>(root.Child("VideoInputEffect"), {"contrast"});
}

TEST(VideoPicAbility, ReadsFlagsAndDatePatternsExactly)
{
    const OSD upper("<ChannelName><enabled>TRUE</enabled></ChannelName>");
    EXPECT_TRUE(upper.supported);
    EXPECT_TRUE(upper.ChannelName.supported);
    EXPECT_FALSE(upper.ChannelName.enabled);
    EXPECT_FALSE(OSD("<ChannelName></ChannelName>").supported);

    const OSD patterns("<OSDType opt=\"xx-xx-xxxxDMY,yyyy,xxxx-xx-xxYMD,xxDxxMxxxxY,xxDxxMxxxxY\"/>");
    EXPECT_EQ(patterns.OSDType.opt, Words({"4", "0", "5", "5"}));
    EXPECT_FALSE(OSD("<OSDType opt=\"yyyy,XXXX-XX-XXYMD\"/>").supported);
    EXPECT_FALSE(OSD("<OSDType/>").supported);

    // OSDType is looked for first; a FontSize sent before it is lost.
    const OSD fontFirst("<FontSize opt=\"16\"/><OSDType opt=\"xxxx-xx-xxYMD\"/>");
    EXPECT_TRUE(fontFirst.OSDType.supported);
    EXPECT_FALSE(fontFirst.FontSize.supported);
}

TEST(VideoPicAbility, ReadsBoundsFromAttributes)
{
    const MotionDetection zero("<sensitivityLevel min=\"0\" max=\"0\"/>");
    EXPECT_TRUE(zero.supported);
    EXPECT_FALSE(zero.sensitivityLevel.supported);

    const PAL bare("<AreaX/>");
    EXPECT_TRUE(bare.supported);
    EXPECT_FALSE(bare.AreaX.supported);
    EXPECT_TRUE(HideDetection("<HideArea><PAL><AreaX/></PAL></HideArea>").supported);

    const VideoInputEffect emptyMin("<bright min=\"\" max=\"50\"/>");
    EXPECT_EQ(emptyMin.bright.min, 0u);
    EXPECT_EQ(emptyMin.bright.max, 50u);

    const VideoInputEffect contrastOnly("<contrast min=\"0\" max=\"100\"/>");
    EXPECT_FALSE(contrastOnly.supported);
    EXPECT_TRUE(contrastOnly.contrast.supported);
    EXPECT_EQ(contrastOnly.contrast.max, 100u);
}

TEST(VideoPicAbility, ReadsOnlyTheFirstAreaAndTheSecondGridAlone)
{
    const HideDetection areas("<HideAreaNum>4</HideAreaNum><HideArea><id>1</id></HideArea>"
                              "<HideArea><id>2</id></HideArea><HideArea><id>3</id></HideArea>"
                              "<alarmTime>9</alarmTime>");
    EXPECT_EQ(areas.HideAreaNum, 4u);
    EXPECT_EQ(areas.HideArea.id, 1u);
    EXPECT_EQ(areas.alarmTime, 9u);

    const MotionDetection ntscOnly("<Grid><VideoFormatN><rowGranularity>15</rowGranularity>"
                                   "<columnGranularity>22</columnGranularity></VideoFormatN></Grid>");
    EXPECT_TRUE(ntscOnly.supported);
    EXPECT_TRUE(ntscOnly.Grid.VideoFormatN.supported);
    EXPECT_EQ(ntscOnly.Grid.VideoFormatN.rowGranularity, 15u);
    EXPECT_FALSE(ntscOnly.Grid.VideoFormatP.supported);
}

TEST(VideoPicAbility, ReadsWithoutRootAndResets)
{
    const VideoPicAbility withoutRoot(VideoPicAbilityFixture().Inner());
    EXPECT_EQ(withoutRoot.channelNO, 3u);
    EXPECT_TRUE(withoutRoot.VideoInputEffect.supported);

    const VideoPicAbility channelOnly(
        "<VideoPicAbility version=\"2.0\"><channelNO>2</channelNO></VideoPicAbility>");
    EXPECT_TRUE(channelOnly.supported);
    EXPECT_FALSE(channelOnly.OSD.supported || channelOnly.MotionDetection.supported ||
                 channelOnly.VILostDetection.supported || channelOnly.HideDetection.supported ||
                 channelOnly.PrivacyMask.supported || channelOnly.VideoInputEffect.supported);

    VideoPicAbility document(VideoPicAbilityFixture().Xml());
    document = VideoPicAbility("");
    EXPECT_FALSE(document.supported);
    EXPECT_TRUE(document.OSD.OSDType.opt.empty());
}

// Comments, CDATA, processing instructions and attribute values holding markup change nothing.
TEST(VideoPicAbility, ReadsADocumentWrittenWithEveryKindOfMarkup)
{
    const VideoPicAbility document(SyntaxSampleDocument());
    EXPECT_EQ(document.channelNO, 3u);
    EXPECT_TRUE(document.OSD.ChannelName.enabled);
    EXPECT_TRUE(document.OSD.Week.enabled);
    EXPECT_EQ(document.OSD.OSDType.opt, Words({"0", "4"}));
    EXPECT_EQ(document.MotionDetection.Grid.VideoFormatP.rowGranularity, 18u);
}
