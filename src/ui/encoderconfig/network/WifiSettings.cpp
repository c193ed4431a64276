#include "ui/encoderconfig/network/WifiSettings.h"

#include "module/InfoMgr/CapabilitySet/Documents/NetworkSetting.h"
#include "platform/Dudizavu/DudizavuUpload.h"
#include "ui/BusinessRelated/Notices.h"
#include "ui/configkit/CallRunner.h"
#include "ui/configkit/FieldReveal.h"
#include "ui/configkit/FormRows.h"
#include "ui/configkit/PageLook.h"
#include "ui/encoderconfig/network/WifiSelect.h"
#include "ui/encoderconfig/network/WifiSelectLogic.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/dialogs/busy/HandOver.h"
#include "ui/widgets/dialogs/tooltip/ToolTip.h"
#include "ui/widgets/views/input/IntValidator.h"
#include "ui_WifiSettings.h"

#include <QButtonGroup>
#include <QFile>
#include <QProgressBar>
#include <QThreadPool>
#include <QTimer>

#include <cstring>
#include <vector>

namespace
{
using Buttons = std::vector<std::pair<int, QAbstractButton*>>;

// With a list: only the buttons whose codes it holds are enabled.  Without one: unchanged.
void EnableListed(const Buttons& buttons, const std::optional<std::vector<int>>& codes)
{
    if (!codes)
        return;
    for (const auto& [code, button] : buttons)
        button->setEnabled(std::find(codes->begin(), codes->end(), code) != codes->end());
}

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

void SetVisible(std::initializer_list<QWidget*> widgets, bool visible)
{
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

// Checks the button; a null button (a code without one) leaves no button of its group checked.
void CheckOnly(QButtonGroup* group, QAbstractButton* button)
{
    if (button != nullptr)
        return button->setChecked(true);
    group->setExclusive(false);
    for (QAbstractButton* member : group->buttons())
        member->setChecked(false);
    group->setExclusive(true);
}

int CheckedIndex(std::initializer_list<QAbstractButton*> buttons)
{
    int index = 0;
    for (QAbstractButton* button : buttons)
    {
        if (button->isChecked())
            return index;
        ++index;
    }
    return -1;
}

void FillCombo(QComboBox* combo, const std::vector<tagWifiItem>& items)
{
    combo->clear();
    for (const tagWifiItem& item : items)
        combo->addItem(item.text, item.data);
}

// The item whose data is the value; none current when no item carries it.
void SelectData(QComboBox* combo, int value)
{
    combo->setCurrentIndex(combo->findData(value));
}

int CurrentData(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? -1 : combo->currentData().toInt();
}

const Dizid::NetworkSetting& NoAbility()
{
    static const Dizid::NetworkSetting none;
    return none;
}

// An upload's bar says where the upload stands: a bare bar at 0 reads as an empty box.
void ShowUploadStatus(QProgressBar* bar, const QString& status, int value)
{
    bar->setTextVisible(true);
    bar->setFormat(status);
    bar->setValue(value);
}
} // namespace

CWifiSettings::CWifiSettings(QWidget* parent, tagConfigSdk sdk, tagWpsCalls wps, tagCertUploadCalls uploads)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_DlgWifiSettings>()), m_sdk(std::move(sdk)),
      m_wps(std::move(wps)), m_uploads(std::move(uploads)), m_pRunner(new CCallRunner(this))
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(620, 680); // room for the security modes at a readable gap
    SetShowCloseBtn(true);
    qDizid::ConfigKit::StyleHeadings(this);
    m_wpsConnectParam.wpsConnectSize = sizeof m_wpsConnectParam;
    disconnect(ConfirmButton(), &QPushButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CWifiSettings::SlotSettings);
    InitControls();
    ConnectControls();
    BindFields();
}

void CWifiSettings::BindFields()
{
    namespace Kit = qDizid::ConfigKit;
    const CRecordRef<tagDEZ_WIFI_CFG> wifi(m_wifiCopy);
    const CRecordRef<tagDEZ_WIFI_WORKMODE> workMode(m_workModeCopy);
    std::vector<std::pair<QWidget*, QString>> chain;
    for (int field = 0; field <= int(EWifiField::Dns2); ++field)
        chain.emplace_back(FieldWidget(EWifiField(field)), QString());
    auto checks = [this, wifi]
    {
        const auto problem = CWifiSettingsLogic::Check(ReadForm(), wifi.Loaded());
        m_bRefusalTakesFocus = !problem || problem->field != EWifiField::Ip;
        return Kit::RefusalAt(problem);
    };
    // The controls follow the capability and the security mode: the form is shown and read whole.
    const tagField formRow{m_pUi->lineEdit_SSID,
                           tr("Wi-Fi Settings"),
                           [this, wifi, workMode]
                           {
                               m_shown = CWifiSettingsLogic::FromRecords(wifi.Working(), workMode.Working(),
                                                                         m_workModeReadResult == 0);
                               ShowForm(m_shown);
                           },
                           [this, wifi, workMode]
                           { CWifiSettingsLogic::Store(ReadForm(), wifi.Working(), workMode.Working()); },
                           {},
                           {}};
    m_fields.Add(Kit::CheckChain(chain, checks)).Add(formRow);
}

CWifiSettings::~CWifiSettings()
{
    // A dialog destroyed without ending (never shown modally) still leaves no upload behind; the
    // closes wait on the device, so a worker makes them.
    std::vector<int> running;
    for (const int handle : {m_lCAUploadHandle, m_lUserUploadHandle, m_lPrivateKeyUploadHandle})
    {
        if (handle != -1)
            running.push_back(handle);
    }
    if (running.empty())
        return;
    const tagCertUploadCalls uploads = m_uploads;
    CHandOver::Start(*QThreadPool::globalInstance(),
                     [uploads, running]
                     {
                         for (const int handle : running)
                             uploads.close(handle);
                     });
}

