// The general tree of groups and cameras outside the live view: the import page's group editor,
// the playback page's camera tree (derived) and the group combo box's pop-up.  It adds to the kit's
// tree view:
// - a modifier discipline for multi-selection, so that a selection holds either groups or cameras
//   of one group;
// - a drag of the pressed group or camera under the owner's MIME type (default "Group/Stream"):
//   the group's row, then the camera's row, each 4 bytes little-endian, a group drag carrying the
//   group's row only, and no payload when the model itself lists the MIME type;
// - for drags inside the view, a drop position snapped between rows and SignalDrop(iChild,
//   iParent) telling the owner where the dragged row is to go (iParent -1: top level);
// - ItemDoubleClicked and ItemRightClicked instead of the standard handling.
//
// Threads: UI thread only.
#pragma once

#include <QPersistentModelIndex>
#include <QPoint>
#include <QString>

#include "ui/widgets/views/view/TreeView.h"

class QMimeData;

class CGroupTreeView : public CTreeView
{
    Q_OBJECT
public:
    explicit CGroupTreeView(QWidget* parent = nullptr);

    void SetViewDragEnable(bool enable);
    void SetDragRootItemEnable(bool enable);
    void SetMultiSelectEnabled(bool enable);
    void SetMimeType(const QString& mimeType);
    QString MimeType() const { return m_strMimeType; }

    // The data a drag of the row would carry; null when the row may not be dragged.
    QMimeData* DragDataFor(const QModelIndex& index) const;

signals:
    void ItemRightClicked(QModelIndex& miItem);
    void ItemDoubleClicked(QModelIndex& miItem);
    void SignalDrop(int iChild, int iParent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // The drop decision, apart from the event: false when refused (a foreign drag without the
    // view's MIME type); otherwise SignalDrop as the drop position asks.
    bool HandleDrop(bool fromThisView, const QMimeData* data, const QPoint& position);

private:
    void RecordPress(const QPoint& position);
    // Shift-click with a group current: adds the top-level rows from the current row to row.
    void SelectGroupRange(int fromRow, int toRow);
    bool IsLowerHalf(const QPoint& position, const QModelIndex& row) const;
    void StartDrag();

    QPoint m_pressPoint;
    QPersistentModelIndex m_anchor;
    bool m_bDragRootItems = true;
    QString m_strMimeType;
};
