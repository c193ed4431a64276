#include "module/InfoMgr/CapabilitySet/Documents/CurrentCompressInfo.h"
#include "module/InfoMgr/CapabilitySet/Fixtures/CapabilityFixtures.h"
#include "module/InfoMgr/CapabilitySet/Fixtures/RecordChecks.h"

#include <gtest/gtest.h>

using namespace Dizid;
using namespace DizidTest;

TEST(CurrentCompressInfo, ReadsACompleteDocument)
{
    const CurrentCompressInfo document(CurrentCompressInfoFixture().Xml());
    ASSERT_TRUE(document.supported);
    EXPECT_EQ(document.ChannelNumber, 1u);
    EXPECT_EQ(document.VideoEncodeType, Ints({1, 2}));
    EXPECT_EQ(document.VideoResolution, Ints({3}));
    EXPECT_EQ(document.VideoFrameRate.range, Ints({0, 5, 10}));
    EXPECT_EQ(document.VideoBitrate.minMax.max, 8192u);
    ASSERT_EQ(document.SubChannelList.size(), 1u);
    EXPECT_EQ(document.SubChannelList[0].index, 1u);
    ASSERT_EQ(document.SubChannelList[0].VideoResolutionList.size(), 1u);
    EXPECT_EQ(document.SubChannelList[0].VideoResolutionList[0].Index, 6u);
    EXPECT_EQ(document.SubChannelList[0].VideoResolutionList[0].VideoBitrate.minMax.max, 512u);

    ExpectEachElementAloneMarks<CurrentCompressInfo>(CurrentCompressInfoFixture(), {"ChannelNumber"});
}

TEST(CurrentCompressInfo, KeepsOnlySupportedSubStreamsAndResolutions)
{
    const CurrentCompressInfo numberOnly("<ChannelNumber>2</ChannelNumber>");
    EXPECT_FALSE(numberOnly.supported);
    EXPECT_EQ(numberOnly.ChannelNumber, 2u);

    EXPECT_EQ(CurrentCompressInfo("<VideoEncodeType>1,,3</VideoEncodeType>").VideoEncodeType, Ints({1, 3}));
    EXPECT_FALSE(CurrentCompressInfo("<SubChannelList><SubChannelEntry><index>1</index></SubChannelEntry>"
                                     "</SubChannelList>")
                     .supported);
    EXPECT_FALSE(SubChannelEntryOfCCI("<VideoResolutionList><VideoResolutionEntry><Index>1</Index>"
                                      "</VideoResolutionEntry></VideoResolutionList>")
                     .supported);

    const SubChannelEntryOfCCI indexLast(
        "<VideoResolutionList><VideoResolutionEntry><VideoFrameRate><Range>1"
        "</Range></VideoFrameRate></VideoResolutionEntry></VideoResolutionList>"
        "<index>4</index>");
    EXPECT_EQ(indexLast.index, 4u); // looked for first, so the list sent before it is lost
    EXPECT_TRUE(indexLast.VideoResolutionList.empty());
    EXPECT_FALSE(indexLast.supported);

    const CurrentCompressInfo rateFirst("<VideoFrameRate><Range>1</Range></VideoFrameRate>"
                                        "<VideoResolution>3</VideoResolution>");
    EXPECT_FALSE(rateFirst.VideoFrameRate.supported);
    EXPECT_TRUE(rateFirst.supported);

    const CurrentCompressInfo withoutRoot(CurrentCompressInfoFixture().Inner());
    EXPECT_EQ(withoutRoot.SubChannelList.size(), 1u);
}
