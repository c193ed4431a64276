// What the device and the NVR dialogs share on their one form (ui_AddDVRWidget): the form itself,
// the address shown from a discovery, the confirm key and button bound to the mode (add, modify,
// batch), the discovery that fills the form or turns to batch mode, and the refusal of a form
// check shown at its field.  UI thread.
#pragma once

#include "ui/devices/logic/DeviceFormCheck.h"
#include "ui/pdisc/QtPdisc/PdiscRecords.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <QList>

#include <functional>
#include <string>

namespace DizidUiForMac
{
class Ui_AddDVRWidgetClass;
}

class CAddDeviceDialogBase : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CAddDeviceDialogBase(QWidget* parent);
    ~CAddDeviceDialogBase() override;

    void ShowIPAndPort(const QString& address, const QString& port);
    void SetBatchDevData(const QList<UiPDISC_DEVICE_INFO>& list) { m_listBatch = list; }
    bool IsBatchAddMode() const { return m_bBatch; }
    DizidUiForMac::Ui_AddDVRWidgetClass& Form() { return *m_pForm; }

protected:
    // Return or Enter confirms as the confirm button does in the mode bound last.
    void keyPressEvent(QKeyEvent* event) override;
    // The confirm button (and key) run confirm from now on.
    void ConnectConfirm(std::function<void()> confirm);
    // The discovery of devices that filter lets through: one picked fills the form (its port, or
    // defaultPort when it gives none); several turn an add into batch mode (SetBatchMode).
    void PickDiscovered(int filter, const QString& defaultPort, bool adding);
    virtual void SetBatchMode() = 0;
    // The form with the kind's rules (the stored form added when modifying); a refusal is shown
    // at its field and false returned.
    bool PassesCheck(const qDizid::tagDeviceForm& form, qDizid::tagDeviceFormRules rules, bool modifying,
                     bool focusRefusedPort = true);
    // The form's texts in the client's local code page, and back.
    static std::string Local(const QString& text);
    static QString FromLocal(const char* text);
    // Told after the name of a target that was added but could not be logged in.
    static QString NotLoggedInText();

    DizidUiForMac::Ui_AddDVRWidgetClass* m_pForm;
    // The form as filled from the stored connection, for the password rule of a modify.
    qDizid::tagDeviceForm m_storedForm;
    bool m_bBatch = false;
    QList<UiPDISC_DEVICE_INFO> m_listBatch;

private:
    std::function<void()> m_confirm;
};
