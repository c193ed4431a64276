// Disk formats: a handle stands for an operation the device runs, reached through the
// log-in that started it.
#include "OperationHandles.h"
#include "OperationRequests.h"
#include "SdkError.h"
#include "SdkRequest.h"

#include "platform/Dudizavu/Dudizavu.h"

using namespace Dudizavu;

namespace
{
COperationHandles& Formats()
{
    static COperationHandles handles;
    return handles;
}
} // namespace

extern "C"
{
    int DEZ_FormatDisk(int userID, int disk)
    {
        if (disk < 0)
        {
            return FailHandle(DEZ_ERR_PARAMETER);
        }
        int32_t operation = 0;
        if (!StartOperation(userID, DevWire::kOperationFormat, static_cast<uint32_t>(disk), operation))
        {
            return -1;
        }
        const int handle = Formats().Add(userID, operation);
        Succeed();
        return handle;
    }

    DEZ_BOOL DEZ_GetFormatProgress(int handle, int* disk, int* percent, int* state)
    {
        if (disk == nullptr || percent == nullptr || state == nullptr)
        {
            return Result(Fail(DEZ_ERR_PARAMETER));
        }
        tagOperationHandle format{};
        if (!Formats().Find(handle, format))
        {
            return Result(Fail(DEZ_ERR_USER_ID));
        }
        uint32_t values[3] = {};
        if (!OperationProgress(format.userID, format.operation, values))
        {
            return DEZ_FALSE;
        }
        *disk = static_cast<int>(values[0]);
        *percent = static_cast<int>(values[1]);
        *state = static_cast<int>(values[2]);
        return Result(Succeed());
    }

    DEZ_BOOL DEZ_CloseFormatHandle(int handle)
    {
        tagOperationHandle format{};
        if (!Formats().Remove(handle, format))
        {
            return Result(Fail(DEZ_ERR_USER_ID));
        }
        // The handle is gone either way; a device that cannot be told forgets the format itself.
        CloseOperation(format.userID, format.operation);
        return Result(Succeed());
    }
} // extern "C"
