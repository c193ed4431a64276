// Base64 of RFC 4648 without line breaks, for texts stored in the database.
#pragma once

#include <string>

namespace Dizid
{

std::string EncodeBase64Text(const std::string& bytes);
// False when the text is not valid Base64 (padding included).
bool DecodeBase64Text(const std::string& text, std::string& bytes);

} // namespace Dizid
