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

// Copies at most N-1 bytes and always terminates.
template <size_t N>
void SetText(char (&target)[N], const std::string& source)
{
    size_t length = source.size() < N - 1 ? source.size() : N - 1;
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
    const size_t length = static_cast<size_t>(cellLength) < N - 1 ? static_cast<size_t>(cellLength) : N - 1;
    if (length != 0)
        memcpy(target, text, length);
    memset(target + length, 0, N - length);
}

inline uint32_t ReadKey(const CSQLite3Recordset& row, int index)
{
    return static_cast<uint32_t>(row.GetInt(index));
}

} // namespace Dizid
