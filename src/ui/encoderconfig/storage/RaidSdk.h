// The device calls of the RAID dialogs, as functions the dialogs are handed: the device SDK
// by default, a fake in tests.  The dialogs run them on the call runner's worker threads; the
// SDK's last error is per thread, so lastError is called on the thread of the failed call,
// right after it.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <cstdint>
#include <functional>

struct tagRaidSdk
{
    std::function<bool(int login, const tagDEZ_OPER_ARRAY_INFO& request, int64_t& sizeKB)> calcArraySize;
    std::function<bool(int login, const tagDEZ_OPER_ARRAY_INFO& request)> createArray;
    std::function<bool(int login, tagDEZ_PHY_DISK_LIST& list)> getDiskList;
    std::function<bool(int login, const SpareDiskRequest& request)> setSpareDisk;
    // The one-key set-up: a handle (negative on failure), its state, its release.
    std::function<int(int login, const char (&name)[DEZ_FASTCONFIG_NAME_BYTES])> raidFastConfig;
    std::function<bool(int handle, int& state)> fastConfigProcess;
    std::function<bool(int handle)> closeFastConfig;
    // The RAID management dialog's lists and changes.
    std::function<bool(int login, tagDEZ_ARRAY_LIST& list)> getArrayList;
    std::function<bool(int login, tagDEZ_VD_LIST& list)> getVirtualDiskList;
    std::function<bool(int login, int arrayNumber, tagDEZ_ARRAY_SPACE_ALLOC_INFO& info)> getArrayAlloc;
    std::function<bool(int login, tagDEZ_RAID_ADAPTER_INFO& adapter)> getAdapter;
    std::function<bool(int login, const tagDEZ_RAID_ADAPTER_INFO& adapter)> setAdapter;
    std::function<bool(int login)> reboot;
    std::function<bool(int login, int arrayNumber)> deleteArray;
    std::function<bool(int login, const tagDEZ_OPER_ARRAY_INFO& request)> migrateArray;
    std::function<bool(int login, const tagDEZ_OPER_ARRAY_INFO& request)> rebuildArray;
    std::function<bool(int login, const tagDEZ_VD_CREATE_REQUEST& request)> createVirtualDisk;
    std::function<bool(int login, int vdNumber)> deleteVirtualDisk;
    std::function<bool(int login, int vdNumber)> repairVirtualDisk;
    // Rescan and safe unplug report only through the callback, on an SDK thread.
    std::function<bool(int login, DEZ_RAID_CALLBACK callback, void* user)> scanRaidStart;
    std::function<bool(int login, int arrayNumber, DEZ_RAID_CALLBACK callback, void* user)> pullDiskStart;
    // The adapter's firmware upgrade: a handle (negative on failure), its state and percent
    // (negative: none given), its release.
    std::function<int(int login, const char (&path)[DEZ_UPGRADE_PATH_BYTES])> adapterUpgrade;
    std::function<int(int handle)> upgradeState;
    std::function<int(int handle)> upgradeProgress;
    std::function<bool(int handle)> closeUpgrade;
    std::function<unsigned int()> lastError;

    static tagRaidSdk Device();
};

// What a call gave: success, or the SDK's error number read right after it.
struct tagRaidCallResult
{
    bool ok = false;
    unsigned int error = 0;
};
