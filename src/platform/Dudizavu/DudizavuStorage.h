// Dudizavu: the requests of the RAID and backup operations.  Included by Dudizavu.h
// (include that one); the conventions there hold here too.  Capacities are in KB as
// two 32-bit halves, the high half first; names are 16 bytes in the device codec,
// unterminated when 16 long.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

#pragma pack(push, 1)

    // Makes a disk a spare or an ordinary disk again (12 bytes), DEZ_SetSpareDisk.
    typedef struct
    {
        uint16_t diskNumber;  // 0
        uint16_t arrayNumber; // 2: the array an array spare serves, 0xFFFF global
        uint8_t spareType;    // 4: 0 ordinary, 1 global spare, 2 array spare
        uint8_t reserved[7];  // 5
    } SpareDiskRequest;

    // An array operation (72 bytes): DEZ_CalcArraySize, DEZ_CreateArray,
    // DEZ_MigrateArray and DEZ_RebuildArray.
    typedef struct
    {
        uint8_t level;            // 0: RAID level code 1-9
        uint8_t diskCount;        // 1: 0-16
        uint16_t arrayId;         // 2: the array acted on, 0 when one is created
        uint16_t diskNumbers[16]; // 4
        char arrayName[16];       // 36
        uint8_t initType;         // 52: 0 quick, 1 foreground, 2 background, 3 none
        uint8_t reserved[19];     // 53
    } tagDEZ_OPER_ARRAY_INFO;

    // A virtual disk to create (44 bytes), DEZ_CreateVD.
    typedef struct
    {
        uint16_t arrayNumber;  // 0
        uint8_t slotNumber;    // 2: the free slot that receives it
        uint8_t initType;      // 3
        uint32_t capacityHigh; // 4
        uint32_t capacityLow;  // 8
        char vdName[16];       // 12
        uint8_t reserved[16];  // 28
    } tagDEZ_VD_CREATE_REQUEST;

    // One backup disk (52 bytes).
    typedef struct
    {
        uint32_t nodeValue;       // 0
        char nodeDescription[32]; // 4: the disk's name
        int32_t freeSpaceMB;      // 36
        uint8_t reserved[12];     // 40
    } tagDEZ_BACKUP_DISK_NODE;

    // The backup disks of a device (13320 bytes), DEZ_GetDiskList.
    typedef struct
    {
        uint32_t size;                         // 0
        uint32_t nodeCount;                    // 4
        tagDEZ_BACKUP_DISK_NODE nodeList[256]; // 8 + 52 i
    } tagDEZ_BACKUP_DISK_LIST;

    // Record files to back up (3832 bytes), DEZ_BackupByName.
    typedef struct
    {
        uint32_t fileCount;            // 0: 1-20
        DEZ_FINDDATA_V30 fileList[20]; // 4 + 188 i
        char diskDescription[32];      // 3764
        uint8_t backupPlayer;          // 3796: 1 copy the player too
        uint8_t reserved[35];          // 3797
    } tagDEZ_BACKUP_NAME_PARAM;

    // One picture to back up (164 bytes).
    typedef struct
    {
        char pictureName[64]; // 0: the file name on the device
        DEZ_TIME pictureTime; // 64
        uint32_t pictureSize; // 88: bytes
        char cardNumber[72];  // 92: terminated
    } tagDEZ_BACKUP_PICTURE_ENTRY;

    // Pictures to back up (8276 bytes), DEZ_BackupPicture.
    typedef struct
    {
        uint32_t size;                               // 0
        uint32_t pictureCount;                       // 4: 1-50
        tagDEZ_BACKUP_PICTURE_ENTRY pictureList[50]; // 8 + 164 i
        char diskDescription[32];                    // 8208
        uint8_t backupPlayer;                        // 8240
        uint8_t reserved[35];                        // 8241
    } tagDEZ_BACKUP_PICTURE_PARAM;

    // Disk logs to back up (196 bytes), DEZ_Backup with kind 5.
    typedef struct
    {
        uint32_t size;            // 0
        char diskDescription[32]; // 4
        uint8_t diskNumbers[128]; // 36
        uint8_t diskCount;        // 164
        uint8_t reserved[31];     // 165
    } tagDEZ_BACKUP_LOG_PARAM;

