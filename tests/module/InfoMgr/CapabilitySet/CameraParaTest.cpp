#include "module/InfoMgr/CapabilitySet/Documents/CameraPara.h"
#include "module/InfoMgr/CapabilitySet/Fixtures/CapabilityFixtures.h"
#include "module/InfoMgr/CapabilitySet/Fixtures/RecordChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

using namespace Dizid;
using namespace DizidTest;

namespace
{
// Builds the image-parameter group of the given name and tells whether it came out supported.
const std::map<std::string, std::function<bool(const std::string&)>>& ImageRecordParsers()
{
    static const std::map<std::string, std::function<bool(const std::string&)>> parsers = {
        {"WhiteBalance", [](const std::string& x) { return WhiteBalance(x).supported; }},
        {"Exposure", [](const std::string& x) { return Exposure(x).supported; }},
        {"GammaCorrection", [](const std::string& x) { return GammaCorrection(x).supported; }},
        {"WDR", [](const std::string& x) { return WDR(x).supported; }},
        {"SwitchSchedule", [](const std::string& x) { return SwitchSchedule(x).supported; }},
        {"DayNightFilter", [](const std::string& x) { return DayNightFilter(x).supported; }},
        {"Backlight", [](const std::string& x) { return Backlight(x).supported; }},
        {"LowLightLimit", [](const std::string& x) { return LowLightLimit(x).supported; }},
        {"ImageStabilize", [](const std::string& x) { return ImageStabilize(x).supported; }},
        {"DigitalNoiseReduction", [](const std::string& x) { return DigitalNoiseReduction(x).supported; }},
        {"Dehaze", [](const std::string& x) { return Dehaze(x).supported; }},
        {"AutoFocusMode", [](const std::string& x) { return AutoFocusMode(x).supported; }},
        {"AutoExposureMode", [](const std::string& x) { return AutoExposureMode(x).supported; }},
        {"ZoomPara", [](const std::string& x) { return ZoomPara(x).supported; }},
        {"SnapExposure", [](const std::string& x) { return SnapExposure(x).supported; }},
        {"DynamicContrast", [](const std::string& x) { return DynamicContrast(x).supported; }},
    };
    return parsers;
}

CameraParaChannelEntry EntryWithout(const std::string& removed)
{
    return CameraParaChannelEntry(CameraParaChannelEntryFixture(7).Remove(removed).Inner());
}
} // namespace

TEST(CameraImageRecords, EachElementAloneMarksItsGroup)
{
    for (const std::string& name : CameraImageRecordNames())
    {
        const auto& parse = ImageRecordParsers().at(name);
        EXPECT_TRUE(parse(CameraImageRecordFixture(name).Inner())) << name;
        EXPECT_FALSE(parse("")) << name;
        EXPECT_FALSE(parse("<Unknown><Range>1</Range></Unknown>")) << name;
        const CXmlNode fixture = CameraImageRecordFixture(name);
        for (const CXmlNode& child : fixture.Children())
            EXPECT_TRUE(parse(child.Xml())) << name << " holding only " << child.Name();
    }
}

TEST(CameraImageRecords, ReadsEachFormOfValue)
{
    const WDR rangeOnly("<WDRLevel1><Range>0,1</Range></WDRLevel1>");
    EXPECT_TRUE(rangeOnly.supported);
    EXPECT_EQ(rangeOnly.WDRLevel1.range.range, Ints({0, 1}));
    const WDR both("<WDRLevel1><Min>1</Min><Max>9</Max><Range>0,1</Range></WDRLevel1>");
    EXPECT_TRUE(both.WDRLevel1.minMax.supported);
    EXPECT_TRUE(both.WDRLevel1.range.range.empty());

    const DayNightFilter schedule("<SwitchSchedule><NightDayFilterTime><Range>5</Range></NightDayFilterTime>"
                                  "</SwitchSchedule>");
    EXPECT_TRUE(schedule.supported);
    EXPECT_TRUE(schedule.SwitchSchedule.supported);
    EXPECT_EQ(schedule.SwitchSchedule.NightDayFilterTime.range.range, Ints({5}));
    EXPECT_FALSE(DayNightFilter("<SwitchSchedule></SwitchSchedule>").supported);

    EXPECT_EQ(Dehaze("<DehazeEnable>3,4</DehazeEnable>").DehazeEnable, Ints({3, 4}));
    EXPECT_FALSE(Dehaze("<DehazeEnable>,,</DehazeEnable>").supported);
    EXPECT_FALSE(Dehaze("<DehazeEnable><Range>1</Range></DehazeEnable>").supported); // its own text only

    EXPECT_FALSE(Exposure("<ExposureUSERSET><Min>1</Min><Max>2</Max></ExposureUSERSET>").supported);
}

