// IP-camera encoding parameters: the capability document condensed into
// _tagIPCEncodeParameters, the number lists, the labels and the two requests.
#include "RecordingSdk.h"

#include "module/InfoMgr/ConfigService/StreamCfgBusiness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace Dizid::Test
{
namespace
{
const char* const kDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<AudioVideoCompressInfo version="2.0" xmlns="urn:example:compression">
  <AudioCompressInfo><Audio><AudioEncodeType>1</AudioEncodeType></Audio></AudioCompressInfo>
  <VideoCompressInfo>
    <ChannelList>
      <ChannelEntry>
        <ChannelNumber> 3 </ChannelNumber>
        <MainChannel>
          <VideoEncodeType><Range>1,2,x</Range></VideoEncodeType>
          <VideoResolutionList>
            <!-- slot 0 is this comment -->
            <VideoResolutionEntry><Index>27</Index><Name>1080P</Name></VideoResolutionEntry>
            <Other/>
            <VideoResolutionEntry>
              <Name>A resolution name of more than thirty-two characters</Name><Index>19</Index>
            </VideoResolutionEntry>
          </VideoResolutionList>
          <VideoBitrate><Min>32</Min><Max>8192</Max></VideoBitrate>
          <VideoFrameRate><Range>3,45,4</Range></VideoFrameRate>
        </MainChannel>
        <SubChannelList>
          <SubChannelEntry>
            <VideoEncodeType><!-- not a range --><Range>1</Range></VideoEncodeType>
            <VideoResolutionList>
              <VideoResolutionEntry><Index>1</Index><Name>CIF</Name></VideoResolutionEntry>
            </VideoResolutionList>
            <VideoBitrate><Max>1024</Max><Min>abc</Min></VideoBitrate>
            <VideoFrameRate><Range></Range></VideoFrameRate>
          </SubChannelEntry>
        </SubChannelList>
      </ChannelEntry>
    </ChannelList>
  </VideoCompressInfo>
</AudioVideoCompressInfo>)";

std::vector<int32_t> Slots(const int32_t (&list)[kIPCListSlots])
{
    std::vector<int32_t> used;
    for (int32_t value : list)
    {
        if (value != -1)
        {
            used.push_back(value);
        }
    }
    return used;
}

_tagIPCEncodeParameters Initial()
{
    _tagIPCEncodeParameters record;
    std::memset(&record, 0, sizeof record);
    for (int i = 0; i < kIPCListSlots; ++i)
    {
        record.mainEncodeTypes[i] = record.subEncodeTypes[i] = record.mainResolutions[i] = -1;
        record.subResolutions[i] = record.mainFrameRates[i] = record.subFrameRates[i] = -1;
    }
    return record;
}

bool IsInitial(const _tagIPCEncodeParameters& record)
{
    const _tagIPCEncodeParameters initial = Initial();
    return std::memcmp(&record, &initial, sizeof record) == 0;
}

std::vector<uint8_t> TextBytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end() + 1);
}

std::string Numbers(int count, int modulo)
{
    std::string text;
    for (int i = 0; i < count; ++i)
    {
        text += (i == 0 ? "" : ",") + std::to_string(i % modulo);
    }
    return text;
}

class CIPCEncodeTest : public ::testing::Test
{
protected:
    _tagIPCEncodeParameters Parsed(const std::string& document) const
    {
        _tagIPCEncodeParameters record = Initial();
        m_service.ParseIPCEncodeInfo(document, record);
        return record;
    }

    CStreamCfgBusiness m_service;
};
} // namespace

