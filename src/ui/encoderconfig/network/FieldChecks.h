// The checks the network-service forms share: a port typed as text, the apostrophe that names,
// user names and passwords refuse, and device text (ui/widgets/base/DeviceText.h: whole, in the
// device codec, refused at the field when it does not fit rather than cut).  Pure.
#pragma once

#include "ui/widgets/base/DeviceText.h"

#include <QString>
#include <QStringList>

#include <cstddef>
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

// Why the text does not fit a device field of width bytes; empty when it does.
inline QString DeviceFieldRefusal(const QString& text, std::size_t width)
{
    return DeviceText::Encode(text, width).refusal;
}

// Stores text that passed DeviceFieldRefusal, the rest of the field zero.
inline void PutDeviceText(char* field, std::size_t width, const QString& text)
{
    DeviceText::WriteTo(text, field, width, 0, DeviceText::Codec());
}

// Where a stored password goes.  A device keeps its stored password when none is typed, so an
// untyped password may stand only while the account typed is the stored one: otherwise the
// device hands the old secret to whatever server, camera, network or user was typed.
struct tagPasswordAccount
{
    QStringList target; // what is reached: address, server, camera name or SSID (trimmed texts)
    uint16_t port = 0;  // 0 where no port applies
    QString userName;   // trimmed; empty where no user applies

    bool operator==(const tagPasswordAccount& other) const
    {
        return target == other.target && port == other.port && userName == other.userName;
    }
    bool operator!=(const tagPasswordAccount& other) const { return !(*this == other); }
};
} // namespace qDizid
