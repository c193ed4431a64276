// The UPnP dialog: edits a copy of the device's UPnP record and shows a copy of its port-mapping
// state, both lent by the opener; the record goes back on acceptance (the opener writes it when
// its page is saved), the state as it came.  Never talks to the device.  UI thread only.
//
// Opener's order: SetNatCfg, SetNatState, ShowUPnPInfo, exec; on 1 take NatCfg back.  Return,
// Enter and Select click Confirm (the frame's keys).
#pragma once

#include "ui/encoderconfig/network/UpnpSettingsLogic.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

namespace DizidUiForMac
{
class Ui_UPnPSettings;
}

class UPnPSettings : public CBaseDialog
{
    Q_OBJECT
public:
    explicit UPnPSettings(QWidget* parent);
    ~UPnPSettings() override;

    void SetNatCfg(const tagDEZ_NAT_CFG& nat) { m_natCfg = nat; }
    void SetNatState(const DEZ_UPNP_NAT_STATE& state) { m_natState = state; }
    const tagDEZ_NAT_CFG& NatCfg() const { return m_natCfg; }
    const DEZ_UPNP_NAT_STATE& NatState() const { return m_natState; }
    void ShowUPnPInfo();

    DizidUiForMac::Ui_UPnPSettings& Form() const { return *m_pUi; }

public slots:
    void OnSlotSettings();

private:
    void InitialControls();
    void OnShowUPnPState();

    tagDEZ_NAT_CFG m_natCfg{};
    DEZ_UPNP_NAT_STATE m_natState{};
    std::unique_ptr<DizidUiForMac::Ui_UPnPSettings> m_pUi;
};
