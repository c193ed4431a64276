#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>

#include "module/InfoMgr/DataProcess/PermissionDataProcess.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Error.h"
#include "support/TestDatabase.h"

using namespace Dizid;
using DizidTest::CTestDatabase;
using DizidTest::QueryColumn;

namespace
{

const uint32_t kNone = CUser::s_uNoneParam;

const std::set<int> kOperatorCodes = {1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 100, 101, 200, 201, 202, 203};
const std::set<int> kAdminOnlyCodes = {300, 301, 302, 303, 304, 400, 401, 402, 403, 404};
const std::set<int> kCameraCodes = {1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14};

class CFakeTargets : public CPermissionTargets
{
public:
    std::vector<uint32_t> GetAllCameraKeys() const override { return {7, 8}; }
    std::vector<uint32_t> GetAllDeviceKeys() const override { return {3}; }
};

class UserMgr : public ::testing::Test
{
protected:
    void SetUp() override { m_mgr.InitUserMgr(); }

    // Super user "root" logged in, then an administrator and an operator.
    void MakeUsers()
    {
        ASSERT_NE(m_mgr.RegisterSuperAdmin("root", "rootpw"), nullptr);
        m_admin = m_mgr.RegisterUser("admin", "adminpw", tagUserData::Administrator);
        m_operator = m_mgr.RegisterUser("op", "oppw", tagUserData::Operator);
        ASSERT_NE(m_admin, nullptr);
        ASSERT_NE(m_operator, nullptr);
    }

    // The codes of a user's rows.
    std::set<int> Codes(const CUser* user) const
    {
        std::set<int> codes;
        for (const std::string& code :
             QueryColumn(m_db.Path(), "SELECT PermissionType FROM TInfo_UserPermission WHERE UserLSH = " +
                                          std::to_string(user->GetLSH())))
        {
            codes.insert(std::stoi(code));
        }
        return codes;
    }

    // Rows for every code 0-600: camera codes for camera 7, device codes for device 3.
    static void GrantEverythingRaw(uint32_t user)
    {
        for (int code = 0; code <= 600; ++code)
        {
            if (tagPermissionData::IsCameraBound(code))
                CPermissionDataProcess::InsertPermisWithStreamLSH(user, code, 7);
            else if (tagPermissionData::IsDeviceBound(code))
                CPermissionDataProcess::InsertPermisWithDeviceLSH(user, code, 3);
            else
                CPermissionDataProcess::InsertPermis(user, code);
        }
    }

    CTestDatabase m_db;
    CUserMgr m_mgr;
    CUser* m_admin = nullptr;
    CUser* m_operator = nullptr;
};

} // namespace

// The camera codes are exactly 1-5, 7-10 and 12-14; 100 and 101 are device codes.
TEST_F(UserMgr, CodeScopes)
{
    for (int code = -1; code <= 600; ++code)
    {
        CUser::PermisScope expected = CUser::NoScope;
        if (kCameraCodes.count(code) != 0)
            expected = CUser::CameraScope;
        else if (code == 100 || code == 101)
            expected = CUser::DeviceScope;
        else if ((code >= 200 && code <= 203) || (code >= 300 && code <= 304) ||
                 (code >= 400 && code <= 404) || code == 500 || code == 501)
            expected = CUser::ClientScope;
        EXPECT_EQ(CUser::ScopeOf(code), expected) << code;
    }
    EXPECT_THROW(CUser::MayHold(tagUserData::UserLevel(3), 1), CError);
    EXPECT_TRUE(CUser::DefaultGivenPermisTypes(tagUserData::Operator).empty());
    EXPECT_EQ(CUser::DefaultPermisTypes(tagUserData::SuperUser).size(), 30u);
}

