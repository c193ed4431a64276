#include "ui/models/PlaybackGroupModel.h"

#include "ui/BusinessRelated/CameraLookups.h"

namespace
{

bool IsTicked(const QModelIndex& index)
{
    return index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

} // namespace

CPlaybackGroupModel::CPlaybackGroupModel(QTreeView* view) : CGroupModel(view)
{
    // The base built its rows before this class existed, so they are marked here.
    for (int group = 0; group < rowCount(); ++group)
    {
        QStandardItem* groupItem = item(group);
        for (int row = 0; groupItem != nullptr && row < groupItem->rowCount(); ++row)
            MarkCameraItem(groupItem->child(row));
    }
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex&) { OnCheckBoxChanged(topLeft); });
}

QStandardItem* CPlaybackGroupModel::InsertStreamItem(const StreamHandle& stream, int row,
                                                     const QModelIndex& group)
{
    QStandardItem* item = CGroupModel::InsertStreamItem(stream, row, group);
    MarkCameraItem(item);
    return item;
}

void CPlaybackGroupModel::MarkCameraItem(QStandardItem* item)
{
    if (item == nullptr)
        return;
    item->setData(Qt::Unchecked, Qt::CheckStateRole);
    item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
}

void CPlaybackGroupModel::OnCheckBoxChanged(const QModelIndex& index)
{
    if (!index.isValid() || !index.parent().isValid() || !IsTicked(index))
        return;
    int ticked = 0;
    for (int group = 0; group < rowCount(); ++group)
    {
        const QModelIndex groupIndex = this->index(group, 0);
        for (int row = 0; row < rowCount(groupIndex); ++row)
        {
            const QModelIndex camera = this->index(row, 0, groupIndex);
            if (!IsTicked(camera))
                continue;
            ++ticked;
            // A deleted camera counts as an ordinary one (the lookup answers false).
            const bool zero = camera == index && StreamIsZeroChannel(GetHStreamByIndex(camera));
            if (ticked > kMaxTicked || zero)
            {
                setData(index, Qt::Unchecked, Qt::CheckStateRole);
                return;
            }
        }
    }
}
