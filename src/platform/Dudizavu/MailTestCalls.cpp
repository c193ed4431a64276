// The mail test: a handle stands for the device's test operation, reached through the log-in
// that started it.  The device reports the operation's own states (running, done, ended
// abnormally, an odd end), which the SDK gives as the mail-test states.
#include "OperationHandles.h"
#include "OperationRequests.h"
#include "SdkError.h"
#include "SdkRequest.h"

#include "platform/Dudizavu/DudizavuMailTest.h"

using namespace Dudizavu;

namespace
{
COperationHandles& Tests()
{
    static COperationHandles handles;
    return handles;
}

unsigned int MailTestState(uint32_t operationState)
{
    switch (operationState)
    {
    case 0:
        return DEZ_EMAIL_TEST_RUNNING;
    case 1:
        return DEZ_EMAIL_TEST_SUCCESS;
    case 2:
        return DEZ_EMAIL_TEST_FAILED;
    default:
        return DEZ_EMAIL_TEST_NETWORK_EXCEPTION;
    }
}
} // namespace

extern "C"
{
    int DEZ_StartEmailTest(int userID)
    {
        int32_t operation = 0;
        if (!StartOperation(userID, DevWire::kOperationMailTest, 0, operation))
            return -1;
        const int handle = Tests().Add(userID, operation);
        Succeed();
        return handle;
    }

    DEZ_BOOL DEZ_GetEmailTestProgress(int handle, unsigned int* state)
    {
        if (state == nullptr)
            return Result(Fail(DEZ_ERR_PARAMETER));
        uint32_t values[3] = {};
        if (!HandleProgress(Tests(), handle, values))
            return DEZ_FALSE;
        const uint32_t operationState = values[2];
        *state = MailTestState(operationState);
        return Result(Succeed());
    }

    DEZ_BOOL DEZ_StopEmailTest(int handle)
    {
        return Result(CloseHandle(Tests(), handle));
    }
} // extern "C"
