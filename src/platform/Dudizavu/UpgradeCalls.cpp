// Firmware upgrades: a handle stands for the upgrade the device runs, reached through the
// log-in that started it.
#include "LocalFiles.h"
#include "OperationHandles.h"
#include "OperationRequests.h"
#include "SdkError.h"
#include "SdkRequest.h"

#include "platform/DevWire/DevWire.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuUpgrade.h"

#include <vector>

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

// The adapter's firmware goes to the device another way: only checked here, with the reader the
// uploads use, so that a FIFO or link chosen by mistake fails at once.
bool Readable(const char* path)
{
    std::vector<uint8_t> bytes;
    return ReadLocalFile(path, DEZ_UPGRADE_MAX_FILE, bytes);
}

// Refuses a path that is empty or longer than the buffer: a path is never cut.
bool UpgradePathFits(const char* path)
{
    if (PathFits(path, DEZ_UPGRADE_PATH_LEN))
        return true;
    Fail(DEZ_ERR_PATH);
    return false;
}

int AddUpgrade(int userID, int32_t operation)
{
    const int handle = Upgrades().Add(userID, operation);
    Succeed();
    return handle;
}

// The device's firmware travels whole with the request; the device checks it.
int StartDeviceUpgrade(int userID, const char* path)
{
    if (!UpgradePathFits(path))
        return -1;
    std::vector<uint8_t> file;
    if (!ReadLocalFile(path, DEZ_UPGRADE_MAX_FILE, file))
        return FailHandle(DEZ_ERR_PARAMETER);
    DevWire::CWriter request;
    request.U32(DevWire::kUpgradeDevice).Blob(file.data(), file.size());
    std::vector<uint8_t> body;
    if (!Request(userID, DevWire::kFirmwareUpgrade, request, body))
        return -1;
    DevWire::CReader answer(body);
    int32_t operation = 0;
    if (!answer.I32(operation) || !answer.AtEnd())
        return FailHandle(DEZ_ERR_BAD_DATA);
    return AddUpgrade(userID, operation);
}

int StartAdapterUpgrade(int userID, const char* path)
{
    if (!UpgradePathFits(path))
        return -1;
    if (!Readable(path))
        return FailHandle(DEZ_ERR_PARAMETER);
    int32_t operation = 0;
    if (!StartOperation(userID, DevWire::kOperationUpgrade, DevWire::kUpgradeRaidAdapter, operation))
        return -1;
    return AddUpgrade(userID, operation);
}
} // namespace

extern "C"
{
    int DEZ_Upgrade(int userID, const char* path)
    {
        return StartDeviceUpgrade(userID, path);
    }

    int DEZ_AdapterUpgrade(int userID, const char* path)
    {
        return StartAdapterUpgrade(userID, path);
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
