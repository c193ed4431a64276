// What the device-wide tools read of the core directly: the registered devices and NVRs with
// their names, and the operation-log row of a tool's action.  UI thread.
#pragma once

#include "module/Public/ClientCodes.h"
#include "module/Public/Handle.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace Dizid
{
class CDevice;
class CNVR;
} // namespace Dizid

namespace qDizid
{
struct tagListedDevice
{
    Dizid::CHandle<Dizid::CDevice> device;
    uint32_t key;
    QString name; // the nick name as typed
    unsigned short type;
};

struct tagListedNVR
{
    Dizid::CHandle<Dizid::CNVR> nvr;
    uint32_t key;
    QString name;
};

// The device manager's devices and the NVR manager's NVRs in their own order; objects deleted
// while they are read are left out.
std::vector<tagListedDevice> ListedDevices();
std::vector<tagListedNVR> ListedNVRs();
// The device of a key (empty when it is gone).
Dizid::CHandle<Dizid::CDevice> DeviceByKey(uint32_t key);

// One operation-log row: the device's key (-1 for none), no group or camera, now, the logged-in
// user, the text in the device codec, no snapshot or clip.
void WriteToolLog(uint32_t deviceKey, Dizid::OpLog::Code type, const QString& text);
} // namespace qDizid
