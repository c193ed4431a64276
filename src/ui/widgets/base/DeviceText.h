// Text as devices keep it: fixed char fields in the device codec (GBK unless the "Translator"
// setting selects the locale codec), zero-padded and without a terminator when full.
//
// Reading stops at the field's end and drops control characters: a device may send them, and
// labels, tool tips and XML exports choke on them.  Bidirectional overrides, marks and isolates
// and zero-width characters go too: they make one name read as another.  Writing never cuts or replaces in
// silence: text the codec cannot hold, or that needs more bytes than the field has, is refused with a reason
// the page shows at the field, and the field stays as it was.  Any thread.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace qDizid
{

class CTextCodec;

namespace DeviceText
{

// The codec of device fields now; never null.
const CTextCodec& Codec();
// The codec of the client's own records.
const CTextCodec& Utf8();

// The text without hidden characters (Dizid::IsHiddenCharacter: controls, bidirectional and
// zero-width characters, separators, tags), the same rule the core keeps device names by.
QString WithoutControls(const QString& text);

// The field's text: up to its first zero byte or its end, decoded, control characters dropped.
QString Read(const char* field, size_t size, const CTextCodec& codec);
inline QString Read(const char* field, size_t size)
{
    return Read(field, size, Codec());
}
template <size_t N>
QString Read(const char (&field)[N])
{
    return Read(field, N);
}

// Read, with each line break a space: for one-line cells such as log entries.
QString ReadLine(const char* field, size_t size);
template <size_t N>
QString ReadLine(const char (&field)[N])
{
    return ReadLine(field, N);
}

struct tagEncoded
{
    QByteArray bytes;
    QString refusal; // why the text cannot be stored; empty when bytes hold all of it
    bool Ok() const { return refusal.isEmpty(); }
};
// The text without control characters in the codec, refused beyond maxBytes.
tagEncoded Encode(const QString& text, size_t maxBytes, const CTextCodec& codec);
inline tagEncoded Encode(const QString& text, size_t maxBytes)
{
    return Encode(text, maxBytes, Codec());
}

// Stores the text in the field, the rest zero, and returns an empty string; refused, the field
// is left as it was and the reason returned.  maxBytes 0 means the field's size.
QString WriteTo(const QString& text, char* field, size_t size, size_t maxBytes, const CTextCodec& codec);
template <size_t N>
QString Write(const QString& text, char (&field)[N], size_t maxBytes = 0)
{
    return WriteTo(text, field, N, maxBytes, Codec());
}

} // namespace DeviceText
} // namespace qDizid
