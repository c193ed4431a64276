// The LAN discovery dialog: lists the devices that answer discovery, shows one in the panel on the
// right (network change, default-password restore) and hands the picked, not yet registered ones
// to its caller in m_selectedDevList.  Rows and records are keyed by serial number: a repeated
// announcement refreshes its row, an offline report removes exactly that device.
//
// Threads: the discovery library reports on its own thread through PdiscDataCallBack, which only
// posts a CPdiscEvent; everything else runs on the UI thread.  Discovery stops on finished(), so no
// report reaches a destroyed dialog.
#pragma once

#include "ui/pdisc/QtPdisc/PdiscRecords.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QList>
#include <QStandardItemModel>
#include <functional>

namespace DizidUiForMac
{
class Ui_PdiscClassUi;
}
class QAbstractItemModel;

class QtPdiscItemModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum Column
    {
        ColId,
        ColAdded,
        ColType,
        ColIp,
        ColPort,
        ColSerial,
        ColStartTime,
        ColumnCount
    };
    explicit QtPdiscItemModel(QObject* parent);
    ~QtPdiscItemModel() override;
};

class QtPdisc : public CBaseDialog
{
    Q_OBJECT
public:
    enum Filter
    {
        FilterNone = 0,
        FilterEncoder = 1,
        FilterNvr = 2,
        FilterExcludedKinds = 3,
    };
    QtPdisc(Filter filter, QWidget* parent);
    ~QtPdisc() override;

    // The picked devices of the last confirmed "Select Device", highest row first.
    QList<UiPDISC_DEVICE_INFO> m_selectedDevList;

    // For tests and the page: the table's model and a record by serial number.
    QStandardItemModel* TableModel() const { return m_pItemModel; }
    bool GetPdiscDeviceInfo(UiPDISC_DEVICE_INFO& info, const QString& serial) const;
    int RecordCount() const { return m_strDeviList.size(); }
    // Whether discovery started.
    bool IsDiscovering() const { return m_bStarted; }

signals:
    void CancleBtn_Clicked();
    void SelectDevBtn_Clicked();

protected:
    void customEvent(QEvent* event) override;

private slots:
    void OnDeviceTableClicked(const QModelIndex& index);
    void OnModifyNetPara();
    void OnDefaultPassword();
    void OnManualUpdate();
    void OnCancel();
    void OnSelectDev();
    void OnDeviceOnline(const UiPDISC_DEVICE_INFO& dev_info);
    void OnDeviceOffline(QString strDeviceID);
    void OnDeviceUpdate(const UiPDISC_DEVICE_INFO& dev_info);
    void SortTable(int iIndex);
    void OnStopPdisc();

private:
    bool NeedFilter(unsigned int type) const;
    bool DeviceIsAdded(const QString& serial) const;
    int RowOfSerial(const QString& serial) const;
    int RecordOfSerial(const QString& serial) const;
    void UpdateDeviceTable(int row, const UiPDISC_DEVICE_INFO& info, bool askAdded);
    void DeviceTableClicked(int row);
    void EnableRightInfo(bool enable);
    void ModifyEnable();
    void ModifyDisable();
    void SetChangeControlsEnabled(bool enabled);
    void Renumber();
    void InitialUI();
    void ShowTip(QWidget* field, const QString& text);
    // A discovery library call that waits on the device; true when it answered 1.
    bool DeviceCall(const std::function<int()>& call);
    QList<int> SelectedRows() const;

    DizidUiForMac::Ui_PdiscClassUi* ui;
    QtPdiscItemModel* m_pItemModel = nullptr;
    QList<UiPDISC_DEVICE_INFO> m_strDeviList;
    QAbstractItemModel* m_pDeviceModel = nullptr;
    QAbstractItemModel* m_pNvrModel = nullptr;
    Filter m_eFilter;
    bool m_bStarted = false;
};
