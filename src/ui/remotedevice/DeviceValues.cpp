#include "ui/remotedevice/DeviceValues.h"

#include <QStringList>

namespace qDizid
{
namespace DeviceValues
{

DEZ_TIME DeviceTime(const QDateTime& time)
{
    return DEZ_TIME{uint32_t(time.date().year()),   uint32_t(time.date().month()),
                    uint32_t(time.date().day()),    uint32_t(time.time().hour()),
                    uint32_t(time.time().minute()), uint32_t(time.time().second())};
}

QString MacText(const uint8_t (&mac)[6])
{
    QStringList parts;
    for (const uint8_t byte : mac)
        parts << QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
    return parts.join(QLatin1Char(':'));
}

} // namespace DeviceValues
} // namespace qDizid
