// Requests of the log-in channel served by tables of their own (one per area, each in
// its own source file), beside the connection's built-in handlers.  A handler answers
// for the device it is asked of; it runs on that connection's thread.
#pragma once

#include "SimDevice.h"

#include "platform/DevWire/DevWire.h"

#include <cstdint>
#include <vector>

namespace DevSim
{
// Returns 0 with the answer's body in answer, or a DEZ_ERR_ number.
using DeviceRequestFn = int (*)(CSimDevice& device, DevWire::CReader& request, DevWire::CWriter& answer);

struct tagDeviceRequest
{
    uint16_t code;
    DeviceRequestFn handle;
};

// The handler of a request served after log-in, or null.
const tagDeviceRequest* FindDeviceRequest(uint16_t code);
} // namespace DevSim
