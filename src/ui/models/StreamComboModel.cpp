#include "ui/models/StreamComboModel.h"

#include "module/Public/HandleException.h"
#include "ui/models/GroupModel.h"
#include "ui/models/ItemRoles.h"

StreamComboModel::StreamComboModel(bool withAllRow, QObject* parent)
    : QStandardItemModel(parent), m_bWithAllRow(withAllRow)
{
    setColumnCount(1);
    if (m_bWithAllRow)
    {
        auto* all = new QStandardItem(tr("All Camera"));
        all->setToolTip(tr("All Camera"));
        all->setData(-1, qDizid::RoleLSH);
        appendRow(all);
    }
}

bool StreamComboModel::LoadStreamInfo(QAbstractItemModel* source, int groupRow)
{
    auto* groups = qobject_cast<CGroupModel*>(source);
    if (groups == nullptr || (groupRow >= 0 && !groups->index(groupRow, 0).isValid()))
        return false;
    if (m_pSource)
        disconnect(m_pSource, nullptr, this, nullptr);
    m_pSource = groups;
    m_group = groupRow >= 0 ? QPersistentModelIndex(groups->index(groupRow, 0)) : QPersistentModelIndex();
    removeRows(Offset(), rowCount() - Offset());
    if (groupRow < 0)
        return true;
    for (int row = 0; row < groups->rowCount(m_group); ++row)
    {
        if (!groups->GetStream(groupRow, row).Empty())
            InsertCameraRow(rowCount(), row);
    }
    connect(groups, &QAbstractItemModel::dataChanged, this, &StreamComboModel::OnSourceDataChanged);
    connect(groups, &QAbstractItemModel::rowsInserted, this, &StreamComboModel::OnSourceRowsInserted);
    connect(groups, &QAbstractItemModel::rowsRemoved, this, &StreamComboModel::OnSourceRowsRemoved);
    return true;
}

int StreamComboModel::GroupRow() const
{
    return m_group.isValid() ? m_group.row() : -1;
}

bool StreamComboModel::IsFollowedGroup(const QModelIndex& index) const
{
    return index.isValid() && m_group.isValid() && index == QModelIndex(m_group);
}

int StreamComboModel::OwnRow(int sourceRow) const
{
    int cameras = 0;
    for (int row = 0; row < sourceRow; ++row)
    {
        if (m_pSource->index(row, 0, m_group).data(qDizid::RoleItemType).toInt() == qDizid::ItemCamera)
            ++cameras;
    }
    return Offset() + cameras;
}

void StreamComboModel::InsertCameraRow(int ownRow, int sourceRow)
{
    const QString name = m_pSource->index(sourceRow, 0, m_group).data(Qt::DisplayRole).toString();
    auto* item = new QStandardItem(name);
    item->setToolTip(name);
    try
    {
        item->setData(m_pSource->GetStream(m_group.row(), sourceRow)->GetLSH(), qDizid::RoleLSH);
    }
    catch (const Dizid::CHandleException&)
    {
        // A camera deleted meanwhile keeps its place until its row goes, without a key.
    }
    insertRow(ownRow, item);
}

void StreamComboModel::OnSourceDataChanged(const QModelIndex& indexTopLeft, const QModelIndex&)
{
    if (indexTopLeft.column() != 0 || !IsFollowedGroup(indexTopLeft.parent()) ||
        indexTopLeft.data(qDizid::RoleItemType).toInt() != qDizid::ItemCamera)
        return;
    QStandardItem* own = item(OwnRow(indexTopLeft.row()));
    if (own == nullptr)
        return;
    const QString name = indexTopLeft.data(Qt::DisplayRole).toString();
    own->setText(name);
    own->setToolTip(name);
}

void StreamComboModel::OnSourceRowsInserted(const QModelIndex& indexParent, int iStart, int iEnd)
{
    if (!IsFollowedGroup(indexParent))
        return;
    for (int row = iStart; row <= iEnd; ++row)
    {
        const QModelIndex index = m_pSource->index(row, 0, indexParent);
        if (index.isValid() && index.data(qDizid::RoleItemType).toInt() == qDizid::ItemCamera)
            InsertCameraRow(OwnRow(row), row);
    }
}

void StreamComboModel::OnSourceRowsRemoved(const QModelIndex& indexParent, int iStart, int iEnd)
{
    // A removed group invalidates the followed index by itself; its camera rows stay until the
    // next load.
    if (!IsFollowedGroup(indexParent))
        return;
    const int first = Offset() + iStart;
    const int count = std::min(iEnd - iStart + 1, rowCount() - first);
    if (count > 0)
        removeRows(first, count);
}
