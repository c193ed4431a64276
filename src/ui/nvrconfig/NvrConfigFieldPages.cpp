// The General, Network and Exception pages: field tables on their records; the Network page's
// NTP, DDNS and advanced parts each in a dialog of its own.
#include "ui/nvrconfig/NVRConfig.h"

#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/Fields.h"
#include "ui/netdialogs/DDNSSettings.h"
#include "ui/netdialogs/NTPSettings.h"
#include "ui/netdialogs/NetAdvanceSettings.h"
#include "ui/nvrconfig/NvrConfigChecks.h"
#include "ui/nvrconfig/NvrConfigForms.h"
#include "ui/nvrconfig/NvrConfigParts.h"

#include <QIntValidator>

using namespace qDizid::NvrPages;
namespace Kit = qDizid::ConfigKit;

namespace
{
// The exception actions the page shows, as bits of a handle's actions.
const unsigned int s_nAudioWarningBit = 1;
const unsigned int s_nUploadCenterBit = 2;
static_assert((1u << s_nAudioWarningBit) == DEZ_EXC_AUDIO_WARNING, "the audible warning bit");
static_assert((1u << s_nUploadCenterBit) == DEZ_EXC_UPLOAD_CENTER, "the upload bit");

// A part of the page edited in a dialog of its own behind button: the dialog edits a copy and
// hands it back when confirmed, so the row marks the page when the dialog closes; load and store,
// when given, move the part between the page's record and the copy the dialog is given.
tagField DialogPart(QPushButton* button, std::function<void()> load = {}, std::function<void()> store = {})
{
    return {button,
            button->text(),
            std::move(load),
            std::move(store),
            {},
            Kit::WatchSignal(button, &QPushButton::clicked)};
}
} // namespace

void CNVRConfig::InitialGeneralControls()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    ui.m_plineEdit_DeviceNumber->setEnabled(false);
    ui.label_3->hide();
    ui.m_pcomboBox_RecordReplace->hide();
    ui.m_plineEdit_DeviceNumber->setValidator(new QIntValidator(1, 255, this));
    ui.m_plineEdit_DeviceNumber->setToolTip(tr("Device No. ranges from 1 to 255."));
    // The name has no cap by characters: it is held to the field's bytes in the device codec at Save.
    FillCombo(ui.m_pcomboBox_RecordReplace, {{tr("No"), 0}, {tr("Yes"), 1}});
}

void CNVRConfig::InitialNetworkControls()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    ui.m_plineEdit_MAC->setEnabled(false);
    ui.m_pcomboBox_NICType->setEnabled(false);
    ui.m_pcheckBox_ObtainAuto->hide();
    ui.m_plineEdit_DevicePort->setValidator(new QIntValidator(0, 65535, this));
    ui.m_plineEdit_DevicePort->setToolTip(tr("Device port ranges from 2000 to 65535."));
    // The addresses have no cap by characters: a pasted text reaches the checks whole, so one too
    // long is refused at its field instead of cut to a valid address.
    FillCombo(ui.m_pcomboBox_NICType, {{tr("10M Half-Dup"), 1},
                                       {tr("10M Full-Dup"), 2},
                                       {tr("100M Half-Dup"), 3},
                                       {tr("100M Full-Dup"), 4},
                                       {tr("10M/100M/1000M Auto"), 5},
                                       {tr("1000M Full-Dup"), 6}});
    connect(ui.pDDNSBtn, &QPushButton::clicked, this, &CNVRConfig::ShowDDNSSettingsDlg);
    connect(ui.pNTPBtn, &QPushButton::clicked, this, &CNVRConfig::ShowNTPSettingsDlg);
    connect(ui.pAdvanceBtn, &QPushButton::clicked, this, &CNVRConfig::ShowAdvanceSettingsDlg);
}

void CNVRConfig::InitialExceptionControls()
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    FillCombo(ui.m_pcomboBox_ExceptionType, {{tr("Network Broken"), 2}, {tr("Illegal Access"), 4}});
    connect(ui.m_pcomboBox_ExceptionType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CNVRConfig::GetExceptionType);
}

void CNVRConfig::AddGeneralFields(CConfigPage& page)
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    // The number is checked before the name: a name the device cannot keep is refused at the
    // field, never cut.
    page.Fields()
        .Add(Kit::Number(ui.m_plineEdit_DeviceNumber, m_deviceCfg, &DEZ_DEVICECFG_V40::devNumber,
                         tr("Device No."), 1, 255, tr("Device NO. range is 1-255.")))
        .Add(Kit::TrimmedDeviceTextRow(ui.m_plineEdit_DeviceName, m_deviceCfg, &DEZ_DEVICECFG_V40::devName,
                                       tr("Device Name")))
        .Add(Kit::DataCombo(ui.m_pcomboBox_RecordReplace, m_deviceCfg, &DEZ_DEVICECFG_V40::devOverwrite,
                            tr("Record Replace")));
}

