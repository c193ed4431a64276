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
} // namespace DevSim
