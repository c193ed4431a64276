// File uploads: the file travels whole with its request; a handle then stands for the device's
// operation of taking it in, reached through the log-in that started it.
#include "LocalFiles.h"
#include "OperationHandles.h"
#include "OperationRequests.h"
#include "SdkError.h"
#include "SdkRequest.h"

#include "platform/DevWire/DevWire.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuUpload.h"

#include <vector>

using namespace Dudizavu;

namespace
{
COperationHandles& Uploads()
{
    static COperationHandles handles;
    return handles;
}

// The largest input record an upload carries.
constexpr unsigned int s_nUploadMaxInput = 4096;

int UploadState(uint32_t operationState)
{
    switch (operationState)
    {
    case 0:
        return DEZ_UPLOAD_RUNNING;
    case 1:
        return DEZ_UPLOAD_FINISHED;
    default: // ended abnormally, or an end no upload knows
        return DEZ_UPLOAD_FAILED;
    }
}
} // namespace

extern "C"
{
    int DEZ_UploadFile(int userID, unsigned int uploadType, const void* input, unsigned int inputSize,
                       const char* path)
    {
        // A path is never cut: one longer than the buffer is refused.
        if (!PathFits(path, DEZ_UPLOAD_PATH_LEN))
            return FailHandle(DEZ_ERR_PATH);
        if (uploadType != DEZ_UPLOAD_CERTIFICATE || input == nullptr || inputSize == 0 ||
            inputSize > s_nUploadMaxInput)
            return FailHandle(DEZ_ERR_PARAMETER);
        std::vector<uint8_t> file;
        if (!ReadLocalFile(path, DEZ_UPLOAD_MAX_FILE, file))
            return FailHandle(DEZ_ERR_PARAMETER);
        DevWire::CWriter request;
        request.U32(uploadType).Blob(input, inputSize).Blob(file.data(), file.size());
        std::vector<uint8_t> body;
        if (!Request(userID, DevWire::kUploadFile, request, body))
            return -1;
        DevWire::CReader answer(body);
        int32_t operation = 0;
        if (!answer.I32(operation) || !answer.AtEnd())
            return FailHandle(DEZ_ERR_BAD_DATA);
        const int handle = Uploads().Add(userID, operation);
        Succeed();
        return handle;
    }

    int DEZ_GetUploadState(int handle, unsigned int* progress)
    {
        tagOperationHandle upload{};
        if (!Uploads().Find(handle, upload))
        {
            Fail(DEZ_ERR_USER_ID);
            return DEZ_UPLOAD_UNKNOWN;
        }
        uint32_t values[3] = {};
        if (!OperationProgress(upload.userID, upload.operation, values))
            return DEZ_UPLOAD_NETWORK;
        if (progress != nullptr)
            *progress = values[1];
        Succeed();
        return UploadState(values[2]);
    }

    DEZ_BOOL DEZ_UploadClose(int handle)
    {
        return Result(CloseHandle(Uploads(), handle));
    }
} // extern "C"
