#include "module/Log/logmodule/LogText.h"

#include "module/Log/logmodule/HiddenCharacters.h"

#include <cstdio>
#include <iconv.h>

namespace
{

// The length of the UTF-8 character at text[at], 0 when none starts there.
std::size_t Utf8CharLength(const unsigned char* text, std::size_t at, std::size_t length)
{
    char32_t code = 0;
    return Dizid::DecodeUtf8(text, at, length, code);
}

bool IsGbkLead(unsigned char byte)
{
    return byte >= 0x81 && byte <= 0xFE;
}

bool IsGbkTrail(unsigned char byte)
{
    return byte >= 0x40 && byte <= 0xFE && byte != 0x7F;
}

// The end of the GBK run starting at begin: bytes above ASCII, each lead with its trail.
std::size_t GbkRunEnd(const unsigned char* text, std::size_t begin, std::size_t length)
{
    std::size_t at = begin;
    while (at < length && text[at] >= 0x80)
        at += IsGbkLead(text[at]) && at + 1 < length && IsGbkTrail(text[at + 1]) ? 2 : 1;
    return at;
}

bool GbkToUtf8(const char* run, std::size_t length, std::string& out)
{
    iconv_t converter = iconv_open("UTF-8", "GBK");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    std::string converted(length * 2, '\0');
    char* in = const_cast<char*>(run);
    std::size_t inLeft = length;
    char* to = converted.data();
    std::size_t outLeft = converted.size();
    const bool whole =
        iconv(converter, &in, &inLeft, &to, &outLeft) != static_cast<std::size_t>(-1) && inLeft == 0;
    iconv_close(converter);
    if (whole)
        out.append(converted.data(), static_cast<std::size_t>(to - converted.data()));
    return whole;
}

void AppendEscaped(unsigned char byte, std::string& out)
{
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    out += escaped;
}

// Every hidden character of a UTF-8 text written as an escape ("\x0A", "\u202E", "\U000E0041"),
// so that no text can break a log line, hide in it or turn the text after it around.
std::string EscapeHidden(const std::string& text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();)
    {
        char32_t code = 0;
        const std::size_t size = Dizid::DecodeUtf8(bytes, at, text.size(), code);
        if (size == 0 || !Dizid::IsHiddenCharacter(code))
        {
            out.append(text, at, size == 0 ? 1 : size);
            at += size == 0 ? 1 : size;
            continue;
        }
        char escaped[12];
        if (code < 0x80)
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(code));
        else if (code <= 0xFFFF)
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(code));
        else
            std::snprintf(escaped, sizeof escaped, "\\U%08X", static_cast<unsigned>(code));
        out += escaped;
        at += size;
    }
    return out;
}

bool IsUtf8(const unsigned char* text, std::size_t begin, std::size_t end)
{
    for (std::size_t at = begin; at < end;)
    {
        const std::size_t size = Utf8CharLength(text, at, end);
        if (size == 0)
            return false;
        at += size;
    }
    return true;
}

} // namespace

std::string DeviceBytesAsUtf8(const char* text, std::size_t length, EUndecodable undecodable)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::string out;
    out.reserve(length);
    std::size_t at = 0;
    while (at < length)
    {
        if (bytes[at] < 0x80)
        {
            out += text[at++];
            continue;
        }
        // A run of bytes above ASCII is read whole one way: a GBK text is often valid UTF-8 in
        // parts, which a reading character by character would turn into other characters.
        std::size_t runEnd = at;
        while (runEnd < length && bytes[runEnd] >= 0x80)
            ++runEnd;
        if (IsUtf8(bytes, at, runEnd))
        {
            out.append(text + at, runEnd - at);
            at = runEnd;
            continue;
        }
        const std::size_t gbkEnd = GbkRunEnd(bytes, at, length);
        if (GbkToUtf8(text + at, gbkEnd - at, out))
        {
            at = gbkEnd;
            continue;
        }
        while (at < runEnd)
        {
            const std::size_t size = Utf8CharLength(bytes, at, runEnd);
            if (size > 0)
                out.append(text + at, size);
            else if (undecodable == EUndecodable::Escaped)
                AppendEscaped(bytes[at], out);
            else
                out += "\xEF\xBF\xBD";
            at += size > 0 ? size : 1;
        }
    }
    return out;
}

std::string LogTextAsUtf8(const char* text, std::size_t length)
{
    return EscapeHidden(DeviceBytesAsUtf8(text, length, EUndecodable::Escaped));
}

std::size_t Utf8CutLength(const std::string& text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text.size();
    std::size_t cut = maxBytes;
    // Back over continuation bytes to the start of the character that does not fit.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}
