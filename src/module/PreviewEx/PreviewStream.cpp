#include "module/PreviewEx/PreviewStream.h"

#include "module/InfoMgr/DataProcess/DataField.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/SMSMgr/SMS/SMS.h"
#include "module/Public/HandleException.h"

namespace Dizid
{

CPreviewStream::~CPreviewStream()
{
    StopPreview();
    CHandle<CStream> stream = GetStream();
    if (!stream.Empty())
        UnregisterWith(stream.GetLink());
}

CHandle<CStream> CPreviewStream::GetStream() const
{
    DOD_MutexGuard guard(m_streamMutex);
    return m_stream;
}

void CPreviewStream::SetParem(const CHandle<CStream>& camera)
{
    // Copied before m_mutex is taken: a copy takes the source's own lock, which its owner holds
    // while it unlinks the camera and leaves the camera's notifications.
    const CHandle<CStream> next = camera;
    CHandle<CStream> previous;
    {
        DOD_MutexGuard guard(m_mutex);
        if (next == m_stream && m_bParamSet)
            return;
        Disable();
        {
            DOD_MutexGuard streamGuard(m_streamMutex);
            previous = m_stream;
            m_stream = next;
        }
        m_bParamSet = true;
    }
    // Leaving or joining a camera waits for its notification in progress, whose Update takes
    // m_mutex: both happen after it is released.
    if (previous.GetLink() != nullptr)
        UnregisterWith(previous.GetLink());
    if (!next.Empty())
        RegisterWith(next.GetLink());
}

bool CPreviewStream::BeforPreview()
{
    try
    {
        const CHandle<CStream> stream = GetStream();
        if (!stream.Empty() && !stream->GetChannel().Empty() && stream->GetChannel()->IsEnabled())
            return true;
    }
    catch (const CHandleException&)
    {
    }
    Fail(CErrorMgr::SubOwn, ErrNotUsable);
    return false;
}

bool CPreviewStream::GetRealStreamParam(RealStreamParam& param) const
{
    try
    {
        const CHandle<CStream> stream = GetStream();
        const CHandle<CChannel>& channel = stream->GetChannel();
        const tagStreamData camera = stream->GetData();
        const tagDeviceData device = channel->GetHostDeviceData();
        param.iUserID = channel->GetHostDeviceUserID();
        param.iChannel = static_cast<int32_t>(channel->GetChannelNo());
        param.strDeviceIP = channel->GetHostDeviceIPAddr();
        param.wDevicePort = device.Port;
        param.bZeroChannel = channel->GetChannelType() == 2;
        param.iStreamType = static_cast<int32_t>(camera.StreamType);
        const CHandle<CSMS> server = stream->GetSMS();
        if (server.Empty())
        {
            param.iLinkMode = 0;
            param.iProtocol = static_cast<int32_t>(camera.Protocol);
            param.struSMS = tagSMSData();
            return true;
        }
        param.iLinkMode = 1;
        param.iProtocol = 0;
        param.struSMS = server->GetData();
        param.strUserName = GetText(device.UserName);
        param.strPassword = GetText(device.UserPwd);
        return true;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

int CPreviewStream::GetUserID() const
{
    try
    {
        return GetStream()->GetChannel()->GetHostDeviceUserID();
    }
    catch (const CHandleException&)
    {
        return -1;
    }
}

int CPreviewStream::GetChannelNo() const
{
    try
    {
        return static_cast<int>(GetStream()->GetChannel()->GetChannelNo());
    }
    catch (const CHandleException&)
    {
        return -1;
    }
}

bool CPreviewStream::GetSnapshotParam(PreviewSnapshotParam& param) const
{
    try
    {
        const CHandle<CStream> stream = GetStream();
        const CHandle<CChannel>& channel = stream->GetChannel();
        param.iUserID = channel->GetHostDeviceUserID();
        param.iChannelNo = static_cast<int>(channel->GetChannelNo());
        param.iChannelLSH = channel->GetLSH();
        param.iCameraLSH = stream->GetLSH();
        param.strCameraName = stream->GetName();
        param.strGroupName = GetText(stream->GetHostGroupData().Name);
        return true;
    }
    catch (const CHandleException&)
    {
        param = PreviewSnapshotParam();
        return false;
    }
}

bool CPreviewStream::GetRecordParam(PreviewRecordParam& param) const
{
    try
    {
        const CHandle<CStream> stream = GetStream();
        const CHandle<CChannel>& channel = stream->GetChannel();
        const tagDeviceData device = channel->GetHostDeviceData();
        param.strDeviceAddress = GetText(device.Address);
        param.wDevicePort = device.Port;
        param.iChannelNo = static_cast<int>(channel->GetChannelNo());
        param.iCameraId = static_cast<int>(stream->GetLSH());
        param.iSMSId = static_cast<int>(stream->GetData().SMSLSH);
        param.iChannelLSH = channel->GetLSH();
        return true;
    }
    catch (const CHandleException&)
    {
        param = PreviewRecordParam();
        return false;
    }
}

void CPreviewStream::Update()
{
    if (UpdateForBase())
        return;
    const CHandle<CStream> stream = GetStream();
    if (stream.Empty())
        return;
    switch (stream->GetState())
    {
    case CStream::StreamRemoving:
        Disable();
        break;
    case CStream::StreamChannelDisabled:
        LeaveUntilChannelBack();
        break;
    case CStream::StreamChannelEnabled:
        Rejoin();
        break;
    default:
        break;
    }
}

// The channel went down (its device logged out, mostly after a dropped link): the link is left
// and the window told at once that its picture stopped (StreamFailed), instead of showing the
// last picture until the silence rule notices; the preview stays on and rejoins when the channel
// is back, where the new link's opening tells StreamConnected.
void CPreviewStream::LeaveUntilChannelBack()
{
    {
        DOD_MutexGuard guard(m_mutex);
        if (!m_bPreviewing)
            return;
        m_streamWrapper.StopTakeStream(this);
        Fail(CErrorMgr::SubOwn, ErrNotUsable);
    }
    NotifyPreview(StreamFailed);
}

// The channel came back: leave the old link and join with the parameters read
// afresh (a device that logged in again has a new log-in id).
void CPreviewStream::Rejoin()
{
    DOD_MutexGuard guard(m_mutex);
    if (!m_bPreviewing)
        return;
    m_streamWrapper.StopTakeStream(this);
    RealStreamParam param;
    if (!GetRealStreamParam(param))
    {
        Disable();
        return;
    }
    bool added = false;
    m_streamWrapper.StartTakeStream(added, this, param);
    m_bPreviewing = added;
}

} // namespace Dizid
