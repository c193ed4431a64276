#include "ui/widgets/views/input/AddressCheck.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace qDizid
{
namespace
{

// The four numbers of a dotted text, or false when ParseIp4's rule does not hold.
bool SplitIp4(const QString& text, unsigned (&numbers)[4])
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i)
    {
        bool ok = false;
        numbers[i] = parts[i].toUInt(&ok, 10);
        if (!ok || numbers[i] > 255)
            return false;
    }
    return numbers[3] != 0;
}

// The four numbers 0-255 of a dotted text as one number.
bool DottedValue(const QString& text, quint32& value)
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return false;
    value = 0;
    for (const QString& part : parts)
    {
        bool ok = false;
        const unsigned number = part.toUInt(&ok, 10);
        if (!ok || number > 255)
            return false;
        value = (value << 8) | number;
    }
    return true;
}

bool WholeMatch(const QString& pattern, const QString& text)
{
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    return re.match(text).hasMatch();
}

bool ContainsAnyOf(const QString& characters, const QString& text)
{
    return ForbiddenCharacterPattern(characters).match(text).hasMatch();
}

bool IsHexGroup(const QString& part)
{
    bool ok = false;
    const unsigned value = part.toUInt(&ok, 16);
    return ok && value <= 0xFFFF;
}

// Step 6 of the IPv6 rule: the parts from the last to the first.
bool Ipv6PartsValid(const QStringList& parts)
{
    const int n = parts.size();
    for (int i = n - 1; i >= 0; --i)
    {
        const QString& part = parts[i];
        if (part.isEmpty())
        {
            if (i == n - 1 && !parts[i - 1].isEmpty())
                return false;
            if (i == 0 && !parts[1].isEmpty())
                return false;
            continue;
        }
        if (!IsHexGroup(part) && !(i == n - 1 && ParseIp4(part)))
            return false;
    }
    return true;
}

const QString kForbiddenWithQuote = QStringLiteral("'\\/:*?\"<>|");

} // namespace

QRegularExpression ForbiddenCharacterPattern(const QString& characters)
{
    QStringList alternatives;
    for (const QChar c : characters)
        alternatives << QRegularExpression::escape(QString(c));
    return QRegularExpression(QLatin1Char('(') + alternatives.join(QLatin1Char('|')) + QLatin1Char(')'));
}

bool ParseIp4(const QString& text)
{
    unsigned numbers[4];
    return SplitIp4(text, numbers);
}

bool IsAvailableIpv4(const QString& text)
{
    unsigned numbers[4];
    return SplitIp4(text, numbers) && numbers[0] >= 1 && numbers[0] <= 223;
}

bool IsNetMask(const QString& text)
{
    static const QString kPattern = QStringLiteral("(254|252|248|240|224|192|128|0)\\.0\\.0\\.0|"
                                                   "255\\.(254|252|248|240|224|192|128|0)\\.0\\.0|"
                                                   "255\\.255\\.(254|252|248|240|224|192|128|0)\\.0|"
                                                   "255\\.255\\.255\\.(252|248|240|224|192|128|0)");
    return WholeMatch(kPattern, text);
}

bool InOneSubnet(const QString& first, const QString& second, const QString& mask)
{
    quint32 a = 0;
    quint32 b = 0;
    quint32 m = 0;
    return DottedValue(first, a) && DottedValue(second, b) && DottedValue(mask, m) && (a & m) == (b & m);
}

bool ParseIpv4Multicast(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("(\\d+)(\\.)(\\d+)(\\.)(\\d+)(\\.)(\\d+)"));
    const QRegularExpressionMatch match = re.match(text);
    if (!match.hasMatch() || match.capturedStart() != 0)
        return false;
    for (int group = 1; group <= 7; group += 2)
    {
        if (match.captured(group).toInt() >= 256)
            return false;
    }
    const int first = match.captured(1).toInt();
    return first >= 224 && first <= 239;
}

QString IPToFullString(const QString& text)
{
    unsigned numbers[4];
    if (!SplitIp4(text, numbers))
        return QString();
    return QString::asprintf("%03u.%03u.%03u.%03u", numbers[0], numbers[1], numbers[2], numbers[3]);
}

QString FullStringToIP(const QString& text)
{
    QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return text;
    for (QString& part : parts)
    {
        int zeros = 0;
        while (zeros < part.size() && part[zeros] == QLatin1Char('0'))
            ++zeros;
        if (zeros > 0 && zeros == part.size())
            part = QStringLiteral("0");
        else
            part.remove(0, zeros);
    }
    return parts.join(QLatin1Char('.'));
}

bool ParseIpv6(const QString& text)
{
    QString address = text;
    const int zone = address.lastIndexOf(QLatin1Char('%'));
    if (zone >= 0)
        address.truncate(zone);
    const QStringList parts = address.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    const int n = parts.size();
    if (n < 3 || n > 8)
        return false;
    const int doubleColons = address.count(QStringLiteral("::"));
    if (n == 8 && doubleColons > 1)
        return false;
    if (doubleColons != 1 && n < (address.contains(QLatin1Char('.')) ? 7 : 8))
        return false;
    return Ipv6PartsValid(parts);
}

bool ParseIpv6Multicast(const QString& text)
{
    return ParseIpv6(text);
}

bool IsMulticast(const QString& text)
{
    return ParseIpv6(text) || ParseIpv4Multicast(text);
}

bool ParseMacAddress(const QString& text)
{
    return WholeMatch(QStringLiteral("[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:"
                                     "[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}"),
                      text);
}

bool IsInputValid(const QString& text)
{
    return !ContainsAnyOf(kForbiddenWithQuote, text);
}

bool IsInputValidV2(const QString& text)
{
    return !ContainsAnyOf(kForbiddenWithQuote.mid(1), text);
}

bool ParseMonthValid(int month, int day)
{
    if (month == 2)
        return day != 30 && day != 31;
    if (month == 4 || month == 6 || month == 9 || month == 11)
        return day != 31;
    return true;
}

} // namespace qDizid
