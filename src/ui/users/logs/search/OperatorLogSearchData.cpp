#include "ui/users/logs/search/OperatorLogSearchData.h"

#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"

using namespace Dizid;

const char* const COperatorLogSearchData::s_szClipIcon = ":/images/MenuBar/Video.png";
// Stored in back-up files as written; the resource system reads it all the same.
const char* const COperatorLogSearchData::s_szSnapshotIcon = ":images/MainView/Preview/snapshot.png";

COperatorLogSearchData::COperatorLogSearchData(const tagOperationLog* row, int position)
    : CRecordLogSearchData(row, position)
{
    m_nDeviceLSH = row->DeviceLSH;
    m_nGroupLSH = row->GroupLSH;
    m_nStreamLSH = row->StreamLSH;
    m_nClipFileLSH = row->ClipFileLSH;
    m_nSnapshotLSH = row->SnapShotFileLSH;
    if (row->IsClip)
        m_strIconName = s_szClipIcon;
    else if (row->IsSnapshot)
        m_strIconName = s_szSnapshotIcon;
    ResolveCameraAndDevice();
}

void COperatorLogSearchData::ResolveCameraAndDevice()
{
    CHandle<CChannel> channel;
    try
    {
        CHandle<CGroup> group;
        CHandle<CStream> camera;
        if (CSingleton<CGroupMgr>::Instance()->FindGroupAndStream(group, camera, m_pRow->StreamLSH) &&
            !camera.Empty())
        {
            channel = camera->GetChannel();
            if (!channel.Empty())
                m_strChannelName = channel->GetName();
        }
        CDeviceMgr& devices = *CSingleton<CDeviceMgr>::Instance();
        CHandle<CDevice> device = m_pRow->DeviceLSH == Dizid::INVALID_LSH
                                      ? devices.FindDevice(channel)
                                      : devices.FindDevice(m_pRow->DeviceLSH);
        if (!device.Empty())
            m_strServerName = device->GetName();
    }
    catch (const CHandleException&)
    {
        // A camera, channel or device deleted meanwhile leaves its name empty.
    }
}
