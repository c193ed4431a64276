#include "module/PreviewEx/Private/RealStreamCalls.h"

#include "platform/DOD/DOD.h"

#include <ctime>

namespace Dizid
{
namespace
{
int64_t Now()
{
    return static_cast<int64_t>(std::time(nullptr));
}

constexpr tagRealStreamCalls kOwnCalls = {
    &DEZ_RealPlay_V30,
    &DEZ_ZeroStartPlay,
    &DEZ_StopRealPlay,
    &DEZ_ZeroStopPlay,
    &DEZ_PreviewRequest,
    &DEZ_SetPreviewResponseCallBack,
    &DEZ_SetRealDataCallBack,
    &DEZ_MakeKeyFrame,
    &DEZ_MakeKeyFrameSub,
    &DEZ_ZeroMakeKeyFrame,
    &DEZ_ClientGetVideoEffect,
    &DEZ_ClientSetVideoEffect,
    &DEZ_GetLastError,
    &VTLS_CreatePlayer,
    &VTLS_OpenURLPinned,
    &VTLS_GetLastError,
    &VTLS_Play,
    &VTLS_Stop,
    &VTLS_Destroy,
    &VTLS_GetVideoParams,
    &VTLS_SetVideoParams,
    &Now,
    &DOD_Sleep,
};
} // namespace

CCallTable<tagRealStreamCalls>& RealStreamCalls()
{
    static CCallTable<tagRealStreamCalls> s_calls(kOwnCalls);
    return s_calls;
}
} // namespace Dizid
