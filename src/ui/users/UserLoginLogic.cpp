#include "ui/users/UserLoginLogic.h"

#include <QCoreApplication>

#include "module/Crypto/PasswordHash.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "ui/users/PasswordRule.h"
#include "ui/users/UserSwitchPages.h"

using Dizid::tagSystemLog;

namespace
{
const char* const s_szContext = "CUserLoginDialog";

std::string Bytes(const QString& text)
{
    return text.toUtf8().toStdString();
}
} // namespace

CUserLoginLogic::CUserLoginLogic(LoginType type, Dizid::CUserMgr& users, SystemLogSink log,
                                 CUserSwitchPages* pages, StopQuestion askStop, CLoginThrottle& throttle)
    : m_type(type), m_users(users), m_log(std::move(log)), m_pPages(pages), m_askStop(std::move(askStop)),
      m_throttle(throttle)
{
}

bool CUserLoginLogic::IsRegistration() const
{
    std::vector<Dizid::CUser*> all;
    m_users.GetAllUsers(all);
    return all.empty();
}

QString CUserLoginLogic::LogText(tagSystemLog::LogTypes type)
{
    switch (type)
    {
    case tagSystemLog::UserLogin:
        return QCoreApplication::translate(s_szContext, "User Login");
    case tagSystemLog::UserLogout:
        return QCoreApplication::translate(s_szContext, "User Logout");
    case tagSystemLog::Lock:
        return QCoreApplication::translate(s_szContext, "User Lock");
    case tagSystemLog::UnLock:
        return QCoreApplication::translate(s_szContext, "User Unlock");
    default:
        return QString();
    }
}

CUserLoginLogic::tagOutcome CUserLoginLogic::Refuse(EField field, const char* text, bool clearPassword,
                                                    bool moveFocus) const
{
    return Refuse(field, QCoreApplication::translate(s_szContext, text), clearPassword, moveFocus);
}

CUserLoginLogic::tagOutcome CUserLoginLogic::Refuse(EField field, const QString& message, bool clearPassword,
                                                    bool moveFocus) const
{
    tagOutcome outcome;
    outcome.field = field;
    outcome.strMessage = message;
    outcome.bClearPassword = clearPassword;
    outcome.bMoveFocus = moveFocus;
    return outcome;
}

void CUserLoginLogic::WriteRow(tagSystemLog::LogTypes type, uint32_t userLSH, time_t now)
{
    if (m_log)
    {
        m_log(now, type, Bytes(LogText(type)), userLSH);
    }
}

void CUserLoginLogic::WriteLockRow()
{
    Dizid::tagUserData current;
    if (m_users.GetCurrentUserData(current))
    {
        WriteRow(tagSystemLog::Lock, current.LSH, time(nullptr));
    }
}

CUserLoginLogic::tagOutcome CUserLoginLogic::RegisterSuperAdmin(const QString& name, const QString& password,
                                                                const QString& verification)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
    {
        return Refuse(SuperUserField, QT_TRANSLATE_NOOP("CUserLoginDialog", "Please register super user."));
    }
    if (password.isEmpty())
    {
        return Refuse(PasswordField, QT_TRANSLATE_NOOP("CUserLoginDialog", "Password cannot be empty."));
    }
    if (qDizid::IsPasswordTooShort(password))
    {
        return Refuse(PasswordField, qDizid::PasswordTooShortText());
    }
    if (verification != password)
    {
        return Refuse(VerificationField,
                      QT_TRANSLATE_NOOP("CUserLoginDialog", "Password you typed do not match."));
    }
    Dizid::CUser* user = m_users.RegisterSuperAdmin(Bytes(trimmed), Bytes(password));
    if (user == nullptr)
    {
        return Refuse(SuperUserField,
                      QT_TRANSLATE_NOOP("CUserLoginDialog", "The super user cannot be registered."));
    }
    WriteRow(tagSystemLog::UserLogin, user->GetLSH(), time(nullptr));
    tagOutcome accepted;
    accepted.bAccepted = true;
    return accepted;
}

bool CUserLoginLogic::MayUnlock(const Dizid::CUser& user) const
{
    Dizid::tagUserData current;
    return user.IsSuperUser() || (m_users.GetCurrentUserData(current) && current.LSH == user.GetLSH());
}

