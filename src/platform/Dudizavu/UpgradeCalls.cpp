// Firmware upgrades: a handle stands for the upgrade the device runs, reached through the
// log-in that started it.
#include "OperationHandles.h"
#include "OperationRequests.h"
#include "SdkError.h"
#include "SdkRequest.h"

#include "platform/DevWire/DevWire.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuUpgrade.h"

#include <cstring>
#include <fstream>

using namespace Dudizavu;

namespace
{
COperationHandles& Upgrades()
{
    static COperationHandles handles;
    return handles;
}

// The device's operation states (as a format reports them).
constexpr uint32_t s_nOperationRunning = 0;
constexpr uint32_t s_nOperationDone = 1;
constexpr uint32_t s_nOperationAbnormal = 2;
constexpr uint32_t s_nOperationOdd = 3;

bool Readable(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    return file.good() && file.peek() != std::ifstream::traits_type::eof();
}
int StartUpgrade(int userID, const char* path, DevWire::UpgradeTarget target)
{
    // A path is never cut: one longer than the buffer is refused.
    if (path == nullptr || path[0] == '\0' || strnlen(path, DEZ_UPGRADE_PATH_LEN) >= DEZ_UPGRADE_PATH_LEN)
    {
        return FailHandle(DEZ_ERR_PATH);
    }
    if (!Readable(path))
    {
        return FailHandle(DEZ_ERR_PARAMETER);
    }
    int32_t operation = 0;
    if (!StartOperation(userID, DevWire::kOperationUpgrade, target, operation))
    {
        return -1;
    }
    const int handle = Upgrades().Add(userID, operation);
    Succeed();
    return handle;
}
} // namespace

extern "C"
{
    int DEZ_Upgrade(int userID, const char* path)
    {
        return StartUpgrade(userID, path, DevWire::kUpgradeDevice);
    }

    int DEZ_AdapterUpgrade(int userID, const char* path)
    {
        return StartUpgrade(userID, path, DevWire::kUpgradeRaidAdapter);
    }

    int DEZ_GetUpgradeState(int handle)
    {
        tagOperationHandle upgrade{};
        if (!Upgrades().Find(handle, upgrade))
        {
            Fail(DEZ_ERR_USER_ID);
            return DEZ_UPGRADE_UNKNOWN;
        }
        uint32_t values[3] = {};
        if (!OperationProgress(upgrade.userID, upgrade.operation, values))
        {
            return DEZ_UPGRADE_NETWORK;
        }
        Succeed();
        switch (values[2])
        {
        case s_nOperationRunning:
            return DEZ_UPGRADE_RUNNING;
        case s_nOperationDone:
            return DEZ_UPGRADE_SUCCEEDED;
        case s_nOperationAbnormal:
            return DEZ_UPGRADE_FAILED;
        case s_nOperationOdd:
            return DEZ_UPGRADE_LANGUAGE;
        default:
            return DEZ_UPGRADE_UNKNOWN;
        }
    }

    int DEZ_GetUpgradeProgress(int handle)
    {
        tagOperationHandle upgrade{};
        if (!Upgrades().Find(handle, upgrade))
        {
            Fail(DEZ_ERR_USER_ID);
            return -1;
        }
        uint32_t values[3] = {};
        if (!OperationProgress(upgrade.userID, upgrade.operation, values))
        {
            return -1;
        }
        Succeed();
        return static_cast<int>(values[1]);
    }

    DEZ_BOOL DEZ_CloseUpgradeHandle(int handle)
    {
        tagOperationHandle upgrade{};
        if (!Upgrades().Remove(handle, upgrade))
        {
            return Result(Fail(DEZ_ERR_USER_ID));
        }
        CloseOperation(upgrade.userID, upgrade.operation);
        return Result(Succeed());
    }
} // extern "C"
