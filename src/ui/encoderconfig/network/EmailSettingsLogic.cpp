#include "ui/encoderconfig/network/EmailSettingsLogic.h"

#include "platform/Dudizavu/DudizavuMailTest.h"
#include "ui/encoderconfig/network/FieldChecks.h"
#include "ui/encoderconfig/network/WifiSettingsLogic.h"
#include "ui/widgets/base/Helper.h"
#include "ui/widgets/views/input/AddressCheck.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <tuple>

namespace
{
QString Tr(const char* text)
{
    return QCoreApplication::translate("CEmailSettings", text);
}

QString Text(const char* field, int width)
{
    return qDizid::DeviceText::Read(field, static_cast<size_t>(width));
}

// The first of the typed texts that does not fit its field, at that field.
std::optional<tagEmailProblem> TextRefusal(std::initializer_list<std::tuple<EEmailField, QString, int>> texts)
{
    for (const auto& [field, text, width] : texts)
    {
        const QString refusal = qDizid::DeviceFieldRefusal(text, static_cast<size_t>(width));
        if (!refusal.isEmpty())
            return tagEmailProblem{field, refusal};
    }
    return std::nullopt;
}

} // namespace

tagEmailForm CEmailSettingsLogic::FromRecord(const DEZ_EMAILCFG_V30& email)
{
    tagEmailForm form;
    form.authentication = email.smtpAuthentication != 0;
    form.userName = Text(email.smtpUserName, s_nUserBytes);
    form.attachment = email.emailAttachment != 0;
    form.interval = email.sendInterval <= 3 ? email.sendInterval : -1;
    form.smtp = Text(email.smtpServer, s_nServerBytes);
    form.port = QString::number(email.smtpPort == 0 ? s_nUsualPort : email.smtpPort);
    form.ssl = email.smtpSsl != 0;
    return form;
}

std::optional<tagEmailProblem> CEmailSettingsLogic::Check(const tagEmailForm& form,
                                                          const DEZ_EMAILCFG_V30& stored, bool forTest,
                                                          bool rv7700Family)
{
    const QString user = form.userName.trimmed();
    const QString smtp = form.smtp.trimmed();
    const QString port = form.port.trimmed();
    if (forTest ? qDizid::HasApostrophe(user) : !qDizid::IsInputValid(user))
        return tagEmailProblem{EEmailField::UserName,
                               Tr("User name cannot contain the following symbol (').")};
    if (qDizid::HasApostrophe(form.password.trimmed()))
        return tagEmailProblem{EEmailField::Password,
                               Tr("Password cannot contain the following symbol (').")};
    if (qDizid::HasApostrophe(form.confirm.trimmed()))
        return tagEmailProblem{EEmailField::Confirm, Tr("Password cannot contain the following symbol (').")};
    if (form.password.trimmed() != form.confirm.trimmed())
        return tagEmailProblem{EEmailField::Confirm, Tr("The password you typed do not match.")};
    if (forTest ? qDizid::HasApostrophe(smtp) : !qDizid::IsInputValid(smtp))
        return tagEmailProblem{EEmailField::Smtp, Tr("SMTP cannot contain the following symbol (').")};
    if (auto refusal = TextRefusal({{EEmailField::UserName, user, s_nUserBytes},
                                    {EEmailField::Password, form.password.trimmed(), s_nUserBytes},
                                    {EEmailField::Smtp, smtp, s_nServerBytes}}))
        return refusal;
    if (rv7700Family && port.isEmpty())
        return tagEmailProblem{EEmailField::Port, Tr("Range cannot be empty.")};
    if (rv7700Family && qDizid::PortValue(port) == 0)
        return tagEmailProblem{EEmailField::Port, Tr("Port range is 1-65535.")};
    // The device keeps its stored password for an untyped one: it must never go to another server
    // or account than the one it was typed for.  Without authentication no password is sent.
    const tagEmailForm kept = FromRecord(stored);
    const qDizid::tagPasswordAccount account{{smtp}, qDizid::PortValue(port), user};
    if (form.authentication && form.password.trimmed().isEmpty() &&
        account != qDizid::tagPasswordAccount{{kept.smtp}, qDizid::PortValue(kept.port), kept.userName})
        return tagEmailProblem{EEmailField::Password,
                               Tr("The server or user name changed, please type the password again.")};
    return std::nullopt;
}

bool CEmailSettingsLogic::PortRowShown(bool rv7700Family, int deviceType)
{
    return rv7700Family || deviceType == s_nSendingTypeRecorder || deviceType == s_nSendingTypeServer;
}

bool CEmailSettingsLogic::IntervalRowShown(int deviceType)
{
    return deviceType != s_nSendingTypeServer;
}

bool CEmailSettingsLogic::IntervalEnabled(int deviceType, bool attachment)
{
    return attachment && deviceType != s_nSendingTypeRecorder;
}

bool CEmailSettingsLogic::CheckCharLegal(bool localPart, QChar character)
{
    const char16_t c = character.unicode();
    // A hyphen is legal in both parts: mail domains carry it ("my-company.com").
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-')
        return true;
    return localPart && c == '_';
}

bool CEmailSettingsLogic::CheckEmailAddress(const QString& address)
{
    const int at = address.indexOf(QLatin1Char('@'));
    if (at <= 0 || at == address.size() - 1)
        return false;
    const QString local = address.left(at);
    if (!std::all_of(local.begin(), local.end(), [](QChar c) { return CheckCharLegal(true, c); }))
        return false;
    const QString domain = address.mid(at + 1);
    const int dot = domain.indexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == domain.size() - 1)
        return false;
    return std::all_of(domain.begin(), domain.end(), [](QChar c) { return CheckCharLegal(false, c); });
}

std::optional<tagEmailProblem> CEmailSettingsLogic::CheckParty(const QString& name, const QString& address)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CEmailUserSettings", text); };
    const QString trimmedName = name.trimmed();
    const QString trimmedAddress = address.trimmed();
    if (!trimmedName.isEmpty() && !qDizid::IsInputValid(trimmedName))
        return tagEmailProblem{EEmailField::PartyName,
                               tr("User name cannot contain the following symbol (').")};
    if (auto refusal = TextRefusal({{EEmailField::PartyName, trimmedName, s_nPartyNameBytes},
                                    {EEmailField::PartyAddress, trimmedAddress, s_nPartyAddressBytes}}))
        return refusal;
    if (trimmedAddress.isEmpty())
        return std::nullopt;
    if (qDizid::HasApostrophe(trimmedAddress))
        return tagEmailProblem{EEmailField::PartyAddress,
                               tr("Address cannot contain the following symbol (').")};
    if (!CheckEmailAddress(trimmedAddress))
        return tagEmailProblem{EEmailField::PartyAddress, tr("Address is illegal.")};
    return std::nullopt;
}

EMailTestState CEmailSettingsLogic::TestState(bool queried, unsigned int state)
{
    if (!queried)
        return EMailTestState::Failed;
    switch (state)
    {
    case DEZ_EMAIL_TEST_SUCCESS:
        return EMailTestState::Succeeded;
    case DEZ_EMAIL_TEST_NETWORK_EXCEPTION:
        return EMailTestState::NetworkException;
    case DEZ_EMAIL_TEST_FAILED:
        return EMailTestState::Failed;
    default:
        return EMailTestState::Running;
    }
}
