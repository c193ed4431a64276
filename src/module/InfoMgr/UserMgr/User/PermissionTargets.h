// What the user manager needs to know of the devices and cameras when it grants a
// code to all of them: their keys, nothing else.  The device and group managers
// provide it; the user manager holds no link to them.
#pragma once

#include <cstdint>
#include <vector>

namespace Dizid
{

class CPermissionTargets
{
public:
    virtual ~CPermissionTargets() = default;

    // Keys of every camera of every group.
    virtual std::vector<uint32_t> GetAllCameraKeys() const = 0;
    // Keys of every device.
    virtual std::vector<uint32_t> GetAllDeviceKeys() const = 0;
};

} // namespace Dizid