const Dizid::CUser* CUserLoginLogic::MatchingUser(const QString& name, const QString& password) const
{
    const Dizid::CUser* user = m_users.FindUserByName(Bytes(name));
    if (user == nullptr || (m_type == LockClient && !MayUnlock(*user)))
    {
        // Hashed all the same: the time of the answer must not tell which names exist.
        Dizid::CPasswordHash::VerifyNone(Bytes(password));
        return nullptr;
    }
    return user->CheckPassword(Bytes(password)) ? user : nullptr;
}

CUserLoginLogic::tagOutcome CUserLoginLogic::RefuseTooEarly(int64_t waitMs) const
{
    tagOutcome outcome;
    outcome.field = PasswordField;
    const int64_t seconds = (waitMs + 999) / 1000;
    outcome.strMessage =
        QCoreApplication::translate(s_szContext, "Too many failed attempts. Try again in %1 s.").arg(seconds);
    return outcome;
}

CUserLoginLogic::tagOutcome CUserLoginLogic::LoginUser(const QString& name, const QString& password)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
    {
        return Refuse(UserNameField, QT_TRANSLATE_NOOP("CUserLoginDialog", "User name cannot be empty."));
    }
    if (password.isEmpty())
    {
        return Refuse(PasswordField, QT_TRANSLATE_NOOP("CUserLoginDialog", "Password cannot be empty."));
    }
    if (const int64_t waitMs = m_throttle.RemainingMs(); waitMs > 0)
    {
        return RefuseTooEarly(waitMs);
    }
    const Dizid::CUser* user = MatchingUser(trimmed, password);
    if (user == nullptr)
    {
        m_throttle.NoteFailure();
        return Refuse(PasswordField, QT_TRANSLATE_NOOP("CUserLoginDialog", "Password is incorrect."), true);
    }
    m_throttle.NoteSuccess();
    Dizid::tagUserData before;
    const bool hadUser = m_users.GetCurrentUserData(before);
    const bool sameUser = hadUser && before.LSH == user->GetLSH();
    tagOutcome accepted;
    accepted.bAccepted = true;
    if (m_type == SwitchUser && sameUser)
    {
        return accepted;
    }
    const bool userChange = m_type == LoginAtStart || !sameUser;
    if (m_type == SwitchUser && (!PagesLetGo() || !RunSwitchCheck()))
    {
        return tagOutcome();
    }
    if (userChange)
    {
        TellPages(&CUserSwitchPages::OnUpdateBeforeSwitchUser);
    }
    const uint32_t lsh = user->GetLSH();
    if (!m_users.Login(Bytes(trimmed), Bytes(password)))
    {
        if (userChange)
        {
            TellPages(&CUserSwitchPages::OnUpdate); // back to the user who stays
        }
        return Refuse(PasswordField, QT_TRANSLATE_NOOP("CUserLoginDialog", "Password is incorrect."), true);
    }
    const time_t now = time(nullptr);
    if (m_type == LockClient)
    {
        WriteRow(tagSystemLog::UnLock, lsh, now);
    }
    else
    {
        if (m_type == SwitchUser && hadUser)
        {
            WriteRow(tagSystemLog::UserLogout, before.LSH, now);
        }
        WriteRow(tagSystemLog::UserLogin, lsh, now);
    }
    if (userChange)
    {
        TellPages(&CUserSwitchPages::OnUpdate);
    }
    return accepted;
}

bool CUserLoginLogic::PagesLetGo()
{
    const size_t count = m_pPages != nullptr ? m_pPages->Count() : 0;
    for (size_t page = 0; page < count; ++page)
    {
        if (!m_pPages->MaySwitchUser(page))
        {
            return false;
        }
    }
    return true;
}

bool CUserLoginLogic::RunSwitchCheck()
{
    const size_t count = m_pPages != nullptr ? m_pPages->Count() : 0;
    size_t first = 0;
    while (first < count && m_pPages->IsEnableSwitch(first))
    {
        ++first;
    }
    if (first == count)
    {
        return true;
    }
    if (!m_askStop || !m_askStop())
    {
        return false;
    }
    for (size_t page = 0; page < count; ++page)
    {
        if (!m_pPages->IsEnableSwitch(page))
        {
            m_pPages->StopWorking(page);
        }
    }
    return true;
}

void CUserLoginLogic::TellPages(void (CUserSwitchPages::*call)(size_t))
{
    const size_t count = m_pPages != nullptr ? m_pPages->Count() : 0;
    for (size_t page = 0; page < count; ++page)
    {
        (m_pPages->*call)(page);
    }
}
