// The Network page's part of a save: its controls into the network records (one card, or the
// bonded or separate cards of a multi-card device) and what writing them decides besides the
// records themselves (which interface record goes to the device, the restart).
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"
#include "ui/encoderconfig/logic/NetworkSaveRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <cstring>

using namespace qDizid::EncoderConfig;
using namespace qDizid::EncoderSave;

namespace
{
constexpr int s_nNetModeFaultTolerant = 0;
constexpr int s_nNetModeLoadBalancing = 1;
constexpr int s_nNetModeSeparate = 2;
constexpr uint8_t s_nDhcpNotOffered = 0xFF;

// The trimmed text as 8-bit bytes, cut to the field; a text that fills it has no terminating zero.
template <size_t Width>
void StoreNetText(char (&field)[Width], const QLineEdit* edit)
{
    const QByteArray bytes = edit->text().trimmed().toLatin1();
    std::memset(field, 0, Width);
    std::memcpy(field, bytes.constData(), std::min(static_cast<size_t>(bytes.size()), Width));
}

template <class Field>
void StoreNumber(Field& field, const QLineEdit* edit)
{
    field = static_cast<Field>(edit->text().trimmed().toUInt());
}

uint8_t CheckValue(const QCheckBox* box)
{
    return box->isChecked() ? 1 : 0;
}

// A card type box carries the type code (its position plus one) as item data.
uint32_t CardType(const QComboBox* box)
{
    return box->currentData().toUInt();
}
} // namespace

bool CDeviceConfig::IsMultiCardDevice() const
{
    const auto& ability = *Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
    return ability.IsSupportMulitNetworkSettings(DeviceType()) ||
           (m_BasicCapability.supported && m_BasicCapability.HardwareCapability.MultiNetworkCard);
}

void CDeviceConfig::SetDeviceInfo_Network()
{
    DEZ_NETCFG_V30& net = m_struNetCfg.Working();
    const bool ipv6 = IsIpv6Login();
    if (ui->m_pcomboBox_NICType->currentIndex() >= 0)
        net.netNicType = CardType(ui->m_pcomboBox_NICType);
    if (!IsMultiCardDevice())
    {
        if (!ipv6)
            StoreNetText(net.netIpAddress.ipv4, ui->m_plineEdit_IPAddress);
        // A box the page disabled (PPPoE dials the address) shows no choice of the user's.
        if (net.netDhcp != s_nDhcpNotOffered && ui->m_pcheckBox_ObtainAuto->isEnabled())
            net.netDhcp = CheckValue(ui->m_pcheckBox_ObtainAuto);
        if (!ipv6)
        {
            StoreNetText(net.netMask.ipv4, ui->m_plineEdit_Mask);
            StoreNetText(net.netGateway.ipv4, ui->m_plineEdit_Gateway);
        }
    }
    StoreNumber(net.netPort, ui->m_plineEdit_DevicePort);
    const DEZ_IP_PAIR& loadedMulticast = m_struNetCfg.Loaded().netMulticast;
    if (ui->m_plineEdit_Multicast->text().trimmed() !=
        MulticastShown(loadedMulticast.ipv4, loadedMulticast.ipv6))
        StoreMulticast(net.netMulticast.ipv4, net.netMulticast.ipv6, ui->m_plineEdit_Multicast->text());
    if (m_bSupportNICSelect && !ipv6 && m_struPoeCfg.Copy().CanWrite())
        StoreNetText(m_struPoeCfg.Working().address, ui->m_pPoelineEdit);
    StoreNumber(net.netHttpPort, ui->m_plineEdit_HttpPort);
    if (m_BasicCapability.SoftwareCapability.RtspSupport && m_struRtspCfg.Copy().CanWrite())
        StoreNumber(m_struRtspCfg.Working().port, ui->m_plineEdit_RtspPort);
    StoreNumber(net.netMtu, ui->m_plineEdit_MTU);
    if (m_struNetAdvanceCfg)
        qDizid::FoldNetAdvance(*m_struNetAdvanceCfg, net);
}

void CDeviceConfig::SetDeviceInfo_NetworkX7MN()
{
    const int mode = NetworkWorkMode();
    if (mode == s_nNetModeFaultTolerant || mode == s_nNetModeLoadBalancing)
        SetBondedCard(mode);
    else if (mode == s_nNetModeSeparate)
        SetSeparateCards();
}

void CDeviceConfig::SetBondedCard(int mode)
{
    tagDEZ_NETWORK_BONDING& bonding = m_struNetBonding.Working();
    bonding.enabled = 1;
    bonding.flag = 1;
    DEZ_BONDING_ENTRY& bond = bonding.bond;
    bond.workMode = static_cast<uint8_t>(mode);
    bond.dhcp = CheckValue(ui->m_pcheckBox_ObtainAuto);
    // A value no item carries shows nothing and stays as the device gave it (not 255).
    if (mode == s_nNetModeFaultTolerant && ui->m_pMainNicComboBox->currentIndex() >= 0)
        bond.mainCard = static_cast<uint8_t>(ui->m_pMainNicComboBox->currentIndex());
    StoreNumber(bond.port, ui->m_plineEdit_DevicePort);
    if (!IsIpv6Login())
    {
        StoreNetText(bond.address.ipv4, ui->m_plineEdit_IPAddress);
        StoreNetText(bond.mask.ipv4, ui->m_plineEdit_Mask);
        StoreNetText(bond.gateway.ipv4, ui->m_plineEdit_Gateway);
    }
    StoreNumber(bond.mtu, ui->m_plineEdit_MTU);
}

