// Texts of fixed device-record fields: in the device codec, zero-padded, and unterminated when
// they fill the field.  What is left of the older way: new code uses ui/configkit/DeviceText.h,
// whose writing refuses instead of cutting.
#pragma once

#include "ui/configkit/DeviceText.h"
#include "ui/widgets/base/Helper.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <string>

namespace qDizid
{

// The field's text, cut at its first zero or at the field's end.
template <size_t N>
QString DeviceFieldText(const char (&field)[N])
{
    return DeviceText::Read(field);
}

// The text in the device codec, cut between characters to the field, zero-padded.
template <size_t N>
void StoreDeviceField(const QString& value, char (&field)[N])
{
    const std::string bytes = ConvertFromUnicodeLimited(value, true, int(N));
    std::memset(field, 0, N);
    std::memcpy(field, bytes.data(), std::min(bytes.size(), N));
}

} // namespace qDizid
