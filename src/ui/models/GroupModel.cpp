#include "ui/models/GroupModel.h"
#include "ui/widgets/dialogs/busy/HandOver.h"

#include <QIcon>
#include <QThread>
#include <QTreeView>

#include <algorithm>

#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/PreviewEx/WorkStateMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "ui/models/GroupItem.h"
#include "ui/models/StreamItem.h"
#include "ui/models/TreeIcons.h"
#include "ui/widgets/base/Helper.h"

namespace
{

// The snapshot of a deleted group: the kit's event drops the handle of an object that is gone,
// but the model finds the group's row by the handle's link, so this one keeps it.
class CDeletedGroupEvent : public qDizid::CGroupEvent
{
public:
    explicit CDeletedGroupEvent(const Dizid::CHandle<Dizid::CGroup>& group)
    {
        m_handle = group;
        m_iState = 0;
    }
};

QString GroupName(const CGroupModel::GroupHandle& group)
{
    try
    {
        return qDizid::ConvertToUnicode(group->GetName().c_str(), false);
    }
    catch (const Dizid::CHandleException&)
    {
        return QString();
    }
}

QString StreamName(const CGroupModel::StreamHandle& stream)
{
    try
    {
        return qDizid::ConvertToUnicode(stream->GetName().c_str(), false);
    }
    catch (const Dizid::CHandleException&)
    {
        return QString();
    }
}

// The group's cameras in the core's order, without cameras being deleted at this moment.
CGroupModel::StreamList CoreStreams(const CGroupModel::GroupHandle& group)
{
    CGroupModel::StreamList streams;
    try
    {
        group->GetAllStreams(streams);
    }
    catch (const Dizid::CHandleException&)
    {
        streams.clear();
    }
    streams.erase(std::remove_if(streams.begin(), streams.end(),
                                 [](const CGroupModel::StreamHandle& stream) { return stream.Empty(); }),
                  streams.end());
    return streams;
}

template <typename T>
int IndexOf(const std::vector<T>& list, const T& value, std::size_t from = 0)
{
    const auto found = std::find(list.begin() + std::min(from, list.size()), list.end(), value);
    return found == list.end() ? -1 : int(found - list.begin());
}

Dizid::CWorkStateMgr& WorkState()
{
    return *Dizid::CSingleton<Dizid::CWorkStateMgr>::Instance();
}

} // namespace

CGroupModel::CGroupModel(QTreeView* parent)
    : QStandardItemModel(parent), m_groupMgr(*Dizid::CSingleton<Dizid::CGroupMgr>::Instance())
{
    connect(this, &CGroupModel::SignalGroupEvent, this, &CGroupModel::OnGroupEvent);
    connect(this, &CGroupModel::SignalStreamEvent, this, &CGroupModel::OnStreamEvent);
    connect(this, &CGroupModel::SignalGroupMgrEvent, this, &CGroupModel::OnGroupMgrEvent);
    setColumnCount(1);
    auto* header = new QStandardItem(tr("All"));
    header->setData(0, qDizid::RoleCheckState);
    setHorizontalHeaderItem(0, header);
    BuildRows();
}

CGroupModel::~CGroupModel()
{
    // No Update() runs once this returns; the camera rows unregister as they are destroyed.
    UnregisterWithAll();
    {
        std::lock_guard<std::mutex> guard(m_groupsMutex);
        m_groups.clear();
    }
    m_streams.clear();
    clear();
}

void CGroupModel::BuildRows()
{
    // Registered before the list is read, so that no reorder in between is missed.
    RegisterWith(&m_groupMgr);
    std::vector<GroupHandle> groups;
    m_groupMgr.GetAllGroups(groups);
    {
        std::lock_guard<std::mutex> guard(m_groupsMutex);
        m_groups = groups;
    }
    for (std::size_t i = 0; i < groups.size(); ++i)
    {
        // Registered before the cameras are read, so that no later addition is missed.
        RegisterWith(groups[i].GetLink());
        InsertGroupItem(groups[i], int(i));
        const StreamList streams = CoreStreams(groups[i]);
        m_streams.insert(groups[i], streams);
        const QModelIndex groupIndex = index(int(i), 0);
        for (std::size_t j = 0; j < streams.size(); ++j)
            InsertStreamItem(streams[j], int(j), groupIndex);
    }
}

bool CGroupModel::IsModelThread() const
{
    return QThread::currentThread() == thread();
}

bool CGroupModel::HandOverAddGroup(const GroupHandle& group)
{
    if (group.Empty())
        return false;
    {
        std::lock_guard<std::mutex> guard(m_groupsMutex);
        if (std::find(m_groups.begin(), m_groups.end(), group) != m_groups.end())
            return false;
    }
    // Not waited for: the UI thread may itself be waiting for the calling worker.  The cameras the
    // worker adds meanwhile are picked up when the row is made.
    CHandOver::Post(this, [this, group] { addGroup(group); });
    return true;
}

