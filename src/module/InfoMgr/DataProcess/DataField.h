// Helpers for the fixed text arrays and keys of the table records.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "module/InfoMgr/DataProcess/SQLite3Recordset.h"

namespace Dizid
{

// A key or link that points to no row.
const uint32_t INVALID_LSH = 0xFFFFFFFFu;

// How much of a text fits in limit bytes: a UTF-8 character that the limit would split is left
// out whole (the stored texts are UTF-8); other bytes are cut at the limit.
inline size_t FittingLength(const char* text, size_t size, size_t limit)
{
    if (size <= limit)
        return size;
    const auto byte = [text](size_t at) { return static_cast<unsigned char>(text[at]); };
    size_t start = limit;
    while (start > 0 && limit - start < 3 && (byte(start) & 0xC0) == 0x80)
        --start;
    const unsigned char lead = byte(start);
    const size_t width = (lead & 0xE0) == 0xC0   ? 2
                         : (lead & 0xF0) == 0xE0 ? 3
                         : (lead & 0xF8) == 0xF0 ? 4
                                                 : 1;
    return start < limit && start + width > limit ? start : limit;
}

// Copies at most N-1 bytes, never half a UTF-8 character, and always terminates.
template <size_t N>
void SetText(char (&target)[N], const std::string& source)
{
    const size_t length = FittingLength(source.data(), source.size(), N - 1);
    memcpy(target, source.data(), length);
    memset(target + length, 0, N - length);
}

// The text of an array: up to its first zero byte, at most N-1 bytes.
template <size_t N>
std::string GetText(const char (&source)[N])
{
    return std::string(source, strnlen(source, N - 1));
}

// As SetText with the cell's text, read in place (log searches read thousands of rows).
template <size_t N>
void ReadText(const CSQLite3Recordset& row, int index, char (&target)[N])
{
    int cellLength = 0;
    const char* text = row.GetTextBytes(index, cellLength);
    const size_t length = text == nullptr ? 0 : FittingLength(text, static_cast<size_t>(cellLength), N - 1);
    if (length != 0)
        memcpy(target, text, length);
    memset(target + length, 0, N - length);
}

inline uint32_t ReadKey(const CSQLite3Recordset& row, int index)
{
    return static_cast<uint32_t>(row.GetInt(index));
}

} // namespace Dizid
