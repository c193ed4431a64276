#include "ui/users/logs/search/AlarmLogSearchData.h"

#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"

using namespace Dizid;

CAlarmLogSearchData::CAlarmLogSearchData(const tagALarmLog* row, int position)
    : CRecordLogSearchData(row, position)
{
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
