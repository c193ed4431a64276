#include "ui/encoderconfig/storage/RaidSdk.h"

#include "module/InfoMgr/ConfigService/DeviceCfgBusiness.h"

tagRaidSdk tagRaidSdk::Device()
{
    tagRaidSdk sdk;
    sdk.calcArraySize = [](int login, const tagDEZ_OPER_ARRAY_INFO& request, int64_t& sizeKB)
    { return DEZ_CalcArraySize(login, &request, &sizeKB) != DEZ_FALSE; };
    sdk.createArray = [](int login, const tagDEZ_OPER_ARRAY_INFO& request)
    { return DEZ_CreateArray(login, &request) != DEZ_FALSE; };
    sdk.getDiskList = [](int login, tagDEZ_PHY_DISK_LIST& list)
    { return Dizid::CDeviceCfgBusiness().GetArrayPhysicalDiskParameters(login, &list) >= 0; };
    sdk.setSpareDisk = [](int login, const SpareDiskRequest& request)
    { return DEZ_SetSpareDisk(login, &request) != DEZ_FALSE; };
    sdk.raidFastConfig = [](int login, const char(&name)[DEZ_FASTCONFIG_NAME_BYTES])
    { return DEZ_RaidFastConfig(login, name); };
    sdk.fastConfigProcess = [](int handle, int& state)
    { return DEZ_FastConfigProcess(handle, &state) != DEZ_FALSE; };
    sdk.closeFastConfig = [](int handle) { return DEZ_CloseFastConfig(handle) != DEZ_FALSE; };
    sdk.lastError = [] { return DEZ_GetLastError(); };
    return sdk;
}
