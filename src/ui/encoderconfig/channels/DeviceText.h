// Texts in a device record's fixed-width fields: NUL-padded bytes in the device codec; a field
// filled to its width has no terminator.  UI thread or any other.
#pragma once

#include "ui/configkit/DeviceText.h"
#include "ui/widgets/base/Helper.h"

#include <QString>

#include <cstring>
#include <string>

namespace Dizid
{
namespace DeviceText
{

// At most the field's width, up to the first zero byte, without the control characters a device
// may send (the kit's device-text reading).
template <size_t Width>
QString Show(const char (&field)[Width])
{
    return qDizid::DeviceText::Read(field, Width);
}

// The trimmed text in the device codec, cut between characters to the width.
template <size_t Width>
std::string Encoded(const QString& text)
{
    return qDizid::ConvertFromUnicodeLimited(text.trimmed(), true, static_cast<int>(Width));
}

// Stores the trimmed text, the rest of the field zero; returns the bytes stored.
template <size_t Width>
size_t Store(char (&field)[Width], const QString& text)
{
    const std::string bytes = Encoded<Width>(text);
    std::memset(field, 0, Width);
    std::memcpy(field, bytes.data(), bytes.size());
    return bytes.size();
}

} // namespace DeviceText
} // namespace Dizid
