// The device calls of the backup dialogs, as functions the dialogs are handed: the device SDK
// by default, a fake in tests.  The dialogs run them on the call runner's worker threads; the
// SDK's last error is per thread, so lastError is called on the thread of the failed call,
// right after it.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <functional>

struct tagBackupSdk
{
    std::function<bool(int login, tagDEZ_BACKUP_DISK_LIST& list)> getDiskList;
    // Each start gives a backup handle, negative on failure.
    std::function<int(int login, const tagDEZ_BACKUP_NAME_PARAM& request)> backupRecords;
    std::function<int(int login, const tagDEZ_BACKUP_PICTURE_PARAM& request)> backupPictures;
    std::function<int(int login, const tagDEZ_BACKUP_LOG_PARAM& request)> backupLog;
    // The backup's state; false when the device could not be asked (state untouched).
    std::function<bool(int handle, unsigned int& state)> progress;
    // Ends the backup and releases its handle.
    std::function<bool(int handle)> stop;
    std::function<unsigned int()> lastError;

    static tagBackupSdk Device();
};
