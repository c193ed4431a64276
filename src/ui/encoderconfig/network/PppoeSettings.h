// The PPPoE dialog: edits a copy of the PPPoE block of the device's network record that the
// opener lends it and hands it back on acceptance (CPppoeSettingsLogic::Place puts it into the
// right record).  Its fields are rows of a field table on a record copy of the block, so
// "changed" is the block's bytes differing.  Never talks to the device.  UI thread only.
//
// Opener's order: SetPppoeCfg, ShowPPPOEInfo(automatic addressing), exec; on 1 take PppoeCfg
// back.  Return, Enter and Select click Confirm (the frame's keys).
#pragma once

#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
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

    void SetPppoeCfg(const DEZ_PPPOECFG& pppoe) { m_copy.SetLoaded(&pppoe, sizeof pppoe); }
    const DEZ_PPPOECFG& PppoeCfg() const { return m_copy.Working<DEZ_PPPOECFG>(); }
    // The block as stored by the last Confirm differs from the one lent.
    bool IsChanged() const { return m_copy.IsDirty(); }
    // automaticAddressing: the opener obtains its addresses automatically; the switch is then fixed.
    void ShowPPPOEInfo(bool automaticAddressing);
    void ShowAllState(bool enabled);

    DizidUiForMac::Ui_DlgPPPOESettings& Form() const { return *m_pUi; }

public slots:
    void SlotSettings();

private:
    tagPppoeForm ReadForm() const;

    std::unique_ptr<DizidUiForMac::Ui_DlgPPPOESettings> m_pUi;
    CRecordCopy m_copy{{0, 0, 0, tr("PPPOE Settings")}, sizeof(DEZ_PPPOECFG)};
    CFieldTable m_fields;
};
