// Calendar seconds and the device's local DEZ_TIME, and local calendar days.
//
// Stateless; any thread (the conversions use the reentrant C library calls).
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

namespace Dizid
{

// Local time of t; all six fields 0 when t is negative.
DEZ_TIME ToDezTime(long t);
// mktime of the local time, daylight saving decided by the C library.
long FromDezTime(const DEZ_TIME& time);
// The local midnight that begins the day holding t.
long LocalMidnight(long t);
// The local midnight that begins the next day (a day may have 23 or 25 hours).
long NextLocalMidnight(long t);

} // namespace Dizid
