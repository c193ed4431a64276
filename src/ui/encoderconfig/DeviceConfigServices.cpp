// The service buttons of the Network page's Advance tab (all but the advanced settings, whose
// block the page does not stage): each refuses a service the device
// answered "not supported", opens its dialog on copies of the page's working records and, when
// confirmed, takes the edited records back.  Nothing reaches the device here except the reads a
// dialog needs first (the WPS state and PIN, the UPnP mappings); the page's save writes what
// changed.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/InfoMgr/CapabilitySet/CapabilityApp/CapabilityApp.h"
#include "module/Public/Singleton.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/PageHost.h"
#include "ui/encoderconfig/network/BonjourCfg.h"
#include "ui/encoderconfig/network/EmailSettings.h"
#include "ui/encoderconfig/network/FtpSettings.h"
#include "ui/encoderconfig/network/HttpsCfg.h"
#include "ui/encoderconfig/network/PppoeSettings.h"
#include "ui/encoderconfig/network/PppoeSettingsLogic.h"
#include "ui/encoderconfig/network/QosCfg.h"
#include "ui/encoderconfig/network/SnmpSettings.h"
#include "ui/encoderconfig/network/SocksCfg.h"
#include "ui/encoderconfig/network/UpnpSettings.h"
#include "ui/encoderconfig/network/WifiSettings.h"
#include "ui/netdialogs/DDNSSettings.h"
#include "ui/netdialogs/NTPSettings.h"
#include "ui/netdialogs/NetAdvanceSettings.h"
#include "ui/widgets/dialogs/message/WarningDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <cstring>

using namespace qDizid::EncoderConfig;

namespace
{
constexpr int s_nServicesSnmpV3Width = 400;
constexpr int s_nServicesSnmpV3Height = 660;
constexpr size_t s_nServicesPppoeAt = offsetof(DEZ_NETCFG_V30, netPppoeEnable);
constexpr int s_nServicesSeparateCards = 2; // the work mode "Multiple Settings"

template <class Record>
bool SameBytes(const Record& first, const Record& second)
{
    return std::memcmp(&first, &second, sizeof(Record)) == 0;
}

// The dialog sends zeros for a password left empty (the device then keeps its own). The record
// may still hold the one typed before this page's last save: kept, so that a dialog confirmed as
// it opened changes nothing.
void KeepUntypedDdnsPasswords(const DEZ_DDNSPARA_V30& held, DEZ_DDNSPARA_V30& edited)
{
    for (size_t type = 0; type < DEZ_DDNS_TYPES; ++type)
    {
        char(&password)[sizeof(DEZ_DDNS_ENTRY::ddnsPassword)] = edited.ddnsEntries[type].ddnsPassword;
        if (password[0] == '\0')
            std::memcpy(password, held.ddnsEntries[type].ddnsPassword, sizeof password);
    }
}
} // namespace

tagNetworkServiceCalls tagNetworkServiceCalls::Device()
{
    tagNetworkServiceCalls calls;
    calls.networkSetting = [](Dizid::NetworkSetting& record, unsigned int& error, int user)
    { return Dizid::CCapabilityApp::GetNetworkSetting(record, error, user); };
    calls.wps = tagWpsCalls::Device();
    calls.uploads = tagCertUploadCalls::Device();
    calls.mailTest = tagMailTestCalls::Device();
    return calls;
}

