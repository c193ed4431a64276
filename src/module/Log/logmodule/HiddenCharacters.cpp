#include "module/Log/logmodule/HiddenCharacters.h"

#include "module/Log/logmodule/LogText.h"

namespace Dizid
{

bool IsHiddenCharacter(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x00AD || code == 0x061C ||
           (code >= 0x200B && code <= 0x200F) || (code >= 0x2028 && code <= 0x202E) ||
           (code >= 0x2060 && code <= 0x2069) || code == 0xFEFF || (code >= 0xE0000 && code <= 0xE007F) ||
           // Fillers that draw as nothing, the Mongolian vowel separator, the interlinear
           // annotation marks and the variation selectors.
           code == 0x115F || code == 0x180E || code == 0x3164 || code == 0xFFA0 ||
           (code >= 0xFFF9 && code <= 0xFFFB) || (code >= 0xFE00 && code <= 0xFE0F) ||
           (code >= 0xE0100 && code <= 0xE01EF);
}

std::size_t DecodeUtf8(const unsigned char* text, std::size_t at, std::size_t end, char32_t& code)
{
    const unsigned char lead = text[at];
    std::size_t size = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80)
    {
        code = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF)
        size = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        size = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        size = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    if (size == 0 || at + size > end || text[at + 1] < low || text[at + 1] > high)
        return 0;
    char32_t value = lead & (0x7F >> size);
    for (std::size_t i = 1; i < size; ++i)
    {
        if (text[at + i] < 0x80 || text[at + i] > 0xBF)
            return 0;
        value = (value << 6) | (text[at + i] & 0x3F);
    }
    code = value;
    return size;
}

std::string WithoutHiddenCharacters(const char* text, std::size_t size)
{
    // Decoded first: a filter over the raw bytes could not tell a hidden character from a byte of
    // another encoding, and one stray byte would leave every hidden character in place.
    const std::string decoded = DeviceBytesAsUtf8(text, size, EUndecodable::Replaced);
    const auto* bytes = reinterpret_cast<const unsigned char*>(decoded.data());
    std::string kept;
    kept.reserve(decoded.size());
    for (std::size_t at = 0; at < decoded.size();)
    {
        char32_t code = 0;
        const std::size_t length = DecodeUtf8(bytes, at, decoded.size(), code);
        if (length == 0)
        {
            ++at; // cannot happen after the decoding; a byte that is no character goes
            continue;
        }
        if (!IsHiddenCharacter(code))
            kept.append(decoded, at, length);
        at += length;
    }
    return kept;
}

} // namespace Dizid
