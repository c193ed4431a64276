// Control-port commands of the voice side (ControlServer.h lists them):
//   talk <device>        "ok <open 0|1> <talks opened> <bytes received> <bytes echoed>"
//   droptalk <device>    cuts the talk link only
//   broadcast <device>   "ok <links open> <bytes received>"
#pragma once

#include "SimDevice.h"

#include <string>
#include <vector>

namespace DevSim
{
std::string ControlTalk(CSimDevice& device, const std::vector<std::string>& args);
std::string ControlDropTalk(CSimDevice& device, const std::vector<std::string>& args);
std::string ControlBroadcast(CSimDevice& device, const std::vector<std::string>& args);
} // namespace DevSim
