// The checks the network-service forms share: a port typed as text, and the apostrophe that
// names, user names and passwords refuse.  Pure.
#pragma once

#include <QString>

#include <cstdint>

namespace qDizid
{
// The trimmed text as a decimal 16-bit port; 0 when it is none.
inline uint16_t PortValue(const QString& text)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok);
    return ok && value <= 65535 ? static_cast<uint16_t>(value) : 0;
}

inline bool HasApostrophe(const QString& text)
{
    return text.contains(QLatin1Char('\''));
}
} // namespace qDizid