// An unusable element marks nothing but still moves the search on; an element sent before one
// already found is lost.
TEST(CameraImageRecords, SearchesForwardFromTheLastElementFound)
{
    const Backlight backlight("<BacklightMode><Range></Range></BacklightMode><BacklightMode><Range>1</Range>"
                              "</BacklightMode><BacklightLevel><Range>2</Range></BacklightLevel>");
    EXPECT_TRUE(backlight.supported);
    EXPECT_TRUE(backlight.BacklightMode.range.empty());
    EXPECT_EQ(backlight.BacklightLevel.range.range, Ints({2}));

    const AutoExposureMode mode(
        "<IrisSet><Range>1</Range></IrisSet><ExposureSet><Range>2</Range></ExposureSet>");
    EXPECT_EQ(mode.ExposureSet.range, Ints({2}));
    EXPECT_FALSE(mode.IrisSet.supported);
}

TEST(CameraPara, ReadsEveryChannelOfACompleteDocument)
{
    const CameraPara document(CameraParaFixture({3, 5}).Xml());
    ASSERT_TRUE(document.supported);
    ASSERT_EQ(document.ChannelList.size(), 2u);
    EXPECT_EQ(document.ChannelList[0].ChannelNumber, 3u);
    EXPECT_EQ(document.ChannelList[1].ChannelNumber, 5u);

    const CameraParaChannelEntry& entry = document.ChannelList[1];
    EXPECT_TRUE(entry.supported);
    EXPECT_EQ(entry.PowerLineFrequencyMode.range, Ints({0, 1}));
    EXPECT_EQ(entry.BrightnessLevel.defaultValue, 50u);
    EXPECT_TRUE(entry.SharpnessLevel.minMax.supported);
    EXPECT_EQ(entry.DigitalZoom.range, Ints({1, 2, 4}));
    EXPECT_TRUE(entry.HighSensitivitySupport && entry.InitializeLensSupport && entry.CameraResetSupport &&
                entry.CameraRestoreSupport && entry.OnepushFocus);
    EXPECT_EQ(entry.FocusSpeed.max, 7u);
    EXPECT_EQ(entry.Dehaze.DehazeEnable, Ints({1, 3}));
    EXPECT_EQ(entry.Exposure.exposureUSERSET.min, 3u);
    EXPECT_EQ(entry.DayNightFilter.SwitchSchedule.NightDayFilterTime.range.range, Ints({5, 6}));
    EXPECT_EQ(entry.ZoomPara.DigitalZoom.range.range, Ints({3, 4}));
    EXPECT_TRUE(entry.DynamicContrast.DynamicContrastLevel.supported);
    EXPECT_TRUE(entry.AutoExposureMode.ExposureComp.minMax.supported);
}

TEST(CameraPara, EachEntryElementAloneMarksTheEntry)
{
    ExpectEachElementAloneMarks<CameraParaChannelEntry>(CameraParaChannelEntryFixture(1), {"ChannelNumber"});
}