void CWifiSettings::InitControls()
{
    auto& ui = *m_pUi;
    for (QAbstractButton* button : {ui.radioButton_Manage, ui.radioButton_Open, ui.radioButton_64bit,
                                    ui.radioButton_Hex, ui.radioButton_Key_1})
        button->setChecked(true);
    FillCombo(ui.m_pcomboBox_EapolVersion, {{QStringLiteral("1"), 0}, {QStringLiteral("2"), 1}});
    FillCombo(ui.m_pcomboBox_PeapVersion, {{QStringLiteral("0"), 0}, {QStringLiteral("1"), 1}});
    FillCombo(ui.m_pcomboBox_PeapLabel, {{QStringLiteral("Old"), 0}, {QStringLiteral("New"), 1}});
    ui.comboBox_NIC->addItem(tr("Automatic Switch"), 0);
    ui.comboBox_NIC->addItem(tr("Wired Mode"), 1);
    ui.comboBox_DHCP->addItem(tr("No"), 0);
    ui.comboBox_DHCP->addItem(tr("Yes"), 1);
    ui.lineEdit_MAC->setEnabled(false);
    // Keys are secrets: masked, and never filled from the record.
    for (int key = 0; key < 4; ++key)
        KeyEdit(key)->setEchoMode(QLineEdit::Password);
    ui.m_plineEdit_Ping->setValidator(new CIntValidator(0, 99999999, ui.m_plineEdit_Ping));
    for (CPathComboBox* path : {ui.m_pCAPath, ui.m_pUserPath, ui.m_pPrivateKeyPath})
    {
        path->SetFileMode(QFileDialog::ExistingFile);
        path->SetPathTitle(tr("Open Certificate File"));
        path->SetFilter(tr("Certificate Files") + QStringLiteral(" (*.pem)"));
    }
    for (QProgressBar* bar : {ui.m_pCAProgressBar, ui.m_pUserProgressBar, ui.m_pPricateKeyProgressBar})
        ShowUploadStatus(bar, tr("Not sent"), 0);
    for (QTimer** timer : {&m_pCAUploadTimer, &m_pUserUploadTimer, &m_pPrivateKeyUploadTimer})
    {
        *timer = new QTimer(this);
        (*timer)->setInterval(500);
    }
    ui.m_pstackedWidget->setCurrentIndex(0);
    ui.m_pBtnSetWPS->setEnabled(false);
    ui.radioButton_152bit->hide();
}

void CWifiSettings::ConnectControls()
{
    auto& ui = *m_pUi;
    connect(ui.m_pSelectBtn, &QPushButton::clicked, this, &CWifiSettings::SelectWIFI);
    const std::pair<QAbstractButton*, int> modes[] = {
        {ui.radioButton_None, 0},           {ui.radioButton_WEP, 1},
        {ui.radioButton_WPAPSK, 2},         {ui.radioButton_WPA2PSK, 4},
        {ui.radioButton_WPA_Enterprise, 3}, {ui.radioButton_WPA2_Enterprise, 5}};
    for (const auto& [button, mode] : modes)
        connect(button, &QAbstractButton::clicked, this, [this, mode = mode] { ChooseSecurityMode(mode); });
    const std::pair<QAbstractButton*, int> methods[] = {
        {ui.m_pradioButton_TTLS, 0}, {ui.m_pradioButton_PEAP, 1}, {ui.m_pradioButton_TLS, 2}};
    for (const auto& [button, method] : methods)
        connect(button, &QAbstractButton::clicked, this,
                [this, method = method] { SetWPAEnterpriseControlsState(method); });
    const QAbstractButton* keys[] = {ui.radioButton_Key_1, ui.radioButton_Key_2, ui.radioButton_Key_3,
                                     ui.radioButton_Key_4};
    for (int key = 0; key < 4; ++key)
        connect(keys[key], &QAbstractButton::clicked, this, [this, key] { EnableKeyEdit(key); });
    connect(ui.comboBox_DHCP, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CWifiSettings::SetUseDhcp);
    connect(ui.checkBox_Obtain, &QCheckBox::stateChanged, this, &CWifiSettings::OnObtainStateChanged);
    connect(ui.m_pcheckBox_WPS, &QCheckBox::stateChanged, this, &CWifiSettings::OnWPSStateChanged);
    connect(ui.m_pradioButton_PBC, &QAbstractButton::clicked, this,
            [this]
            {
                m_pUi->m_pBtnSetWPS->setEnabled(true);
                SetEnabled({m_pUi->m_plineEdit_Ping, m_pUi->m_plineEdit_EssID}, false);
            });
    connect(ui.m_pBtnUpdate, &QPushButton::clicked, this, &CWifiSettings::OnUpdatePinCode);
    connect(ui.m_pBtnCAUpload, &QPushButton::clicked, this, &CWifiSettings::OnCAUploadClick);
    connect(ui.m_pBtnUserUpload, &QPushButton::clicked, this, &CWifiSettings::OnUserUploadClick);
    connect(ui.m_pBtnPrivateKeyUpload, &QPushButton::clicked, this, &CWifiSettings::OnPrivateKeyUploadClick);
    connect(m_pCAUploadTimer, &QTimer::timeout, this, &CWifiSettings::OnCAUploadTimer);
    connect(m_pUserUploadTimer, &QTimer::timeout, this, &CWifiSettings::OnUserUploadTimer);
    connect(m_pPrivateKeyUploadTimer, &QTimer::timeout, this, &CWifiSettings::OnPrivateKeyUploadTimer);
    connect(ui.m_pBtnSetWPS, &QPushButton::clicked, this, &CWifiSettings::OnConnectWPSClick);
    connect(ui.m_pradioButton_APPIN, &QAbstractButton::clicked, this,
            [this] {
                SetEnabled({m_pUi->m_pBtnSetWPS, m_pUi->m_plineEdit_Ping, m_pUi->m_plineEdit_EssID}, true);
            });
}