bool CGroupModel::addGroup(const GroupHandle& group)
{
    if (!IsModelThread())
        return HandOverAddGroup(group);
    if (group.Empty() || m_streams.contains(group))
        return false;
    m_streams.insert(group, StreamList());
    int row = 0;
    {
        std::lock_guard<std::mutex> guard(m_groupsMutex);
        m_groups.push_back(group);
        row = int(m_groups.size()) - 1;
    }
    InsertGroupItem(group, row);
    RegisterWith(group.GetLink());
    SyncStreams(row);
    return true;
}

CGroupItem* CGroupModel::InsertGroupItem(const GroupHandle& group, int row)
{
    auto* item = new CGroupItem(group);
    const QString name = GroupName(group);
    item->setText(name);
    item->setToolTip(name);
    item->setIcon(qDizid::TreeIcon(qDizid::TreeIconGroup));
    item->setData(qDizid::ItemGroup, qDizid::RoleItemType);
    item->setEditable(false);
    insertRow(row, item);
    return item;
}

bool CGroupModel::IsChannelEnabled(const StreamHandle& stream)
{
    try
    {
        const Dizid::CHandle<Dizid::CChannel>& channel = stream->GetChannel();
        return !channel.Empty() && channel->IsEnabled();
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

QStandardItem* CGroupModel::InsertStreamItem(const StreamHandle& stream, int position,
                                             const QModelIndex& groupIndex)
{
    CGroupItem* group = dynamic_cast<CGroupItem*>(itemFromIndex(groupIndex));
    if (group == nullptr)
        return nullptr;
    auto* item = new CStreamItem(stream, this);
    const QString name = StreamName(stream);
    item->setText(name);
    item->setToolTip(name);
    item->setIcon(
        qDizid::TreeIcon(IsChannelEnabled(stream) ? qDizid::TreeIconCamera : qDizid::TreeIconCameraDisabled));
    item->setData(qDizid::ItemCamera, qDizid::RoleItemType);
    item->setEditable(false);
    group->insertRow(position + group->RowsAboveStreams(), item);
    return item;
}

bool CGroupModel::RemoveStreamItem(int position, const QModelIndex& groupIndex)
{
    const CGroupItem* group = dynamic_cast<CGroupItem*>(itemFromIndex(groupIndex));
    if (group == nullptr)
        return false;
    return removeRows(position + group->RowsAboveStreams(), 1, groupIndex);
}

void CGroupModel::DeleteGroup(const GroupHandle& group)
{
    const int row = FindGroupRow(group);
    if (row >= 0)
        RemoveGroupRow(row);
}

void CGroupModel::RemoveGroupRow(int row)
{
    GroupHandle group;
    {
        std::lock_guard<std::mutex> guard(m_groupsMutex);
        group = m_groups[std::size_t(row)];
        m_groups.erase(m_groups.begin() + row);
    }
    m_streams.remove(group);
    removeRow(row);
}

int CGroupModel::FindGroupRow(const GroupHandle& group) const
{
    return IndexOf(m_groups, group);
}

CGroupItem* CGroupModel::GroupItemAt(int row) const
{
    return dynamic_cast<CGroupItem*>(item(row, 0));
}

CGroupModel::GroupHandle CGroupModel::GetGroup(int row) const
{
    if (row < 0 || row >= GroupCount())
        return GroupHandle();
    return m_groups[std::size_t(row)];
}

int CGroupModel::GroupCount() const
{
    return int(m_groups.size());
}

int CGroupModel::GetGroupRowIndex(const GroupHandle& group) const
{
    return FindGroupRow(group);
}

QModelIndex CGroupModel::GetGroupIndex(const GroupHandle& group) const
{
    if (group.Empty())
        return QModelIndex();
    const int row = FindGroupRow(group);
    return row < 0 ? QModelIndex() : index(row, 0);
}

QModelIndex CGroupModel::GetGroupIndex(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    return index.parent().isValid() ? index.parent() : index;
}

CGroupModel::GroupHandle CGroupModel::GetHGroupByIndex(const QModelIndex& index) const
{
    return GetGroup(index.row());
}

CGroupModel::StreamHandle CGroupModel::GetStream(int groupRow, int childRow) const
{
    const CGroupItem* group = GroupItemAt(groupRow);
    if (group == nullptr || groupRow >= GroupCount())
        return StreamHandle();
    const StreamList streams = m_streams.value(m_groups[std::size_t(groupRow)]);
    const int position = childRow - group->RowsAboveStreams();
    if (position < 0 || position >= int(streams.size()))
        return StreamHandle();
    return streams[std::size_t(position)];
}

CGroupModel::StreamHandle CGroupModel::GetHStreamByIndex(const QModelIndex& index) const
{
    const QModelIndex parent = index.parent();
    if (!parent.isValid())
        return StreamHandle();
    return GetStream(parent.row(), index.row());
}

QModelIndex CGroupModel::GetStreamIndex(const StreamHandle& stream) const
{
    for (std::size_t row = 0; row < m_groups.size(); ++row)
    {
        const auto found = m_streams.constFind(m_groups[row]);
        if (found == m_streams.constEnd())
            continue;
        const int position = IndexOf(*found, stream);
        const CGroupItem* group = GroupItemAt(int(row));
        if (position >= 0 && group != nullptr)
            return index(position + group->RowsAboveStreams(), 0, index(int(row), 0));
    }
    return QModelIndex();
}

int CGroupModel::GetStreamCount(int groupRow) const
{
    return int(GetStreams(groupRow).size());
}

CGroupModel::StreamList CGroupModel::GetStreams(int groupRow) const
{
    if (groupRow < 0 || groupRow >= GroupCount())
        return StreamList();
    return m_streams.value(m_groups[std::size_t(groupRow)]);
}

std::vector<unsigned int> CGroupModel::GetAllStreamsLsh() const
{
    std::vector<unsigned int> keys;
    for (const GroupHandle& group : m_groups)
    {
        for (const StreamHandle& stream : m_streams.value(group))
        {
            try
            {
                keys.push_back(stream->GetLSH());
            }
            catch (const Dizid::CHandleException&)
            {
            }
        }
    }
    return keys;
}

bool CGroupModel::GetItemType(const QModelIndex& index, qDizid::ItemType& type)
{
    const QStandardItem* found = index.isValid() ? itemFromIndex(index) : nullptr;
    if (found == nullptr)
        return false;
    type = qDizid::ItemType(found->data(qDizid::RoleItemType).toInt());
    return true;
}

bool CGroupModel::IsGroupCycling(const GroupHandle& group) const
{
    try
    {
        return WorkState().m_previewWorkState.IsGroupCycling(group->GetLSH());
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

bool CGroupModel::IsGroupWorking(const GroupHandle& group) const
{
    try
    {
        const unsigned int lsh = group->GetLSH();
        return WorkState().m_previewWorkState.IsGroupCycling(lsh) || WorkState().IsGroupWork(lsh);
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
}

bool CGroupModel::IsStreamWorking(const StreamHandle& stream) const
{
    try
    {
        if (WorkState().IsStreamWork(stream->GetLSH()))
            return true;
    }
    catch (const Dizid::CHandleException&)
    {
        return false;
    }
    const QModelIndex groupIndex = GetStreamIndex(stream).parent();
    return groupIndex.isValid() && IsGroupCycling(GetGroup(groupIndex.row()));
}

void CGroupModel::UpdateStream(const StreamHandle& stream)
{
    if (!stream.Empty())
        emit SignalStreamEvent(qDizid::CStreamEvent(stream));
}

void CGroupModel::Update()
{
    // The walk goes on after a reorder: a group notifying on another thread at the same moment
    // must not lose its event.
    if (m_groupMgr.GetState() == Dizid::GroupMgrNotice::GroupsReordered)
        emit SignalGroupMgrEvent();
    std::vector<GroupHandle> groups;
    {
        std::lock_guard<std::mutex> guard(m_groupsMutex);
        groups = m_groups;
    }
    // Every group is looked at: a deleted group whose removal is still queued must not hide the
    // notification of another group.
    for (const GroupHandle& group : groups)
    {
        if (group.Empty())
        {
            emit SignalGroupEvent(CDeletedGroupEvent(group));
            continue;
        }
        const qDizid::CGroupEvent event(group);
        if (event.GetState() >= Dizid::GroupNotice::GroupStreamAdded &&
            event.GetState() <= Dizid::GroupNotice::GroupOrderChanged)
            emit SignalGroupEvent(event);
    }
}

void CGroupModel::OnGroupEvent(const qDizid::CGroupEvent& event)
{
    const GroupHandle group = event.GetGroup();
    const int row = FindGroupRow(group);
    if (row < 0)
        return;
    if (group.Empty())
    {
        RemoveGroupRow(row);
        return;
    }
    switch (event.GetState())
    {
    case Dizid::GroupNotice::GroupStreamAdded:
    case Dizid::GroupNotice::GroupStreamsRemoved:
    case Dizid::GroupNotice::GroupOrderChanged:
        SyncStreams(row);
        break;
    case Dizid::GroupNotice::GroupRenamed:
        if (QStandardItem* groupItem = item(row, 0))
        {
            const QString name = GroupName(group);
            groupItem->setText(name);
            groupItem->setToolTip(name);
        }
        break;
    default:
        break;
    }
}

void CGroupModel::SyncStreams(int groupRow)
{
    const GroupHandle group = GetGroup(groupRow);
    if (GroupItemAt(groupRow) == nullptr || group.Empty())
        return;
    const StreamList core = CoreStreams(group);
    StreamList& shown = m_streams[group];
    for (int k = int(shown.size()) - 1; k >= 0; --k)
    {
        if (shown[std::size_t(k)].Empty() || IndexOf(core, shown[std::size_t(k)]) < 0)
            RemoveStreamAt(groupRow, k);
    }
    const QModelIndex groupIndex = index(groupRow, 0);
    for (std::size_t j = 0; j < core.size(); ++j)
    {
        if (j < shown.size() && shown[j] == core[j])
            continue;
        const int k = IndexOf(shown, core[j], j);
        if (k >= 0)
        {
            MoveStreamRow(groupRow, k, int(j));
            continue;
        }
        shown.insert(shown.begin() + std::ptrdiff_t(j), core[j]);
        InsertStreamItem(core[j], int(j), groupIndex);
    }
}

void CGroupModel::RemoveStreamAt(int groupRow, int position)
{
    StreamList& shown = m_streams[m_groups[std::size_t(groupRow)]];
    shown.erase(shown.begin() + position);
    RemoveStreamItem(position, index(groupRow, 0));
}

void CGroupModel::MoveStreamRow(int groupRow, int from, int to)
{
    CGroupItem* group = GroupItemAt(groupRow);
    StreamList& shown = m_streams[m_groups[std::size_t(groupRow)]];
    const StreamHandle stream = shown[std::size_t(from)];
    shown.erase(shown.begin() + from);
    const QList<QStandardItem*> taken = group->takeRow(from + group->RowsAboveStreams());
    shown.insert(shown.begin() + to, stream);
    group->insertRow(to + group->RowsAboveStreams(), taken);
}

void CGroupModel::OnGroupMgrEvent()
{
    // Applied against the manager's order at delivery, whatever state it is in by then, so that
    // a reorder made on another thread (its event queued) is not lost.
    std::vector<GroupHandle> order;
    m_groupMgr.GetAllGroups(order);
    int target = 0;
    for (const GroupHandle& group : order)
    {
        const int row = FindGroupRow(group);
        if (row < 0)
            continue;
        if (row != target)
            MoveGroupRow(row, target);
        ++target;
    }
}

void CGroupModel::MoveGroupRow(int from, int to)
{
    {
        std::lock_guard<std::mutex> guard(m_groupsMutex);
        const GroupHandle group = m_groups[std::size_t(from)];
        m_groups.erase(m_groups.begin() + from);
        m_groups.insert(m_groups.begin() + to, group);
    }
    const QList<QStandardItem*> taken = takeRow(from);
    insertRow(to, taken);
}

void CGroupModel::OnStreamEvent(const qDizid::CStreamEvent& event)
{
    const StreamHandle stream = event.GetStream();
    const QModelIndex found = GetStreamIndex(stream);
    auto* item = dynamic_cast<CStreamItem*>(itemFromIndex(found));
    if (!found.isValid() || item == nullptr)
        return;
    ApplyStreamState(item, event.GetState(), stream);
}

void CGroupModel::ApplyStreamState(QStandardItem* item, int state, const StreamHandle& stream)
{
    auto* streamItem = static_cast<CStreamItem*>(item);
    switch (state)
    {
    case Dizid::StreamNotice::StreamChannelEnabled:
        if (streamItem->GetHotSpot().Empty())
        {
            item->setIcon(qDizid::TreeIcon(qDizid::TreeIconCamera));
            emit SignalUpdateStreamIcon(item);
        }
        else
        {
            item->setIcon(qDizid::TreeIcon(qDizid::TreeIconHotSpot));
        }
        break;
    case Dizid::StreamNotice::StreamChannelDisabled:
        item->setIcon(qDizid::TreeIcon(qDizid::TreeIconCameraDisabled));
        break;
    case Dizid::StreamNotice::StreamRemoving:
        emit StreamsAboutToBeRemoved(item->index().parent(), item->row());
        break;
    case Dizid::StreamNotice::StreamRenamed:
        try
        {
            const QString name = qDizid::ConvertToUnicode(stream->GetName().c_str(), false);
            item->setText(name);
            item->setToolTip(name);
        }
        catch (const Dizid::CHandleException&)
        {
        }
        break;
    default:
        break;
    }
}
