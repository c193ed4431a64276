#include "ui/netdialogs/NetAdvanceSettings.h"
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

tagAdvanceRefusal CheckAdvanceAddresses(const QString& dns1, const QString& dns2, const QString& alarmHost)
{
    struct tagAddress
    {
        QString text;
        const char* field;
        const char* wrong;
        const char* apostrophe;
    };
    const tagAddress addresses[] = {
        {dns1.trimmed(), "m_plineEdit_DNS1",
         QT_TRANSLATE_NOOP("CNetAdvanceSettings", "DNS server1 address is not correct."),
         QT_TRANSLATE_NOOP("CNetAdvanceSettings", "DDNS1 contain the following symbol (')!")},
        {dns2.trimmed(), "m_plineEdit_DNS2",
         QT_TRANSLATE_NOOP("CNetAdvanceSettings", "DNS Server2 address is not correct."),
         QT_TRANSLATE_NOOP("CNetAdvanceSettings", "DDNS2 contain the following symbol (')!")},
        {alarmHost.trimmed(), "m_plineEdit_HostIP",
         QT_TRANSLATE_NOOP("CNetAdvanceSettings", "Alarm host IP address is not correct."),
         QT_TRANSLATE_NOOP("CNetAdvanceSettings",
                           "Alarm host IP address contain the following symbol (').")}};
    for (const tagAddress& address : addresses)
    {
        if (address.text.isEmpty())
            continue;
        if (!IsIpv4Text(address.text) && !ParseIpv6(address.text))
            return {QString::fromLatin1(address.field),
                    QCoreApplication::translate("CNetAdvanceSettings", address.wrong), false};
        if (address.text.contains(QLatin1Char('\'')))
            return {QString::fromLatin1(address.field),
                    QCoreApplication::translate("CNetAdvanceSettings", address.apostrophe), true};
    }
    return {};
}

void StoreAdvanceAddress(const QString& text, DEZ_IP_PAIR& pair)
{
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
    return QString::fromLatin1(pair.ipv4, int(strnlen(pair.ipv4, sizeof(pair.ipv4))));
}

tagNetAdvanceInfo ConfirmedAsShown(const tagNetAdvanceInfo& info)
{
    tagNetAdvanceInfo confirmed = info;
    for (DEZ_IP_PAIR* pair : {&confirmed.dns1, &confirmed.dns2, &confirmed.alarmHost})
        StoreAdvanceAddress(AdvanceAddressText(*pair).trimmed(), *pair);
    return confirmed;
}

} // namespace qDizid

CNetAdvanceSettings::CNetAdvanceSettings(bool ipv4Login, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_DlgAdvanceSettings>()), m_ipv4Login(ipv4Login)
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
}

CNetAdvanceSettings::~CNetAdvanceSettings() = default;

void CNetAdvanceSettings::ShowAdvanceInfo()
{
    m_pUi->m_plineEdit_DNS1->setText(qDizid::AdvanceAddressText(m_advanceInfo.dns1));
    m_pUi->m_plineEdit_DNS2->setText(qDizid::AdvanceAddressText(m_advanceInfo.dns2));
    m_pUi->m_plineEdit_HostIP->setText(qDizid::AdvanceAddressText(m_advanceInfo.alarmHost));
    m_pUi->m_plineEdit_HostPort->setText(QString::number(m_advanceInfo.alarmHostPort));
}

void CNetAdvanceSettings::SlotSettings()
{
    const QString dns1 = m_pUi->m_plineEdit_DNS1->text().trimmed();
    const QString dns2 = m_pUi->m_plineEdit_DNS2->text().trimmed();
    const QString host = m_pUi->m_plineEdit_HostIP->text().trimmed();
    const qDizid::tagAdvanceRefusal refusal = qDizid::CheckAdvanceAddresses(dns1, dns2, host);
    if (!refusal.Passed())
    {
        qDizid::ShowFieldRefusal(this, refusal.field, refusal.message, refusal.focus);
        return;
    }
    qDizid::StoreAdvanceAddress(dns1, m_advanceInfo.dns1);
    qDizid::StoreAdvanceAddress(dns2, m_advanceInfo.dns2);
    qDizid::StoreAdvanceAddress(host, m_advanceInfo.alarmHost);
    m_advanceInfo.alarmHostPort = m_pUi->m_plineEdit_HostPort->text().trimmed().toUShort();
    accept();
}

void CNetAdvanceSettings::keyPressEvent(QKeyEvent* event)
{
    if (qDizid::IsConfirmKey(event))
        return SlotSettings();
    CBaseDialog::keyPressEvent(event);
}
