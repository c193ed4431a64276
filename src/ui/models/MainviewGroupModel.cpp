#include "ui/models/MainviewGroupModel.h"

#include <QTreeView>

#include "ui/models/ClipsItem.h"
#include "ui/models/GroupItem.h"
#include "ui/models/SnapShotsItem.h"
#include "ui/models/StreamItem.h"
#include "ui/models/TreeIcons.h"

CMainviewGroupModel::CMainviewGroupModel(QTreeView* parent) : CGroupModel(parent)
{
    for (int row = 0; row < GroupCount(); ++row)
        AppendExtraRows(row);
}

CMainviewGroupModel::~CMainviewGroupModel() = default;

bool CMainviewGroupModel::addGroup(const GroupHandle& group)
{
    if (!IsModelThread())
        return HandOverAddGroup(group);
    if (!CGroupModel::addGroup(group))
        return false;
    AppendExtraRows(GetGroupRowIndex(group));
    return true;
}

void CMainviewGroupModel::AppendExtraRows(int groupRow)
{
    QStandardItem* group = GroupItemAt(groupRow);
    if (group == nullptr)
        return;
    group->appendRow(new ClipsItem(tr("Local Clips")));
    group->appendRow(new SnapShotsItem(tr("SnapShots")));
}

QModelIndex CMainviewGroupModel::GetIndexFromItem(QStandardItem* item)
{
    DOD_MutexGuard guard(m_modelLock);
    return item == nullptr ? QModelIndex() : indexFromItem(item);
}

void CMainviewGroupModel::SetStreamIcon(const QModelIndex& index, StreamIcon icon)
{
    DOD_MutexGuard guard(m_modelLock);
    auto* camera = dynamic_cast<CStreamItem*>(index.isValid() ? itemFromIndex(index) : nullptr);
    if (camera == nullptr || camera->GetStream().Empty())
        return;
    qDizid::TreeIconKind kind = qDizid::TreeIconCamera;
    if (!IsChannelEnabled(camera->GetStream()))
        kind = qDizid::TreeIconCameraDisabled;
    else if (icon == StreamIconPreviewing)
        kind = qDizid::TreeIconCameraPlaying;
    else if (icon == StreamIconRecording)
        kind = qDizid::TreeIconCameraRecording;
    camera->setIcon(qDizid::TreeIcon(kind));
}

bool CMainviewGroupModel::IsCamera(const QModelIndex& index) const
{
    return index.isValid() && dynamic_cast<CStreamItem*>(itemFromIndex(index)) != nullptr;
}

int CMainviewGroupModel::Counter(const QModelIndex& index, int role) const
{
    return index.data(role).toInt();
}

void CMainviewGroupModel::SetCounter(const QModelIndex& index, int role, int value)
{
    setData(index, value, role);
}

void CMainviewGroupModel::AddPreview(const QModelIndex& index)
{
    if (!IsCamera(index))
        return;
    if (Counter(index, qDizid::RoleRecordCount) > 0)
    {
        SetStreamIcon(index, StreamIconRecording);
        return;
    }
    SetCounter(index, qDizid::RolePreviewCount, Counter(index, qDizid::RolePreviewCount) + 1);
    SetStreamIcon(index, StreamIconPreviewing);
}

void CMainviewGroupModel::DelPreview(const QModelIndex& index)
{
    if (!IsCamera(index))
        return;
    const int previews = Counter(index, qDizid::RolePreviewCount) - 1;
    if (previews <= 0)
    {
        SetCounter(index, qDizid::RolePreviewCount, 0);
        SetCounter(index, qDizid::RoleRecordCount, 0);
        SetStreamIcon(index, StreamIconNormal);
        return;
    }
    SetCounter(index, qDizid::RolePreviewCount, previews);
    SetStreamIcon(index,
                  Counter(index, qDizid::RoleRecordCount) > 0 ? StreamIconRecording : StreamIconPreviewing);
}

void CMainviewGroupModel::AddRecord(const QModelIndex& index)
{
    if (!IsCamera(index))
        return;
    if (Counter(index, qDizid::RolePreviewCount) <= 0)
        return;
    SetCounter(index, qDizid::RoleRecordCount, Counter(index, qDizid::RoleRecordCount) + 1);
    SetStreamIcon(index, StreamIconRecording);
}

void CMainviewGroupModel::DelRecord(const QModelIndex& index)
{
    if (!IsCamera(index))
        return;
    const int records = Counter(index, qDizid::RoleRecordCount) - 1;
    if (records > 0)
    {
        SetCounter(index, qDizid::RoleRecordCount, records);
        SetStreamIcon(index, StreamIconRecording);
        return;
    }
    SetCounter(index, qDizid::RoleRecordCount, 0);
    SetStreamIcon(index,
                  Counter(index, qDizid::RolePreviewCount) > 0 ? StreamIconPreviewing : StreamIconNormal);
}
