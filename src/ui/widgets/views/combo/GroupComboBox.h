// Chooses one camera from the camera-group tree: groups are the top-level rows of the group
// model, cameras their children.  The combo box shows the chosen camera's name as its only
// item and follows the model as groups and cameras are added, removed or renamed.  A pending
// group (a group row with no camera) takes the first camera added to it.
#pragma once

#include "ui/widgets/views/combo/LocationComboBox.h"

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

private:
    void ShowOnly(const QString& text);
    void SelectNothing();
    QModelIndex Camera(int groupRow, int cameraRow) const;

    int m_nGroupRow = -1;
    int m_nCameraRow = -1;
    CTreeView* m_pTreeView;
    QAction* m_pExpandAll;
    QAction* m_pShrinkAll;
};
