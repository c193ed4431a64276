// The device-type checks the information model makes at log-in and clock setting, in one place.
//
// Interim: the per-device-type ability manager of the capability model answers these once it is
// part of the build; until then these few sets stand in for it.  Pure; any thread.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace Dizid
{
namespace DeviceTypeCheck
{

constexpr uint16_t kDecoderTypes[] = {27,  28,  29,  102, 130, 131, 132, 133, 201, 309,
                                      310, 311, 312, 313, 323, 403, 404, 405, 701};
constexpr uint16_t kAlarmDeviceTypes[] = {121, 142, 143, 144, 145, 146, 147, 148};
constexpr uint16_t kMatrixTypes[] = {100, 103, 122, 123, 124, 126, 127, 128,
                                     129, 135, 141, 161, 301, 302, 400};
constexpr uint16_t kMatrixEncoderTypes[] = {101, 104, 125, 130, 134, 303, 304, 305, 306, 307, 308, 314,
                                            315, 316, 317, 318, 319, 320, 321, 322, 401, 402, 407};
constexpr uint16_t kNVRTypes[] = {202, 203};

template <std::size_t N>
bool Contains(const uint16_t (&set)[N], uint16_t type)
{
    return std::find(std::begin(set), std::end(set), type) != std::end(set);
}

// Both NVR types, the NVR proper and the computer-based one.
inline bool IsNVRDevice(uint16_t type)
{
    return Contains(kNVRTypes, type);
}

// Everything that is not a decoder, alarm device, matrix or NVR encodes video.
inline bool IsEncodeDevice(uint16_t type)
{
    return !Contains(kDecoderTypes, type) && !Contains(kAlarmDeviceTypes, type) &&
           !Contains(kMatrixTypes, type) && !IsNVRDevice(type);
}

inline bool IsMatrixEncDev(uint16_t type)
{
    return Contains(kMatrixEncoderTypes, type);
}

} // namespace DeviceTypeCheck
} // namespace Dizid
