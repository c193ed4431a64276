// What a device tells of its network interfaces: bonding, the number of cards and the
// data rates of the flow test, from the device's <network> profile element.
//
// Thread-safe: everything is read from the profile.
#pragma once

#include "CommandTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace DevSim
{
class CSimDevice;

// One card's local network as the device reports it.
struct tagCardLan
{
    std::string address;
    std::string mask;
    std::string gateway;
};
// Card 0 and 1 each on a network of their own, with its router.
tagCardLan CardLan(const CSimDevice& device, uint32_t card);

// The bonding record (1254), the flow readings (kRecordNetworkFlow, channel = card index).
std::vector<tagCommandEntry> NetworkStatusEntries();
// The kinds of device that report network status.
constexpr uint32_t kNetworkStatusKinds = kKindDvr | kKindNvr | kKindEncoder;
} // namespace DevSim
