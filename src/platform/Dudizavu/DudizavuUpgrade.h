// Dudizavu: firmware upgrade of a logged-in device.  Include it after Dudizavu.h; the
// conventions there hold here too.
//
// An upgrade runs on the device over seconds; the caller polls its state and progress with the
// handle DEZ_Upgrade gave and closes the handle once the upgrade ended.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#ifdef __cplusplus
extern "C"
{
#endif

// The states DEZ_GetUpgradeState reports.
#define DEZ_UPGRADE_SUCCEEDED 1
#define DEZ_UPGRADE_RUNNING 2
#define DEZ_UPGRADE_FAILED 3
#define DEZ_UPGRADE_NETWORK 4  // the link to the device broke
#define DEZ_UPGRADE_LANGUAGE 5 // the file's language does not match the device
#define DEZ_UPGRADE_UNKNOWN (-1)

// The longest upgrade file path, its terminating zero included, and the largest upgrade file.
#define DEZ_UPGRADE_PATH_LEN 512
#define DEZ_UPGRADE_MAX_FILE (8 * 1024 * 1024)

    // Starts upgrading the device with the local file, which is sent whole: a handle of 0 or
    // more, or -1 with the last error set (DEZ_ERR_PATH for an empty or too long path,
    // DEZ_ERR_PARAMETER for a file that cannot be read, is empty or larger than
    // DEZ_UPGRADE_MAX_FILE, DEZ_ERR_USER_ID, or the device's refusal).  The device judges the
    // file while it upgrades: a damaged one ends in DEZ_UPGRADE_FAILED, one of another language
    // in DEZ_UPGRADE_LANGUAGE.
    int DEZ_Upgrade(int userID, const char* path);
    // The same for the firmware of the device's RAID adapter; DEZ_ERR_UNSUPPORTED from a device
    // without one.  State, progress and release as for DEZ_Upgrade's handle.
    int DEZ_AdapterUpgrade(int userID, const char* path);
    // DEZ_UPGRADE_...: DEZ_UPGRADE_UNKNOWN with the last error set for an unknown handle.
    int DEZ_GetUpgradeState(int handle);
    // The progress in percent; -1 with the last error set when it could not be asked.
    int DEZ_GetUpgradeProgress(int handle);
    // Releases the handle; false with DEZ_ERR_USER_ID for an unknown handle.
    DEZ_BOOL DEZ_CloseUpgradeHandle(int handle);

#ifdef __cplusplus
}
#endif
