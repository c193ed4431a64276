// The wall-clock anchor that travels inside H.264 access units: an SEI message
// (user data unregistered) with our own 16-byte identifier and the frame's
// wall-clock time in microseconds since 1970 (UTC), big-endian.
//
// Because it is part of the video access unit it survives every remux that
// keeps the video (an .mp4 recording made from the stream carries it too), and
// decoders ignore it.  The muxer puts one into every key frame and into the
// first frame after a clock jump; any other frame's time is its anchor's time
// plus its media-time distance to the anchor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace StreamFormat
{

// Copies the Annex B access unit into out with an anchor SEI added: after a
// leading access unit delimiter when there is one, else in front.
void InsertAnchorSei(const std::uint8_t* accessUnit, std::size_t size, std::int64_t wallUs,
                     std::vector<std::uint8_t>& out);

// Looks for an anchor in the access unit's NAL units before its first slice.
// nalLengthSize 0 reads Annex B start codes; 1, 2 or 4 reads length-prefixed
// NAL units (as stored in .mp4).  Malformed input gives false, never a read
// past size.
bool FindAnchorSei(const std::uint8_t* accessUnit, std::size_t size, int nalLengthSize, std::int64_t& wallUs);

// What the NAL units before the first slice say about an access unit.
struct tagAccessUnitInfo
{
    bool idr = false;       // the first slice is an IDR slice: decoding can start here
    bool hasAnchor = false; // wallUs is valid
    std::int64_t wallUs = -1;
};
tagAccessUnitInfo InspectAccessUnit(const std::uint8_t* accessUnit, std::size_t size, int nalLengthSize);

} // namespace StreamFormat
