#include "ui/devicetools/DeviceToolLists.h"

#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/CurrentUser.h"
#include "ui/widgets/base/Helper.h"

#include <ctime>

namespace qDizid
{
// Nick names are the client's own text, kept in the locale codec like every name it keeps.
std::vector<tagListedDevice> ListedDevices()
{
    std::vector<Dizid::CHandle<Dizid::CDevice>> devices;
    Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->GetAllDevices(devices);
    std::vector<tagListedDevice> listed;
    for (const auto& device : devices)
    {
        try
        {
            const Dizid::tagDeviceData data = device->GetData();
            listed.push_back({device, device->GetLSH(), ConvertToUnicode(device->GetName().c_str(), false),
                              static_cast<unsigned short>(data.DVRType)});
        }
        catch (const Dizid::CHandleException&)
        {
        }
    }
    return listed;
}

std::vector<tagListedNVR> ListedNVRs()
{
    std::vector<Dizid::CHandle<Dizid::CNVR>> nvrs;
    Dizid::CSingleton<Dizid::CNVRMgr>::Instance()->GetAllNVRs(nvrs);
    std::vector<tagListedNVR> listed;
    for (const auto& nvr : nvrs)
    {
        try
        {
            listed.push_back({nvr, nvr->GetData().LSH, ConvertToUnicode(nvr->GetName().c_str(), false)});
        }
        catch (const Dizid::CHandleException&)
        {
        }
    }
    return listed;
}

Dizid::CHandle<Dizid::CDevice> DeviceByKey(uint32_t key)
{
    return Dizid::CSingleton<Dizid::CDeviceMgr>::Instance()->FindDevice(key);
}

void WriteToolLog(uint32_t deviceKey, Dizid::OpLog::Code type, const QString& text)
{
    const uint32_t none = Dizid::INVALID_LSH;
    Dizid::CSingleton<Dizid::CLocalLogMgr>::Instance()->AddOperationLog(
        deviceKey, none, none, time(nullptr), type, ConvertFromUnicodeQString(text, true), CurrentUserLSH(),
        false, none, false, none);
}
} // namespace qDizid
