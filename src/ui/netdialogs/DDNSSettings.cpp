#include "ui/netdialogs/DDNSSettings.h"

#include "ui/configkit/DeviceText.h"
#include "ui/configkit/FieldReveal.h"
#include "ui/netdialogs/FieldRefusal.h"
#include "ui/widgets/base/Helper.h"

#include "ui_DlgDDNSSettings.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpression>

#include <cstring>

namespace qDizid
{

namespace
{
const int s_nIpServer = 0;
const int s_nPeanutHull = 2;
const int s_nVtddns = 4;
const int s_nMaxDomain = 64;

QString DdnsTr(const char* text)
{
    return QCoreApplication::translate("CDDNSSettings", text);
}

// Empty, or holding an apostrophe: the message of each, else none.
tagDdnsRefusal CheckText(const QString& text, const char* field, const char* empty, const char* apostrophe)
{
    if (text.isEmpty())
        return {QString::fromLatin1(field), DdnsTr(empty)};
    if (text.contains(QLatin1Char('\'')))
        return {QString::fromLatin1(field), DdnsTr(apostrophe)};
    return {};
}

tagDdnsRefusal CheckAccount(const tagDdnsTexts& texts)
{
    tagDdnsRefusal refusal =
        CheckText(texts.userName, "m_plineEdit_UserName",
                  QT_TRANSLATE_NOOP("CDDNSSettings", "User name cannot be empty."),
                  QT_TRANSLATE_NOOP("CDDNSSettings", "User name cannot contain the following symbol (')."));
    const bool sameAccount = texts.server == texts.storedServer && texts.userName == texts.storedUserName &&
                             texts.port.toUShort() == texts.storedPort.toUShort();
    if (!refusal.Passed() || (texts.password.isEmpty() && texts.confirm.isEmpty() && sameAccount))
        return refusal; // no password typed: the stored one stays
    const char* const apostrophe =
        QT_TRANSLATE_NOOP("CDDNSSettings", "Password cannot contain the following symbol (').");
    const char* const empty = QT_TRANSLATE_NOOP("CDDNSSettings", "Password cannot be empty.");
    refusal = CheckText(texts.password, "m_plineEdit_Password", empty, apostrophe);
    if (refusal.Passed())
        refusal = CheckText(texts.confirm, "m_plineEdit_ConfirmPassword", empty, apostrophe);
    if (refusal.Passed() && texts.password != texts.confirm)
        refusal = {QStringLiteral("m_plineEdit_ConfirmPassword"),
                   DdnsTr("The password you typed do not match.")};
    return refusal;
}
} // namespace

bool IsVtddnsDomain(const QString& domain)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-z]|[a-z][-0-9A-Za-z]*[0-9A-Za-z]")));
    return pattern.match(domain).hasMatch();
}

tagDdnsRefusal CheckDdnsTexts(const tagDdnsTexts& texts)
{
    if (texts.type != s_nPeanutHull)
    {
        const tagDdnsRefusal server = CheckText(
            texts.server, "m_plineEdit_ServerName",
            QT_TRANSLATE_NOOP("CDDNSSettings", "Server address cannot be empty."),
            QT_TRANSLATE_NOOP("CDDNSSettings", "Server address cannot contain the following symbol (')."));
        if (!server.Passed())
            return server;
    }
    if (texts.type == s_nIpServer)
        return {};
    if (texts.type == s_nVtddns)
    {
        if (texts.domain.size() > s_nMaxDomain)
            return {QStringLiteral("m_plineEdit_Domain"), DdnsTr("The maximum length for this field is 64."),
                    false};
        if (!IsVtddnsDomain(texts.domain))
            return {
                QStringLiteral("m_plineEdit_Domain"),
                DdnsTr(
                    "Only the numeric,lowercase letter and hyphen are valid, the string must be started with "
                    "lowercase letter and can't be end with hyphen."),
                false};
        return {};
    }
    const tagDdnsRefusal account = CheckAccount(texts);
    if (!account.Passed() || texts.type == s_nPeanutHull)
        return account;
    return CheckText(
        texts.domain, "m_plineEdit_Domain",
        QT_TRANSLATE_NOOP("CDDNSSettings", "Domain name cannot be empty."),
        QT_TRANSLATE_NOOP("CDDNSSettings", "Domain name cannot contain the following symbol (')."));
}

} // namespace qDizid

namespace
{
const int s_nDdnsTypes = DEZ_DDNS_TYPES;

// Which fields a type uses: server, account, domain.
struct tagTypeFields
{
    bool server;
    bool account;
    bool domain;
};
const tagTypeFields s_typeFields[s_nDdnsTypes] = {
    {true, false, false}, {true, true, true}, {false, true, false}, {true, true, true}, {true, false, true}};

bool IsFixedListDevice(uint16_t deviceType)
{
    return deviceType == 200 || deviceType == 201 || deviceType == 202 || deviceType == 2301;
}

} // namespace

