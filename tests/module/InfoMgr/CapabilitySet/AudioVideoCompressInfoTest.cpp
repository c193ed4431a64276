#include "module/InfoMgr/CapabilitySet/Documents/AudioVideoCompressInfo.h"
#include "module/InfoMgr/CapabilitySet/Fixtures/CapabilityFixtures.h"
#include "module/InfoMgr/CapabilitySet/Fixtures/RecordChecks.h"

#include <gtest/gtest.h>

using namespace Dizid;
using namespace DizidTest;

namespace
{
const std::string kRange = "<Range>1</Range>";

std::string Element(const std::string& name, const std::string& content)
{
    return "<" + name + ">" + content + "</" + name + ">";
}

void ExpectCompleteStream(const MainChannel& stream)
{
    EXPECT_TRUE(stream.supported);
    EXPECT_EQ(stream.VideoEncodeType.range, Ints({1, 2}));
    EXPECT_TRUE(stream.VideoEncodeEfficiency.supported);
    EXPECT_TRUE(stream.VideoCabac);
    ASSERT_EQ(stream.VideoResolutionList.size(), 2u);
    EXPECT_EQ(stream.VideoResolutionList[0].Index, 3);
    EXPECT_EQ(stream.VideoResolutionList[0].Name, "4CIF");
    EXPECT_EQ(stream.VideoResolutionList[0].Resolution, "4CIF-size");
    EXPECT_EQ(stream.VideoResolutionList[0].VideoFrameRate, Ints({25, 30}));
    EXPECT_EQ(stream.VideoResolutionList[1].VideoBitrate.minMax.max, 4096u);
    EXPECT_EQ(stream.VideoFrameRate.range, Ints({0, 5, 10}));
    EXPECT_EQ(stream.VideoBitrate.minMax.max, 8192u);
    EXPECT_EQ(stream.IntervalBPFrame.range, Ints({0, 1}));
}
} // namespace

TEST(AudioVideoCompressInfo, ReadsACompleteDocument)
{
    const AudioVideoCompressInfo document(AudioVideoCompressInfoFixture().Xml());
    ASSERT_TRUE(document.supported);
    ASSERT_EQ(document.AudioCompressInfo.Audio.ChannelList.size(), 1u);
    const ChannelEntryOfAudio& audio = document.AudioCompressInfo.Audio.ChannelList[0];
    EXPECT_EQ(audio.ChannelNumber, 1u);
    EXPECT_EQ(audio.MainAudioEncodeType.range, Ints({0, 1}));
    EXPECT_EQ(audio.AudioEncodeType.range, Ints({0, 1, 2}));
    EXPECT_EQ(audio.AudioInVolume.max, 100u);
    ASSERT_EQ(document.AudioCompressInfo.VoiceTalk.ChannelList.size(), 1u);
    EXPECT_EQ(document.AudioCompressInfo.VoiceTalk.ChannelList[0].VoiceTalkEncodeType.range, Ints({0, 1}));

    ASSERT_EQ(document.VideoCompressInfo.ChannelList.size(), 1u);
    const ChannelEntryOfVCI& video = document.VideoCompressInfo.ChannelList[0];
    EXPECT_EQ(video.ChannelNumber, 2u);
    ExpectCompleteStream(video.MainChannel);
    ASSERT_EQ(video.SubChannelList.size(), 1u);
    EXPECT_EQ(video.SubChannelList[0].index, 1u);
    ExpectCompleteStream(video.SubChannelList[0]);
    ExpectCompleteStream(video.EventChannel);
    ExpectCompleteStream(video.Stream3);
}

TEST(AudioVideoCompressInfo, EachStreamElementAloneMarksTheStream)
{
    CXmlNode document = AudioVideoCompressInfoFixture();
    const CXmlNode& entry = document.Child("VideoCompressInfo").Child("ChannelList").Child("ChannelEntry");
    CXmlNode stream = CXmlNode(entry).Child("MainChannel");
    ExpectEachElementAloneMarks<MainChannel>(stream, {"VideoCabac"});
    ExpectEachElementAloneMarks<ChannelEntryOfVCI>(entry, {"ChannelNumber"});
    EXPECT_TRUE(MainChannel("<EFrame>0</EFrame>").supported);
    EXPECT_FALSE(MainChannel("<VideoCabac>2</VideoCabac>").VideoCabac);
}

