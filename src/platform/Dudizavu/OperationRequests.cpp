#include "OperationRequests.h"

#include "OperationHandles.h"

#include "SdkError.h"
#include "SdkRequest.h"

#include "platform/Dudizavu/Dudizavu.h"

namespace Dudizavu
{
bool StartOperation(int userID, uint32_t kind, uint32_t target, int32_t& operation)
{
    DevWire::CWriter request;
    request.U32(kind).U32(target);
    std::vector<uint8_t> body;
    if (!Request(userID, DevWire::kOperationStart, request, body))
        return false;
    DevWire::CReader answer(body);
    if (!answer.I32(operation) || !answer.AtEnd())
        return Fail(DEZ_ERR_BAD_DATA);
    return true;
}

bool OperationProgress(int userID, int32_t operation, uint32_t (&values)[3])
{
    DevWire::CWriter request;
    request.I32(operation);
    std::vector<uint8_t> body;
    if (!Request(userID, DevWire::kOperationProgress, request, body))
        return false;
    DevWire::CReader answer(body);
    if (!answer.U32(values[0]) || !answer.U32(values[1]) || !answer.U32(values[2]) || !answer.AtEnd() ||
        values[1] > 100)
        return Fail(DEZ_ERR_BAD_DATA);
    return true;
}

void CloseOperation(int userID, int32_t operation)
{
    DevWire::CWriter request;
    request.I32(operation);
    std::vector<uint8_t> body;
    Request(userID, DevWire::kOperationClose, request, body);
}

bool HandleProgress(const COperationHandles& handles, int handle, uint32_t (&values)[3])
{
    tagOperationHandle found{};
    if (!handles.Find(handle, found))
        return Fail(DEZ_ERR_USER_ID);
    return OperationProgress(found.userID, found.operation, values);
}

bool CloseHandle(COperationHandles& handles, int handle)
{
    tagOperationHandle removed{};
    if (!handles.Remove(handle, removed))
        return Fail(DEZ_ERR_USER_ID);
    CloseOperation(removed.userID, removed.operation);
    return Succeed();
}
} // namespace Dudizavu
