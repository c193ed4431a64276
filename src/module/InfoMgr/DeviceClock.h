// The clock record that sets a device's or NVR's clock to this computer's local time.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>

namespace Dizid
{

// The program pins its zone by naming the zone file in TZ (read once instead of at every
// conversion), so a host whose zone changed since would go on with the old one.  The C library
// reads the file again only when TZ changed: the same file is named once another way and then as
// before, which reads it afresh when it changed and keeps TZ as it was.  A TZ that names no file
// is a rule of its own and stays; without TZ the C library looks at the file by itself.
inline void ReloadZoneFile()
{
    static std::mutex s_mutex;
    const std::lock_guard<std::mutex> lock(s_mutex);
    const char* pinned = std::getenv("TZ");
    if (pinned == nullptr)
        return;
    const std::string value(pinned);
    const std::string path = value.substr(value.rfind(':', 0) == 0 ? 1 : 0);
    if (path.rfind('/', 0) != 0)
        return;
    setenv("TZ", ("/." + path).c_str(), 1);
    tzset();
    setenv("TZ", value.c_str(), 1);
    tzset();
}

// The zone file is looked at again first: a device set an hour off stays so.  All fields 0 when
// the clock reads before 1970.  Any thread.
inline DEZ_TIME LocalDeviceTime()
{
    ReloadZoneFile();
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
