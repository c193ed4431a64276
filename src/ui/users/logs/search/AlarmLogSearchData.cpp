#include "ui/users/logs/search/AlarmLogSearchData.h"

#include "module/InfoMgr/DataProcess/AlarmLogDataProcess.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"

using namespace Dizid;

CAlarmLogSearchData::CAlarmLogSearchData(const tagALarmLog* row, int position)
    : m_pRow(row), m_nPosition(position)
{
    ResolveUserName(row->CurrentUserLSH);
    try
    {
        CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDevice(row->DeviceLSH);
        if (device.Empty())
            return;
        m_strServerName = device->GetName();
        CHandle<CChannel> channel = device->FindChannel(row->ChannelLSH);
        if (!channel.Empty())
            m_strChannelName = channel->GetName();
    }
    catch (const CHandleException&)
    {
        // Deleted meanwhile: the name stays empty.
    }
}

time_t CAlarmLogSearchData::GetHappenTime() const
{
    return m_pRow->HappenTime;
}

std::string CAlarmLogSearchData::GetContent() const
{
    return m_pRow->Content;
}

uint32_t CAlarmLogSearchData::GetUserLSH() const
{
    return m_pRow->CurrentUserLSH;
}

uint32_t CAlarmLogSearchData::GetChannelLSH() const
{
    return m_pRow->ChannelLSH;
}

int32_t CAlarmLogSearchData::GetLogType() const
{
    return m_pRow->LogType;
}

std::string CAlarmLogSearchData::GetComment() const
{
    return m_pRow->Comment;
}

std::string CAlarmLogSearchData::GetAlarmDetail() const
{
    return m_pRow->Details;
}
