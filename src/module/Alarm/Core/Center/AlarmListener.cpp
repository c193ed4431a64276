#include "module/Alarm/Core/Center/AlarmListener.h"

#include "module/Alarm/Core/Center/AlarmCenter.h"

namespace Dizid
{

CAlarmListener::CAlarmListener(uint32_t deviceFilter, uint32_t channelFilter)
    : m_DeviceFilter(deviceFilter), m_ChannelFilter(channelFilter)
{
}

CAlarmListener::~CAlarmListener()
{
    UnregisterFromCenter();
}

void CAlarmListener::ReceiveFinishAlarm(const CAlarmInfo*) {}

void CAlarmListener::ReceiveRepeat(const CAlarmInfo*, uint32_t) {}

bool CAlarmListener::FilterAlarmType(AlarmType::Type) const
{
    return false;
}

bool CAlarmListener::Matches(const CAlarmInfo& info) const
{
    if (FilterAlarmType(info.GetAlarmType()))
    {
        return false;
    }
    if (m_ChannelFilter == kAny)
    {
        return m_DeviceFilter == kAny || m_DeviceFilter == info.GetDeviceLSH();
    }
    return m_ChannelFilter == info.GetChannelLSH();
}

void CAlarmListener::UnregisterFromCenter()
{
    CAlarmCenter* center = m_pCenter.load();
    if (center != nullptr)
    {
        center->UnregisterListener(this);
    }
}

} // namespace Dizid
