#include "module/Public/HandleException.h"

namespace Dizid
{

CHandleException::CHandleException(const std::string& message) : m_strMessage(message) {}

CHandleException::~CHandleException() = default;

const char* CHandleException::what() const noexcept
{
    return m_strMessage.c_str();
}

} // namespace Dizid
