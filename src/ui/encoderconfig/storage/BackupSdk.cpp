#include "ui/encoderconfig/storage/BackupSdk.h"

#include "platform/Dudizavu/DudizavuBackup.h"

tagBackupSdk tagBackupSdk::Device()
{
    tagBackupSdk sdk;
    sdk.getDiskList = [](int login, tagDEZ_BACKUP_DISK_LIST& list)
    { return DEZ_GetDiskList(login, &list) != DEZ_FALSE; };
    sdk.backupRecords = [](int login, const tagDEZ_BACKUP_NAME_PARAM& request)
    { return DEZ_BackupByName(login, &request); };
    sdk.backupPictures = [](int login, const tagDEZ_BACKUP_PICTURE_PARAM& request)
    { return DEZ_BackupPicture(login, &request); };
    sdk.backupLog = [](int login, const tagDEZ_BACKUP_LOG_PARAM& request)
    { return DEZ_Backup(login, DEZ_BACKUP_TYPE_LOG, &request, sizeof request); };
    sdk.progress = [](int handle, unsigned int& state)
    { return DEZ_GetBackupProgress(handle, &state) != DEZ_FALSE; };
    sdk.stop = [](int handle) { return DEZ_StopBackup(handle) != DEZ_FALSE; };
    sdk.lastError = [] { return DEZ_GetLastError(); };
    return sdk;
}
