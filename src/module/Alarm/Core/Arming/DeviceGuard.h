// The alarm guard of a device.
#pragma once

#include "module/Alarm/Core/Arming/AlarmGuard.h"

namespace Dizid
{

using CObservableDeviceGuard = CObservableAlarmGuard;

// Ready when the device's logged-in flag is set (log-in done, channels on line).
class CDeviceGuard final : public CAlarmGuard
{
public:
    CDeviceGuard(std::shared_ptr<CAlarmGuardTarget> device, bool observe, tagGuardServices services);
};

} // namespace Dizid
