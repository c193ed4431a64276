// The cases every typed text of a fixed-size device field must pass, for the tables of the
// configuration dialogs: a text that fills the field is stored whole; one byte more, a two-byte
// character that takes the last byte past the end, and a character the field's codec cannot hold
// are each refused at the field with the typed text kept.  A field that cuts while typing (a
// maximum length on the line) or counts characters instead of bytes fails one of them.
#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <vector>

namespace DizidTest
{

enum class EFieldCodec
{
    Device, // the device codec (GBK in the tests)
    Latin1, // servers' and keys' text kept as Latin-1
};

struct tagDeviceTextCase
{
    const char* name;
    QString typed;
    QByteArray stored; // empty: refused at the field
};

// The cases for a field of width bytes (at least 2) in codec; a field whose own rules want at
// least `least` characters (a pre-shared key) gets texts that long.
inline std::vector<tagDeviceTextCase> DeviceTextCases(int width, EFieldCodec codec, int least = 1)
{
    const char fill = 'a';
    const QString start(std::max(1, least - 1), QLatin1Char(fill));
    const QByteArray startBytes(start.size(), fill);
    const QString full(width, QLatin1Char(fill));
    const QString over(width + 1, QLatin1Char(fill));
    const QString oneShort(width - 1, QLatin1Char(fill));
    std::vector<tagDeviceTextCase> cases{{"fills the field", full, QByteArray(width, fill)},
                                         {"a byte over", over, QByteArray()}};
    if (codec == EFieldCodec::Device)
    {
        const QString gate(QChar(0x95E8)); // two bytes in GBK
        cases.push_back({"a two-byte character past the end", oneShort + gate, QByteArray()});
        cases.push_back({"two-byte characters held", start + gate, startBytes + QByteArray::fromHex("c3c5")});
        cases.push_back({"a character the codec lacks", start + QChar(0x00F6), QByteArray()});
    }
    else
    {
        cases.push_back({"an accent held", start + QChar(0x00E9), startBytes + "\xe9"});
        cases.push_back({"a character the codec lacks", start + QChar(0x043F), QByteArray()});
    }
    return cases;
}

} // namespace DizidTest
