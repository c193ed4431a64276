// The tree of camera groups and their cameras: one top-level row per group in the group manager's
// order, under it one row per camera in the group's order.  Shared through the model registry
// (CModelManager) and the base of the live-view, e-map and playback trees.
//
// It follows the core through observers: the group manager, every group's handle link and every
// camera's handle link (CStreamItem).  Update() runs on the notifying thread and only emits a
// snapshot signal; the signal reaches the model's own slot directly on the UI thread and queued
// from any other thread, so rows, the group list and the camera map change only on the UI thread.
// A queued event is applied against the core's state at delivery, so rows end in the core's order
// however notifications of several threads interleave.
//
// Threads: the row operations belong to the UI thread.  addGroup may be called from a worker (the
// batch add): the call is handed to the UI thread without waiting.  Update() may come from any
// thread.
// Errors: a missing row, group or camera gives false, an invalid index, an empty handle, 0 or an
// empty list; no handle exception escapes.
#pragma once

#include <QMap>
#include <QStandardItemModel>

#include <mutex>
#include <vector>

#include "module/InfoMgr/GroupMgr/Group/Group.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"
#include "ui/models/ItemRoles.h"
#include "ui/widgets/dialogs/events/GroupEvent.h"
#include "ui/widgets/dialogs/events/StreamEvent.h"

class QTreeView;
class CGroupItem;

namespace Dizid
{
class CGroupMgr;
} // namespace Dizid

class CGroupModel : public QStandardItemModel, public Dizid::CObserver
{
    Q_OBJECT
public:
    using GroupHandle = Dizid::CHandle<Dizid::CGroup>;
    using StreamHandle = Dizid::CHandle<Dizid::CStream>;
    using StreamList = std::vector<StreamHandle>;

    // parent: the QObject parent (the registry passes none).  Builds every row from the process's
    // group manager.
    explicit CGroupModel(QTreeView* parent = nullptr);
    ~CGroupModel() override;

    // Appends a row for a group not yet shown and shows the cameras it already has; false for an
    // empty handle or a group already shown.  From another thread the call is handed to the UI
    // thread without waiting and answers whether it was handed over.
    virtual bool addGroup(const GroupHandle& group);
    // A camera row under the group at position + the group's rows above cameras.
    virtual QStandardItem* InsertStreamItem(const StreamHandle& stream, int position,
                                            const QModelIndex& groupIndex);
    void Update() override;

    // A group row at the top-level row; the group list is the caller's to keep in step.
    CGroupItem* InsertGroupItem(const GroupHandle& group, int row);
    bool RemoveStreamItem(int position, const QModelIndex& groupIndex);
    // Removes the group's row before the caller deletes the group in the core.
    void DeleteGroup(const GroupHandle& group);

    GroupHandle GetGroup(int row) const;
    int GroupCount() const;
    int GetGroupRowIndex(const GroupHandle& group) const;
    QModelIndex GetGroupIndex(const GroupHandle& group) const;
    // The index itself when top-level, else its parent.
    QModelIndex GetGroupIndex(const QModelIndex& index) const;
    GroupHandle GetHGroupByIndex(const QModelIndex& index) const;
    // (group row, child row); rows above the cameras give an empty handle.
    StreamHandle GetStream(int groupRow, int childRow) const;
    StreamHandle GetHStreamByIndex(const QModelIndex& index) const;
    QModelIndex GetStreamIndex(const StreamHandle& stream) const;
    int GetStreamCount(int groupRow) const;
    StreamList GetStreams(int groupRow) const;
    std::vector<unsigned int> GetAllStreamsLsh() const;
    bool GetItemType(const QModelIndex& index, qDizid::ItemType& type);

    bool IsGroupCycling(const GroupHandle& group) const;
    bool IsGroupWorking(const GroupHandle& group) const;
    bool IsStreamWorking(const StreamHandle& stream) const;

    // Hands a snapshot of the camera to the UI thread (SignalStreamEvent); any thread.
    void UpdateStream(const StreamHandle& stream);

signals:
    // A camera is about to go: the live view stops its previews.  Its row goes with the group's
    // following removal event.
    void StreamsAboutToBeRemoved(QModelIndex miParent, int iRow);
    void SignalGroupEvent(const qDizid::CGroupEvent& event);
    void SignalGroupMgrEvent();
    void SignalStreamEvent(const qDizid::CStreamEvent& event);
    // The model reset a camera's icon to the plain camera (its channel came back).
    void SignalUpdateStreamIcon(QStandardItem* item);

public slots:
    void OnGroupEvent(const qDizid::CGroupEvent& event);
    void OnStreamEvent(const qDizid::CStreamEvent& event);
    void OnGroupMgrEvent();

protected:
    // Whether the caller runs on the model's thread; a worker's addGroup is handed over when not.
    bool IsModelThread() const;
    // Queues addGroup (the most derived one) to the model's thread; true for a group that is not
    // empty and not shown yet.
    bool HandOverAddGroup(const GroupHandle& group);
    // Brings the group's camera rows in line with the group's cameras in the core: rows of
    // cameras gone are removed, missing cameras inserted and the rest moved into the core's order.
    void SyncStreams(int groupRow);
    void RemoveGroupRow(int row);
    CGroupItem* GroupItemAt(int row) const;
    // The camera's channel exists and is enabled.
    static bool IsChannelEnabled(const StreamHandle& stream);

    // Entry i is the group of top-level row i.  Changed only on the UI thread, under
    // m_groupsMutex; Update() copies it under the mutex.
    std::vector<GroupHandle> m_groups;
    // Per group, the camera handles in the order of its camera rows.  UI thread only.
    QMap<GroupHandle, StreamList> m_streams;
    mutable std::mutex m_groupsMutex;
    Dizid::CGroupMgr& m_groupMgr;

private:
    void BuildRows();
    int FindGroupRow(const GroupHandle& group) const;
    void MoveGroupRow(int from, int to);
    void MoveStreamRow(int groupRow, int from, int to);
    void RemoveStreamAt(int groupRow, int position);
    void ApplyStreamState(QStandardItem* item, int state, const StreamHandle& stream);
};
