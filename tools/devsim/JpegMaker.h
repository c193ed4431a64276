// Synthetic JPEG pictures for captures: colour bars with a band that moves with
// the channel number, so two channels never give the same picture.
//
// Thread-safe: Make may be called from any thread.
#pragma once

#include <cstdint>
#include <vector>

namespace DevSim
{
class CJpegMaker
{
public:
    // Pixel size of a JPEG size code (0-19); false for other codes.
    static bool SizeOf(uint16_t sizeCode, uint32_t& width, uint32_t& height);
    // A JPEG of that size; quality 0 best, 1 better, 2 normal.  Empty on failure.
    static std::vector<uint8_t> Make(uint16_t sizeCode, int32_t channel, uint16_t quality);
};
} // namespace DevSim
