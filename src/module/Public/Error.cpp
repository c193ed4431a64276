#include "module/Public/Error.h"

namespace Dizid
{

// A message that cannot be copied (out of memory) is dropped rather than letting the constructor
// of an exception throw.
CError::CError(int errorLevel1, const std::string& errorMsg, int errorLevel2) noexcept
    : m_nErrorLevel1(errorLevel1), m_nErrorLevel2(errorLevel2)
{
    try
    {
        m_strErrorMsg = errorMsg;
    }
    catch (...)
    {
    }
}

CError::~CError() = default;

} // namespace Dizid
