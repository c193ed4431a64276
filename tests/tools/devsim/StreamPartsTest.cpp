// The simulator's live-stream parts that stand alone: stream profiles, the
// stream URLs of the stream media server, RTP packetization, the media loops.
#include "ProfileLoader.h"
#include "RtpPacketizer.h"
#include "RtspUrl.h"
#include "StreamMedia.h"

#include "platform/StreamFormat/NalUnits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DevSim
{
namespace
{
std::string Device(const std::string& attributes)
{
    return "<site><device name='d' type='DVR' serial='S' analog='1' " + attributes +
           "><user name='a' password='p'/></device></site>";
}

TEST(StreamProfile, SizesComeFromTheProfileOrTheResolution)
{
    tagSiteProfile site;
    std::string error;
    ASSERT_TRUE(CProfileLoader::LoadText(
        Device("mainStream='640x360@30' subStream='176x144@5' zeroStream='320x240@12' keyFrameSeconds='3'"),
        "t", site, error))
        << error;
    const tagDeviceProfile& device = site.devices[0];
    EXPECT_EQ(device.mainStream.width, 640u);
    EXPECT_EQ(device.mainStream.height, 360u);
    EXPECT_EQ(device.mainStream.frameRate, 30u);
    EXPECT_EQ(device.subStream.frameRate, 5u);
    EXPECT_EQ(device.zeroStream.width, 320u);
    EXPECT_EQ(device.keyFrameSeconds, 3u);

    const struct
    {
        const char* resolution;
        uint32_t width;
        uint32_t height;
    } derived[] = {{"19", 1280, 720}, {"27", 1920, 1080}, {"1", 352, 288}, {"16", 640, 480}, {"5", 704, 576}};
    for (const auto& test : derived)
    {
        ASSERT_TRUE(CProfileLoader::LoadText(Device(std::string("resolution='") + test.resolution + "'"), "t",
                                             site, error))
            << error;
        EXPECT_EQ(site.devices[0].mainStream.width, test.width) << test.resolution;
        EXPECT_EQ(site.devices[0].mainStream.height, test.height) << test.resolution;
        EXPECT_EQ(site.devices[0].subStream.width, 352u);
    }

    for (const char* bad : {"mainStream='640x360'", "subStream='641x360@25'", "zeroStream='640x360@61'",
                            "mainStream='8x8@25'", "keyFrameSeconds='0'", "mainStream='640x360@25 '"})
    {
        EXPECT_FALSE(CProfileLoader::LoadText(Device(bad), "t", site, error)) << bad;
    }
}

TEST(StreamUrl, ParsesTheServerForm)
{
    tagStreamUrl url;
    ASSERT_TRUE(ParseStreamUrl(
        "rtsp://127.0.0.9:554/127.0.0.2:8000:VUR-XR9100QZ:3:1:ad%3Amin:p%40ss%3Aw%2Frd%20%2541/av_stream",
        url));
    EXPECT_EQ(url.deviceAddress, "127.0.0.2");
    EXPECT_EQ(url.devicePort, 8000);
    EXPECT_EQ(url.channel, 3);
    EXPECT_EQ(url.stream, 1);
    EXPECT_EQ(url.user, "ad:min");
    EXPECT_EQ(url.password, "p@ss:w/rd %41");
    EXPECT_EQ(url.track, -1);

    ASSERT_TRUE(ParseStreamUrl("rtsp://s/[::1]:8000:M:1000:0:u:p:q/av_stream/trackID=1", url));
    EXPECT_EQ(url.deviceAddress, "::1");
    EXPECT_EQ(url.channel, 1000);
    EXPECT_EQ(url.password, "p:q"); // an unencoded ':' stays in the password
    EXPECT_EQ(url.track, 1);

    for (const char* bad : {
             "http://s/127.0.0.2:8000:M:0:0:u:p/av_stream",    // another scheme
             "rtsp://s/127.0.0.2:8000:M:0:0:u:p/other",        // not a stream path
             "rtsp://s/127.0.0.2:8000:M:0:0:u/av_stream",      // a field missing
             "rtsp://s/127.0.0.2:0:M:0:0:u:p/av_stream",       // port 0
             "rtsp://s/127.0.0.2:8000:M:1001:0:u:p/av_stream", // channel out of range
             "rtsp://s/127.0.0.2:8000:M:0:0:u:p%4/av_stream",  // a broken escape
             "rtsp://s/[::1:8000:M:0:0:u:p/av_stream",         // an open bracket
         })
    {
        EXPECT_FALSE(ParseStreamUrl(bad, url)) << bad;
    }
}

// Interleaved RTP packets back into NAL units, as a client does.
struct tagDepacketized
{
    std::vector<std::vector<uint8_t>> nals;
    std::vector<bool> markers;
    std::vector<uint16_t> sequences;
    std::vector<uint32_t> timestamps;
};

tagDepacketized Depacketize(const std::vector<uint8_t>& stream, uint8_t channel)
{
    tagDepacketized result;
    for (size_t at = 0; at + 4 <= stream.size();)
    {
        EXPECT_EQ(stream[at], '$');
        EXPECT_EQ(stream[at + 1], channel);
        const size_t length = static_cast<size_t>(stream[at + 2] << 8 | stream[at + 3]);
        EXPECT_LE(length, 12 + CRtpPacketizer::kMaxPayload);
        const uint8_t* packet = stream.data() + at + 4;
        result.markers.push_back((packet[1] & 0x80) != 0);
        result.sequences.push_back(static_cast<uint16_t>(packet[2] << 8 | packet[3]));
        result.timestamps.push_back(static_cast<uint32_t>(packet[4]) << 24 | packet[5] << 16 |
                                    packet[6] << 8 | packet[7]);
        const uint8_t* payload = packet + 12;
        const size_t size = length - 12;
        if ((payload[0] & 0x1f) == 28)
        {
            if (payload[1] & 0x80)
            {
                result.nals.push_back({static_cast<uint8_t>((payload[0] & 0xE0) | (payload[1] & 0x1f))});
            }
            result.nals.back().insert(result.nals.back().end(), payload + 2, payload + size);
        }
        else
        {
            result.nals.emplace_back(payload, payload + size);
        }
        at += 4 + length;
    }
    return result;
}

TEST(RtpPacketizer, AccessUnitsRoundTripThroughSingleAndFragmentedPackets)
{
    // An access unit delimiter, a small unit and one that needs four fragments.
    std::vector<uint8_t> unit = {0, 0, 0, 1, 0x09, 0xf0, 0, 0, 1, 0x67, 1, 2, 3, 0, 0, 1, 0x65};
    for (int i = 0; i < 4000; ++i)
    {
        unit.push_back(static_cast<uint8_t>(i % 251 + 1));
    }
    CRtpPacketizer packetizer(96, 90000, 4);
    std::vector<uint8_t> out;
    packetizer.AddAccessUnit(unit.data(), unit.size(), 40000, out);
    const tagDepacketized back = Depacketize(out, 4);

    const auto expected = StreamFormat::SplitAnnexB(unit.data(), unit.size());
    ASSERT_EQ(back.nals.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(back.nals[i], std::vector<uint8_t>(expected[i].data, expected[i].data + expected[i].size))
            << i;
    }
    ASSERT_EQ(back.markers.size(), 2u + 3u); // two single packets, three fragments
    for (size_t i = 0; i < back.markers.size(); ++i)
    {
        EXPECT_EQ(back.markers[i], i + 1 == back.markers.size()) << i;
        EXPECT_EQ(back.timestamps[i], packetizer.TimestampAt(40000));
        EXPECT_EQ(static_cast<uint16_t>(back.sequences[i] - back.sequences[0]), i);
    }
    EXPECT_EQ(packetizer.TimestampAt(1040000) - packetizer.TimestampAt(40000), 90000u);
}

TEST(MediaLoop, HoldsWholeKeyFrameIntervalsStartingWithAKeyFrame)
{
    tagLoopKey key;
    key.width = 64;
    key.height = 48;
    key.frameRate = 10;
    key.gopFrames = 15;
    key.label = "Cam 1";
    key.audio = true;
    const auto loop = CMediaLibrary::Instance().Loop(key);
    EXPECT_EQ(CMediaLibrary::Instance().Loop(key), loop); // encoded once, shared
    ASSERT_EQ(loop->Length(), 30u);                       // two seconds, rounded up to whole intervals
    for (size_t i = 0; i < loop->Length(); ++i)
    {
        const tagLoopFrame* frame = loop->Frame(i);
        ASSERT_NE(frame, nullptr) << i;
        EXPECT_EQ(frame->key, i % 15 == 0) << i;
    }
    EXPECT_EQ(loop->Frame(30), nullptr);
    EXPECT_EQ(loop->AudioChunk().size(), 800u); // 8000 samples a second, ten frames a second
    std::vector<uint8_t> sps;
    std::vector<uint8_t> pps;
    ASSERT_TRUE(loop->ParameterSets(sps, pps));
    EXPECT_EQ(sps[0] & 0x1f, StreamFormat::kNalSps);
    EXPECT_EQ(pps[0] & 0x1f, StreamFormat::kNalPps);
}
} // namespace
} // namespace DevSim
