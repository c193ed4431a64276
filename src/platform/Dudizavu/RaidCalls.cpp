// The RAID changes: each is one request that the device carries out before it answers; the
// one-key set-up is a long operation behind a handle.
#include "CallerCheck.h"
#include "platform/Dudizavu/Dudizavu.h"

#include "OperationHandles.h"
#include "OperationRequests.h"
#include "SdkError.h"
#include "SdkRequest.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

using namespace Dudizavu;

namespace
{
bool RaidRequest(int userID, DevWire::RaidOperationKind kind, const void* request, size_t size,
                 std::vector<uint8_t>& answer)
{
    if (request == nullptr)
    {
        return Fail(DEZ_ERR_PARAMETER);
    }
    DevWire::CWriter writer;
    writer.U32(kind).Blob(request, size);
    return Request(userID, DevWire::kRaidOperation, writer, answer);
}

bool RaidChange(int userID, DevWire::RaidOperationKind kind, const void* request, size_t size)
{
    std::vector<uint8_t> answer;
    return RaidRequest(userID, kind, request, size, answer);
}

// A change of one array or virtual disk, named by its 16-bit number.
bool RaidNumberChange(int userID, DevWire::RaidOperationKind kind, unsigned int number)
{
    if (number > 0xFFFF)
        return Fail(DEZ_ERR_PARAMETER);
    const uint16_t wire = static_cast<uint16_t>(number);
    return RaidChange(userID, kind, &wire, sizeof wire);
}

// The capacity answer: a signed 64-bit count of KB as two u32, low half first.
bool TakeSize(const std::vector<uint8_t>& answer, int64_t* sizeKB)
{
    DevWire::CReader reader(answer);
    uint32_t low = 0;
    uint32_t high = 0;
    if (!reader.U32(low) || !reader.U32(high) || !reader.AtEnd())
    {
        return Fail(DEZ_ERR_BAD_DATA);
    }
    *sizeKB = static_cast<int64_t>((uint64_t(high) << 32) | low);
    return Succeed();
}

COperationHandles& FastConfigs()
{
    static COperationHandles handles;
    return handles;
}

// The device's operation state (0 running, 1 done, 2 abnormal, other: failed) as the set-up's.
int FastConfigState(uint32_t percent, uint32_t state)
{
    switch (state)
    {
    case 0:
        return static_cast<int>(std::min<uint32_t>(percent, DEZ_FASTCONFIG_DONE - 1));
    case 1:
        return DEZ_FASTCONFIG_DONE;
    case 2:
        return DEZ_FASTCONFIG_ABNORMAL;
    default:
        return DEZ_FASTCONFIG_FAILED;
    }
}
// The rescan target of a kOperationRaidRescan; any other target is the array to unplug.
constexpr uint32_t kRescanTarget = 0xFFFFFFFF;
constexpr auto kRaidScanPoll = std::chrono::milliseconds(100);

// The callback's state for a device state (0 running, 1 done, 2 failed, 4 not supported, 5 no
// such array); any other end is reported as one no client knows.
unsigned int RaidScanState(uint32_t state, bool unplug)
{
    switch (state)
    {
    case 0:
        return DEZ_RAID_SCAN_RUNNING;
    case 1:
        return DEZ_RAID_SCAN_DONE;
    case 2:
        return DEZ_RAID_SCAN_FAILED;
    case 4:
        return unplug ? DEZ_RAID_UNPLUG_UNSUPPORTED : DEZ_RAID_SCAN_UNSUPPORTED;
    case 5:
        return unplug ? DEZ_RAID_UNPLUG_NO_ARRAY : DEZ_RAID_SCAN_UNKNOWN_END;
    default:
        return DEZ_RAID_SCAN_UNKNOWN_END;
    }
}

// Follows a rescan or unplug on a thread of its own: running once, then the final state.
void FollowRaidScan(int userID, int32_t operation, bool unplug, DEZ_RAID_CALLBACK callback, void* user)
{
    std::thread(
        [userID, operation, unplug, callback, user]
        {
            bool runningReported = false;
            for (;;)
            {
                uint32_t values[3] = {};
                const unsigned int state = OperationProgress(userID, operation, values)
                                               ? RaidScanState(values[2], unplug)
                                               : DEZ_RAID_SCAN_FAILED;
                if (state != DEZ_RAID_SCAN_RUNNING)
                {
                    CloseOperation(userID, operation);
                    callback(operation, state, user);
                    return;
                }
                if (!runningReported)
                    callback(operation, state, user);
                runningReported = true;
                std::this_thread::sleep_for(kRaidScanPoll);
            }
        })
        .detach();
}

bool StartRaidScan(int userID, uint32_t target, DEZ_RAID_CALLBACK callback, void* user)
{
    if (callback == nullptr)
        return Fail(DEZ_ERR_PARAMETER);
    int32_t operation = 0;
    if (!StartOperation(userID, DevWire::kOperationRaidRescan, target, operation))
        return false;
    FollowRaidScan(userID, operation, target != kRescanTarget, callback, user);
    return Succeed();
}
} // namespace

