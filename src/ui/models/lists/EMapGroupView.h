// The tree of the e-map page over the e-map model (EmapModel, registry id 3): groups, their map
// rows and cameras.  It reports presses (PressedSig) and context-menu requests (ItemRightClicked)
// on rows to the page, and lets the user drag a camera that is not yet on its group's map onto the
// map picture: "Group/StreamMap", 8 bytes, the group's row then the camera's row under it (the map
// row counts), little-endian, Qt::MoveAction only.  No drag when the group has no map or its map
// is locked, nor for groups, map rows or cameras already placed.
//
// Threads: UI thread.  A model of another class starts no drag.
#pragma once

#include "ui/models/views/MainTreeView.h"

#include <QModelIndex>
#include <QPoint>

class QMimeData;

class CEMapGroupView : public CMainTreeView
{
    Q_OBJECT
public:
    explicit CEMapGroupView(QWidget* parent = nullptr);

    // The drag data of the row, or null when the row may not be dragged onto the map.
    QMimeData* DragDataFor(const QModelIndex& index) const;

signals:
    void PressedSig(QModelIndex index);
    void ItemRightClicked(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Runs the drag until it is dropped or cancelled.
    virtual void RunDrag(QMimeData* data);

private:
    bool IsDragGesture(const QMouseEvent* event) const;

    QPoint m_pressPoint;
};
