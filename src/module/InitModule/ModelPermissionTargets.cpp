#include "module/InitModule/ModelPermissionTargets.h"

#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"

namespace Dizid
{

std::vector<uint32_t> CModelPermissionTargets::GetAllCameraKeys() const
{
    return CSingleton<CGroupMgr>::Instance()->GetAllStreamLSHs();
}

std::vector<uint32_t> CModelPermissionTargets::GetAllDeviceKeys() const
{
    std::vector<CHandle<CDevice>> devices;
    CSingleton<CDeviceMgr>::Instance()->GetAllDevices(devices);
    std::vector<uint32_t> keys;
    keys.reserve(devices.size());
    for (const auto& device : devices)
    {
        try
        {
            keys.push_back(device->GetLSH());
        }
        catch (const CHandleException&)
        {
            // Deleted meanwhile: nothing to grant on it.
        }
    }
    return keys;
}

} // namespace Dizid
