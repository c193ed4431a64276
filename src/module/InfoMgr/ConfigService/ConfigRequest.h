// The steps every configuration operation shares: argument checks, a working record
// of the call's own, the size word, one request through the SDK table (ConfigSdk.h)
// and the result.  Stateless; every function may be called from any thread.
#pragma once

#include "ConfigSdk.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>

namespace Dizid::ConfigRequest
{
enum Flag : unsigned int
{
    kSizeWordOnGet = 1u << 0,   // the getter writes the size into its working record's first word
    kSizeWordOnSet = 1u << 1,   // the setter writes it into the caller's record (which keeps it)
    kErrorNumber = 1u << 2,     // a failed getter returns the SDK's error number instead of -1
    kDirect = 1u << 3,          // the getter lets the SDK write into the caller's record
    kUntestedChannel = 1u << 4, // the passed channel goes to the SDK without a sign test
};

// The channel argument is the caller's rather than a fixed one.
constexpr int kChannelAsPassed = INT_MIN;
// The fixed channel argument of device-wide records.
constexpr int kWholeDevice = -1;

// One record operation: commands, channel argument, record size and flags.
struct tagRecordOp
{
    unsigned int getCommand;
    unsigned int setCommand;
    int channel; // kChannelAsPassed or the fixed argument
    unsigned int size;
    unsigned int flags;
};

// Getter steps: -1 without any request for a negative user id, a negative passed
// channel or a null record; 0 with the whole record copied on success; on failure
// -1 (or, with kErrorNumber, ErrorNumber()) and the caller's record as it was.
int Get(const tagRecordOp& op, int userId, int channel, void* record);
// Setter steps: -1 without any request for a negative user id, a negative passed
// channel or a null record; else 0 or -1 by the SDK's result.
int Set(const tagRecordOp& op, int userId, int channel, void* record);

// The SDK's last error for a failed request, or -1 when it names none: a failure
// never reads as success.
int ErrorNumber();
// -1, or ErrorNumber() when errorNumber is true.
int Failure(bool errorNumber);

void PutSizeWord(void* record, uint32_t size);
uint32_t SizeWord(const void* record);

// A whole record that a dedicated SDK call (user id, record) fills, with the getter
// steps around it (flags kSizeWordOnGet and kErrorNumber apply).
template <class T>
int GetWhole(DEZ_BOOL (*call)(int, T*), int userId, T* record, unsigned int flags = 0)
{
    if (userId < 0 || record == nullptr)
    {
        return -1;
    }
    auto working = std::make_unique<T>();
    std::memset(working.get(), 0, sizeof(T));
    if ((flags & kSizeWordOnGet) != 0)
    {
        PutSizeWord(working.get(), sizeof(T));
    }
    if (!call(userId, working.get()))
    {
        return Failure((flags & kErrorNumber) != 0);
    }
    std::memcpy(record, working.get(), sizeof(T));
    return 0;
}
// The same for a dedicated call that also takes a channel or item argument.
template <class T, class Arg>
int GetWholeWith(DEZ_BOOL (*call)(int, Arg, T*), int userId, Arg argument, T* record)
{
    if (userId < 0 || record == nullptr)
    {
        return -1;
    }
    auto working = std::make_unique<T>();
    std::memset(working.get(), 0, sizeof(T));
    if (!call(userId, argument, working.get()))
    {
        return -1;
    }
    std::memcpy(record, working.get(), sizeof(T));
    return 0;
}
} // namespace Dizid::ConfigRequest
