// The configuration calls: records of the dedicated calls (carried as get and set
// of private command numbers), queries with conditions, remote actions, picture
// values and maintenance.
#include "CallerCheck.h"
#include "platform/Dudizavu/Dudizavu.h"

#include "AnswerParse.h"
#include "ClientEffects.h"
#include "SdkError.h"
#include "SdkRequest.h"

#include <cstring>
#include <vector>

using namespace Dudizavu;

namespace
{
constexpr unsigned int kMaxInput = 1024 * 1024;

// Reads a fixed-size record; the caller's record changes only when the answer
// fills it exactly.
bool GetFixed(int userID, uint32_t command, int channel, void* record, unsigned int size)
{
    if (record == nullptr)
    {
        return Fail(DEZ_ERR_PARAMETER);
    }
    std::vector<uint8_t> answer(size);
    unsigned int returned = 0;
    if (!DEZ_GetDVRConfig(userID, command, channel, answer.data(), size, &returned))
    {
        return false;
    }
    if (returned != size)
    {
        return Fail(DEZ_ERR_BAD_DATA);
    }
    std::memcpy(record, answer.data(), size);
    return true;
}

bool SetFixed(int userID, uint32_t command, int channel, const void* record, unsigned int size)
{
    return record != nullptr ? DEZ_SetDVRConfig(userID, command, channel, record, size) == DEZ_TRUE
                             : Fail(DEZ_ERR_PARAMETER);
}

bool Simple(int userID, uint16_t code)
{
    std::vector<uint8_t> body;
    return Request(userID, code, DevWire::CWriter(), body);
}

// Four picture values into the caller's words; false (DEZ_ERR_PARAMETER) when one is null.
bool HasFour(const unsigned int* a, const unsigned int* b, const unsigned int* c, const unsigned int* d)
{
    return (a != nullptr && b != nullptr && c != nullptr && d != nullptr) || Fail(DEZ_ERR_PARAMETER);
}

void GiveFour(const uint32_t (&values)[4], unsigned int* a, unsigned int* b, unsigned int* c, unsigned int* d)
{
    *a = values[0];
    *b = values[1];
    *c = values[2];
    *d = values[3];
}

bool ValidEffect(unsigned int a, unsigned int b, unsigned int c, unsigned int d)
{
    return a <= DEZ_VIDEO_EFFECT_MAX && b <= DEZ_VIDEO_EFFECT_MAX && c <= DEZ_VIDEO_EFFECT_MAX &&
           d <= DEZ_VIDEO_EFFECT_MAX;
}

// The status words and answers of a query into the caller's buffers.
bool TakeQueryAnswer(const std::vector<uint8_t>& body, unsigned int count, unsigned int* statusList,
                     void* output, unsigned int outputSize)
{
    const uint8_t* status = nullptr;
    const uint8_t* answers = nullptr;
    size_t answersSize = 0;
    if (!ParseQueryAnswer(body, count, status, answers, answersSize))
    {
        return Fail(DEZ_ERR_BAD_DATA);
    }
    if (answersSize > outputSize)
    {
        return Fail(DEZ_ERR_BUFFER_TOO_SMALL);
    }
    if (statusList != nullptr)
    {
        std::memcpy(statusList, status, count * sizeof(uint32_t));
    }
    std::memcpy(output, answers, answersSize);
    return Succeed();
}
} // namespace

