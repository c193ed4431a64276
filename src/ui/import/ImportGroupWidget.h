// The group tree editor of the camera import page and of the first-use wizard: the shared group
// tree (registry model 1) with Add, Modify and Remove, renaming through CGroupInfoWnd, deletion of
// selected groups or cameras, reordering of groups and cameras and moving of cameras between
// groups by drag and drop, two context menus (All Expand, All Shrink, Modify, Delete, Update
// Camera Name).  Every change is made on the core; the model follows the core's notifications.
// Every action needs the group-management right (GroupManagement).  Order changes are stored at once.
//
// Threads: UI thread only.
#pragma once

#include "module/Public/Handle.h"

#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QWidget>

#include <cstdint>
#include <memory>

class QAction;
class QMenu;
class CGroupModel;
class CGroupTreeView;

namespace DizidUiForMac
{
class Ui_CImportGroupWidgetClass;
}

namespace Dizid
{
class CGroup;
class CStream;
} // namespace Dizid

class CImportGroupWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CImportGroupWidget(QWidget* parent);
    ~CImportGroupWidget() override;

    void SetViewDragEnable(bool enable);
    void SetExpanded(const QModelIndex& index, bool expanded);
    QModelIndex CurrentGroupViewIndex() const;
    QModelIndexList SelectedIndexes() const;
    void SetCurrentGroupViewIndex(const QModelIndex& index);
    // After a user switch: allowed is the result of the group-management check.
    void OnUpdate(bool allowed);
    // Makes a group from a name (256 at most) and shows it current and expanded; empty when
    // refused (the reason shown as a notice).
    Dizid::CHandle<Dizid::CGroup> CreatDeviceGroup(const QString& name);
    // The notice of a refused group ("Group number already achieved maximum." alone, any other
    // reason with an event row).
    void ReportGroupRefusal(const QString& reason);
    // The last group row (a group just made, also on a worker) current and expanded.
    void ShowNewGroup(const Dizid::CHandle<Dizid::CGroup>& group);

    CGroupTreeView* GroupView() const;
    QMenu* CameraMenu() const { return m_pStreamMenu; }
    QMenu* GroupMenu() const { return m_pGroupMenu; }
    void GetGroupExpandState(bool& allExpanded, bool& allCollapsed) const;
    void SetAllExpand(bool expand);

public slots:
    void OnAddGroupBtnClicked();
    void OnSlotModifyGroup();
    void GroupDoubleClicked(QModelIndex& index);
    void OnDelSelectedRows();
    void OnSlotSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDrop(int iChild, int iParent);
    void ItemRightClicked(QModelIndex& index);
    void OnMenuTriggered();

private:
    void CreateMenu();
    // A camera row changes the camera, a group row the group.
    void ModifyItem(const QModelIndex& index);
    void ModifyGroup(const QModelIndex& index);
    void ModifyStream(const QModelIndex& index);
    void DeleteStreams(const QModelIndexList& indexes);
    void DeleteGroups(const QModelIndexList& indexes);
    void SetCurrentSelItem(const QModelIndexList& sorted);
    QModelIndexList SortedSelection() const;
    int SelectedRowCount() const;
    void EnableItemActions(int selectedRows);
    enum class NameRead
    {
        Skipped, // no camera or channel
        Read,
        Failed,
    };
    struct tagNameUpdate
    {
        Dizid::CHandle<Dizid::CGroup> group;
        Dizid::CHandle<Dizid::CStream> stream;
        NameRead read = NameRead::Skipped;
        uint64_t errorCode = 0;
    };
    void UpdateCameraNames(bool fromGroupMenu);
    // On a worker: the channel's name from its device.
    static void ReadCameraName(tagNameUpdate& update);
    // The "old -> new" line of a camera it renamed; empty when the name stayed or the read failed.
    QString UpdateCameraName(const tagNameUpdate& update);
    void ReorderGroups(int iChild, const QModelIndexList& dragged);
    void ReorderStreams(const Dizid::CHandle<Dizid::CGroup>& group, int iChild, int iParent,
                        const QModelIndexList& dragged);
    void MoveStreams(const Dizid::CHandle<Dizid::CGroup>& target, int iChild, int iParent,
                     const QModelIndexList& dragged);
    CGroupModel* Model() const;
    bool HasRight() const;
    // The group model when the user holds the right; nullptr, with refusal shown, when not.
    CGroupModel* ModelWithRight(const QString& refusal);
    // Opens the name dialog; empty when it was not accepted.
    QString AskName(int type, const QString& title, const QString& name);

    std::unique_ptr<DizidUiForMac::Ui_CImportGroupWidgetClass> m_pForm;
    QMenu* m_pStreamMenu = nullptr;
    QMenu* m_pGroupMenu = nullptr;
    QAction* m_pStreamModify = nullptr;
    QAction* m_pStreamDelete = nullptr;
    QAction* m_pStreamUpdateName = nullptr;
    QAction* m_pAllExpand = nullptr;
    QAction* m_pAllShrink = nullptr;
    QAction* m_pGroupModify = nullptr;
    QAction* m_pGroupDelete = nullptr;
    QAction* m_pGroupUpdateName = nullptr;
};
