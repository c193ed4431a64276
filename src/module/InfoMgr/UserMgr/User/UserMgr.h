// All local user accounts, the log-in, and who is logged in now.
//
// Reached through CSingleton<CUserMgr>::Instance().  The core initialisation calls
// InitUserMgr() after the settings and UninitUserMgr() at shut-down.  The first user
// of the list is the super user: nothing creates a second one, deletes it or changes
// its level.  There is no log-out; a successful Login() switches the user.
//
// Ownership: the manager owns its users.  A pointer it hands out stays valid until
// that user is deleted (UnregisterUser) or the list is emptied (UninitUserMgr).
// Threads: the list and the current user are guarded by the manager's lock, so any
// thread may read (VerifyCurUserPermis, GetCurrentUserData and the finds) while the
// UI thread creates or deletes users.  Pointers are for the UI thread, which is the
// only one that deletes; other threads use the calls that return copies.
// Who may act on whom is decided here, for the logged-in user: the super user manages
// every other account; an administrator manages operators but cannot change their
// level; an operator manages nobody; everyone may rename himself and change his own
// password.  The calls that create, delete or change an account on the logged-in
// user's behalf (RegisterUser, UnregisterUser, the Change... calls) refuse what the
// rules forbid, whatever a page offered.  CreateUser and the CUser setters themselves
// apply no rule: they serve start-up, import and the program's own bookkeeping.
// Errors: results are false, null or s_nNoPosition; no error code is set.
// InitUserMgr() throws CError(4) when the first stored user is not the super user;
// the table layer's errors pass through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "module/InfoMgr/UserMgr/User/PermissionTargets.h"
#include "module/InfoMgr/UserMgr/User/User.h"

namespace Dizid
{

class CUserMgr
{
public:
    static constexpr size_t s_nNoPosition = static_cast<size_t>(-1);

    CUserMgr();
    ~CUserMgr();
    CUserMgr(const CUserMgr&) = delete;
    CUserMgr& operator=(const CUserMgr&) = delete;

    // Loads every account in stored order.  Rows of a level outside 0-2 are skipped
    // with a log line, so they can never stop a start.
    void InitUserMgr();
    // Forgets the current user and empties the list (the database is untouched).
    void UninitUserMgr();

    // The source of the camera and device keys for SetAllPermises and
    // SetDefaultPermises; not owned, null for none (then only client codes are granted).
    void SetPermissionTargets(const CPermissionTargets* targets);
    void GetPermissionTargetKeys(std::vector<uint32_t>& cameras, std::vector<uint32_t>& devices) const;

    // False for an empty name or password, an unknown name or a wrong password; the
    // current user then stays.  On success the user is current and its log-in counted.
    bool Login(const std::string& name, const std::string& password);
    // The automatic log-in at start: no password is replayed, the program has checked
    // its remembered token for this user.  False for an unknown key.
    bool LoginRemembered(uint32_t lsh);
    // Only on an empty list: creates the super user and logs it in.
    CUser* RegisterSuperAdmin(const std::string& name, const std::string& password);
    enum EUserChange
    {
        RenameUser,
        ChangePassword,
        ChangeLevel,
        GrantPermissions,
        DeleteUser,
    };
    // Whether the logged-in user may create an account of the level, or make the change
    // to the target; false when nobody is logged in.
    bool MayCreateUser(tagUserData::UserLevel level) const;
    bool MayChangeUser(const CUser& target, EUserChange change) const;
    // The changes of the user dialog, each refused (false, nothing changed) when the
    // logged-in user may not make it; otherwise the CUser call's result.
    bool ChangeUserName(CUser& target, const std::string& name);
    bool ChangeUserPassword(CUser& target, const std::string& password);
    bool ChangeUserLevel(CUser& target, tagUserData::UserLevel level);
    bool AssignPermissions(CUser& target, const std::vector<tagPermissionWrap>& wraps);

    // Only level 1 or 2, only while someone is logged in who may create that level.
    CUser* RegisterUser(const std::string& name, const std::string& password, tagUserData::UserLevel level);
    // Stores and appends a user; its position, or s_nNoPosition for an empty name or
    // password, a name in use, or a failed insert.
    size_t CreateUser(const std::string& name, const std::string& password, tagUserData::UserLevel level);
    // Deletes a user and its permission rows.  False when nobody is logged in, for
    // the current user, an unknown name, the super user, or a user the logged-in user
    // may not manage.
    bool UnregisterUser(const std::string& name);

    CUser* FindUserByName(const std::string& name) const;
    CUser* FindUserByLSH(uint32_t lsh) const;
    size_t FindItor(const std::string& name) const;
    size_t FindItor(uint32_t lsh) const;
    // Replaced by one pointer per user, in list order.
    void GetAllUsers(std::vector<CUser*>& users) const;
    // The user with the latest log-in (the first of equals); null for an empty list.
    CUser* FindLastLogin() const;

    // False when nobody is logged in.
    bool VerifyCurUserPermis(int code, uint32_t target) const;
    bool GetCurrentUserData(tagUserData& out) const;
    bool SetCurUserName(const std::string& name);
    bool SetCurUserPassword(const std::string& password);

private:
    size_t FindPositionLocked(const std::string& name) const;
    CUser* LogInLocked(CUser* user);

    mutable std::recursive_mutex m_mutex;
    CUser* m_pCurrent = nullptr;
    std::vector<std::unique_ptr<CUser>> m_users;
    const CPermissionTargets* m_pTargets = nullptr;
};

} // namespace Dizid