#pragma pack(pop)

    // RAID changes, made at once; nonzero on success, else DEZ_GetLastError() says why:
    // DEZ_ERR_UNSUPPORTED on a device without a RAID adapter, DEZ_ERR_PARAMETER for a
    // null request, DEZ_ERR_OPERATION when the device refuses the change (a level the
    // disks cannot form, a disk not free, a number it does not know).
    // The capacity in KB the array of a creation request would have.
    DEZ_BOOL DEZ_CalcArraySize(int userID, const tagDEZ_OPER_ARRAY_INFO* request, int64_t* sizeKB);
    DEZ_BOOL DEZ_CreateArray(int userID, const tagDEZ_OPER_ARRAY_INFO* request);
    // Deletes an array; its member disks and spares become free disks again.
    DEZ_BOOL DEZ_DelArray(int userID, unsigned int arrayNumber);
    DEZ_BOOL DEZ_SetSpareDisk(int userID, const SpareDiskRequest* request);
    // Adds the request's disks to the array arrayId, migrating it to the request's level.
    DEZ_BOOL DEZ_MigrateArray(int userID, const tagDEZ_OPER_ARRAY_INFO* request);
    // Rebuilds the array arrayId onto the request's one disk.
    DEZ_BOOL DEZ_RebuildArray(int userID, const tagDEZ_OPER_ARRAY_INFO* request);
    DEZ_BOOL DEZ_CreateVD(int userID, const tagDEZ_VD_CREATE_REQUEST* request);
    // Deletes or repairs a virtual disk by its number.
    DEZ_BOOL DEZ_DelVD(int userID, unsigned int vdNumber);
    DEZ_BOOL DEZ_RepairVD(int userID, unsigned int vdNumber);

    // A report of a rescan or safe unplug: called on a thread of the SDK, once per state, with
    // the user data handed to the start unchanged.
    typedef void (*DEZ_RAID_CALLBACK)(int handle, unsigned int state, void* user);
#define DEZ_RAID_SCAN_DONE 1
#define DEZ_RAID_SCAN_FAILED 2
#define DEZ_RAID_SCAN_RUNNING 3
#define DEZ_RAID_SCAN_UNSUPPORTED 4    // a rescan the device cannot run
#define DEZ_RAID_UNPLUG_NO_ARRAY 4     // an unplug of an array the device lacks
#define DEZ_RAID_UNPLUG_UNSUPPORTED 5  // an unplug the device cannot run
#define DEZ_RAID_SCAN_UNKNOWN_END 6    // an end the device gave no meaning
    // Start a rescan of the disks, or the safe unplugging of an array's disks, and return at
    // once; the callback then reports DEZ_RAID_SCAN_RUNNING and a final state (rescan: 1 done,
    // 2 failed, 4 not supported; unplug: 1 done, 2 failed, 4 no such array, 5 not supported).
    // False (no callback) when the request cannot be sent.
    DEZ_BOOL DEZ_ScanRaidStart(int userID, DEZ_RAID_CALLBACK callback, void* user);
    DEZ_BOOL DEZ_RaidPullDiskStart(int userID, unsigned int arrayNumber, DEZ_RAID_CALLBACK callback,
                                   void* user);

#define DEZ_UPGRADE_PATH_BYTES 512 // a local path, NUL-terminated

