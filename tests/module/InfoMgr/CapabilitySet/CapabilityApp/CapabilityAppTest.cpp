// The capability fetcher against a scripted SDK: request texts, growing buffers, fallbacks,
// failure lines, the call and time budget, and what a failure leaves in the record.
#include "module/InfoMgr/CapabilitySet/CapabilityApp/CapabilityApp.h"

#include "module/InfoMgr/CapabilitySet/CapabilityApp/AbilityFetch.h"
#include "module/InfoMgr/CapabilitySet/CapabilityApp/ScriptedAbilitySdk.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace DizidTest
{
namespace
{
using Dizid::CCapabilityApp;
using Step = tagAbilityStep;

constexpr int kUser = 7;

// One fetch with fixed arguments; the result and error it gave.
struct tagOperation
{
    const char* name;
    unsigned int ability; // the first ability it asks
    std::function<bool(unsigned int&)> run;
};

// An operation into a fresh record of its own.
template <class Record, class Call>
tagOperation Operation(const char* name, unsigned int ability, Call call)
{
    return {name, ability,
            [call](unsigned int& error)
            {
                Record record;
                return call(record, error);
            }};
}

std::vector<tagOperation> EveryOperation()
{
    using App = CCapabilityApp;
    return {
        Operation<Dizid::BasicCapability>(
            "GetBasicCapability", 1, [](auto& r, auto& e) { return App::GetBasicCapability(r, e, kUser); }),
        Operation<Dizid::NetworkSetting>(
            "GetNetworkSetting", 2, [](auto& r, auto& e) { return App::GetNetworkSetting(r, e, kUser); }),
        Operation<Dizid::AudioVideoCompressInfo>("GetAudioVideoCompressInfo", 3,
                                                 [](auto& r, auto& e)
                                                 { return App::GetAudioVideoCompressInfo(r, e, kUser); }),
        Operation<Dizid::CurrentCompressInfo>("GetCurrentCompressInfo", 4,
                                              [](auto& r, auto& e)
                                              { return App::GetCurrentCompressInfo(r, 2, 1, -3, e, kUser); }),
        Operation<Dizid::CameraPara>("GetCameraParam", 9,
                                     [](auto& r, auto& e) {
                                         return App::GetCameraParam(r, e, kUser, {1, 2});
                                     }),
        Operation<Dizid::RAID>("GetRAIDParam", 7,
                               [](auto& r, auto& e) { return App::GetDeviceRAIDParam(r, e, kUser); }),
        Operation<Dizid::AudioVideoCompressInfo>(
            "GetAudioVideoCompressInfo", 8,
            [](auto& r, auto& e) {
                return App::GetAudioVideoCompressInfo(r, {3}, {}, {1, 5}, e, kUser);
            }),
        Operation<Dizid::AlarmAbility>(
            "GetAlarmAbility", 10, [](auto& r, auto& e) { return App::GetAlarmAbility(r, e, kUser, {}); }),
        Operation<Dizid::DynChannelAbility>("GetDynChannelAbility", 11,
                                            [](auto& r, auto& e)
                                            { return App::GetDynChannelAbility(r, e, kUser, 33); }),
        Operation<Dizid::NetAppAbility>("GetNetAppAbility", 13,
                                        [](auto& r, auto& e)
                                        { return App::GetNetAppAbility(r, e, kUser, "NTP"); }),
        Operation<Dizid::VideoPicAbility>("GetVideoPicAbility", 14,
                                          [](auto& r, auto& e)
                                          { return App::GetVideoPicAbility(r, e, kUser, 3, ""); }),
        Operation<Dizid::JpegCaptureAbility>(
            "GetJpegCaptureAbility", 15,
            [](auto& r, auto& e) { return App::GetJpegCaptureAbility(r, e, kUser, 4, "ManualCapture"); }),
    };
}

std::string FailureLine(const char* tag, const char* name, unsigned int error)
{
    return std::string(tag) + "failure to CCapabilityApp::" + name + ", userID = [7], error code = [" +
           std::to_string(error) + "]";
}

// The text followed by spaces up to size bytes.
std::string Padded(std::string document, size_t size)
{
    document.resize(size, ' ');
    return document;
}
} // namespace

// Each operation sends its ability with the exact request text, or no input at all.
TEST(CapabilityApp, SendsEachAbilityWithItsExactRequest)
{
    const struct
    {
        unsigned int ability;
        const char* request; // null: no input
    } expected[] = {
        {1, nullptr},
        {2, nullptr},
        {3, nullptr},
        {4, "<CurrentCompressInfo><ChannelNumber>2</ChannelNumber><VideoEncodeType>1</VideoEncodeType>"
            "<VideoResolution>-3</VideoResolution></CurrentCompressInfo>"},
        {9, "<CAMERAPARA><ChannelNumber>1,2</ChannelNumber></CAMERAPARA>"},
        {7, nullptr},
        {8, "<AudioVideoCompressInfo><AudioChannelNumber>3</AudioChannelNumber>"
            "<VideoChannelNumber>1,5</VideoChannelNumber></AudioVideoCompressInfo>"},
        {10, "<AlarmAbility version=\"2.0\"><channelID>0xff</channelID></AlarmAbility>"},
        {11, "<DynChannelAbility version=\"2.0\"><channelNO>33</channelNO></DynChannelAbility>"},
        {13, "<NetAppAbility version=\"2.0\"><NTP/></NetAppAbility>"},
        {14, "<VideoPicAbility version=\"2.0\"><channelNO>3</channelNO></VideoPicAbility>"},
        {15,
         "<JpegCaptureAbility version=\"2.0\"><channelNO>4</channelNO><ManualCapture/></JpegCaptureAbility>"},
    };
    const auto operations = EveryOperation();
    ASSERT_EQ(operations.size(), std::size(expected));
    for (size_t i = 0; i < operations.size(); ++i)
    {
        SCOPED_TRACE(operations[i].name);
        CScriptedAbilitySdk sdk;
        sdk.Always(expected[i].ability, Step::Answer("<x/>"));
        unsigned int error = 99;
        EXPECT_TRUE(operations[i].run(error));
        EXPECT_EQ(error, 0u);
        ASSERT_EQ(sdk.Calls().size(), 1u);
        EXPECT_EQ(sdk.Calls()[0].ability, expected[i].ability);
        EXPECT_EQ(sdk.Calls()[0].hasInput, expected[i].request != nullptr);
        EXPECT_EQ(sdk.Calls()[0].request, expected[i].request != nullptr ? expected[i].request : "");
        EXPECT_TRUE(sdk.DebugLines().empty());
    }
}

TEST(CapabilityApp, EmptyListsAndOnlyAVideoListMakeTheirShortRequests)
{
    CScriptedAbilitySdk sdk;
    unsigned int error = 0;
    Dizid::CameraPara camera;
    CCapabilityApp::GetCameraParam(camera, error, kUser, {});
    Dizid::AudioVideoCompressInfo compress;
    CCapabilityApp::GetAudioVideoCompressInfo(compress, {}, {}, {}, error, kUser);
    CCapabilityApp::GetAudioVideoCompressInfo(compress, {}, {}, {4}, error, kUser);
    Dizid::JpegCaptureAbility jpeg;
    CCapabilityApp::GetJpegCaptureAbility(jpeg, error, kUser, 1, "");
    std::vector<std::string> requests;
    for (const auto& call : sdk.Calls())
        if (call.hasInput)
            requests.push_back(call.request);
    EXPECT_EQ(
        requests,
        (std::vector<std::string>{
            "<CAMERAPARA><ChannelNumber>0xff</ChannelNumber></CAMERAPARA>",
            "<AudioVideoCompressInfo></AudioVideoCompressInfo>",
            "<AudioVideoCompressInfo><VideoChannelNumber>4</VideoChannelNumber></AudioVideoCompressInfo>",
            "<JpegCaptureAbility version=\"2.0\"><channelNO>1</channelNO></JpegCaptureAbility>",
        }));
}

// Error 43 on every try: the buffer doubles from the first size up to the largest one (the one
// a fixed step would have reached), then one failure line with 43.
TEST(CapabilityApp, AnAnswerThatNeverFitsDoublesTheBufferUpToTheLargestSize)
{
    const struct
    {
        const char* operation;
        std::vector<unsigned int> sizes;
        const char* line;
    } cases[] = {
        {"GetBasicCapability",
         {8192, 16384, 32768, 65536, 131072, 262144, 524288, 819200},
         "[qd]failure to CCapabilityApp::GetBasicCapability, userID = [7], error code = [43]"},
        {"GetCurrentCompressInfo",
         {3145728, 6291456, 12582912, 25165824, 31457280},
         "[qd]failure to CCapabilityApp::GetCurrentCompressInfo, userID = [7], error code = [43]"},
        {"GetAlarmAbility",
         {1024, 2048, 4096, 8192, 16384, 32768, 65536, 131072, 262144, 524288, 1024000},
         "[qa]failure to CCapabilityApp::GetAlarmAbility, userID = [7], error code = [43]"},
        {"GetJpegCaptureAbility",
         {1024, 2048, 4096, 8192, 16384, 32768, 65536, 131072, 262144, 524288, 1024000},
         "[qa]failure to CCapabilityApp::GetJpegCaptureAbility, userID = [7], error code = [43]"},
        {"GetNetAppAbility",
         {16384, 32768, 65536, 131072, 262144, 524288, 1048576, 1638400},
         "[qd]failure to CCapabilityApp::GetNetAppAbility, userID = [7], error code = [43]"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.operation);
        for (const auto& operation : EveryOperation())
        {
            if (std::string(operation.name) != c.operation)
                continue;
            CScriptedAbilitySdk sdk;
            sdk.Always(operation.ability, Step::Fail(43));
            unsigned int error = 0;
            EXPECT_FALSE(operation.run(error));
            EXPECT_EQ(error, 43u);
            EXPECT_EQ(sdk.Sizes(), c.sizes);
            EXPECT_EQ(sdk.DebugLines(), std::vector<std::string>{c.line});
        }
    }
}

TEST(CapabilityApp, AnotherErrorEndsTheFetchAtOnce)
{
    CScriptedAbilitySdk sdk;
    sdk.Queue(1, {Step::Fail(43), Step::Fail(43), Step::Fail(23)});
    Dizid::BasicCapability record;
    unsigned int error = 0;
    EXPECT_FALSE(CCapabilityApp::GetBasicCapability(record, error, kUser));
    EXPECT_EQ(error, 23u);
    EXPECT_EQ(sdk.Sizes(), (std::vector<unsigned int>{8192, 16384, 32768}));
    EXPECT_EQ(sdk.DebugLines(), std::vector<std::string>{FailureLine("[qd]", "GetBasicCapability", 23)});
}

// The JPEG capture fetch tags its error line "[qd]" and its used-up line "[qa]".
TEST(CapabilityApp, JpegCaptureTagsItsErrorLineApart)
{
    CScriptedAbilitySdk sdk;
    sdk.Always(15, Step::Fail(47));
    Dizid::JpegCaptureAbility record;
    unsigned int error = 0;
    EXPECT_FALSE(CCapabilityApp::GetJpegCaptureAbility(record, error, kUser, 1, ""));
    EXPECT_EQ(sdk.DebugLines(), std::vector<std::string>{FailureLine("[qd]", "GetJpegCaptureAbility", 47)});
}

// An answer that fills the buffer to its last byte has no terminator; it is read whole, and no
// byte past the buffer (AddressSanitizer watches the fetcher's buffer).
TEST(CapabilityApp, AnAnswerFillingTheBufferWithoutTerminatorIsReadWhole)
{
    const std::string document = Padded("<AlarmAbility version=\"2.0\"><channelEntry><channelID>4</channelID>"
                                        "<PIRAlarm><enabled opt=\"true,false\"/></PIRAlarm></channelEntry>",
                                        2048 - 15) +
                                 "</AlarmAbility>";
    ASSERT_EQ(document.size(), 2048u);
    CScriptedAbilitySdk sdk;
    sdk.Always(10, Step::Answer(document));
    Dizid::AlarmAbility record;
    unsigned int error = 0;
    ASSERT_TRUE(CCapabilityApp::GetAlarmAbility(record, error, kUser, {4}));
    EXPECT_EQ(sdk.Sizes(), (std::vector<unsigned int>{1024, 2048}));
    ASSERT_EQ(record.channelEntry.size(), 1u);
    EXPECT_EQ(record.channelEntry[0].channelID, 4u);
    EXPECT_TRUE(record.channelEntry[0].PIRAlarm.supported);
}

TEST(CapabilityApp, CameraParamFallsBackToTheWholeDeviceDocument)
{
    CScriptedAbilitySdk sdk;
    sdk.Always(9, Step::Fail(23));
    sdk.Always(5, Step::Answer("<CAMERAPARA><ChannelList><ChannelEntry><ChannelNumber>2</ChannelNumber>"
                               "<BrightnessLevel><Min>0</Min><Max>100</Max></BrightnessLevel>"
                               "</ChannelEntry></ChannelList></CAMERAPARA>"));
    Dizid::CameraPara record;
    unsigned int error = 0;
    ASSERT_TRUE(CCapabilityApp::GetCameraParam(record, error, kUser, {2}));
    EXPECT_EQ(error, 0u);
    ASSERT_EQ(record.ChannelList.size(), 1u);
    EXPECT_EQ(record.ChannelList[0].ChannelNumber, 2u);
    ASSERT_EQ(sdk.Calls().size(), 2u);
    EXPECT_FALSE(sdk.Calls()[1].hasInput);
    EXPECT_TRUE(sdk.DebugLines().empty());
}

// Only the fallback's error reaches the caller, with the camera fetch's mixed tags.
TEST(CapabilityApp, CameraParamReportsTheFallbacksError)
{
    CScriptedAbilitySdk sdk;
    sdk.Always(9, Step::Fail(23));
    sdk.Always(5, Step::Fail(47));
    Dizid::CameraPara record;
    unsigned int error = 0;
    EXPECT_FALSE(CCapabilityApp::GetCameraParam(record, error, kUser, {}));
    EXPECT_EQ(error, 47u);
    EXPECT_EQ(sdk.DebugLines(), std::vector<std::string>{FailureLine("[qa]", "GetCameraParam", 47)});
}

// Ability 9 refused and ability 5 never fitting would cost 10100 calls; the fetch stops at its
// call budget with 43.
TEST(CapabilityApp, CameraParamFallbacksStopAtTheCallBudget)
{
    CScriptedAbilitySdk sdk;
    sdk.Always(9, Step::Fail(23));
    sdk.Always(5, Step::Fail(43));
    Dizid::CameraPara record;
    unsigned int error = 0;
    EXPECT_FALSE(CCapabilityApp::GetCameraParam(record, error, kUser, {1}));
    EXPECT_EQ(error, 43u);
    EXPECT_EQ(sdk.Calls().size(), Dizid::kMaxCallsPerFetch);
    // The fallback starts afresh at its first size after each ability-9 call.
    EXPECT_EQ(sdk.Calls()[0].size, 16384u);
    EXPECT_EQ(sdk.Calls()[1].size, 16384u);
    EXPECT_EQ(sdk.Calls()[9].ability, 9u);
    EXPECT_EQ(sdk.Calls()[9].size, 32768u);
    EXPECT_EQ(sdk.DebugLines(), std::vector<std::string>{FailureLine("[qa]", "GetCameraParam", 43)});
}

TEST(CapabilityApp, CompressionOfChannelsFallsBackToTheWholeDevice)
{
    CScriptedAbilitySdk sdk;
    sdk.Always(8, Step::Fail(23));
    sdk.Always(3, Step::Answer("<AudioVideoCompressInfo><VideoCompressInfo><ChannelList><ChannelEntry>"
                               "<ChannelNumber>1</ChannelNumber><MainChannel><EFrame>0</EFrame></MainChannel>"
                               "</ChannelEntry></ChannelList></VideoCompressInfo></AudioVideoCompressInfo>"));
    Dizid::AudioVideoCompressInfo record;
    unsigned int error = 0;
    ASSERT_TRUE(CCapabilityApp::GetAudioVideoCompressInfo(record, {}, {}, {1}, error, kUser));
    EXPECT_EQ(error, 0u);
    EXPECT_TRUE(record.VideoCompressInfo.supported);
    EXPECT_TRUE(sdk.DebugLines().empty());
}

// Both refused: the short form's line and error, then the long form's line with that error.
TEST(CapabilityApp, CompressionOfChannelsWritesBothLinesWhenTheFallbackFails)
{
    CScriptedAbilitySdk sdk;
    sdk.Always(8, Step::Fail(23));
    sdk.Always(3, Step::Fail(47));
    Dizid::AudioVideoCompressInfo record;
    unsigned int error = 0;
    EXPECT_FALSE(CCapabilityApp::GetAudioVideoCompressInfo(record, {1}, {1}, {1}, error, kUser));
    EXPECT_EQ(error, 47u);
    const std::string line = FailureLine("[qd]", "GetAudioVideoCompressInfo", 47);
    EXPECT_EQ(sdk.DebugLines(), (std::vector<std::string>{line, line}));
}

// A slow device answering 43 stops being asked once the fetch's time is up.
TEST(CapabilityApp, AFetchStartsNoCallOnceItsTimeIsUp)
{
    CScriptedAbilitySdk sdk;
    sdk.SetCallDuration(std::chrono::seconds(20));
    sdk.Always(1, Step::Fail(43));
    Dizid::BasicCapability record;
    unsigned int error = 0;
    EXPECT_FALSE(CCapabilityApp::GetBasicCapability(record, error, kUser));
    EXPECT_EQ(error, static_cast<unsigned int>(DEZ_ERR_TIMEOUT));
    EXPECT_EQ(sdk.Calls().size(), 2u);
    EXPECT_EQ(sdk.DebugLines(), std::vector<std::string>{FailureLine("[qd]", "GetBasicCapability", 10)});
}

TEST(CapabilityApp, AnAllocationFailureBecomesAnErrorResult)
{
    CScriptedAbilitySdk sdk;
    sdk.Always(14, Step::Throw());
    Dizid::VideoPicAbility record("<VideoPicAbility><channelNO>3</channelNO></VideoPicAbility>");
    ASSERT_TRUE(record.supported);
    unsigned int error = 0;
    EXPECT_FALSE(CCapabilityApp::GetVideoPicAbility(record, error, kUser, 3, ""));
    EXPECT_EQ(error, static_cast<unsigned int>(DEZ_ERR_NO_MEMORY));
    EXPECT_FALSE(record.supported);
    EXPECT_EQ(sdk.DebugLines(), std::vector<std::string>{FailureLine("[qd]", "GetVideoPicAbility", 41)});
}

// A part name becomes an element name in the request: anything but [A-Za-z0-9_]+ is refused
// before the device is asked.
TEST(CapabilityApp, PartNamesThatCouldChangeTheRequestAreRefused)
{
    for (const std::string part : {"", "a b", "NTP/><Email", "x\"y", "N\xc3\xa4me", "<NTP>"})
    {
        SCOPED_TRACE(part);
        CScriptedAbilitySdk sdk;
        Dizid::NetAppAbility netApp;
        unsigned int error = 0;
        EXPECT_FALSE(CCapabilityApp::GetNetAppAbility(netApp, error, kUser, part));
        EXPECT_EQ(error, static_cast<unsigned int>(DEZ_ERR_PARAMETER));
        if (!part.empty())
        {
            Dizid::VideoPicAbility videoPic;
            EXPECT_FALSE(CCapabilityApp::GetVideoPicAbility(videoPic, error, kUser, 1, part));
            Dizid::JpegCaptureAbility jpeg;
            EXPECT_FALSE(CCapabilityApp::GetJpegCaptureAbility(jpeg, error, kUser, 1, part));
        }
        EXPECT_TRUE(sdk.Calls().empty());
    }
}

// The record holds exactly the latest answer: emptied by a failure, unsupported after an
// answer without the document's elements.
TEST(CapabilityApp, TheRecordHoldsOnlyTheLatestAnswer)
{
    CScriptedAbilitySdk sdk;
    sdk.Queue(7, {Step::Answer("<RAID><MaxPdCount><Value>8</Value></MaxPdCount></RAID>"), Step::Fail(7),
                  Step::Answer("<Other/>")});
    Dizid::RAID record;
    unsigned int error = 0;
    ASSERT_TRUE(CCapabilityApp::GetDeviceRAIDParam(record, error, kUser));
    EXPECT_EQ(record.MaxPdCount, 8);
    EXPECT_FALSE(CCapabilityApp::GetDeviceRAIDParam(record, error, kUser));
    EXPECT_EQ(error, 7u);
    EXPECT_FALSE(record.supported);
    EXPECT_EQ(record.MaxPdCount, 0);
    EXPECT_TRUE(CCapabilityApp::GetDeviceRAIDParam(record, error, kUser));
    EXPECT_EQ(error, 0u);
    EXPECT_FALSE(record.supported);
}
} // namespace DizidTest
