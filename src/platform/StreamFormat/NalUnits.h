// Splits an Annex B H.264 byte stream (an access unit) into its NAL units.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace StreamFormat
{

// One NAL unit: its bytes after the start code, trailing zero bytes excluded.
struct tagNalUnit
{
    const std::uint8_t* data;
    std::size_t size;
    int Type() const { return size > 0 ? data[0] & 0x1f : -1; }
};

enum : int
{
    kNalIdrSlice = 5,
    kNalSei = 6,
    kNalSps = 7,
    kNalPps = 8,
    kNalAccessUnitDelimiter = 9,
};

// The NAL units in order; bytes before the first start code are skipped and
// empty units left out.  The spans point into data.
std::vector<tagNalUnit> SplitAnnexB(const std::uint8_t* data, std::size_t size);

} // namespace StreamFormat
