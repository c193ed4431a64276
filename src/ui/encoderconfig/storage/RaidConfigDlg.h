// The RAID management dialog of one logged-in device: physical disks, arrays, virtual disks and
// the RAID adapter on four tabs.  It changes the device at once and opens the creation, one-key,
// spare, migration, rebuild and virtual-disk dialogs.  Each tab fetches its list again when it
// is shown.  Rescan and safe unplug report through SDK callbacks on the SDK's threads; those
// reach the dialog only through the call runner's registry, so a report after the dialog
// closed is dropped.  While a rescan, unplug or adapter upgrade runs, no way of closing (the
// close button, Confirm, Cancel, Return) ends the dialog.  UI thread only.
#pragma once

#include "ui/encoderconfig/storage/RaidConfig.h"
#include "ui/encoderconfig/storage/RaidSdk.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <functional>
#include <memory>
#include <vector>

class CCallRunner;
class QLabel;
class QTimer;

namespace Dizid
{
class RAID;
}

namespace DizidUiForMac
{
class Ui_CRaidConfigDlgClass;
}

class CRaidConfigDlg : public CBaseDialog, public CRaidConfig
{
    Q_OBJECT
public:
    enum Tab
    {
        PhysicalDiskTab = 0,
        ArrayTab = 1,
        VirtualDiskTab = 2,
        AdapterTab = 3
    };

    CRaidConfigDlg(int userID, QWidget* parent, tagRaidSdk sdk = tagRaidSdk::Device());
    ~CRaidConfigDlg() override;

    // The opener's capability (kept alive by it while the dialog runs) and the error of
    // fetching it; set before SetDeviceX86NVR.
    void SetRaidCapability(const Dizid::RAID* capability, unsigned int abilityError);
    void SetSupportRaidType(int mask) { m_iSupportRaidType = mask; }
    // Last: applies the capability to the controls.
    void SetDeviceX86NVR(bool x86);

    const DizidUiForMac::Ui_CRaidConfigDlgClass& Ui() const { return *m_pUi; }
    bool IsBusy() const;

signals:
    void RescanInfo(long dwState);
    void UnplugSavelyInfo(long dwState);

public slots:
    void OnClose();
    void OnTabWidgetChanged(int iTabIndex);
    void OnQuickConfigClick();
    void OnCreateArrayClick();
    void OnSetSpareClick();
    void OnRescan();
    void OnRescanInfo(long dwState);
    void OnUnplugSavely();
    void OnUnplugSavelyInfo(long dwState);
    void OnDeleteArray();
    void OnRebuildArray();
    void OnMigrateArray();
    void OnCreateVirtualDisk();
    void OnFixVirtualDisk();
    void OnDeleteVirtualDisk();
    void OnAutoRebuildStateChanged();
    void OnUpgradeClick();
    void OnUpgradeTimer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void RescanCallback(int handle, unsigned int state, void* user);
    static void UnplugSavelyCallback(int handle, unsigned int state, void* user);
    // Sends a callback's state to the dialog of the runner handle in user, if it is open.
    static void DeliverState(void* user, bool rescan, unsigned int state);

    void SetUpTables();
    void ConnectControls();
    void SetRaidAbility();
    void OnConfirmOrCancel(bool confirm);
    // A device call under the busy dialog; false when it failed or was cancelled, with the
    // SDK's error text in *error after a failure.
    bool Call(const std::function<bool()>& call, QString* error);
    bool Fetch(const std::function<bool()>& call, const QString& message);
    bool GetPhysicalDiskInfo(tagDEZ_PHY_DISK_LIST& list);
    bool GetArrayInfo(tagDEZ_ARRAY_LIST& list);
    bool GetVirtualDiskInfo(tagDEZ_VD_LIST& list);
    bool GetArrayAllocInfo(int arrayNumber, tagDEZ_ARRAY_SPACE_ALLOC_INFO& info);
    bool GetAdapterInfo(tagDEZ_RAID_ADAPTER_INFO& adapter);
    void ReportChange(bool ok, const QString& error, const QString& success, const QString& failure);
    // An outcome, said in the dialog's result line and as a notice the status line shows.
    void Say(const QString& text, bool withEvent);
    // An action starts: the last result, in the line and in the status line, is not its own.
    void BeginAction();
    // True with the right to configure the device; else says so.
    bool MayConfigure();

    void ShowPhysicalDiskTab();
    void UpdatePhysicalDiskInfo();
    void UpdatePhysicalDiskSelectInfo();
    int GetPhysicalDiskSelectIndex() const;
    void ShowArrayTab();
    void UpdateArrayInfo();
    void UpdateArraySelectInfo();
    int GetArraySelectIndex() const;
    void ShowVirtualDiskTab();
    void UpdateVirtualDiskInfo();
    void UpdateVirtualDiskSelectInfo();
    int GetVirtualDiskSelectIndex() const;
    void ShowAdapterTab();
    void UpdateAdapterInfo();
    void ClearAdapterInfo();
    void SetCurrentPageEnabled(bool enabled);
    void EndUpgrade();
    void OfferReboot();
    void SetUpgradeRunning(bool running);
    // While an array or virtual disk shown runs a task (rebuild, initialisation, migration), its
    // tab reads its list again now and then, so the percent moves without a tab change.
    void WatchTasks();
    void FitToTables();
    void OnTaskTimer();

    std::unique_ptr<DizidUiForMac::Ui_CRaidConfigDlgClass> m_pUi;
    const Dizid::RAID* m_pRaidAbility = nullptr;
    unsigned int m_uAbilityError = 0;
    int m_iUserID;
    int m_iSupportRaidType = 0;
    tagDEZ_PHY_DISK_LIST m_phyDiskList{};
    tagDEZ_ARRAY_LIST m_arrayList{};
    tagDEZ_VD_LIST m_vdList{};
    tagDEZ_RAID_ADAPTER_INFO m_adapterInfo{};
    bool m_bX86NVR = false;
    int m_lUpgradeHandle = -1;
    QTimer* m_pUpgradeTimer;
    QLabel* m_pResultLabel = nullptr;
    QTimer* m_pTaskTimer;
    bool m_bTaskFetching = false;
    int m_nWidestTable = 0;
    bool m_bFitted = false;
    bool m_bPolling = false;
    std::vector<int> m_raidModes;
    bool m_bRescanning = false;
    bool m_bUnplugging = false;
    tagRaidSdk m_sdk;
    CCallRunner* m_pRunner;
};
