// The text of a device's capability answer.
#pragma once

#include <cstddef>
#include <string>

namespace Dizid
{
// The answer a device wrote into buffer (size bytes): the bytes up to the first NUL, or all of
// them when the answer filled the buffer without one.  Never reads past buffer + size.
std::string AnswerText(const char* buffer, std::size_t size);
} // namespace Dizid
