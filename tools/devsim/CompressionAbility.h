// The compression ability record (DEZ_COMPRESSIONCFG_ABILITY) of one video channel, built from
// the device's profile: main, sub and event resolutions, frame rates and bitrates.
//
// Thread-safe: reads the device's profile and live state only.
#pragma once

#include "SimDevice.h"

#include <cstdint>
#include <vector>

namespace DevSim
{
// input is the channel number (4 bytes).  Returns 0 or a DEZ_ERR_ number: DEZ_ERR_UNSUPPORTED for
// a device kind without encoders, DEZ_ERR_PARAMETER for another input size, DEZ_ERR_CHANNEL for a
// channel the device does not have.
int AnswerCompressionAbility(const CSimDevice& device, const std::vector<uint8_t>& input,
                             std::vector<uint8_t>& answer);
// The per-stream compression ability.
constexpr uint32_t kStreamCompressionAbility = 1025;

// input is the per-stream query (140 bytes: size, channel, stream 1 main, 2 sub or 3 event, 15
// reserved bytes, the compression record with the resolution asked); the answer lists the
// frame rates and bitrates of that stream at that resolution.  The sub-stream and the standard
// definitions (CIF and below) stop at 16 frames and 1024 kbit/s.  Errors as above, and
// DEZ_ERR_PARAMETER for a query of another size or stream.
int AnswerStreamCompressionAbility(const CSimDevice& device, const std::vector<uint8_t>& input,
                                   std::vector<uint8_t>& answer);
} // namespace DevSim
