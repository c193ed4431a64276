// Reading the player's packed local times back in tests.
#pragma once

#include "platform/Vudove/Vudove.h"

#include <cstdint>
#include <ctime>

namespace Dizid::Test
{
// The calendar second a packed local time stands for, -1 for "no time".
inline std::int64_t UnpackToSeconds(unsigned packed)
{
    if (packed == RDX_NO_TIME)
    {
        return -1;
    }
    std::tm local{};
    local.tm_sec = static_cast<int>(packed & 0x3f);
    local.tm_min = static_cast<int>(packed >> 6 & 0x3f);
    local.tm_hour = static_cast<int>(packed >> 12 & 0x1f);
    local.tm_mday = static_cast<int>(packed >> 17 & 0x1f);
    local.tm_mon = static_cast<int>(packed >> 22 & 0xf) - 1;
    local.tm_year = static_cast<int>(packed >> 26) + 100;
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}
} // namespace Dizid::Test
