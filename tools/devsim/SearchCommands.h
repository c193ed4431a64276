// The requests of searches, labels, pictures and playback opening (DevWire's
// SearchMessageCode): open, read and close searches; add, rename and delete labels;
// fetch a picture; check a playback's channel and times.
#pragma once

#include "DeviceRequests.h"

#include <vector>

namespace DevSim
{
const std::vector<tagDeviceRequest>& SearchRequests();
} // namespace DevSim
