#include "platform/StreamFormat/StreamDemuxer.h"
#include "platform/StreamFormat/StreamMuxer.h"
#include "platform/StreamFormat/TestSourceEncoder.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

extern "C"
{
#include <libavcodec/packet.h>
}

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace StreamFormat;

namespace
{
constexpr std::int64_t kStartWallUs = 1700000000000000LL; // 2023-11-14
// 90 kHz time stamps round microseconds.
constexpr std::int64_t kTimeToleranceUs = 20;

struct tagDemuxed
{
    EMediaKind kind;
    bool key;
    std::int64_t mediaUs;
    std::int64_t wallUs;
    std::vector<std::uint8_t> data;
};

std::vector<tagDemuxed> DemuxAll(CStreamDemuxer& demuxer)
{
    std::vector<tagDemuxed> frames;
    tagDemuxedFrame frame;
    while (demuxer.Read(frame) == 1)
        frames.push_back(
            {frame.kind, frame.key, frame.mediaUs, frame.wallUs,
             std::vector<std::uint8_t>(frame.packet->data, frame.packet->data + frame.packet->size)});
    return frames;
}

std::vector<tagDemuxed> DemuxStream(const std::vector<std::uint8_t>& stream)
{
    tagStreamHeader header{};
    EXPECT_TRUE(DecodeStreamHeader(stream.data(), stream.size(), header));
    CMemorySource source(stream.data() + kStreamHeaderSize, stream.size() - kStreamHeaderSize);
    CStreamDemuxer demuxer;
    EXPECT_TRUE(demuxer.OpenStream(header, source));
    return DemuxAll(demuxer);
}

std::vector<const tagDemuxed*> OfKind(const std::vector<tagDemuxed>& frames, EMediaKind kind)
{
    std::vector<const tagDemuxed*> selected;
    for (const tagDemuxed& frame : frames)
        if (frame.kind == kind)
            selected.push_back(&frame);
    return selected;
}

bool OpenInto(CStreamMuxer& muxer, const tagStreamHeader& header, std::vector<std::uint8_t>& data)
{
    return muxer.Open(header, [&data](const std::uint8_t* bytes, std::size_t size)
                      { data.insert(data.end(), bytes, bytes + size); });
}

bool Contains(const std::vector<std::uint8_t>& haystack, const std::vector<std::uint8_t>& needle)
{
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

void ExpectSameFrames(const std::vector<tagEncodedUnit>& units, const std::vector<tagDemuxed>& frames)
{
    for (EMediaKind kind : {EMediaKind::Video, EMediaKind::Audio})
    {
        std::vector<const tagEncodedUnit*> sent;
        for (const tagEncodedUnit& unit : units)
            if (unit.kind == kind)
                sent.push_back(&unit);
        const auto received = OfKind(frames, kind);
        ASSERT_EQ(sent.size(), received.size());
        for (std::size_t i = 0; i < sent.size(); ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_EQ(sent[i]->key, received[i]->key);
            EXPECT_NEAR(static_cast<double>(sent[i]->wallUs), static_cast<double>(received[i]->wallUs),
                        kTimeToleranceUs);
            // Key frames gain the anchor; every byte sent is still there.
            if (sent[i]->key && kind == EMediaKind::Video)
            {
                EXPECT_TRUE(Contains(received[i]->data, std::vector<std::uint8_t>(sent[i]->data.begin() + 6,
                                                                                  sent[i]->data.end())));
            }
            else
            {
                EXPECT_EQ(sent[i]->data, received[i]->data);
            }
        }
    }
}
} // namespace

TEST(StreamRoundTrip, FramesKeyMarksAndWallTimesComeBack)
{
    tagTestSourceConfig config;
    config.gopFrames = 10;
    std::vector<tagEncodedUnit> units;
    const auto stream = BuildTestStream(config, kStartWallUs, 30, &units);
    ASSERT_FALSE(stream.empty());
    ExpectSameFrames(units, DemuxStream(stream));
}

TEST(StreamRoundTrip, ReorderedFramesKeepTheirPresentationTimes)
{
    tagTestSourceConfig config;
    config.bFrames = true;
    config.audio = false;
    std::vector<tagEncodedUnit> units;
    const auto stream = BuildTestStream(config, kStartWallUs, 20, &units);
    ASSERT_FALSE(stream.empty());
    bool reordered = false;
    for (const tagEncodedUnit& unit : units)
        reordered |= unit.decodeWallUs < unit.wallUs;
    EXPECT_TRUE(reordered) << "the encoder was asked for B frames";
    ExpectSameFrames(units, DemuxStream(stream));
}

// A device whose clock is set back (time synchronisation) must not make media
// time run backwards, and every frame still reports the time it was sent with.
TEST(StreamRoundTrip, ClockJumpsKeepMediaTimeMonotonicAndWallTimesRight)
{
    tagTestSourceConfig config;
    config.audio = false;
    config.gopFrames = 50;
    CTestSourceEncoder encoder;
    ASSERT_TRUE(encoder.Open(config));
    const tagStreamHeader header = MakeStreamHeader(encoder.Description(kStartWallUs, true));
    std::vector<std::uint8_t> data;
    CStreamMuxer muxer;
    ASSERT_TRUE(OpenInto(muxer, header, data));
    std::vector<std::int64_t> sentWall;
    std::vector<tagEncodedUnit> units;
    for (int i = 0; i < 30; ++i)
    {
        std::int64_t wall = kStartWallUs + i * 40000;
        if (i >= 10)
            wall -= 3600LL * 1000000; // set back an hour
        if (i >= 20)
            wall += 7200LL * 1000000; // then forward two
        units.clear();
        ASSERT_TRUE(encoder.EncodeVideo(wall, units));
        ASSERT_EQ(units.size(), 1u);
        ASSERT_TRUE(muxer.WriteVideo(units[0].data.data(), units[0].data.size(), units[0].key, wall));
        sentWall.push_back(wall);
    }
    muxer.Close();

    CMemorySource source(data.data(), data.size());
    CStreamDemuxer demuxer;
    ASSERT_TRUE(demuxer.OpenStream(header, source));
    const auto frames = DemuxAll(demuxer);
    ASSERT_EQ(frames.size(), sentWall.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        EXPECT_NEAR(static_cast<double>(frames[i].wallUs), static_cast<double>(sentWall[i]), kTimeToleranceUs)
            << i;
        if (i > 0)
        {
            EXPECT_GT(frames[i].mediaUs, frames[i - 1].mediaUs) << i;
        }
    }
}

// 33-bit transport stream time stamps wrap after about 26.5 hours of a live stream.
TEST(StreamRoundTrip, TimeStampWrapIsUndone)
{
    tagTestSourceConfig config;
    config.gopFrames = 5;
    CTestSourceEncoder encoder;
    ASSERT_TRUE(encoder.Open(config));
    const std::int64_t wrapUs = (std::int64_t(1) << 33) * 1000000 / 90000;
    // Media time starts half a second before the wrap.
    tagStreamHeader header = MakeStreamHeader(encoder.Description(kStartWallUs - wrapUs + 500000, true));
    std::vector<std::uint8_t> data;
    CStreamMuxer muxer;
    ASSERT_TRUE(OpenInto(muxer, header, data));
    std::vector<tagEncodedUnit> units;
    for (int i = 0; i < 25; ++i)
        ASSERT_TRUE(encoder.EncodeVideo(kStartWallUs + i * 40000, units));
    for (const tagEncodedUnit& unit : units)
        ASSERT_TRUE(muxer.WriteVideo(unit.data.data(), unit.data.size(), unit.key, unit.wallUs));
    muxer.Close();

    CMemorySource source(data.data(), data.size());
    CStreamDemuxer demuxer;
    ASSERT_TRUE(demuxer.OpenStream(header, source));
    const auto frames = DemuxAll(demuxer);
    ASSERT_EQ(frames.size(), units.size());
    for (std::size_t i = 1; i < frames.size(); ++i)
    {
        EXPECT_NEAR(static_cast<double>(frames[i].mediaUs - frames[i - 1].mediaUs), 40000.0, kTimeToleranceUs)
            << i;
        EXPECT_NEAR(static_cast<double>(frames[i].wallUs), static_cast<double>(units[i].wallUs),
                    kTimeToleranceUs)
            << i;
    }
}

// A file of header and data: its span is known and a common player reads it.
TEST(StreamFile, SpanAndCommonPlayersReadIt)
{
    DizidTest::CTempDir dir;
    tagTestSourceConfig config;
    config.gopFrames = 10;
    const auto stream = BuildTestStream(config, kStartWallUs, 50);
    const std::string path = dir / "clip.mp4";
    ASSERT_TRUE(DizidTest::WriteWholeFile(path, std::string(stream.begin(), stream.end())));

    CStreamDemuxer demuxer;
    ASSERT_TRUE(demuxer.OpenFile(path));
    EXPECT_EQ(demuxer.Header().width, 160);
    tagFileSpan span;
    ASSERT_TRUE(demuxer.ScanSpan(span));
    EXPECT_NEAR(static_cast<double>(span.firstWallUs), static_cast<double>(kStartWallUs), kTimeToleranceUs);
    EXPECT_NEAR(static_cast<double>(span.lastWallUs), static_cast<double>(kStartWallUs + 49 * 40000),
                kTimeToleranceUs);
    EXPECT_NEAR(static_cast<double>(span.lastMediaUs - span.firstMediaUs), 49 * 40000.0, kTimeToleranceUs);
    // ScanSpan leaves the file at its start.
    const auto frames = DemuxAll(demuxer);
    EXPECT_EQ(OfKind(frames, EMediaKind::Video).size(), 50u);

    ASSERT_TRUE(demuxer.SeekFraction(0.5));
    tagDemuxedFrame frame;
    ASSERT_EQ(demuxer.Read(frame), 1);
    EXPECT_GT(frame.mediaUs, span.firstMediaUs + 500000);

    const std::string command = "ffprobe -v error -select_streams v:0 -count_frames -show_entries "
                                "stream=codec_name,width,height,nb_read_frames -of csv=p=0 '" +
                                path + "'";
    std::FILE* probe = ::popen(command.c_str(), "r");
    ASSERT_NE(probe, nullptr);
    char line[256] = {};
    const bool read = std::fgets(line, sizeof(line), probe) != nullptr;
    ::pclose(probe);
    ASSERT_TRUE(read);
    EXPECT_STREQ(line, "h264,160,120,50\n");
}