// Every field from its element; comments and other children take their slot in a
// resolution list; bad items are skipped; names are cut and terminated.
TEST_F(CIPCEncodeTest, DocumentFillsTheRecord)
{
    const _tagIPCEncodeParameters r = Parsed(kDocument);
    EXPECT_EQ(r.channelNumber, 3u);
    EXPECT_EQ(Slots(r.mainEncodeTypes), (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(r.mainResolutions[0], -1);
    EXPECT_STREQ(r.mainResolutionNames[0], "");
    EXPECT_EQ(r.mainResolutions[1], 27);
    EXPECT_STREQ(r.mainResolutionNames[1], "1080P");
    EXPECT_EQ(r.mainResolutions[2], -1);
    EXPECT_EQ(r.mainResolutions[3], 19);
    EXPECT_STREQ(r.mainResolutionNames[3], "A resolution name of more than ");
    EXPECT_EQ(r.mainBitrateMin, 32u);
    EXPECT_EQ(r.mainBitrateMax, 8192u);
    EXPECT_EQ(Slots(r.mainFrameRates), (std::vector<int32_t>{3}));
    EXPECT_EQ(Slots(r.subEncodeTypes), std::vector<int32_t>()) << "the first child is a comment, not Range";
    EXPECT_EQ(r.subResolutions[0], 1);
    EXPECT_STREQ(r.subResolutionNames[0], "CIF");
    EXPECT_EQ(r.subBitrateMin, 0u);
    EXPECT_EQ(r.subBitrateMax, 1024u);
    EXPECT_EQ(Slots(r.subFrameRates), std::vector<int32_t>{0}) << "an empty range stores a single 0";
}

// Several channel entries: each field keeps the last value given for it.
TEST_F(CIPCEncodeTest, LaterEntriesOverwriteEarlierOnes)
{
    const _tagIPCEncodeParameters r =
        Parsed("<AudioVideoCompressInfo><VideoCompressInfo><ChannelList>"
               "<ChannelEntry><ChannelNumber>1</ChannelNumber><MainChannel><VideoBitrate><Max>4096</Max></"
               "VideoBitrate>"
               "</MainChannel></ChannelEntry>"
               "<ChannelEntry><ChannelNumber>2</ChannelNumber></ChannelEntry>"
               "</ChannelList></VideoCompressInfo></AudioVideoCompressInfo>");
    EXPECT_EQ(r.channelNumber, 2u);
    EXPECT_EQ(r.mainBitrateMax, 4096u);
}

// Documents that are not well-formed or of another kind change nothing.
TEST_F(CIPCEncodeTest, ForeignDocumentsChangeNothing)
{
    for (const char* document :
         {"", "<AudioVideoCompressInfo><VideoCompressInfo>", "not xml at all",
          "<Other><VideoCompressInfo/></Other>", "<AudioVideoCompressInfo/><AudioVideoCompressInfo/>",
          "<AudioVideoCompressInfo/>trailing text"})
    {
        SCOPED_TRACE(document);
        EXPECT_TRUE(IsInitial(Parsed(document)));
    }
}

// Lists never run past their 30 slots: the surplus is dropped and the next field of
// the record stays as it was.
TEST_F(CIPCEncodeTest, ListsStopAtThirtySlots)
{
    std::string resolutions;
    for (int i = 0; i < 35; ++i)
    {
        resolutions += "<VideoResolutionEntry><Index>" + std::to_string(i) + "</Index><Name>R" +
                       std::to_string(i) + "</Name></VideoResolutionEntry>";
    }
    const _tagIPCEncodeParameters r =
        Parsed("<AudioVideoCompressInfo><VideoCompressInfo><ChannelList><ChannelEntry><MainChannel>"
               "<VideoEncodeType><Range>" +
               Numbers(60, 30) + "</Range></VideoEncodeType><VideoResolutionList>" + resolutions +
               "</VideoResolutionList></MainChannel></ChannelEntry></ChannelList></VideoCompressInfo>"
               "</AudioVideoCompressInfo>");
    EXPECT_EQ(r.mainEncodeTypes[29], 29);
    EXPECT_EQ(Slots(r.subEncodeTypes), std::vector<int32_t>());
    EXPECT_EQ(r.mainResolutions[29], 29);
    EXPECT_STREQ(r.mainResolutionNames[29], "R29");
    EXPECT_EQ(Slots(r.subResolutions), std::vector<int32_t>());
    EXPECT_STREQ(r.subResolutionNames[0], "");
}

// The number lists: a piece that is no number counts as 0, and the first piece out of
// 0..limit-1 ends the list.
TEST_F(CIPCEncodeTest, NumberListsStopAtTheFirstPieceOutOfRange)
{
    struct
    {
        const char* text;
        std::vector<int32_t> stored;
    } cases[] = {
        {"", {0}},       {"5", {5}},         {"30", {}},         {"1,2,x", {1, 2, 0}},
        {"3,45,4", {3}}, {"3,4,45", {3, 4}}, {" 7 , 8", {7, 8}}, {"1,,2,", {1, 0, 2, 0}},
        {"-1,2", {}},    {"2a,3", {0, 3}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        int32_t out[kIPCListSlots];
        std::fill(std::begin(out), std::end(out), -1);
        m_service.PraseStrIndex(c.text, out, 30);
        EXPECT_EQ(Slots(out), c.stored);
    }
}

TEST_F(CIPCEncodeTest, ResolutionAndBitrateLabels)
{
    struct
    {
        const char* name;
        bool pal;
        const char* label;
    } names[] = {
        {"hd720p", true, "HD720p(1280*720)"},  {"720P", false, "HD720p(1280*720)"},
        {"4cif", false, "4CIF(704*480)"},      {"DCIF", true, "DCIF(528*384)"},
        {"cif", false, "CIF(352*240)"},        {"qqvga", true, "QQVGA(160*120)"},
        {"1080i", true, "HD1080i(1920*1080)"}, {"1080p", true, "HD1080p(1920*1080)"},
        {"sxgap", true, "SXGAp(1280*1024)"},   {"xga", false, "XGA(1024*768)"},
        {"Custom-Size", true, "Custom-Size"},
    };
    for (const auto& c : names)
    {
        EXPECT_EQ(m_service.TransResolution(c.name, c.pal), c.label) << c.name;
    }
    for (const auto& [number, label] : std::vector<std::pair<int, std::string>>{{0, "DCIF(528*384)"},
                                                                                {5, ""},
                                                                                {27, "HD1080i(1920*1080)"},
                                                                                {34, "XGA(1024*768)"},
                                                                                {35, ""},
                                                                                {-1, ""}})
    {
        EXPECT_EQ(m_service.TransResolutionByValue(number), label) << number;
    }
    for (const auto& [value, kbps] : std::vector<std::pair<unsigned int, int>>{{0, 0},
                                                                               {23, 2048},
                                                                               {30, 8192},
                                                                               {31, 0},
                                                                               {0x80000000u | 2097152u, 2048},
                                                                               {0x80000000u | 1023u, 0}})
    {
        EXPECT_EQ(m_service.TransCompresstoNum(value), kbps) << value;
    }
}

// The channel's document first; when that request fails, the whole device's; when
// both fail, -1 and the initial record.  The record is always written whole.
TEST_F(CIPCEncodeTest, ChannelRequestThenDeviceRequest)
{
    CRecordingSdk sdk;
    _tagIPCEncodeParameters out;
    std::memset(&out, 0x5A, sizeof out);
    sdk.SetScript([](const tagSdkCall&) { return tagSdkAnswer{true, 0, TextBytes(kDocument)}; });
    ASSERT_EQ(m_service.GetIPCEncodeParameters(2, 5, &out), 0);
    ASSERT_EQ(sdk.Calls().size(), 1u);
    const tagSdkCall& first = sdk.Calls()[0];
    EXPECT_EQ(first.command, 8);
    EXPECT_EQ(first.size, 3u * 1024 * 1024);
    const std::string request(first.sent.begin(), first.sent.end());
    EXPECT_NE(request.find("<AudioChannelNumber>5</AudioChannelNumber>"), std::string::npos);
    EXPECT_NE(request.find("<VideoChannelNumber>5</VideoChannelNumber>"), std::string::npos);
    EXPECT_EQ(out.mainBitrateMax, 8192u);

    sdk.ClearCalls();
    sdk.SetScript(
        [](const tagSdkCall& call)
        {
            return call.command == 8 ? tagSdkAnswer{false, DEZ_ERR_UNSUPPORTED, {}}
                                     : tagSdkAnswer{true, 0, TextBytes(kDocument)};
        });
    std::memset(&out, 0x5A, sizeof out);
    ASSERT_EQ(m_service.GetIPCEncodeParameters(2, 5, &out), 0);
    ASSERT_EQ(sdk.Calls().size(), 2u);
    EXPECT_EQ(sdk.Calls()[1].command, 3);
    EXPECT_TRUE(sdk.Calls()[1].sent.empty());
    EXPECT_EQ(out.channelNumber, 3u);

    sdk.FailAll(DEZ_ERR_UNSUPPORTED);
    std::memset(&out, 0x5A, sizeof out);
    EXPECT_EQ(m_service.GetIPCEncodeParameters(2, 5, &out), -1);
    EXPECT_TRUE(IsInitial(out));

    // An answer that fills the whole buffer without a terminator is read no further.
    sdk.SetScript([](const tagSdkCall&) { return tagSdkAnswer(); });
    EXPECT_EQ(m_service.GetIPCEncodeParameters(2, 5, &out), 0);
    EXPECT_TRUE(IsInitial(out));
}
} // namespace Dizid::Test
