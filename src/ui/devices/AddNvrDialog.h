// The dialog that adds one NVR, changes an NVR's connection settings or adds several discovered
// NVRs, on the device dialog's form.  As the device dialog: everything checked first; a refusal of
// the NVR manager, a device that is not an NVR or an NVR already registered leaves nothing stored
// and the dialog open with the reason; a failed change logs the NVR in again.  UI thread.
#pragma once

#include "module/InfoMgr/NVRMgr/NVR/NVR.h"
#include "module/Public/Handle.h"
#include "ui/devices/AddDeviceDialogBase.h"

class CAddNvrDialog : public CAddDeviceDialogBase
{
    Q_OBJECT
public:
    CAddNvrDialog(const Dizid::CHandle<Dizid::CNVR>& nvr, QWidget* parent);
    void SetBatchMode() override;

protected slots:
    void DomainStateChanged(int state);
    void OnAddNVR();
    void OnModifyNVR();
    void PdiscSearch();
    void OnBatchAddNVR();

private:
    bool CheckForm(const qDizid::tagDeviceForm& form, bool modifying);
    Dizid::CHandle<Dizid::CNVR> CreateNVR(const qDizid::tagDeviceForm& form) const;
    bool ModifyNVR(const qDizid::tagDeviceForm& form, const std::string& password);
    void FillFromNVR();

    Dizid::CHandle<Dizid::CNVR> m_hNVR;
};
