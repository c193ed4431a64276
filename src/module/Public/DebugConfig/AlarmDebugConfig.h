// Debug switches of alarm reception; every switch is on until "Module.xml" turns it off.
#pragma once

#include <string>

namespace Dizid
{
class CAlarmDebugConfig
{
public:
    CAlarmDebugConfig();
    // Reads the switch elements out of the inner markup of the <Alarm> element.
    void Parse(const std::string& content);

    bool m_bOnAlarm;
};
} // namespace Dizid
