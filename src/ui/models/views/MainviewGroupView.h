// The camera tree at the side of every live-view page, over the live-view model
// (CMainviewGroupModel, registry id 2).  It adds:
// - a camera menu (state, configuration, time synchronisation, main or sub stream) and a group
//   menu (expand or collapse all groups, main or sub stream for all the group's cameras), shown
//   for the one selected row;
// - dragging a camera or a whole group into a live-view video window as "Group/Stream": the
//   group's row, then the camera's row, 4 bytes little-endian each (a group drag: the group's row
//   only), Qt::MoveAction;
// - drops from a live-view video window or another live-view tree, reported with DropSig when the
//   data has the "Group/Stream" format.
// Everything else (the page's double-click handling, the state window, configuration and clock
// synchronisation) is the owning page's, through the signals.
//
// Threads: UI thread only.  A model of another class makes it show no menu, start no drag and
// change nothing.
#pragma once

#include <QPoint>

#include "ui/models/views/MainTreeView.h"

class QAction;
class QMenu;
class QMimeData;
class CMainviewGroupModel;

class CMainviewGroupView : public CMainTreeView
{
    Q_OBJECT
public:
    explicit CMainviewGroupView(QWidget* parent = nullptr);

    void SetParentView(QWidget* page);
    // The page reports a camera's voice-talk state; the tree shows nothing for it.
    void SetTalkState(bool talking, unsigned int streamLsh);

    bool IsMainStream(QModelIndex index);
    // False for a zero channel or a camera that is gone.
    bool SetStreamType(QModelIndex index, bool mainStream);
    // Over every group row of the tree; both true when there is none.
    void GetGroupExpandState(bool& allExpanded, bool& allCollapsed);
    // Over the group's cameras outside zero channels; false, false for an empty or missing group.
    void GetGroupStreamType(QModelIndex index, bool& allMain, bool& allSub);
    void SetAllExpand(bool expand);
    // True when at least one camera was set.
    bool SetAllStreamType(QModelIndex index, bool mainStream);
    // A live-view video window or a live-view tree.
    bool IsAcceptableDragInfo(QWidget* source) const;
    void CreateMenu();

    // The menu OnShowMenu shows for the current selection, its entries set up; null for none.
    QMenu* PrepareMenu();
    // The data a drag of the row would carry; null when the row may not be dragged.
    QMimeData* DragDataFor(const QModelIndex& index) const;

signals:
    void PressedSig(QModelIndex miIndex);
    void DropSig(int iGroup, int iStream, void* pPlayWnd);
    void SignalMenuVoiceTalk(uint uStreamLsh);
    void SignalMenuShowState(uint uStreamLsh);
    void SignalMenuShowConfig(uint uStreamLsh);
    void SignalMenuCheckTime(uint uStreamLsh);

public slots:
    void OnShowMenu(QPoint ptMenu);
    void OnMenuTriggered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

    // The drop decision apart from the event: false when ignored (no source, or this view).
    bool HandleDrop(QWidget* source, const QMimeData* data, const QPoint& position);

private:
    CMainviewGroupModel* GroupModel() const;
    QAction* AddEntry(QMenu* menu, const QString& text, const QString& icon, bool enabled);
    QMenu* PrepareStreamMenu(const QModelIndex& index);
    QMenu* PrepareGroupMenu(const QModelIndex& index);
    void OnStreamChoice(bool mainStream);
    void OnGroupStreamChoice(bool mainStream);
    QModelIndex SingleSelected() const;

    QWidget* m_pParentView = nullptr;
    QMenu* m_pStreamMenu = nullptr;
    QAction* m_pStreamState = nullptr;
    QAction* m_pStreamConfigure = nullptr;
    QAction* m_pCheckTime = nullptr;
    QAction* m_pMainStream = nullptr;
    QAction* m_pSubStream = nullptr;
    QMenu* m_pGroupMenu = nullptr;
    QAction* m_pAllExpand = nullptr;
    QAction* m_pAllShrink = nullptr;
    QAction* m_pAllMainStream = nullptr;
    QAction* m_pAllSubStream = nullptr;
    QPoint m_pressPoint;
    uint m_uMenuStream = ~0u;
};
