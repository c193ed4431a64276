#include "module/InfoMgr/GroupMgr/Group/Stream.h"

#include "module/Public/HandleException.h"

#include <mutex>

namespace Dizid
{

namespace
{
// The camera's state for each channel state it passes on (index: the channel's state).
constexpr CStream::StateType kForwarded[] = {
    CStream::StreamNoState,         CStream::StreamChannelEnabled, CStream::StreamChannelDisabled,
    CStream::StreamChannelRemoving, CStream::StreamNVRLinked,      CStream::StreamNVRUnlinked,
    CStream::StreamNVRLoggedOut,
};
} // namespace

CStream::CStream(const tagStreamData& data, const CHandle<CChannel>& channel, CGroup* host)
    : m_data(data), m_channel(channel), m_hostGroup(host)
{
    RegisterWith(m_channel.GetLink());
    try
    {
        m_channel->AddStream(this);
    }
    catch (const CHandleException&)
    {
        // A camera of a channel already gone stays without one: it only reports nothing.
    }
}

CStream::~CStream()
{
    UnregisterWithAll();
    try
    {
        CChannel* channel = m_channel.CurrentLink();
        if (channel->IsEnabled())
            NotifyObservers(StreamChannelDisabled);
        channel->RemoveStream(this);
    }
    catch (const CHandleException&)
    {
    }
}

tagStreamData CStream::GetData() const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_data;
}

void CStream::Update()
{
    int state = 0;
    try
    {
        state = static_cast<int>(m_channel->GetState());
    }
    catch (const CHandleException&)
    {
        return; // the channel is gone: the group deletes the camera
    }
    if (state > 0 && state < static_cast<int>(sizeof kForwarded / sizeof kForwarded[0]))
        NotifyObservers(kForwarded[state]);
}

} // namespace Dizid
