// What the device and NVR pages share: the device page's form over a filter proxy of a shared
// list model, the search (a fixed string in the nick name, any letter case), the IP sort key and
// the current-row rules.  UI thread.
#pragma once

#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/Public/Handle.h"
#include "ui/shell/window/pages/BaseFrame.h"

#include <QItemSelection>
#include <QList>

namespace DizidUiForMac
{
class Ui_CDeviceManageClass;
}
class QAbstractItemModel;
class QSortFilterProxyModel;

class CManageFrame : public CBaseFrame
{
    Q_OBJECT
public:
    // The list's address column, shown only to a user who may manage the devices or NVRs.
    static constexpr int kAddressColumn = 1;
    ~CManageFrame() override;
    DizidUiForMac::Ui_CDeviceManageClass& Form() { return *m_pForm; }
    QSortFilterProxyModel* Proxy() const { return m_pProxy; }

public slots:
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

protected:
    // Builds the form and shows source through the proxy.
    CManageFrame(QWidget* parent, QAbstractItemModel* source);
    // Initial button states: Modify, Remove and Config disabled; proxy row 0 current.
    void InitFrame();
    // The selected rows as source rows, last first.
    QList<int> SelectedSourceRowsDescending() const;
    int SelectedRowCount() const;
    void SetCurrentProxyRow(int row);
    void SetLastRowCurrent();
    // After a removal: the row above a single removed row, else row 0.
    void SetCurrentAfterRemove(const QList<int>& selectedProxyRows);
    QList<int> SelectedProxyRows() const;
    int CurrentSourceRow() const;

    DizidUiForMac::Ui_CDeviceManageClass* m_pForm;
    QSortFilterProxyModel* m_pProxy;

private slots:
    void OnSearchDev(const QString& text);
    void OnSortTable(int iColumn, Qt::SortOrder order);
};