QLineEdit* CWifiSettings::KeyEdit(int key) const
{
    QLineEdit* const edits[] = {m_pUi->lineEdit_KEY_1, m_pUi->lineEdit_KEY_2, m_pUi->lineEdit_KEY_3,
                                m_pUi->lineEdit_KEY_4};
    return edits[key];
}

void CWifiSettings::EnableKeyEdit(int key)
{
    for (int k = 0; k < 4; ++k)
        KeyEdit(k)->setEnabled(k == key);
}

void CWifiSettings::InitNetworkMode()
{
    const tagWifiOffer offer =
        CWifiSettingsLogic::Offer(m_pNetworkAbility ? *m_pNetworkAbility : NoAbility());
    EnableListed({{0, m_pUi->radioButton_Manage}, {1, m_pUi->radioButton_Adhoc}}, offer.networkModes);
}

void CWifiSettings::InitSecurityControls()
{
    auto& ui = *m_pUi;
    const tagWifiOffer offer =
        CWifiSettingsLogic::Offer(m_pNetworkAbility ? *m_pNetworkAbility : NoAbility());
    if (!offer.securityModes)
        return SetEnabled({ui.radioButton_WPA_Enterprise, ui.radioButton_WPA2_Enterprise}, false);
    EnableListed({{0, ui.radioButton_None},
                  {1, ui.radioButton_WEP},
                  {2, ui.radioButton_WPAPSK},
                  {3, ui.radioButton_WPA_Enterprise},
                  {4, ui.radioButton_WPA2PSK},
                  {5, ui.radioButton_WPA2_Enterprise}},
                 offer.securityModes);
}

void CWifiSettings::InitWEPControls()
{
    auto& ui = *m_pUi;
    const tagWifiOffer offer =
        CWifiSettingsLogic::Offer(m_pNetworkAbility ? *m_pNetworkAbility : NoAbility());
    EnableListed({{0, ui.radioButton_Open}, {1, ui.radioButton_Shared}}, offer.wepAuth);
    EnableListed({{0, ui.radioButton_64bit}, {1, ui.radioButton_128bit}}, offer.wepKeyLength);
    EnableListed({{0, ui.radioButton_Hex}, {1, ui.radioButton_ASCII}}, offer.wepKeyType);
}

void CWifiSettings::InitWPAPControls()
{
    auto& ui = *m_pUi;
    const tagWifiOffer offer =
        CWifiSettingsLogic::Offer(m_pNetworkAbility ? *m_pNetworkAbility : NoAbility());
    // The key's length is checked at Confirm: a field that cut a longer key would store
    // another key than the one typed.
    m_nPskMaxLength = offer.pskMaxLength ? std::min(*offer.pskMaxLength, CWifiSettingsLogic::s_nPskKeyBytes)
                                         : CWifiSettingsLogic::s_nPskKeyBytes;
    EnableListed({{0, ui.m_pradioButton_AES}, {1, ui.m_pradioButton_TKIP}}, offer.pskCiphers);
}

void CWifiSettings::InitWPSControls()
{
    auto& ui = *m_pUi;
    const Dizid::WPS& wps = (m_pNetworkAbility ? *m_pNetworkAbility : NoAbility()).WPS;
    if (!wps.supported)
    {
        ui.m_pcheckBox_WPS->setChecked(false);
        return SetEnabled({ui.m_pcheckBox_WPS, ui.m_pradioButton_PBC, ui.m_pradioButton_APPIN,
                           ui.m_pBtnUpdate, ui.m_pBtnSetWPS, ui.m_plabel_ConnectType_4,
                           ui.m_plabel_ConnectType, ui.m_plabel_ConnectType_2, ui.m_plabel_ConnectType_3,
                           ui.m_plineEdit_Ping, ui.m_plineEdit_DevicePing, ui.m_plineEdit_EssID},
                          false);
    }
    if (wps.Enabled.range.size() == 1)
    {
        ui.m_pcheckBox_WPS->setChecked(wps.Enabled.range.front() != 0);
        ui.m_pcheckBox_WPS->setEnabled(false);
    }
    SetEnabled({ui.m_pradioButton_PBC, ui.m_pradioButton_APPIN}, false);
    EnableListed({{0, ui.m_pradioButton_PBC}, {1, ui.m_pradioButton_APPIN}}, wps.WPSConnect.range);
}

void CWifiSettings::OnWPSStateChanged(int state)
{
    auto& ui = *m_pUi;
    if (state == Qt::PartiallyChecked)
        return;
    const bool on = state == Qt::Checked;
    SetEnabled({ui.m_pradioButton_PBC, ui.m_pradioButton_APPIN, ui.m_pBtnUpdate}, on);
    const bool pin = on && ui.m_pradioButton_APPIN->isChecked();
    SetEnabled({ui.m_plineEdit_Ping, ui.m_plineEdit_EssID}, pin);
    ui.m_pBtnSetWPS->setEnabled(pin || (on && ui.m_pradioButton_PBC->isChecked()));
}