// Permission checks over levels x codes x targets, with a row stored for every code.
TEST_F(UserMgr, PermissionChecksByLevelCodeAndTarget)
{
    MakeUsers();
    CUser* super = m_mgr.FindUserByName("root");
    GrantEverythingRaw(m_admin->GetLSH());
    GrantEverythingRaw(m_operator->GetLSH());

    for (int code = 0; code <= 600; ++code)
    {
        bool camera = kCameraCodes.count(code) != 0;
        bool device = code == 100 || code == 101;
        uint32_t granted = camera ? 7 : (device ? 3 : kNone);
        uint32_t other = camera ? 8 : (device ? 4 : 12345);
        bool operatorMay = kOperatorCodes.count(code) != 0;
        bool adminMay = operatorMay || kAdminOnlyCodes.count(code) != 0;

        EXPECT_TRUE(super->VerifyPermis(code, other)) << code;
        EXPECT_EQ(m_admin->VerifyPermis(code, granted), adminMay) << code;
        EXPECT_EQ(m_operator->VerifyPermis(code, granted), operatorMay) << code;
        // Camera and device codes hold only for the granted key; client codes for any.
        bool clientWide = !camera && !device;
        EXPECT_EQ(m_admin->VerifyPermis(code, other), adminMay && clientWide) << code;
        if (camera || device)
        {
            EXPECT_FALSE(m_admin->VerifyPermis(code, kNone)) << code;
        }
    }
    // Through the manager: the current user is the super user.
    EXPECT_TRUE(m_mgr.VerifyCurUserPermis(501, kNone));
    ASSERT_TRUE(m_mgr.Login("op", "oppw"));
    EXPECT_FALSE(m_mgr.VerifyCurUserPermis(300, kNone));
    EXPECT_TRUE(m_mgr.VerifyCurUserPermis(1, 7));
}

// Assigned permissions keep only codes the level may hold; the super user keeps none.
TEST_F(UserMgr, AssignedPermissionsFollowTheLevel)
{
    MakeUsers();
    std::vector<tagPermissionWrap> wraps(4);
    wraps[0].PermissionType = tagPermissionData::PermissionTypes(1);
    wraps[0].targets = {7, 8, 7};
    wraps[1].PermissionType = tagPermissionData::PermissionTypes(100);
    wraps[1].targets = {3};
    wraps[2].PermissionType = tagPermissionData::PermissionTypes(300);
    wraps[3].PermissionType = tagPermissionData::PermissionTypes(2); // no camera: grants nothing

    ASSERT_TRUE(m_operator->SetAssignedPermises(wraps));
    std::vector<tagPermissionWrap> read;
    m_operator->GetAssignedPermises(read);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].PermissionType, 1);
    EXPECT_EQ(read[0].targets, (std::vector<uint32_t>{7, 8}));
    EXPECT_EQ(read[1].PermissionType, 100);
    EXPECT_FALSE(m_operator->VerifyPermis(2, kNone));

    ASSERT_TRUE(m_admin->SetAssignedPermises(wraps));
    EXPECT_EQ(Codes(m_admin), (std::set<int>{1, 100, 300}));

    CUser* super = m_mgr.FindUserByName("root");
    ASSERT_TRUE(super->SetAssignedPermises(wraps));
    EXPECT_TRUE(Codes(super).empty());
    super->GetAssignedPermises(read);
    EXPECT_TRUE(read.empty());
    EXPECT_FALSE(super->SetPermis(1, 7));

    EXPECT_FALSE(m_operator->SetPermis(300, kNone));
    EXPECT_TRUE(m_operator->SetPermis(3, 8));
    EXPECT_TRUE(m_operator->VerifyPermis(3, 8));
    EXPECT_TRUE(m_operator->DelPermis(3, 8));
    EXPECT_FALSE(m_operator->VerifyPermis(3, 8));
}

