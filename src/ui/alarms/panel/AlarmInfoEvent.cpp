#include "ui/alarms/panel/AlarmInfoEvent.h"

#include "module/Alarm/Core/Records/AlarmInfo.h"

CAlarmInfoEvent::CAlarmInfoEvent(QEvent::Type type, Dizid::CAlarmInfo* copy, uint32_t arrivals)
    : QEvent(type), m_pInfo(copy), m_uArrivals(arrivals)
{
}

CAlarmInfoEvent::~CAlarmInfoEvent()
{
    Dizid::CAlarmInfo::Destruct(m_pInfo);
    m_pInfo = nullptr;
}

const CAlarmInfoEvent* CAlarmInfoEvent::From(const QEvent* event)
{
    if (event == nullptr ||
        (event->type() != kStarted && event->type() != kFinished && event->type() != kRepeated))
        return nullptr;
    const auto* alarm = dynamic_cast<const CAlarmInfoEvent*>(event);
    return alarm != nullptr && alarm->m_pInfo != nullptr ? alarm : nullptr;
}
