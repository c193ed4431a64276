// Device type names a profile may use and the type codes devices report.
#pragma once

#include "Profile.h"

#include <cstdint>
#include <string>

namespace DevSim
{
// Type code for a name (DVR, NVR, PCNVR, IPC, ENCODER, DECODER, ALARMHOST, MATRIX) or
// a decimal code 1-65535; false when the text is neither.
bool ParseDeviceType(const std::string& text, uint16_t& code);
// The kind (a DeviceKind bit of CommandTable.h) of a type code: DVR, NVR, IP camera,
// encoder, or other for every code not in the table.
uint32_t DeviceKindOf(uint16_t code);
// The kind a device answers as: its profile's kind when given, else its type code's.
uint32_t DeviceKindOf(const tagDeviceProfile& profile);
// The model name a device reports in its information record: its type's name (or its kind's) and
// its type code, e.g. "DVR-194".
std::string DeviceModelName(const tagDeviceProfile& profile);
// A profile's kind name (DVR, NVR, IPC, ENCODER, OTHER) as its DeviceKind bit; false for
// any other text.
bool ParseDeviceKind(const std::string& text, uint32_t& kind);
} // namespace DevSim
