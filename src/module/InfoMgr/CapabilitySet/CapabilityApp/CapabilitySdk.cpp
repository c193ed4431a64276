// The SDK's own table and the one in use.
#include "module/InfoMgr/CapabilitySet/CapabilityApp/CapabilitySdk.h"

#include "module/Public/CallTable.h"

namespace Dizid
{
namespace
{
std::chrono::steady_clock::time_point SteadyNow()
{
    return std::chrono::steady_clock::now();
}

constexpr tagCapabilitySdk kDeviceSdk = {DEZ_GetDeviceAbility, DEZ_GetLastError, SteadyNow};

CCallTable<tagCapabilitySdk> g_table{kDeviceSdk};
} // namespace

const tagCapabilitySdk& CapabilitySdk()
{
    return g_table.Get();
}

const tagCapabilitySdk* InstallCapabilitySdk(const tagCapabilitySdk* calls)
{
    return g_table.Install(calls);
}
} // namespace Dizid
