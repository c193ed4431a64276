// A device's configuration file (DevWire/DeviceFiles.h): every record a client may set on it,
// device-wide and per analog channel, as the device answers them now (passwords left out, as
// in every answer).  Taking one back checks it whole first: a damaged file, one of another
// device type or one with a record the device does not take changes nothing.
#pragma once

#include "SimDevice.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace DevSim
{
std::vector<uint8_t> ExportConfigFile(const CSimDevice& device);
// 0 when every record was written; DEZ_ERR_PARAMETER for a file refused as a whole, else the
// error of the first record that could not be written.
int ImportConfigFile(CSimDevice& device, const uint8_t* file, size_t size);
// Device types that restart by themselves once they took a configuration file.
bool RestartsAfterImport(uint32_t typeCode);
} // namespace DevSim
