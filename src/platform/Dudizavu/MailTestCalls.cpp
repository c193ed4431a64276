// The mail test: a handle stands for the device's test operation, reached through the log-in
// that started it.  The device reports the operation's own states (running, done, ended
// abnormally, an odd end), which the SDK gives as the mail-test states.
#include "OperationRequests.h"
#include "SdkError.h"
#include "SdkRequest.h"

#include "platform/Dudizavu/DudizavuMailTest.h"

#include <map>
#include <mutex>
#include <utility>

using namespace Dudizavu;

namespace
{
// handle -> (log-in, the device's id of the operation)
using TestMap = std::map<int, std::pair<int, int32_t>>;

std::mutex& TestsMutex()
{
    static std::mutex mutex;
    return mutex;
}

TestMap& Tests()
{
    static TestMap tests;
    return tests;
}

bool FindTest(int handle, std::pair<int, int32_t>& test, bool remove)
{
    std::lock_guard<std::mutex> lock(TestsMutex());
    const auto found = Tests().find(handle);
    if (found == Tests().end())
        return false;
    test = found->second;
    if (remove)
        Tests().erase(found);
    return true;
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
        std::lock_guard<std::mutex> lock(TestsMutex());
        static int next = 0;
        const int handle = next++;
        Tests().emplace(handle, std::make_pair(userID, operation));
        Succeed();
        return handle;
    }

    DEZ_BOOL DEZ_GetEmailTestProgress(int handle, unsigned int* state)
    {
        if (state == nullptr)
            return Result(Fail(DEZ_ERR_PARAMETER));
        std::pair<int, int32_t> test;
        if (!FindTest(handle, test, false))
            return Result(Fail(DEZ_ERR_USER_ID));
        uint32_t values[3] = {};
        if (!OperationProgress(test.first, test.second, values))
            return DEZ_FALSE;
        const uint32_t operationState = values[2];
        *state = MailTestState(operationState);
        return Result(Succeed());
    }

    DEZ_BOOL DEZ_StopEmailTest(int handle)
    {
        std::pair<int, int32_t> test;
        if (!FindTest(handle, test, true))
            return Result(Fail(DEZ_ERR_USER_ID));
        // The handle is gone either way; a device that cannot be told ends the test itself.
        CloseOperation(test.first, test.second);
        return Result(Succeed());
    }
} // extern "C"
