// Chooses one camera from the camera-group tree: groups are the top-level rows of the group
// model, cameras their children.  The combo box shows the chosen camera's name as its only
// item and follows the model as groups and cameras are added, removed or renamed.  A pending
// group (a group row with no camera) takes the first camera added to it.  A group opens and
// closes by its expander, a click on its name or the arrow keys; a double click opens it.
#pragma once

#include "ui/widgets/views/combo/LocationComboBox.h"

#include <QPersistentModelIndex>

class CTreeView;
class QAction;

class CGroupComboBox : public CLocationComboBox
{
    Q_OBJECT
public:
    explicit CGroupComboBox(QWidget* parent = nullptr);

    // The shared camera-group model (not owned): shown in the pop-up, followed from now on;
    // its first group's first camera is selected when there is one.
    void SetGroupModel(QAbstractItemModel* model);
    void SetCurrentIndex(const QModelIndex& index);
    void SetCurrentIndex(int groupRow, int cameraRow);
    QModelIndex GetCurrentIndex() const;
    // Shows a camera's name without choosing a row: a camera shown by its key alone.
    void ShowName(const QString& name);
    CTreeView* TreeView() const { return m_pTreeView; }

signals:
    // Invalid: nothing is selected any more.
    void SignalCurrentIndexChanged(QModelIndex index);
    // The user picked another camera in the pop-up.
    void SignalPressed(QModelIndex index);

public slots:
    void OnPressed(const QModelIndex& index);
    void OnRowsInserted(const QModelIndex& parent, int first, int last);
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);
    void OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnItemRightClicked(QModelIndex& index);
    void OnExpandStateChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The group row under a point of the pop-up's viewport, or an invalid index.
    QModelIndex GroupAt(const QPoint& at) const;

    void ShowOnly(const QString& text);
    void SelectNothing();
    QModelIndex Camera(int groupRow, int cameraRow) const;

    int m_nGroupRow = -1;
    int m_nCameraRow = -1;
    CTreeView* m_pTreeView;
    QAction* m_pExpandAll;
    QAction* m_pShrinkAll;
    // The group a double click opened: the release that ends the double click leaves it open.
    QPersistentModelIndex m_openedByDoubleClick;
};
