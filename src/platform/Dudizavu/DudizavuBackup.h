// Dudizavu: backups the device makes onto a backup disk of its own (record files, pictures or the
// device log), beside Dudizavu.h; the conventions there hold here too.
//
// A start gives a handle; the caller polls the backup's state with DEZ_GetBackupProgress and
// ends it with DEZ_StopBackup, which also releases the handle.  Any thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#ifdef __cplusplus
extern "C"
{
#endif

// The states DEZ_GetBackupProgress reports: 0-99 the percent copied while it runs, then one of these.
#define DEZ_BACKUP_DONE 100
#define DEZ_BACKUP_EXCEPTION 400 // the backup ended abnormally
#define DEZ_BACKUP_FAILED 500    // the device ended it in a way it does not name

// The device's refusals of a backup start (the last error after a failed start).
#define DEZ_ERR_NO_BACKUP_SPACE 59 // records or pictures: not enough space on the backup disk
#define DEZ_ERR_NO_BACKUP_DISK 60  // records or pictures: no such backup disk
#define DEZ_ERR_BACKUP_RUNNING 90  // a backup already runs
#define DEZ_ERR_LOG_NO_SPACE 503   // device log: not enough space on the backup disk
#define DEZ_ERR_LOG_NO_DISK 506    // device log: no such backup disk
#define DEZ_ERR_LOG_EMPTY 510      // device log: the disks hold no log

// The kind of backup DEZ_Backup starts: the device log of some disks (tagDEZ_BACKUP_LOG_PARAM).
#define DEZ_BACKUP_TYPE_LOG 5

    // Each starts a backup and returns a handle of 0 or more, or -1 with the last error set:
    // DEZ_ERR_USER_ID, DEZ_ERR_PARAMETER (a null request, or for DEZ_Backup a type other than
    // DEZ_BACKUP_TYPE_LOG or a length other than its request's size), or the device's refusal
    // (for example no backup disk, too little space, a backup already running).
    // The disks the device can back up onto; false with the last error set when it could not be
    // asked (DEZ_ERR_PARAMETER for a null list).  The list changes only on success.
    DEZ_BOOL DEZ_GetDiskList(int userID, tagDEZ_BACKUP_DISK_LIST* list);
    int DEZ_BackupByName(int userID, const tagDEZ_BACKUP_NAME_PARAM* request);
    int DEZ_BackupPicture(int userID, const tagDEZ_BACKUP_PICTURE_PARAM* request);
    int DEZ_Backup(int userID, unsigned int type, const void* request, unsigned int length);
    // The backup's state (above).  False with the last error set when the device could not be
    // asked (DEZ_ERR_USER_ID for an unknown handle, DEZ_ERR_PARAMETER for a null output); the
    // state changes only on success.
    DEZ_BOOL DEZ_GetBackupProgress(int handle, unsigned int* state);
    // Ends the backup and releases the handle; false with DEZ_ERR_USER_ID for an unknown handle.
    DEZ_BOOL DEZ_StopBackup(int handle);

#ifdef __cplusplus
}
#endif
