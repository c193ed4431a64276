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
// the byte order mark and the tag characters.
bool IsHiddenCharacter(char32_t code);

// The UTF-8 character at text[at] (end bounds the text): its length, with its code in code, or 0
// when no valid character starts there.
std::size_t DecodeUtf8(const unsigned char* text, std::size_t at, std::size_t end, char32_t& code);

// text (size bytes) without its hidden characters.  A text that is valid UTF-8 loses every hidden
// character; one that is not (a device's GBK text) loses only the ASCII controls and DEL, since
// its other bytes cannot be told apart from the characters of its own encoding.
std::string WithoutHiddenCharacters(const char* text, std::size_t size);
} // namespace Dizid
