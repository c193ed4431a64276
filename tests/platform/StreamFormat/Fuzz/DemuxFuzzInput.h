// One fuzz input for the player's stream input: byte 0 picks the header (even: the
// next 40 bytes are the stream header as a device sends it; odd: a fixed header of
// video with sound) and, in its upper bits, the NAL length size the access unit
// reader is also tried with on the raw data; the rest is stream data.  The data go
// through the player's source buffer into the demuxer, and every video frame through
// the NAL unit splitting and the anchor lookup.  Shared by the libFuzzer target and
// the unit tests.  Aborts when a header does not survive its own round trip, a frame
// comes without packet data or stream parameters, a NAL unit lies outside its
// packet, or the two anchor lookups disagree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace DizidTest
{
void RunDemuxFuzzInput(const std::uint8_t* data, std::size_t size);

// Seeds: generated streams under both header choices.
std::vector<std::string> DemuxFuzzSeeds();
} // namespace DizidTest
