// The alarm guard of an NVR.
#pragma once

#include "module/Alarm/Core/Arming/AlarmGuard.h"

namespace Dizid
{

using CObservableNVRGuard = CObservableAlarmGuard;

// Ready when the NVR's log-in id is 0 or more.
class CNVRGuard final : public CAlarmGuard
{
public:
    CNVRGuard(std::shared_ptr<CAlarmGuardTarget> nvr, bool observe, tagGuardServices services);

    // True when the NVR still exists and is logged in.
    bool IsEnable() const;
};

} // namespace Dizid