TEST(AudioVideoCompressInfo, ReadsAudioEntriesInTwoPasses)
{
    // AudioInType before MainAudioEncodeType is missed by the first pass and read by the second.
    const ChannelEntryOfAudio early(Element("AudioInType", "<Range>2</Range>") +
                                    Element("MainAudioEncodeType", "<Range>1</Range>"));
    EXPECT_EQ(early.AudioInType.range, Ints({2}));
    EXPECT_EQ(early.MainAudioEncodeType.range, Ints({1}));

    const ChannelEntryOfAudio encodeOnly(Element("AudioEncodeType", kRange));
    EXPECT_TRUE(encodeOnly.supported);

    const ChannelEntryOfAudio numberOnly("<ChannelNumber>4</ChannelNumber>");
    EXPECT_FALSE(numberOnly.supported);
    EXPECT_FALSE(
        Audio(Element("ChannelList", Element("ChannelEntry", "<ChannelNumber>4</ChannelNumber>"))).supported);
}

TEST(AudioVideoCompressInfo, ReadsAudioAndTalkWithoutTheirListsOrElements)
{
    // One entry standing directly in Audio describes channel 1, whatever its number says.
    const Audio single("<ChannelNumber>5</ChannelNumber>" + Element("MainAudioEncodeType", kRange));
    ASSERT_EQ(single.ChannelList.size(), 1u);
    EXPECT_EQ(single.ChannelList[0].ChannelNumber, 1u);

    // A ChannelList directly in AudioCompressInfo is offered to both parts; each keeps the
    // entries that carry its own values.
    const AudioCompressInfo shared(
        Element("ChannelList", Element("ChannelEntry", Element("MainAudioEncodeType", kRange)) +
                                   Element("ChannelEntry", Element("VoiceTalkEncodeType", kRange))));
    EXPECT_EQ(shared.Audio.ChannelList.size(), 1u);
    EXPECT_EQ(shared.VoiceTalk.ChannelList.size(), 1u);
    EXPECT_TRUE(shared.supported);
}

TEST(AudioVideoCompressInfo, KeepsVideoEntriesAndResolutionsAsTheDocumentSays)
{
    const VideoCompressInfo numberOnly(
        Element("ChannelList", Element("ChannelEntry", "<ChannelNumber>3</ChannelNumber>")));
    EXPECT_TRUE(numberOnly.supported);
    ASSERT_EQ(numberOnly.ChannelList.size(), 1u);
    EXPECT_FALSE(numberOnly.ChannelList[0].supported);
    EXPECT_EQ(numberOnly.ChannelList[0].ChannelNumber, 3u);

    const SubChannelEntry indexLast(Element("VideoEncodeType", kRange) + "<index>2</index>");
    EXPECT_EQ(indexLast.index, 2u);
    EXPECT_TRUE(indexLast.VideoEncodeType.supported);
    const ChannelEntryOfVCI indexOnly(
        Element("SubChannelList", Element("SubChannelEntry", "<index>1</index>")));
    ASSERT_EQ(indexOnly.SubChannelList.size(), 1u);
    EXPECT_TRUE(indexOnly.supported);

    const MainChannel resolutions(
        Element("VideoResolutionList",
                Element("VideoResolutionEntry", "<Name>CIF</Name>") + "<VideoResolutionEntry/>" +
                    Element("VideoResolutionEntry", "<Index>2</Index><Name>4CIF</Name>")));
    ASSERT_EQ(resolutions.VideoResolutionList.size(), 2u);
    EXPECT_EQ(resolutions.VideoResolutionList[0].Index, -1);
    EXPECT_FALSE(resolutions.VideoResolutionList[1].supported);
    EXPECT_TRUE(resolutions.supported);

    const MainChannel rateFirst(Element("VideoFrameRate", kRange) + Element("VideoResolutionList", ""));
    EXPECT_FALSE(rateFirst.VideoFrameRate.supported);
}

TEST(AudioVideoCompressInfo, ReadsWithoutRootLosesOutOfOrderPartsAndResets)
{
    CXmlNode fixture = AudioVideoCompressInfoFixture();
    const AudioVideoCompressInfo withoutRoot(fixture.Inner());
    EXPECT_TRUE(withoutRoot.AudioCompressInfo.supported);
    EXPECT_TRUE(withoutRoot.VideoCompressInfo.supported);

    const AudioVideoCompressInfo videoFirst(
        fixture.MoveBefore("VideoCompressInfo", "AudioCompressInfo").Xml());
    EXPECT_TRUE(videoFirst.AudioCompressInfo.supported);
    EXPECT_FALSE(videoFirst.VideoCompressInfo.supported);

    AudioVideoCompressInfo document(AudioVideoCompressInfoFixture().Xml());
    document.Parse(AudioVideoCompressInfoFixture().Xml());
    EXPECT_EQ(document.VideoCompressInfo.ChannelList.size(), 2u);
    document = AudioVideoCompressInfo("");
    EXPECT_FALSE(document.supported);
    EXPECT_TRUE(document.AudioCompressInfo.Audio.ChannelList.empty());
    EXPECT_TRUE(document.VideoCompressInfo.ChannelList.empty());
}