#define DEZ_FASTCONFIG_NAME_BYTES 128
#define DEZ_FASTCONFIG_DONE 100     // the arrays are built
#define DEZ_FASTCONFIG_ABNORMAL 400 // the set-up ended abnormally
#define DEZ_FASTCONFIG_FAILED 500   // the set-up failed
    // The one-key RAID set-up: the device builds arrays of its free disks under a name (at
    // most DEZ_FASTCONFIG_NAME_BYTES bytes, up to the first NUL).  Returns a handle, or -1
    // (DEZ_ERR_OPERATION: no free disk, the name is taken or empty).
    int DEZ_RaidFastConfig(int userID, const char* name);
    // The set-up's state: its percent 0-99 while it runs, then DEZ_FASTCONFIG_DONE,
    // DEZ_FASTCONFIG_ABNORMAL or DEZ_FASTCONFIG_FAILED.  False (state untouched) when the
    // device cannot be asked or the handle is unknown (DEZ_ERR_USER_ID).
    DEZ_BOOL DEZ_FastConfigProcess(int handle, int* state);
    // Releases a handle of DEZ_RaidFastConfig, ended or not.
    DEZ_BOOL DEZ_CloseFastConfig(int handle);

#ifdef __cplusplus
} // extern "C"

#define DEZ_CHECK_STORAGE_RECORD(type, bytes)                                                                \
    static_assert(sizeof(type) == (bytes), #type " must be " #bytes " bytes")
DEZ_CHECK_STORAGE_RECORD(SpareDiskRequest, 12);
DEZ_CHECK_STORAGE_RECORD(tagDEZ_OPER_ARRAY_INFO, 72);
DEZ_CHECK_STORAGE_RECORD(tagDEZ_VD_CREATE_REQUEST, 44);
DEZ_CHECK_STORAGE_RECORD(tagDEZ_BACKUP_DISK_NODE, 52);
DEZ_CHECK_STORAGE_RECORD(tagDEZ_BACKUP_DISK_LIST, 13320);
DEZ_CHECK_STORAGE_RECORD(tagDEZ_BACKUP_NAME_PARAM, 3832);
DEZ_CHECK_STORAGE_RECORD(tagDEZ_BACKUP_PICTURE_ENTRY, 164);
DEZ_CHECK_STORAGE_RECORD(tagDEZ_BACKUP_PICTURE_PARAM, 8276);
DEZ_CHECK_STORAGE_RECORD(tagDEZ_BACKUP_LOG_PARAM, 196);
#undef DEZ_CHECK_STORAGE_RECORD

static_assert(offsetof(SpareDiskRequest, spareType) == 4, "");
static_assert(offsetof(tagDEZ_OPER_ARRAY_INFO, diskNumbers) == 4, "");
static_assert(offsetof(tagDEZ_OPER_ARRAY_INFO, arrayName) == 36, "");
static_assert(offsetof(tagDEZ_OPER_ARRAY_INFO, initType) == 52, "");
static_assert(offsetof(tagDEZ_VD_CREATE_REQUEST, capacityHigh) == 4, "");
static_assert(offsetof(tagDEZ_VD_CREATE_REQUEST, vdName) == 12, "");
static_assert(offsetof(tagDEZ_BACKUP_DISK_NODE, freeSpaceMB) == 36, "");
static_assert(offsetof(tagDEZ_BACKUP_DISK_LIST, nodeList) == 8, "");
static_assert(offsetof(tagDEZ_BACKUP_NAME_PARAM, diskDescription) == 3764, "");
static_assert(offsetof(tagDEZ_BACKUP_NAME_PARAM, backupPlayer) == 3796, "");
static_assert(offsetof(tagDEZ_BACKUP_PICTURE_ENTRY, pictureSize) == 88, "");
static_assert(offsetof(tagDEZ_BACKUP_PICTURE_ENTRY, cardNumber) == 92, "");
static_assert(offsetof(tagDEZ_BACKUP_PICTURE_PARAM, pictureList) == 8, "");
static_assert(offsetof(tagDEZ_BACKUP_PICTURE_PARAM, diskDescription) == 8208, "");
static_assert(offsetof(tagDEZ_BACKUP_PICTURE_PARAM, backupPlayer) == 8240, "");
static_assert(offsetof(tagDEZ_BACKUP_LOG_PARAM, diskNumbers) == 36, "");
static_assert(offsetof(tagDEZ_BACKUP_LOG_PARAM, diskCount) == 164, "");
#endif
