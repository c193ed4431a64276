#include "ui/models/views/GroupTreeView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

#include "ui/BusinessRelated/DragPayload.h"
#include "ui/models/DragFormats.h"
#include "ui/models/TreeIcons.h"
#include "ui/models/views/MainTreeView.h"

namespace
{

bool IsCamera(const QModelIndex& index)
{
    return index.isValid() && index.parent().isValid();
}

} // namespace

CGroupTreeView::CGroupTreeView(QWidget* parent)
    : CTreeView(parent), m_strMimeType(qDizid::GroupStreamFormat())
{
    CMainTreeView::ApplyLook(this);
}

void CGroupTreeView::SetViewDragEnable(bool enable)
{
    setDragEnabled(enable);
}

void CGroupTreeView::SetDragRootItemEnable(bool enable)
{
    m_bDragRootItems = enable;
}

void CGroupTreeView::SetMultiSelectEnabled(bool enable)
{
    setSelectionMode(enable ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void CGroupTreeView::SetMimeType(const QString& mimeType)
{
    m_strMimeType = mimeType;
}

void CGroupTreeView::RecordPress(const QPoint& position)
{
    m_pressPoint = position;
    m_anchor = indexAt(position);
}

void CGroupTreeView::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const QModelIndex pressed = indexAt(position);
    const QModelIndex current = currentIndex();
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    if (modifiers == Qt::NoModifier)
    {
        RecordPress(position);
        CTreeView::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (ctrl && !IsCamera(current))
    {
        // A Ctrl-click on a camera while a group is current starts a new selection.
        RecordPress(position);
        if (IsCamera(pressed))
            selectionModel()->clear();
        CTreeView::mousePressEvent(event);
        return;
    }
    if (shift)
    {
        if (IsCamera(current))
        {
            if (pressed.isValid() && pressed.parent() == current.parent())
                CTreeView::mousePressEvent(event);
            return;
        }
        RecordPress(position);
        if (current.isValid() && pressed.isValid())
            SelectGroupRange(current.row(), pressed.row());
        else if (!current.isValid())
            CTreeView::mousePressEvent(event); // no start row: a plain press
        return;
    }
    if (!current.isValid())
    {
        RecordPress(position);
        CTreeView::mousePressEvent(event);
        return;
    }
    if (selectionMode() != QAbstractItemView::ExtendedSelection || !ctrl)
        return;
    if (pressed.isValid() && pressed.parent() == QModelIndex(m_anchor).parent())
    {
        selectionModel()->setCurrentIndex(pressed, QItemSelectionModel::NoUpdate);
        selectionModel()->select(pressed, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
    }
}

void CGroupTreeView::SelectGroupRange(int fromRow, int toRow)
{
    const int first = std::min(fromRow, toRow);
    const int last = std::max(fromRow, toRow);
    const int lastColumn = model()->columnCount() - 1;
    const QItemSelection range(model()->index(first, 0), model()->index(last, lastColumn));
    selectionModel()->select(range, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void CGroupTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        emit ItemDoubleClicked(index);
}

void CGroupTreeView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->modifiers() != Qt::NoModifier || !dragEnabled() || !event->buttons().testFlag(Qt::LeftButton))
        return;
    if ((event->position().toPoint() - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
        return;
    StartDrag();
}

QMimeData* CGroupTreeView::DragDataFor(const QModelIndex& index) const
{
    if (!index.isValid() || model() == nullptr || !model()->flags(index).testFlag(Qt::ItemIsDragEnabled))
        return nullptr;
    if (!IsCamera(index) && !m_bDragRootItems)
        return nullptr;
    const int groupRow = IsCamera(index) ? index.parent().row() : index.row();
    const int cameraRow = IsCamera(index) ? index.row() : -1;
    QByteArray payload;
    // The model's own format (a move inside the group editor) travels without a payload.
    if (!model()->mimeTypes().contains(m_strMimeType))
        ConvertIntToArray(groupRow, cameraRow, payload);
    auto* data = new QMimeData;
    data->setData(m_strMimeType, payload);
    return data;
}

void CGroupTreeView::StartDrag()
{
    const QModelIndex pressed = indexAt(m_pressPoint);
    QMimeData* data = DragDataFor(pressed);
    if (data == nullptr)
        return;
    if (!IsCamera(pressed))
        collapseAll();
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(qDizid::TreeIcon(qDizid::TreeIconCamera).pixmap(16, 16));
    drag->exec(Qt::MoveAction);
}

void CGroupTreeView::keyPressEvent(QKeyEvent* event)
{
    // Shift never extends a selection from the keyboard.
    if (event->modifiers().testFlag(Qt::ShiftModifier))
    {
        event->ignore();
        return;
    }
    CTreeView::keyPressEvent(event);
}

void CGroupTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit ItemRightClicked(index);
}

bool CGroupTreeView::IsLowerHalf(const QPoint& position, const QModelIndex& row) const
{
    const QRect rect = visualRect(row);
    return position.y() > rect.top() + rect.height() / 2;
}

void CGroupTreeView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() != this)
    {
        event->ignore();
        return;
    }
    const QPoint position = event->position().toPoint();
    const QModelIndex target = indexAt(position);
    if (target.isValid() && !target.parent().isValid() && target.row() == 0 &&
        IsCamera(indexAt(m_pressPoint)))
        return;
    // The indicator is shown between rows, never on a row.
    const QRect rect = visualRect(target);
    const QPoint snapped(position.x(), IsLowerHalf(position, target) ? rect.bottom() : rect.top());
    QDragMoveEvent moved(snapped, event->possibleActions(), event->mimeData(), event->buttons(),
                         event->modifiers());
    CTreeView::dragMoveEvent(&moved);
    event->setDropAction(moved.dropAction());
    event->setAccepted(moved.isAccepted());
}

void CGroupTreeView::dropEvent(QDropEvent* event)
{
    if (!HandleDrop(event->source() == this, event->mimeData(), event->position().toPoint()))
    {
        event->ignore();
        return;
    }
    QAbstractItemView::dropEvent(event);
}

bool CGroupTreeView::HandleDrop(bool fromThisView, const QMimeData* data, const QPoint& position)
{
    if (!fromThisView && (data == nullptr || !data->hasFormat(m_strMimeType)))
        return false;
    const QModelIndex target = indexAt(position);
    const QModelIndex dragged = indexAt(m_pressPoint);
    const int below = IsLowerHalf(position, target) ? 1 : 0;
    if (!IsCamera(dragged))
    {
        if (target.isValid())
            emit SignalDrop(target.row() + below, -1);
    }
    else if (IsCamera(target))
    {
        emit SignalDrop(target.row() + below, target.parent().row());
    }
    else if (below == 0)
    {
        // Upper half of a group: the end of the group above it.
        const QModelIndex previous = target.isValid() ? target.sibling(target.row() - 1, 0) : QModelIndex();
        if (previous.isValid())
            emit SignalDrop(model()->rowCount(previous), previous.row());
    }
    else if (target.isValid() && isExpanded(target))
    {
        emit SignalDrop(0, target.row());
    }
    else if (target.isValid())
    {
        emit SignalDrop(model()->rowCount(target), target.row());
    }
    return true;
}
