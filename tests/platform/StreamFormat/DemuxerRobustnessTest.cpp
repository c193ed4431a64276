// Stream data come from the network: garbage and damage must end in errors or
// skipped frames, never in a crash or a read out of bounds (the sanitizer build
// runs these).
#include "platform/StreamFormat/StreamDemuxer.h"
#include "platform/StreamFormat/TestSourceEncoder.h"

#include <gtest/gtest.h>

extern "C"
{
#include <libavcodec/packet.h>
}

#include <algorithm>
#include <random>
#include <vector>

using namespace StreamFormat;

namespace
{
int CountFrames(const tagStreamHeader& header, const std::vector<std::uint8_t>& data)
{
    CMemorySource source(data.data(), data.size());
    CStreamDemuxer demuxer;
    if (!demuxer.OpenStream(header, source))
        return -1;
    tagDemuxedFrame frame;
    int count = 0;
    while (demuxer.Read(frame) == 1)
    {
        EXPECT_NE(frame.packet, nullptr);
        EXPECT_GT(frame.packet->size, 0);
        ++count;
    }
    return count;
}
} // namespace

TEST(DemuxerRobustness, GarbageEndsWithoutFrames)
{
    tagStreamDescription description;
    description.width = 160;
    description.height = 120;
    description.audioCodec = EAudioCodec::G711MuLaw;
    const tagStreamHeader header = MakeStreamHeader(description);
    std::mt19937 random(12345);
    for (int round = 0; round < 20; ++round)
    {
        std::vector<std::uint8_t> garbage(static_cast<std::size_t>(random() % 20000));
        for (auto& byte : garbage)
            byte = static_cast<std::uint8_t>(random());
        // Sync bytes at the packet spacing make the demuxer take it for a stream.
        if (round % 2)
            for (std::size_t i = 0; i < garbage.size(); i += 188)
                garbage[i] = 0x47;
        EXPECT_LE(CountFrames(header, garbage), 200) << round;
    }
    EXPECT_LE(CountFrames(header, {}), 0);
}

TEST(DemuxerRobustness, DamagedStreamStillDemuxes)
{
    tagTestSourceConfig config;
    const auto stream = BuildTestStream(config, 1700000000000000LL, 40);
    ASSERT_FALSE(stream.empty());
    tagStreamHeader header{};
    ASSERT_TRUE(DecodeStreamHeader(stream.data(), stream.size(), header));
    const std::vector<std::uint8_t> clean(stream.begin() + kStreamHeaderSize, stream.end());
    const int cleanCount = CountFrames(header, clean);
    EXPECT_EQ(cleanCount, 80);

    std::mt19937 random(777);
    for (int round = 0; round < 30; ++round)
    {
        std::vector<std::uint8_t> damaged = clean;
        for (int flips = 0; flips < 20; ++flips)
            damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
        // Drop a random slice too, as a lost network packet would.
        const std::size_t cut = random() % damaged.size();
        damaged.erase(damaged.begin() + static_cast<long>(cut),
                      damaged.begin() + static_cast<long>(std::min(damaged.size(), cut + random() % 3000)));
        const int count = CountFrames(header, damaged);
        EXPECT_GE(count, 0) << round;
        EXPECT_LE(count, cleanCount + 10) << round;
    }
}

// Big-endian bytes of a time, as an anchor carries it.
std::vector<std::uint8_t> BigEndian(std::int64_t value)
{
    std::vector<std::uint8_t> bytes(8);
    for (int i = 7; i >= 0; --i, value >>= 8)
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value & 0xff);
    return bytes;
}

// A device's clock near the end of the 64-bit range (its anchor rewritten in the stream):
// frames after the anchor get an unknown wall time instead of an overflowed one.
TEST(DemuxerRobustness, WallTimesBeyondTheRangeAreUnknown)
{
    tagTestSourceConfig config;
    const std::int64_t startWallUs = 1700000000000000LL;
    const std::int64_t nearEnd = INT64_MAX - 1000;
    const auto stream = BuildTestStream(config, startWallUs, 6);
    tagStreamHeader header{};
    ASSERT_TRUE(DecodeStreamHeader(stream.data(), stream.size(), header));
    std::vector<std::uint8_t> data(stream.begin() + kStreamHeaderSize, stream.end());
    const auto anchor = BigEndian(startWallUs);
    const auto at = std::search(data.begin(), data.end(), anchor.begin(), anchor.end());
    ASSERT_NE(at, data.end());
    const auto replaced = BigEndian(nearEnd);
    std::copy(replaced.begin(), replaced.end(), at);

    CMemorySource source(data.data(), data.size());
    CStreamDemuxer demuxer;
    ASSERT_TRUE(demuxer.OpenStream(header, source));
    tagDemuxedFrame frame;
    std::vector<std::int64_t> walls;
    while (demuxer.Read(frame) == 1)
        if (frame.kind == EMediaKind::Video)
            walls.push_back(frame.wallUs);
    ASSERT_EQ(walls.size(), 6u);
    EXPECT_EQ(walls[0], nearEnd);
    for (std::size_t i = 1; i < walls.size(); ++i)
        EXPECT_EQ(walls[i], -1) << i;
}
