// The access-point picker: asks the device once for the access points it sees (through the call
// runner, behind the busy dialog) and lets the user take one.  Confirm needs a current row; the
// opener then takes Chosen().  It writes nothing to the device.  UI thread only.
#pragma once

#include "ui/configkit/DeviceRecords.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include "platform/Dudizavu/Dudizavu.h"

#include <memory>
#include <optional>

class CCallRunner;

namespace DizidUiForMac
{
class Ui_DlgWifiSelect;
}

class CWifiSelect : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CWifiSelect(QWidget* parent, tagConfigSdk sdk = tagConfigSdk::Device());
    ~CWifiSelect() override;

    void SetLoginId(int loginId) { m_loginId = loginId; }
    // Fetches the list and fills the table; a failed fetch leaves it empty and says so.
    void ShowWifiInfo();
    // The entry of the row taken by Confirm.
    const std::optional<DEZ_AP_INFO>& Chosen() const { return m_chosen; }

    DizidUiForMac::Ui_DlgWifiSelect& Form() const { return *m_pUi; }

public slots:
    void SlotSettings();

protected:
    // The window widens to the table's row, so that every column shows without scrolling sideways.
    void showEvent(QShowEvent* event) override;

private:
    void InitControls();
    void OnCurrentRowChanged();

    int m_loginId = -1;
    tagDEZ_AP_INFO_LIST m_apList{};
    std::optional<DEZ_AP_INFO> m_chosen;
    std::unique_ptr<DizidUiForMac::Ui_DlgWifiSelect> m_pUi;
    tagConfigSdk m_sdk;
    CCallRunner* m_pRunner;
};
