#include "module/InfoMgr/CapabilitySet/Xml/AnswerText.h"

#include <cstring>

namespace Dizid
{
std::string AnswerText(const char* buffer, std::size_t size)
{
    if (buffer == nullptr || size == 0)
        return std::string();
    const void* terminator = std::memchr(buffer, '\0', size);
    const std::size_t length = terminator == nullptr
                                   ? size
                                   : static_cast<std::size_t>(static_cast<const char*>(terminator) - buffer);
    return std::string(buffer, length);
}
} // namespace Dizid
