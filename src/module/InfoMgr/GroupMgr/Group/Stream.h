// A camera: one video channel of a registered device placed in a group, as the stream engines
// hold it (CHandle<CStream>).  This is the camera's core: its row, its channel and the channel's
// states passed on; the group that owns it and the rest of its row's setters come with the
// group manager.
#pragma once

#include "module/InfoMgr/DataProcess/StreamDataProcess.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"
#include "module/Public/LockedStateObservable.h"
#include "module/Public/Observer.h"

#include <shared_mutex>

namespace Dizid
{

class CGroup;

struct StreamNotice
{
    enum StateType
    {
        StreamNoState = 0,
        StreamChannelEnabled = 1,
        StreamChannelDisabled = 2, // also when a camera of an enabled channel is destroyed
        StreamChannelRemoving = 3, // the channel is about to go, or the camera itself
        StreamNameChanged = 4,
        StreamNVRLinked = 5,
        StreamNVRUnlinked = 6,
        StreamNVRLoggedOut = 7,
        StreamSMSLinked = 8,
        StreamSMSUnlinked = 9,
        StreamTypeChanged = 10,
        StreamProtocolChanged = 11,
    };
};

class CObservableStream : public StreamNotice,
                          public CLockedStateObservable<StreamNotice::StateType>,
                          public CBaseErrorCode
{
public:
    using StateType = StreamNotice::StateType;
};

// Made and destroyed by its owner (the group); others hold CHandle<CStream>.
//
// Threads: any thread.  The row is guarded by m_lock; the channel handle never changes.  The
// channel's states 1 to 6 reach the camera's observers as its states 1, 2, 3, 5, 6 and 7, on the
// channel's notifying thread.
class CStream : public CObservableStream, public CObserver
{
public:
    // Observes the channel and joins its list of cameras for its whole life.
    CStream(const tagStreamData& data, const CHandle<CChannel>& channel, CGroup* host);
    // Tells its observers the channel is disabled (when it is enabled), then leaves the channel.
    ~CStream() override;

    tagStreamData GetData() const;
    const CHandle<CChannel>& GetChannel() const { return m_channel; }
    CGroup* GetHostGroup() const { return m_hostGroup; }

    void Update() override;

private:
    tagStreamData m_data;
    const CHandle<CChannel> m_channel;
    CGroup* const m_hostGroup;
    mutable std::shared_mutex m_lock;
};

} // namespace Dizid