void CNVRConfig::AddNetworkFields(CConfigPage& page)
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    const auto address = [](DEZ_IP_PAIR DEZ_NETCFG_V30::*pair)
    {
        return [pair](DEZ_NETCFG_V30 & net) -> auto&
        {
            return (net.*pair).ipv4;
        };
    };
    QCheckBox* dhcp = ui.m_pcheckBox_ObtainAuto;
    QLineEdit* mac = ui.m_plineEdit_MAC;
    // A code the box cannot show is kept while the box is left alone; 0xFF (the device offers no
    // DHCP) is kept whatever the box says.
    tagField dhcpRow = Kit::OnOff(dhcp, m_netCfg, &DEZ_NETCFG_V30::netDhcp, dhcp->text());
    dhcpRow.store = [this, store = std::move(dhcpRow.store)]
    {
        if (m_netCfg.Working().netDhcp != 0xFF)
            store();
    };
    // In the order the checks run: address, port, mask, gateway.
    page.Fields()
        .Add(Kit::DataCombo(ui.m_pcomboBox_NICType, m_netCfg, &DEZ_NETCFG_V30::netNicType, tr("NIC Type")))
        .Add(Kit::TrimmedDeviceTextRow(ui.m_plineEdit_IPAddress, m_netCfg,
                                       address(&DEZ_NETCFG_V30::netIpAddress), tr("IP Address"),
                                       &qDizid::NvrChecks::DeviceAddress))
        .Add(std::move(dhcpRow))
        .Add(Kit::Number(ui.m_plineEdit_DevicePort, m_netCfg, &DEZ_NETCFG_V30::netPort, tr("Device Port"),
                         2000, 65535, tr("Device Port range is 2000-65535.")))
        .Add(Kit::TrimmedDeviceTextRow(ui.m_plineEdit_Mask, m_netCfg, address(&DEZ_NETCFG_V30::netMask),
                                       tr("Subnet Mask"), &qDizid::NvrChecks::SubnetMask))
        .Add(Kit::TrimmedDeviceTextRow(ui.m_plineEdit_Gateway, m_netCfg, address(&DEZ_NETCFG_V30::netGateway),
                                       tr("Default Gateway"), &qDizid::NvrChecks::Gateway))
        .Add(Kit::Rule(ui.m_plineEdit_Gateway, tr("Default Gateway"),
                       [this]
                       {
                           const DizidUiForMac::tagNvrConfigForms& form = *m_pUi;
                           return qDizid::NvrChecks::GatewaySubnet(form.m_plineEdit_Gateway->text(),
                                                                   form.m_plineEdit_IPAddress->text(),
                                                                   form.m_plineEdit_Mask->text());
                       }))
        .Add({mac,
              tr("MAC Address"),
              [this, mac] { mac->setText(qDizid::NvrRules::MacText(m_netCfg.Working().netMac)); },
              {},
              {},
              {}})
        .Add(DialogPart(
            ui.pAdvanceBtn,
            [this]
            {
                if (m_netCfg.Copy().CanWrite())
                    m_netAdvance = qDizid::NetAdvanceFrom(m_netCfg.Working());
            },
            [this] { qDizid::FoldNetAdvance(m_netAdvance, m_netCfg.Working()); }))
        .Add(DialogPart(ui.pNTPBtn))
        .Add(DialogPart(ui.pDDNSBtn));
}

void CNVRConfig::AddExceptionFields(CConfigPage& page)
{
    DizidUiForMac::tagNvrConfigForms& ui = *m_pUi;
    // The boxes show the actions of the exception type chosen.
    const auto actions = [this](DEZ_EXCEPTION_V30& record) -> uint32_t&
    { return record.handles[m_iCurExceptionType].excActions; };
    page.Fields()
        .Add(Kit::Bit(ui.m_pExceptioncheckBox_Audio, m_exceptionCfg, actions, s_nAudioWarningBit,
                      ui.m_pExceptioncheckBox_Audio->text()))
        .Add(Kit::Bit(ui.m_pExceptioncheckBox_Upcenter, m_exceptionCfg, actions, s_nUploadCenterBit,
                      ui.m_pExceptioncheckBox_Upcenter->text()));
}

void CNVRConfig::ShowDeviceInfo_General()
{
    LoadFields(General);
}

void CNVRConfig::ShowDeviceInfo_Network()
{
    LoadFields(Network);
}

void CNVRConfig::ShowAdvanceSettingsDlg()
{
    CNetAdvanceSettings dialog(true, this);
    dialog.SetTitle(tr("Advanced Settings"));
    dialog.m_advanceInfo = m_netAdvance;
    dialog.ShowAdvanceInfo();
    if (dialog.exec() == 1)
        m_netAdvance = dialog.m_advanceInfo;
}

void CNVRConfig::ShowDDNSSettingsDlg()
{
    CDDNSSettings dialog(this);
    dialog.SetTitle(tr("DDNS Settings"));
    dialog.m_deviceType = m_deviceCfg.Working().devType;
    dialog.m_ddnsParam = m_ddnsCfg.Working();
    dialog.ShowDDNSInfo();
    if (dialog.exec() == 1)
        m_ddnsCfg.Working() = dialog.m_ddnsParam;
}

void CNVRConfig::ShowNTPSettingsDlg()
{
    CNTPSettings dialog(this);
    dialog.SetTitle(tr("NTP Settings"));
    dialog.m_ntpParam = m_ntpCfg.Working();
    dialog.ShowNTPInfo();
    if (dialog.exec() == 1)
        m_ntpCfg.Working() = dialog.m_ntpParam;
}

void CNVRConfig::ShowDeviceInfo_Exception()
{
    m_iCurExceptionType = m_pUi->m_pcomboBox_ExceptionType->itemData(0).toInt();
    const QSignalBlocker blocker(m_pUi->m_pcomboBox_ExceptionType);
    m_pUi->m_pcomboBox_ExceptionType->setCurrentIndex(0);
    ShowExceptionAction(m_iCurExceptionType);
}

void CNVRConfig::ShowExceptionAction(int type)
{
    m_iCurExceptionType = type;
    m_pUi->m_pExceptioncheckBox_Upcenter->setEnabled(type != 2);
    LoadFields(Exception);
}

void CNVRConfig::GetExceptionType(int row)
{
    if (row < 0 || !IsPageLoaded(Exception))
        return;
    StoreFields(Exception); // the type shown so far keeps its boxes
    ShowExceptionAction(m_pUi->m_pcomboBox_ExceptionType->itemData(row).toInt());
}