void CDeviceConfig::ConnectNetworkServices()
{
    const std::pair<QPushButton*, void (CDeviceConfig::*)()> buttons[] = {
        {ui->pNTPBtn, &CDeviceConfig::ShowNTPSettingsDlg},
        {ui->pDDNSBtn, &CDeviceConfig::ShowDDNSSettingsDlg},
        {ui->pAdvanceBtn, &CDeviceConfig::ShowAdvanceSettingsDlg},
        {ui->pEmailBtn, &CDeviceConfig::ShowEmailSettingsDlg},
        {ui->pPPOEBtn, &CDeviceConfig::ShowPPPOESettingsDlg},
        {ui->m_pWifiBtn, &CDeviceConfig::ShowWifiSettingsDlg},
        {ui->m_pFtpBtn, &CDeviceConfig::OnShowFtpSettingsDlg},
        {ui->m_pSnmpBtn, &CDeviceConfig::OnShowSnmpSettingsDlg},
        {ui->m_pUPnPBtn, &CDeviceConfig::OnShowUPnPSettingsDlg},
        {ui->m_pBtnBonjour, &CDeviceConfig::OnShowBonjourDlg},
        {ui->m_pBtnQos, &CDeviceConfig::OnShowQosDlg},
        {ui->m_pBtnSOCKS, &CDeviceConfig::OnShowSocksDlg},
        {ui->m_pBtnHTTPS, &CDeviceConfig::OnShowHTTPSDlg},
    };
    // Offered from here on; the page's gates hide the rows of services the device lacks.  A
    // dialog edits the page's records: once it closes, the page's list entry follows them.
    for (const auto& [button, slot] : buttons)
    {
        button->setEnabled(true);
        connect(button, &QPushButton::clicked, this, slot);
        connect(button, &QPushButton::clicked, this, &CDeviceConfig::MarkNetworkPage);
    }
}

void CDeviceConfig::MarkNetworkPage()
{
    if (CConfigPage* page = m_pHost->MadePage(PageNetwork))
        emit page->SignalChanged();
}

bool CDeviceConfig::RefuseService(ENetworkService service, const CRecordCopy& record)
{
    const std::optional<tagServiceRefusal> refusal = ServiceRefusal(service, record.ReadError());
    if (!refusal)
        return false;
    if (!refusal->messageBox)
    {
        Notice(refusal->text, false);
        return true;
    }
    emit SignalNotice(refusal->text);
    CWarningDlg::ShowMessageInfo(tr("Information"), refusal->text, this);
    return true;
}

bool CDeviceConfig::ReadBeforeService(const std::vector<CRecordCopy*>& records,
                                      const std::function<void()>& alsoOnWorker)
{
    // What the device answers replaces both copies; a failed read keeps what the records hold.
    const RecordRead read = qDizid::ConfigKit::DeviceReader(m_calls.records, m_login);
    std::vector<std::vector<unsigned char>> answers(records.size());
    std::vector<bool> answered(records.size(), false);
    const bool finished =
        m_pRunner->Run(tr("Loading..."),
                       [&](const tagBatchControl&)
                       {
                           for (size_t at = 0; at < records.size(); ++at)
                           {
                               answers[at].resize(records[at]->Size());
                               answered[at] =
                                   read(records[at]->Key(), answers[at].data(), answers[at].size()).ok;
                           }
                           if (alsoOnWorker)
                               alsoOnWorker();
                       });
    for (size_t at = 0; finished && at < records.size(); ++at)
        if (answered[at])
            records[at]->SetLoaded(answers[at].data(), answers[at].size());
    return finished;
}

void CDeviceConfig::ShowNTPSettingsDlg()
{
    if (RefuseService(ENetworkService::Ntp, m_struNTPCfg.Copy()))
        return;
    CNTPSettings dialog(this);
    dialog.SetTitle(tr("NTP Settings"));
    dialog.m_ntpParam = m_struNTPCfg.Working();
    dialog.ShowNTPInfo();
    if (dialog.exec() == 1)
        m_struNTPCfg.Working() = dialog.m_ntpParam;
}