void CWifiSettings::ChooseSecurityMode(int mode)
{
    SetRationControlsState(mode);
    // A WPA mode needs its cipher: one the device offers, the checked one when it does.
    auto& ui = *m_pUi;
    if (mode < 2 || mode > 5)
        return;
    QAbstractButton* checked = ui.buttonGroup_8->checkedButton();
    if (checked != nullptr && checked->isEnabled())
        return;
    for (QAbstractButton* cipher : {ui.m_pradioButton_AES, ui.m_pradioButton_TKIP})
    {
        if (cipher->isEnabled())
            return cipher->setChecked(true);
    }
}

void CWifiSettings::SetRationControlsState(int mode)
{
    auto& ui = *m_pUi;
    const std::initializer_list<QWidget*> wepChoices = {
        ui.radioButton_Open,  ui.radioButton_Shared, ui.radioButton_64bit, ui.radioButton_128bit,
        ui.radioButton_Hex,   ui.radioButton_ASCII,  ui.radioButton_Key_1, ui.radioButton_Key_2,
        ui.radioButton_Key_3, ui.radioButton_Key_4};
    // The personal WPA modes take one passphrase in the first key's field: named so, not "Key 1".
    const bool personal = mode == 2 || mode == 4;
    ui.radioButton_Key_1->setText(personal ? tr("Passphrase") : tr("Key 1"));
    if (mode == 3 || mode == 5)
        return EnterEnterprise(mode);
    if (mode < 0 || mode > 5)
        return;
    ui.m_pstackedWidget->setCurrentIndex(0);
    if (mode == 0)
    {
        EnableKeyEdit(-1);
        SetEnabled(wepChoices, false);
        return SetEnabled({ui.m_pradioButton_AES, ui.m_pradioButton_TKIP}, false);
    }
    if (mode == 1)
    {
        SetEnabled(wepChoices, true);
        SetEnabled({ui.m_pradioButton_AES, ui.m_pradioButton_TKIP}, false);
        // The stored key in use, when the record holds a WEP view; else the key checked.
        const tagDEZ_WIFI_CFG& lent = m_wifiCopy.Loaded<tagDEZ_WIFI_CFG>();
        const uint32_t stored = lent.security.wep.wepDefaultKey;
        const int key = lent.wifiSecurityMode == 1 && stored <= 3
                            ? static_cast<int>(stored)
                            : CheckedIndex({ui.radioButton_Key_1, ui.radioButton_Key_2, ui.radioButton_Key_3,
                                            ui.radioButton_Key_4});
        if (key >= 0)
        {
            CheckOnly(ui.buttonGroup_6, ui.buttonGroup_6->buttons().at(key));
            EnableKeyEdit(key);
        }
        return InitWEPControls();
    }
    EnableKeyEdit(0);
    SetEnabled(wepChoices, false);
    ui.radioButton_Key_1->setChecked(true);
    ui.radioButton_Key_1->setEnabled(true);
    SetEnabled({ui.m_pradioButton_AES, ui.m_pradioButton_TKIP}, true);
    InitWPAPControls();
}

void CWifiSettings::EnterEnterprise(int securityMode)
{
    auto& ui = *m_pUi;
    ui.m_pstackedWidget->setCurrentIndex(1);
    const int method =
        CWifiSettingsLogic::FirstMethod(m_pNetworkAbility ? *m_pNetworkAbility : NoAbility(), securityMode);
    QAbstractButton* const buttons[] = {ui.m_pradioButton_TTLS, ui.m_pradioButton_PEAP,
                                        ui.m_pradioButton_TLS};
    buttons[method]->setChecked(true);
    SetWPAEnterpriseControlsState(method);
    SetEnabled({ui.m_pradioButton_AES, ui.m_pradioButton_TKIP}, true);
    InitWPAEControls(securityMode);
}

void CWifiSettings::InitWPAEControls(int securityMode)
{
    auto& ui = *m_pUi;
    const tagEnterpriseOffer offer = CWifiSettingsLogic::EnterpriseOffer(
        m_pNetworkAbility ? *m_pNetworkAbility : NoAbility(), securityMode, -1);
    EnableListed({{0, ui.m_pradioButton_AES}, {1, ui.m_pradioButton_TKIP}}, offer.ciphers);
    EnableListed({{0, ui.m_pradioButton_TTLS}, {1, ui.m_pradioButton_PEAP}, {2, ui.m_pradioButton_TLS}},
                 offer.methods);
}

void CWifiSettings::SetWPAEnterpriseControlsState(int method)
{
    auto& ui = *m_pUi;
    if (method < 0 || method > 2)
        return;
    const bool tls = method == 2;
    const bool peap = method == 1;
    SetVisible({ui.m_plabel_AnonyIdentity, ui.m_plineEdit_AnonyIdentity, ui.m_plabel_Username,
                ui.m_plineEdit_Username, ui.m_plabel_AuthenticationType, ui.m_pcomboBox_AuthenticationType},
               !tls);
    SetVisible({ui.m_plabel_Identity, ui.m_plineEdit_Identity, ui.m_plabel_CertUser, ui.m_pUserPath,
                ui.m_pBtnUserUpload, ui.m_pUserProgressBar, ui.m_plabel_CertPrivateKey, ui.m_pPrivateKeyPath,
                ui.m_pBtnPrivateKeyUpload, ui.m_pPricateKeyProgressBar},
               tls);
    SetVisible({ui.m_plabel_PeapVersion, ui.m_pcomboBox_PeapVersion, ui.m_plabel_PeapLabel,
                ui.m_pcomboBox_PeapLabel},
               peap);
    ui.m_plabel_Password->setText(tls ? tr("Private Key Password:") : tr("Password:"));
    for (QLineEdit* edit : {ui.m_plineEdit_AnonyIdentity, ui.m_plineEdit_Identity, ui.m_plineEdit_Username,
                            ui.m_plineEdit_Password})
        edit->clear();
    if (!tls)
        FillCombo(ui.m_pcomboBox_AuthenticationType, CWifiSettingsLogic::DefaultInnerItems(method));
    const int securityMode = SecurityModeChecked() == 5 ? 5 : 3;
    const tagEnterpriseOffer offer = CWifiSettingsLogic::EnterpriseOffer(
        m_pNetworkAbility ? *m_pNetworkAbility : NoAbility(), securityMode, method);
    const std::pair<QComboBox*, const std::optional<std::vector<tagWifiItem>>*> combos[] = {
        {ui.m_pcomboBox_EapolVersion, &offer.eapolItems},
        {ui.m_pcomboBox_AuthenticationType, &offer.innerItems},
        {ui.m_pcomboBox_PeapVersion, &offer.peapVersionItems},
        {ui.m_pcomboBox_PeapLabel, &offer.peapLabelItems}};
    for (const auto& [combo, items] : combos)
    {
        if (*items)
            FillCombo(combo, **items);
    }
    // The capability's limits are checked at Confirm, where a text past one is refused as typed.
    const tagEapTextLimits whole;
    m_eapLimits = {offer.anonymousIdentityMax.value_or(whole.anonymousIdentity),
                   offer.userNameMax.value_or(whole.userName), offer.identityMax.value_or(whole.identity),
                   offer.passwordMax.value_or(whole.password)};
}

