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
    std::function<unsigned int()> lastError;

    static tagRaidSdk Device();
};

// What a call gave: success, or the SDK's error number read right after it.
struct tagRaidCallResult
{
    bool ok = false;
    unsigned int error = 0;
};
