// The Wi-Fi settings dialog: edits copies of the device's Wi-Fi, work-mode and WPS records that
// the opener lends it and hands them back on acceptance (the opener writes them when its page is
// saved).  The Wi-Fi and work-mode records are record copies ("changed" is their bytes differing)
// behind a field table; its controls follow the capability at each showing, so the form is loaded
// and stored as one row, and the checks' chain shows a refusal at its field, on its tab.  The device calls it
// makes itself (the picker's access-point list, the WPS PIN renewal and connection, the three certificate
// uploads) go through the call runner.
//
// Certificate uploads: each of the three slots (CA certificate, user certificate, private key) is
// idle (handle -1) or running (its button reads "Stop", its state polled every 500 ms off the UI
// thread).  Every handle is released, also after an upload ended by its state; closing the dialog
// stops and releases the running ones.  While one runs, Confirm does nothing.  The rules live in
// CWifiSettingsLogic; this class renders a tagWifiForm and reads one back.  UI thread only.
//
// Return, Enter and Select click Confirm (the frame's keys), which runs SlotSettings.
//
// Opener's order: SetLoginId, SetWorkModeReadResult, SetNetworkAbility, SetPinParam, SetWpsParam,
// SetWifiCfg, SetWorkModeCfg, ShowWifiInfo, exec; on 1 take WifiCfg, WorkModeCfg, WpsParam and
// WpsConnectParam back.
#pragma once

#include "ui/configkit/DeviceRecords.h"
#include "ui/configkit/FieldTable.h"
#include "ui/configkit/RecordCopy.h"
#include "ui/encoderconfig/network/CertUploadCalls.h"
#include "ui/encoderconfig/network/WifiSettingsLogic.h"
#include "ui/encoderconfig/network/WpsCalls.h"
#include "ui/widgets/dialogs/frame/BaseDialog.h"

#include <functional>
#include <memory>

class CCallRunner;
class CPathComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace DizidUiForMac
{
class Ui_DlgWifiSettings;
}

class CWifiSettings : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CWifiSettings(QWidget* parent, tagConfigSdk sdk = tagConfigSdk::Device(),
                           tagWpsCalls wps = tagWpsCalls::Device(),
                           tagCertUploadCalls uploads = tagCertUploadCalls::Device());
    ~CWifiSettings() override;

    void SetLoginId(int loginId) { m_loginId = loginId; }
    // 0: the work mode was read; any other value hides the work-mode row and keeps the record.
    void SetWorkModeReadResult(int result) { m_workModeReadResult = result; }
    // Owned by the opener; never null while the dialog runs.
    void SetNetworkAbility(const Dizid::NetworkSetting* ability) { m_pNetworkAbility = ability; }
    void SetPinParam(const tagDEZ_PIN_PARAM& pin) { m_pinParam = pin; }
    void SetWpsParam(const tagDEZ_WPS_PARAM& wps) { m_wpsParam = wps; }
    void SetWifiCfg(const tagDEZ_WIFI_CFG& wifi) { m_wifiCopy.SetLoaded(&wifi, sizeof wifi); }
    void SetWorkModeCfg(const tagDEZ_WIFI_WORKMODE& workMode)
    {
        m_workModeCopy.SetLoaded(&workMode, sizeof workMode);
    }
    // Asked again before each WPS action: whether the user may configure the device (its
    // device-parameter right).  Without one every WPS action is refused.
    void SetDeviceRight(std::function<bool()> mayConfigure) { m_mayConfigure = std::move(mayConfigure); }

    const tagDEZ_WIFI_CFG& WifiCfg() const { return m_wifiCopy.Working<tagDEZ_WIFI_CFG>(); }
    const tagDEZ_WIFI_WORKMODE& WorkModeCfg() const { return m_workModeCopy.Working<tagDEZ_WIFI_WORKMODE>(); }
    // A record as stored by the last Confirm differs from the one lent.
    bool IsChanged() const { return m_wifiCopy.IsDirty() || m_workModeCopy.IsDirty(); }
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
    void OnCAUploadClick() { OnUploadClick(s_nCertCa); }
    void OnUserUploadClick() { OnUploadClick(s_nCertUser); }
    void OnPrivateKeyUploadClick() { OnUploadClick(s_nCertPrivateKey); }
    void OnCAUploadTimer() { OnUploadTimer(s_nCertCa); }
    void OnUserUploadTimer() { OnUploadTimer(s_nCertUser); }
    void OnPrivateKeyUploadTimer() { OnUploadTimer(s_nCertPrivateKey); }

    void done(int result) override;

