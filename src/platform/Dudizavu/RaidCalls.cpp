// The RAID changes: each is one request that the device carries out before it answers.
#include "CallerCheck.h"
#include "platform/Dudizavu/Dudizavu.h"

#include "SdkError.h"
#include "SdkRequest.h"

#include <cstring>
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
        if (arrayNumber > 0xFFFF)
        {
            return Result(Fail(DEZ_ERR_PARAMETER));
        }
        const uint16_t number = static_cast<uint16_t>(arrayNumber);
        return Result(RaidChange(userID, DevWire::kRaidDeleteArray, &number, sizeof number));
    }

    DEZ_BOOL DEZ_SetSpareDisk(int userID, const SpareDiskRequest* request)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(RaidChange(userID, DevWire::kRaidSetSpare, request, sizeof *request));
    }

} // extern "C"
