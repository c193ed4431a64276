// A flat list of the NVRs of the NVR list model for combo boxes: one row per NVR with its name,
// following the source's renames, insertions and removals.  The owner makes and deletes it.
//
// Threads: UI thread only.
#pragma once

#include <QPointer>
#include <QStandardItemModel>

class NVRModel;

class CNVRComboBoxModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit CNVRComboBoxModel(QObject* parent = nullptr);

    // The source must be an NVRModel; false for anything else, and then nothing changes.
    bool LoadNVRModel(QAbstractItemModel* source);

public slots:
    void OnSourceDataChanged(const QModelIndex& indexTopLeft, const QModelIndex& indexBottomRight);
    void OnSourceRowsInserted(const QModelIndex& indexParent, int iStart, int iEnd);
    void OnSourceRowsRemoved(const QModelIndex& indexParent, int iStart, int iEnd);

private:
    // A row with the name of the source's NVR at sourceRow, made at ownRow; false (and a trace)
    // when the NVR cannot be read.
    bool InsertNVRRow(int sourceRow, int ownRow);

    QPointer<NVRModel> m_pSource;
};