int CWifiSettings::SecurityModeChecked() const
{
    const auto& ui = *m_pUi;
    const int index =
        CheckedIndex({ui.radioButton_None, ui.radioButton_WEP, ui.radioButton_WPAPSK,
                      ui.radioButton_WPA_Enterprise, ui.radioButton_WPA2PSK, ui.radioButton_WPA2_Enterprise});
    return index; // the buttons are in the order of the security codes
}

void CWifiSettings::ShowWifiInfo()
{
    auto& ui = *m_pUi;
    InitNetworkMode();
    InitSecurityControls();
    InitWPSControls();
    m_fields.Load();
    ui.m_plineEdit_DevicePing->setText(
        CWifiSettingsLogic::FieldText(m_pinParam.pin, sizeof m_pinParam.pin, false));
    ui.m_pcheckBox_WPS->setChecked(m_wpsParam.enabled == 1);
    OnWPSStateChanged(ui.m_pcheckBox_WPS->checkState());
}

void CWifiSettings::ShowForm(const tagWifiForm& form)
{
    auto& ui = *m_pUi;
    ui.lineEdit_SSID->setText(form.ssid);
    (form.networkMode != 0 ? ui.radioButton_Adhoc : ui.radioButton_Manage)->setChecked(true);
    ShowSecurity(form);
    ui.label_8->setVisible(form.workModeShown);
    ui.comboBox_NIC->setVisible(form.workModeShown);
    if (form.workModeShown)
        ui.comboBox_NIC->setCurrentIndex(form.workMode);
    ui.lineEdit_IP->setText(form.ip);
    ui.lineEdit_Mask->setText(form.mask);
    ui.lineEdit_Gateway->setText(form.gateway);
    ui.lineEdit_DNS_1->setText(form.dns1);
    ui.lineEdit_DNS_2->setText(form.dns2);
    ui.lineEdit_MAC->setText(form.mac);
    ui.comboBox_DHCP->setCurrentIndex(form.dhcp ? 1 : 0);
    ui.checkBox_Obtain->setChecked(form.dnsAuto);
    SetUseDhcp(form.dhcp ? 1 : 0);
    OnObtainStateChanged(ui.checkBox_Obtain->checkState());
}

void CWifiSettings::ShowSecurity(const tagWifiForm& form)
{
    auto& ui = *m_pUi;
    const int mode = form.securityMode;
    if (mode < 0 || mode > 5)
        return;
    ui.buttonGroup_2->buttons().at(mode)->setChecked(true);
    if (mode == 3 || mode == 5)
        return ShowEnterprise(form);
    SetRationControlsState(mode);
    for (int key = 0; key < 4; ++key)
        KeyEdit(key)->clear();
    if (mode == 1)
    {
        (form.wepAuth != 0 ? ui.radioButton_Shared : ui.radioButton_Open)->setChecked(true);
        (form.wepKeyLength == 1 ? ui.radioButton_128bit : ui.radioButton_64bit)->setChecked(true);
        (form.wepKeyType != 0 ? ui.radioButton_ASCII : ui.radioButton_Hex)->setChecked(true);
    }
    else if (mode == 2 || mode == 4)
    {
        QAbstractButton* const ciphers[] = {ui.m_pradioButton_AES, ui.m_pradioButton_TKIP};
        if (form.cipher == 0 || form.cipher == 1)
            ciphers[form.cipher]->setChecked(true);
    }
}

void CWifiSettings::ShowEnterprise(const tagWifiForm& form)
{
    auto& ui = *m_pUi;
    EnterEnterprise(form.securityMode);
    CheckOnly(ui.buttonGroup_8, form.cipher == 0   ? ui.m_pradioButton_AES
                                : form.cipher == 1 ? ui.m_pradioButton_TKIP
                                                   : nullptr);
    if (form.eapMethod < 0)
        return;
    SetWPAEnterpriseControlsState(form.eapMethod);
    QAbstractButton* const methods[] = {ui.m_pradioButton_TTLS, ui.m_pradioButton_PEAP,
                                        ui.m_pradioButton_TLS};
    methods[form.eapMethod]->setChecked(true);
    SelectData(ui.m_pcomboBox_EapolVersion, form.eapolVersion);
    if (form.eapMethod == 2)
        return ui.m_plineEdit_Identity->setText(form.identity);
    SelectData(ui.m_pcomboBox_AuthenticationType, form.innerAuth);
    if (form.eapMethod == 1)
    {
        SelectData(ui.m_pcomboBox_PeapVersion, form.peapVersion);
        SelectData(ui.m_pcomboBox_PeapLabel, form.peapLabel);
    }
    ui.m_plineEdit_AnonyIdentity->setText(form.anonymousIdentity);
    ui.m_plineEdit_Username->setText(form.userName);
}

