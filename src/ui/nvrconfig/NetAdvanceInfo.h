// The advanced network settings the NVR dialog edits apart from its network record: two DNS
// servers, the alarm host and its port (434 bytes).  Folded back into the network record at save.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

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
} // namespace qDizid
