// The camera and device keys the user manager grants codes for, taken from the group and device
// managers.
#pragma once

#include "module/InfoMgr/UserMgr/User/PermissionTargets.h"

namespace Dizid
{

// Installed with CUserMgr::SetPermissionTargets by the core initialisation.  Stateless: every
// call asks the managers (CSingleton) afresh, so any thread may call it.
class CModelPermissionTargets : public CPermissionTargets
{
public:
    // Every camera of every group, in display order.
    std::vector<uint32_t> GetAllCameraKeys() const override;
    // Every device, in list order.
    std::vector<uint32_t> GetAllDeviceKeys() const override;
};

} // namespace Dizid
