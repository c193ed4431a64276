// How the tables store points in time and times of day (local time texts).
#pragma once

#include <ctime>
#include <string>

namespace Dizid
{

// The text that stands for "no time" in date-time columns.
extern const char* const g_szNoDateTime;

// "%Y-%m-%d %H:%M:%S" in local time; a negative time gives "0000-00-00 00:00:00".
std::string DateTimeText(time_t value);
// "%H:%M:%S" in local time; a negative time gives "00:00:00".
std::string ClockText(time_t value);

// Reads a date-time cell: length not 19: 0; the "no time" text or an unreadable
// text: -1; otherwise mktime of the local time it names.
time_t ParseDateTime(const char* text, int length);
// Reads a time-of-day cell: length not 8: 0; unreadable: -1; otherwise that local
// clock time on 4 January 1970, so two clock times compare and subtract correctly.
time_t ParseClock(const char* text, int length);

} // namespace Dizid