extern "C"
{

    DEZ_BOOL DEZ_GetDeviceConfig(int userID, unsigned int command, unsigned int count, const void* condition,
                                 unsigned int conditionSize, unsigned int* statusList, void* output,
                                 unsigned int outputSize)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (count == 0 || count > 1024 || condition == nullptr || conditionSize == 0 ||
            conditionSize > kMaxInput || output == nullptr || outputSize == 0)
        {
            return Result(Fail(DEZ_ERR_PARAMETER));
        }
        DevWire::CWriter request;
        request.U32(command).U32(count).Blob(condition, conditionSize);
        std::vector<uint8_t> body;
        return Result(Request(userID, DevWire::kGetDeviceConfig, request, body) &&
                      TakeQueryAnswer(body, count, statusList, output, outputSize));
    }

    DEZ_BOOL DEZ_RemoteControl(int userID, unsigned int command, const void* input, unsigned int inputSize)
    {
        const Dudizavu::CEntryName entry(__func__);
        if ((input == nullptr && inputSize != 0) || inputSize > kMaxInput)
        {
            return Result(Fail(DEZ_ERR_PARAMETER));
        }
        DevWire::CWriter request;
        request.U32(command).Blob(input, inputSize);
        std::vector<uint8_t> body;
        return Result(Request(userID, DevWire::kRemoteControl, request, body));
    }

    DEZ_BOOL DEZ_GetPDList(int userID, tagDEZ_PHY_DISK_LIST* list)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(GetFixed(userID, DevWire::kRecordPhysicalDisks, 0, list, sizeof *list));
    }

    DEZ_BOOL DEZ_GetArrayList(int userID, tagDEZ_ARRAY_LIST* list)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(GetFixed(userID, DevWire::kRecordArrays, 0, list, sizeof *list));
    }

    DEZ_BOOL DEZ_GetVDList(int userID, tagDEZ_VD_LIST* list)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(GetFixed(userID, DevWire::kRecordVirtualDisks, 0, list, sizeof *list));
    }

    DEZ_BOOL DEZ_GetArraySpaceAlloc(int userID, unsigned int array, tagDEZ_ARRAY_SPACE_ALLOC_INFO* info)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (array >= DEZ_MAX_ARRAYS)
        {
            return Result(Fail(DEZ_ERR_PARAMETER));
        }
        return Result(
            GetFixed(userID, DevWire::kRecordArraySpace, static_cast<int>(array), info, sizeof *info));
    }

    DEZ_BOOL DEZ_GetIPCProtoList(int userID, tagDEZ_IPC_PROTO_LIST* list)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(GetFixed(userID, DevWire::kRecordIpcProtocols, 0, list, sizeof *list));
    }

    DEZ_BOOL DEZ_GetUpnpNatState(int userID, DEZ_UPNP_NAT_STATE* state)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(GetFixed(userID, DevWire::kRecordNatState, 0, state, sizeof *state));
    }

    DEZ_BOOL DEZ_GetAtmProtocol(int userID, tagDEZ_ATM_PROTOCOL* protocols)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(GetFixed(userID, DevWire::kRecordAtmProtocols, 0, protocols, sizeof *protocols));
    }

    DEZ_BOOL DEZ_GetAtmFrameFormat_V30(int userID, int channel, tagDEZ_ATM_FRAMEFORMAT_V30* format)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(GetFixed(userID, DevWire::kRecordAtmFrameFormat, channel, format, sizeof *format));
    }

    DEZ_BOOL DEZ_SetAtmFrameFormat_V30(int userID, int channel, const tagDEZ_ATM_FRAMEFORMAT_V30* format)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(SetFixed(userID, DevWire::kRecordAtmFrameFormat, channel, format, sizeof *format));
    }

    DEZ_BOOL DEZ_GetRtspConfig(int userID, unsigned int command, DEZ_RTSPCFG* config, unsigned int size)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (size < sizeof(DEZ_RTSPCFG))
        {
            return Result(Fail(size == 0 ? DEZ_ERR_PARAMETER : DEZ_ERR_BUFFER_TOO_SMALL));
        }
        return Result(
            GetFixed(userID, DevWire::kRecordRtsp, static_cast<int>(command), config, sizeof *config));
    }

    DEZ_BOOL DEZ_SetRtspConfig(int userID, unsigned int command, const DEZ_RTSPCFG* config, unsigned int size)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (size != sizeof(DEZ_RTSPCFG))
        {
            return Result(Fail(DEZ_ERR_PARAMETER));
        }
        return Result(
            SetFixed(userID, DevWire::kRecordRtsp, static_cast<int>(command), config, sizeof *config));
    }

    DEZ_BOOL DEZ_GetScaleCFG_V30(int userID, DEZ_SCALECFG* scale)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(GetFixed(userID, DevWire::kRecordScale, 0, scale, sizeof *scale));
    }

    DEZ_BOOL DEZ_SetScaleCFG_V30(int userID, const DEZ_SCALECFG* scale)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(SetFixed(userID, DevWire::kRecordScale, 0, scale, sizeof *scale));
    }

    DEZ_BOOL DEZ_GetPTZProtocol(int userID, DEZ_PTZCFG* protocols)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(GetFixed(userID, DevWire::kRecordPtzProtocols, 0, protocols, sizeof *protocols));
    }

    DEZ_BOOL DEZ_GetPTZProtocol_Ex(int userID, int channel, DEZ_PTZCFG* protocols)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(
            GetFixed(userID, DevWire::kRecordChannelPtzProtocols, channel, protocols, sizeof *protocols));
    }

    DEZ_BOOL DEZ_GetVideoEffect(int userID, int channel, unsigned int* brightness, unsigned int* contrast,
                                unsigned int* saturation, unsigned int* hue)
    {
        const Dudizavu::CEntryName entry(__func__);
        uint32_t values[4];
        if (!HasFour(brightness, contrast, saturation, hue) ||
            !GetFixed(userID, DevWire::kRecordVideoEffect, channel, values, sizeof values))
        {
            return DEZ_FALSE;
        }
        GiveFour(values, brightness, contrast, saturation, hue);
        return DEZ_TRUE;
    }

    DEZ_BOOL DEZ_SetVideoEffect(int userID, int channel, unsigned int brightness, unsigned int contrast,
                                unsigned int saturation, unsigned int hue)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (!ValidEffect(brightness, contrast, saturation, hue))
        {
            return Result(Fail(DEZ_ERR_PARAMETER));
        }
        const uint32_t values[4] = {brightness, contrast, saturation, hue};
        return Result(SetFixed(userID, DevWire::kRecordVideoEffect, channel, values, sizeof values));
    }

    DEZ_BOOL DEZ_ClientGetVideoEffect(int realHandle, unsigned int* brightness, unsigned int* contrast,
                                      unsigned int* saturation, unsigned int* hue)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (!Started())
        {
            return DEZ_FALSE;
        }
        if (realHandle < 0)
        {
            return Result(Fail(DEZ_ERR_USER_ID));
        }
        if (!HasFour(brightness, contrast, saturation, hue))
        {
            return DEZ_FALSE;
        }
        const CClientEffects::Values kept = CClientEffects::Instance().Get(realHandle);
        const uint32_t values[4] = {kept[0], kept[1], kept[2], kept[3]};
        GiveFour(values, brightness, contrast, saturation, hue);
        return Result(Succeed());
    }

    DEZ_BOOL DEZ_ClientSetVideoEffect(int realHandle, unsigned int brightness, unsigned int contrast,
                                      unsigned int saturation, unsigned int hue)
    {
        const Dudizavu::CEntryName entry(__func__);
        if (!Started())
        {
            return DEZ_FALSE;
        }
        if (realHandle < 0)
        {
            return Result(Fail(DEZ_ERR_USER_ID));
        }
        if (!ValidEffect(brightness, contrast, saturation, hue))
        {
            return Result(Fail(DEZ_ERR_PARAMETER));
        }
        CClientEffects::Instance().Set(realHandle, {brightness, contrast, saturation, hue});
        return Result(Succeed());
    }

    DEZ_BOOL DEZ_RebootDVR(int userID)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(Simple(userID, DevWire::kReboot));
    }

    DEZ_BOOL DEZ_RestoreConfig(int userID)
    {
        const Dudizavu::CEntryName entry(__func__);
        return Result(Simple(userID, DevWire::kRestoreConfig));
    }

} // extern "C"
