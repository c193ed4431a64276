#include "ui/models/GroupComboModel.h"

#include "module/Public/HandleException.h"
#include "ui/models/GroupModel.h"
#include "ui/models/ItemRoles.h"
#include "ui/widgets/base/Helper.h"

GroupComboModel::GroupComboModel(bool withAllRow, QObject* parent)
    : QStandardItemModel(parent), m_bWithAllRow(withAllRow)
{
    setColumnCount(1);
    if (m_bWithAllRow)
    {
        auto* all = new QStandardItem(tr("All Group"));
        all->setData(-1, qDizid::RoleLSH);
        appendRow(all);
    }
}

bool GroupComboModel::LoadGroupModel(QAbstractItemModel* source)
{
    auto* groups = qobject_cast<CGroupModel*>(source);
    if (groups == nullptr)
        return false;
    if (m_pSource)
        disconnect(m_pSource, nullptr, this, nullptr);
    m_pSource = groups;
    removeRows(Offset(), rowCount() - Offset());
    for (int row = 0; row < groups->rowCount(); ++row)
        InsertGroupRow(row);
    connect(groups, &QAbstractItemModel::dataChanged, this, &GroupComboModel::OnSourceDataChanged);
    connect(groups, &QAbstractItemModel::rowsInserted, this, &GroupComboModel::OnSourceRowsInserted);
    connect(groups, &QAbstractItemModel::rowsRemoved, this, &GroupComboModel::OnSourceRowsRemoved);
    return true;
}

void GroupComboModel::InsertGroupRow(int sourceRow)
{
    const CGroupModel::GroupHandle group = m_pSource->GetGroup(sourceRow);
    auto* item = new QStandardItem;
    try
    {
        const QString name = qDizid::ConvertToUnicode(group->GetName().c_str(), false);
        item->setText(name);
        item->setToolTip(name);
        item->setData(group->GetLSH(), qDizid::RoleLSH);
    }
    catch (const Dizid::CHandleException&)
    {
        // A group deleted meanwhile keeps its place until its row goes, without a key.
    }
    insertRow(Offset() + sourceRow, item);
}

void GroupComboModel::OnSourceDataChanged(const QModelIndex& indexTopLeft, const QModelIndex&)
{
    if (indexTopLeft.column() != 0 || indexTopLeft.parent().isValid() ||
        indexTopLeft.data(qDizid::RoleItemType).toInt() != qDizid::ItemGroup)
        return;
    QStandardItem* own = item(Offset() + indexTopLeft.row());
    if (own == nullptr)
        return;
    const QString name = indexTopLeft.data(Qt::DisplayRole).toString();
    own->setText(name);
    own->setToolTip(name);
}

void GroupComboModel::OnSourceRowsInserted(const QModelIndex& indexParent, int iStart, int iEnd)
{
    if (indexParent.isValid() || !m_pSource)
        return;
    for (int row = iStart; row <= iEnd; ++row)
    {
        const QModelIndex index = m_pSource->index(row, 0);
        if (index.isValid() && index.data(qDizid::RoleItemType).toInt() == qDizid::ItemGroup)
            InsertGroupRow(row);
    }
}

void GroupComboModel::OnSourceRowsRemoved(const QModelIndex& indexParent, int iStart, int iEnd)
{
    if (indexParent.isValid())
        return;
    const int first = Offset() + iStart;
    const int count = std::min(iEnd - iStart + 1, rowCount() - first);
    if (count > 0)
        removeRows(first, count);
}
