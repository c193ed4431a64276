#include "ui/widgets/views/model/TreeViewModel.h"

#include "ui/widgets/views/model/TreeItemDisposer.h"

#include <QTreeView>

CTreeViewModel::CTreeViewModel(QTreeView* view)
    : QAbstractItemModel(view), m_pRoot(new CTreeViewItem(nullptr)), m_pView(view)
{
    // Search workers hand their prepared rows over in queued signals of this type.
    static const int registered = qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    Q_UNUSED(registered);
}

CTreeViewModel::~CTreeViewModel()
{
    delete m_pRoot;
}

CTreeViewItem* CTreeViewModel::GetItem(const QModelIndex& index) const
{
    if (index.isValid() && index.internalPointer())
        return static_cast<CTreeViewItem*>(index.internalPointer());
    return m_pRoot;
}

QModelIndex CTreeViewModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column < 0 || (parent.isValid() && parent.column() != 0))
        return QModelIndex();
    CTreeViewItem* child = GetItem(parent)->Child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex CTreeViewModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    CTreeViewItem* parentItem = GetItem(index)->parent();
    if (!parentItem || parentItem == m_pRoot)
        return QModelIndex();
    return createIndex(parentItem->ChildNumber(), 0, parentItem);
}

int CTreeViewModel::rowCount(const QModelIndex& parent) const
{
    return GetItem(parent)->ChildCount();
}

int CTreeViewModel::columnCount(const QModelIndex& /*parent*/) const
{
    return m_pRoot->ColumnCount();
}

QVariant CTreeViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    return GetItem(index)->data(index.column(), role);
}

bool CTreeViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    GetItem(index)->SetData(index.column(), role, value);
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags CTreeViewModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return m_pRoot->GetFlags(-1);
    return GetItem(index)->GetFlags(index.column());
}

QVariant CTreeViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (orientation != Qt::Horizontal)
        return QVariant();
    return m_pRoot->HeaderData(section, role);
}

bool CTreeViewModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    const bool result = m_pRoot->SetHeaderData(section, role, value);
    if (result)
        emit headerDataChanged(orientation, section, section);
    return result;
}

bool CTreeViewModel::insertColumns(int position, int count, const QModelIndex& parent)
{
    if (count <= 0 || position < 0 || position > m_pRoot->ColumnCount())
        return false;
    beginInsertColumns(parent, position, position + count - 1);
    const bool result = m_pRoot->InsertColumns(position, count);
    endInsertColumns();
    return result;
}

bool CTreeViewModel::removeColumns(int position, int count, const QModelIndex& parent)
{
    if (count <= 0 || position < 0 || position + count > m_pRoot->ColumnCount())
        return false;
    beginRemoveColumns(parent, position, position + count - 1);
    const bool result = m_pRoot->RemoveColumns(position, count);
    endRemoveColumns();
    if (m_pRoot->ColumnCount() == 0)
        removeRows(0, m_pRoot->ChildCount());
    return result;
}

bool CTreeViewModel::insertRows(int position, int count, const QModelIndex& parent)
{
    CTreeViewItem* parentItem = GetItem(parent);
    if (count <= 0 || position < 0 || position > parentItem->ChildCount())
        return false;
    beginInsertRows(parent, position, position + count - 1);
    const bool result = parentItem->InsertChildren(position, count, m_pRoot->ColumnCount());
    endInsertRows();
    ExpandRow(position, parent);
    return result;
}

bool CTreeViewModel::insertRow(CTreeViewItem* item, int row, const QModelIndex& parent)
{
    CTreeViewItem* parentItem = GetItem(parent);
    if (!item || row < 0 || row > parentItem->ChildCount())
        return false;
    beginInsertRows(parent, row, row);
    item->SetParent(parentItem);
    const bool result = parentItem->InsertChild(row, item);
    endInsertRows();
    ExpandRow(row, parent);
    return result;
}

bool CTreeViewModel::insertRows(int row, const QList<CTreeViewItem*>& items, const QModelIndex& parent)
{
    CTreeViewItem* parentItem = GetItem(parent);
    if (row < 0 || row > parentItem->ChildCount())
        return false;
    if (items.isEmpty())
        return true;
    beginInsertRows(parent, row, row + items.size() - 1);
    const bool result = parentItem->InsertChilds(row, items);
    endInsertRows();
    return result;
}

void CTreeViewModel::AppendInOneReset(const QList<CTreeViewItem*>& items)
{
    if (items.isEmpty())
        return;
    beginResetModel();
    m_pRoot->InsertChilds(m_pRoot->ChildCount(), items);
    endResetModel();
}

bool CTreeViewModel::removeRows(int position, int count, const QModelIndex& parent)
{
    if (count <= 0 || position < 0 || position + count > rowCount(parent))
        return false;
    beginRemoveRows(parent, position, position + count - 1);
    const bool result = GetItem(parent)->RemoveChildren(position, count);
    endRemoveRows();
    return result;
}

void CTreeViewModel::Clear()
{
    // One reset; the rows themselves go a slice per turn, so a large table clears at once.
    beginResetModel();
    QList<CTreeViewItem*> rows = m_pRoot->TakeChildren();
    endResetModel();
    CTreeItemDisposer::DeleteSoon(std::move(rows));
}

void CTreeViewModel::ExpandRow(int row, const QModelIndex& parent)
{
    if (m_pView && m_pView->model() == this)
        m_pView->expand(index(row, 0, parent));
}
