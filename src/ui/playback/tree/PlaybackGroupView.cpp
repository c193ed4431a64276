#include "ui/playback/tree/PlaybackGroupView.h"

#include <QMouseEvent>

CPlaybackGroupView::CPlaybackGroupView(QWidget* parent) : CGroupTreeView(parent) {}

void CPlaybackGroupView::mouseReleaseEvent(QMouseEvent* event)
{
    CGroupTreeView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || model() == nullptr)
        return;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers.testFlag(Qt::ShiftModifier))
        ToggleSelection();
    else if (modifiers == Qt::NoModifier || modifiers.testFlag(Qt::ControlModifier))
        ToggleRow(indexAt(event->position().toPoint()));
}

void CPlaybackGroupView::ToggleSelection()
{
    const QModelIndexList selected =
        selectionModel() != nullptr ? selectionModel()->selectedIndexes() : QModelIndexList();
    bool allTicked = true;
    for (const QModelIndex& index : selected)
    {
        if (!index.data(Qt::CheckStateRole).toBool())
        {
            allTicked = false;
            break;
        }
    }
    const int state = allTicked ? Qt::Unchecked : Qt::Checked;
    for (const QModelIndex& index : selected)
        model()->setData(index, state, Qt::CheckStateRole);
}

void CPlaybackGroupView::ToggleRow(const QModelIndex& index)
{
    if (!index.isValid() || !index.parent().isValid())
        return;
    const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    model()->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}