// Granting all or the default codes reaches every camera and device the owner knows.
TEST_F(UserMgr, DefaultAndAllPermissionsCoverEveryTarget)
{
    CFakeTargets targets;
    m_mgr.SetPermissionTargets(&targets);
    MakeUsers();
    ASSERT_TRUE(m_admin->SetDefaultPermises());
    EXPECT_TRUE(m_admin->VerifyPermis(1, 7));
    EXPECT_TRUE(m_admin->VerifyPermis(14, 8));
    EXPECT_TRUE(m_admin->VerifyPermis(101, 3));
    EXPECT_TRUE(m_admin->VerifyPermis(404, kNone));
    std::set<int> all = kOperatorCodes;
    all.insert(kAdminOnlyCodes.begin(), kAdminOnlyCodes.end());
    EXPECT_EQ(Codes(m_admin), all);
    EXPECT_EQ(QueryColumn(m_db.Path(), "SELECT COUNT(*) FROM TInfo_UserPermission WHERE UserLSH = " +
                                           std::to_string(m_admin->GetLSH()))
                  .at(0),
              std::to_string(12 * 2 + 2 + 4 + 10));

    ASSERT_TRUE(m_operator->SetDefaultPermises());
    EXPECT_TRUE(Codes(m_operator).empty());
    ASSERT_TRUE(m_operator->SetAllPermises());
    ASSERT_TRUE(m_operator->SetAllPermises()); // a second grant adds no duplicates
    EXPECT_EQ(Codes(m_operator), kOperatorCodes);
    EXPECT_EQ(QueryColumn(m_db.Path(), "SELECT COUNT(*) FROM TInfo_UserPermission WHERE UserLSH = " +
                                           std::to_string(m_operator->GetLSH()))
                  .at(0),
              std::to_string(12 * 2 + 2 + 4));
}

// A demotion removes the administrator-only codes and keeps the others; the super
// user's level never changes.
TEST_F(UserMgr, LevelChanges)
{
    MakeUsers();
    for (int code : {1, 100, 200, 300, 304, 400, 404})
    {
        ASSERT_TRUE(m_admin->SetPermis(code, CUser::ScopeOf(code) == CUser::CameraScope ? 7 : 3));
    }
    EXPECT_FALSE(m_admin->SetUserLevel(tagUserData::SuperUser));
    EXPECT_FALSE(m_admin->SetUserLevel(tagUserData::UserLevel(7)));
    EXPECT_TRUE(m_admin->SetUserLevel(tagUserData::Administrator));
    EXPECT_EQ(Codes(m_admin).size(), 7u);
    ASSERT_TRUE(m_admin->SetUserLevel(tagUserData::Operator));
    EXPECT_EQ(Codes(m_admin), (std::set<int>{1, 100, 200}));
    EXPECT_EQ(QueryColumn(m_db.Path(), "SELECT Type FROM TInfo_User WHERE Name = 'admin'").at(0), "2");

    CUser* super = m_mgr.FindUserByName("root");
    EXPECT_FALSE(super->SetUserLevel(tagUserData::Administrator));
    EXPECT_FALSE(super->SetUserLevel(tagUserData::Operator));
    EXPECT_TRUE(super->IsSuperUser());
}

// The super user is registered only on an empty list and logged in at once.
TEST_F(UserMgr, RegisterSuperAdminOnlyOnAnEmptyList)
{
    EXPECT_EQ(m_mgr.RegisterUser("early", "pw", tagUserData::Operator), nullptr); // nobody logged in
    EXPECT_EQ(m_mgr.RegisterSuperAdmin("", "pw"), nullptr);
    EXPECT_EQ(m_mgr.RegisterSuperAdmin("root", ""), nullptr);
    tagUserData current;
    EXPECT_FALSE(m_mgr.GetCurrentUserData(current));

    CUser* super = m_mgr.RegisterSuperAdmin("root", "secret");
    ASSERT_NE(super, nullptr);
    ASSERT_TRUE(m_mgr.GetCurrentUserData(current));
    EXPECT_EQ(GetText(current.Name), "root");
    EXPECT_EQ(current.LoginTimes, 1);
    EXPECT_EQ(m_mgr.RegisterSuperAdmin("second", "pw"), nullptr);
    EXPECT_EQ(m_mgr.RegisterUser("x", "pw", tagUserData::SuperUser), nullptr);
    // Only the hash is stored, in the table and in memory.
    std::string stored = QueryColumn(m_db.Path(), "SELECT Password FROM TInfo_User").at(0);
    EXPECT_EQ(stored.find("secret"), std::string::npos);
    EXPECT_EQ(GetText(current.Password), stored);
}

