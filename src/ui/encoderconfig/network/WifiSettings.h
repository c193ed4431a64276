// The Wi-Fi settings dialog: edits copies of the device's Wi-Fi, work-mode and WPS records that
// the opener lends it and hands them back on acceptance (the opener writes them when its page is
// saved).  The device calls it makes itself (the picker's access-point list, the WPS PIN renewal
// and connection) go through the call runner.  The rules live in CWifiSettingsLogic; this class renders a
// tagWifiForm and reads one back.  UI thread only.
//
// Return, Enter and Select click Confirm (the frame's keys), which runs SlotSettings.
//
// Opener's order: SetLoginId, SetWorkModeReadResult, SetNetworkAbility, SetPinParam, SetWpsParam,
// SetWifiCfg, SetWorkModeCfg, ShowWifiInfo, exec; on 1 take WifiCfg, WorkModeCfg, WpsParam and
// WpsConnectParam back.
#pragma once

#include "ui/configkit/DeviceRecords.h"
#include "ui/encoderconfig/network/WifiSettingsLogic.h"
#include "ui/encoderconfig/network/WpsCalls.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <functional>
#include <memory>

class CCallRunner;
class QLineEdit;

namespace DizidUiForMac
{
class Ui_DlgWifiSettings;
}

class CWifiSettings : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CWifiSettings(QWidget* parent, tagConfigSdk sdk = tagConfigSdk::Device(),
                           tagWpsCalls wps = tagWpsCalls::Device());
    ~CWifiSettings() override;

    void SetLoginId(int loginId) { m_loginId = loginId; }
    // 0: the work mode was read; any other value hides the work-mode row and keeps the record.
    void SetWorkModeReadResult(int result) { m_workModeReadResult = result; }
    // Owned by the opener; never null while the dialog runs.
    void SetNetworkAbility(const Dizid::NetworkSetting* ability) { m_pNetworkAbility = ability; }
    void SetPinParam(const tagDEZ_PIN_PARAM& pin) { m_pinParam = pin; }
    void SetWpsParam(const tagDEZ_WPS_PARAM& wps) { m_wpsParam = wps; }
    void SetWifiCfg(const tagDEZ_WIFI_CFG& wifi) { m_wifiCfg = wifi; }
    void SetWorkModeCfg(const tagDEZ_WIFI_WORKMODE& workMode) { m_workModeCfg = workMode; }
    // Asked again before each WPS action: whether the user may configure the device (its
    // device-parameter right).  Without one every WPS action is refused.
    void SetDeviceRight(std::function<bool()> mayConfigure) { m_mayConfigure = std::move(mayConfigure); }

    const tagDEZ_WIFI_CFG& WifiCfg() const { return m_wifiCfg; }
    const tagDEZ_WIFI_WORKMODE& WorkModeCfg() const { return m_workModeCfg; }
    const tagDEZ_WPS_PARAM& WpsParam() const { return m_wpsParam; }
    const tagDEZ_WPS_CONNECT_PARAM_& WpsConnectParam() const { return m_wpsConnectParam; }

    // Records and capability to controls.
    void ShowWifiInfo();

    DizidUiForMac::Ui_DlgWifiSettings& Form() const { return *m_pUi; }

public slots:
    void SlotSettings();
    void SelectWIFI();
    void OnUpdatePinCode();
    void OnConnectWPSClick();

private:
    void InitControls();
    void ConnectControls();
    void InitNetworkMode();
    void InitSecurityControls();
    void InitWEPControls();
    void InitWPAPControls();
    void InitWPSControls();
    void SetRationControlsState(int mode);
    void EnableKeyEdit(int key);
    void SetUseDhcp(int index);
    void OnObtainStateChanged(int state);
    void OnWPSStateChanged(int state);
    void EnterEnterprise(int securityMode);
    void SetWPAEnterpriseControlsState(int method);
    void InitWPAEControls(int securityMode);
    void ShowForm(const tagWifiForm& form);
    void ShowSecurity(const tagWifiForm& form);
    void ShowEnterprise(const tagWifiForm& form);
    tagWifiForm ReadForm() const;
    void TakeWps();
    QWidget* FieldWidget(EWifiField field) const;
    QLineEdit* KeyEdit(int key) const;
    int SecurityModeChecked() const;
    bool MayConfigure();
    void FillConnectRequest(const QString& pin);

    int m_loginId = -1;
    tagDEZ_WIFI_CFG m_wifiCfg{};
    tagDEZ_WIFI_WORKMODE m_workModeCfg{};
    tagDEZ_PIN_PARAM m_pinParam{};
    tagDEZ_WPS_PARAM m_wpsParam{};
    tagDEZ_WPS_CONNECT_PARAM_ m_wpsConnectParam{};
    const Dizid::NetworkSetting* m_pNetworkAbility = nullptr;
    int m_workModeReadResult = -1;
    std::unique_ptr<DizidUiForMac::Ui_DlgWifiSettings> m_pUi;
    tagConfigSdk m_sdk;
    tagWpsCalls m_wps;
    std::function<bool()> m_mayConfigure;
    CCallRunner* m_pRunner;
    // The form as last shown from the records: ReadForm keeps what no control holds.
    tagWifiForm m_shown;
};
