#include "module/Playback/Private/PlaySdk.h"

#include <atomic>

namespace Dizid
{

namespace
{
constexpr tagPlaySdk kDeviceSdk = {
    DEZ_PlayBackByTime,      DEZ_PlayBackByTime_PCNVR, DEZ_PlayBackByName,
    DEZ_SetPlayDataCallBack, DEZ_PlayBackControl,      DEZ_PlayBackControl_V40,
    DEZ_StopPlayBack,        DEZ_GetLastError,         DEZ_GetErrorMsg,
};

std::atomic<const tagPlaySdk*> g_installed{&kDeviceSdk};
} // namespace

const tagPlaySdk& DevicePlaySdk()
{
    return kDeviceSdk;
}

const tagPlaySdk& PlaySdk()
{
    return *g_installed.load();
}

const tagPlaySdk* InstallPlaySdk(const tagPlaySdk* calls)
{
    return g_installed.exchange(calls != nullptr ? calls : &kDeviceSdk);
}

} // namespace Dizid
