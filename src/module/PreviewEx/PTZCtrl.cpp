#include "module/PreviewEx/PTZCtrl.h"

#include "module/Public/ErrorMgr.h"

#include <algorithm>

namespace Dizid
{

void CPTZCtrl::SetPTZCtrlImpl(CPTZCtrlImpl* impl)
{
    DOD_MutexGuard guard(m_mutex);
    m_pImpl = impl;
}

template <typename Call>
bool CPTZCtrl::Send(const char* debugFormat, Call call)
{
    int userID = -1;
    int channel = -1;
    {
        DOD_MutexGuard guard(m_mutex);
        if (m_pImpl != nullptr)
        {
            userID = m_pImpl->GetUserID();
            channel = m_pImpl->GetChannelNo();
        }
    }
    if (userID < 0)
    {
        // Said apart from a refusal: the device was not asked.
        SetLastErrorCode(CErrorMgr::CreateErrorCode(CErrorMgr::MainPreview, CErrorMgr::SubOwn,
                                                    channel < 0 ? ErrChannelUnavailable : ErrDeviceOffline));
        return false;
    }
    if (call(userID, channel))
        return true;
    const unsigned int sdkError = DEZ_GetLastError();
    m_lastSDKError = CErrorMgr::CreateErrorCode(CErrorMgr::MainPreview, CErrorMgr::SubDeviceSdk, sdkError);
    if (debugFormat != nullptr)
        DOD_OutputDebug(debugFormat, static_cast<int>(sdkError));
    SetLastErrorCode(m_lastSDKError);
    return false;
}

bool CPTZCtrl::Control(unsigned int command, bool stop, int speed)
{
    const unsigned int clamped = static_cast<unsigned int>(std::clamp(speed, 1, 7));
    return Send(
        nullptr, [&](int userID, int channel)
        { return DEZ_PTZControlWithSpeed_Other(userID, channel, command, stop ? 1 : 0, clamped) != 0; });
}

bool CPTZCtrl::Cruise(unsigned int command, unsigned char route, unsigned char point, unsigned short value)
{
    return Send("[qa]CPTZCtrl::Cruise, DEZ_PTZCruise, error code [%d]", [&](int userID, int channel)
                { return DEZ_PTZCruise_Other(userID, channel, command, route, point, value) != 0; });
}

bool CPTZCtrl::GetCruise(DEZ_CRUISE_RET& points, int route)
{
    return Send("[qa]CPTZCtrl::GetCruise, DEZ_GetPTZCruise error code [%d].", [&](int userID, int channel)
                { return DEZ_GetPTZCruise(userID, channel, route, &points) != 0; });
}

bool CPTZCtrl::Track(unsigned int command)
{
    return Send("[qa]CPTZCtrl::Track, DEZ_PTZTrack error code [%d].",
                [&](int userID, int channel) { return DEZ_PTZTrack_Other(userID, channel, command) != 0; });
}

bool CPTZCtrl::Preset(unsigned int command, unsigned int preset)
{
    return Send("[qa]CPTZCtrl::Preset, DEZ_PTZPreset error code [%d].", [&](int userID, int channel)
                { return DEZ_PTZPreset_Other(userID, channel, command, preset) != 0; });
}

bool CPTZCtrl::SelZoomIn(DEZ_POINT_FRAME* box)
{
    return Send("[qa]CPTZCtrl::SelZoomIn, DEZ_PTZSelZoomIn error code [%d].",
                [&](int userID, int channel) { return DEZ_PTZSelZoomIn_EX(userID, channel, box) != 0; });
}

} // namespace Dizid
