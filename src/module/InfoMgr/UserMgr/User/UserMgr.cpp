#include "module/InfoMgr/UserMgr/User/UserMgr.h"

#include <ctime>

#include "module/Log/logmodule/LogModule.h"
#include "module/Public/Error.h"

namespace Dizid
{

namespace
{

// GBK: "数据库数据异常，" (the database data is abnormal), then the failed condition.
const char kFirstUserNotSuper[] = "\xca\xfd\xbe\xdd\xbf\xe2\xca\xfd\xbe\xdd\xd2\xec\xb3\xa3\xa3\xac"
                                  "enumLevel == USER_DATA::SuperAdmin";

const size_t kNameLength = sizeof(tagUserData::Name) - 1;
const size_t kPasswordLength = 64;

bool IsKnownLevel(tagUserData::UserLevel level)
{
    return level >= tagUserData::SuperUser && level <= tagUserData::Operator;
}

} // namespace

CUserMgr::CUserMgr() = default;
CUserMgr::~CUserMgr() = default;

void CUserMgr::InitUserMgr()
{
    std::vector<tagUserData> rows;
    CUserDataProcess::SelectAll(rows);
    std::vector<std::unique_ptr<CUser>> users;
    for (const tagUserData& row : rows)
    {
        if (!IsKnownLevel(row.Type))
        {
            DIZID_LOG_ERR("[qa][CUserMgr::InitUserMgr]User [%u] has the unknown level [%d], skipped", row.LSH,
                          static_cast<int>(row.Type));
            continue;
        }
        users.emplace_back(new CUser(row, this));
    }
    if (!users.empty() && !users.front()->IsSuperUser())
    {
        throw CError(CError::DataInconsistent, kFirstUserNotSuper, 0);
    }
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_pCurrent = nullptr;
    m_users = std::move(users);
}

void CUserMgr::UninitUserMgr()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_pCurrent = nullptr;
    m_users.clear();
}

void CUserMgr::SetPermissionTargets(const CPermissionTargets* targets)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_pTargets = targets;
}

void CUserMgr::GetPermissionTargetKeys(std::vector<uint32_t>& cameras, std::vector<uint32_t>& devices) const
{
    const CPermissionTargets* targets = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        targets = m_pTargets;
    }
    // Asked outside the lock: the device and group managers take locks of their own.
    cameras.clear();
    devices.clear();
    if (targets != nullptr)
    {
        cameras = targets->GetAllCameraKeys();
        devices = targets->GetAllDeviceKeys();
    }
}

CUser* CUserMgr::LogInLocked(CUser* user)
{
    m_pCurrent = user;
    user->SetLastLoginTime(time(nullptr), true);
    return user;
}

bool CUserMgr::Login(const std::string& name, const std::string& password)
{
    if (name.empty() || password.empty())
    {
        return false;
    }
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    size_t position = FindPositionLocked(name);
    if (position == s_nNoPosition || !m_users[position]->CheckPassword(password))
    {
        return false;
    }
    LogInLocked(m_users[position].get());
    return true;
}

bool CUserMgr::LoginRemembered(uint32_t lsh)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    size_t position = FindItor(lsh);
    if (position == s_nNoPosition)
    {
        return false;
    }
    LogInLocked(m_users[position].get());
    return true;
}

CUser* CUserMgr::RegisterSuperAdmin(const std::string& name, const std::string& password)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_users.empty())
    {
        return nullptr;
    }
    size_t position = CreateUser(name, password, tagUserData::SuperUser);
    if (position == s_nNoPosition)
    {
        return nullptr;
    }
    return LogInLocked(m_users[position].get());
}

CUser* CUserMgr::RegisterUser(const std::string& name, const std::string& password,
                              tagUserData::UserLevel level)
{
    if (level != tagUserData::Administrator && level != tagUserData::Operator)
    {
        return nullptr;
    }
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!MayCreateUser(level))
    {
        return nullptr;
    }
    size_t position = CreateUser(name, password, level);
    return position == s_nNoPosition ? nullptr : m_users[position].get();
}

size_t CUserMgr::CreateUser(const std::string& name, const std::string& password,
                            tagUserData::UserLevel level)
{
    std::string keptName = name.substr(0, kNameLength);
    std::string keptPassword = password.substr(0, kPasswordLength);
    if (keptName.empty() || keptPassword.empty() || !IsKnownLevel(level))
    {
        return s_nNoPosition;
    }
    // Hashed before taking the lock: it is deliberately slow.
    std::string stored = CUserDataProcess::StoredPassword(keptPassword);
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (FindPositionLocked(keptName) != s_nNoPosition || stored.empty() ||
        stored.size() >= sizeof(tagUserData::Password))
    {
        return s_nNoPosition;
    }
    tagUserData record;
    SetText(record.Name, keptName);
    SetText(record.Password, stored);
    record.Type = level;
    record.LoginTimes = 0;
    record.LastLoginTime = 0;
    if (!CUserDataProcess::InsertInto(record))
    {
        return s_nNoPosition;
    }
    m_users.emplace_back(new CUser(record, this));
    return m_users.size() - 1;
}

