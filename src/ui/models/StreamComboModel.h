// A flat list of the cameras of one group of a group tree for combo boxes, optionally led by an
// "All Camera" row (user role -1); every other row carries the camera's LSH in the user role.  It
// follows the chosen group's camera renames, insertions and removals.  The owner makes and
// deletes it.
//
// Threads: UI thread only.
#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStandardItemModel>

class CGroupModel;

class StreamComboModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit StreamComboModel(bool withAllRow, QObject* parent = nullptr);

    // The source must be a CGroupModel (or derived) and groupRow a top-level row of it, or
    // negative for "no group" (only the "All Camera" row stays and nothing is followed).  False,
    // with nothing changed, for another source or a missing group row.
    bool LoadStreamInfo(QAbstractItemModel* source, int groupRow);
    // The followed group's row in the source; -1 when none (also once the group is removed).
    int GroupRow() const;

public slots:
    void OnSourceDataChanged(const QModelIndex& indexTopLeft, const QModelIndex& indexBottomRight);
    void OnSourceRowsInserted(const QModelIndex& indexParent, int iStart, int iEnd);
    void OnSourceRowsRemoved(const QModelIndex& indexParent, int iStart, int iEnd);

private:
    int Offset() const { return m_bWithAllRow ? 1 : 0; }
    bool IsFollowedGroup(const QModelIndex& index) const;
    // Own row of the source's child row: the "All Camera" row plus the cameras above it.
    int OwnRow(int sourceRow) const;
    void InsertCameraRow(int ownRow, int sourceRow);

    const bool m_bWithAllRow;
    QPointer<CGroupModel> m_pSource;
    // Follows the group when the source moves it.
    QPersistentModelIndex m_group;
};
