// The Network page's fields as rows of its field table.  One widget may stand for a member of
// several records: a row loads from the record the page shows (the network record, the bonded
// card or the cards apart) and stores into the records of the work mode chosen, so what a row
// checks and writes follows the device's gates and the work mode, never the tab shown.
#include "ui/encoderconfig/DeviceConfig.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/Public/Singleton.h"
#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/Fields.h"
#include "ui/encoderconfig/DeviceConfigForms.h"
#include "ui/encoderconfig/logic/NetworkSaveRules.h"
#include "ui/encoderconfig/network/PppoeSettingsLogic.h"
#include "ui/netdialogs/NetAdvanceInfo.h"
#include "ui/widgets/base/Helper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <cstring>

using namespace qDizid::EncoderConfig;
using namespace qDizid::EncoderSave;
namespace Kit = qDizid::ConfigKit;

namespace
{
constexpr int s_nRowFaultTolerant = 0;
constexpr int s_nRowSeparate = 2;
constexpr int s_nRowNicTypeAuto = 4; // the item "10M/100M/1000M Auto"
constexpr uint8_t s_nRowDhcpNotOffered = 0xFF;
constexpr int s_nRowSecondCard = 1;
constexpr int s_nRowAddressBytes = 16; // an IPv4 address text

bool NetRowBonded(int mode)
{
    return mode == s_nRowFaultTolerant || mode == 1;
}

// A text of a fixed field: up to its first zero, never beyond the field.
template <size_t Width>
QByteArray NetRowBytes(const char (&field)[Width])
{
    return QByteArray(field, static_cast<int>(strnlen(field, Width)));
}

template <size_t Width>
QString NetRowText(const char (&field)[Width])
{
    return QString::fromLatin1(NetRowBytes(field));
}

// An address text as the page shows it: the IPv6 text on an IPv6 log-in, else the IPv4 text.
template <class Block>
QString NetRowAddress(const Block& block, bool ipv6)
{
    if (ipv6)
        return qDizid::ConvertToUnicode(NetRowBytes(block.ipv6).constData(), false);
    return NetRowText(block.ipv4);
}

QString NetRowMac(const uint8_t* mac)
{
    return QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

QString NetRowTyped(const QLineEdit* edit)
{
    return edit->text().trimmed();
}

// The trimmed text as 8-bit bytes cut to the field; a text that reads as the field did when
// loaded (blanks around it aside) gets the loaded bytes back, so a field left alone is no change.
template <class Record, size_t Width>
void StoreNetRowText(const CRecordRef<Record>& record, char (&field)[Width], const QLineEdit* edit)
{
    const char* loaded = Kit::LoadedBytesOf(record, field);
    const QString typed = NetRowTyped(edit);
    if (typed == QString::fromLatin1(loaded, static_cast<int>(strnlen(loaded, Width))).trimmed())
    {
        std::memcpy(field, loaded, Width);
        return;
    }
    const QByteArray bytes = typed.toLatin1();
    std::memset(field, 0, Width);
    std::memcpy(field, bytes.constData(), std::min(static_cast<size_t>(bytes.size()), Width));
}

template <class Field>
void StoreNetRowNumber(Field& field, const QLineEdit* edit)
{
    field = static_cast<Field>(NetRowTyped(edit).toUInt());
}

// A member the field also stands for in a record it was not shown from: it takes the typed
// value only once the field differs from what it showed, else it keeps the device's value, so a
// page left as loaded never differs.
template <class Record, class Field>
void MirrorNetRowNumber(const CRecordRef<Record>& record, Field& member, const QLineEdit* edit,
                        const QString& shown)
{
    if (NetRowTyped(edit) != shown.trimmed())
        StoreNetRowNumber(member, edit);
    else
        std::memcpy(&member, Kit::LoadedBytesOf(record, member), sizeof(Field));
}

// A text member the field also stands for in a record it was not shown from, as
// MirrorNetRowNumber.
template <class Record, size_t Width>
void MirrorNetRowText(const CRecordRef<Record>& record, char (&field)[Width], const QLineEdit* edit,
                      const QString& shown)
{
    if (NetRowTyped(edit) != shown.trimmed())
        StoreNetRowText(record, field, edit);
    else
        std::memcpy(field, Kit::LoadedBytesOf(record, field), Width);
}

// The multicast pair: left as loaded while the field shows it as loaded (storing it would clear
// the other half of the pair), else the typed address in its half.
template <class Record, class Pair>
void StoreNetRowMulticast(const CRecordRef<Record>& record, Pair& pair, const QLineEdit* edit)
{
    const Pair& loaded = *reinterpret_cast<const Pair*>(Kit::LoadedBytesOf(record, pair));
    if (NetRowTyped(edit) == MulticastShown(loaded.ipv4, loaded.ipv6).trimmed())
        pair = loaded;
    else
        StoreMulticast(pair.ipv4, pair.ipv6, edit->text());
}

uint8_t NetRowCheck(const QCheckBox* box)
{
    return box->isChecked() ? 1 : 0;
}

// The mask a gateway's subnet is asked against: none for a gateway the page does not let the
// user change (PPPoE gives it), so a device's own value never holds a save up.
QString SubnetAsked(const QLineEdit* gateway, const QLineEdit* mask)
{
    return gateway->isEnabled() && !gateway->isReadOnly() ? mask->text() : QString();
}

tagField NetRow(QWidget* widget, std::function<void()> load, std::function<void()> store,
                std::function<QString()> check = {})
{
    tagField row{widget, QString(), std::move(load), std::move(store), std::move(check), {}};
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        row.watch = Kit::WatchSignal(edit, &QLineEdit::textChanged);
    else if (auto* box = qobject_cast<QComboBox*>(widget))
        row.watch = Kit::WatchSignal(box, &QComboBox::currentIndexChanged);
    else if (auto* check = qobject_cast<QCheckBox*>(widget))
        row.watch = Kit::WatchSignal(check, &QCheckBox::toggled);
    return row;
}
} // namespace

bool CDeviceConfig::AddressHasNoRecord() const
{
    return IsMultiCardDevice() && NetworkWorkMode() < 0 && !m_bNetIpv6Login;
}

bool CDeviceConfig::SecondCardIn(int mode) const
{
    return SecondCardApplies(NetworkInput(), m_struNetMulti.Copy().CanWrite(),
                             m_struNetMulti.Working().cardCount, mode);
}

bool CDeviceConfig::SecondCardShown() const
{
    return SecondCardIn(NetworkWorkMode());
}

void CDeviceConfig::AddNetworkRows(CConfigPage* page)
{
    for (CRecordCopy* record :
         {&m_struNetCfg.Copy(), &m_struNetBonding.Copy(), &m_struNetMulti.Copy(), &m_struRtspCfg.Copy(),
          &m_struPoeCfg.Copy(), &m_struDDNSCfg.Copy(), &m_struNTPCfg.Copy(), &m_struEmailCfg.Copy(),
          &m_struWifiCfg.Copy(), &m_struWifiWorkMode.Copy(), &m_struFtpCfg.Copy(), &m_struFtpCfg2.Copy(),
          &m_struSnmpCfg.Copy(), &m_struNatCfg.Copy()})
        page->AddRecord(*record);
    // The work mode first: the rows after it load by the view it selects.
    page->Fields().Add(NetRow(
        ui->m_pNetWorkModeComboBox, [this] { SelectLoadedWorkMode(); }, [this] { StoreWorkMode(); }));
    AddNetworkAddressRows(page->Fields());
    AddNetworkServiceRows(page->Fields());
    AddNetworkCardRows(page->Fields());
}

void CDeviceConfig::SelectLoadedWorkMode()
{
    // A reload while the user switches modes keeps the mode chosen.
    if (m_bNetKeepWorkMode || !m_bNetWorkModesOffered)
        return;
    const tagDEZ_NETWORK_BONDING& bonding = m_struNetBonding.Working();
    const tagWorkModeChoice choice =
        WorkModeChoice(bonding.enabled != 0, bonding.bond.takeWorkMode, bonding.bond.workMode);
    if (choice.nicTypeDisabled)
        ui->m_pcomboBox_NICType->setEnabled(false);
    if (!choice.select)
        return;
    ui->m_pNetWorkModeComboBox->setCurrentIndex(choice.mode);
    m_iNetShownMode = choice.mode;
    m_iNetWorkModeLoaded = choice.mode;
    ShowWorkModeView(choice.mode);
}

void CDeviceConfig::StoreWorkMode()
{
    const int mode = NetworkWorkMode();
    tagDEZ_NETWORK_BONDING& bonding = m_struNetBonding.Working();
    // Only a mode chosen is written: the mode as loaded keeps the device's bytes.
    if (mode == m_iNetWorkModeLoaded)
    {
        const tagDEZ_NETWORK_BONDING& loaded = m_struNetBonding.Loaded();
        bonding.enabled = loaded.enabled;
        bonding.flag = loaded.flag;
        bonding.bond.workMode = loaded.bond.workMode;
    }
    else if (NetRowBonded(mode))
    {
        bonding.enabled = 1;
        bonding.flag = 1;
        bonding.bond.workMode = static_cast<uint8_t>(mode);
    }
    else if (mode == s_nRowSeparate)
    {
        bonding.enabled = 0;
        bonding.flag = 1;
    }
}

// The first card's address, mask and gateway live in the network record (one card), the bonded
// entry or the first card's entry; the second card's in its entry, written only when the record
// holds two cards.  An IPv6 log-in shows the IPv6 texts, which are never stored.
void CDeviceConfig::AddNetworkAddressRows(CFieldTable& fields)
{
    auto address =
        [this](int card, QLineEdit* edit, auto net, auto bond, auto entry, std::function<QString()> check)
    {
        auto shown = std::make_shared<QString>();
        auto load = [=]
        {
            const int view = m_iNetShownMode;
            if (card == s_nRowSecondCard)
            {
                if (SecondCardIn(view))
                    edit->setText(
                        NetRowAddress(m_struNetMulti.Working().cards[card].*entry, m_bNetIpv6Login));
                return;
            }
            if (view == s_nRowSeparate)
                edit->setText(NetRowAddress(m_struNetMulti.Working().cards[0].*entry, m_bNetIpv6Login));
            else if (NetRowBonded(view))
                edit->setText(NetRowAddress(m_struNetBonding.Working().bond.*bond, m_bNetIpv6Login));
            else
                edit->setText(NetRowAddress(m_struNetCfg.Working().*net, m_bNetIpv6Login));
            *shown = edit->text();
        };
        auto store = [=]
        {
            if (m_bNetIpv6Login)
                return;
            const int mode = NetworkWorkMode();
            if (card == s_nRowSecondCard)
            {
                if (SecondCardIn(mode))
                    StoreNetRowText(m_struNetMulti, (m_struNetMulti.Working().cards[card].*entry).ipv4, edit);
                return;
            }
            if (!IsMultiCardDevice())
                StoreNetRowText(m_struNetCfg, (m_struNetCfg.Working().*net).ipv4, edit);
            else if (NetRowBonded(mode) && NetRowBonded(m_iNetShownMode))
                StoreNetRowText(m_struNetBonding, (m_struNetBonding.Working().bond.*bond).ipv4, edit);
            // A bonded mode the device did not name shows the network record's address.
            else if (NetRowBonded(mode))
                MirrorNetRowText(m_struNetBonding, (m_struNetBonding.Working().bond.*bond).ipv4, edit,
                                 *shown);
            else if (mode == s_nRowSeparate)
                StoreNetRowText(m_struNetMulti, (m_struNetMulti.Working().cards[0].*entry).ipv4, edit);
        };
        // Without a work mode to choose, a device of several cards has no record the first
        // card's address could go to: a change is refused rather than dropped.
        auto refuse = [=]
        {
            if (card == 0 && AddressHasNoRecord() && NetRowTyped(edit) != shown->trimmed())
                return tr("This device keeps its addresses per network card and offers no work mode "
                          "here: the address, mask and gateway cannot be changed on this page.");
            return check();
        };
        return NetRow(edit, load, store, refuse);
    };
    // The field keeps 16 bytes: a longer address (IPv6 typed over an IPv4 log-in) is refused at
    // the field with its own text, never cut.
    auto fitting = [this](QLineEdit* edit, std::function<bool()> applies, std::function<QString()> check,
                          const QString& refusal) -> std::function<QString()>
    {
        return [=]
        {
            if (!applies())
                return QString();
            const QString refused = check();
            if (!refused.isEmpty() || m_bNetIpv6Login)
                return refused;
            return NetRowTyped(edit).toLatin1().size() > s_nRowAddressBytes ? refusal : QString();
        };
    };
    const QString wrongAddress = tr("IP address is not correct.");
    const QString wrongGateway = tr("Default gateway is not correct.");
    QLineEdit* ip = ui->m_plineEdit_IPAddress;
    QLineEdit* ip2 = ui->m_plineEdit_IPAddress_6;
    QLineEdit* mask = ui->m_plineEdit_Mask;
    QLineEdit* mask2 = ui->m_plineEdit_Mask_6;
    QLineEdit* gateway = ui->m_plineEdit_Gateway;
    QLineEdit* gateway2 = ui->m_plineEdit_Gateway_6;
    auto ipCamera = [this]
    { return Dizid::CSingleton<Dizid::CDeviceAbilityMgr>::Instance()->IsIPDevice(DeviceType()); };
    auto portShown = std::make_shared<QString>();
    // In the order of the page's checks: the addresses, the device port, the masks, the gateways.
    fields
        .Add(address(0, ip, &DEZ_NETCFG_V30::netIpAddress, &DEZ_BONDING_ENTRY::address,
                     &DEZ_MULTI_CARD::address,
                     fitting(
                         ip, [] { return true; }, [=] { return FirstAddressRefusal(ip->text(), ipCamera()); },
                         wrongAddress)))
        .Add(address(s_nRowSecondCard, ip2, &DEZ_NETCFG_V30::netIpAddress, &DEZ_BONDING_ENTRY::address,
                     &DEZ_MULTI_CARD::address,
                     fitting(
                         ip2, [this] { return SecondCardShown(); },
                         [=] { return SecondAddressRefusal(ip2->text(), ip->text()); }, wrongAddress)))
        .Add(NetRow(
            ui->m_plineEdit_DevicePort,
            [this, portShown]
            {
                const uint16_t port = m_iNetShownMode == s_nRowSeparate ? m_struNetMulti.Working().devicePort
                                                                        : m_struNetCfg.Working().netPort;
                ui->m_plineEdit_DevicePort->setText(QString::number(port));
                *portShown = ui->m_plineEdit_DevicePort->text();
            },
            [this, portShown]
            {
                const int mode = NetworkWorkMode();
                QLineEdit* port = ui->m_plineEdit_DevicePort;
                if (mode == s_nRowSeparate)
                {
                    StoreNetRowNumber(m_struNetMulti.Working().devicePort, port);
                    MirrorNetRowNumber(m_struNetCfg, m_struNetCfg.Working().netPort, port, *portShown);
                    return;
                }
                StoreNetRowNumber(m_struNetCfg.Working().netPort, port);
                if (NetRowBonded(mode))
                    MirrorNetRowNumber(m_struNetBonding, m_struNetBonding.Working().bond.port, port,
                                       *portShown);
            },
            [this] { return DevicePortRefusal(ui->m_plineEdit_DevicePort->text()); }));
    const QString none = QStringLiteral("0.0.0.0");
    // "0.0.0.0" stands for no mask or gateway.
    auto ipv4Text = [this, none](QLineEdit* edit, bool shown)
    { return shown && !m_bNetIpv6Login && NetRowTyped(edit) != none; };
    fields
        .Add(address(0, mask, &DEZ_NETCFG_V30::netMask, &DEZ_BONDING_ENTRY::mask, &DEZ_MULTI_CARD::mask,
                     [=] { return ipv4Text(mask, true) ? MaskRefusal(mask->text()) : QString(); }))
        .Add(address(s_nRowSecondCard, mask2, &DEZ_NETCFG_V30::netMask, &DEZ_BONDING_ENTRY::mask,
                     &DEZ_MULTI_CARD::mask,
                     [=]
                     { return ipv4Text(mask2, SecondCardShown()) ? MaskRefusal(mask2->text()) : QString(); }))
        .Add(address(
            0, gateway, &DEZ_NETCFG_V30::netGateway, &DEZ_BONDING_ENTRY::gateway, &DEZ_MULTI_CARD::gateway,
            fitting(
                gateway, [=] { return ipv4Text(gateway, true); },
                [=] { return GatewayRefusal(gateway->text(), ip->text(), SubnetAsked(gateway, mask)); },
                wrongGateway)))
        .Add(address(
            s_nRowSecondCard, gateway2, &DEZ_NETCFG_V30::netGateway, &DEZ_BONDING_ENTRY::gateway,
            &DEZ_MULTI_CARD::gateway,
            fitting(
                gateway2, [=] { return ipv4Text(gateway2, SecondCardShown()); },
                [=] { return GatewayRefusal(gateway2->text(), ip2->text(), SubnetAsked(gateway2, mask2)); },
                wrongGateway)));
}

// The multicast address, the HTTP and RTSP ports and the MTUs, in the order of their checks.
void CDeviceConfig::AddNetworkServiceRows(CFieldTable& fields)
{
    QLineEdit* multicast = ui->m_plineEdit_Multicast;
    QLineEdit* http = ui->m_plineEdit_HttpPort;
    QLineEdit* rtsp = ui->m_plineEdit_RtspPort;
    // What the multicast, HTTP port and MTU fields showed when loaded.
    auto multicastShown = std::make_shared<QString>();
    auto httpShown = std::make_shared<QString>();
    auto mtuShown = std::make_shared<QString>();
    fields.Add(NetRow(
        multicast,
        [=]
        {
            *multicastShown = (m_iNetShownMode == s_nRowSeparate
                                   ? MulticastShown(m_struNetMulti.Working().multicast.ipv4,
                                                    m_struNetMulti.Working().multicast.ipv6)
                                   : MulticastShown(m_struNetCfg.Working().netMulticast.ipv4,
                                                    m_struNetCfg.Working().netMulticast.ipv6));
            multicast->setText(*multicastShown);
        },
        [=]
        {
            DEZ_IP_PAIR& net = m_struNetCfg.Working().netMulticast;
            if (NetworkWorkMode() != s_nRowSeparate)
                return StoreNetRowMulticast(m_struNetCfg, net, multicast);
            StoreNetRowMulticast(m_struNetMulti, m_struNetMulti.Working().multicast, multicast);
            if (NetRowTyped(multicast) != multicastShown->trimmed())
                StoreNetRowMulticast(m_struNetCfg, net, multicast);
            else
                net = *reinterpret_cast<const DEZ_IP_PAIR*>(Kit::LoadedBytesOf(m_struNetCfg, net));
        },
        [=]
        {
            const QString text = NetRowTyped(multicast);
            return text.isEmpty() || text == QLatin1String("0.0.0.0") ? QString() : MulticastRefusal(text);
        }));
    fields.Add(NetRow(
        http,
        [=]
        {
            http->setText(QString::number(m_iNetShownMode == s_nRowSeparate
                                              ? m_struNetMulti.Working().httpPort
                                              : m_struNetCfg.Working().netHttpPort));
            *httpShown = http->text();
        },
        [=]
        {
            if (NetworkWorkMode() != s_nRowSeparate)
                return StoreNetRowNumber(m_struNetCfg.Working().netHttpPort, http);
            StoreNetRowNumber(m_struNetMulti.Working().httpPort, http);
            MirrorNetRowNumber(m_struNetCfg, m_struNetCfg.Working().netHttpPort, http, *httpShown);
        },
        [=] { return HttpPortRefusal(http->text()); }));
    fields.Add(NetRow(
        rtsp,
        [=]
        {
            if (m_bNetRtspPortShown)
                rtsp->setText(QString::number(m_struRtspCfg.Working().port));
        },
        [=]
        {
            if (m_bNetRtspPortShown && m_struRtspCfg.Copy().CanWrite())
                StoreNetRowNumber(m_struRtspCfg.Working().port, rtsp);
        },
        [=]
        {
            const bool written = m_bNetRtspPortShown && m_struRtspCfg.Copy().CanWrite();
            const bool checked = written || RtspPortChecked(m_BasicCapability.SoftwareCapability.RtspSupport,
                                                            m_struRtspCfg.Copy().ReadError());
            return checked ? RtspPortRefusal(rtsp->text()) : QString();
        }));
    QLineEdit* mtu = ui->m_plineEdit_MTU;
    QLineEdit* mtu2 = ui->m_plineEdit_MTU_6;
    fields.Add(NetRow(
        mtu,
        [=]
        {
            const int view = m_iNetShownMode;
            const uint16_t value = view == s_nRowSeparate ? m_struNetMulti.Working().cards[0].mtu
                                   : NetRowBonded(view)   ? m_struNetBonding.Working().bond.mtu
                                                          : m_struNetCfg.Working().netMtu;
            mtu->setText(QString::number(value));
            *mtuShown = mtu->text();
        },
        [=]
        {
            // A device whose gates hide the MTU keeps its own.
            if (!m_bNetMtuShown)
                return;
            const int mode = NetworkWorkMode();
            if (NetRowBonded(mode) && NetRowBonded(m_iNetShownMode))
                StoreNetRowNumber(m_struNetBonding.Working().bond.mtu, mtu);
            else if (NetRowBonded(mode))
                MirrorNetRowNumber(m_struNetBonding, m_struNetBonding.Working().bond.mtu, mtu, *mtuShown);
            else if (mode == s_nRowSeparate)
                StoreNetRowNumber(m_struNetMulti.Working().cards[0].mtu, mtu);
            else
                return StoreNetRowNumber(m_struNetCfg.Working().netMtu, mtu);
            MirrorNetRowNumber(m_struNetCfg, m_struNetCfg.Working().netMtu, mtu, *mtuShown);
        },
        [=] { return m_bNetMtuShown ? MtuRefusal(mtu->text()) : QString(); }));
    fields.Add(NetRow(
        mtu2,
        [=]
        {
            if (SecondCardIn(m_iNetShownMode))
                mtu2->setText(QString::number(m_struNetMulti.Working().cards[1].mtu));
        },
        [=]
        {
            if (SecondCardShown())
                StoreNetRowNumber(m_struNetMulti.Working().cards[1].mtu, mtu2);
        },
        [=] { return SecondCardShown() ? MtuRefusal(mtu2->text()) : QString(); }));
}

// The card types, the automatic addressing, the default route, the leading card, the MAC
// addresses shown, the PoE network and the advanced settings' addresses.
void CDeviceConfig::AddNetworkCardRows(CFieldTable& fields)
{
    const struct
    {
        QComboBox* type;
        QCheckBox* obtainAuto;
        QLineEdit* mac;
    } cards[] = {{ui->m_pcomboBox_NICType, ui->m_pcheckBox_ObtainAuto, ui->m_plineEdit_MAC},
                 {ui->m_pcomboBox_NICType_6, ui->m_pcheckBox_ObtainAuto_6, ui->m_plineEdit_MAC_6}};
    for (int card = 0; card < 2; ++card)
    {
        QComboBox* type = cards[card].type;
        QCheckBox* obtainAuto = cards[card].obtainAuto;
        QLineEdit* mac = cards[card].mac;
        auto typeShown = std::make_shared<int>(-1);
        auto checkedShown = std::make_shared<bool>(false);
        // Shown: the first card always, the second only beside it.
        auto shownFrom = [this, card]
        {
            const int view = m_iNetShownMode;
            return card == 0 || SecondCardIn(view);
        };
        // Stored: the first card always, the second into a record holding two cards.
        auto storedInto = [this, card] { return card == 0 || SecondCardShown(); };
        fields.Add(NetRow(
            type,
            [=]
            {
                const int view = m_iNetShownMode;
                if (!shownFrom())
                    return;
                // A type the box does not list leaves it without a current item.
                if (view == s_nRowSeparate)
                    type->setCurrentIndex(static_cast<int>(m_struNetMulti.Working().cards[card].cardType) -
                                          1);
                else if (NetRowBonded(view))
                    type->setCurrentIndex(s_nRowNicTypeAuto);
                else
                    type->setCurrentIndex(type->findData(m_struNetCfg.Working().netNicType));
                // The box shortens its text and keeps it whole as its tip, which follows a signal
                // that stays quiet while the rows load.
                type->setToolTip(type->currentText());
                *typeShown = type->currentIndex();
            },
            [=]
            {
                if (!storedInto() || type->currentIndex() < 0)
                    return;
                const auto code = static_cast<uint32_t>(type->currentData().toUInt());
                const int mode = NetworkWorkMode();
                if (mode == s_nRowSeparate)
                    m_struNetMulti.Working().cards[card].cardType = code;
                if (card != 0)
                    return;
                // The network record's type is the page's own on one card; beside the cards apart
                // or the bonded "Auto" it follows only a type the user chose.
                uint32_t& net = m_struNetCfg.Working().netNicType;
                if (mode == s_nRowSeparate || NetRowBonded(mode))
                    net = type->currentIndex() != *typeShown
                              ? code
                              : *reinterpret_cast<const uint32_t*>(Kit::LoadedBytesOf(m_struNetCfg, net));
                else
                    net = code;
            }));
        fields.Add(NetRow(
            obtainAuto,
            [=]
            {
                const int view = m_iNetShownMode;
                if (!shownFrom())
                    return;
                const uint8_t dhcp = view == s_nRowSeparate ? m_struNetMulti.Working().cards[card].dhcp
                                     : NetRowBonded(view)   ? m_struNetBonding.Working().bond.dhcp
                                                            : m_struNetCfg.Working().netDhcp;
                // PPPoE dials the address.
                obtainAuto->setChecked(dhcp == 1 &&
                                       !CPppoeSettingsLogic::IsOn(m_struNetCfg.Working().netPppoeEnable));
                *checkedShown = obtainAuto->isChecked();
            },
            [=]
            {
                const int mode = NetworkWorkMode();
                if (!storedInto())
                    return;
                // A box left as it showed its record keeps the record's code (one other than 0 and
                // 1 shows off, as does 1 while PPPoE dials); one the user changed, or one showing
                // another record (another work mode), stores 1 or 0.
                const int view = m_iNetShownMode;
                const bool untouched = obtainAuto->isChecked() == *checkedShown;
                auto choose = [obtainAuto](bool keep, uint8_t loaded)
                { return keep ? loaded : NetRowCheck(obtainAuto); };
                if (mode == s_nRowSeparate)
                {
                    uint8_t& dhcp = m_struNetMulti.Working().cards[card].dhcp;
                    dhcp =
                        choose(untouched && view == s_nRowSeparate, Kit::LoadedValueOf(m_struNetMulti, dhcp));
                }
                else if (NetRowBonded(mode))
                {
                    // A bonded mode the device did not name shows the network record's choice.
                    uint8_t& dhcp = m_struNetBonding.Working().bond.dhcp;
                    dhcp = choose(untouched, Kit::LoadedValueOf(m_struNetBonding, dhcp));
                }
                // A box the page disabled (PPPoE dials the address) shows no choice of the user's.
                else if (!IsMultiCardDevice() && m_struNetCfg.Working().netDhcp != s_nRowDhcpNotOffered &&
                         obtainAuto->isEnabled())
                {
                    uint8_t& dhcp = m_struNetCfg.Working().netDhcp;
                    dhcp = choose(untouched && view != s_nRowSeparate && !NetRowBonded(view),
                                  Kit::LoadedValueOf(m_struNetCfg, dhcp));
                }
            }));
        fields.Add(NetRow(mac,
                          [=]
                          {
                              const int view = m_iNetShownMode;
                              if (!shownFrom())
                                  return;
                              mac->setText(
                                  NetRowMac(view == s_nRowSeparate ? m_struNetMulti.Working().cards[card].mac
                                            : NetRowBonded(view)   ? m_struNetBonding.Working().bond.mac
                                                                   : m_struNetCfg.Working().netMac));
                          },
                          {}));
    }
    // A value no item carries shows nothing and stays as the device gave it.
    auto mainShown = std::make_shared<int>(-1);
    fields.Add(NetRow(
        ui->m_pDefaultRouteComboBox,
        [this]
        {
            if (m_iNetShownMode == s_nRowSeparate)
                ui->m_pDefaultRouteComboBox->setCurrentIndex(m_struNetMulti.Working().defaultRoute);
        },
        [this]
        {
            if (NetworkWorkMode() == s_nRowSeparate && ui->m_pDefaultRouteComboBox->currentIndex() >= 0)
                m_struNetMulti.Working().defaultRoute =
                    static_cast<uint8_t>(ui->m_pDefaultRouteComboBox->currentIndex());
        }));
    fields.Add(NetRow(
        ui->m_pMainNicComboBox,
        [this, mainShown]
        {
            if (m_iNetShownMode == s_nRowFaultTolerant)
                ui->m_pMainNicComboBox->setCurrentIndex(m_struNetBonding.Working().bond.mainCard);
            *mainShown = ui->m_pMainNicComboBox->currentIndex();
        },
        [this, mainShown]
        {
            // The box shows the bonded entry's card only in that mode; else only a card chosen counts.
            const int index = ui->m_pMainNicComboBox->currentIndex();
            if (NetworkWorkMode() == s_nRowFaultTolerant && index >= 0 &&
                (m_iNetShownMode == s_nRowFaultTolerant || index != *mainShown))
                m_struNetBonding.Working().bond.mainCard = static_cast<uint8_t>(index);
        }));
    // The PoE network's address is the device's to take only with a card choice and an IPv4 log-in.
    auto poeStored = [this]
    { return m_bSupportNICSelect && !m_bNetIpv6Login && m_struPoeCfg.Copy().CanWrite(); };
    fields.Add(NetRow(
        ui->m_pPoelineEdit,
        [this]
        {
            if (m_bSupportNICSelect)
                ui->m_pPoelineEdit->setText(NetRowText(m_struPoeCfg.Working().address));
        },
        [this, poeStored]
        {
            if (poeStored())
                StoreNetRowText(m_struPoeCfg, m_struPoeCfg.Working().address, ui->m_pPoelineEdit);
        },
        [this, poeStored]
        {
            // Its field keeps 16 single-byte characters: a longer text, or one with a character
            // no byte stands for, is refused, never cut or stored as "?".
            const QString typed = NetRowTyped(ui->m_pPoelineEdit);
            const QByteArray bytes = typed.toLatin1();
            const bool unfit = bytes.size() > s_nRowAddressBytes || QString::fromLatin1(bytes) != typed;
            return poeStored() && unfit ? tr("IP address is not correct.") : QString();
        }));
    // The advanced settings' DNS servers and alarm host, once its dialog changed them.
    fields.Add(NetRow(nullptr, {},
                      [this]
                      {
                          if (!m_struNetAdvanceCfg)
                              return;
                          qDizid::FoldNetAdvance(*m_struNetAdvanceCfg, m_struNetCfg.Working());
                          if (NetworkWorkMode() == s_nRowSeparate)
                              qDizid::FoldNetAdvance(*m_struNetAdvanceCfg, m_struNetMulti.Working());
                      }));
}