// Log-in checks the stored hash; a failure keeps the current user; a new password
// replaces the old one.
TEST_F(UserMgr, LoginAndCredentials)
{
    MakeUsers();
    EXPECT_FALSE(m_mgr.Login("admin", "wrong"));
    EXPECT_FALSE(m_mgr.Login("nobody", "adminpw"));
    EXPECT_FALSE(m_mgr.Login("admin", ""));
    tagUserData current;
    ASSERT_TRUE(m_mgr.GetCurrentUserData(current));
    EXPECT_EQ(GetText(current.Name), "root");

    ASSERT_TRUE(m_mgr.Login("admin", "adminpw"));
    ASSERT_TRUE(m_mgr.GetCurrentUserData(current));
    EXPECT_EQ(GetText(current.Name), "admin");
    EXPECT_EQ(current.LoginTimes, 1);
    m_operator->SetLastLoginTime(time(nullptr) + 100, false);
    EXPECT_EQ(m_mgr.FindLastLogin()->GetName(), "op");
    EXPECT_EQ(m_operator->GetData().LoginTimes, 0);

    EXPECT_FALSE(m_mgr.SetCurUserPassword("adminpw"));
    EXPECT_FALSE(m_mgr.SetCurUserPassword(""));
    ASSERT_TRUE(m_mgr.SetCurUserPassword("newpw"));
    EXPECT_FALSE(m_mgr.SetCurUserName("op"));
    EXPECT_FALSE(m_mgr.SetCurUserName("admin"));
    ASSERT_TRUE(m_mgr.SetCurUserName("boss"));

    // Read back from the table by a fresh manager.
    CUserMgr reloaded;
    reloaded.InitUserMgr();
    EXPECT_FALSE(reloaded.Login("boss", "adminpw"));
    EXPECT_TRUE(reloaded.Login("boss", "newpw"));
    EXPECT_EQ(reloaded.FindUserByName("boss")->GetData().LoginTimes, 2);

    // A log-in time earlier than the stored one is ignored.
    CUser* boss = reloaded.FindUserByName("boss");
    time_t last = boss->GetData().LastLoginTime;
    boss->SetLastLoginTime(last - 100, true);
    EXPECT_EQ(boss->GetData().LastLoginTime, last);
    EXPECT_EQ(boss->GetData().LoginTimes, 2);
}

// Deleting: never the current user or the super user; a user before the current one
// goes without changing who is logged in, and its permission rows go with it.
TEST_F(UserMgr, UnregisterUser)
{
    EXPECT_FALSE(m_mgr.UnregisterUser("anyone")); // nobody logged in
    MakeUsers();
    ASSERT_NE(m_mgr.RegisterUser("boss", "bosspw", tagUserData::Administrator), nullptr);
    ASSERT_TRUE(m_operator->SetPermis(1, 7));
    ASSERT_TRUE(m_mgr.Login("boss", "bosspw"));
    EXPECT_FALSE(m_mgr.UnregisterUser("boss"));
    EXPECT_FALSE(m_mgr.UnregisterUser("root"));
    EXPECT_FALSE(m_mgr.UnregisterUser("ghost"));
    uint32_t opKey = m_operator->GetLSH();

    ASSERT_TRUE(m_mgr.UnregisterUser("op"));
    tagUserData current;
    ASSERT_TRUE(m_mgr.GetCurrentUserData(current));
    EXPECT_EQ(GetText(current.Name), "boss");
    EXPECT_EQ(m_mgr.FindUserByLSH(opKey), nullptr);
    EXPECT_EQ(m_mgr.FindItor("boss"), 2u);
    EXPECT_EQ(QueryColumn(m_db.Path(), "SELECT COUNT(*) FROM TInfo_UserPermission WHERE UserLSH = " +
                                           std::to_string(opKey))
                  .at(0),
              "0");
    std::vector<CUser*> users;
    m_mgr.GetAllUsers(users);
    ASSERT_EQ(users.size(), 3u);
    EXPECT_EQ(users[0]->GetName(), "root");
}

