// The requests of searches, labels and pictures (DevWire's SearchMessageCode):
// open, read and close searches; add, rename and delete labels; fetch a picture.
#pragma once

#include "DeviceRequests.h"

#include <vector>

namespace DevSim
{
const std::vector<tagDeviceRequest>& SearchRequests();
} // namespace DevSim