void CDeviceConfig::ShowDDNSSettingsDlg()
{
    if (RefuseService(ENetworkService::Ddns, m_struDDNSCfg.Copy()))
        return;
    CDDNSSettings dialog(this);
    dialog.SetTitle(tr("DDNS Settings"));
    // The device's own list of host types, when it sent one; an empty list would offer none.
    const Dizid::SoftwareCapability& software = m_BasicCapability.SoftwareCapability;
    dialog.m_useTypeCaps =
        m_BasicCapability.supported && software.supported && !software.DDNSHostType.empty();
    if (dialog.m_useTypeCaps)
        dialog.GetDDNSTypeCapInfo(software.DDNSHostType);
    dialog.m_deviceType = static_cast<uint16_t>(DeviceType());
    dialog.m_ddnsParam = m_struDDNSCfg.Working();
    dialog.ShowDDNSInfo();
    if (dialog.exec() != 1)
        return;
    KeepUntypedDdnsPasswords(m_struDDNSCfg.Working(), dialog.m_ddnsParam);
    m_struDDNSCfg.Working() = dialog.m_ddnsParam;
}

tagNetAdvanceInfo CDeviceConfig::NetAdvanceShown() const
{
    if (m_struNetAdvanceCfg)
        return *m_struNetAdvanceCfg;
    if (NetworkWorkMode() == s_nServicesSeparateCards && m_struNetMulti.Copy().CanWrite())
        return qDizid::NetAdvanceFrom(m_struNetMulti.Working());
    return qDizid::NetAdvanceFrom(m_struNetCfg.Working());
}

void CDeviceConfig::ShowAdvanceSettingsDlg()
{
    CNetAdvanceSettings dialog(!IsIpv6Login(), this);
    dialog.SetTitle(tr("Advanced Settings"));
    const tagNetAdvanceInfo shown = NetAdvanceShown();
    dialog.m_advanceInfo = shown;
    dialog.ShowAdvanceInfo();
    // Confirmed as shown, it changes nothing: the records keep what the device sent.
    if (dialog.exec() == 1 && !SameBytes(shown, dialog.m_advanceInfo))
        m_struNetAdvanceCfg = dialog.m_advanceInfo;
}

void CDeviceConfig::ShowEmailSettingsDlg()
{
    if (RefuseService(ENetworkService::Email, m_struEmailCfg.Copy()))
        return;
    CEmailSettings dialog(this, m_serviceCalls.mailTest);
    dialog.SetTitle(tr("Email Settings"));
    dialog.SetDeviceType(DeviceType());
    dialog.SetEmailCfg(m_struEmailCfg.Working());
    dialog.SetDeviceEmailCfg(m_struEmailCfg.Loaded());
    dialog.SetRV7700Family(m_bRV7700);
    dialog.SetLoginId(UserId());
    dialog.SetDeviceRight([this] { return MayConfigureDevice() && HasRemoteParameterRight(); });
    dialog.ShowEmailInfo();
    if (dialog.exec() == 1)
        m_struEmailCfg.Working() = dialog.EmailCfg();
}

void CDeviceConfig::ShowPPPOESettingsDlg()
{
    if (!m_struPPPoECfg)
    {
        DEZ_PPPOECFG block{};
        std::memcpy(&block, reinterpret_cast<const char*>(&m_struNetCfg.Working()) + s_nServicesPppoeAt,
                    sizeof block);
        m_struPPPoECfg = block;
    }
    CPPPOESettings dialog(this);
    dialog.SetTitle(tr("PPPOE Settings"));
    dialog.SetPppoeCfg(*m_struPPPoECfg);
    dialog.ShowPPPOEInfo(ui->m_pcheckBox_ObtainAuto->isChecked() ||
                         ui->m_pcheckBox_ObtainAuto_6->isChecked());
    if (dialog.exec() != 1)
        return;
    m_struPPPoECfg = dialog.PppoeCfg();
    CPppoeSettingsLogic::Place(*m_struPPPoECfg, IsMultiCardDevice(),
                               ui->m_pNetWorkModeComboBox->currentIndex(), m_struNetCfg.Working(),
                               m_struNetMulti.Working());
    // PPPoE dials the address: no interface takes one automatically meanwhile.
    const bool dials = CPppoeSettingsLogic::IsOn(m_struPPPoECfg->pppoeEnabled);
    for (QCheckBox* box : {ui->m_pcheckBox_ObtainAuto, ui->m_pcheckBox_ObtainAuto_6})
        box->setEnabled(!dials);
}

