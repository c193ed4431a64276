// The advanced network settings a configuration dialog edits apart from its network records: two
// DNS servers, the alarm host and its port (434 bytes).  Folded back into the network record (one
// card) or the multi-card record (card 1 holds the DNS servers) at save.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <cstring>

#pragma pack(push, 1)
struct tagNetAdvanceInfo
{
    DEZ_IP_PAIR dns1;
    DEZ_IP_PAIR dns2;
    DEZ_IP_PAIR alarmHost;
    uint16_t alarmHostPort;
};
#pragma pack(pop)
static_assert(sizeof(tagNetAdvanceInfo) == 434, "the dialog's own record of 434 bytes");

namespace qDizid
{
const uint16_t s_nDefaultAlarmHostPort = 7200;

inline tagNetAdvanceInfo NetAdvanceFrom(const DEZ_NETCFG_V30& net)
{
    return {net.netDns1, net.netDns2, net.netAlarmHost, net.netAlarmHostPort};
}

inline void FoldNetAdvance(const tagNetAdvanceInfo& advance, DEZ_NETCFG_V30& net)
{
    net.netDns1 = advance.dns1;
    net.netDns2 = advance.dns2;
    net.netAlarmHost = advance.alarmHost;
    net.netAlarmHostPort = advance.alarmHostPort;
}

// The multi-card record keeps its addresses in blocks of the same layout as the address pairs.
static_assert(sizeof(DEZ_ADDRESS_BLOCK) == sizeof(DEZ_IP_PAIR), "one address layout");

inline DEZ_IP_PAIR PairFromBlock(const DEZ_ADDRESS_BLOCK& block)
{
    DEZ_IP_PAIR pair;
    std::memcpy(&pair, &block, sizeof pair);
    return pair;
}

inline void BlockFromPair(const DEZ_IP_PAIR& pair, DEZ_ADDRESS_BLOCK& block)
{
    std::memcpy(&block, &pair, sizeof block);
}

inline tagNetAdvanceInfo NetAdvanceFrom(const DEZ_NETCFG_MULTI& multi)
{
    return {PairFromBlock(multi.cards[0].dns1), PairFromBlock(multi.cards[0].dns2),
            PairFromBlock(multi.alarmHost), multi.alarmHostPort};
}

inline void FoldNetAdvance(const tagNetAdvanceInfo& advance, DEZ_NETCFG_MULTI& multi)
{
    BlockFromPair(advance.dns1, multi.cards[0].dns1);
    BlockFromPair(advance.dns2, multi.cards[0].dns2);
    BlockFromPair(advance.alarmHost, multi.alarmHost);
    multi.alarmHostPort = advance.alarmHostPort;
}
} // namespace qDizid
