// The SDK's own table and the one in use.
#include "ConfigSdk.h"

#include "module/Public/CallTable.h"

namespace Dizid
{
namespace
{
constexpr tagConfigSdk kDeviceSdk = {
    DEZ_GetDVRConfig,
    DEZ_SetDVRConfig,
    DEZ_GetDeviceConfig,
    DEZ_RemoteControl,
    DEZ_GetDeviceAbility,
    DEZ_GetDVRWorkState_V30,
    DEZ_GetPDList,
    DEZ_GetArrayList,
    DEZ_GetVDList,
    DEZ_GetArraySpaceAlloc,
    DEZ_GetIPCProtoList,
    DEZ_GetUpnpNatState,
    DEZ_GetAtmProtocol,
    DEZ_GetAtmFrameFormat_V30,
    DEZ_SetAtmFrameFormat_V30,
    DEZ_GetRtspConfig,
    DEZ_SetRtspConfig,
    DEZ_GetScaleCFG_V30,
    DEZ_SetScaleCFG_V30,
    DEZ_GetPTZProtocol,
    DEZ_GetPTZProtocol_Ex,
    DEZ_GetVideoEffect,
    DEZ_SetVideoEffect,
    DEZ_ClientGetVideoEffect,
    DEZ_ClientSetVideoEffect,
    DEZ_RebootDVR,
    DEZ_RestoreConfig,
    DEZ_GetLastError,
};

CCallTable<tagConfigSdk> g_table{kDeviceSdk};
} // namespace

const tagConfigSdk& ConfigSdk()
{
    return g_table.Get();
}

const tagConfigSdk* InstallConfigSdk(const tagConfigSdk* calls)
{
    return g_table.Install(calls);
}
} // namespace Dizid
