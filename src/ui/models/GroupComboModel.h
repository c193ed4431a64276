// A flat list of the groups of a group tree for combo boxes, optionally led by an "All Group" row
// (user role -1); every other row carries the group's LSH in the user role.  It follows the
// source's renames, insertions and removals.  The owner (a page) makes and deletes it.
//
// Threads: UI thread only.
#pragma once

#include <QPointer>
#include <QStandardItemModel>

class CGroupModel;

class GroupComboModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit GroupComboModel(bool withAllRow, QObject* parent = nullptr);

    // The source must be a CGroupModel (or derived); false for anything else, and then nothing
    // changes.  Rebuilds the rows below the "All Group" row and follows the new source only.
    bool LoadGroupModel(QAbstractItemModel* source);

public slots:
    void OnSourceDataChanged(const QModelIndex& indexTopLeft, const QModelIndex& indexBottomRight);
    void OnSourceRowsInserted(const QModelIndex& indexParent, int iStart, int iEnd);
    void OnSourceRowsRemoved(const QModelIndex& indexParent, int iStart, int iEnd);

private:
    int Offset() const { return m_bWithAllRow ? 1 : 0; }
    void InsertGroupRow(int sourceRow);

    const bool m_bWithAllRow;
    QPointer<CGroupModel> m_pSource;
};
