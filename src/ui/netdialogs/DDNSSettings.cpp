#include "ui/netdialogs/DDNSSettings.h"

#include "ui/configkit/Fields.h"
#include "ui/encoderconfig/network/FieldChecks.h"
#include "ui/netdialogs/FieldRefusal.h"
#include "ui/widgets/base/DeviceText.h"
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
tagDdnsRefusal CheckText(const QString& text, DdnsField field, const char* empty, const char* apostrophe)
{
    if (text.isEmpty())
        return {field, DdnsTr(empty)};
    if (text.contains(QLatin1Char('\'')))
        return {field, DdnsTr(apostrophe)};
    return {};
}

tagDdnsRefusal CheckAccount(const tagDdnsTexts& texts)
{
    tagDdnsRefusal refusal = CheckText(
        texts.userName, DdnsField::UserName, QT_TRANSLATE_NOOP("CDDNSSettings", "User name cannot be empty."),
        QT_TRANSLATE_NOOP("CDDNSSettings", "User name cannot contain the following symbol (')."));
    const bool sameAccount =
        qDizid::tagPasswordAccount{{texts.server}, qDizid::PortValue(texts.port), texts.userName} ==
        qDizid::tagPasswordAccount{
            {texts.storedServer}, qDizid::PortValue(texts.storedPort), texts.storedUserName};
    if (!refusal.Passed() || (texts.password.isEmpty() && texts.confirm.isEmpty() && sameAccount))
        return refusal; // no password typed: the stored one stays
    const char* const apostrophe =
        QT_TRANSLATE_NOOP("CDDNSSettings", "Password cannot contain the following symbol (').");
    const char* const empty = QT_TRANSLATE_NOOP("CDDNSSettings", "Password cannot be empty.");
    refusal = CheckText(texts.password, DdnsField::Password, empty, apostrophe);
    if (refusal.Passed())
        refusal = CheckText(texts.confirm, DdnsField::Confirm, empty, apostrophe);
    if (refusal.Passed() && texts.password != texts.confirm)
        refusal = {DdnsField::Confirm, DdnsTr("The password you typed do not match.")};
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
            texts.server, DdnsField::Server,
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
            return {DdnsField::Domain, DdnsTr("The maximum length for this field is 64."), false};
        if (!IsVtddnsDomain(texts.domain))
            return {
                DdnsField::Domain,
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
        texts.domain, DdnsField::Domain, QT_TRANSLATE_NOOP("CDDNSSettings", "Domain name cannot be empty."),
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

// A row of the type's entry: nothing is loaded, stored or checked while no entry is shown.
tagField WhileShown(tagField field, std::function<bool()> shown)
{
    for (std::function<void()>* step : {&field.load, &field.store})
    {
        if (*step)
            *step = [step = *step, shown]
            {
                if (shown())
                    step();
            };
    }
    if (field.check)
        field.check = [check = field.check, shown] { return shown() ? check() : QString(); };
    return field;
}

} // namespace

CDDNSSettings::CDDNSSettings(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pUi(std::make_unique<DizidUiForMac::Ui_DlgDDNSSettings>()),
      m_copy({DEZ_GET_DDNSCFG_V30, DEZ_SET_DDNSCFG_V30, -1, tr("DDNS")}, sizeof(DEZ_DDNSPARA_V30))
{
    std::memset(&m_ddnsParam, 0, sizeof(m_ddnsParam));
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(360, 340);
    SetShowCloseBtn(true);
    ConfirmButton()->disconnect(SIGNAL(clicked()));
    connect(ConfirmButton(), &QPushButton::clicked, this, &CDDNSSettings::SlotSettings);
    // The server address has no length limit while typing: its row refuses it past its bytes.
    connect(m_pUi->m_pcomboBox_Protocol, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDDNSSettings::GetDDNSIndex);
    connect(m_pUi->m_pcheckBox_EnableDDNS, &QCheckBox::stateChanged, this, &CDDNSSettings::SetAllState);
    m_pUi->m_plabelPort->hide();
    m_pUi->m_plineEdit_Port->hide();
    AddFields();
}

void CDDNSSettings::AddFields()
{
    namespace Kit = qDizid::ConfigKit;
    using qDizid::DdnsField;
    DizidUiForMac::Ui_DlgDDNSSettings& ui = *m_pUi;
    const CRecordRef<DEZ_DDNSPARA_V30> ddns(m_copy);
    m_fields
        .Add(Kit::Check(ui.m_pcheckBox_EnableDDNS, ddns, &DEZ_DDNSPARA_V30::ddnsEnable, tr("Enable DDNS")))
        // A type the list does not offer (a stored one of another service) stays as it is.
        .Add(Kit::DataCombo(ui.m_pcomboBox_Protocol, ddns, &DEZ_DDNSPARA_V30::ddnsType, tr("Protocol")));
    // The checks of an enabled DDNS, each shown at the field it falls on.
    for (const DdnsField field :
         {DdnsField::Server, DdnsField::UserName, DdnsField::Password, DdnsField::Confirm, DdnsField::Domain})
        m_entryFields.Add(
            Kit::Rule(FieldWidget(field), QString(), [this, field] { return RefusalAt(field); }));
    const auto entry = [this](char(DEZ_DDNS_ENTRY::*text)[sizeof(DEZ_DDNS_ENTRY::ddnsDomain)])
    {
        return [ this, text ](DEZ_DDNSPARA_V30 & record) -> auto&
        {
            return record.ddnsEntries[m_curType].*text;
        };
    };
    const auto shown = [this] { return IsTypeShown(); };
    QLineEdit* password = ui.m_plineEdit_Password;
    QLineEdit* confirm = ui.m_plineEdit_ConfirmPassword;
    QLineEdit* port = ui.m_plineEdit_Port;
    auto passwordRefusal = std::make_shared<QString>();
    m_entryFields
        .Add(WhileShown(Kit::TrimmedDeviceTextRow(ui.m_plineEdit_ServerName, ddns,
                                                  entry(&DEZ_DDNS_ENTRY::ddnsServer), tr("Server Address")),
                        shown))
        .Add(WhileShown(Kit::TrimmedDeviceTextRow(
                            ui.m_plineEdit_UserName, ddns,
                            [this](DEZ_DDNSPARA_V30 & record) -> auto& {
                                return record.ddnsEntries[m_curType].ddnsUserName;
                            },
                            tr("User Name")),
                        shown))
        // Never shown; an empty one is written as zeros, which keep the stored password.
        .Add(WhileShown({password, tr("Password"),
                         [password, confirm]
                         {
                             password->clear();
                             confirm->clear();
                         },
                         [this, password, passwordRefusal]
                         {
                             *passwordRefusal = qDizid::DeviceText::Write(
                                 password->text(),
                                 m_copy.Working<DEZ_DDNSPARA_V30>().ddnsEntries[m_curType].ddnsPassword);
                         },
                         [passwordRefusal] { return *passwordRefusal; },
                         Kit::WatchSignal(password, &QLineEdit::textChanged)},
                        shown))
        .Add(WhileShown(Kit::TrimmedDeviceTextRow(ui.m_plineEdit_Domain, ddns,
                                                  entry(&DEZ_DDNS_ENTRY::ddnsDomain), tr("Domain")),
                        shown))
        .Add(WhileShown({port,
                         tr("Port"),
                         [this, port] {
                             port->setText(QString::number(
                                 m_copy.Working<DEZ_DDNSPARA_V30>().ddnsEntries[m_curType].ddnsPort));
                         },
                         [this, port] {
                             m_copy.Working<DEZ_DDNSPARA_V30>().ddnsEntries[m_curType].ddnsPort =
                                 port->text().trimmed().toUShort();
                         },
                         {},
                         Kit::WatchSignal(port, &QLineEdit::textChanged)},
                        shown));
}

bool CDDNSSettings::IsTypeShown() const
{
    return m_curType >= 0 && m_curType < s_nDdnsTypes;
}

qDizid::tagDdnsTexts CDDNSSettings::TypedTexts() const
{
    const DizidUiForMac::Ui_DlgDDNSSettings& ui = *m_pUi;
    qDizid::tagDdnsTexts texts;
    texts.enabled = ui.m_pcheckBox_EnableDDNS->isChecked();
    const DEZ_DDNSPARA_V30& given = m_copy.Loaded<DEZ_DDNSPARA_V30>();
    texts.type = ui.m_pcomboBox_Protocol->currentIndex() < 0 ? given.ddnsType
                                                             : ui.m_pcomboBox_Protocol->currentData().toInt();
    texts.server = ui.m_plineEdit_ServerName->text().trimmed();
    texts.userName = ui.m_plineEdit_UserName->text().trimmed();
    // Passwords as typed: blanks around them are part of them.
    texts.password = ui.m_plineEdit_Password->text();
    texts.confirm = ui.m_plineEdit_ConfirmPassword->text();
    texts.domain = ui.m_plineEdit_Domain->text().trimmed();
    texts.port = ui.m_plineEdit_Port->text().trimmed();
    if (IsTypeShown())
    {
        // The entry the texts are written into.
        const DEZ_DDNS_ENTRY& stored = given.ddnsEntries[m_curType];
        texts.storedServer = qDizid::DeviceText::Read(stored.ddnsServer).trimmed();
        texts.storedUserName = qDizid::DeviceText::Read(stored.ddnsUserName).trimmed();
        texts.storedPort = QString::number(stored.ddnsPort);
    }
    return texts;
}

QString CDDNSSettings::RefusalAt(qDizid::DdnsField field) const
{
    if (!m_pUi->m_pcheckBox_EnableDDNS->isChecked())
        return QString();
    const qDizid::tagDdnsRefusal refusal = qDizid::CheckDdnsTexts(TypedTexts());
    return refusal.field == field ? refusal.message : QString();
}

QWidget* CDDNSSettings::FieldWidget(qDizid::DdnsField field) const
{
    switch (field)
    {
    case qDizid::DdnsField::Server:
        return m_pUi->m_plineEdit_ServerName;
    case qDizid::DdnsField::UserName:
        return m_pUi->m_plineEdit_UserName;
    case qDizid::DdnsField::Password:
        return m_pUi->m_plineEdit_Password;
    case qDizid::DdnsField::Confirm:
        return m_pUi->m_plineEdit_ConfirmPassword;
    case qDizid::DdnsField::Domain:
        return m_pUi->m_plineEdit_Domain;
    case qDizid::DdnsField::None:
        break;
    }
    return nullptr;
}

CDDNSSettings::~CDDNSSettings()
{
    // The copies may hold the password typed: it does not outlive the dialog.
    for (DEZ_DDNS_ENTRY& entry : m_ddnsParam.ddnsEntries)
        std::memset(entry.ddnsPassword, 0, sizeof(entry.ddnsPassword));
    m_copy.SetReadFailed(0);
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
    m_copy.SetLoaded(&m_ddnsParam, sizeof(m_ddnsParam));
    m_fields.Load(); // the switch and the type's row
    m_curType = m_ddnsParam.ddnsType;
    ShowDDNS(m_curType);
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
    m_curType = type;
    m_entryFields.Load();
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
    std::optional<tagInvalidField> refused = m_fields.FirstInvalid();
    if (!refused)
        refused = m_entryFields.FirstInvalid();
    if (refused)
    {
        // The two Domain messages of type 4 leave the focus where it is.
        const qDizid::tagDdnsRefusal rule = m_pUi->m_pcheckBox_EnableDDNS->isChecked()
                                                ? qDizid::CheckDdnsTexts(TypedTexts())
                                                : qDizid::tagDdnsRefusal();
        const bool focus = rule.Passed() || FieldWidget(rule.field) != refused->widget || rule.focus;
        return qDizid::ShowFieldRefusal(refused->widget, refused->reason, focus);
    }
    m_ddnsParam = m_copy.Working<DEZ_DDNSPARA_V30>();
    accept();
}

void CDDNSSettings::keyPressEvent(QKeyEvent* event)
{
    if (qDizid::IsConfirmKey(event))
        return SlotSettings();
    CBaseDialog::keyPressEvent(event);
}
