// A recording fake of the device SDK calls the configuration services make: while
// an instance lives it stands in the SDK's place (InstallConfigSdk), records every
// call with its arguments and the bytes it was given, and answers as its script says
// (by default: success, every output filled with Pattern()).
//
// One instance at a time, used from the test's thread.
#pragma once

#include "module/InfoMgr/ConfigService/ConfigSdk.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Dizid::Test
{
constexpr int64_t kNoArgument = INT64_MIN;

struct tagSdkCall
{
    std::string function;          // the SDK name without DEZ_, e.g. "GetDVRConfig"
    int userId = 0;                // or the live-view handle
    int64_t command = kNoArgument; // command or ability number
    int64_t channel = kNoArgument; // channel, array number or entry count
    unsigned int size = 0;         // bytes of the record, input or output buffer
    std::vector<uint8_t> sent;     // the record or working buffer as the SDK got it
    const void* buffer = nullptr;  // where the SDK was asked to write (or read from)

    uint32_t SizeWord() const;
};

struct tagSdkAnswer
{
    bool ok = true;
    unsigned int error = 0;     // the last error after a failure
    std::vector<uint8_t> bytes; // what an output receives; empty: Pattern() of its size
};

class CRecordingSdk
{
public:
    using Script = std::function<tagSdkAnswer(const tagSdkCall&)>;

    CRecordingSdk();
    ~CRecordingSdk();
    CRecordingSdk(const CRecordingSdk&) = delete;
    CRecordingSdk& operator=(const CRecordingSdk&) = delete;

    void SetScript(Script script) { m_script = std::move(script); }
    // Every call fails with this error.
    void FailAll(unsigned int error);
    const std::vector<tagSdkCall>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }

    // Deterministic bytes, none of them zero.
    static std::vector<uint8_t> Pattern(size_t size);
    // The answer a call gets; records the call.  For the fake's own thunks.
    static tagSdkAnswer Answer(tagSdkCall call);
    // Writes an answer into an output of size bytes.
    static void Fill(const tagSdkAnswer& answer, void* output, size_t size);

private:
    static CRecordingSdk* s_active;
    const tagConfigSdk* m_previous = nullptr;
    Script m_script;
    std::vector<tagSdkCall> m_calls;
};
} // namespace Dizid::Test
