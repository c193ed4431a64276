#include "module/InfoMgr/DeviceMgr/Device/AlarmIn.h"

#include "module/InfoMgr/DeviceMgr/Device/Device.h"

namespace Dizid
{

CAlarmIn::CAlarmIn(uint32_t number, const std::string& name, Type type, const CDevice* device,
                   const std::vector<uint32_t>& channelNos)
    : m_number(number), m_type(type), m_device(device), m_name(name), m_channelNos(channelNos)
{
}

CAlarmIn::~CAlarmIn()
{
    m_device = nullptr;
}

std::string CAlarmIn::GetName() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_name;
}

void CAlarmIn::SetName(const std::string& name)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_name = name;
}

std::vector<uint32_t> CAlarmIn::GetChannelNos() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_channelNos;
}

tagDeviceData CAlarmIn::GetHostDeviceData() const
{
    return m_device != nullptr ? m_device->GetData() : tagDeviceData();
}

bool CAlarmIn::TrySetChannelNos(const std::vector<uint32_t>& channelNos)
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (channelNos == m_channelNos)
            return false;
        m_channelNos = channelNos;
    }
    NotifyObservers(AlarmInChannelsChanged);
    return true;
}

} // namespace Dizid
