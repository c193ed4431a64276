// One camera of a group: a device channel shown in that group, with its own name, stream type,
// protocol and optional relaying stream media server.
#pragma once

#include "module/InfoMgr/DataProcess/GroupDataProcess.h"
#include "module/InfoMgr/DataProcess/StreamDataProcess.h"
#include "module/InfoMgr/DeviceMgr/Device/Channel.h"
#include "module/InfoMgr/SMSMgr/SMS/SMS.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"
#include "module/Public/StateObservable.h"

#include <cstdint>
#include <shared_mutex>
#include <string>

namespace Dizid
{

class CGroup;

struct StreamNotice
{
    enum StateType
    {
        StreamNoState = 0,
        StreamChannelEnabled = 1,
        StreamChannelDisabled = 2, // also when a stream of an enabled channel is destroyed
        StreamRemoving = 3,        // the channel is about to be removed, or the stream itself
        StreamRenamed = 4,
        StreamNVRLinked = 5,
        StreamNVRUnlinked = 6,
        StreamNVRLoggedOut = 7,
        StreamSMSLinked = 8,
        StreamSMSUnlinked = 9, // set to another server or none, or the server was deleted
        StreamTypeChanged = 10,
        StreamProtocolChanged = 11,
    };
};

class CObservableStream : public StreamNotice,
                          public CStateObservable<StreamNotice::StateType>,
                          public CBaseErrorCode
{
public:
    using StateType = StreamNotice::StateType;
};

// Made, owned and destroyed by its group (CGroup); everyone else holds CHandle<CStream>.  Mirrors
// one TInfo_Stream row.  Follows its channel (forwarding the channel's ChannelEnabled to
// ChannelNVRLoggedOut as StreamChannelEnabled, StreamChannelDisabled, StreamRemoving,
// StreamNVRLinked, StreamNVRUnlinked, StreamNVRLoggedOut) and its server (a deleted server is
// dropped: SMSLSH -1, row rewritten, StreamSMSUnlinked), and
// is listed with its channel as a stream that shows it.
//
// Threads: any thread.  m_lock guards the record and the server handle; it is never held while
// observers run or while registrations change.  Notifications reach observers on the thread that
// changed the stream, or on the thread that notified the channel or the server.
// Errors: setters report bad arguments by false; no error code is set.
class CStream : public CObservableStream, public CObserver
{
public:
    // A stored server key that names no server is dropped (SMSLSH -1, row rewritten, log line), so
    // a stale row never stops a start.
    CStream(const tagStreamData& data, const CHandle<CChannel>& channel, CGroup* host);
    // Sends StreamChannelDisabled first when its channel still exists and is enabled.
    ~CStream() override;
    CStream(const CStream&) = delete;
    CStream& operator=(const CStream&) = delete;

    tagStreamData GetData() const;
    uint32_t GetLSH() const;
    std::string GetName() const;
    uint32_t GetChannelLSH() const;
    // Never changes; empty once the channel is gone.
    const CHandle<CChannel>& GetChannel() const { return m_channel; }
    CHandle<CSMS> GetSMS() const;
    // The owning group's record.
    tagGroupData GetHostGroupData() const;

    // False for an empty name; StreamRenamed when it changed (128 characters kept).
    bool SetName(const std::string& name);
    void SetStreamType(tagStreamData::StreamTypes type);
    void SetProtocolType(tagStreamData::ProtocolType type);
    // Links a server, or none with an empty handle: from A to B sends StreamSMSUnlinked, then
    // StreamSMSLinked; the handle already set does nothing.
    void SetSMS(const CHandle<CSMS>& server);
    // False for an empty text (64 characters kept).
    bool SetStreamIndex(const std::string& index);

    // Sends StreamRemoving; the group calls it before it deletes the stream.
    void PreDelete();
    // Hears the channel's and the server's notifications and unlinks.
    void Update() override;

private:
    void LinkStoredServer();
    void WriteRow() const;
    // Changes the record under m_lock and writes it when it changed (see ChangeRecord).
    template <typename ChangeFn>
    bool Change(ChangeFn change);

    tagStreamData m_data;
    const CHandle<CChannel> m_channel;
    CHandle<CSMS> m_sms;
    CGroup* const m_hostGroup;
    mutable std::shared_mutex m_lock;
};

} // namespace Dizid