void CDeviceConfig::SetSeparateCards()
{
    tagDEZ_NETWORK_BONDING& bonding = m_struNetBonding.Working();
    bonding.enabled = 0;
    bonding.flag = 1;
    DEZ_NETCFG_MULTI& multi = m_struNetMulti.Working();
    const bool ipv6 = IsIpv6Login();
    if (ui->m_pDefaultRouteComboBox->currentIndex() >= 0)
        multi.defaultRoute = static_cast<uint8_t>(ui->m_pDefaultRouteComboBox->currentIndex());
    StoreNumber(multi.devicePort, ui->m_plineEdit_DevicePort);
    StoreNumber(multi.httpPort, ui->m_plineEdit_HttpPort);
    const struct
    {
        QComboBox* type;
        QLineEdit* address;
        QCheckBox* obtainAuto;
        QLineEdit* mask;
        QLineEdit* gateway;
        QLineEdit* mtu;
    } columns[] = {{ui->m_pcomboBox_NICType, ui->m_plineEdit_IPAddress, ui->m_pcheckBox_ObtainAuto,
                    ui->m_plineEdit_Mask, ui->m_plineEdit_Gateway, ui->m_plineEdit_MTU},
                   {ui->m_pcomboBox_NICType_6, ui->m_plineEdit_IPAddress_6, ui->m_pcheckBox_ObtainAuto_6,
                    ui->m_plineEdit_Mask_6, ui->m_plineEdit_Gateway_6, ui->m_plineEdit_MTU_6}};
    const int cards = multi.cardCount == 2 ? 2 : 1;
    for (int card = 0; card < cards; ++card)
    {
        DEZ_MULTI_CARD& entry = multi.cards[card];
        entry.dhcp = CheckValue(columns[card].obtainAuto);
        if (!ipv6)
        {
            StoreNetText(entry.address.ipv4, columns[card].address);
            StoreNetText(entry.mask.ipv4, columns[card].mask);
            StoreNetText(entry.gateway.ipv4, columns[card].gateway);
        }
        if (columns[card].type->currentIndex() >= 0)
            entry.cardType = CardType(columns[card].type);
        StoreNumber(entry.mtu, columns[card].mtu);
    }
    // An address left as shown is left as it is: storing it would clear the other half of the pair.
    const DEZ_ADDRESS_BLOCK& loadedMulticast = m_struNetMulti.Loaded().multicast;
    if (ui->m_plineEdit_Multicast->text().trimmed() !=
        MulticastShown(loadedMulticast.ipv4, loadedMulticast.ipv6))
        StoreMulticast(multi.multicast.ipv4, multi.multicast.ipv6, ui->m_plineEdit_Multicast->text());
    if (m_struNetAdvanceCfg)
        qDizid::FoldNetAdvance(*m_struNetAdvanceCfg, multi);
}

int CDeviceConfig::NetworkWorkMode() const
{
    // A mode box the device's gates did not offer chose nothing: its default must not switch the
    // cards.  Which tab shows now does not matter.
    if (!IsMultiCardDevice() || !m_bNetWorkModesOffered)
        return -1;
    return ui->m_pNetWorkModeComboBox->currentIndex();
}

bool CDeviceConfig::NetworkSaveNeedsReboot() const
{
    const bool multiRead = m_struNetMulti.Copy().CanWrite();
    tagNetworkRebootInput input;
    input.deviceType = DeviceType();
    input.rv7700 = m_bRV7700;
    input.multiCard = IsMultiCardDevice();
    input.mode = NetworkWorkMode();
    input.modeLoaded = m_iNetWorkModeLoaded;
    const Dizid::NeedReboot& flags = m_BasicCapability.SoftwareCapability.NeedReboot;
    input.multicastChangeNeedsReboot = flags.NetMultiCastIPChange;
    input.portFlagsSent = m_BasicCapability.supported && flags.supported;
    input.httpPortChangeNeedsReboot = flags.HttpPortChange;
    input.devicePortChangeNeedsReboot = flags.NetPortChange;
    input.dhcpChangeNeedsReboot = flags.DhcpEnableChange;
    input.netWorking = &m_struNetCfg.Working();
    input.netLoaded = &m_struNetCfg.Loaded();
    input.multiWorking = multiRead ? &m_struNetMulti.Working() : nullptr;
    input.multiLoaded = multiRead ? &m_struNetMulti.Loaded() : nullptr;
    return NetworkChangeNeedsReboot(input);
}
