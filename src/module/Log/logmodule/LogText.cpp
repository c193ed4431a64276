#include "module/Log/logmodule/LogText.h"

#include <cstdio>
#include <iconv.h>

namespace
{

// The length of the UTF-8 character at text[at], 0 when none starts there.
std::size_t Utf8CharLength(const unsigned char* text, std::size_t at, std::size_t length)
{
    const unsigned char lead = text[at];
    std::size_t size = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80)
        return 1;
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
    if (size == 0 || at + size > length)
        return 0;
    if (text[at + 1] < low || text[at + 1] > high)
        return 0;
    for (std::size_t i = 2; i < size; ++i)
    {
        if (text[at + i] < 0x80 || text[at + i] > 0xBF)
            return 0;
    }
    return size;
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

std::string LogTextAsUtf8(const char* text, std::size_t length)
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
            else
                AppendEscaped(bytes[at], out);
            at += size > 0 ? size : 1;
        }
    }
    return out;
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