void CDeviceConfig::ShowWifiSettingsDlg()
{
    if (RefuseService(ENetworkService::Wifi, m_struWifiCfg.Copy()))
        return;
    // The PIN is shown only; the WPS state and the capability are the device's of now.
    tagDEZ_PIN_PARAM pin{};
    Dizid::NetworkSetting ability = m_objNetworkSetting;
    const bool readAbility = !m_bNetworkSettingRead;
    const int user = UserId();
    const tagNetworkServiceCalls calls = m_serviceCalls;
    bool abilityRead = false;
    if (!ReadBeforeService({&m_struWPSParam.Copy()},
                           [&]
                           {
                               calls.wps.readPin(user, &pin);
                               unsigned int error = 0;
                               if (readAbility && calls.networkSetting)
                                   abilityRead = calls.networkSetting(ability, error, user);
                           }))
        return;
    if (abilityRead)
    {
        m_objNetworkSetting = ability;
        m_bNetworkSettingRead = true;
    }
    CWifiSettings dialog(this, m_calls.records, m_serviceCalls.wps, m_serviceCalls.uploads);
    dialog.SetTitle(tr("Wi-Fi Settings"));
    dialog.SetLoginId(UserId());
    const CRecordCopy& workMode = m_struWifiWorkMode.Copy();
    // A work mode that cannot be saved (not read) is not offered.
    int workModeResult = 0;
    if (!workMode.CanWrite())
        workModeResult = workMode.ReadError() != 0 ? static_cast<int>(workMode.ReadError()) : -1;
    dialog.SetWorkModeReadResult(workModeResult);
    dialog.SetNetworkAbility(&m_objNetworkSetting);
    dialog.SetPinParam(pin);
    dialog.SetWpsParam(m_struWPSParam.Working());
    dialog.SetWifiCfg(m_struWifiCfg.Working());
    dialog.SetWorkModeCfg(m_struWifiWorkMode.Working());
    dialog.SetDeviceRight([this] { return MayConfigureDevice() && HasRemoteParameterRight(); });
    dialog.ShowWifiInfo();
    if (dialog.exec() != 1)
        return;
    // A dialog confirmed as it came asks for no connection: only a change of the settings or of
    // the request itself starts one at the next save.
    const bool changed = !SameBytes(m_struWPSParam.Working(), dialog.WpsParam()) ||
                         !SameBytes(m_struWifiCfg.Working(), dialog.WifiCfg()) ||
                         !SameBytes(m_struWifiWorkMode.Working(), dialog.WorkModeCfg()) ||
                         (m_bWpsRequestTaken && !SameBytes(m_struWPSConnectParam, dialog.WpsConnectParam()));
    m_struWPSParam.Working() = dialog.WpsParam();
    m_struWPSConnectParam = dialog.WpsConnectParam();
    m_bWpsRequestTaken = true;
    m_struWifiCfg.Working() = dialog.WifiCfg();
    m_struWifiWorkMode.Working() = dialog.WorkModeCfg();
    m_bWpsConnectPending = m_struWPSParam.Working().enabled == 1 && (m_bWpsConnectPending || changed);
}

void CDeviceConfig::SendWpsConnect()
{
    // The connection the Wi-Fi dialog asked for starts once, with the save after it, not at every
    // save while WPS is on.
    if (!m_bWpsConnectPending || m_struWPSParam.Working().enabled != 1 || !m_serviceCalls.wps.connect)
        return;
    m_bWpsConnectPending = false;
    tagDEZ_WPS_CONNECT_PARAM_ request = m_struWPSConnectParam;
    const int user = UserId();
    const tagWpsCalls wps = m_serviceCalls.wps;
    m_pRunner->Run(tr("Saving..."), [&](const tagBatchControl&) { wps.connect(user, &request); });
}