void CWifiSettings::SetUseDhcp(int index)
{
    auto& ui = *m_pUi;
    SetEnabled({ui.lineEdit_IP, ui.lineEdit_Mask, ui.lineEdit_Gateway}, index == 0);
    ui.checkBox_Obtain->setEnabled(index != 0);
}

void CWifiSettings::OnObtainStateChanged(int state)
{
    if (state == Qt::PartiallyChecked)
        return;
    SetEnabled({m_pUi->lineEdit_DNS_1, m_pUi->lineEdit_DNS_2}, state == Qt::Unchecked);
}

tagWifiForm CWifiSettings::ReadForm() const
{
    const auto& ui = *m_pUi;
    tagWifiForm form = m_shown;
    form.ssid = ui.lineEdit_SSID->text();
    form.networkMode = ui.radioButton_Manage->isChecked() ? 0 : 1;
    form.securityMode = SecurityModeChecked();
    form.wepAuth = ui.radioButton_Open->isChecked() ? 0 : 1;
    form.wepKeyLength = CheckedIndex({ui.radioButton_64bit, ui.radioButton_128bit});
    form.wepKeyType = ui.radioButton_Hex->isChecked() ? 0 : 1;
    form.keyInUse = CheckedIndex(
        {ui.radioButton_Key_1, ui.radioButton_Key_2, ui.radioButton_Key_3, ui.radioButton_Key_4});
    for (int key = 0; key < 4; ++key)
        form.keys[static_cast<size_t>(key)] = KeyEdit(key)->text();
    form.pskMaxLength = m_nPskMaxLength;
    form.cipher = CheckedIndex({ui.m_pradioButton_AES, ui.m_pradioButton_TKIP});
    const int method = CheckedIndex({ui.m_pradioButton_TTLS, ui.m_pradioButton_PEAP, ui.m_pradioButton_TLS});
    form.eapMethod = method;
    form.eapolVersion = CurrentData(ui.m_pcomboBox_EapolVersion);
    form.innerAuth = CurrentData(ui.m_pcomboBox_AuthenticationType);
    form.peapVersion = CurrentData(ui.m_pcomboBox_PeapVersion);
    form.peapLabel = CurrentData(ui.m_pcomboBox_PeapLabel);
    form.anonymousIdentity = ui.m_plineEdit_AnonyIdentity->text();
    form.identity = ui.m_plineEdit_Identity->text();
    form.userName = ui.m_plineEdit_Username->text();
    form.password = ui.m_plineEdit_Password->text();
    form.eapLimits = m_eapLimits;
    form.workMode = ui.comboBox_NIC->currentIndex() == 0 ? 0 : 1;
    form.ip = ui.lineEdit_IP->text();
    form.mask = ui.lineEdit_Mask->text();
    form.gateway = ui.lineEdit_Gateway->text();
    form.dns1 = ui.lineEdit_DNS_1->text();
    form.dns2 = ui.lineEdit_DNS_2->text();
    form.dhcp = ui.comboBox_DHCP->currentIndex() != 0;
    form.dnsAuto = ui.checkBox_Obtain->isChecked();
    return form;
}

QWidget* CWifiSettings::FieldWidget(EWifiField field) const
{
    const auto& ui = *m_pUi;
    switch (field)
    {
    case EWifiField::Ssid:
        return ui.lineEdit_SSID;
    case EWifiField::Key1:
    case EWifiField::Key2:
    case EWifiField::Key3:
    case EWifiField::Key4:
        return KeyEdit(static_cast<int>(field) - static_cast<int>(EWifiField::Key1));
    case EWifiField::Cipher:
        return ui.m_pradioButton_AES;
    case EWifiField::Username:
        return ui.m_plineEdit_Username;
    case EWifiField::Identity:
        return ui.m_plineEdit_Identity;
    case EWifiField::AnonymousIdentity:
        return ui.m_plineEdit_AnonyIdentity;
    case EWifiField::Password:
        return ui.m_plineEdit_Password;
    case EWifiField::Ip:
        return ui.lineEdit_IP;
    case EWifiField::Mask:
        return ui.lineEdit_Mask;
    case EWifiField::Gateway:
        return ui.lineEdit_Gateway;
    case EWifiField::Dns1:
        return ui.lineEdit_DNS_1;
    case EWifiField::Dns2:
        return ui.lineEdit_DNS_2;
    }
    return ui.lineEdit_SSID;
}

// The PIN (digits, at most 8) and the WPS network name (at most 32 bytes), both zero-filled, in
// the device codec; a name that does not fit is refused and the request left as it was.
QString CWifiSettings::FillConnectRequest(const QString& pin)
{
    tagDEZ_WPS_CONNECT_PARAM_ request = m_wpsConnectParam;
    if (QString refusal = qDizid::DeviceText::Write(m_pUi->m_plineEdit_EssID->text(), request.wpsSsid);
        !refusal.isEmpty())
        return refusal;
    // The PIN field holds digits only (its validator): eight fill it.
    qDizid::DeviceText::Write(pin.left(int(sizeof request.wpsRouterPin)), request.wpsRouterPin);
    m_wpsConnectParam = request;
    return QString();
}

