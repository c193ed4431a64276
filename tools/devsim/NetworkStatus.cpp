#include "NetworkStatus.h"

#include "Profile.h"
#include "RecordBytes.h"
#include "SimDevice.h"

#include "platform/DevWire/DevWire.h"
#include "platform/Dudizavu/Dudizavu.h"

namespace DevSim
{
namespace
{
void BuildBonding(const CSimDevice& device, int32_t, std::vector<uint8_t>& bytes)
{
    auto record = Blank<tagDEZ_NETWORK_BONDING>();
    record.enabled = device.Profile().network.bonding ? 1 : 0;
    record.flag = 1;
    record.bond.takeWorkMode = record.enabled;
    const tagCardLan lan = CardLan(device, 0);
    CopyText(record.bond.address.ipv4, lan.address);
    CopyText(record.bond.mask.ipv4, lan.mask);
    CopyText(record.bond.gateway.ipv4, lan.gateway);
    record.bond.port = device.Port();
    record.bond.mtu = 1500;
    Put(record, bytes);
}

// A card's rates; the bonded interface carries the sum of all cards.
int ReadFlow(const CSimDevice& device, const tagCommandEntry&, int32_t card, std::vector<uint8_t>& bytes)
{
    const tagNetworkProfile& network = device.Profile().network;
    auto info = Blank<tagDEZ_FLOW_INFO>();
    if (card == DEZ_FLOW_CARD_BONDING)
    {
        if (!network.bonding)
        {
            return DEZ_ERR_UNSUPPORTED;
        }
        for (uint32_t i = 0; i < network.cards; ++i)
        {
            info.sentKbps += network.Rates(i).sentKbps;
            info.receivedKbps += network.Rates(i).receivedKbps;
        }
    }
    else if (card < 0 || uint32_t(card) >= network.cards)
    {
        return DEZ_ERR_UNSUPPORTED;
    }
    else
    {
        info.sentKbps = network.Rates(uint32_t(card)).sentKbps;
        info.receivedKbps = network.Rates(uint32_t(card)).receivedKbps;
    }
    Put(info, bytes);
    return DEZ_ERR_NONE;
}
} // namespace

// As an installer sets them up: each card on a network of its own with its router, the
// device's last address byte naming it on both.
tagCardLan CardLan(const CSimDevice& device, uint32_t card)
{
    const std::string& address = device.Address();
    const std::string host = address.substr(address.find_last_of('.') + 1);
    const std::string network = "192.168." + std::to_string(card + 1) + ".";
    return {network + host, "255.255.255.0", network + "1"};
}

std::vector<tagCommandEntry> NetworkStatusEntries()
{
    tagCommandEntry bonding{DEZ_GET_NETWORK_BONDING, DEZ_SET_NETWORK_BONDING, sizeof(tagDEZ_NETWORK_BONDING),
                            ChannelScope::Device, BuildBonding};
    bonding.kinds = kNetworkStatusKinds;
    tagCommandEntry flow{DevWire::kRecordNetworkFlow, 0, sizeof(tagDEZ_FLOW_INFO), ChannelScope::Device,
                         nullptr};
    flow.read = ReadFlow;
    flow.kinds = kNetworkStatusKinds;
    return {bonding, flow};
}
} // namespace DevSim
