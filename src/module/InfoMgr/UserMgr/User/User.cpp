#include "module/InfoMgr/UserMgr/User/User.h"

#include <algorithm>

#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/Error.h"

namespace Dizid
{

namespace
{

// GBK: "未知的用户类型" (the user level is not recognised).
const char kUnknownUserLevel[] = "\xce\xb4\xd6\xaa\xb5\xc4\xd3\xc3\xbb\xa7\xc0\xe0\xd0\xcd";

std::vector<int> Joined(std::vector<int> codes, const std::vector<int>& more)
{
    codes.insert(codes.end(), more.begin(), more.end());
    return codes;
}

// The codes each level may hold, in this order.
const std::vector<int> kOperatorPermis = {1,  2,  3,  4,   5,   7,   8,   9,   10,
                                          12, 13, 14, 100, 101, 200, 201, 202, 203};
// Taken away again when an administrator becomes an operator.
const std::vector<int> kAdminOnlyPermis = {300, 301, 302, 303, 304, 400, 401, 402, 403, 404};
const std::vector<int> kAdminPermis = Joined(kOperatorPermis, kAdminOnlyPermis);
const std::vector<int> kSuperAdminPermis = Joined(kAdminPermis, {500, 501});

const size_t kNameLength = sizeof(tagUserData::Name) - 1;
const size_t kPasswordLength = 64;

void CheckLevel(tagUserData::UserLevel level)
{
    if (level < tagUserData::SuperUser || level > tagUserData::Operator)
    {
        throw CError(CError::UnknownEnumValue, kUnknownUserLevel, 0);
    }
}

bool HasRow(uint32_t user, int code, uint32_t target)
{
    switch (CUser::ScopeOf(code))
    {
    case CUser::CameraScope:
        return CPermissionDataProcess::HasPermisWithStreamLSH(user, code, target);
    case CUser::DeviceScope:
        return CPermissionDataProcess::HasPermisWithDeviceLSH(user, code, target);
    case CUser::ClientScope:
        return CPermissionDataProcess::HasPermis(user, code);
    default:
        return false;
    }
}

// Stores one row unless it exists; true when the row is there afterwards (or the
// code has no scope and so nothing to store).
bool InsertIfMissing(uint32_t user, int code, uint32_t target)
{
    CUser::PermisScope scope = CUser::ScopeOf(code);
    if (scope == CUser::NoScope || HasRow(user, code, target))
    {
        return true;
    }
    if (scope == CUser::CameraScope)
    {
        return CPermissionDataProcess::InsertPermisWithStreamLSH(user, code, target);
    }
    if (scope == CUser::DeviceScope)
    {
        return CPermissionDataProcess::InsertPermisWithDeviceLSH(user, code, target);
    }
    return CPermissionDataProcess::InsertPermis(user, code);
}

bool DeleteRow(uint32_t user, int code, uint32_t target)
{
    switch (CUser::ScopeOf(code))
    {
    case CUser::CameraScope:
        return CPermissionDataProcess::DeletePermisWithStreamLSH(user, code, target);
    case CUser::DeviceScope:
        return CPermissionDataProcess::DeletePermisWithDeviceLSH(user, code, target);
    case CUser::ClientScope:
        return CPermissionDataProcess::DeletePermis(user, code);
    default:
        return true;
    }
}

} // namespace

CUser::CUser(const tagUserData& data, CUserMgr* owner) : m_data(data), m_pOwner(owner) {}

tagUserData CUser::GetData() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_data;
}

uint32_t CUser::GetLSH() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_data.LSH;
}

std::string CUser::GetName() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return GetText(m_data.Name);
}

tagUserData::UserLevel CUser::GetUserLevel() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_data.Type;
}

bool CUser::IsSuperUser() const
{
    return GetUserLevel() == tagUserData::SuperUser;
}

bool CUser::CheckPassword(const std::string& entered) const
{
    std::string stored;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        stored = GetText(m_data.Password);
    }
    return CUserDataProcess::VerifyPassword(stored, entered.substr(0, kPasswordLength));
}

