// Recordings of a network store in the layout the store library reads: one file per
// recording, "ch<CC>_<begin>_<end>.dzs" (local times), the 40-byte stream header and stream
// data of a test picture.  Tests that include this link dizid_platform_streamformat.
#pragma once

#include "platform/StreamFormat/TestSourceEncoder.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace DizidTest
{

inline std::string StoreStamp(long t)
{
    const std::time_t value = static_cast<std::time_t>(t);
    std::tm local{};
    localtime_r(&value, &local);
    char text[16] = {};
    std::strftime(text, sizeof(text), "%Y%m%d%H%M%S", &local);
    return text;
}

inline std::string StoreRecordingName(int channel, long begin, long end)
{
    char prefix[8] = {};
    std::snprintf(prefix, sizeof(prefix), "ch%02d_", channel);
    return prefix + StoreStamp(begin) + "_" + StoreStamp(end) + ".dzs";
}

// Writes a recording of channel from begin to end (5 frames a second) into folder; the
// whole file content is returned (empty when it could not be written).
inline std::vector<std::uint8_t> WriteStoreRecording(const std::string& folder, int channel, long begin,
                                                     long end)
{
    StreamFormat::tagTestSourceConfig config;
    config.frameRate = 5;
    config.gopFrames = 5;
    config.audio = false;
    std::vector<std::uint8_t> stream = StreamFormat::BuildTestStream(
        config, static_cast<std::int64_t>(begin) * 1000000, static_cast<int>(end - begin) * config.frameRate);
    std::ofstream output(folder + "/" + StoreRecordingName(channel, begin, end), std::ios::binary);
    output.write(reinterpret_cast<const char*>(stream.data()), static_cast<std::streamsize>(stream.size()));
    return output ? stream : std::vector<std::uint8_t>();
}

} // namespace DizidTest
