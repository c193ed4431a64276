// A camera group: a named, ordered list of cameras (streams), each showing one device channel.
#pragma once

#include "module/InfoMgr/DataProcess/GroupDataProcess.h"
#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"
#include "module/Public/RelinkableHandle.h"
#include "module/Public/StateObservable.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Dizid
{

struct GroupNotice
{
    enum StateType
    {
        GroupNoState = 0,
        GroupStreamAdded = 1,    // GetAddedStreams() holds the new stream
        GroupStreamsRemoved = 2, // one or more; observers compare with GetAllStreams()
        GroupRenamed = 3,
        GroupOrderChanged = 4, // the order of the streams
    };
};

class CObserableGroup : public GroupNotice,
                        public CStateObservable<GroupNotice::StateType>,
                        public CBaseErrorCode
{
public:
    using StateType = GroupNotice::StateType;

    // The streams just added, during a GroupStreamAdded notification; null at any other time.
    const std::vector<CHandle<CStream>>* GetAddedStreams() const { return m_addedStreams.load(); }

protected:
    void NotifyStreamsAdded(const std::vector<CHandle<CStream>>& streams);

    std::atomic<const std::vector<CHandle<CStream>>*> m_addedStreams{nullptr};
};

// Made and owned by the group manager (CGroupMgr); others hold CHandle<CGroup>.  Mirrors one
// TInfo_Group row and owns its streams, in display order; a channel is shown at most once per
// group.  The display order lives in memory; OrderIntoDB writes it (the manager does at
// shut-down).
//
// Follows the devices of its streams: when a device removes channels (DeviceChannelsRemoved) the
// streams of the removed channels are deleted, and when a device is deleted (its handle unlinked)
// its streams leave memory (the database removed their rows with the device's).
//
// Threads: any thread.  m_lock guards the stream lists: finds and reads take it shared, changes
// exclusively.  Notifications, stream PreDelete announcements, handle unlinks and registrations
// all run with no lock of the group held, so an observer may read the group from Update(), and
// wait there for another thread that changes it (it must not change it itself).  Notifications
// are not serialised: two threads changing the group may notify at once.  Lock order:
// m_observeMutex, then an observable's list lock, then m_lock, then a stream's or device's locks.
// Errors: CreateStream gives an empty handle, ChangeOrder false; no error code is set.  Rows whose
// channel or device is gone are skipped at load with a log line.  Table-layer exceptions pass
// through.
class CGroup : public CObserableGroup, public CObserver
{
public:
    // Copies the record and loads the group's streams.
    explicit CGroup(const tagGroupData& data);
    // Announces and destroys the streams (rows stay), sending GroupStreamsRemoved.
    ~CGroup() override;
    CGroup(const CGroup&) = delete;
    CGroup& operator=(const CGroup&) = delete;

    tagGroupData GetData() const;
    uint32_t GetLSH() const;
    std::string GetName() const;

    // A camera for the channel before position (appended past the end), named "<device>_<channel>";
    // empty for an empty channel or device handle, or a channel already in the group.
    CHandle<CStream> CreateStream(const CHandle<CChannel>& channel, unsigned long position);
    CHandle<CStream> CreateStream(uint32_t channelLSH, unsigned long position);
    // Moves a stream before position (to the end past it); false when it is not in the group.
    bool ChangeOrder(const CHandle<CStream>& stream, unsigned long position);
    // Deletes one stream and its row; a position past the end or a foreign stream does nothing.
    void Delete(unsigned long position);
    void Delete(const CHandle<CStream>& stream);
    // Deletes every stream of the device, with their rows.
    void DeleteDevice(const CHandle<CDevice>& device);
    // Removes every stream from memory; rows stay.
    void DeleteAll();

    CHandle<CStream> GetStream(unsigned long position) const;
    void GetAllStreams(std::vector<CHandle<CStream>>& streams) const;
    // The streams' keys in display order: the safe read for a thread other than the one that
    // deletes streams (a handle of GetAllStreams may go empty, and its stream away, meanwhile).
    std::vector<uint32_t> GetAllStreamLSHs() const;
    int FindStreamIndex(const CHandle<CStream>& stream) const;
    CHandle<CStream> FindStream(uint32_t streamLSH) const;
    // The stream showing the channel (a group shows a channel once), or empty.
    CHandle<CStream> FindStreamByChannelLSH(uint32_t channelLSH) const;
    bool IsDeviceIn(uint32_t deviceLSH) const;
    // Device LSH -> the ChannelLSH of each of that device's streams, in the order they were added.
    void GetDevicesAndChannels(std::map<unsigned int, std::vector<unsigned int>>& devicesAndChannels) const;

    // False for an empty name; GroupRenamed when it changed (64 characters kept).
    bool SetGroupName(const std::string& name);
    // False for an empty text or one another group row has.
    bool SetGroupIndex(const std::string& index);

    // Writes every stream's position as its Sequence, in one transaction.
    void OrderIntoDB() const;

    // Hears its devices' notifications and unlinks.
    void Update() override;

private:
    using StreamHandle = CRelinkableHandle<CStream>;
    using DeviceStreams = std::map<CHandle<CDevice>, std::vector<CHandle<CStream>>>;

    void InitStreamsFromDB();
    // Registers with the device's link unless it already is.
    void ObserveDevice(const CHandle<CDevice>& device);
    // Unregisters from the device's link when none of its streams is left; never from inside a
    // notification of that link (the registration then ends with the link).
    void StopObservingUnused(const CHandle<CDevice>& device);
    // The insertion (m_observeMutex held); empty when the channel is in the group already.
    CHandle<CStream> InsertStream(const CHandle<CDevice>& device, const CHandle<CChannel>& channel,
                                  unsigned long position);
    void Append(const CHandle<CDevice>& device, const StreamHandle& stream);
    // Announces the streams, takes those still in the group out of the lists (deleting their rows
    // when asked), unlinks and destroys them and notifies GroupStreamsRemoved once.
    void RemoveStreams(const std::vector<CHandle<CStream>>& streams, bool deleteRows, bool fromNotification);
    // Takes one stream out of both lists (exclusive lock held); false when it is not in the group.
    // emptied tells whether its device's entry went with it (emptiedDevice names that device).
    bool TakeOut(const CHandle<CStream>& stream, StreamHandle& taken, CHandle<CDevice>& emptiedDevice,
                 bool& emptied);
    void ClearWithoutDB();

    tagGroupData m_data;
    mutable std::mutex m_dataMutex;
    std::vector<StreamHandle> m_streams;
    DeviceStreams m_deviceStreams;
    mutable std::shared_mutex m_lock;
    // The device links the group is registered with.
    std::set<CHandle<CDevice>> m_observedDevices;
    std::mutex m_observeMutex;
};

} // namespace Dizid