bool CUser::SetName(const std::string& name)
{
    std::string kept = name.substr(0, kNameLength);
    if (kept.empty() || kept == GetName())
    {
        return false;
    }
    if (m_pOwner != nullptr)
    {
        CUser* holder = m_pOwner->FindUserByName(kept);
        if (holder != nullptr && holder != this)
        {
            return false;
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    tagUserData changed = m_data;
    SetText(changed.Name, kept);
    if (!CUserDataProcess::Update(changed))
    {
        return false;
    }
    m_data = changed;
    return true;
}

bool CUser::SetPassword(const std::string& password)
{
    std::string kept = password.substr(0, kPasswordLength);
    if (kept.empty() || CheckPassword(kept))
    {
        return false;
    }
    // Only the hash is kept in memory as on disk.
    std::string stored = CUserDataProcess::StoredPassword(kept);
    if (stored.empty() || stored.size() >= sizeof(m_data.Password))
    {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    tagUserData changed = m_data;
    SetText(changed.Password, stored);
    if (!CUserDataProcess::Update(changed))
    {
        return false;
    }
    m_data = changed;
    return true;
}

bool CUser::SetUserLevel(tagUserData::UserLevel level)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_data.Type == tagUserData::SuperUser ||
        (level != tagUserData::Administrator && level != tagUserData::Operator))
    {
        return false;
    }
    if (m_data.Type == level)
    {
        return true;
    }
    tagUserData changed = m_data;
    changed.Type = level;
    CDbTransaction transaction;
    if (!transaction.Begin() || !CUserDataProcess::Update(changed))
    {
        return false;
    }
    if (level == tagUserData::Operator)
    {
        for (int code : kAdminOnlyPermis)
        {
            if (!CPermissionDataProcess::DeletePermis(changed.LSH, code))
            {
                return false;
            }
        }
    }
    if (!transaction.Commit())
    {
        return false;
    }
    m_data = changed;
    return true;
}

void CUser::SetLastLoginTime(time_t now, bool count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (now < m_data.LastLoginTime)
    {
        DIZID_LOG_ERR("[qa][CUser::SetLastLoginTime]Login time error, current time is earlier than the last "
                      "login time! [%lld] [%lld]",
                      static_cast<long long>(now), static_cast<long long>(m_data.LastLoginTime));
        return;
    }
    tagUserData changed = m_data;
    changed.LastLoginTime = now;
    if (count)
    {
        ++changed.LoginTimes;
    }
    if (CUserDataProcess::Update(changed))
    {
        m_data = changed;
    }
}

bool CUser::VerifyPermis(int code, uint32_t target) const
{
    tagUserData data = GetData();
    if (data.Type == tagUserData::SuperUser)
    {
        return true;
    }
    if (!MayHold(data.Type, code))
    {
        return false;
    }
    PermisScope scope = ScopeOf(code);
    if ((scope == CameraScope || scope == DeviceScope) && target == s_uNoneParam)
    {
        // A row kept with no target must not open every camera or device.
        return false;
    }
    return HasRow(data.LSH, code, target);
}

void CUser::GetAssignedPermises(std::vector<tagPermissionWrap>& out) const
{
    out.clear();
    tagUserData data = GetData();
    if (data.Type == tagUserData::SuperUser)
    {
        return;
    }
    CPermissionDataProcess::SelectByUserLSH(out, data.LSH);
}

bool CUser::SetAssignedPermises(const std::vector<tagPermissionWrap>& wraps)
{
    tagUserData data = GetData();
    std::vector<tagPermissionWrap> kept;
    if (data.Type != tagUserData::SuperUser)
    {
        for (const tagPermissionWrap& wrap : wraps)
        {
            if (MayHold(data.Type, wrap.PermissionType))
            {
                kept.push_back(wrap);
            }
        }
    }
    return CPermissionDataProcess::ReplaceAll(data.LSH, kept);
}

bool CUser::MayChange(int code) const
{
    tagUserData::UserLevel level = GetUserLevel();
    return level != tagUserData::SuperUser && MayHold(level, code);
}

bool CUser::SetPermis(int code, uint32_t target)
{
    if (!MayChange(code))
    {
        return false;
    }
    InsertIfMissing(GetLSH(), code, target);
    return true;
}

bool CUser::DelPermis(int code, uint32_t target)
{
    if (!MayChange(code))
    {
        return false;
    }
    DeleteRow(GetLSH(), code, target);
    return true;
}

bool CUser::DelAllPermises()
{
    return CPermissionDataProcess::Delete(GetLSH());
}

bool CUser::SetAllPermises()
{
    return GrantAll(DefaultPermisTypes(GetUserLevel()), false);
}

bool CUser::SetDefaultPermises()
{
    return GrantAll(DefaultGivenPermisTypes(GetUserLevel()), true);
}

bool CUser::GrantAll(const std::vector<int>& codes, bool replace)
{
    // Everything that takes the owner's or the user's lock is read before the
    // transaction takes the database, never while it holds it.
    uint32_t user = GetLSH();
    std::vector<uint32_t> cameras;
    std::vector<uint32_t> devices;
    if (m_pOwner != nullptr && !codes.empty())
    {
        m_pOwner->GetPermissionTargetKeys(cameras, devices);
    }
    const std::vector<uint32_t> noTarget(1, s_uNoneParam);
    CDbTransaction transaction;
    if (!transaction.Begin() || (replace && !CPermissionDataProcess::Delete(user)))
    {
        return false;
    }
    for (int code : codes)
    {
        PermisScope scope = ScopeOf(code);
        const std::vector<uint32_t>& targets =
            scope == CameraScope ? cameras : (scope == DeviceScope ? devices : noTarget);
        for (uint32_t target : targets)
        {
            if (!InsertIfMissing(user, code, target))
            {
                return false;
            }
        }
    }
    return transaction.Commit();
}

std::vector<int> CUser::DefaultPermisTypes(tagUserData::UserLevel level)
{
    CheckLevel(level);
    switch (level)
    {
    case tagUserData::SuperUser:
        return kSuperAdminPermis;
    case tagUserData::Administrator:
        return kAdminPermis;
    default:
        return kOperatorPermis;
    }
}

std::vector<int> CUser::DefaultGivenPermisTypes(tagUserData::UserLevel level)
{
    CheckLevel(level);
    if (level == tagUserData::Operator)
    {
        return std::vector<int>();
    }
    return DefaultPermisTypes(level);
}

bool CUser::MayHold(tagUserData::UserLevel level, int code)
{
    CheckLevel(level);
    if (level == tagUserData::SuperUser)
    {
        return true;
    }
    const std::vector<int>& codes = level == tagUserData::Administrator ? kAdminPermis : kOperatorPermis;
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

CUser::PermisScope CUser::ScopeOf(int code)
{
    if (tagPermissionData::IsCameraBound(code))
    {
        return CameraScope;
    }
    if (tagPermissionData::IsDeviceBound(code))
    {
        return DeviceScope;
    }
    bool client = (code >= 200 && code <= 203) || (code >= 300 && code <= 304) ||
                  (code >= 400 && code <= 404) || code == 500 || code == 501;
    return client ? ClientScope : NoScope;
}

} // namespace Dizid
