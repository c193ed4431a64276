// Values as a device's records carry them, for the pages that search and edit them.  Pure.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace qDizid
{
namespace DeviceValues
{
// The date and time, to the second, as the device takes it.
DEZ_TIME DeviceTime(const QDateTime& time);
// "00:1a:ff:01:02:03".
QString MacText(const uint8_t (&mac)[6]);
} // namespace DeviceValues
} // namespace qDizid
