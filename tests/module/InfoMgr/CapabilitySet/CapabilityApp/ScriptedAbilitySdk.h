// A scripted fake of the SDK calls the capability fetcher makes: while an instance lives it
// stands in their place (InstallCapabilitySdk), records every DEZ_GetDeviceAbility call, answers
// as its script says, keeps a clock that each call moves on, and collects the debug-output lines.
//
// By default an ability fails with 23.  An answer text is written like the SDK writes it: the
// text without a terminator, failing with 43 when the buffer is smaller than the text.
//
// One instance at a time, used from the test's thread.
#pragma once

#include "module/InfoMgr/CapabilitySet/CapabilityApp/CapabilitySdk.h"

#include <chrono>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace DizidTest
{
struct tagAbilityCall
{
    unsigned int ability = 0;
    bool hasInput = false; // input not null
    std::string request;   // the input bytes
    unsigned int size = 0; // the output buffer's size
};

// What one call gets: an answer text, an error, or an allocation failure.
struct tagAbilityStep
{
    enum Kind
    {
        Text,
        Error,
        OutOfMemory
    } kind = Error;
    std::string text;
    unsigned int error = 23;

    static tagAbilityStep Answer(std::string text) { return {Text, std::move(text), 0}; }
    static tagAbilityStep Fail(unsigned int error) { return {Error, std::string(), error}; }
    static tagAbilityStep Throw() { return {OutOfMemory, std::string(), 0}; }
};

class CScriptedAbilitySdk
{
public:
    CScriptedAbilitySdk();
    ~CScriptedAbilitySdk();
    CScriptedAbilitySdk(const CScriptedAbilitySdk&) = delete;
    CScriptedAbilitySdk& operator=(const CScriptedAbilitySdk&) = delete;

    // What every call of the ability gets once its queued steps are used up.
    void Always(unsigned int ability, tagAbilityStep step) { m_always[ability] = std::move(step); }
    // Steps for the next calls of the ability, in order.
    void Queue(unsigned int ability, std::vector<tagAbilityStep> steps);
    // How far the clock moves per call.
    void SetCallDuration(std::chrono::seconds duration) { m_callDuration = duration; }

    const std::vector<tagAbilityCall>& Calls() const { return m_calls; }
    std::vector<unsigned int> Sizes() const;
    const std::vector<std::string>& DebugLines() const { return m_debugLines; }

private:
    static int GetDeviceAbility(int userId, unsigned int ability, const char* input, unsigned int inputSize,
                                char* output, unsigned int outputSize);
    static unsigned int GetLastError();
    static std::chrono::steady_clock::time_point Now();
    static void TakeDebugLine(const char* line);

    static CScriptedAbilitySdk* s_active;
    const Dizid::tagCapabilitySdk* m_previous = nullptr;
    std::map<unsigned int, tagAbilityStep> m_always;
    std::map<unsigned int, std::deque<tagAbilityStep>> m_queued;
    std::vector<tagAbilityCall> m_calls;
    std::vector<std::string> m_debugLines;
    unsigned int m_lastError = 0;
    std::chrono::steady_clock::time_point m_now{};
    std::chrono::seconds m_callDuration{0};
};
} // namespace DizidTest
