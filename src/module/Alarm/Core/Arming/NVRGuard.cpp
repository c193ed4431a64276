#include "module/Alarm/Core/Arming/NVRGuard.h"

#include "module/Public/HandleException.h"
#include "module/Public/StringResource.h"

namespace Dizid
{

CNVRGuard::CNVRGuard(std::shared_ptr<CAlarmGuardTarget> nvr, bool observe, tagGuardServices services)
    : CAlarmGuard(std::move(nvr), observe, std::move(services), g_struStrResource.szNVRGuardFailed,
                  "Failed to setup alarm, NVR name: %s, error code: %d.", "CNVRGuard")
{
}

bool CNVRGuard::IsEnable() const
{
    try
    {
        return Target().Exists() && Target().GetLoginId() >= 0;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

} // namespace Dizid
