// Test streams made with the stream format's test source: the 40-byte header
// and stream data of a clock picture with sound, and the wall time of every
// video frame.  Tests that include this link dizid_platform_streamformat.
#pragma once

#include "platform/StreamFormat/TestSourceEncoder.h"

#include <cstdint>
#include <vector>

namespace DizidTest
{

struct tagGeneratedStream
{
    std::vector<std::uint8_t> stream; // header + data
    std::vector<std::int64_t> videoWallUs;
};

inline tagGeneratedStream MakeGeneratedStream(int gopFrames, int frameCount, std::int64_t startWallUs,
                                              int width = 160, int height = 120)
{
    StreamFormat::tagTestSourceConfig config;
    config.gopFrames = gopFrames;
    config.width = width;
    config.height = height;
    std::vector<StreamFormat::tagEncodedUnit> units;
    tagGeneratedStream made;
    made.stream = StreamFormat::BuildTestStream(config, startWallUs, frameCount, &units);
    for (const StreamFormat::tagEncodedUnit& unit : units)
    {
        if (unit.kind == StreamFormat::EMediaKind::Video)
            made.videoWallUs.push_back(unit.wallUs);
    }
    return made;
}

} // namespace DizidTest