private:
    // The certificate kinds, as the upload record codes them.
    static constexpr int s_nCertCa = 0;
    static constexpr int s_nCertUser = 1;
    static constexpr int s_nCertPrivateKey = 2;
    struct tagUploadSlot
    {
        CPathComboBox* path;
        QPushButton* button;
        QProgressBar* bar;
        int& handle;
        QTimer*& timer;
    };
    tagUploadSlot UploadSlot(int certKind);
    void OnUploadClick(int certKind);
    void StartUpload(int certKind);
    void StopUpload(int certKind);
    void OnUploadTimer(int certKind);
    void OnUploadState(int certKind, int handle, int state, unsigned int progress);
    void EndUpload(int certKind);
    bool IsUploading() const;

    void InitControls();
    void ConnectControls();
    void InitNetworkMode();
    void InitSecurityControls();
    void InitWEPControls();
    void InitWPAPControls();
    void InitWPSControls();
    // The user's choice of security mode: its controls, and an offered cipher for a WPA mode.
    void ChooseSecurityMode(int mode);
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
    void BindFields();
    // The WPS choices into their records; false, and the refusal shown, when the network name
    // does not fit its record.
    bool TakeWps();
    QWidget* FieldWidget(EWifiField field) const;
    QLineEdit* KeyEdit(int key) const;
    int SecurityModeChecked() const;
    bool MayConfigure();
    // The refusal of the network name at its field, or an empty string.
    QString FillConnectRequest(const QString& pin);

    int m_loginId = -1;
    CRecordCopy m_wifiCopy{{0, 0, 0, tr("Wi-Fi Settings")}, sizeof(tagDEZ_WIFI_CFG)};
    CRecordCopy m_workModeCopy{{0, 0, 0, tr("Work Mode")}, sizeof(tagDEZ_WIFI_WORKMODE)};
    CFieldTable m_fields;
    bool m_bRefusalTakesFocus = true; // as the last refusal of the checks says
    tagDEZ_PIN_PARAM m_pinParam{};
    tagDEZ_WPS_PARAM m_wpsParam{};
    tagDEZ_WPS_CONNECT_PARAM_ m_wpsConnectParam{};
    const Dizid::NetworkSetting* m_pNetworkAbility = nullptr;
    int m_workModeReadResult = -1;
    std::unique_ptr<DizidUiForMac::Ui_DlgWifiSettings> m_pUi;
    tagConfigSdk m_sdk;
    tagWpsCalls m_wps;
    tagCertUploadCalls m_uploads;
    int m_lCAUploadHandle = -1;
    int m_lUserUploadHandle = -1;
    int m_lPrivateKeyUploadHandle = -1;
    QTimer* m_pCAUploadTimer = nullptr;
    QTimer* m_pUserUploadTimer = nullptr;
    QTimer* m_pPrivateKeyUploadTimer = nullptr;
    // One state query per slot at a time: a slow device delays the next poll instead of stacking.
    bool m_uploadPolling[3] = {false, false, false};
    std::function<bool()> m_mayConfigure;
    CCallRunner* m_pRunner;
    // The form as last shown from the records: ReadForm keeps what no control holds.
    tagWifiForm m_shown;
    int m_nPskMaxLength = CWifiSettingsLogic::s_nPskKeyBytes;
    tagEapTextLimits m_eapLimits;
};
