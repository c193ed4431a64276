// Growing buffers, the fetch budget and failure lines.
#include "module/InfoMgr/CapabilitySet/CapabilityApp/AbilityFetch.h"

#include "module/InfoMgr/CapabilitySet/CapabilityApp/CapabilitySdk.h"
#include "module/InfoMgr/CapabilitySet/Xml/AnswerText.h"
#include "module/Log/logmodule/LogModule.h"
#include "platform/DOD/DOD.h"

#include <vector>

namespace Dizid
{
CFetchBudget::CFetchBudget() : m_start(CapabilitySdk().now()) {}

bool CFetchBudget::TakeCall(unsigned int& error)
{
    if (m_calls >= kMaxCallsPerFetch)
    {
        error = DEZ_ERR_BUFFER_TOO_SMALL;
        return false;
    }
    if (m_calls > 0 && CapabilitySdk().now() - m_start >= kMaxFetchTime)
    {
        error = DEZ_ERR_TIMEOUT;
        return false;
    }
    ++m_calls;
    return true;
}

bool CBufferSizes::Next()
{
    if (m_size >= m_last)
        return false;
    m_size = m_size > m_last / 2 ? m_last : m_size * 2;
    return true;
}

TryResult AskOnce(unsigned int ability, unsigned int size, const std::string* request, int userId,
                  std::string& answer, unsigned int& error)
{
    std::vector<char> buffer(size, '\0');
    const char* input = request != nullptr ? request->data() : nullptr;
    const auto inputSize = static_cast<unsigned int>(request != nullptr ? request->size() : 0);
    const tagCapabilitySdk& sdk = CapabilitySdk();
    if (sdk.getDeviceAbility(userId, ability, input, inputSize, buffer.data(), size) != DEZ_FALSE)
    {
        answer = AnswerText(buffer.data(), buffer.size());
        return TryResult::Answered;
    }
    error = sdk.getLastError();
    return error == DEZ_ERR_BUFFER_TOO_SMALL ? TryResult::TooSmall : TryResult::Failed;
}

AskResult AskGrowing(const tagAskSizes& ask, const std::string* request, int userId, CFetchBudget& budget,
                     std::string& answer, unsigned int& error)
{
    CBufferSizes sizes(ask.firstSize, ask.lastSize);
    do
    {
        if (!budget.TakeCall(error))
            return AskResult::OutOfTries;
        switch (AskOnce(ask.ability, sizes.Current(), request, userId, answer, error))
        {
        case TryResult::Answered:
            return AskResult::Answered;
        case TryResult::Failed:
            return AskResult::Failed;
        case TryResult::TooSmall:
            break;
        }
    } while (sizes.Next());
    error = DEZ_ERR_BUFFER_TOO_SMALL;
    return AskResult::OutOfTries;
}

void WriteFailure(const tagFailureLine& line, bool exhausted, int userId, unsigned int error)
{
    DOD_OutputDebug("%sfailure to CCapabilityApp::%s, userID = [%d], error code = [%d]",
                    exhausted ? line.exhaustedDebugTag : line.debugTag, line.name, userId,
                    static_cast<int>(error));
    WriteLog(LOG_LEVEL_ERR, __FILE__, exhausted ? line.exhaustedLine : line.errorLine,
             "%sfailure to CCapabilityApp::%s, userID = [%d], error code = [%d]", line.logTag, line.name,
             userId, static_cast<int>(error));
}
} // namespace Dizid
