#include "module/Alarm/Core/Records/AlarmInfo.h"

namespace Dizid
{

CAlarmInfo::CAlarmInfo(Source source, uint32_t deviceLSH, const std::string& details)
    : m_Source(source), m_DeviceLSH(deviceLSH), m_AlarmTime(std::time(nullptr)), m_Details(details)
{
}

} // namespace Dizid
