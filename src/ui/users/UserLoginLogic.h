// The decisions of the log-in dialog without its widgets: the checks of the fields in
// their order, the page switch protocol, the system-log rows and the core log-in.
//
// The core log-in runs before anything tells that the user changed: when it fails,
// no "User Logout"/"User Login" row is written, no page hears of a switch (pages told
// before the switch are refreshed back), and the caller keeps the dialog open.
//
// A wrong password and an unknown user (or, at the lock screen, a user who may not
// unlock) get the same answer, so the dialog does not tell which names exist; each
// such failure is counted by the throttle, which refuses attempts made too early.
// UI thread only.
#pragma once

#include <QString>
#include <ctime>
#include <functional>
#include <string>

#include "module/InfoMgr/DataProcess/SystemLogDataProcess.h"
#include "ui/users/LoginThrottle.h"

namespace Dizid
{
class CUser;
class CUserMgr;
} // namespace Dizid
class CUserSwitchPages;

class CUserLoginLogic
{
public:
    enum LoginType
    {
        LoginAtStart = 0,
        SwitchUser = 1,
        LockClient = 2,
    };
    // The field a refusal points at.
    enum EField
    {
        NoField,
        UserNameField,  // the user list
        SuperUserField, // the new super user's name
        PasswordField,
        VerificationField,
    };
    struct tagOutcome
    {
        bool bAccepted = false;
        EField field = NoField;
        QString strMessage; // translated, empty when accepted
        bool bClearPassword = false;
        bool bMoveFocus = true; // put the focus on the field
    };
    using SystemLogSink =
        std::function<void(time_t, Dizid::tagSystemLog::LogTypes, const std::string&, uint32_t)>;
    // Asked once when a page cannot give up its work: true to stop it.
    using StopQuestion = std::function<bool()>;

    // pages may be null (no page is told).  The throttle outlives the logic.
    CUserLoginLogic(LoginType type, Dizid::CUserMgr& users, SystemLogSink log, CUserSwitchPages* pages,
                    StopQuestion askStop, CLoginThrottle& throttle = CLoginThrottle::Shared());

    LoginType Type() const { return m_type; }
    bool IsRegistration() const;

    // Registration of the first user, the super user; the name is trimmed.
    tagOutcome RegisterSuperAdmin(const QString& name, const QString& password, const QString& verification);
    // Log-in, switch or unlock; the name is trimmed.
    tagOutcome LoginUser(const QString& name, const QString& password);
    // Writes "User Lock" for the current user (the lock screen is being built).
    void WriteLockRow();

    static QString LogText(Dizid::tagSystemLog::LogTypes type);

private:
    tagOutcome Refuse(EField field, const char* text, bool clearPassword = false,
                      bool moveFocus = true) const;
    tagOutcome Refuse(EField field, const QString& message, bool clearPassword = false,
                      bool moveFocus = true) const;
    bool MayUnlock(const Dizid::CUser& user) const;
    // The user the name and password open, null otherwise.
    const Dizid::CUser* MatchingUser(const QString& name, const QString& password) const;
    tagOutcome RefuseTooEarly(int64_t waitMs) const;
    // Every page's edits answered (saved or discarded); false when a page keeps them.
    bool PagesLetGo();
    bool RunSwitchCheck();
    void TellPages(void (CUserSwitchPages::*call)(size_t));
    void WriteRow(Dizid::tagSystemLog::LogTypes type, uint32_t userLSH, time_t now);

    LoginType m_type;
    Dizid::CUserMgr& m_users;
    SystemLogSink m_log;
    CUserSwitchPages* m_pPages;
    StopQuestion m_askStop;
    CLoginThrottle& m_throttle;
};
