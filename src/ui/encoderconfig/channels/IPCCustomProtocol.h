// The dialog that edits the sixteen custom stream protocols of an encoding device, one at a
// time: a protocol is checked and stored when the user leaves it and on Confirm, and a protocol
// that fails keeps the user on it, its record as it was, the refusal shown at its field.  Its
// fields are rows of a field table on a record copy of the sixteen records the opener lends it
// (bound to the protocol shown), so fields left as shown store the bytes they were read from.
// Never talks to the device.  UI thread.
//
// Opener's order: SetCustomPros, ShowCustomProInfo, exec; on 1 take CustomPros back.
#pragma once

#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
#include "ui/encoderconfig/channels/CustomProtocolLogic.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

namespace DizidUiForMac
{
class Ui_CIPCCustomProtocol;
}

class CIPCCustomProtocol : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CIPCCustomProtocol(QWidget* parent);
    ~CIPCCustomProtocol() override;

    void SetCustomPros(const Dizid::tagCustomProtocols& protocols)
    {
        m_copy.SetLoaded(&protocols, sizeof protocols);
    }
    const Dizid::tagCustomProtocols& CustomPros() const
    {
        return m_copy.Working<Dizid::tagCustomProtocols>();
    }
    // The records differ from the ones lent.
    bool IsChanged() const { return m_copy.IsDirty(); }

    void ShowCustomProInfo();
    void ShowCustomPro(int index);
    // Checks the shown fields and stores them into record `index`; false (the record as it was)
    // after showing the refusal at its field.
    bool SaveCustomPro(int index);

protected slots:
    void InitialControls();
    void OnSlotSettings();
    void OnCustomProChanged(int iIndex);
    void OnEnableSubStream(int iState);

private:
    void AddFields();
    Dizid::tagProtocolForm ReadForm() const;

    std::unique_ptr<DizidUiForMac::Ui_CIPCCustomProtocol> m_pUi;
    CRecordCopy m_copy{{0, 0, 0, tr("Custom Protocol Manage")}, sizeof(Dizid::tagCustomProtocols)};
    CFieldTable m_fields;
    // The protocol shown, the one the rows load and store.
    int m_iCurrentIndex = 0;
};
