// The Network page's part of a save besides its rows: which work mode is written, what a mode the
// user leaves gives back, and whether the written interface records need the device restarted.
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"
#include "ui/encoderconfig/logic/NetworkSaveRules.h"

#include <QComboBox>

#include <cstring>
#include <iterator>

using namespace qDizid::EncoderConfig;
using namespace qDizid::EncoderSave;

namespace
{
constexpr int s_nNetModeSeparate = 2;

// The members the rows store for one card or the bonded entry, back as loaded.
template <class Block>
void KeepLoadedIpv4(Block& block, const Block& loaded)
{
    std::memcpy(block.ipv4, loaded.ipv4, sizeof(block.ipv4));
}
} // namespace

bool CDeviceConfig::IsMultiCardDevice() const
{
    const auto& ability = *Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance();
    return ability.IsSupportMulitNetworkSettings(DeviceType()) ||
           (m_BasicCapability.supported && m_BasicCapability.HardwareCapability.MultiNetworkCard);
}

void CDeviceConfig::ForgetOtherModeEdits(int mode)
{
    // A mode the user left writes nothing it was given on the page: the other kind of mode's
    // members go back to the device's values, as the page shows them when it is chosen again.
    if (mode != s_nNetModeSeparate && m_struNetMulti.Copy().CanWrite())
    {
        DEZ_NETCFG_MULTI& multi = m_struNetMulti.Working();
        const DEZ_NETCFG_MULTI& loaded = m_struNetMulti.Loaded();
        multi.defaultRoute = loaded.defaultRoute;
        multi.devicePort = loaded.devicePort;
        multi.httpPort = loaded.httpPort;
        multi.multicast = loaded.multicast;
        for (size_t card = 0; card < std::size(multi.cards); ++card)
        {
            DEZ_MULTI_CARD& entry = multi.cards[card];
            const DEZ_MULTI_CARD& was = loaded.cards[card];
            KeepLoadedIpv4(entry.address, was.address);
            KeepLoadedIpv4(entry.mask, was.mask);
            KeepLoadedIpv4(entry.gateway, was.gateway);
            entry.cardType = was.cardType;
            entry.mtu = was.mtu;
            entry.dhcp = was.dhcp;
            entry.dns1 = was.dns1;
            entry.dns2 = was.dns2;
        }
        multi.alarmHost = loaded.alarmHost;
        multi.alarmHostPort = loaded.alarmHostPort;
    }
    if (mode == s_nNetModeSeparate && m_struNetBonding.Copy().CanWrite())
    {
        tagDEZ_NETWORK_BONDING& bonding = m_struNetBonding.Working();
        const tagDEZ_NETWORK_BONDING& loaded = m_struNetBonding.Loaded();
        bonding.enabled = loaded.enabled;
        bonding.flag = loaded.flag;
        bonding.bond = loaded.bond;
    }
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
