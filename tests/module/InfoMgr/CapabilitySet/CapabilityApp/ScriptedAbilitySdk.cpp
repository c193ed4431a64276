#include "module/InfoMgr/CapabilitySet/CapabilityApp/ScriptedAbilitySdk.h"

#include "platform/DOD/DOD.h"

#include <cstring>
#include <new>

namespace DizidTest
{

CScriptedAbilitySdk* CScriptedAbilitySdk::s_active = nullptr;

CScriptedAbilitySdk::CScriptedAbilitySdk()
{
    static const Dizid::tagCapabilitySdk calls = {&GetDeviceAbility, &GetLastError, &Now};
    s_active = this;
    m_previous = Dizid::InstallCapabilitySdk(&calls);
    DOD_SetDebugSink(&TakeDebugLine);
}

CScriptedAbilitySdk::~CScriptedAbilitySdk()
{
    DOD_SetDebugSink(nullptr);
    Dizid::InstallCapabilitySdk(m_previous);
    s_active = nullptr;
}

void CScriptedAbilitySdk::Queue(unsigned int ability, std::vector<tagAbilityStep> steps)
{
    for (auto& step : steps)
        m_queued[ability].push_back(std::move(step));
}

std::vector<unsigned int> CScriptedAbilitySdk::Sizes() const
{
    std::vector<unsigned int> sizes;
    for (const auto& call : m_calls)
        sizes.push_back(call.size);
    return sizes;
}

int CScriptedAbilitySdk::GetDeviceAbility(int, unsigned int ability, const char* input,
                                          unsigned int inputSize, char* output, unsigned int outputSize)
{
    CScriptedAbilitySdk& self = *s_active;
    self.m_now += self.m_callDuration;
    self.m_calls.push_back(
        {ability, input != nullptr, std::string(input != nullptr ? input : "", inputSize), outputSize});
    tagAbilityStep step;
    auto& queued = self.m_queued[ability];
    if (!queued.empty())
    {
        step = queued.front();
        queued.pop_front();
    }
    else if (self.m_always.count(ability) != 0)
    {
        step = self.m_always[ability];
    }
    if (step.kind == tagAbilityStep::OutOfMemory)
        throw std::bad_alloc();
    if (step.kind == tagAbilityStep::Text && step.text.size() > outputSize)
        step = tagAbilityStep::Fail(DEZ_ERR_BUFFER_TOO_SMALL);
    if (step.kind == tagAbilityStep::Error)
    {
        self.m_lastError = step.error;
        return DEZ_FALSE;
    }
    std::memcpy(output, step.text.data(), step.text.size());
    self.m_lastError = 0;
    return DEZ_TRUE;
}

unsigned int CScriptedAbilitySdk::GetLastError()
{
    return s_active->m_lastError;
}

std::chrono::steady_clock::time_point CScriptedAbilitySdk::Now()
{
    return s_active->m_now;
}

void CScriptedAbilitySdk::TakeDebugLine(const char* line)
{
    if (s_active != nullptr)
        s_active->m_debugLines.emplace_back(line);
}
} // namespace DizidTest
