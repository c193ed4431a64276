// The item model inside every CTableView and CTreeView: a tree of CTreeViewItem.
// Kept behaviours callers rely on: the edit role is stored as the display role; setData
// always announces a change, even of an equal value; index() answers for any column of an
// existing row (hasIndex() tells whether the column exists); a parent in a column other
// than 0 has no children to index(); removing the last column removes every row.
// UI thread only.
#pragma once

#include <QAbstractItemModel>
#include <QPointer>

#include "ui/widgets/views/model/TreeViewItem.h"

class QTreeView;

class CTreeViewModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    // The view (also the QObject parent, may be null) expands rows as they are inserted.
    explicit CTreeViewModel(QTreeView* view);
    ~CTreeViewModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    bool insertColumns(int position, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int position, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertRows(int position, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int position, int count, const QModelIndex& parent = QModelIndex()) override;

    // One prepared item as row `row` under `parent`; the model takes it.
    bool insertRow(CTreeViewItem* item, int row, const QModelIndex& parent = QModelIndex());
    // Prepared items from `row` on, in one announced insertion; the model takes them.
    bool insertRows(int row, const QList<CTreeViewItem*>& items, const QModelIndex& parent = QModelIndex());
    // Prepared items after the last top-level row in one model reset: a view lays itself out
    // once for thousands of rows instead of once per insertion.  The model takes them.
    void AppendInOneReset(const QList<CTreeViewItem*>& items);

    // The root for an invalid index.
    CTreeViewItem* GetItem(const QModelIndex& index) const;
    // Removes every row; columns, labels and header check states stay.
    void Clear();

private:
    void ExpandRow(int row, const QModelIndex& parent);

    CTreeViewItem* m_pRoot;
    QPointer<QTreeView> m_pView;
};
