// The PPPoE dialog: edits a copy of the PPPoE block of the device's network record that the
// opener lends it and hands it back on acceptance (CPppoeSettingsLogic::Place puts it into the
// right record).  Never talks to the device.  UI thread only.
//
// Opener's order: SetPppoeCfg, ShowPPPOEInfo(automatic addressing), exec; on 1 take PppoeCfg
// back.  Return, Enter and Select click Confirm (the frame's keys).
#pragma once

#include "ui/encoderconfig/network/PppoeSettingsLogic.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <memory>

namespace DizidUiForMac
{
class Ui_DlgPPPOESettings;
}

class CPPPOESettings : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CPPPOESettings(QWidget* parent);
    ~CPPPOESettings() override;

    void SetPppoeCfg(const DEZ_PPPOECFG& pppoe) { m_pppoeCfg = pppoe; }
    const DEZ_PPPOECFG& PppoeCfg() const { return m_pppoeCfg; }
    // automaticAddressing: the opener obtains its addresses automatically; the switch is then fixed.
    void ShowPPPOEInfo(bool automaticAddressing);
    void ShowAllState(bool enabled);

    DizidUiForMac::Ui_DlgPPPOESettings& Form() const { return *m_pUi; }

public slots:
    void SlotSettings();

private:
    DEZ_PPPOECFG m_pppoeCfg{};
    std::unique_ptr<DizidUiForMac::Ui_DlgPPPOESettings> m_pUi;
};
