#include "module/InfoMgr/GroupMgr/Group/Stream.h"

#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/RecordChange.h"
#include "module/InfoMgr/SMSMgr/SMS/SMSMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/Error.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"

namespace Dizid
{

namespace
{

// The channel's states as the stream's own; StreamNoState for the others.
CStream::StateType Forwarded(ChannelNotice::StateType channelState)
{
    switch (channelState)
    {
    case ChannelNotice::ChannelEnabled:
        return CStream::StreamChannelEnabled;
    case ChannelNotice::ChannelDisabled:
        return CStream::StreamChannelDisabled;
    case ChannelNotice::ChannelRemoving:
        return CStream::StreamRemoving;
    case ChannelNotice::ChannelNVRLinked:
        return CStream::StreamNVRLinked;
    case ChannelNotice::ChannelNVRUnlinked:
        return CStream::StreamNVRUnlinked;
    case ChannelNotice::ChannelNVRLoggedOut:
        return CStream::StreamNVRLoggedOut;
    default:
        return CStream::StreamNoState;
    }
}

} // namespace

CStream::CStream(const tagStreamData& data, const CHandle<CChannel>& channel, CGroup* host)
    : m_data(data), m_channel(channel), m_hostGroup(host)
{
    LinkStoredServer();
    RegisterWith(m_channel.GetLink());
    try
    {
        m_channel->AddStream(this);
    }
    catch (const CHandleException&)
    {
    }
    if (!m_sms.Empty())
        RegisterWith(m_sms.GetLink());
}

CStream::~CStream()
{
    try
    {
        if (!m_channel.Empty() && m_channel->IsEnabled())
            NotifyObservers(StreamChannelDisabled);
    }
    catch (const CHandleException&)
    {
    }
    catch (const CError& error)
    {
        DIZID_LOG_ERR("[qa][CStream::~CStream]An observer failed: %s", error.GetErrorMsg().c_str());
    }
    UnregisterWithAll();
    try
    {
        if (!m_channel.Empty())
            m_channel->RemoveStream(this);
    }
    catch (const CHandleException&)
    {
    }
}

void CStream::LinkStoredServer()
{
    if (m_data.SMSLSH == INVALID_LSH)
        return;
    m_sms = CSingleton<CSMSMgr>::Instance()->FindSMS(m_data.SMSLSH);
    if (!m_sms.Empty())
        return;
    DIZID_LOG_ERR(
        "[qa][CStream::CStream]Camera LSH %u names stream media server LSH %u, which does not exist; "
        "unlinked",
        m_data.LSH, m_data.SMSLSH);
    m_data.SMSLSH = INVALID_LSH;
    WriteRow();
}

void CStream::WriteRow() const
{
    CStreamDataProcess::Update(GetData());
}

template <typename ChangeFn>
bool CStream::Change(ChangeFn change)
{
    return ChangeRecord(m_lock, m_data, change,
                        [](const tagStreamData& data) { CStreamDataProcess::Update(data); });
}

tagStreamData CStream::GetData() const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_data;
}

uint32_t CStream::GetLSH() const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_data.LSH;
}

std::string CStream::GetName() const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return GetText(m_data.Name);
}

uint32_t CStream::GetChannelLSH() const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_data.ChannelLSH;
}

CHandle<CSMS> CStream::GetSMS() const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_sms;
}

tagGroupData CStream::GetHostGroupData() const
{
    // A camera made without a group (a floating preview) names none.
    if (m_hostGroup == nullptr)
        return tagGroupData();
    return m_hostGroup->GetData();
}

bool CStream::SetName(const std::string& name)
{
    if (name.empty())
        return false;
    if (Change([&](tagStreamData& data) { return ReplaceText(data.Name, name); }))
        NotifyObservers(StreamRenamed);
    return true;
}

void CStream::SetStreamType(tagStreamData::StreamTypes type)
{
    if (Change([&](tagStreamData& data) { return ReplaceValue(data.StreamType, type); }))
        NotifyObservers(StreamTypeChanged);
}

void CStream::SetProtocolType(tagStreamData::ProtocolType type)
{
    if (Change([&](tagStreamData& data) { return ReplaceValue(data.Protocol, type); }))
        NotifyObservers(StreamProtocolChanged);
}

bool CStream::SetStreamIndex(const std::string& index)
{
    if (index.empty())
        return false;
    Change([&](tagStreamData& data) { return ReplaceText(data.StreamIndex, index); });
    return true;
}

// Registrations change with m_lock released: a notification of the old server in progress calls
// Update(), which takes it.
void CStream::SetSMS(const CHandle<CSMS>& server)
{
    uint32_t serverLSH = INVALID_LSH;
    try
    {
        if (!server.Empty())
            serverLSH = server->GetLSH();
    }
    catch (const CHandleException&)
    {
    }
    const bool linking = serverLSH != INVALID_LSH;
    CHandle<CSMS> previous;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        if (m_sms == server || (!linking && m_sms.Empty() && m_data.SMSLSH == INVALID_LSH))
            return;
        previous = m_sms;
        m_sms = linking ? server : CHandle<CSMS>();
        m_data.SMSLSH = serverLSH;
    }
    WriteRow();
    // A server deleted earlier left its registration; it goes now too.
    UnregisterWith(previous.GetLink());
    if (!previous.Empty())
        NotifyObservers(StreamSMSUnlinked);
    if (linking)
    {
        RegisterWith(server.GetLink());
        NotifyObservers(StreamSMSLinked);
    }
}

void CStream::PreDelete()
{
    NotifyObservers(StreamRemoving);
}

void CStream::Update()
{
    if (m_channel.Empty())
        return; // the group deletes the stream of a removed channel
    ChannelNotice::StateType channelState = ChannelNotice::ChannelNoState;
    try
    {
        channelState = m_channel->GetState();
    }
    catch (const CHandleException&)
    {
        return;
    }
    const StateType forwarded = Forwarded(channelState);
    if (forwarded != StreamNoState)
    {
        NotifyObservers(forwarded);
        return;
    }
    // Not the channel: the server notified.  Only its deletion concerns the stream.
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        if (!m_sms.Empty() || m_data.SMSLSH == INVALID_LSH)
            return;
        m_data.SMSLSH = INVALID_LSH;
    }
    WriteRow();
    NotifyObservers(StreamSMSUnlinked);
}

} // namespace Dizid
