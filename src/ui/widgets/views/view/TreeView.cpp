#include "ui/widgets/views/view/TreeView.h"

#include <QMouseEvent>

namespace
{
constexpr int kUnchecked = Qt::Unchecked;
constexpr int kPartial = Qt::PartiallyChecked;
constexpr int kChecked = Qt::Checked;

QVariant CheckState(const QModelIndex& index)
{
    return index.data(Qt::CheckStateRole);
}

// The state a parent takes after a child became checked.
int StateFromChildren(const QAbstractItemModel* model, const QModelIndex& parent)
{
    bool anyChecked = false;
    bool anyOther = false;
    for (int row = 0; row < model->rowCount(parent); ++row)
    {
        const int state = CheckState(model->index(row, 0, parent)).toInt();
        if (state == kChecked)
            anyChecked = true;
        else if (state == kUnchecked || state == kPartial)
            anyOther = true;
    }
    if (!anyChecked)
        return kUnchecked;
    return anyOther ? kPartial : kChecked;
}

bool AnyChildChecked(const QAbstractItemModel* model, const QModelIndex& parent)
{
    for (int row = 0; row < model->rowCount(parent); ++row)
    {
        if (CheckState(model->index(row, 0, parent)).toInt() == kChecked)
            return true;
    }
    return false;
}
} // namespace

CTreeView::CTreeView(QWidget* parent) : CTableView(parent)
{
    setIndentation(16);
    setRootIsDecorated(true);
    connect(model(), &QAbstractItemModel::dataChanged, this, &CTreeView::OnDataChanged);
}

void CTreeView::setModel(QAbstractItemModel* newModel)
{
    if (newModel)
        connect(newModel, &QAbstractItemModel::dataChanged, this, &CTreeView::OnDataChanged,
                Qt::UniqueConnection);
    CTableView::setModel(newModel);
}

void CTreeView::SetChildrenState(const QModelIndex& index, int state, bool onlyDiffering)
{
    QAbstractItemModel* items = model();
    for (int row = 0; row < items->rowCount(index); ++row)
    {
        const QModelIndex child = items->index(row, 0, index);
        const QVariant current = CheckState(child);
        if (!current.isValid() || (onlyDiffering && current.toInt() == state))
            continue;
        items->setData(child, state, Qt::CheckStateRole);
    }
}

void CTreeView::OnDataChanged(const QModelIndex& index)
{
    const QAbstractItemModel* items = index.model();
    const QVariant stateValue = CheckState(index);
    if (!items || !stateValue.isValid())
        return;
    const int state = stateValue.toInt();
    const QModelIndex parent = index.parent();
    QAbstractItemModel* writable = const_cast<QAbstractItemModel*>(items);
    if (!parent.isValid())
    {
        if (state == kUnchecked || state == kChecked)
            SetChildrenState(index, state, true);
    }
    else if (state == kChecked)
    {
        const QVariant parentState = CheckState(parent);
        if (parentState.isValid() && parentState.toInt() != kChecked)
            writable->setData(parent, StateFromChildren(items, parent), Qt::CheckStateRole);
        if (parentState.isValid())
            SetChildrenState(index, kChecked, false);
    }
    else if (state == kUnchecked)
    {
        const QVariant parentState = CheckState(parent);
        if (parentState.toInt() != kUnchecked && parentState.isValid())
            writable->setData(parent, AnyChildChecked(items, parent) ? kPartial : kUnchecked,
                              Qt::CheckStateRole);
        SetChildrenState(index, kUnchecked, false);
    }
    viewport()->update();
}

QModelIndex CTreeView::InsertRow(const QModelIndex& after, const QString& text, QIcon icon)
{
    QAbstractItemModel* items = model();
    if (!items)
        return QModelIndex();
    QModelIndex parent;
    int row = items->rowCount();
    if (after.isValid())
    {
        parent = after.parent();
        row = after.row() + 1;
    }
    else if (items->columnCount() == 0)
        items->insertColumns(0, 1);
    if (!items->insertRows(row, 1, parent))
        return QModelIndex();
    const QModelIndex inserted = items->index(row, 0, parent);
    if (!text.isEmpty())
        items->setData(inserted, text, Qt::EditRole);
    if (!icon.isNull())
        items->setData(inserted, icon, Qt::DecorationRole);
    return inserted;
}

void CTreeView::RemoveRow(const QModelIndex& index)
{
    if (index.isValid() && model())
        model()->removeRows(index.row(), 1, index.parent());
}

QModelIndex CTreeView::SelectedModeIndex() const
{
    return selectionModel() ? selectionModel()->currentIndex() : QModelIndex();
}

QModelIndex CTreeView::CellUnder(const QModelIndex& index) const
{
    QAbstractItemModel* items = model();
    if (!index.isValid() || !items)
        return QModelIndex();
    if (index.column() >= items->columnCount())
        items->insertColumns(items->columnCount(), 1);
    if (!items->hasIndex(index.row(), index.column(), index.parent()))
        return QModelIndex();
    return items->index(index.row(), index.column(), index.parent());
}

void CTreeView::SetText(const QModelIndex& index, const QString& text)
{
    const QModelIndex cell = CellUnder(index);
    if (cell.isValid())
        model()->setData(cell, text, Qt::EditRole);
}

void CTreeView::SetCheckState(const QModelIndex& index, bool checked)
{
    const QModelIndex cell = CellUnder(index);
    if (cell.isValid())
        model()->setData(cell, checked ? kChecked : kUnchecked, Qt::CheckStateRole);
}

int CTreeView::GetExpandState() const
{
    if (!model())
        return 1;
    const int rows = model()->rowCount();
    int expanded = 0;
    for (int row = 0; row < rows; ++row)
    {
        if (isExpanded(model()->index(row, 0)))
            ++expanded;
    }
    if (expanded == 0)
        return 0;
    return expanded == rows ? 2 : 1;
}

void CTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    const QRect cell = visualRect(current);
    const QRect strip(QPoint(cell.right() - 25, cell.top()), QPoint(cell.right() - 2, cell.bottom()));
    if (strip.contains(event->position().toPoint()))
        setExpanded(current, !isExpanded(current));
}