CDDNSSettings::CDDNSSettings(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_DlgDDNSSettings>())
{
    std::memset(&m_ddnsParam, 0, sizeof(m_ddnsParam));
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(360, 340);
    SetShowCloseBtn(true);
    ConfirmButton()->disconnect(SIGNAL(clicked()));
    connect(ConfirmButton(), &QPushButton::clicked, this, &CDDNSSettings::SlotSettings);
    m_pUi->m_plineEdit_ServerName->setMaxLength(64);
    m_pUi->m_plineEdit_UserName->setMaxLength(32);
    m_pUi->m_plineEdit_Domain->setMaxLength(64);
    m_pUi->m_plineEdit_Password->setMaxLength(16);
    m_pUi->m_plineEdit_ConfirmPassword->setMaxLength(16);
    connect(m_pUi->m_pcomboBox_Protocol, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDDNSSettings::GetDDNSIndex);
    connect(m_pUi->m_pcheckBox_EnableDDNS, &QCheckBox::stateChanged, this, &CDDNSSettings::SetAllState);
    m_pUi->m_plabelPort->hide();
    m_pUi->m_plineEdit_Port->hide();
}

CDDNSSettings::~CDDNSSettings()
{
    // The copy may hold the password typed: it does not outlive the dialog.
    for (DEZ_DDNS_ENTRY& entry : m_ddnsParam.ddnsEntries)
        std::memset(entry.ddnsPassword, 0, sizeof(entry.ddnsPassword));
}

void CDDNSSettings::ShowDDNSInfo()
{
    QComboBox* types = m_pUi->m_pcomboBox_Protocol;
    const QSignalBlocker blocker(types);
    types->addItem(tr("IP Server"), 0);
    types->addItem(tr("Dyndns"), 1);
    types->addItem(tr("PeanutHull"), 2);
    if (!IsFixedListDevice(m_deviceType))
    {
        types->addItem(tr("No-IP"), 3);
        types->addItem(tr("vtDDNS"), 4);
        if (m_useTypeCaps)
            ShowDDNSProtocol();
    }
    m_pUi->m_pcheckBox_EnableDDNS->setChecked(m_ddnsParam.ddnsEnable != 0);
    m_curType = m_ddnsParam.ddnsType;
    ShowDDNS(m_curType);
    types->setCurrentIndex(types->findData(int(m_ddnsParam.ddnsType)));
    ShowAllState(m_ddnsParam.ddnsEnable != 0);
}

void CDDNSSettings::ShowDDNSProtocol()
{
    static const char* const texts[s_nDdnsTypes] = {QT_TR_NOOP("IP Server"), QT_TR_NOOP("Dyndns"),
                                                    QT_TR_NOOP("PeanutHull"), QT_TR_NOOP("No-IP"),
                                                    QT_TR_NOOP("VTDDNS")};
    QComboBox* types = m_pUi->m_pcomboBox_Protocol;
    types->clear();
    for (const int code : m_typeCaps)
    {
        if (code >= 0 && code < s_nDdnsTypes)
            types->addItem(tr(texts[code]), code);
    }
}

void CDDNSSettings::ShowDDNS(int type)
{
    if (type < 0 || type >= s_nDdnsTypes)
        return; // a type beyond the record's entries shows nothing
    const DEZ_DDNS_ENTRY& entry = m_ddnsParam.ddnsEntries[type];
    m_pUi->m_plineEdit_ServerName->setText(qDizid::DeviceText::Read(entry.ddnsServer));
    m_pUi->m_plineEdit_UserName->setText(qDizid::DeviceText::Read(entry.ddnsUserName));
    m_pUi->m_plineEdit_Password->clear();
    m_pUi->m_plineEdit_ConfirmPassword->clear();
    m_pUi->m_plineEdit_Domain->setText(qDizid::DeviceText::Read(entry.ddnsDomain));
    m_pUi->m_plineEdit_Port->setText(QString::number(entry.ddnsPort));
    SetControlState();
}

void CDDNSSettings::SetControlState()
{
    if (m_curType < 0 || m_curType >= s_nDdnsTypes)
        return;
    const tagTypeFields& fields = s_typeFields[m_curType];
    m_pUi->m_plineEdit_ServerName->setEnabled(fields.server);
    m_pUi->m_plineEdit_UserName->setEnabled(fields.account);
    m_pUi->m_plineEdit_Password->setEnabled(fields.account);
    m_pUi->m_plineEdit_ConfirmPassword->setEnabled(fields.account);
    m_pUi->m_plineEdit_Domain->setEnabled(fields.domain);
    m_pUi->m_plineEdit_Port->setEnabled(false);
}