TEST(CameraPara, ReadsYesNoSupportsOnlyFromALeadingOne)
{
    struct Case
    {
        const char* range;
        bool set;
    };
    for (const Case& c :
         {Case{"<Range>1</Range>", true}, Case{"<Range>0</Range>", false}, Case{"<Range>0,1</Range>", false},
          Case{"<Range>yes</Range>", false}, Case{"", false}})
    {
        const CameraParaChannelEntry entry("<HighSensitivitySupport>" + std::string(c.range) +
                                           "</HighSensitivitySupport><CameraResetSupport><Range>0</Range>"
                                           "</CameraResetSupport><Mirror><Range>2</Range></Mirror>");
        EXPECT_EQ(entry.HighSensitivitySupport, c.set) << c.range;
        EXPECT_FALSE(entry.CameraResetSupport); // the element after it is found and read
        EXPECT_EQ(entry.Mirror.range, Ints({2})) << c.range;
    }
    EXPECT_FALSE(CameraParaChannelEntry("<HighSensitivitySupport><Range>0</Range></HighSensitivitySupport>")
                     .supported);
    EXPECT_FALSE(CameraParaChannelEntry("<OnepushFocus>2</OnepushFocus>").supported);
    EXPECT_TRUE(CameraParaChannelEntry("<OnepushFocus>1</OnepushFocus>").OnepushFocus);
    EXPECT_FALSE(CameraParaChannelEntry("<DigitalZoom><Min>1</Min><Max>4</Max></DigitalZoom>").supported);
}

TEST(CameraPara, LosesAnEntryElementSentOutOfOrder)
{
    CXmlNode fixture = CameraParaChannelEntryFixture(1);
    const CameraParaChannelEntry entry(fixture.MoveBefore("Exposure", "WhiteBalance").Inner());
    EXPECT_TRUE(entry.WhiteBalance.supported);
    EXPECT_FALSE(entry.Exposure.supported);
    EXPECT_TRUE(entry.DynamicContrast.supported);

    EXPECT_EQ(EntryWithout("ChannelNumber").ChannelNumber, 1u);
}

TEST(CameraPara, ReadsTheListAndTheSingleChannelForm)
{
    struct Case
    {
        const char* name;
        std::string xml;
        bool supported;
        std::vector<unsigned int> channels;
    };
    const std::string iris = "<IrisMode><Range>0</Range></IrisMode>";
    const std::vector<Case> cases = {
        {"Empty", "", false, {}},
        {"OtherRoot", "<Other><ChannelEntry>" + iris + "</ChannelEntry></Other>", false, {}},
        {"ListWithoutRoot",
         "<ChannelList><ChannelEntry>" + iris + "</ChannelEntry></ChannelList>",
         true,
         {1}},
        {"ListWithoutEntries", "<CAMERAPARA><ChannelList/>" + iris + "</CAMERAPARA>", false, {}},
        {"EmptyEntrySkipped",
         "<CAMERAPARA><ChannelList><ChannelEntry/><ChannelEntry></ChannelEntry>"
         "<ChannelEntry><Unknown>1</Unknown></ChannelEntry></ChannelList></CAMERAPARA>",
         true,
         {1}},
        {"Single", "<CAMERAPARA><ChannelNumber>2</ChannelNumber>" + iris + "</CAMERAPARA>", true, {2}},
        {"SingleWithoutValues", "<CAMERAPARA><ChannelNumber>2</ChannelNumber></CAMERAPARA>", false, {}},
        {"SingleWithoutRoot", "<ChannelNumber>2</ChannelNumber>" + iris, false, {}},
    };
    for (const Case& c : cases)
    {
        const CameraPara document(c.xml);
        EXPECT_EQ(document.supported, c.supported) << c.name;
        std::vector<unsigned int> channels;
        for (const CameraParaChannelEntry& entry : document.ChannelList)
            channels.push_back(entry.ChannelNumber);
        EXPECT_EQ(channels, c.channels) << c.name;
    }
}

// Parse only adds: a holder resets by assignment before the next answer.
TEST(CameraPara, GrowsUntilReset)
{
    const std::string xml = CameraParaFixture({1, 2}).Xml();
    CameraPara document(xml);
    document.Parse(xml);
    EXPECT_EQ(document.ChannelList.size(), 4u);
    document = CameraPara("");
    EXPECT_FALSE(document.supported);
    EXPECT_TRUE(document.ChannelList.empty());
}
