// The Network page of the encoder configuration dialog: its records, its gates and the view of
// each work mode of devices with two network cards (its fields are rows: DeviceConfigNetworkRows.cpp).
#include "ui/encoderconfig/DeviceConfig.h"

#include "ui/encoderconfig/DeviceConfigForms.h"

#include "ui/configkit/ConfigPage.h"
#include "ui/configkit/PageHost.h"
#include "ui/encoderconfig/network/PppoeSettingsLogic.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/views/combo/ChoiceWidth.h"
#include "ui/widgets/views/combo/FormComboBox.h"
#include "ui/widgets/views/input/AddressCheck.h"
#include "ui/widgets/views/input/IntValidator.h"
#include "ui/widgets/views/input/RegExpValidator.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

#include <algorithm>

using namespace qDizid::EncoderConfig;

namespace
{
constexpr int s_nNetAddressBytes = 128;
// The form's field width and the grid columns of each card's fields.
constexpr int s_nCardFieldWidth = 160;
constexpr int s_nFirstCardFields = 1;
constexpr int s_nSecondCardFields = 4;
constexpr int s_nModeFaultTolerant = 0;
constexpr int s_nModeSeparateCards = 2;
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
    int cardColumn = s_nCardFieldWidth;
    for (CFormComboBox* box : {ui->m_pcomboBox_NICType, ui->m_pcomboBox_NICType_6})
    {
        box->clear();
        for (int type = 0; type < static_cast<int>(std::size(nicTypes)); ++type)
            box->addItem(tr(nicTypes[type]), type + 1);
        box->ensurePolished();
        cardColumn = std::max(cardColumn, qDizid::WholeChoiceWidth(*box));
    }
    // The form's fields are too narrow for the automatic type: each card's column takes the width
    // its type box needs to show every type whole, and the column's other fields keep that width
    // so that they line up under it.
    QGridLayout* cards = ui->gridLayout_10;
    for (int item = 0; item < cards->count(); ++item)
    {
        int row = 0, column = 0, rows = 0, columns = 0;
        cards->getItemPosition(item, &row, &column, &rows, &columns);
        QWidget* field = cards->itemAt(item)->widget();
        if (field != nullptr && (column == s_nFirstCardFields || column == s_nSecondCardFields) &&
            field->maximumWidth() == s_nCardFieldWidth)
            field->setFixedWidth(cardColumn);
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
    // The page's gates and the view of its cards; its rows fill the fields after this.
    const DEZ_NETCFG_V30& net = m_struNetCfg.Working();
    tagNetworkAnswers answers;
    answers.rtspReadError = m_struRtspCfg.Copy().ReadError();
    answers.dhcp = net.netDhcp;
    answers.pppoeOn = CPppoeSettingsLogic::IsOn(net.netPppoeEnable);
    const tagNetworkRows rows = NetworkRows(NetworkInput(), answers);
    ApplyNames(rows.hidden, rows.shown, {});
    m_bNetIpv6Login = IsIpv6Login();
    for (QLineEdit* address : {ui->m_plineEdit_IPAddress, ui->m_plineEdit_Mask, ui->m_plineEdit_Gateway})
        address->setReadOnly(m_bNetIpv6Login);
    ApplyNames({}, {}, rows.disabled);
    const QString mtu = QStringLiteral("m_plineEdit_MTU");
    m_bNetMtuShown = m_gates.hidden.count(mtu) == 0 && rows.hidden.count(mtu) == 0;
    m_bNetRtspPortShown = rows.rtspPortShown;
    m_iNetShownMode = -1;
    m_bNetWorkModesOffered = rows.workModes;
    if (rows.workModes)
    {
        ui->m_pNetWorkModeLabel->setVisible(true);
        ui->m_pNetWorkModeComboBox->setVisible(true);
    }
}

void CDeviceConfig::OnSlotNewWorkModeChanged(int mode)
{
    if (mode < s_nModeFaultTolerant || mode > s_nModeSeparateCards)
        return;
    // The fields show the chosen mode's record; what was typed for the other kind of mode is not kept.
    ForgetOtherModeEdits(mode);
    m_iNetShownMode = mode;
    ShowWorkModeView(mode);
    if (CConfigPage* page = m_pHost->MadePage(PageNetwork))
    {
        m_bNetKeepWorkMode = true;
        page->Fields().Load();
        m_bNetKeepWorkMode = false;
    }
}

void CDeviceConfig::ShowWorkModeView(int mode)
{
    if (mode == s_nModeSeparateCards)
        ShowSeparateCards();
    else
        ShowBondedCard(mode);
}

void CDeviceConfig::ShowBondedCard(int mode)
{
    SetCard2Hide(false);
    ui->m_plabel_DefaultRoute->setVisible(false);
    ui->m_pDefaultRouteComboBox->setVisible(false);
    const bool mainCard = mode == s_nModeFaultTolerant;
    ui->m_plabel_MainNic->setVisible(mainCard);
    ui->m_pMainNicComboBox->setVisible(mainCard);
    ui->m_pcomboBox_NICType->setEnabled(false);
    ui->m_plineEdit_MAC->setEnabled(false);
    if (CPppoeSettingsLogic::IsOn(m_struNetCfg.Working().netPppoeEnable))
        ui->m_pcheckBox_ObtainAuto->setEnabled(false);
}

void CDeviceConfig::ShowSeparateCards()
{
    ui->m_plabel_DefaultRoute->setVisible(true);
    ui->m_pDefaultRouteComboBox->setVisible(true);
    ui->m_plabel_MainNic->setVisible(false);
    ui->m_pMainNicComboBox->setVisible(false);
    ui->m_pcomboBox_NICType->setEnabled(true);
    const bool twoCards = SecondCardIn(s_nModeSeparateCards);
    SetCard2Hide(twoCards);
    if (twoCards) // once the page's layout has taken the second card in
        QMetaObject::invokeMethod(this, &CDeviceConfig::WidenToNetworkPage, Qt::QueuedConnection);
    if (twoCards)
        for (QLineEdit* address :
             {ui->m_plineEdit_IPAddress_6, ui->m_plineEdit_Mask_6, ui->m_plineEdit_Gateway_6})
            address->setReadOnly(m_bNetIpv6Login);
    if (CPppoeSettingsLogic::IsOn(m_struNetCfg.Working().netPppoeEnable))
        for (QWidget* widget :
             std::initializer_list<QWidget*>{ui->m_pcheckBox_ObtainAuto, ui->m_pcheckBox_ObtainAuto_6,
                                             ui->m_plineEdit_Gateway, ui->m_plineEdit_Gateway_6})
            widget->setEnabled(false);
}

void CDeviceConfig::WidenToNetworkPage()
{
    // Two cards side by side, each column as wide as its type box, can need more than the
    // dialog's least width: the dialog widens by what its page stack lacks of the page's width
    // and keeps that as its least width.  Before the dialog shows its stack has no width yet, so
    // the show sees to it; called from the event loop, once the page's layout took in its cards.
    const QWidget* page = PageWidget(PageNetwork);
    GrowStackToPage(page, page != nullptr ? page->parentWidget() : nullptr, Qt::Horizontal);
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