void CDDNSSettings::ShowAllState(bool enabled)
{
    m_pUi->m_pcomboBox_Protocol->setEnabled(enabled);
    if (enabled)
        return SetControlState();
    for (QLineEdit* edit :
         {m_pUi->m_plineEdit_ServerName, m_pUi->m_plineEdit_Port, m_pUi->m_plineEdit_UserName,
          m_pUi->m_plineEdit_Password, m_pUi->m_plineEdit_ConfirmPassword, m_pUi->m_plineEdit_Domain})
        edit->setEnabled(false);
}

void CDDNSSettings::SetAllState()
{
    ShowAllState(m_pUi->m_pcheckBox_EnableDDNS->isChecked());
}

void CDDNSSettings::GetDDNSIndex(int row)
{
    m_curType = m_pUi->m_pcomboBox_Protocol->itemData(row).toInt();
    ShowDDNS(m_curType);
    m_pUi->m_plineEdit_Domain->setToolTip(
        m_curType == 4
            ? tr("Only the numeric,lowercase letter and hyphen are valid, ") + QLatin1Char('\n') +
                  tr("the string must be started with lowercase letter and can't be end with hyphen.")
            : QString());
}

void CDDNSSettings::SlotSettings()
{
    qDizid::tagDdnsTexts texts;
    texts.enabled = m_pUi->m_pcheckBox_EnableDDNS->isChecked();
    // A type the list does not offer (a stored one of another service) stays as it is.
    texts.type = m_pUi->m_pcomboBox_Protocol->currentIndex() < 0
                     ? m_ddnsParam.ddnsType
                     : m_pUi->m_pcomboBox_Protocol->currentData().toInt();
    texts.server = m_pUi->m_plineEdit_ServerName->text().trimmed();
    texts.userName = m_pUi->m_plineEdit_UserName->text().trimmed();
    texts.password = m_pUi->m_plineEdit_Password->text().trimmed();
    texts.confirm = m_pUi->m_plineEdit_ConfirmPassword->text().trimmed();
    texts.domain = m_pUi->m_plineEdit_Domain->text().trimmed();
    texts.port = m_pUi->m_plineEdit_Port->text().trimmed();
    if (m_curType >= 0 && m_curType < s_nDdnsTypes)
    {
        // The entry the texts are written into.
        const DEZ_DDNS_ENTRY& stored = m_ddnsParam.ddnsEntries[m_curType];
        texts.storedServer = qDizid::DeviceText::Read(stored.ddnsServer).trimmed();
        texts.storedUserName = qDizid::DeviceText::Read(stored.ddnsUserName).trimmed();
        texts.storedPort = QString::number(stored.ddnsPort);
    }
    if (texts.enabled)
    {
        const qDizid::tagDdnsRefusal refusal = qDizid::CheckDdnsTexts(texts);
        if (!refusal.Passed())
            return void(qDizid::ShowFieldRefusal(this, refusal.field, refusal.message, refusal.focus));
    }
    if (m_curType >= 0 && m_curType < s_nDdnsTypes)
    {
        DEZ_DDNS_ENTRY entry = m_ddnsParam.ddnsEntries[m_curType];
        // Empty password: zeros, the stored password stays.
        if (!qDizid::ConfigKit::StoreOrRefuse(texts.server, entry.ddnsServer,
                                              m_pUi->m_plineEdit_ServerName) ||
            !qDizid::ConfigKit::StoreOrRefuse(texts.userName, entry.ddnsUserName,
                                              m_pUi->m_plineEdit_UserName) ||
            !qDizid::ConfigKit::StoreOrRefuse(texts.password, entry.ddnsPassword,
                                              m_pUi->m_plineEdit_Password) ||
            !qDizid::ConfigKit::StoreOrRefuse(texts.domain, entry.ddnsDomain, m_pUi->m_plineEdit_Domain))
            return;
        entry.ddnsPort = m_pUi->m_plineEdit_Port->text().trimmed().toUShort();
        m_ddnsParam.ddnsEntries[m_curType] = entry;
    }
    m_ddnsParam.ddnsEnable = texts.enabled ? 1 : 0;
    m_ddnsParam.ddnsType = uint8_t(texts.type);
    accept();
}

void CDDNSSettings::keyPressEvent(QKeyEvent* event)
{
    if (qDizid::IsConfirmKey(event))
        return SlotSettings();
    CBaseDialog::keyPressEvent(event);
}
