#include "module/Public/DebugConfig/AlarmDebugConfig.h"

#include "module/Public/DebugConfig/DebugSwitchParser.h"

namespace Dizid
{
CAlarmDebugConfig::CAlarmDebugConfig() : m_bOnAlarm(true) {}

void CAlarmDebugConfig::Parse(const std::string& content)
{
    ParseDebugSwitches(content, {{"OnAlarm", &m_bOnAlarm}});
}
} // namespace Dizid
