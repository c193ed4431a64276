// Backups onto the device's own disks: a handle stands for the device's backup operation, reached
// through the log-in that started it.  The request names what to copy; the device's backup runs
// the same way whatever it copies.
#include "OperationHandles.h"
#include "OperationRequests.h"
#include "SdkError.h"
#include "SdkRequest.h"

#include "platform/Dudizavu/DudizavuBackup.h"

#include <algorithm>
#include <iterator>
#include <vector>

using namespace Dudizavu;

namespace
{
COperationHandles& Backups()
{
    static COperationHandles handles;
    return handles;
}

// The device is handed the whole request: it copies what the request names onto the disk it names.
int StartBackup(int userID, DevWire::BackupKind kind, const void* request, size_t length)
{
    if (request == nullptr)
    {
        Fail(DEZ_ERR_PARAMETER);
        return -1;
    }
    DevWire::CWriter message;
    message.U32(kind).Blob(request, length);
    std::vector<uint8_t> body;
    if (!Request(userID, DevWire::kBackupStart, message, body))
        return -1;
    DevWire::CReader answer(body);
    int32_t operation = 0;
    if (!answer.I32(operation) || !answer.AtEnd())
        return FailHandle(DEZ_ERR_BAD_DATA);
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
        return StartBackup(userID, DevWire::kBackupRecords, request, sizeof *request);
    }

    int DEZ_BackupPicture(int userID, const tagDEZ_BACKUP_PICTURE_PARAM* request)
    {
        return StartBackup(userID, DevWire::kBackupPictures, request, sizeof *request);
    }

    int DEZ_Backup(int userID, unsigned int type, const void* request, unsigned int length)
    {
        if (type != DEZ_BACKUP_TYPE_LOG || length != sizeof(tagDEZ_BACKUP_LOG_PARAM))
        {
            Fail(DEZ_ERR_PARAMETER);
            return -1;
        }
        return StartBackup(userID, DevWire::kBackupLog, request, length);
    }

    DEZ_BOOL DEZ_GetDiskList(int userID, tagDEZ_BACKUP_DISK_LIST* list)
    {
        if (list == nullptr)
            return Result(Fail(DEZ_ERR_PARAMETER));
        std::vector<uint8_t> body;
        if (!Request(userID, DevWire::kBackupDiskList, DevWire::CWriter(), body))
            return DEZ_FALSE;
        tagDEZ_BACKUP_DISK_LIST answer{};
        unsigned int size = 0;
        if (!TakeRecord(body, &answer, sizeof answer, &size))
            return DEZ_FALSE;
        if (size != sizeof answer || answer.nodeCount > std::size(answer.nodeList))
            return Result(Fail(DEZ_ERR_BAD_DATA));
        *list = answer;
        return Result(Succeed());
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
