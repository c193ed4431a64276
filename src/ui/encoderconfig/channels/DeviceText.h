// Texts in a device record's fixed-width fields, for the encoder's channel pages: the kit's one
// device-text path (ui/widgets/base/DeviceText.h) under the names these pages use.  A text is stored
// whole or not at all: the pages' checks refuse one that does not fit (DeviceText::Refusal) before
// anything is stored.  UI thread or any other.
#pragma once

#include "ui/widgets/base/DeviceText.h"

#include <QString>

#include <cstring>
#include <string>

namespace Dizid
{
namespace DeviceText
{

// At most the field's width, up to the first zero byte, control characters dropped.
template <size_t Width>
QString Show(const char (&field)[Width])
{
    return qDizid::DeviceText::Read(field);
}

// Why the trimmed text does not fit the field; empty when it does.
template <size_t Width>
QString Refusal(const QString& text)
{
    return qDizid::DeviceText::Encode(text.trimmed(), Width).refusal;
}

// The trimmed text in the device codec; empty when it does not fit whole.
template <size_t Width>
std::string Encoded(const QString& text)
{
    const qDizid::DeviceText::tagEncoded encoded = qDizid::DeviceText::Encode(text.trimmed(), Width);
    return encoded.Ok() ? encoded.bytes.toStdString() : std::string();
}

// Stores the trimmed text, the rest of the field zero, and returns the bytes stored; a text that
// does not fit leaves the field as it was and returns 0.
template <size_t Width>
size_t Store(char (&field)[Width], const QString& text)
{
    const qDizid::DeviceText::tagEncoded encoded = qDizid::DeviceText::Encode(text.trimmed(), Width);
    if (!encoded.Ok())
        return 0;
    std::memset(field, 0, Width);
    std::memcpy(field, encoded.bytes.constData(), size_t(encoded.bytes.size()));
    return size_t(encoded.bytes.size());
}

} // namespace DeviceText
} // namespace Dizid
