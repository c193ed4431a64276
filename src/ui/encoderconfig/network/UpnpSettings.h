// The UPnP dialog: edits a copy of the device's UPnP record and shows a copy of its port-mapping
// state, both lent by the opener; the record goes back on acceptance (the opener writes it when
// its page is saved), the state as it came.  The record is a record copy ("changed" is its bytes
// differing) loaded and stored as one field-table row through CUpnpSettingsLogic (its ports are
// written only while UPnP is on).  Never talks to the device.  UI thread only.
//
// Opener's order: SetNatCfg, SetNatState, SetDevicePorts, ShowUPnPInfo, exec; on 1 take NatCfg
// back.  Return, Enter and Select click Confirm (the frame's keys).
#pragma once

#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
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

    void SetNatCfg(const tagDEZ_NAT_CFG& nat) { m_copy.SetLoaded(&nat, sizeof nat); }
    void SetNatState(const DEZ_UPNP_NAT_STATE& state) { m_natState = state; }
    void SetDevicePorts(const tagUpnpPorts& ports) { m_devicePorts = ports; }
    const tagDEZ_NAT_CFG& NatCfg() const { return m_copy.Working<tagDEZ_NAT_CFG>(); }
    // The record as stored by the last Confirm differs from the one lent.
    bool IsChanged() const { return m_copy.IsDirty(); }
    const DEZ_UPNP_NAT_STATE& NatState() const { return m_natState; }
    void ShowUPnPInfo();

    DizidUiForMac::Ui_UPnPSettings& Form() const { return *m_pUi; }

public slots:
    void OnSlotSettings();

private:
    void InitialControls();
    void OnShowUPnPState();
    tagUpnpForm ReadForm() const;

    DEZ_UPNP_NAT_STATE m_natState{};
    tagUpnpPorts m_devicePorts;
    std::unique_ptr<DizidUiForMac::Ui_UPnPSettings> m_pUi;
    CRecordCopy m_copy{{0, 0, 0, tr("UPnP")}, sizeof(tagDEZ_NAT_CFG)};
    CFieldTable m_fields;
};
