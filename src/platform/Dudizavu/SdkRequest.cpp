// Request, answer and record: the steps shared by the device calls.
#include "SdkRequest.h"

#include "SdkCore.h"
#include "SdkError.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <cstring>

namespace Dudizavu
{
bool Started()
{
    return CSdkCore::Instance().IsInitialised() || Fail(DEZ_ERR_NOT_INITIALISED);
}

bool Request(int userID, uint16_t code, const DevWire::CWriter& request, std::vector<uint8_t>& body)
{
    if (!Started())
    {
        return false;
    }
    CSdkCore& core = CSdkCore::Instance();
    const auto session = core.FindSession(userID);
    if (!session)
    {
        return Fail(DEZ_ERR_USER_ID);
    }
    const int result = session->link->Exchange(code, request.Data(), body, core.NewDeadline());
    if (result != DEZ_ERR_NONE)
    {
        core.Log().Write(LogLevel::Debug, "log-in %d: request 0x%04x failed with %d", userID, code, result);
        return Fail(static_cast<unsigned>(result));
    }
    return Succeed();
}

bool TakeRecord(const std::vector<uint8_t>& body, void* buffer, unsigned int bufferSize,
                unsigned int* bytesReturned)
{
    DevWire::CReader reader(body);
    const uint8_t* record = nullptr;
    size_t size = 0;
    if (!reader.Blob(record, size, DevWire::kMaxPayload) || !reader.AtEnd())
    {
        return Fail(DEZ_ERR_BAD_DATA);
    }
    if (bytesReturned != nullptr)
    {
        *bytesReturned = static_cast<unsigned int>(size);
    }
    if (size > bufferSize)
    {
        return Fail(DEZ_ERR_BUFFER_TOO_SMALL);
    }
    std::memcpy(buffer, record, size);
    return Succeed();
}
} // namespace Dudizavu
