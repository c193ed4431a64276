// Plain records to and from the byte vectors the store and the wire carry.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace DevSim
{
template <class T>
T Zeroed()
{
    T record;
    std::memset(&record, 0, sizeof record);
    return record;
}

// A zeroed record whose size word holds its size.
template <class T>
T Blank()
{
    T record = Zeroed<T>();
    record.size = sizeof record;
    return record;
}

template <class T>
void Put(const T& record, std::vector<uint8_t>& bytes)
{
    const auto* raw = reinterpret_cast<const uint8_t*>(&record);
    bytes.assign(raw, raw + sizeof record);
}

// The bytes as a record; missing bytes are zero.
template <class T>
T Take(const std::vector<uint8_t>& bytes)
{
    T record = Zeroed<T>();
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
    return record;
}

// Copies text into a fixed field, zero-padded, cut at the field's size.
template <size_t N>
void CopyText(char (&target)[N], const std::string& text)
{
    std::memset(target, 0, N);
    std::memcpy(target, text.data(), std::min(text.size(), N));
}
} // namespace DevSim