extern "C"
{

    DEZ_BOOL DEZ_CalcArraySize(int userID, const tagDEZ_OPER_ARRAY_INFO* request, int64_t* sizeKB)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (sizeKB == nullptr)
        {
            return Result(Fail(DEZ_ERR_PARAMETER));
        }
        std::vector<uint8_t> answer;
        return Result(RaidRequest(userID, DevWire::kRaidCalcSize, request, sizeof *request, answer) &&
                      TakeSize(answer, sizeKB));
    }

    DEZ_BOOL DEZ_CreateArray(int userID, const tagDEZ_OPER_ARRAY_INFO* request)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(RaidChange(userID, DevWire::kRaidCreateArray, request, sizeof *request));
    }

    DEZ_BOOL DEZ_DelArray(int userID, unsigned int arrayNumber)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(RaidNumberChange(userID, DevWire::kRaidDeleteArray, arrayNumber));
    }

    DEZ_BOOL DEZ_SetSpareDisk(int userID, const SpareDiskRequest* request)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(RaidChange(userID, DevWire::kRaidSetSpare, request, sizeof *request));
    }

    DEZ_BOOL DEZ_MigrateArray(int userID, const tagDEZ_OPER_ARRAY_INFO* request)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(RaidChange(userID, DevWire::kRaidMigrateArray, request, sizeof *request));
    }

    DEZ_BOOL DEZ_RebuildArray(int userID, const tagDEZ_OPER_ARRAY_INFO* request)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(RaidChange(userID, DevWire::kRaidRebuildArray, request, sizeof *request));
    }

    DEZ_BOOL DEZ_CreateVD(int userID, const tagDEZ_VD_CREATE_REQUEST* request)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(RaidChange(userID, DevWire::kRaidCreateVD, request, sizeof *request));
    }

    DEZ_BOOL DEZ_DelVD(int userID, unsigned int vdNumber)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(RaidNumberChange(userID, DevWire::kRaidDeleteVD, vdNumber));
    }

    DEZ_BOOL DEZ_RepairVD(int userID, unsigned int vdNumber)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(RaidNumberChange(userID, DevWire::kRaidRepairVD, vdNumber));
    }

    DEZ_BOOL DEZ_ScanRaidStart(int userID, DEZ_RAID_CALLBACK callback, void* user)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(StartRaidScan(userID, kRescanTarget, callback, user));
    }

    DEZ_BOOL DEZ_RaidPullDiskStart(int userID, unsigned int arrayNumber, DEZ_RAID_CALLBACK callback,
                                   void* user)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (arrayNumber > 0xFFFF)
            return Result(Fail(DEZ_ERR_PARAMETER));
        return Result(StartRaidScan(userID, arrayNumber, callback, user));
    }

    int DEZ_RaidFastConfig(int userID, const char* name)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (name == nullptr)
        {
            return FailHandle(DEZ_ERR_PARAMETER);
        }
        char field[DEZ_FASTCONFIG_NAME_BYTES] = {};
        std::memcpy(field, name, strnlen(name, sizeof field));
        std::vector<uint8_t> answer;
        if (!RaidRequest(userID, DevWire::kRaidFastConfig, field, sizeof field, answer))
        {
            return -1;
        }
        DevWire::CReader reader(answer);
        int32_t operation = 0;
        if (!reader.I32(operation) || !reader.AtEnd())
        {
            return FailHandle(DEZ_ERR_BAD_DATA);
        }
        const int handle = FastConfigs().Add(userID, operation);
        Succeed();
        return handle;
    }

    DEZ_BOOL DEZ_FastConfigProcess(int handle, int* state)
    {
        const Dudizavu::CEntryName entry(__func__);
        tagOperationHandle config;
        if (state == nullptr)
        {
            return Result(Fail(DEZ_ERR_PARAMETER));
        }
        if (!FastConfigs().Find(handle, config))
        {
            return Result(Fail(DEZ_ERR_USER_ID));
        }
        DevWire::CWriter request;
        request.I32(config.operation);
        std::vector<uint8_t> body;
        if (!Request(config.userID, DevWire::kOperationProgress, request, body))
        {
            return DEZ_FALSE;
        }
        DevWire::CReader answer(body);
        uint32_t values[3] = {};
        if (!answer.U32(values[0]) || !answer.U32(values[1]) || !answer.U32(values[2]) || !answer.AtEnd())
        {
            return Result(Fail(DEZ_ERR_BAD_DATA));
        }
        *state = FastConfigState(values[1], values[2]);
        return Result(Succeed());
    }

    DEZ_BOOL DEZ_CloseFastConfig(int handle)
    {
        const Dudizavu::CEntryName entry(__func__);
        tagOperationHandle config;
        if (!FastConfigs().Remove(handle, config))
        {
            return Result(Fail(DEZ_ERR_USER_ID));
        }
        // The handle is gone either way; a device that cannot be told forgets the set-up itself.
        DevWire::CWriter request;
        request.I32(config.operation);
        std::vector<uint8_t> body;
        Request(config.userID, DevWire::kOperationClose, request, body);
        return Result(Succeed());
    }

} // extern "C"
