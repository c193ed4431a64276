// The dialog that adds one NVR, changes an NVR's connection settings or adds several discovered
// NVRs, on the device dialog's form.  As the device dialog: everything checked first; a refusal of
// the NVR manager, a device that is not an NVR or an NVR already registered leaves nothing stored
// and the dialog open with the reason; a failed change logs the NVR in again.  UI thread.
#pragma once

#include "module/InfoMgr/NVRMgr/NVR/NVR.h"
#include "module/Public/Handle.h"
#include "ui/devices/logic/DeviceFormCheck.h"
#include "ui/pdisc/QtPdisc/PdiscRecords.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QList>

namespace DizidUiForMac
{
class Ui_AddDVRWidgetClass;
}

class CAddNvrDialog : public CBaseDialog
{
    Q_OBJECT
public:
    CAddNvrDialog(const Dizid::CHandle<Dizid::CNVR>& nvr, QWidget* parent);
    ~CAddNvrDialog() override;
    void ShowIPAndPort(const QString& address, const QString& port);
    void SetBatchMode();
    void SetBatchDevData(const QList<UiPDISC_DEVICE_INFO>& list) { m_listBatch = list; }
    bool IsBatchAddMode() const { return m_bBatch; }
    DizidUiForMac::Ui_AddDVRWidgetClass& Form() { return *m_pForm; }

protected slots:
    void DomainStateChanged(int state);
    void OnAddNVR();
    void OnModifyNVR();
    void PdiscSearch();
    void OnBatchAddNVR();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool CheckForm(const qDizid::tagDeviceForm& form, bool modifying);
    Dizid::CHandle<Dizid::CNVR> CreateNVR(const qDizid::tagDeviceForm& form) const;
    bool ModifyNVR(const qDizid::tagDeviceForm& form, const std::string& password);
    void FillFromNVR();
    void ConnectConfirm(void (CAddNvrDialog::*slot)());

    DizidUiForMac::Ui_AddDVRWidgetClass* m_pForm;
    Dizid::CHandle<Dizid::CNVR> m_hNVR;
    // The form as filled from the stored connection, for the password rule of a modify.
    qDizid::tagDeviceForm m_storedForm;
    bool m_bBatch = false;
    QList<UiPDISC_DEVICE_INFO> m_listBatch;
};
