// Pan-tilt-zoom commands for one camera through the device SDK, with the SDK's own command
// numbers (platform/Dudizavu/DudizavuPtz.h) passed through unchanged.
#pragma once

#include "module/PreviewEx/PTZCtrlImpl.h"
#include "module/Public/BaseErrorCode.h"
#include "platform/DOD/DOD.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <cstdint>

namespace Dizid
{

// Sends each command to the target set with SetPTZCtrlImpl, resolved afresh for every command.
//
// Threads: commands come from the UI thread; m_mutex only covers reading the target, the SDK
// calls run without a lock of this object.
// Errors: every command returns true when the SDK took it.  Otherwise the last error is
// (main module 4, sub module 0, ErrChannelUnavailable) without a camera,
// (4, 0, ErrDeviceOffline) when the camera's device is not logged in (no SDK call is made then),
// or (4, 1, SDK error) when the device refused; the last refusal also stays in
// GetLastSDKErrorCode().
class CPTZCtrl : public CBaseErrorCode
{
public:
    enum ErrorNumber : uint32_t
    {
        ErrChannelUnavailable = 24,
        ErrDeviceOffline = 48,
    };

    CPTZCtrl() = default;
    CPTZCtrl(const CPTZCtrl&) = delete;
    CPTZCtrl& operator=(const CPTZCtrl&) = delete;

    // The target (not owned; null for none).
    void SetPTZCtrlImpl(CPTZCtrlImpl* impl);

    // A move, switch or auto pan; the speed is brought into 1-7.
    bool Control(unsigned int command, bool stop, int speed);
    bool Cruise(unsigned int command, unsigned char route, unsigned char point, unsigned short value);
    // Fills the route's points.
    bool GetCruise(DEZ_CRUISE_RET& points, int route);
    bool Track(unsigned int command);
    bool Preset(unsigned int command, unsigned int preset);
    // Zooms to the box drawn on the picture.
    bool SelZoomIn(DEZ_POINT_FRAME* box);

    uint64_t GetLastSDKErrorCode() const { return m_lastSDKError; }

private:
    // Resolves the target and makes the SDK call; debugFormat (one %d for the SDK error, may be
    // null) is written to the debug output when the device refuses.
    template <typename Call>
    bool Send(const char* debugFormat, Call call);

    uint64_t m_lastSDKError = 0;
    CPTZCtrlImpl* m_pImpl = nullptr;
    mutable DOD_Mutex m_mutex;
};

} // namespace Dizid
