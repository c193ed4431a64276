// The test source: encodes the test picture (TestPattern.h) as H.264 with
// libx264 and a tone as G.711 mu-law, with the wall-clock time of each frame,
// for tests and for the device simulator.
//
// Video: 4:2:0, an access unit delimiter first in every access unit, SPS and
// PPS repeated before every key frame, a key frame every gopFrames frames, no
// B frames unless asked.  One encoder per thread; nothing is shared.
#pragma once

#include "platform/StreamFormat/StreamDemuxer.h"
#include "platform/StreamFormat/StreamHeader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace StreamFormat
{

struct tagTestSourceConfig
{
    int width = 160;
    int height = 120;
    int frameRate = 25;
    int gopFrames = 25;
    bool bFrames = false;
    bool audio = true;
    int audioSampleRate = 8000;
    std::string label; // drawn at the top of the picture (a channel name); empty: none
};

struct tagEncodedUnit
{
    EMediaKind kind = EMediaKind::Video;
    std::vector<std::uint8_t> data;
    bool key = false;
    std::int64_t wallUs = 0;       // presentation
    std::int64_t decodeWallUs = 0; // decoding (earlier than wallUs for reordered frames)
};

class CTestSourceEncoder
{
public:
    CTestSourceEncoder();
    ~CTestSourceEncoder();
    CTestSourceEncoder(const CTestSourceEncoder&) = delete;
    CTestSourceEncoder& operator=(const CTestSourceEncoder&) = delete;

    // False when libx264 or the G.711 encoder is missing.
    bool Open(const tagTestSourceConfig& config);

    // The description of what this encoder makes, for the stream header.
    tagStreamDescription Description(std::int64_t baseTimeUs, bool live) const;

    // Draws and encodes the next picture, showing wallUs; appends the units the
    // encoder gives back (none while it holds frames for reordering).
    bool EncodeVideo(std::int64_t wallUs, std::vector<tagEncodedUnit>& out);
    // Encodes sampleCount samples of the tone starting at wallUs.
    bool EncodeAudio(std::int64_t wallUs, int sampleCount, std::vector<tagEncodedUnit>& out);
    // Hands out the frames the video encoder still holds.
    bool Flush(std::vector<tagEncodedUnit>& out);

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};

// A complete test stream: the 40-byte header followed by the stream data of
// frameCount video frames (and audio when configured) starting at startWallUs.
// units, when given, receives what was encoded, in stream order.
std::vector<std::uint8_t> BuildTestStream(const tagTestSourceConfig& config, std::int64_t startWallUs,
                                          int frameCount, std::vector<tagEncodedUnit>* units = nullptr);

} // namespace StreamFormat