bool CWifiSettings::TakeWps()
{
    const auto& ui = *m_pUi;
    if (ui.m_pcheckBox_WPS->isChecked() && ui.m_pradioButton_APPIN->isChecked())
    {
        if (const QString refusal = FillConnectRequest(ui.m_plineEdit_Ping->text()); !refusal.isEmpty())
        {
            qDizid::ConfigKit::ShowRefusal(ui.m_plineEdit_EssID, refusal);
            return false;
        }
        m_wpsConnectParam.wpsConnectType = 1;
    }
    m_wpsParam.enabled = ui.m_pcheckBox_WPS->isChecked() ? 1 : 0;
    if (ui.m_pcheckBox_WPS->isChecked() && ui.m_pradioButton_PBC->isChecked())
        m_wpsConnectParam.wpsConnectType = 0;
    return true;
}

bool CWifiSettings::MayConfigure()
{
    if (m_mayConfigure && m_mayConfigure())
        return true;
    qDizid::NoticeToast(tr("No remote config privilege."), this);
    return false;
}

void CWifiSettings::OnUpdatePinCode()
{
    if (!MayConfigure())
        return;
    const tagWpsCalls calls = m_wps;
    const int login = m_loginId;
    int renewed = -1;
    int read = -1;
    tagDEZ_PIN_PARAM pin{};
    m_pRunner->Run(tr("Updating..."),
                   [&](const tagBatchControl&)
                   {
                       renewed = calls.renewPin(login);
                       read = calls.readPin(login, &pin);
                   });
    qDizid::NoticeToast(
        renewed == 0 ? tr("Update device Pin code succeed.") : tr("Update device Pin code failed."), this);
    // The PIN read back is shown even when the renewal reported a failure.
    if (read != 0)
        return;
    m_pinParam = pin;
    m_pUi->m_plineEdit_DevicePing->setText(CWifiSettingsLogic::FieldText(pin.pin, sizeof pin.pin, false));
}

void CWifiSettings::OnConnectWPSClick()
{
    auto& ui = *m_pUi;
    const uint8_t type = ui.m_pradioButton_PBC->isChecked() ? 0 : 1;
    const QString pin = ui.m_plineEdit_Ping->text().trimmed();
    if (type == 1 && qDizid::ConvertFromUnicodeByteArray(pin, true).size() != 8)
    {
        ui.m_plineEdit_Ping->setFocus();
        CToolTip::showText(ui.m_plineEdit_Ping->mapToGlobal(QPoint(0, 0)), tr("Pin code is not correct."),
                           ui.m_plineEdit_Ping);
        return;
    }
    if (!MayConfigure())
        return;
    if (const QString refusal = FillConnectRequest(pin); !refusal.isEmpty())
        return qDizid::ConfigKit::ShowRefusal(ui.m_plineEdit_EssID, refusal);
    m_wpsConnectParam.wpsConnectType = type;
    const tagWpsCalls calls = m_wps;
    const int login = m_loginId;
    tagDEZ_WPS_CONNECT_PARAM_ request = m_wpsConnectParam;
    int result = -1;
    m_pRunner->Run(tr("Connecting..."),
                   [&](const tagBatchControl&) { result = calls.connect(login, &request); });
    qDizid::NoticeToast(result == -1 ? tr("Correct failed.") : tr("Correct successful."), this);
}

CWifiSettings::tagUploadSlot CWifiSettings::UploadSlot(int certKind)
{
    auto& ui = *m_pUi;
    if (certKind == s_nCertUser)
        return {ui.m_pUserPath, ui.m_pBtnUserUpload, ui.m_pUserProgressBar, m_lUserUploadHandle,
                m_pUserUploadTimer};
    if (certKind == s_nCertPrivateKey)
        return {ui.m_pPrivateKeyPath, ui.m_pBtnPrivateKeyUpload, ui.m_pPricateKeyProgressBar,
                m_lPrivateKeyUploadHandle, m_pPrivateKeyUploadTimer};
    return {ui.m_pCAPath, ui.m_pBtnCAUpload, ui.m_pCAProgressBar, m_lCAUploadHandle, m_pCAUploadTimer};
}

bool CWifiSettings::IsUploading() const
{
    return m_lCAUploadHandle != -1 || m_lUserUploadHandle != -1 || m_lPrivateKeyUploadHandle != -1;
}

void CWifiSettings::OnUploadClick(int certKind)
{
    if (UploadSlot(certKind).handle == -1)
        return StartUpload(certKind);
    StopUpload(certKind);
}

void CWifiSettings::StartUpload(int certKind)
{
    // A certificate or key sent changes how the device joins its network.
    if (!MayConfigure())
        return;
    const tagUploadSlot slot = UploadSlot(certKind);
    const QString path = slot.path->currentText().trimmed();
    if (path.isEmpty())
    {
        slot.path->setFocus();
        CToolTip::showText(slot.path->mapToGlobal(QPoint(0, 0)), tr("Certificate file path cannot be empty."),
                           slot.path);
        return;
    }
    const std::string localPath = QFile::encodeName(path).toStdString();
    const tagCertUploadCalls calls = m_uploads;
    const int login = m_loginId;
    int handle = -1;
    m_pRunner->Run(tr("Uploading..."),
                   [&](const tagBatchControl&) { handle = calls.start(login, certKind, localPath); });
    if (handle == -1)
        return qDizid::NoticeToast(tr("Certificate uploading failed."), this);
    slot.handle = handle;
    slot.button->setText(tr("Stop"));
    ShowUploadStatus(slot.bar, QStringLiteral("%p%"), 0);
    slot.timer->start();
}

