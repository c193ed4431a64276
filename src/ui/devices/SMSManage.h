// The stream media server page (view type StreamMediaServer): the shared server list (model 8) with Add,
// Modify, Remove and Config; right StreamMediaServerManagement for every action.  Works without a parent
// inside another dialog; emits ConfigFinished() after an accepted configuration.  UI thread.
#pragma once

#include "ui/shell/window/pages/BaseFrame.h"

#include <QItemSelection>

namespace DizidUiForMac
{
class Ui_CSMSManageClass;
}
class QSortFilterProxyModel;
class SMSModel;

class CSMSManage : public CBaseFrame
{
    Q_OBJECT
public:
    explicit CSMSManage(QWidget* parent = nullptr);
    ~CSMSManage() override;
    int GetType() override { return qDizid::struFrameTypeData::StreamMediaServer; }
    void OnUpdate() override;
    DizidUiForMac::Ui_CSMSManageClass& Form() { return *m_pForm; }
    QSortFilterProxyModel* Proxy() const { return m_pProxy; }
    // Model 8, made by the registry or, on first use, here.
    static SMSModel* SharedModel();

signals:
    void ConfigFinished();

public slots:
    void on_m_pAddBtn_clicked();
    void on_m_pRemoveBtn_clicked();
    void on_m_pModifyBtn_clicked();
    void on_m_pConfigBtn_clicked();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);

private slots:
    void OnSearchDev(const QString& text);
    void OnSortTable(int iColumn, Qt::SortOrder order);

private:
    QList<int> SelectedProxyRows() const;
    int CurrentSourceRow() const;
    void SetCurrentProxyRow(int row);

    DizidUiForMac::Ui_CSMSManageClass* m_pForm;
    QSortFilterProxyModel* m_pProxy;
};
