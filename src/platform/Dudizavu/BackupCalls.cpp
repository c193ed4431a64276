// Backups onto the device's own disks: a handle stands for the device's backup operation, reached
// through the log-in that started it.  The request names what to copy; the device's backup runs
// the same way whatever it copies.
#include "OperationHandles.h"
#include "OperationRequests.h"
#include "SdkError.h"
#include "SdkRequest.h"

#include "platform/Dudizavu/DudizavuBackup.h"

#include <algorithm>

using namespace Dudizavu;

namespace
{
COperationHandles& Backups()
{
    static COperationHandles handles;
    return handles;
}

int StartBackup(int userID, const void* request)
{
    if (request == nullptr)
    {
        Fail(DEZ_ERR_PARAMETER);
        return -1;
    }
    int32_t operation = 0;
    if (!StartOperation(userID, DevWire::kOperationBackup, 0, operation))
        return -1;
    const int handle = Backups().Add(userID, operation);
    Succeed();
    return handle;
}

// The device's operation state (0 running, 1 done, 2 ended abnormally, another an end it does
// not name) as a backup state.
unsigned int BackupState(uint32_t percent, uint32_t operationState)
{
    switch (operationState)
    {
    case 0:
        return std::min<uint32_t>(percent, DEZ_BACKUP_DONE - 1);
    case 1:
        return DEZ_BACKUP_DONE;
    case 2:
        return DEZ_BACKUP_EXCEPTION;
    default:
        return DEZ_BACKUP_FAILED;
    }
}
} // namespace

extern "C"
{
    int DEZ_BackupByName(int userID, const tagDEZ_BACKUP_NAME_PARAM* request)
    {
        return StartBackup(userID, request);
    }

    int DEZ_BackupPicture(int userID, const tagDEZ_BACKUP_PICTURE_PARAM* request)
    {
        return StartBackup(userID, request);
    }

    int DEZ_Backup(int userID, unsigned int type, const void* request, unsigned int length)
    {
        if (type != DEZ_BACKUP_TYPE_LOG || length != sizeof(tagDEZ_BACKUP_LOG_PARAM))
        {
            Fail(DEZ_ERR_PARAMETER);
            return -1;
        }
        return StartBackup(userID, request);
    }

    DEZ_BOOL DEZ_GetBackupProgress(int handle, unsigned int* state)
    {
        if (state == nullptr)
            return Result(Fail(DEZ_ERR_PARAMETER));
        uint32_t values[3] = {};
        if (!HandleProgress(Backups(), handle, values))
            return DEZ_FALSE;
        *state = BackupState(values[1], values[2]);
        return Result(Succeed());
    }

    DEZ_BOOL DEZ_StopBackup(int handle)
    {
        return Result(CloseHandle(Backups(), handle));
    }
} // extern "C"
