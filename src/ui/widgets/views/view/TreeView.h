// CTableView as a tree: indented rows, root decoration, a click at the right end of the
// current row opens or closes it, and a check box change carries to the item's children and
// up to its parent (see OnDataChanged).
#pragma once

#include <QIcon>

#include "ui/widgets/views/view/TableView.h"

class CTreeView : public CTableView
{
    Q_OBJECT
public:
    explicit CTreeView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    // A row after `after` under the same parent, or after the last top-level row for an invalid
    // `after`; its column-0 index, invalid when refused.  A non-empty text or icon is applied.
    QModelIndex InsertRow(const QModelIndex& after, const QString& text = QString(), QIcon icon = QIcon());
    void RemoveRow(const QModelIndex& index);
    QModelIndex SelectedModeIndex() const;
    using CTableView::SetCheckState;
    using CTableView::SetText;
    void SetText(const QModelIndex& index, const QString& text);
    void SetCheckState(const QModelIndex& index, bool checked);
    // 0 no top-level row expanded (or no rows), 2 all, 1 some; 1 without a model.
    int GetExpandState() const;

public slots:
    // Checking an item checks its checkable descendants and makes its parent checked (all
    // siblings checked) or partially checked; unchecking unchecks the descendants and makes the
    // parent partially checked (a sibling still checked) or unchecked.  Each write re-enters
    // through dataChanged, which carries the step further up and down.
    void OnDataChanged(const QModelIndex& index);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QModelIndex CellUnder(const QModelIndex& index) const;
    void SetChildrenState(const QModelIndex& index, int state, bool onlyDiffering);
};
