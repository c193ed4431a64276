// The player library's packed local time: second in bits 0-5, minute 6-11,
// hour 12-16, day 17-21, month 22-25 (1-12), year - 2000 in bits 26-31; all
// bits set means no time.
#pragma once

#include <ctime>

namespace Dizid
{

const unsigned int kNoPlayerTime = 0xFFFFFFFFu;

// Calendar seconds of a packed time (local time zone, daylight saving decided
// by the system); -1 for kNoPlayerTime or a time that does not convert.
inline time_t UnpackPlayerTime(unsigned int packed)
{
    if (packed == kNoPlayerTime)
        return -1;
    struct tm local = {};
    local.tm_sec = static_cast<int>(packed & 0x3F);
    local.tm_min = static_cast<int>((packed >> 6) & 0x3F);
    local.tm_hour = static_cast<int>((packed >> 12) & 0x1F);
    local.tm_mday = static_cast<int>((packed >> 17) & 0x1F);
    local.tm_mon = static_cast<int>((packed >> 22) & 0x0F) - 1;
    local.tm_year = static_cast<int>((packed >> 26) & 0x3F) + 100;
    local.tm_isdst = -1;
    return mktime(&local);
}

} // namespace Dizid
