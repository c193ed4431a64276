#include "module/InfoMgr/DataProcess/SQlite3Error.h"

#include "platform/DOD/DOD.h"

namespace Dizid
{

CSQlite3Error::CSQlite3Error(int code, const std::string& message) : m_nCode(code), m_strMessage(message)
{
    DOD_OutputDebug(" ======= sqlite error, code[%d], message[%s] ======= ", code, message.c_str());
}

} // namespace Dizid
