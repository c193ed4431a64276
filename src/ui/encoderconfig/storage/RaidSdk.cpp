#include "ui/encoderconfig/storage/RaidSdk.h"

#include "module/InfoMgr/ConfigService/DeviceCfgBusiness.h"

#include "platform/Dudizavu/DudizavuUpgrade.h"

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
    sdk.getArrayList = [](int login, tagDEZ_ARRAY_LIST& list)
    { return Dizid::CDeviceCfgBusiness().GetArrayParameters(login, &list) >= 0; };
    sdk.getVirtualDiskList = [](int login, tagDEZ_VD_LIST& list)
    { return Dizid::CDeviceCfgBusiness().GetVirtualDiskParameters(login, &list) >= 0; };
    sdk.getArrayAlloc = [](int login, int arrayNumber, tagDEZ_ARRAY_SPACE_ALLOC_INFO& info)
    { return Dizid::CDeviceCfgBusiness().GetArrayAllocParameters(login, arrayNumber, &info) >= 0; };
    sdk.getAdapter = [](int login, tagDEZ_RAID_ADAPTER_INFO& adapter)
    { return Dizid::CDeviceCfgBusiness().GetAdapterParameters(login, &adapter) >= 0; };
    sdk.setAdapter = [](int login, const tagDEZ_RAID_ADAPTER_INFO& adapter)
    {
        tagDEZ_RAID_ADAPTER_INFO record = adapter;
        return Dizid::CDeviceCfgBusiness().SetAdapterParameters(login, &record) >= 0;
    };
    sdk.reboot = [](int login) { return Dizid::CDeviceCfgBusiness().RebootDevice(login) > 0; };
    sdk.deleteArray = [](int login, int arrayNumber)
    { return DEZ_DelArray(login, static_cast<unsigned int>(arrayNumber)) != DEZ_FALSE; };
    sdk.migrateArray = [](int login, const tagDEZ_OPER_ARRAY_INFO& request)
    { return DEZ_MigrateArray(login, &request) != DEZ_FALSE; };
    sdk.rebuildArray = [](int login, const tagDEZ_OPER_ARRAY_INFO& request)
    { return DEZ_RebuildArray(login, &request) != DEZ_FALSE; };
    sdk.createVirtualDisk = [](int login, const tagDEZ_VD_CREATE_REQUEST& request)
    { return DEZ_CreateVD(login, &request) != DEZ_FALSE; };
    sdk.deleteVirtualDisk = [](int login, int vdNumber)
    { return DEZ_DelVD(login, static_cast<unsigned int>(vdNumber)) != DEZ_FALSE; };
    sdk.repairVirtualDisk = [](int login, int vdNumber)
    { return DEZ_RepairVD(login, static_cast<unsigned int>(vdNumber)) != DEZ_FALSE; };
    sdk.scanRaidStart = [](int login, DEZ_RAID_CALLBACK callback, void* user)
    { return DEZ_ScanRaidStart(login, callback, user) != DEZ_FALSE; };
    sdk.pullDiskStart = [](int login, int arrayNumber, DEZ_RAID_CALLBACK callback, void* user) {
        return DEZ_RaidPullDiskStart(login, static_cast<unsigned int>(arrayNumber), callback, user) !=
               DEZ_FALSE;
    };
    sdk.adapterUpgrade = [](int login, const char(&path)[DEZ_UPGRADE_PATH_BYTES])
    { return DEZ_AdapterUpgrade(login, path); };
    sdk.upgradeState = [](int handle) { return DEZ_GetUpgradeState(handle); };
    sdk.upgradeProgress = [](int handle) { return DEZ_GetUpgradeProgress(handle); };
    sdk.closeUpgrade = [](int handle) { return DEZ_CloseUpgradeHandle(handle) != DEZ_FALSE; };
    sdk.lastError = [] { return DEZ_GetLastError(); };
    return sdk;
}
