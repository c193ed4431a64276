#include "platform/StreamParse/StreamParse.h"
#include "platform/StreamParse/StreamAnalyzer.h"

#include "support/GeneratedStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <vector>

using namespace StreamFormat;

namespace
{
constexpr std::int64_t kStartWallUs = 1700000000000000LL; // 2023-11-14
constexpr int kFrames = 30;
constexpr int kGop = 10;

const DizidTest::tagGeneratedStream& Source()
{
    static const DizidTest::tagGeneratedStream source =
        DizidTest::MakeGeneratedStream(kGop, kFrames, kStartWallUs);
    return source;
}

const std::uint8_t* Data()
{
    return Source().stream.data() + kStreamHeaderSize;
}

std::size_t DataSize()
{
    return Source().stream.size() - kStreamHeaderSize;
}

// A handle opened with the source's header, closed at the end of the test.
class CParseHandle
{
public:
    CParseHandle() : m_nHandle(StreamParseGetSafeHandle())
    {
        EXPECT_GE(m_nHandle, 0);
        EXPECT_NE(StreamParseOpenStreamEx(m_nHandle, Source().stream.data()), 0);
    }
    ~CParseHandle() { StreamParseClose(m_nHandle); }
    int operator*() const { return m_nHandle; }

    // Feeds the data in chunks of the given size and takes every packet.
    std::vector<tagStreamParsePacket> Feed(const std::uint8_t* data, std::size_t size, std::size_t chunk)
    {
        std::vector<tagStreamParsePacket> packets;
        for (std::size_t at = 0; at < size; at += chunk)
        {
            const auto length = static_cast<unsigned int>(std::min(chunk, size - at));
            EXPECT_NE(StreamParseInputData(m_nHandle, data + at, length), 0);
            tagStreamParsePacket packet;
            while (StreamParseGetPacketEx(m_nHandle, &packet) == 0)
                packets.push_back(packet);
        }
        return packets;
    }

private:
    int m_nHandle;
};

std::vector<const tagStreamParsePacket*> VideoPackets(const std::vector<tagStreamParsePacket>& packets)
{
    std::vector<const tagStreamParsePacket*> video;
    for (const tagStreamParsePacket& packet : packets)
    {
        if (packet.nType == STREAMPARSE_PACKET_KEY || packet.nType == STREAMPARSE_PACKET_VIDEO)
            video.push_back(&packet);
    }
    return video;
}

bool SamePackets(const std::vector<tagStreamParsePacket>& a, const std::vector<tagStreamParsePacket>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](const tagStreamParsePacket& x, const tagStreamParsePacket& y)
                                              {
                                                  return x.llOffset == y.llOffset && x.nSize == y.nSize &&
                                                         x.nType == y.nType && x.nOrder == y.nOrder &&
                                                         x.llWallTimeUs == y.llWallTimeUs;
                                              });
}
} // namespace

// Every byte lands in one packet, in order; every frame is one packet; a key
// frame's packet begins with the PAT so that a cut there plays on its own.
TEST(StreamParse, PacketsCoverTheDataAndKeyPacketsBeginAtTheTables)
{
    CParseHandle handle;
    const std::vector<tagStreamParsePacket> packets = handle.Feed(Data(), DataSize(), DataSize());

    std::int64_t next = 0;
    for (const tagStreamParsePacket& packet : packets)
    {
        ASSERT_EQ(packet.llOffset, next);
        next += packet.nSize;
    }
    const unsigned char* tail = nullptr;
    unsigned int tailLength = 0;
    ASSERT_NE(StreamParseGetTail(*handle, &tail, &tailLength), 0);
    EXPECT_EQ(packets.back().llOffset + static_cast<std::int64_t>(tailLength),
              static_cast<std::int64_t>(DataSize()));

    const auto video = VideoPackets(packets);
    ASSERT_EQ(video.size(), static_cast<std::size_t>(kFrames));
    for (std::size_t i = 0; i < video.size(); ++i)
    {
        const bool key = i % kGop == 0;
        EXPECT_EQ(video[i]->nType, key ? STREAMPARSE_PACKET_KEY : STREAMPARSE_PACKET_VIDEO) << i;
        EXPECT_EQ(video[i]->nFrameNumber, i + 1);
        if (key)
        {
            const std::uint8_t* first = Data() + video[i]->llOffset;
            EXPECT_EQ(first[0], 0x47);
            const int pid = ((first[1] & 0x1F) << 8) | first[2];
            EXPECT_TRUE(pid == 0x0000 || pid == 0x0011)
                << "a key packet starts at the PAT (or the SDT before it)";
        }
    }
    const bool audio = std::any_of(packets.begin(), packets.end(),
                                   [](const tagStreamParsePacket& packet)
                                   { return packet.nStreamKind == STREAMPARSE_KIND_AUDIO; });
    EXPECT_TRUE(audio);
}

