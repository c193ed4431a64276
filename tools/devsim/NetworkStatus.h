// What a device tells of its network interfaces: bonding, the number of cards and the
// data rates of the flow test, from the device's <network> profile element.
//
// Thread-safe: everything is read from the profile.
#pragma once

#include "CommandTable.h"

#include <cstdint>
#include <vector>

namespace DevSim
{
// The bonding record (1254), the flow readings (kRecordNetworkFlow, channel = card index).
std::vector<tagCommandEntry> NetworkStatusEntries();
// The kinds of device that report network status.
constexpr uint32_t kNetworkStatusKinds = kKindDvr | kKindNvr | kKindEncoder;
} // namespace DevSim
