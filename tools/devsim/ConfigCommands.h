// The device parameters of the configuration pages: their command-table entries
// (records per channel, alarm input or output, protocol, array, or per device, and
// the records of the SDK's dedicated calls), the queries of DEZ_GetDeviceConfig and
// the actions of DEZ_RemoteControl.  Each kind of device answers what its kind
// offers and fails the rest with DEZ_ERR_UNSUPPORTED.
//
// Thread-safe as the command table: state lives in the device's store.
#pragma once

#include "CommandTable.h"

#include <cstdint>
#include <vector>

namespace DevSim
{
const std::vector<tagCommandEntry>& ConfigCommandEntries();

// A profile's build date yymmdd as the device records carry it: yy << 16 | mm << 8 | dd.
uint32_t PackedBuildDate(uint32_t yymmdd);

// One query of count entries: conditions holds count conditions of equal size; status
// gets one word per entry (0 or a DEZ_ERR_ number), answers the answers one after
// another.  Returns 0 or a DEZ_ERR_ number for the whole query.
int QueryConfig(const CSimDevice& device, uint32_t command, uint32_t count,
                const std::vector<uint8_t>& conditions, std::vector<uint8_t>& status,
                std::vector<uint8_t>& answers);

// One remote action with its input record.  Returns 0 or a DEZ_ERR_ number.
int RemoteControl(CSimDevice& device, uint32_t command, const std::vector<uint8_t>& input);
} // namespace DevSim
