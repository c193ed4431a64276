// The dialog that adds one encoding device (add mode), changes a device's connection settings
// (modify mode) or adds several discovered devices in one run (batch mode).  Everything is checked
// before anything is stored; a device the core refuses, or that answers as the wrong kind or with
// a serial number already registered, leaves nothing stored and the dialog open with the reason.
// A modify that fails logs the device in again as before.  Log-ins run behind the busy dialog.
// Passwords are never shown: in modify mode an empty password keeps the stored one.  UI thread.
#pragma once

#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/Public/Handle.h"
#include "ui/devices/AddDeviceDialogBase.h"

class CAddDvrDialog : public CAddDeviceDialogBase
{
    Q_OBJECT
public:
    CAddDvrDialog(const Dizid::CHandle<Dizid::CDevice>& device, QWidget* parent);

    void SetBatchMode() override;
    bool IsImportToGroup() const;
    unsigned int GetDeviceLsh() const { return m_uDeviceLsh; }
    // The dynamic-DNS server's host name put into the address field (setting "DIZID_DDNS_HOST").
    static QString DdnsServerHost();

protected slots:
    void DomainStateChanged(int state);
    void OnPrivateDomainChanged(bool bchecked);
    void OnAddDVR();
    void OnModifyDVR();
    void OnPdiscSearch();
    void OnBatchAddDVR();

private:
    qDizid::tagDeviceForm ReadForm() const;
    bool CheckForm(const qDizid::tagDeviceForm& form, bool modifying);
    Dizid::CHandle<Dizid::CDevice> CreateDevice(const qDizid::tagDeviceForm& form) const;
    bool ModifyDevice(const qDizid::tagDeviceForm& form, const std::string& password);
    bool RefuseModifyInUse();
    void FillFromDevice();

    Dizid::CHandle<Dizid::CDevice> m_hDevice;
    unsigned int m_uDeviceLsh = 0;
};
