// The one rule for characters a text from outside (a device, a file, a user) may not carry into
// what the program shows or writes: those that show nothing themselves or change how the text
// around them reads.
#pragma once

#include <cstddef>
#include <string>

namespace Dizid
{
// C0 and C1 controls, DEL, the soft hyphen, the zero-width characters, the bidirectional marks,
// embeddings, overrides and isolates, the line and paragraph separators, the invisible operators,
// the byte order mark, the tag characters, the fillers that draw as nothing, the Mongolian vowel
// separator, the interlinear annotation marks and the variation selectors.
bool IsHiddenCharacter(char32_t code);

// The UTF-8 character at text[at] (end bounds the text): its length, with its code in code, or 0
// when no valid character starts there.
std::size_t DecodeUtf8(const unsigned char* text, std::size_t at, std::size_t end, char32_t& code);

// text (size bytes) as UTF-8 without its hidden characters: decoded first as the core reads device
// text (DeviceBytesAsUtf8: UTF-8 kept, other runs read as GBK, a byte neither takes U+FFFD), then
// filtered, so that no stray byte keeps a hidden character in.
std::string WithoutHiddenCharacters(const char* text, std::size_t size);
} // namespace Dizid
