#include "ui/widgets/views/model/TreeViewItem.h"

namespace
{
constexpr int kFlagsRole = 31;
constexpr Qt::ItemFlags kDefaultFlags =
    Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

int StoredRole(int role)
{
    return role == Qt::EditRole ? Qt::DisplayRole : role;
}
} // namespace

CTreeViewItem::CTreeViewItem(CTreeViewItem* parent) : m_pParent(parent) {}

CTreeViewItem::~CTreeViewItem()
{
    qDeleteAll(m_children);
}

CTreeViewItem* CTreeViewItem::Child(int row) const
{
    return row >= 0 && row < m_children.size() ? m_children[row] : nullptr;
}

int CTreeViewItem::ChildNumber() const
{
    if (!m_pParent)
        return 0;
    return m_pParent->m_children.indexOf(const_cast<CTreeViewItem*>(this));
}

QVariant CTreeViewItem::data(int column, int role) const
{
    if (column < 0 || column >= m_cellData.size())
        return QVariant();
    const int stored = StoredRole(role);
    for (const CTreeViewItemData& pair : m_cellData[column])
    {
        if (pair.role == stored)
            return pair.value;
    }
    return QVariant();
}

bool CTreeViewItem::SetData(int column, int role, const QVariant& value)
{
    if (column < 0)
        return false;
    if (column >= m_cellData.size())
        m_cellData.resize(column + 1);
    const int stored = StoredRole(role);
    for (CTreeViewItemData& pair : m_cellData[column])
    {
        if (pair.role == stored)
        {
            if (pair.value != value)
                pair.value = value;
            return true;
        }
    }
    m_cellData[column].append(CTreeViewItemData{stored, value});
    return true;
}

QVariant CTreeViewItem::HeaderData(int column, int role) const
{
    if (column < 0 || column >= ColumnCount())
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_headerTexts[column];
    if (role == Qt::CheckStateRole)
        return m_headerChecks[column];
    return QVariant();
}

bool CTreeViewItem::SetHeaderData(int column, int role, const QVariant& value)
{
    if (column < 0 || column >= ColumnCount())
        return false;
    if (role == Qt::CheckStateRole)
        m_headerChecks[column] = value;
    else
        m_headerTexts[column] = value;
    return true;
}

bool CTreeViewItem::InsertColumns(int position, int count)
{
    if (position < 0 || position > ColumnCount())
        return false;
    m_headerTexts.insert(position, count, QVariant());
    m_headerChecks.insert(position, count, QVariant());
    for (CTreeViewItem* child : qAsConst(m_children))
        child->InsertColumns(position, count);
    return true;
}

bool CTreeViewItem::RemoveColumns(int position, int count)
{
    if (position < 0 || count < 0 || position + count > ColumnCount())
        return false;
    m_headerTexts.remove(position, count);
    m_headerChecks.remove(position, count);
    for (CTreeViewItem* child : qAsConst(m_children))
        child->RemoveColumns(position, count);
    return true;
}

bool CTreeViewItem::InsertChildren(int position, int count, int /*columns*/)
{
    if (position < 0 || position > m_children.size())
        return false;
    for (int i = 0; i < count; ++i)
        m_children.insert(position, new CTreeViewItem(this));
    return true;
}

bool CTreeViewItem::InsertChild(int position, CTreeViewItem* item)
{
    if (position < 0 || position > m_children.size())
        return false;
    m_children.insert(position, item);
    return true;
}

bool CTreeViewItem::InsertChilds(int position, const QList<CTreeViewItem*>& items)
{
    if (position < 0 || position > m_children.size())
        return false;
    for (int i = 0; i < items.size(); ++i)
    {
        items[i]->SetParent(this);
        m_children.insert(position + i, items[i]);
    }
    return true;
}

bool CTreeViewItem::RemoveChildren(int position, int count)
{
    if (position < 0 || count < 0 || position + count > m_children.size())
        return false;
    for (int i = 0; i < count; ++i)
        delete m_children.takeAt(position);
    return true;
}

QList<CTreeViewItem*> CTreeViewItem::TakeChildren()
{
    QList<CTreeViewItem*> taken;
    taken.swap(m_children);
    for (CTreeViewItem* child : taken)
        child->SetParent(nullptr);
    return taken;
}

Qt::ItemFlags CTreeViewItem::GetFlags(int column) const
{
    const QVariant stored = data(column, kFlagsRole);
    return stored.isValid() ? Qt::ItemFlags(stored.toInt()) : kDefaultFlags;
}

void CTreeViewItem::SetFlags(int column, Qt::ItemFlags flags)
{
    SetData(column, kFlagsRole, int(flags));
}

void CTreeViewItem::ChangeFlags(int column, bool on, Qt::ItemFlags flags)
{
    Qt::ItemFlags current = GetFlags(column);
    if (on)
        current |= flags;
    else
        current &= ~flags;
    SetFlags(column, current);
}

void CTreeViewItem::SetEnabled(int column, bool on)
{
    ChangeFlags(column, on, Qt::ItemIsEnabled);
}
