#include "module/Alarm/Core/Center/AlarmAppLog.h"

#include <string>

namespace Dizid
{

CAlarmAppLog::CAlarmAppLog(CAlarmLogSink& sink) : CAlarmListener(kAny, kAny), m_Sink(sink) {}

CAlarmAppLog::~CAlarmAppLog()
{
    UnregisterFromCenter();
}

void CAlarmAppLog::Receive(const CAlarmInfo* info)
{
    uint32_t userLSH = 0;
    if (info == nullptr || !m_Sink.GetCurrentUserLSH(userLSH))
    {
        return;
    }
    // The source key goes into the column of its source; the channel only with a known source.
    uint32_t device = kAny;
    uint32_t nvr = kAny;
    uint32_t decoder = kAny;
    uint32_t channel = info->GetChannelLSH();
    switch (info->GetSource())
    {
    case CAlarmInfo::Device:
        device = info->GetDeviceLSH();
        break;
    case CAlarmInfo::NVR:
        nvr = info->GetDeviceLSH();
        break;
    case CAlarmInfo::Decoder:
        decoder = info->GetDeviceLSH();
        break;
    default:
        channel = kAny;
        break;
    }
    m_Sink.AddAlarmLog(device, channel, nvr, decoder, info->GetAlarmTime(), info->GetAlarmType(),
                       std::string(info->GetContent()), info->GetDetails(), userLSH);
}

} // namespace Dizid
