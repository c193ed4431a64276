// The Network page of the encoder configuration dialog: its records, their display and the work
// modes of devices with two network cards.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/views/combo/FormComboBox.h"
#include "ui/widgets/views/input/AddressCheck.h"
#include "ui/widgets/views/input/IntValidator.h"
#include "ui/widgets/views/input/RegExpValidator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <cstring>

using namespace qDizid::EncoderConfig;

namespace
{
constexpr int s_nNetAddressBytes = 128;
constexpr int s_nNicTypeAuto = 4; // "10M/100M/1000M Auto"
constexpr int s_nModeFaultTolerant = 0;
constexpr int s_nModeSeparateCards = 2;

// A device text of a fixed field: up to its first zero, never beyond the field.
template <size_t Size>
QByteArray NetText(const char (&field)[Size])
{
    return QByteArray(field, static_cast<int>(strnlen(field, Size)));
}

QString MacText(const uint8_t* mac)
{
    return QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

// An address as the page shows it: the IPv6 text for an IPv6 log-in, else the IPv4 text.
template <class Block>
QString AddressText(const Block& block, bool ipv6)
{
    if (ipv6)
        return qDizid::ConvertToUnicode(NetText(block.ipv6).constData(), false);
    return QString::fromLatin1(NetText(block.ipv4));
}

// The multicast address: its IPv6 text when that is a real one, else its IPv4 text.
template <class Block>
QString MulticastText(const Block& block)
{
    const QString ipv6 = QString::fromLatin1(NetText(block.ipv6));
    if (ipv6 != QStringLiteral("::") && qDizid::ParseIpv6Multicast(ipv6))
        return ipv6;
    return QString::fromLatin1(NetText(block.ipv4));
}

void SetAddress(QLineEdit* edit, const QString& text, bool readOnly)
{
    edit->setText(text);
    edit->setReadOnly(readOnly);
}
} // namespace

void CDeviceConfig::InitialNetworkControls()
{
    ui->m_plineEdit_MAC->setEnabled(false);
    const struct
    {
        QLineEdit* edit;
        const char* tip;
    } ranges[] = {
        {ui->m_plineEdit_DevicePort, QT_TR_NOOP("Device port ranges from 2000 to 65535.")},
        {ui->m_plineEdit_HttpPort, QT_TR_NOOP("Http port ranges from 1 to 65535.")},
        {ui->m_plineEdit_RtspPort, QT_TR_NOOP("Rtsp port ranges from 1024 to 65535 or 554.")},
        {ui->m_plineEdit_MTU, QT_TR_NOOP("MTU ranges from 500 to 9676.")},
        {ui->m_plineEdit_MTU_6, QT_TR_NOOP("MTU ranges from 500 to 9676.")},
    };
    // Any five digits may be typed: the save's checks refuse a number out of range with its
    // range text, where a validator would drop the last digit without a word.
    constexpr int s_nFiveDigits = 99999;
    for (const auto& range : ranges)
    {
        range.edit->setValidator(new CIntValidator(0, s_nFiveDigits, range.edit));
        range.edit->setToolTip(tr(range.tip));
    }
    for (QLineEdit* address :
         {ui->m_plineEdit_IPAddress, ui->m_plineEdit_Mask, ui->m_plineEdit_Gateway, ui->m_plineEdit_Multicast,
          ui->m_plineEdit_IPAddress_6, ui->m_plineEdit_Mask_6, ui->m_plineEdit_Gateway_6})
    {
        auto* validator = new CRegExpValidator(s_nNetAddressBytes, address);
        validator->InitValidator();
        address->setValidator(validator);
    }
    const char* const nicTypes[] = {QT_TR_NOOP("10M Half-Dup"),        QT_TR_NOOP("10M Full-Dup"),
                                    QT_TR_NOOP("100M Half-Dup"),       QT_TR_NOOP("100M Full-Dup"),
                                    QT_TR_NOOP("10M/100M/1000M Auto"), QT_TR_NOOP("1000M Full-Dup")};
    for (CFormComboBox* box : {ui->m_pcomboBox_NICType, ui->m_pcomboBox_NICType_6})
    {
        box->clear();
        for (int type = 0; type < static_cast<int>(std::size(nicTypes)); ++type)
            box->addItem(tr(nicTypes[type]), type + 1);
        box->setItemData(s_nNicTypeAuto, tr("10M/100M/1000M Auto"), Qt::ToolTipRole);
        // Two cards side by side leave each box its form's 160 pixels, too few for the automatic
        // type: it is shortened, whole as the box's tip.
        box->SetTextElideMode(Qt::ElideRight);
    }
    m_iNetWorkModeLoaded = ui->m_pNetWorkModeComboBox->currentIndex();
    connect(ui->m_pNetWorkModeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDeviceConfig::OnSlotNewWorkModeChanged);
}

bool CDeviceConfig::ChangePagetoNetwork()
{
    return ShowPage(PageNetwork);
}

tagNetworkInput CDeviceConfig::NetworkInput() const
{
    const Dizid::HardwareCapability& hardware = m_BasicCapability.HardwareCapability;
    const Dizid::SoftwareCapability& software = m_BasicCapability.SoftwareCapability;
    tagNetworkInput input;
    input.deviceType = DeviceType();
    input.softwareVersion = m_struDeviceCfgV40.Working().devSoftwareVersion[0];
    input.basicRead = m_BasicCapability.supported;
    input.hardwarePresent = input.basicRead && hardware.supported;
    input.softwarePresent = input.basicRead && software.supported;
    // A value the device did not send counts as not set.
    input.wifi = input.hardwarePresent && hardware.WiFiSupport;
    input.multiCard = input.hardwarePresent && hardware.MultiNetworkCard;
    input.bonding = input.hardwarePresent && hardware.BondingSupport;
    input.rtsp = input.softwarePresent && software.RtspSupport;
    input.ntp = input.softwarePresent && software.NtpSupport;
    input.ddns = input.softwarePresent && software.DDNSSupport;
    input.snmp = input.softwarePresent && software.SNMPSupport;
    input.upnp = input.softwarePresent && software.UPNPSupport;
    input.email = input.softwarePresent && software.EmailSupport;
    input.pppoe = input.softwarePresent && software.PPPoEConfig;
    input.uploadFtp = input.softwarePresent && software.UploadFTP;
    input.nicSelect = m_bSupportNICSelect;
    return input;
}

bool CDeviceConfig::GetDeviceConfig_Network()
{
    const tagNetworkReads reads = NetworkReads(NetworkInput());
    std::vector<CRecordCopy*> records = {&m_struNetCfg.Copy()};
    const std::pair<bool, CRecordCopy*> optional[] = {
        {reads.bonding, &m_struNetBonding.Copy()}, {reads.multiCard, &m_struNetMulti.Copy()},
        {reads.ddns, &m_struDDNSCfg.Copy()},       {reads.ntp, &m_struNTPCfg.Copy()},
        {reads.email, &m_struEmailCfg.Copy()},     {reads.rtsp, &m_struRtspCfg.Copy()},
        {reads.wifi, &m_struWifiCfg.Copy()},       {reads.wifi, &m_struWifiWorkMode.Copy()},
        {reads.ftp, &m_struFtpCfg.Copy()},         {reads.secondFtp, &m_struFtpCfg2.Copy()},
        {reads.snmp, &m_struSnmpCfg.Copy()},       {reads.upnp, &m_struNatCfg.Copy()},
        {reads.upnp, &m_struNatState.Copy()},      {reads.poe, &m_struPoeCfg.Copy()}};
    for (const auto& [read, record] : optional)
        if (read)
            records.push_back(record);
    if (!LoadPageRecords(PageWidget(PageNetwork), records))
        return false;
    m_bUPnPFetched = m_bUPnPFetched || reads.upnp;
    return true;
}

void CDeviceConfig::ShowDeviceInfo_Network()
{
    const DEZ_NETCFG_V30& net = m_struNetCfg.Working();
    tagNetworkAnswers answers;
    answers.rtspReadError = m_struRtspCfg.Copy().ReadError();
    answers.dhcp = net.netDhcp;
    answers.pppoeOn = net.netPppoeEnable == 1;
    const tagNetworkRows rows = NetworkRows(NetworkInput(), answers);
    ApplyNames(rows.hidden, rows.shown, {});
    ui->m_pcomboBox_NICType->setCurrentIndex(ui->m_pcomboBox_NICType->findData(net.netNicType));
    ShowNetworkAddresses();
    ui->m_pcheckBox_ObtainAuto->setChecked(net.netDhcp == 1);
    ui->m_plineEdit_DevicePort->setText(QString::number(net.netPort));
    ui->m_plineEdit_MAC->setText(MacText(net.netMac));
    ui->m_plineEdit_Multicast->setText(MulticastText(net.netMulticast));
    ui->m_plineEdit_HttpPort->setText(QString::number(net.netHttpPort));
    if (rows.rtspPortShown)
        ui->m_plineEdit_RtspPort->setText(QString::number(m_struRtspCfg.Working().port));
    ui->m_plineEdit_MTU->setText(QString::number(net.netMtu));
    if (answers.pppoeOn)
        ui->m_pcheckBox_ObtainAuto->setChecked(false);
    ApplyNames({}, {}, rows.disabled);
    m_bNetWorkModesOffered = rows.workModes;
    if (rows.workModes)
    {
        ui->m_pNetWorkModeLabel->setVisible(true);
        ui->m_pNetWorkModeComboBox->setVisible(true);
        ShowNetworkWorkMode();
    }
}

void CDeviceConfig::ShowNetworkAddresses()
{
    const DEZ_NETCFG_V30& net = m_struNetCfg.Working();
    const bool ipv6 = IsIpv6Login();
    SetAddress(ui->m_plineEdit_IPAddress, AddressText(net.netIpAddress, ipv6), ipv6);
    SetAddress(ui->m_plineEdit_Mask, AddressText(net.netMask, ipv6), ipv6);
    SetAddress(ui->m_plineEdit_Gateway, AddressText(net.netGateway, ipv6), ipv6);
    if (m_bSupportNICSelect)
        ui->m_pPoelineEdit->setText(QString::fromLatin1(NetText(m_struPoeCfg.Working().address)));
}

void CDeviceConfig::ShowNetworkWorkMode()
{
    const tagDEZ_NETWORK_BONDING& bonding = m_struNetBonding.Working();
    const tagWorkModeChoice choice =
        WorkModeChoice(bonding.enabled != 0, bonding.bond.takeWorkMode, bonding.bond.workMode);
    if (choice.nicTypeDisabled)
        ui->m_pcomboBox_NICType->setEnabled(false);
    if (!choice.select)
        return;
    ui->m_pNetWorkModeComboBox->setCurrentIndex(choice.mode);
    OnSlotNewWorkModeChanged(choice.mode);
    m_iNetWorkModeLoaded = choice.mode;
}

void CDeviceConfig::OnSlotNewWorkModeChanged(int mode)
{
    if (mode < s_nModeFaultTolerant || mode > s_nModeSeparateCards)
        return;
    if (mode == s_nModeSeparateCards)
        ShowSeparateCards();
    else
        ShowBondedCard(mode);
}

void CDeviceConfig::ShowBondedCard(int mode)
{
    const DEZ_BONDING_ENTRY& bond = m_struNetBonding.Working().bond;
    const bool ipv6 = IsIpv6Login();
    SetCard2Hide(false);
    ui->m_plabel_DefaultRoute->setVisible(false);
    ui->m_pDefaultRouteComboBox->setVisible(false);
    const bool mainCard = mode == s_nModeFaultTolerant;
    ui->m_plabel_MainNic->setVisible(mainCard);
    ui->m_pMainNicComboBox->setVisible(mainCard);
    if (mainCard)
        ui->m_pMainNicComboBox->setCurrentIndex(bond.mainCard);
    ui->m_pcomboBox_NICType->setCurrentIndex(s_nNicTypeAuto);
    ui->m_pcomboBox_NICType->setEnabled(false);
    ui->m_plineEdit_IPAddress->setText(AddressText(bond.address, ipv6));
    ui->m_pcheckBox_ObtainAuto->setChecked(bond.dhcp == 1);
    ui->m_plineEdit_Mask->setText(AddressText(bond.mask, ipv6));
    ui->m_plineEdit_MTU->setText(QString::number(bond.mtu));
    ui->m_plineEdit_Gateway->setText(AddressText(bond.gateway, ipv6));
    ui->m_plineEdit_MAC->setText(MacText(bond.mac));
    ui->m_plineEdit_MAC->setEnabled(false);
    if (m_struNetCfg.Working().netPppoeEnable == 1)
    {
        ui->m_pcheckBox_ObtainAuto->setChecked(false);
        ui->m_pcheckBox_ObtainAuto->setEnabled(false);
    }
}

void CDeviceConfig::ShowSeparateCards()
{
    const DEZ_NETCFG_MULTI& multi = m_struNetMulti.Working();
    const bool ipv6 = IsIpv6Login();
    ui->m_plabel_DefaultRoute->setVisible(true);
    ui->m_pDefaultRouteComboBox->setVisible(true);
    ui->m_plabel_MainNic->setVisible(false);
    ui->m_pMainNicComboBox->setVisible(false);
    ui->m_pcomboBox_NICType->setEnabled(true);
    ui->m_pDefaultRouteComboBox->setCurrentIndex(multi.defaultRoute);
    const struct
    {
        QComboBox* type;
        QLineEdit* address;
        QCheckBox* obtainAuto;
        QLineEdit* mask;
        QLineEdit* gateway;
        QLineEdit* mac;
        QLineEdit* mtu;
    } columns[] = {{ui->m_pcomboBox_NICType, ui->m_plineEdit_IPAddress, ui->m_pcheckBox_ObtainAuto,
                    ui->m_plineEdit_Mask, ui->m_plineEdit_Gateway, ui->m_plineEdit_MAC, ui->m_plineEdit_MTU},
                   {ui->m_pcomboBox_NICType_6, ui->m_plineEdit_IPAddress_6, ui->m_pcheckBox_ObtainAuto_6,
                    ui->m_plineEdit_Mask_6, ui->m_plineEdit_Gateway_6, ui->m_plineEdit_MAC_6,
                    ui->m_plineEdit_MTU_6}};
    const bool twoCards = multi.cardCount != 1;
    for (int card = 0; card < (twoCards ? 2 : 1); ++card)
    {
        const DEZ_MULTI_CARD& entry = multi.cards[card];
        // A type the box does not list leaves it without a current item.
        columns[card].type->setCurrentIndex(static_cast<int>(entry.cardType) - 1);
        columns[card].address->setText(AddressText(entry.address, ipv6));
        columns[card].obtainAuto->setChecked(entry.dhcp == 1);
        columns[card].mask->setText(AddressText(entry.mask, ipv6));
        columns[card].gateway->setText(AddressText(entry.gateway, ipv6));
        columns[card].mac->setText(MacText(entry.mac));
        columns[card].mtu->setText(QString::number(entry.mtu));
    }
    ui->m_plineEdit_DevicePort->setText(QString::number(multi.devicePort));
    ui->m_plineEdit_HttpPort->setText(QString::number(multi.httpPort));
    ui->m_plineEdit_Multicast->setText(MulticastText(multi.multicast));
    SetCard2Hide(twoCards);
    if (twoCards)
        for (QLineEdit* address :
             {ui->m_plineEdit_IPAddress_6, ui->m_plineEdit_Mask_6, ui->m_plineEdit_Gateway_6})
            address->setReadOnly(ipv6);
    if (m_struNetCfg.Working().netPppoeEnable == 1)
        for (QWidget* widget :
             std::initializer_list<QWidget*>{ui->m_pcheckBox_ObtainAuto, ui->m_pcheckBox_ObtainAuto_6,
                                             ui->m_plineEdit_Gateway, ui->m_plineEdit_Gateway_6})
        {
            if (auto* box = qobject_cast<QCheckBox*>(widget))
                box->setChecked(false);
            widget->setEnabled(false);
        }
}

void CDeviceConfig::SetCard2Hide(bool show)
{
    for (const QString& name : SecondCardWidgets())
        if (QWidget* widget = Named(name))
            widget->setVisible(show);
}

bool CDeviceConfig::IsIpv6Login() const
{
    if (!m_calls.loginAddress)
        return false;
    const std::optional<std::string> address = m_calls.loginAddress(UserId());
    if (!address)
        return false;
    return qDizid::ParseIpv6(qDizid::ConvertToUnicode(address->c_str(), false));
}
