#include "ui/netdialogs/NetAdvanceSettings.h"

#include "ui/configkit/Fields.h"
#include "ui/netdialogs/FieldRefusal.h"

#include "ui/widgets/views/input/AddressCheck.h"

#include "ui_DlgAdvanceSettings.h"

#include <QIntValidator>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <cstring>

namespace qDizid
{

namespace
{
const char* const s_szAnyAddress = "0.0.0.0";
const char* const s_szNoIpv6 = "::";

bool IsIpv4Text(const QString& text)
{
    return text == QLatin1String(s_szAnyAddress) || IsAvailableIpv4(text);
}

template <size_t N>
void StoreAscii(const QString& text, char (&field)[N])
{
    const QByteArray bytes = text.toLatin1().left(int(N - 1));
    std::memset(field, 0, N);
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
}
} // namespace

tagAdvanceRefusal AdvanceAddressRefusal(AdvanceAddress address, const QString& text)
{
    struct tagTexts
    {
        const char* wrong;
        const char* apostrophe;
    };
    const tagTexts texts[] = {
        {QT_TRANSLATE_NOOP("CNetAdvanceSettings", "DNS server1 address is not correct."),
         QT_TRANSLATE_NOOP("CNetAdvanceSettings", "DDNS1 contain the following symbol (')!")},
        {QT_TRANSLATE_NOOP("CNetAdvanceSettings", "DNS Server2 address is not correct."),
         QT_TRANSLATE_NOOP("CNetAdvanceSettings", "DDNS2 contain the following symbol (')!")},
        {QT_TRANSLATE_NOOP("CNetAdvanceSettings", "Alarm host IP address is not correct."),
         QT_TRANSLATE_NOOP("CNetAdvanceSettings",
                           "Alarm host IP address contain the following symbol (').")}};
    const tagTexts& own = texts[int(address)];
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    if (!IsIpv4Text(trimmed) && !ParseIpv6(trimmed))
        return {QCoreApplication::translate("CNetAdvanceSettings", own.wrong), false};
    if (trimmed.contains(QLatin1Char('\'')))
        return {QCoreApplication::translate("CNetAdvanceSettings", own.apostrophe), true};
    return {};
}

void StoreAdvanceAddress(const QString& text, DEZ_IP_PAIR& pair)
{
    // A field left as it showed the pair keeps the device's bytes: an empty pair is not turned
    // into "0.0.0.0", nor an IPv4 address without an IPv6 text given "::".
    if (text == AdvanceAddressText(pair))
        return;
    if (IsIpv4Text(text))
    {
        StoreAscii(text, pair.ipv4);
        StoreAscii(QString::fromLatin1(s_szNoIpv6), pair.ipv6);
        return;
    }
    StoreAscii(text, pair.ipv6);
    StoreAscii(QString::fromLatin1(s_szAnyAddress), pair.ipv4);
}

QString AdvanceAddressText(const DEZ_IP_PAIR& pair)
{
    const QString ipv6 = QString::fromLatin1(pair.ipv6, int(strnlen(pair.ipv6, sizeof(pair.ipv6))));
    if (!ipv6.isEmpty() && ipv6 != QLatin1String(s_szNoIpv6))
        return ipv6;
    const QString ipv4 = QString::fromLatin1(pair.ipv4, int(strnlen(pair.ipv4, sizeof(pair.ipv4))));
    // An empty field is kept as the any address with no IPv6 text at all; typed "0.0.0.0" has
    // "::" beside it.  Shown empty again, it is stored the same way at the next confirmation.
    if (ipv6.isEmpty() && ipv4 == QLatin1String(s_szAnyAddress))
        return QString();
    return ipv4;
}

} // namespace qDizid