void CWifiSettings::StopUpload(int certKind)
{
    const tagUploadSlot slot = UploadSlot(certKind);
    const tagCertUploadCalls calls = m_uploads;
    const int handle = slot.handle;
    bool stopped = false;
    m_pRunner->Run(tr("Stopping..."), [&](const tagBatchControl&) { stopped = calls.close(handle); });
    if (!stopped)
        return qDizid::NoticeToast(tr("Stopping certificate uploading failed."), this);
    slot.timer->stop();
    slot.button->setText(tr("Upload"));
    slot.handle = -1;
    ShowUploadStatus(slot.bar, tr("Stopped"), slot.bar->value());
    qDizid::NoticeToast(tr("Stopping certificate uploading completed."), this);
}

void CWifiSettings::OnUploadTimer(int certKind)
{
    const int handle = UploadSlot(certKind).handle;
    bool& polling = m_uploadPolling[certKind];
    if (polling || handle == -1)
        return;
    polling = true;
    const tagCertUploadCalls calls = m_uploads;
    m_pRunner->Start<std::pair<int, unsigned int>>(
        [calls, handle](const tagBatchControl&)
        {
            unsigned int progress = 0;
            const int state = calls.state(handle, &progress);
            return std::make_pair(state, progress);
        },
        [this, certKind, handle](std::pair<int, unsigned int> answer)
        {
            m_uploadPolling[certKind] = false;
            OnUploadState(certKind, handle, answer.first, answer.second);
        });
}

void CWifiSettings::OnUploadState(int certKind, int handle, int state, unsigned int progress)
{
    const tagUploadSlot slot = UploadSlot(certKind);
    // An answer for an upload stopped meanwhile (or replaced by a new one) is stale.
    if (slot.handle != handle)
        return;
    slot.bar->setValue(static_cast<int>(std::min(progress, 100u)));
    if (state == DEZ_UPLOAD_RUNNING)
        return;
    EndUpload(certKind);
    const int shown = slot.bar->value();
    switch (state)
    {
    case DEZ_UPLOAD_FINISHED:
        ShowUploadStatus(slot.bar, tr("Sent"), shown);
        return qDizid::NoticeToast(tr("Certificate uploading completed."), this);
    case DEZ_UPLOAD_FAILED:
        ShowUploadStatus(slot.bar, tr("Failed"), shown);
        return qDizid::NoticeToast(tr("Certificate uploading failed."), this);
    case DEZ_UPLOAD_NETWORK:
        ShowUploadStatus(slot.bar, tr("Not known"), shown);
        return qDizid::NoticeToast(tr("Network disconnected. Unknown status."), this);
    default:
        return ShowUploadStatus(slot.bar, tr("Stopped"), shown);
    }
}

// An upload that ended by its state: the slot is idle again and its handle released.
void CWifiSettings::EndUpload(int certKind)
{
    const tagUploadSlot slot = UploadSlot(certKind);
    slot.timer->stop();
    slot.button->setText(tr("Upload"));
    const int handle = slot.handle;
    slot.handle = -1;
    const tagCertUploadCalls calls = m_uploads;
    m_pRunner->Start<bool>([calls, handle](const tagBatchControl&) { return calls.close(handle); },
                           [](bool) {});
}

void CWifiSettings::done(int result)
{
    // No upload outlives the dialog: the running ones are stopped and their handles released.
    std::vector<int> running;
    for (int certKind : {s_nCertCa, s_nCertUser, s_nCertPrivateKey})
    {
        const tagUploadSlot slot = UploadSlot(certKind);
        if (slot.handle == -1)
            continue;
        slot.timer->stop();
        running.push_back(slot.handle);
        slot.handle = -1;
    }
    if (!running.empty())
    {
        const tagCertUploadCalls calls = m_uploads;
        m_pRunner->Run(tr("Stopping..."),
                       [&](const tagBatchControl&)
                       {
                           for (int handle : running)
                               calls.close(handle);
                       });
    }
    CBaseDialog::done(result);
}

void CWifiSettings::SlotSettings()
{
    // Confirm cannot end the dialog while an upload runs.
    if (IsUploading())
        return;
    // Only a form that passed every check changes the records, WPS included.
    if (const std::optional<tagInvalidField> refused = m_fields.FirstInvalid())
    {
        m_wifiCopy.Revert();
        m_workModeCopy.Revert();
        QWidget* const focused = focusWidget();
        qDizid::ConfigKit::ShowRefusal(*refused);
        if (!m_bRefusalTakesFocus && focused != nullptr)
            focused->setFocus(); // an address refusal leaves the focus where it was
        return;
    }
    if (!TakeWps())
    {
        m_wifiCopy.Revert();
        m_workModeCopy.Revert();
        return;
    }
    accept();
}

void CWifiSettings::SelectWIFI()
{
    auto& ui = *m_pUi;
    CWifiSelect picker(this, m_sdk);
    picker.SetTitle(tr("Wi-Fi Select"));
    picker.SetLoginId(m_loginId);
    picker.ShowWifiInfo();
    if (picker.exec() != QDialog::Accepted || !picker.Chosen())
        return;
    tagWifiForm form = ReadForm();
    const int before = form.securityMode;
    CWifiSelectLogic::Take(*picker.Chosen(), form);
    ui.lineEdit_SSID->setText(form.ssid);
    (form.networkMode != 0 ? ui.radioButton_Adhoc : ui.radioButton_Manage)->setChecked(true);
    if (form.securityMode != before && form.securityMode >= 0)
    {
        // As if the user had clicked the access point's security mode: only the key area follows.
        ui.buttonGroup_2->buttons().at(form.securityMode)->setChecked(true);
        ChooseSecurityMode(form.securityMode);
    }
    ui.m_plineEdit_EssID->setText(form.ssid);
}
