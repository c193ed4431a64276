// The fake's thunks: one per SDK call, each recording and answering.
#include "RecordingSdk.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Dizid::Test
{
namespace
{
thread_local unsigned int t_lastError = 0;

std::vector<uint8_t> Bytes(const void* data, size_t size)
{
    const auto* raw = static_cast<const uint8_t*>(data);
    return raw != nullptr ? std::vector<uint8_t>(raw, raw + size) : std::vector<uint8_t>();
}

tagSdkCall Call(const char* function, int userId, int64_t command, int64_t channel, const void* buffer,
                unsigned int size)
{
    tagSdkCall call;
    call.function = function;
    call.userId = userId;
    call.command = command;
    call.channel = channel;
    call.size = size;
    call.sent = Bytes(buffer, size);
    call.buffer = buffer;
    return call;
}

// A call that fills one output of size bytes.
DEZ_BOOL Output(tagSdkCall call, void* output, size_t size)
{
    const tagSdkAnswer answer = CRecordingSdk::Answer(std::move(call));
    if (answer.ok)
    {
        CRecordingSdk::Fill(answer, output, size);
    }
    return answer.ok ? DEZ_TRUE : DEZ_FALSE;
}

DEZ_BOOL Input(tagSdkCall call)
{
    return CRecordingSdk::Answer(std::move(call)).ok ? DEZ_TRUE : DEZ_FALSE;
}

template <class T>
DEZ_BOOL Whole(const char* function, int userId, T* record)
{
    return Output(Call(function, userId, kNoArgument, kNoArgument, record, sizeof(T)), record, sizeof(T));
}

template <class T>
DEZ_BOOL WholeWith(const char* function, int userId, int64_t argument, T* record)
{
    return Output(Call(function, userId, kNoArgument, argument, record, sizeof(T)), record, sizeof(T));
}

// Four picture values: 11, 22, 33, 44 unless the answer gives 16 bytes of its own.
DEZ_BOOL FourValues(tagSdkCall call, unsigned int* a, unsigned int* b, unsigned int* c, unsigned int* d)
{
    const tagSdkAnswer answer = CRecordingSdk::Answer(std::move(call));
    if (answer.ok)
    {
        uint32_t values[4] = {11, 22, 33, 44};
        if (answer.bytes.size() == sizeof values)
        {
            std::memcpy(values, answer.bytes.data(), sizeof values);
        }
        *a = values[0];
        *b = values[1];
        *c = values[2];
        *d = values[3];
    }
    return answer.ok ? DEZ_TRUE : DEZ_FALSE;
}

tagSdkCall Values(const char* function, int userId, int64_t channel, unsigned int a, unsigned int b,
                  unsigned int c, unsigned int d)
{
    const uint32_t values[4] = {a, b, c, d};
    tagSdkCall call = Call(function, userId, kNoArgument, channel, values, sizeof values);
    call.buffer = nullptr;
    return call;
}

const tagConfigSdk kFake = {
    [](int userID, unsigned int command, int channel, void* buffer, unsigned int size, unsigned int* returned)
    {
        if (returned != nullptr)
        {
            *returned = size;
        }
        return Output(Call("GetDVRConfig", userID, command, channel, buffer, size), buffer, size);
    },
    [](int userID, unsigned int command, int channel, const void* buffer, unsigned int size)
    { return Input(Call("SetDVRConfig", userID, command, channel, buffer, size)); },
    [](int userID, unsigned int command, unsigned int count, const void* condition,
       unsigned int conditionSize, unsigned int* status, void* output, unsigned int outputSize)
    {
        const tagSdkAnswer answer =
            CRecordingSdk::Answer(Call("GetDeviceConfig", userID, command, count, condition, conditionSize));
        if (answer.ok)
        {
            std::memset(status, 0, sizeof(unsigned int) * count);
            CRecordingSdk::Fill(answer, output, outputSize);
        }
        return answer.ok ? DEZ_TRUE : DEZ_FALSE;
    },
    [](int userID, unsigned int command, const void* input, unsigned int size)
    { return Input(Call("RemoteControl", userID, command, kNoArgument, input, size)); },
    [](int userID, unsigned int ability, const char* input, unsigned int inputSize, char* output,
       unsigned int outputSize)
    {
        // sent: the request; size: the answer buffer's.
        tagSdkCall call = Call("GetDeviceAbility", userID, ability, kNoArgument, input, inputSize);
        call.buffer = output;
        call.size = outputSize;
        const tagSdkAnswer answer = CRecordingSdk::Answer(std::move(call));
        if (answer.ok)
        {
            CRecordingSdk::Fill(answer, output, outputSize);
        }
        return answer.ok ? DEZ_TRUE : DEZ_FALSE;
    },
    [](int userID, DEZ_WORKSTATE_V30* state) { return Whole("GetDVRWorkState_V30", userID, state); },
    [](int userID, tagDEZ_PHY_DISK_LIST* list) { return Whole("GetPDList", userID, list); },
    [](int userID, tagDEZ_ARRAY_LIST* list) { return Whole("GetArrayList", userID, list); },
    [](int userID, tagDEZ_VD_LIST* list) { return Whole("GetVDList", userID, list); },
    [](int userID, unsigned int array, tagDEZ_ARRAY_SPACE_ALLOC_INFO* info)
    { return WholeWith("GetArraySpaceAlloc", userID, array, info); },
    [](int userID, tagDEZ_IPC_PROTO_LIST* list) { return Whole("GetIPCProtoList", userID, list); },
    [](int userID, DEZ_UPNP_NAT_STATE* state) { return Whole("GetUpnpNatState", userID, state); },
    [](int userID, tagDEZ_ATM_PROTOCOL* protocols) { return Whole("GetAtmProtocol", userID, protocols); },
    [](int userID, int channel, tagDEZ_ATM_FRAMEFORMAT_V30* format)
    { return WholeWith("GetAtmFrameFormat_V30", userID, channel, format); },
    [](int userID, int channel, const tagDEZ_ATM_FRAMEFORMAT_V30* format)
    { return Input(Call("SetAtmFrameFormat_V30", userID, kNoArgument, channel, format, sizeof *format)); },
    [](int userID, unsigned int command, DEZ_RTSPCFG* config, unsigned int size)
    { return Output(Call("GetRtspConfig", userID, command, kNoArgument, config, size), config, size); },
    [](int userID, unsigned int command, const DEZ_RTSPCFG* config, unsigned int size)
    { return Input(Call("SetRtspConfig", userID, command, kNoArgument, config, size)); },
    [](int userID, DEZ_SCALECFG* scale) { return Whole("GetScaleCFG_V30", userID, scale); },
    [](int userID, const DEZ_SCALECFG* scale)
    { return Input(Call("SetScaleCFG_V30", userID, kNoArgument, kNoArgument, scale, sizeof *scale)); },
    [](int userID, DEZ_PTZCFG* protocols) { return Whole("GetPTZProtocol", userID, protocols); },
    [](int userID, int channel, DEZ_PTZCFG* protocols)
    { return WholeWith("GetPTZProtocol_Ex", userID, channel, protocols); },
    [](int userID, int channel, unsigned int* a, unsigned int* b, unsigned int* c, unsigned int* d)
    { return FourValues(Call("GetVideoEffect", userID, kNoArgument, channel, nullptr, 0), a, b, c, d); },
    [](int userID, int channel, unsigned int a, unsigned int b, unsigned int c, unsigned int d)
    { return Input(Values("SetVideoEffect", userID, channel, a, b, c, d)); },
    [](int handle, unsigned int* a, unsigned int* b, unsigned int* c, unsigned int* d)
    {
        return FourValues(Call("ClientGetVideoEffect", handle, kNoArgument, kNoArgument, nullptr, 0), a, b, c,
                          d);
    },
    [](int handle, unsigned int a, unsigned int b, unsigned int c, unsigned int d)
    { return Input(Values("ClientSetVideoEffect", handle, kNoArgument, a, b, c, d)); },
    [](int userID) { return Input(Call("RebootDVR", userID, kNoArgument, kNoArgument, nullptr, 0)); },
    [](int userID) { return Input(Call("RestoreConfig", userID, kNoArgument, kNoArgument, nullptr, 0)); },
    []() { return t_lastError; },
};
} // namespace

CRecordingSdk* CRecordingSdk::s_active = nullptr;

uint32_t tagSdkCall::SizeWord() const
{
    uint32_t word = 0;
    if (sent.size() >= sizeof word)
    {
        std::memcpy(&word, sent.data(), sizeof word);
    }
    return word;
}

CRecordingSdk::CRecordingSdk()
{
    if (s_active != nullptr)
    {
        throw std::logic_error("one recording SDK at a time");
    }
    s_active = this;
    m_previous = InstallConfigSdk(&kFake);
}

CRecordingSdk::~CRecordingSdk()
{
    InstallConfigSdk(m_previous);
    s_active = nullptr;
}

void CRecordingSdk::FailAll(unsigned int error)
{
    SetScript(
        [error](const tagSdkCall&)
        {
            tagSdkAnswer answer;
            answer.ok = false;
            answer.error = error;
            return answer;
        });
}

std::vector<uint8_t> CRecordingSdk::Pattern(size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
    {
        bytes[i] = static_cast<uint8_t>(1 + (i * 7 + i / 251) % 251);
    }
    return bytes;
}

tagSdkAnswer CRecordingSdk::Answer(tagSdkCall call)
{
    CRecordingSdk& self = *s_active;
    const tagSdkAnswer answer = self.m_script ? self.m_script(call) : tagSdkAnswer();
    self.m_calls.push_back(std::move(call));
    t_lastError = answer.ok ? 0 : answer.error;
    return answer;
}

void CRecordingSdk::Fill(const tagSdkAnswer& answer, void* output, size_t size)
{
    const std::vector<uint8_t> bytes = answer.bytes.empty() ? Pattern(size) : answer.bytes;
    std::memcpy(output, bytes.data(), std::min(size, bytes.size()));
}
} // namespace Dizid::Test
