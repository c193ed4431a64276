// The device filter of the camera import page: row 0 "All", then one row per row of the shared
// device list (registry model 0) showing the device's name, kept in step with it.
//
// Threads: UI thread only (the device list changes its rows there).
#pragma once

#include <QPointer>
#include <QStandardItemModel>

class CImportComboBoxModel : public QStandardItemModel
{
    Q_OBJECT
public:
    CImportComboBoxModel();

    // Mirrors the device list (a DeviceModel); false for a null model.  Detaches from the list
    // given before.
    bool LoadDeviceModel(QAbstractItemModel* model);

public slots:
    void dataChanged(const QModelIndex& indexTopLeft, const QModelIndex& indexBottomRight);
    void rowsInserted(const QModelIndex& indexParent, int iStart, int iEnd);
    void rowsRemoved(const QModelIndex& indexParent, int iStart, int iEnd);

private:
    // The device name of a row of the list; false when the row cannot be read.
    bool ReadName(int row, QString& name) const;
    void Detach();

    QPointer<QAbstractItemModel> m_pSourceModel;
};
