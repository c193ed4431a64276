// The abilities a simulated device answers besides the picture-capture sizes: the capability
// documents of its model (XML, shaped by the request text) and the compression ability record.
//
// Thread-safe: reads the device's profile and live state only.
#pragma once

#include "SimDevice.h"

#include <cstdint>
#include <string>
#include <vector>

namespace DevSim
{
// The answer to one ability with its input.  Returns 0 or a DEZ_ERR_ number: DEZ_ERR_UNSUPPORTED
// for an ability, document or part the device does not offer, DEZ_ERR_CHANNEL for a channel it
// does not have, DEZ_ERR_BAD_DATA for a request text it cannot read.
int AnswerAbility(const CSimDevice& device, uint32_t ability, const std::vector<uint8_t>& input,
                  std::vector<uint8_t>& answer);

// The n-th name (from 1) of a capability document a device under "capmarkup" serves: markup
// that would read /dev/zero without end were it taken for rich text, then two control characters.
std::string CapabilityMarkupName(unsigned n);
} // namespace DevSim