TEST(StreamParse, DatesAndOrderingValuesFollowTheFramesWallClock)
{
    CParseHandle handle;
    const auto packets = handle.Feed(Data(), DataSize(), DataSize());
    const auto video = VideoPackets(packets);
    ASSERT_EQ(video.size(), Source().videoWallUs.size());
    for (std::size_t i = 0; i < video.size(); ++i)
    {
        const std::int64_t wallUs = Source().videoWallUs[i];
        EXPECT_NEAR(video[i]->llWallTimeUs, wallUs, 20) << i;
        const time_t seconds = static_cast<time_t>(wallUs / 1000000);
        struct tm local = {};
        localtime_r(&seconds, &local);
        EXPECT_EQ(video[i]->nYear, static_cast<unsigned>(local.tm_year + 1900));
        EXPECT_EQ(video[i]->nMonth, static_cast<unsigned>(local.tm_mon + 1));
        EXPECT_EQ(video[i]->nDay, static_cast<unsigned>(local.tm_mday));
        EXPECT_EQ(video[i]->nHour, static_cast<unsigned>(local.tm_hour));
        EXPECT_EQ(video[i]->nMinute, static_cast<unsigned>(local.tm_min));
        EXPECT_EQ(video[i]->nSecond, static_cast<unsigned>(local.tm_sec));
        if (i > 0)
        {
            EXPECT_TRUE(StreamParseOrderBefore(video[i - 1]->nOrder, video[i]->nOrder)) << i;
        }
    }
}

TEST(StreamParse, ChunksOfAnySizeGiveTheSamePackets)
{
    CParseHandle whole;
    const auto expected = whole.Feed(Data(), DataSize(), DataSize());
    for (std::size_t chunk : {1u, 187u, 188u, 1000u, 4093u})
    {
        CParseHandle chunked;
        EXPECT_TRUE(SamePackets(chunked.Feed(Data(), DataSize(), chunk), expected)) << chunk;
    }
}

// Data that begin inside a TS packet of a frame (the tail of a file): the bytes
// before the first boundary form one packet of type 0; frames from the next
// boundary on are found with the times the header's base gives them.
TEST(StreamParse, DataStartingMidFrameResynchronise)
{
    CParseHandle whole;
    const auto expected = whole.Feed(Data(), DataSize(), DataSize());
    const auto expectedVideo = VideoPackets(expected);
    const std::size_t start = static_cast<std::size_t>(expectedVideo[3]->llOffset) + 188 * 2 + 77;

    CParseHandle handle;
    const auto packets = handle.Feed(Data() + start, DataSize() - start, 4096);
    ASSERT_FALSE(packets.empty());
    EXPECT_EQ(packets.front().nType, static_cast<unsigned>(STREAMPARSE_PACKET_NONE));
    const auto video = VideoPackets(packets);
    ASSERT_EQ(video.size(), static_cast<std::size_t>(kFrames - 4));
    for (std::size_t i = 0; i < video.size(); ++i)
    {
        EXPECT_EQ(video[i]->llOffset + static_cast<std::int64_t>(start), expectedVideo[i + 4]->llOffset);
        EXPECT_EQ(video[i]->nType, expectedVideo[i + 4]->nType);
        EXPECT_EQ(video[i]->nOrder, expectedVideo[i + 4]->nOrder) << "same ordering value without an anchor";
    }
}

