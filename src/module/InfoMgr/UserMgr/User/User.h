// One local user account: its row of TInfo_User and its permission rows.
//
// Permission codes apply to one camera (1-5, 7-10, 12-14, with the camera's key),
// one device (100, 101, with the device's key) or the whole client (200-203,
// 300-304, 400-404, 500, 501).  Level 0 is the super user, who passes every check;
// an administrator (1) or an operator (2) passes a check when the level may hold the
// code and a matching row exists.
//
// Ownership: the user manager owns its users; a user points back to it (when it has
// one) only to keep names unique and to learn the keys of all cameras and devices.
// Threads: the record is guarded by the user's own lock, so another thread may read
// it (GetData, VerifyPermis) while the UI thread changes it.  Changes run on the UI
// thread.
// Errors: no error code is set; results are false.  A level outside 0-2 throws
// CError(2); the table layer's errors pass through.
#pragma once

#include <cstdint>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

#include "module/InfoMgr/DataProcess/PermissionDataProcess.h"
#include "module/InfoMgr/DataProcess/UserDataProcess.h"
#include "module/Public/BaseErrorCode.h"

namespace Dizid
{

class CUserMgr;

class CUser : public CBaseErrorCode
{
public:
    // The target of a client-wide code: no key.
    static constexpr uint32_t s_uNoneParam = 0xFFFFFFFFu;

    // The kind of key a code is checked against.
    enum PermisScope
    {
        NoScope,
        CameraScope,
        DeviceScope,
        ClientScope,
    };

    explicit CUser(const tagUserData& data, CUserMgr* owner = nullptr);
    CUser(const CUser&) = delete;
    CUser& operator=(const CUser&) = delete;

    // A copy of the record; Password holds the stored hash, never a clear text.
    tagUserData GetData() const;
    uint32_t GetLSH() const;
    std::string GetName() const;
    tagUserData::UserLevel GetUserLevel() const;
    bool IsSuperUser() const;
    // Whether the entered password matches the stored one.
    bool CheckPassword(const std::string& entered) const;

    // False for an empty name, the current name, or a name another user of the
    // owner holds (64 characters compared).
    bool SetName(const std::string& name);
    // False for an empty password or the current one; stores its hash.
    bool SetPassword(const std::string& password);
    // Administrator <-> operator only: false for the super user and for any level
    // but 1 and 2; true without change for the current level.  A demotion to
    // operator removes the codes 300-304 and 400-404 in the same transaction.
    bool SetUserLevel(tagUserData::UserLevel level);
    // A time before the stored one is logged and ignored; count adds one log-in.
    void SetLastLoginTime(time_t now, bool count);

    // The check every page runs before a user action.  Camera and device codes need
    // the camera's or device's key: with s_uNoneParam they fail.
    bool VerifyPermis(int code, uint32_t target) const;
    // The user's rows grouped by code; nothing for the super user.
    void GetAssignedPermises(std::vector<tagPermissionWrap>& out) const;
    // Replaces every row of the user, in one transaction, by the wraps whose code the
    // level may hold (each target once; a camera or device code without targets
    // grants nothing).  The super user keeps no rows.
    bool SetAssignedPermises(const std::vector<tagPermissionWrap>& wraps);
    // Grant or remove one code; false for the super user and codes the level may not
    // hold, true otherwise.
    bool SetPermis(int code, uint32_t target);
    bool DelPermis(int code, uint32_t target);
    bool DelAllPermises();
    // Grants every code the level may hold, for every camera and device the owner
    // knows of, in one transaction.
    bool SetAllPermises();
    // Removes every row, then grants the codes the level is given by default, in one
    // transaction.
    bool SetDefaultPermises();

    // The codes a level may hold, and those it is given by default.
    static std::vector<int> DefaultPermisTypes(tagUserData::UserLevel level);
    static std::vector<int> DefaultGivenPermisTypes(tagUserData::UserLevel level);
    // Whether the level may hold the code (the super user may hold anything).
    static bool MayHold(tagUserData::UserLevel level, int code);
    static PermisScope ScopeOf(int code);

private:
    // Grants the codes to every known target in one transaction, after removing
    // every row first when replace is set.
    bool GrantAll(const std::vector<int>& codes, bool replace);
    bool MayChange(int code) const;

    mutable std::mutex m_mutex;
    tagUserData m_data;
    CUserMgr* m_pOwner;
};

} // namespace Dizid