bool CUserMgr::UnregisterUser(const std::string& name)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_pCurrent == nullptr || name.substr(0, kNameLength) == m_pCurrent->GetName())
    {
        return false;
    }
    size_t position = FindPositionLocked(name);
    if (position == s_nNoPosition || m_users[position]->IsSuperUser() ||
        !MayChangeUser(*m_users[position], DeleteUser))
    {
        return false;
    }
    // The table layer removes the user's permission rows with its row.
    if (!CUserDataProcess::DeleteByLSH(m_users[position]->GetLSH()))
    {
        return false;
    }
    m_users.erase(m_users.begin() + static_cast<std::ptrdiff_t>(position));
    return true;
}

bool CUserMgr::MayCreateUser(tagUserData::UserLevel level) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_pCurrent == nullptr)
    {
        return false;
    }
    switch (m_pCurrent->GetUserLevel())
    {
    case tagUserData::SuperUser:
        return level == tagUserData::Administrator || level == tagUserData::Operator;
    case tagUserData::Administrator:
        return level == tagUserData::Operator;
    default:
        return false;
    }
}

bool CUserMgr::MayChangeUser(const CUser& target, EUserChange change) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_pCurrent == nullptr)
    {
        return false;
    }
    const tagUserData::UserLevel actor = m_pCurrent->GetUserLevel();
    if (actor == tagUserData::SuperUser)
    {
        return true;
    }
    if (m_pCurrent == &target)
    {
        return change == RenameUser || change == ChangePassword;
    }
    return actor == tagUserData::Administrator && target.GetUserLevel() == tagUserData::Operator &&
           change != ChangeLevel;
}

bool CUserMgr::ChangeUserName(CUser& target, const std::string& name)
{
    return MayChangeUser(target, RenameUser) && target.SetName(name);
}

bool CUserMgr::ChangeUserPassword(CUser& target, const std::string& password)
{
    return MayChangeUser(target, ChangePassword) && target.SetPassword(password);
}

bool CUserMgr::ChangeUserLevel(CUser& target, tagUserData::UserLevel level)
{
    return MayChangeUser(target, ChangeLevel) && target.SetUserLevel(level);
}

bool CUserMgr::AssignPermissions(CUser& target, const std::vector<tagPermissionWrap>& wraps)
{
    return MayChangeUser(target, GrantPermissions) && target.SetAssignedPermises(wraps);
}

size_t CUserMgr::FindPositionLocked(const std::string& name) const
{
    std::string kept = name.substr(0, kNameLength);
    if (kept.empty())
    {
        return s_nNoPosition;
    }
    for (size_t i = 0; i < m_users.size(); ++i)
    {
        if (m_users[i]->GetName() == kept)
        {
            return i;
        }
    }
    return s_nNoPosition;
}

CUser* CUserMgr::FindUserByName(const std::string& name) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    size_t position = FindPositionLocked(name);
    return position == s_nNoPosition ? nullptr : m_users[position].get();
}

CUser* CUserMgr::FindUserByLSH(uint32_t lsh) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    size_t position = FindItor(lsh);
    return position == s_nNoPosition ? nullptr : m_users[position].get();
}

size_t CUserMgr::FindItor(const std::string& name) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return FindPositionLocked(name);
}

size_t CUserMgr::FindItor(uint32_t lsh) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (size_t i = 0; i < m_users.size(); ++i)
    {
        if (m_users[i]->GetLSH() == lsh)
        {
            return i;
        }
    }
    return s_nNoPosition;
}

void CUserMgr::GetAllUsers(std::vector<CUser*>& users) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    users.clear();
    for (const std::unique_ptr<CUser>& user : m_users)
    {
        users.push_back(user.get());
    }
}

CUser* CUserMgr::FindLastLogin() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    CUser* latest = nullptr;
    time_t latestTime = 0;
    for (const std::unique_ptr<CUser>& user : m_users)
    {
        time_t loginTime = user->GetData().LastLoginTime;
        if (latest == nullptr || loginTime > latestTime)
        {
            latest = user.get();
            latestTime = loginTime;
        }
    }
    return latest;
}

bool CUserMgr::VerifyCurUserPermis(int code, uint32_t target) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_pCurrent != nullptr && m_pCurrent->VerifyPermis(code, target);
}

bool CUserMgr::GetCurrentUserData(tagUserData& out) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_pCurrent == nullptr)
    {
        return false;
    }
    out = m_pCurrent->GetData();
    return true;
}

bool CUserMgr::SetCurUserName(const std::string& name)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_pCurrent != nullptr && m_pCurrent->SetName(name);
}

bool CUserMgr::SetCurUserPassword(const std::string& password)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_pCurrent != nullptr && m_pCurrent->SetPassword(password);
}

} // namespace Dizid
