// The clock record that sets a device's or NVR's clock to this computer's local time.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <ctime>

namespace Dizid
{

// All fields 0 when the clock reads before 1970.  Any thread.
inline DEZ_TIME LocalDeviceTime()
{
    DEZ_TIME now{};
    std::time_t seconds = std::time(nullptr);
    std::tm local{};
    if (seconds >= 0 && localtime_r(&seconds, &local) != nullptr)
    {
        now = DEZ_TIME{static_cast<uint32_t>(local.tm_year + 1900), static_cast<uint32_t>(local.tm_mon + 1),
                       static_cast<uint32_t>(local.tm_mday),        static_cast<uint32_t>(local.tm_hour),
                       static_cast<uint32_t>(local.tm_min),         static_cast<uint32_t>(local.tm_sec)};
    }
    return now;
}

} // namespace Dizid