void CDeviceConfig::OnShowFtpSettingsDlg()
{
    if (RefuseService(ENetworkService::Ftp, m_struFtpCfg.Copy()))
        return;
    const auto& ability = *Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
    CFTPSettings dialog(this);
    dialog.SetTitle(tr("Ftp Settings"));
    dialog.SetFtpCfg(m_struFtpCfg.Working());
    dialog.SetSecondFtpCfg(m_struFtpCfg2.Working());
    // A second server whose record was not read could never be saved: its tab stays off.
    dialog.SetSecondFtpSupported(ability.IsSupportSecondFtpSettings(DeviceType()) &&
                                 m_struFtpCfg2.Copy().CanWrite());
    dialog.ShowFTPInfo();
    if (dialog.exec() != 1)
        return;
    m_struFtpCfg.Working() = dialog.FtpCfg();
    m_struFtpCfg2.Working() = dialog.SecondFtpCfg();
}

void CDeviceConfig::OnShowSnmpSettingsDlg()
{
    if (RefuseService(ENetworkService::Snmp, m_struSnmpCfg.Copy()))
        return;
    const auto& ability = *Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
    const std::vector<int> listed =
        m_BasicCapability.supported ? m_BasicCapability.SoftwareCapability.SNMPVersion : std::vector<int>{};
    const tagSnmpVersions versions =
        SnmpVersions(listed, ability.IsSupportSNMPV30(DEZ_SupportBits2(m_struDeviceCfgV40.Working())));
    CSNMPSettings dialog(this);
    dialog.SetTitle(tr("SNMP Settings"));
    if (versions.v3)
        dialog.setFixedSize(s_nServicesSnmpV3Width, s_nServicesSnmpV3Height);
    dialog.InitialControls(versions.v1, versions.v2c, versions.v3);
    dialog.SetSnmpCfg(m_struSnmpCfg.Working());
    dialog.ShowSNMPInfo();
    if (dialog.exec() == 1)
        m_struSnmpCfg.Working() = dialog.SnmpCfg();
}

void CDeviceConfig::OnShowUPnPSettingsDlg()
{
    if (RefuseService(ENetworkService::Upnp, m_struNatCfg.Copy()))
        return;
    if (!ReadBeforeService({&m_struNatState.Copy()}, {}))
        return;
    UPnPSettings dialog(this);
    dialog.SetTitle(tr("UPnP Settings"));
    dialog.SetNatCfg(m_struNatCfg.Working());
    dialog.SetNatState(m_struNatState.Working());
    const DEZ_NETCFG_V30& net = m_struNetCfg.Working();
    dialog.SetDevicePorts({net.netHttpPort, net.netPort, uint16_t(m_struRtspCfg.Working().port)});
    dialog.ShowUPnPInfo();
    if (dialog.exec() == 1)
        m_struNatCfg.Working() = dialog.NatCfg();
}

template <class Dialog>
void CDeviceConfig::RunShellDialog(const QString& title)
{
    // These dialogs store nothing: whatever the user does there, no record changes.
    Dialog dialog(this);
    dialog.SetTitle(title);
    dialog.exec();
}

void CDeviceConfig::OnShowBonjourDlg()
{
    RunShellDialog<CBonjourCfg>(tr("Bonjour Settings"));
}

void CDeviceConfig::OnShowQosDlg()
{
    RunShellDialog<CQosCfg>(tr("Qos Settings"));
}

void CDeviceConfig::OnShowSocksDlg()
{
    RunShellDialog<CSocksCfg>(tr("SOCKS Settings"));
}

void CDeviceConfig::OnShowHTTPSDlg()
{
    RunShellDialog<CHTTPSCfg>(tr("HTTPS Settings"));
}

void CDeviceConfig::SetServiceCalls(tagNetworkServiceCalls calls)
{
    m_serviceCalls = std::move(calls);
}