// The header in the data (as a download file starts) is a packet of type 0;
// bytes that are no stream at all are type 0 too and never make a frame.
TEST(StreamParse, HeaderAndGarbageArePacketsWithoutPosition)
{
    std::vector<std::uint8_t> data(Source().stream.begin(), Source().stream.end());
    std::vector<std::uint8_t> garbage(1000, 0x5A);
    data.insert(data.begin() + kStreamHeaderSize, garbage.begin(), garbage.end());

    CParseHandle handle;
    const auto packets = handle.Feed(data.data(), data.size(), 512);
    ASSERT_GE(packets.size(), 2u);
    EXPECT_EQ(packets[0].nType, static_cast<unsigned>(STREAMPARSE_PACKET_NONE));
    EXPECT_EQ(packets[0].nSize, kStreamHeaderSize);
    EXPECT_EQ(packets[1].nType, static_cast<unsigned>(STREAMPARSE_PACKET_NONE));
    EXPECT_EQ(packets[1].nSize, garbage.size());
    EXPECT_EQ(VideoPackets(packets).size(), static_cast<std::size_t>(kFrames));
}

TEST(StreamParse, TailRunsFromThePacketReturnedLastToTheEndOfInput)
{
    CParseHandle handle;
    const unsigned char* tail = nullptr;
    unsigned int length = 0;
    EXPECT_EQ(StreamParseGetTail(*handle, &tail, &length), 0) << "no packet returned yet";

    const std::size_t given = DataSize() / 2;
    ASSERT_NE(StreamParseInputData(*handle, Data(), static_cast<unsigned int>(given)), 0);
    tagStreamParsePacket packet;
    do
        ASSERT_EQ(StreamParseGetPacketEx(*handle, &packet), 0);
    while (packet.nType != STREAMPARSE_PACKET_KEY || packet.nFrameNumber == 1);

    ASSERT_NE(StreamParseGetTail(*handle, &tail, &length), 0);
    EXPECT_EQ(static_cast<std::int64_t>(length), static_cast<std::int64_t>(given) - packet.llOffset);
    EXPECT_TRUE(std::equal(tail, tail + length, Data() + packet.llOffset));
}

TEST(StreamParse, RefusesUnknownHandlesAndDataBeyondItsLimit)
{
    tagStreamParsePacket packet;
    const unsigned char byte = 0;
    EXPECT_EQ(StreamParseInputData(-1, &byte, 1), 0);
    EXPECT_EQ(StreamParseGetPacketEx(STREAMPARSE_MAX_HANDLES, &packet), -1);
    EXPECT_EQ(StreamParseClose(-1), 0);

    const int handle = StreamParseGetSafeHandle();
    const unsigned char zeros[kStreamHeaderSize] = {};
    EXPECT_EQ(StreamParseOpenStreamEx(handle, zeros), 0) << "not a header";
    EXPECT_EQ(StreamParseGetPacketEx(handle, &packet), 1) << "the handle works, it needs data";
    EXPECT_EQ(StreamParseClose(handle), 1);
    EXPECT_EQ(StreamParseClose(handle), 0) << "closed already";

    StreamParse::CStreamAnalyzer analyzer;
    analyzer.SetMaxPending(1000);
    EXPECT_TRUE(analyzer.Input(Data(), 600));
    EXPECT_FALSE(analyzer.Input(Data() + 600, 600));
}

TEST(StreamParse, OrderingValuesCompareAcrossTheWrap)
{
    EXPECT_TRUE(StreamParseOrderBefore(1, 2));
    EXPECT_FALSE(StreamParseOrderBefore(2, 2));
    EXPECT_TRUE(StreamParseOrderBefore(0xFFFFFFF0u, 5)) << "the value wrapped";
    EXPECT_FALSE(StreamParseOrderBefore(5, 0xFFFFFFF0u));
}
