// The pictures of the recording plan: the test picture (colour bars and the clock) as it
// showed at the picture's time on its channel, as a 352 x 288 JPEG of exactly kBytes
// bytes (a comment segment pads it), so that a search can list every picture's size
// without drawing it.
//
// Thread-safe: Make may be called from any thread.
#pragma once

#include <cstdint>
#include <vector>

namespace DevSim
{
class CSnapshotMaker
{
public:
    static constexpr uint32_t kBytes = 64 * 1024;

    // Empty when the picture could not be made.
    static std::vector<uint8_t> Make(uint32_t channel, int64_t time);
};
} // namespace DevSim
