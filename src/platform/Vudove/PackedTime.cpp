#include "platform/Vudove/PackedTime.h"

#include <ctime>

namespace Vudove
{

std::uint32_t PackWallTime(std::int64_t wallUs)
{
    if (wallUs < 0)
        return kNoPackedTime;
    const std::time_t seconds = static_cast<std::time_t>(wallUs / 1000000);
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return kNoPackedTime;
    const int year = local.tm_year + 1900 - 2000;
    if (year < 0 || year > 62) // 63 with every other bit set would read as "no time"
        return kNoPackedTime;
    return static_cast<std::uint32_t>(year) << 26 | static_cast<std::uint32_t>(local.tm_mon + 1) << 22 |
           static_cast<std::uint32_t>(local.tm_mday) << 17 | static_cast<std::uint32_t>(local.tm_hour) << 12 |
           static_cast<std::uint32_t>(local.tm_min) << 6 | static_cast<std::uint32_t>(local.tm_sec);
}

} // namespace Vudove
