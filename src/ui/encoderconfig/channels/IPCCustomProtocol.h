// The dialog that edits the sixteen custom stream protocols of an encoding device, one at a
// time: a protocol is checked and stored when the user leaves it and on Confirm, and a protocol
// that fails keeps the user on it.  It edits the opener's copy of the sixteen records, taken
// back when exec() returns 1.  UI thread.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Dudizavu/DudizavuConfig.h"
#include "ui/encoderconfig/channels/CustomProtocolLogic.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <functional>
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

    void ShowCustomProInfo();
    void ShowCustomPro(int index);
    // Checks the shown fields and stores them into record `index`; false (nothing stored)
    // after showing the warning.
    bool SaveCustomPro(int index);

    DEZ_CUSTOM_PROTOCAL m_struCustomPro[Dizid::CCustomProtocolLogic::s_nProtocols]{};
    // Shows a refusal; a modal warning box unless replaced.
    std::function<void(const QString&)> m_showWarning;

protected slots:
    void InitialControls();
    void OnSlotSettings();
    void OnCustomProChanged(int iIndex);
    void OnEnableSubStream(int iState);

private:
    Dizid::tagProtocolForm Form() const;

    std::unique_ptr<DizidUiForMac::Ui_CIPCCustomProtocol> m_pUi;
    int m_iCurrentIndex = 0;
};