// What one level may do to another is the manager's decision: the super user manages
// everyone else, an administrator operators (but not their level), an operator nobody;
// each may rename himself and change his own password, never raise his own rights.
TEST_F(UserMgr, LevelsActOnlyOnLowerLevels)
{
    MakeUsers();
    CUser* boss = m_mgr.RegisterUser("boss", "bosspw", tagUserData::Administrator);
    ASSERT_NE(boss, nullptr);
    CUser* super = m_mgr.FindUserByName("root");
    const struct
    {
        const char* actor;
        const char* password;
        CUser* target;
        CUserMgr::EUserChange change;
        bool allowed;
    } cases[] = {
        {"op", "oppw", m_admin, CUserMgr::ChangePassword, false},
        {"op", "oppw", m_admin, CUserMgr::DeleteUser, false},
        {"op", "oppw", m_operator, CUserMgr::ChangePassword, true},
        {"op", "oppw", m_operator, CUserMgr::RenameUser, true},
        {"op", "oppw", m_operator, CUserMgr::GrantPermissions, false},
        {"op", "oppw", m_operator, CUserMgr::ChangeLevel, false},
        {"admin", "adminpw", super, CUserMgr::ChangePassword, false},
        {"admin", "adminpw", boss, CUserMgr::RenameUser, false},
        {"admin", "adminpw", boss, CUserMgr::DeleteUser, false},
        {"admin", "adminpw", m_admin, CUserMgr::GrantPermissions, false},
        {"admin", "adminpw", m_admin, CUserMgr::ChangePassword, true},
        {"admin", "adminpw", m_operator, CUserMgr::ChangeLevel, false},
        {"admin", "adminpw", m_operator, CUserMgr::GrantPermissions, true},
        {"admin", "adminpw", m_operator, CUserMgr::DeleteUser, true},
        {"root", "rootpw", boss, CUserMgr::ChangeLevel, true},
        {"root", "rootpw", m_admin, CUserMgr::ChangePassword, true},
    };
    std::string actor;
    for (const auto& c : cases)
    {
        if (actor != c.actor) // the cases come grouped by actor; a log-in hashes, slowly
        {
            actor = c.actor;
            ASSERT_TRUE(m_mgr.Login(c.actor, c.password));
        }
        EXPECT_EQ(m_mgr.MayChangeUser(*c.target, c.change), c.allowed)
            << c.actor << " on " << c.target->GetName() << " change " << c.change;
    }

    // Refused calls change nothing.
    std::vector<tagPermissionWrap> clientWide(1);
    clientWide[0].PermissionType = tagPermissionData::PermissionTypes(300);
    ASSERT_TRUE(m_mgr.Login("op", "oppw"));
    EXPECT_EQ(m_mgr.RegisterUser("x", "xpw", tagUserData::Operator), nullptr);
    ASSERT_TRUE(m_mgr.Login("admin", "adminpw"));
    EXPECT_EQ(m_mgr.RegisterUser("x", "xpw", tagUserData::Administrator), nullptr);
    EXPECT_FALSE(m_mgr.UnregisterUser("boss"));
    EXPECT_FALSE(m_mgr.ChangeUserPassword(*super, "hijack"));
    EXPECT_FALSE(m_mgr.ChangeUserName(*boss, "demoted"));
    EXPECT_FALSE(m_mgr.ChangeUserLevel(*m_operator, tagUserData::Administrator));
    EXPECT_FALSE(m_mgr.AssignPermissions(*m_admin, clientWide));
    EXPECT_TRUE(Codes(m_admin).empty());
    EXPECT_EQ(m_operator->GetUserLevel(), tagUserData::Operator);
    EXPECT_NE(m_mgr.FindUserByName("boss"), nullptr);
    EXPECT_EQ(m_mgr.FindUserByName("x"), nullptr);
    EXPECT_TRUE(m_mgr.Login("root", "rootpw"));

    // Allowed ones act.
    ASSERT_TRUE(m_mgr.Login("admin", "adminpw"));
    EXPECT_NE(m_mgr.RegisterUser("x", "xpw", tagUserData::Operator), nullptr);
    EXPECT_TRUE(m_mgr.ChangeUserPassword(*m_operator, "oppw2"));
    EXPECT_TRUE(m_mgr.Login("op", "oppw2"));
    ASSERT_TRUE(m_mgr.Login("root", "rootpw"));
    EXPECT_TRUE(m_mgr.ChangeUserLevel(*boss, tagUserData::Operator));
    EXPECT_TRUE(m_mgr.AssignPermissions(*m_admin, clientWide));
    EXPECT_EQ(Codes(m_admin), (std::set<int>{300}));
}

