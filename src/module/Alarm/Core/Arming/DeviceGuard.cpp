#include "module/Alarm/Core/Arming/DeviceGuard.h"

#include "module/Public/StringResource.h"

namespace Dizid
{

CDeviceGuard::CDeviceGuard(std::shared_ptr<CAlarmGuardTarget> device, bool observe, tagGuardServices services)
    : CAlarmGuard(std::move(device), observe, std::move(services), g_struStrResource.szDeviceGuardFailed,
                  "Failed to setup alarm, device name: %s, error code: %d.", "CDeviceGuard")
{
}

} // namespace Dizid
