// Owner of every camera group: loads, creates, orders, finds and deletes them, and writes the
// display order at shut-down.
#pragma once

#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/AlarmLogScope.h"
#include "module/Public/Handle.h"
#include "module/Public/RelinkableHandle.h"
#include "module/Public/ThreadStateObservable.h"

#include <cstdint>
#include <functional>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Dizid
{

struct GroupMgrNotice
{
    enum StateType
    {
        GroupMgrNoState = 0,
        GroupsReordered = 1, // the order of the groups changed; observers read GetAllGroups
    };
};

// Notifications never overlap (m_notifyMutex is held while observers run) and tell the notifying
// thread's id.
class CObserableGroupMgr : public GroupMgrNotice, public CThreadStateObservable<GroupMgrNotice::StateType>
{
public:
    using StateType = GroupMgrNotice::StateType;
};

// Reached through CSingleton<CGroupMgr>::Instance().  The core initialisation loads it after the
// devices and the stream media servers, and shuts it down (order written, groups dropped) before
// them.  Group names are unique (64 characters compared).  The list position is a group's display
// order; ChangeOrder changes it in memory only, UninitGroupMgr writes it.
//
// Deleting a group deletes its row (the database takes its cameras and its map with it), takes it
// out of the list, empties every handle on it (the e-maps drop its map) and destroys it.  The
// groups follow the devices themselves (CGroup), so deleting a device needs no call here;
// DelDevice deletes a device's cameras beforehand when the caller wants them gone first.
//
// Also the alarm-log search's view of the groups (CAlarmLogScope), and the alarm reception's
// question "which cameras show this channel" (IsChannelShown, FindStreamsByChannelLSH).
//
// Threads: any thread.  m_lock guards the list: shared for finds and DelDevice, exclusive for
// loading, creating, ordering, the list change of Delete and the shut-down; groups are unlinked
// and destroyed with it released.  Lock order: m_lock, then a group's locks.  An observer of the
// manager must not call ChangeOrder from Update().
// Errors: failures show as empty handles and false.  Table-layer exceptions pass through.
class CGroupMgr : public CObserableGroupMgr, public CAlarmLogScope
{
public:
    CGroupMgr() = default;
    // Drops the groups (rows stay).  Safe in any exit order of the singletons: the groups hold
    // only handles of devices, channels and servers, which read empty once those are gone.
    ~CGroupMgr() override;
    CGroupMgr(const CGroupMgr&) = delete;
    CGroupMgr& operator=(const CGroupMgr&) = delete;

    void InitGroupMgr();
    // Writes the order of the streams and of the groups, then drops every group (rows stay).
    void UninitGroupMgr();
    // Drops every group; the database is untouched.
    void ClearWithoutDB();

    // Appended at the end; empty for an empty name or a name in use.
    CHandle<CGroup> CreateGroup(const std::string& name);
    // Moves a group before position (to the end past it); false when it is not in the list.
    bool ChangeOrder(const CHandle<CGroup>& group, unsigned long position);
    // A position past the end, or a group not in the list, does nothing.
    void Delete(unsigned long position);
    void Delete(const CHandle<CGroup>& group);
    void DeleteAll();

    CHandle<CGroup> GetGroup(unsigned long position) const;
    void GetAllGroups(std::vector<CHandle<CGroup>>& groups) const;
    int FindGroupIndex(const CHandle<CGroup>& group) const;
    // The first group whose name equals name on 64 characters.
    CHandle<CGroup> FindGroup(const std::string& name) const;
    CHandle<CGroup> FindGroup(uint32_t groupLSH) const;
    // The group holding the stream (by its key); empty for an empty stream handle.
    CHandle<CGroup> FindGroup(const CHandle<CStream>& stream) const;
    // True with both set, or false with both emptied.
    bool FindGroupAndStream(CHandle<CGroup>& group, CHandle<CStream>& stream, uint32_t streamLSH) const;
    // The first group, in display order, with a camera showing the channel, and that camera.
    bool FindGroupAndStreamByChannelLSH(CHandle<CGroup>& group, CHandle<CStream>& stream,
                                        uint32_t channelLSH) const;
    // Keys of the groups holding a camera of the device, in display order.
    std::vector<uint32_t> FindGroupsByDeviceLSH(uint32_t deviceLSH) const;

    // Whether any camera of any group shows the channel.
    bool IsChannelShown(uint32_t channelLSH) const;
    // Every camera showing the channel, group by group in display order (replaces streams).
    void FindStreamsByChannelLSH(uint32_t channelLSH, std::vector<CHandle<CStream>>& streams) const;
    // Keys of every camera of every group, in display order.
    std::vector<uint32_t> GetAllStreamLSHs() const;

    // Every group deletes the device's cameras (with their rows).
    void DelDevice(const CHandle<CDevice>& device);

    // Position of each group as its Sequence, in one transaction.
    void GroupOrderIntoDB() const;
    // Each group's stream order (one transaction per group).
    void StreamOrderIntoDB() const;

    // CAlarmLogScope: the devices and channels of every group, of one group, or of one camera.
    bool GetAlarmSearchScope(uint32_t groupLSH, uint32_t streamLSH, std::vector<uint32_t>& devices,
                             std::vector<uint32_t>& channels) const override;

private:
    using GroupHandle = CRelinkableHandle<CGroup>;

    std::size_t FindPosition(const CHandle<CGroup>& group) const;
    CHandle<CGroup> FindFirstByName(const std::string& name) const;
    // The first group, in display order, for which find gives a stream.
    bool FindFirstStream(CHandle<CGroup>& group, CHandle<CStream>& stream,
                         const std::function<CHandle<CStream>(const CGroup&)>& find) const;
    void WriteGroupOrder() const;
    void WriteStreamOrder() const;
    static void Destroy(GroupHandle& handle);

    std::vector<GroupHandle> m_groups;
    mutable std::shared_mutex m_lock;
};

} // namespace Dizid