// Loading: the first stored user must be the super user; an empty table is fine;
// rows of an unknown level are skipped; the earliest of equal log-in times wins.
TEST_F(UserMgr, InitUserMgrChecksTheStoredList)
{
    EXPECT_EQ(m_mgr.FindLastLogin(), nullptr);
    DizidTest::RunSql(m_db.Path(), "INSERT INTO TInfo_User (Name, Password, Type, LoginTimes, LastLoginTime) "
                                   "VALUES ('op', 'x', 2, 0, '0000-00-00 00:00:00');");
    CUserMgr broken;
    try
    {
        broken.InitUserMgr();
        ADD_FAILURE() << "no error";
    }
    catch (const CError& error)
    {
        EXPECT_EQ(error.GetErrorLevel1(), CError::DataInconsistent);
    }

    DizidTest::RunSql(
        m_db.Path(), "DELETE FROM TInfo_User; "
                     "INSERT INTO TInfo_User (Name, Password, Type, LoginTimes, LastLoginTime) VALUES "
                     "('bad', 'x', 9, 0, '0000-00-00 00:00:00'), ('root', 'x', 0, 0, '0000-00-00 00:00:00'), "
                     "('a', 'x', 1, 0, '0000-00-00 00:00:00'), ('b', 'x', 2, 0, '0000-00-00 00:00:00');");
    CUserMgr loaded;
    loaded.InitUserMgr();
    std::vector<CUser*> users;
    loaded.GetAllUsers(users);
    ASSERT_EQ(users.size(), 3u);
    EXPECT_EQ(users[0]->GetName(), "root");
    EXPECT_EQ(loaded.FindLastLogin()->GetName(), "root");
}

// Another thread reads the current user and checks permissions while users are
// created and deleted.
TEST_F(UserMgr, ReadersOnAnotherThreadWhileUsersChange)
{
    MakeUsers();
    ASSERT_TRUE(m_admin->SetPermis(101, 3));
    ASSERT_TRUE(m_mgr.Login("admin", "adminpw"));
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::thread reader(
        [&]
        {
            while (!stop)
            {
                tagUserData current;
                if (!m_mgr.GetCurrentUserData(current) || GetText(current.Name) != "admin" ||
                    !m_mgr.VerifyCurUserPermis(101, 3))
                    ++wrong;
                std::vector<CUser*> users;
                m_mgr.GetAllUsers(users);
                if (m_mgr.FindUserByName("op") == nullptr)
                    ++wrong;
            }
        });
    for (int i = 0; i < 3; ++i)
    {
        std::string name = "temp" + std::to_string(i);
        ASSERT_NE(m_mgr.RegisterUser(name, "pw", tagUserData::Operator), nullptr);
        ASSERT_TRUE(m_mgr.UnregisterUser(name));
    }
    stop = true;
    reader.join();
    EXPECT_EQ(wrong.load(), 0);
}