CNetAdvanceSettings::CNetAdvanceSettings(bool ipv4Login, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_DlgAdvanceSettings>()), m_ipv4Login(ipv4Login),
      m_copy({0, 0, -1, tr("Advanced Settings")}, sizeof(tagNetAdvanceInfo))
{
    std::memset(&m_advanceInfo, 0, sizeof(m_advanceInfo));
    m_advanceInfo.alarmHostPort = qDizid::s_nDefaultAlarmHostPort;
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(340, 220);
    SetShowCloseBtn(true);
    ConfirmButton()->disconnect(SIGNAL(clicked()));
    connect(ConfirmButton(), &QPushButton::clicked, this, &CNetAdvanceSettings::SlotSettings);
    for (QLineEdit* edit : {m_pUi->m_plineEdit_DNS1, m_pUi->m_plineEdit_DNS2, m_pUi->m_plineEdit_HostIP})
        edit->setMaxLength(128);
    m_pUi->m_plineEdit_HostPort->setValidator(new QIntValidator(0, 65535, this));
    m_pUi->m_plineEdit_HostPort->setToolTip(tr("Alarm host port ranges from 0 to 65535."));
    AddFields();
}

void CNetAdvanceSettings::AddFields()
{
    namespace Kit = qDizid::ConfigKit;
    DizidUiForMac::Ui_DlgAdvanceSettings& ui = *m_pUi;
    const CRecordRef<tagNetAdvanceInfo> info(m_copy);
    // An address is stored as typed, trimmed: IPv4 with IPv6 "::", or IPv6 with IPv4 "0.0.0.0".
    const auto address = [info](QLineEdit* edit, DEZ_IP_PAIR tagNetAdvanceInfo::*pair,
                                qDizid::AdvanceAddress which, const QString& label) -> tagField
    {
        return {edit,
                label,
                [=] { edit->setText(qDizid::AdvanceAddressText(info.Working().*pair)); },
                [=] { qDizid::StoreAdvanceAddress(edit->text().trimmed(), info.Working().*pair); },
                [=] { return qDizid::AdvanceAddressRefusal(which, edit->text()).message; },
                Kit::WatchSignal(edit, &QLineEdit::textChanged)};
    };
    m_addresses = {{ui.m_plineEdit_DNS1, qDizid::AdvanceAddress::Dns1},
                   {ui.m_plineEdit_DNS2, qDizid::AdvanceAddress::Dns2},
                   {ui.m_plineEdit_HostIP, qDizid::AdvanceAddress::AlarmHost}};
    m_fields
        .Add(address(ui.m_plineEdit_DNS1, &tagNetAdvanceInfo::dns1, qDizid::AdvanceAddress::Dns1, tr("DNS1")))
        .Add(address(ui.m_plineEdit_DNS2, &tagNetAdvanceInfo::dns2, qDizid::AdvanceAddress::Dns2, tr("DNS2")))
        .Add(address(ui.m_plineEdit_HostIP, &tagNetAdvanceInfo::alarmHost, qDizid::AdvanceAddress::AlarmHost,
                     tr("Alarm Host IP")))
        // The validator lets a number of the top's length past the top ("70000"): the row refuses it.
        .Add(Kit::Number(ui.m_plineEdit_HostPort, info, &tagNetAdvanceInfo::alarmHostPort,
                         tr("Alarm Host Port"), 0, 65535, tr("Alarm host port ranges from 0 to 65535.")));
}

CNetAdvanceSettings::~CNetAdvanceSettings() = default;

void CNetAdvanceSettings::ShowAdvanceInfo()
{
    m_copy.SetLoaded(&m_advanceInfo, sizeof(m_advanceInfo));
    m_fields.Load();
}

void CNetAdvanceSettings::SlotSettings()
{
    if (const std::optional<tagInvalidField> refused = m_fields.FirstInvalid())
    {
        // A text that is no address is shown without moving the focus.
        bool focus = true;
        for (const auto& address : m_addresses)
        {
            if (address.first == refused->widget)
                focus = qDizid::AdvanceAddressRefusal(address.second,
                                                      static_cast<QLineEdit*>(address.first)->text())
                            .focus;
        }
        return qDizid::ShowFieldRefusal(refused->widget, refused->reason, focus);
    }
    m_advanceInfo = m_copy.Working<tagNetAdvanceInfo>();
    accept();
}

void CNetAdvanceSettings::keyPressEvent(QKeyEvent* event)
{
    if (qDizid::IsConfirmKey(event))
        return SlotSettings();
    CBaseDialog::keyPressEvent(event);
}
