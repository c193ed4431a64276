// Control-port command of the PTZ heads (ControlServer.h lists it):
//   ptz <device> <channel>   "ok pan=.. tilt=.. zoom=.. ..." (CPtzCameras::Describe)
#pragma once

#include "SimDevice.h"

#include <string>
#include <vector>

namespace DevSim
{
std::string ControlPtz(CSimDevice& device, const std::vector<std::string>& args);
} // namespace DevSim
