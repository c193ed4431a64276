// Disk formats: a handle stands for an operation the device runs, reached through the
// log-in that started it.
#include "OperationHandles.h"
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
        DevWire::CWriter request;
        request.U32(DevWire::kOperationFormat).U32(static_cast<uint32_t>(disk));
        std::vector<uint8_t> body;
        if (!Request(userID, DevWire::kOperationStart, request, body))
        {
            return -1;
        }
        DevWire::CReader answer(body);
        int32_t operation = 0;
        if (!answer.I32(operation) || !answer.AtEnd())
        {
            return FailHandle(DEZ_ERR_BAD_DATA);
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
        tagOperationHandle format;
        if (!Formats().Find(handle, format))
        {
            return Result(Fail(DEZ_ERR_USER_ID));
        }
        DevWire::CWriter request;
        request.I32(format.operation);
        std::vector<uint8_t> body;
        if (!Request(format.userID, DevWire::kOperationProgress, request, body))
        {
            return DEZ_FALSE;
        }
        DevWire::CReader answer(body);
        uint32_t values[3] = {};
        if (!answer.U32(values[0]) || !answer.U32(values[1]) || !answer.U32(values[2]) || !answer.AtEnd() ||
            values[1] > 100)
        {
            return Result(Fail(DEZ_ERR_BAD_DATA));
        }
        *disk = static_cast<int>(values[0]);
        *percent = static_cast<int>(values[1]);
        *state = static_cast<int>(values[2]);
        return Result(Succeed());
    }

    DEZ_BOOL DEZ_CloseFormatHandle(int handle)
    {
        tagOperationHandle format;
        if (!Formats().Remove(handle, format))
        {
            return Result(Fail(DEZ_ERR_USER_ID));
        }
        // The handle is gone either way; a device that cannot be told forgets the format itself.
        DevWire::CWriter request;
        request.I32(format.operation);
        std::vector<uint8_t> body;
        Request(format.userID, DevWire::kOperationClose, request, body);
        return Result(Succeed());
    }
} // extern "C"
