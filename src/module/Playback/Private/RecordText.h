// Texts in the fixed-width byte fields of the SDK's records: copied in without conversion and
// cut at the field's width (no terminating zero when the text fills it), read out up to the
// first zero or the field's end.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace Dizid
{

template <std::size_t Width>
void CopyToField(char (&field)[Width], const std::string& text)
{
    std::memcpy(field, text.data(), std::min(Width, text.size()));
}

template <std::size_t Width>
std::string FieldText(const char (&field)[Width])
{
    return std::string(field, strnlen(field, Width));
}

} // namespace Dizid
