// Display names of the alarm inputs and outputs of IP cameras attached to a device,
// built from the device's IP-channel table: "D<channel><-<input>", "D<channel>-><output>".
//
// Pure functions of their arguments; any thread; never throw.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <string>

namespace Dizid
{

// The first IP channel (1-based) whose source is the entry's IP device names the input;
// empty when the entry is not in use (IP device 0) or no channel takes that device.
std::string GetIPAlarmInName(const tagDEZ_IPPARACFG_V31& ipPara, const DEZ_IPALARMININFO& entry);
std::string GetIPAlarmInName(const tagDEZ_IPPARACFG_V40* ipPara, const DEZ_IPALARMININFO& entry);
std::string GetIPAlarmOutName(const tagDEZ_IPPARACFG_V31& ipPara, const DEZ_IPALARMOUTINFO& entry);
std::string GetIPAlarmOutName(const tagDEZ_IPPARACFG_V40* ipPara, const DEZ_IPALARMOUTINFO& entry);

// A computer-based NVR numbers its IP channels by IP device: ids 1-63 name themselves.
std::string GetPCNVRIPAlarmInName(const tagDEZ_IPPARACFG_V40* ipPara, const DEZ_IPALARMININFO& entry);
std::string GetPCNVRIPAlarmOutName(const tagDEZ_IPPARACFG_V40* ipPara, const DEZ_IPALARMOUTINFO& entry);

} // namespace Dizid
