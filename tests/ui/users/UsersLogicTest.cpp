// The log-in decisions, the remembered automatic log-in and the level and permission
// names, against the real user manager on a fresh database.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <fstream>
#include <sys/stat.h>
#include <tuple>
#include <vector>

#include "module/Crypto/PasswordHash.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"
#include "ui/users/AutoLoginStore.h"
#include "ui/users/LoginThrottle.h"
#include "ui/users/UserLevelNames.h"
#include "ui/users/UserLoginLogic.h"
#include "ui/users/UserSwitchPages.h"

using Dizid::tagPermissionData;
using Dizid::tagSystemLog;
using Dizid::tagUserData;

namespace
{
// Pages that record what they were told, in order ("<call><page>").
class CRecordingPages : public CUserSwitchPages
{
public:
    std::vector<bool> refuses;
    std::vector<bool> keeps; // pages whose edits the user keeps when asked (none: every page lets go)
    std::vector<std::string> calls;

    size_t Count() const override { return refuses.size(); }
    bool IsEnableSwitch(size_t page) override { return !refuses[page]; }
    bool MaySwitchUser(size_t page) override
    {
        Record("ask", page);
        return page >= keeps.size() || !keeps[page];
    }
    void StopWorking(size_t page) override { Record("stop", page); }
    void OnUpdateBeforeSwitchUser(size_t page) override { Record("before", page); }
    void OnUpdate(size_t page) override { Record("update", page); }

private:
    void Record(const char* call, size_t page) { calls.push_back(call + std::to_string(page)); }
};

struct tagRow
{
    tagSystemLog::LogTypes type;
    std::string text;
    uint32_t user;
};

class UserLogin : public ::testing::Test
{
protected:
    void SetUp() override { m_users.InitUserMgr(); }

    void MakeUsers()
    {
        ASSERT_NE(m_users.RegisterSuperAdmin("root", "rootpw"), nullptr);
        ASSERT_NE(m_users.RegisterUser("op", "oppw12", tagUserData::Operator), nullptr);
        m_rows.clear();
    }
    uint32_t Key(const char* name) const { return m_users.FindUserByName(name)->GetLSH(); }
    std::string Current() const
    {
        tagUserData data;
        return m_users.GetCurrentUserData(data) ? data.Name : "";
    }

    CUserLoginLogic Logic(CUserLoginLogic::LoginType type, bool answer = true)
    {
        return CUserLoginLogic(
            type, m_users,
            [this](time_t, tagSystemLog::LogTypes type, const std::string& text, uint32_t user) {
                m_rows.push_back({type, text, user});
            },
            &m_pages,
            [this, answer]
            {
                ++m_nQuestions;
                return answer;
            },
            m_throttle);
    }

    DizidTest::CTestDatabase m_db;
    Dizid::CUserMgr m_users;
    CRecordingPages m_pages;
    std::vector<tagRow> m_rows;
    int m_nQuestions = 0;
    int64_t m_nNowMs = 0;
    CLoginThrottle m_throttle{[this] { return m_nNowMs; }};
};

// Registration refuses in the order name, empty, short, mismatch; then creates the super user.
TEST_F(UserLogin, RegistrationChecksInOrderThenCreatesTheSuperUser)
{
    CUserLoginLogic logic = Logic(CUserLoginLogic::LoginAtStart);
    ASSERT_TRUE(logic.IsRegistration());
    const struct
    {
        const char* name;
        const char* password;
        const char* verification;
        CUserLoginLogic::EField field;
        const char* message;
    } refusals[] = {
        {"   ", "secret1", "secret1", CUserLoginLogic::SuperUserField, "Please register super user."},
        {"root", "", "", CUserLoginLogic::PasswordField, "Password cannot be empty."},
        {"root", "12345", "12345", CUserLoginLogic::PasswordField,
         "The length of password cannot be less than 6."},
        {"root", "123456", "123457", CUserLoginLogic::VerificationField, "Password you typed do not match."},
    };
    for (const auto& c : refusals)
    {
        const auto outcome = logic.RegisterSuperAdmin(c.name, c.password, c.verification);
        EXPECT_FALSE(outcome.bAccepted) << c.message;
        EXPECT_EQ(outcome.field, c.field) << c.message;
        EXPECT_EQ(outcome.strMessage, c.message);
    }
    EXPECT_TRUE(m_rows.empty());
    EXPECT_TRUE(logic.IsRegistration());

    EXPECT_TRUE(logic.RegisterSuperAdmin(" root ", "123456", "123456").bAccepted);
    EXPECT_EQ(Current(), "root");
    EXPECT_EQ(m_users.FindUserByName("root")->GetUserLevel(), tagUserData::SuperUser);
    ASSERT_EQ(m_rows.size(), 1u);
    EXPECT_EQ(m_rows[0].type, tagSystemLog::UserLogin);
    EXPECT_EQ(m_rows[0].text, "User Login");
    EXPECT_EQ(m_rows[0].user, Key("root"));
}

// Log-in refusals: empty fields first; an unknown name (case matters) and a wrong password get the
// same answer; nothing is written.
TEST_F(UserLogin, RefusalsWriteNothingAndKeepTheUser)
{
    MakeUsers();
    const struct
    {
        const char* name;
        const char* password;
        CUserLoginLogic::EField field;
        const char* message;
        bool clear;
        bool focus;
    } cases[] = {
        {"  ", "oppw12", CUserLoginLogic::UserNameField, "User name cannot be empty.", false, true},
        {"nobody", "", CUserLoginLogic::PasswordField, "Password cannot be empty.", false, true},
        {"nobody", "oppw12", CUserLoginLogic::PasswordField, "Password is incorrect.", true, true},
        {"OP", "oppw12", CUserLoginLogic::PasswordField, "Password is incorrect.", true, true},
        {"op", "", CUserLoginLogic::PasswordField, "Password cannot be empty.", false, true},
        {"op", "wrong!", CUserLoginLogic::PasswordField, "Password is incorrect.", true, true},
    };
    for (CUserLoginLogic::LoginType type : {CUserLoginLogic::LoginAtStart, CUserLoginLogic::SwitchUser})
    {
        CUserLoginLogic logic = Logic(type);
        for (const auto& c : cases)
        {
            m_nNowMs += CLoginThrottle::s_nMaxDelayMs; // no attempt here is too early
            const auto outcome = logic.LoginUser(c.name, c.password);
            EXPECT_FALSE(outcome.bAccepted);
            EXPECT_EQ(outcome.field, c.field) << c.name;
            EXPECT_EQ(outcome.strMessage, c.message) << c.name;
            EXPECT_EQ(outcome.bClearPassword, c.clear) << c.name;
            EXPECT_EQ(outcome.bMoveFocus, c.focus) << c.name;
        }
    }
    EXPECT_EQ(Current(), "root");
    EXPECT_TRUE(m_rows.empty());
    EXPECT_TRUE(m_pages.calls.empty());
}

// A switch with two busy pages asks once, stops both, writes Logout then Login, then tells the pages.
TEST_F(UserLogin, SwitchStopsBusyPagesAndWritesRowsInOrder)
{
    MakeUsers();
    m_pages.refuses = {false, true, false, true};
    CUserLoginLogic logic = Logic(CUserLoginLogic::SwitchUser);
    ASSERT_TRUE(logic.LoginUser("op", "oppw12").bAccepted);
    EXPECT_EQ(m_nQuestions, 1);
    EXPECT_EQ(Current(), "op");
    const std::vector<std::string> expected = {"ask0",    "ask1",    "ask2",    "ask3",    "stop1",
                                               "stop3",   "before0", "before1", "before2", "before3",
                                               "update0", "update1", "update2", "update3"};
    EXPECT_EQ(m_pages.calls, expected);
    ASSERT_EQ(m_rows.size(), 2u);
    EXPECT_EQ(m_rows[0].type, tagSystemLog::UserLogout);
    EXPECT_EQ(m_rows[0].user, Key("root"));
    EXPECT_EQ(m_rows[1].type, tagSystemLog::UserLogin);
    EXPECT_EQ(m_rows[1].user, Key("op"));
}

// Declining to stop, or switching to the user already logged in, changes nothing.
TEST_F(UserLogin, DeclinedOrSameUserSwitchChangesNothing)
{
    MakeUsers();
    m_pages.refuses = {true};
    const auto declined = Logic(CUserLoginLogic::SwitchUser, false).LoginUser("op", "oppw12");
    EXPECT_FALSE(declined.bAccepted);
    EXPECT_TRUE(declined.strMessage.isEmpty());
    EXPECT_TRUE(Logic(CUserLoginLogic::SwitchUser).LoginUser("root", "rootpw").bAccepted);
    EXPECT_EQ(m_nQuestions, 1);
    EXPECT_EQ(Current(), "root");
    EXPECT_TRUE(m_rows.empty());
    EXPECT_EQ(m_pages.calls, std::vector<std::string>{"ask0"}) << "only the edits question";
}

// A page whose edits the user keeps when asked (its Cancel) keeps the user: the pages after it are
// not asked, none is stopped or told, no row is written.
TEST_F(UserLogin, APageKeepingItsEditsKeepsTheUser)
{
    MakeUsers();
    m_pages.refuses = {false, true, false};
    m_pages.keeps = {false, true, false};
    const auto kept = Logic(CUserLoginLogic::SwitchUser).LoginUser("op", "oppw12");
    EXPECT_FALSE(kept.bAccepted);
    EXPECT_TRUE(kept.strMessage.isEmpty());
    EXPECT_EQ(Current(), "root");
    EXPECT_EQ(m_pages.calls, (std::vector<std::string>{"ask0", "ask1"}));
    EXPECT_EQ(m_nQuestions, 0) << "no page was asked to stop";
    EXPECT_TRUE(m_rows.empty());
}

// The lock screen: "User Lock" on building; only the current user or a super user may unlock.
TEST_F(UserLogin, UnlockByCurrentUserOrSuperUser)
{
    MakeUsers();
    ASSERT_NE(m_users.RegisterUser("other", "other1", tagUserData::Operator), nullptr);
    ASSERT_TRUE(m_users.Login("op", "oppw12"));
    m_pages.refuses = {true};
    CUserLoginLogic lock = Logic(CUserLoginLogic::LockClient);
    lock.WriteLockRow();
    ASSERT_EQ(m_rows.size(), 1u);
    EXPECT_EQ(m_rows[0].type, tagSystemLog::Lock);
    EXPECT_EQ(m_rows[0].text, "User Lock");

    EXPECT_EQ(lock.LoginUser("other", "other1").strMessage, "Password is incorrect.");

    EXPECT_TRUE(lock.LoginUser("op", "oppw12").bAccepted);
    EXPECT_TRUE(m_pages.calls.empty()) << "the same user unlocking tells no page";
    EXPECT_TRUE(lock.LoginUser("root", "rootpw").bAccepted);
    EXPECT_EQ(Current(), "root");
    const std::vector<std::string> told = {"before0", "update0"};
    EXPECT_EQ(m_pages.calls, told);
    EXPECT_EQ(m_nQuestions, 0) << "an unlock runs no switch check";
    ASSERT_EQ(m_rows.size(), 3u);
    EXPECT_EQ(m_rows[1].type, tagSystemLog::UnLock);
    EXPECT_EQ(m_rows[1].user, Key("op"));
    EXPECT_EQ(m_rows[2].user, Key("root"));
}

// After the free failures every attempt, even a right one, waits a doubling delay; the
// count outlives the dialog and a success clears it.
TEST_F(UserLogin, RepeatedFailuresDelayTheNextAttempt)
{
    MakeUsers();
    const char* const tooEarly = "Too many failed attempts. Try again in %1 s.";
    CUserLoginLogic logic = Logic(CUserLoginLogic::LockClient);
    for (int i = 0; i < CLoginThrottle::s_nFreeFailures; ++i)
    {
        EXPECT_EQ(logic.LoginUser(i == 0 ? "nobody" : "root", "guess!").strMessage, "Password is incorrect.");
    }
    const auto early = Logic(CUserLoginLogic::LockClient).LoginUser("root", "rootpw");
    EXPECT_FALSE(early.bAccepted);
    EXPECT_EQ(early.strMessage, QString(tooEarly).arg(1));
    m_nNowMs += CLoginThrottle::s_nFirstDelayMs - 1;
    EXPECT_FALSE(logic.LoginUser("root", "rootpw").bAccepted);
    m_nNowMs += 1;
    EXPECT_EQ(logic.LoginUser("root", "guess!").strMessage, "Password is incorrect.");
    m_nNowMs += 1;
    EXPECT_EQ(logic.LoginUser("root", "rootpw").strMessage, QString(tooEarly).arg(2));
    m_nNowMs += 2 * CLoginThrottle::s_nFirstDelayMs;
    EXPECT_TRUE(logic.LoginUser("root", "rootpw").bAccepted);
    EXPECT_EQ(logic.LoginUser("root", "guess!").strMessage, "Password is incorrect.");
    EXPECT_EQ(logic.LoginUser("root", "guess!").strMessage, "Password is incorrect.") << "count cleared";

    const std::pair<int, int64_t> delays[] = {{0, 0},
                                              {2, 0},
                                              {3, 1000},
                                              {4, 2000},
                                              {5, 4000},
                                              {9, CLoginThrottle::s_nMaxDelayMs},
                                              {10000, CLoginThrottle::s_nMaxDelayMs}};
    for (const auto& d : delays)
    {
        EXPECT_EQ(CLoginThrottle::DelayAfter(d.first), d.second) << d.first;
    }
}

// Every refusal of a password costs one whole hash, whether the name exists or not and, when
// unlocking, whether the user may unlock or not: the time of the answer does not tell which
// names exist.  Counted in hash rounds, not timed.
TEST_F(UserLogin, EveryRefusedPasswordCostsOneWholeHash)
{
    MakeUsers();
    ASSERT_NE(m_users.RegisterUser("other", "other1", tagUserData::Operator), nullptr);
    ASSERT_TRUE(m_users.Login("op", "oppw12"));
    const struct
    {
        CUserLoginLogic::LoginType type;
        const char* name;
        const char* password;
    } refusals[] = {
        {CUserLoginLogic::LoginAtStart, "root", "guess!"},
        {CUserLoginLogic::LoginAtStart, "nobody", "guess!"},
        {CUserLoginLogic::LockClient, "other", "other1"},
        {CUserLoginLogic::LockClient, "nobody", "guess!"},
    };
    for (const auto& r : refusals)
    {
        m_nNowMs += CLoginThrottle::s_nMaxDelayMs; // never refused as too early
        const unsigned long long before = Dizid::CPasswordHash::RoundsRun();
        EXPECT_EQ(Logic(r.type).LoginUser(r.name, r.password).strMessage, "Password is incorrect.") << r.name;
        EXPECT_EQ(Dizid::CPasswordHash::RoundsRun() - before,
                  static_cast<unsigned long long>(Dizid::CPasswordHash::s_nDefaultIterations))
            << r.type << " " << r.name;
    }
}

// The count and the deadline survive a restart of the program (a new throttle on the same file);
// a clock set back never lengthens the wait; a damaged file counts nothing.
TEST(LoginThrottleState, DelayOutlivesARestart)
{
    const DizidTest::CTempDir dir;
    const std::string file = dir / CLoginThrottle::s_szStateFile;
    int64_t now = 5000;
    const CLoginThrottle::Clock clock = [&now] { return now; };
    {
        CLoginThrottle first(clock, file);
        for (int i = 0; i <= CLoginThrottle::s_nFreeFailures; ++i)
            first.NoteFailure();
        EXPECT_EQ(first.RemainingMs(), 2 * CLoginThrottle::s_nFirstDelayMs);
    }
    struct stat st;
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    now += 500;
    CLoginThrottle restarted(clock, file);
    EXPECT_EQ(restarted.RemainingMs(), 2 * CLoginThrottle::s_nFirstDelayMs - 500);
    now -= 3600 * 1000;
    EXPECT_EQ(restarted.RemainingMs(), 2 * CLoginThrottle::s_nFirstDelayMs);
    restarted.NoteSuccess();
    EXPECT_EQ(CLoginThrottle(clock, file).RemainingMs(), 0);

    for (const char* damaged : {"x y\n", "-4 99999999\n", "9999 99999999\n"})
    {
        std::ofstream(file) << damaged;
        EXPECT_EQ(CLoginThrottle(clock, file).RemainingMs(), 0) << damaged;
    }
}

class AutoLogin : public UserLogin
{
protected:
    CAutoLoginStore Store() const
    {
        return CAutoLoginStore(QString::fromStdString(m_db.File("AutoLogin.dat")), m_db.File("ZozAzo.key"));
    }
};

// The remembered user comes back from a private file with no password in it.
TEST_F(AutoLogin, RemembersUserWithoutPassword)
{
    MakeUsers();
    const CAutoLoginStore store = Store();
    ASSERT_TRUE(store.Remember(*m_users.FindUserByName("op")));
    QFile file(store.FilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_FALSE(content.contains("oppw12"));
    EXPECT_FALSE(content.contains(m_users.FindUserByName("op")->GetData().Password));
    EXPECT_EQ(file.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());

    uint32_t lsh = 0;
    ASSERT_TRUE(store.Recall(m_users, lsh));
    EXPECT_EQ(lsh, Key("op"));
    EXPECT_TRUE(m_users.LoginRemembered(lsh));
    EXPECT_EQ(Current(), "op");
}

// What ends the automatic log-in.
TEST_F(AutoLogin, RefusedWhenFileOrUserChanged)
{
    Dizid::CUserMgr& users = m_users;
    const std::vector<std::tuple<const char*, std::function<void(const CAutoLoginStore&)>>> cases = {
        {"password changed",
         [&](const CAutoLoginStore&) { users.FindUserByName("op")->SetPassword("newpass"); }},
        {"readable by others",
         [](const CAutoLoginStore& s) { ::chmod(QFile::encodeName(s.FilePath()), 0644); }},
        {"tampered",
         [](const CAutoLoginStore& s)
         {
             QFile f(s.FilePath());
             f.open(QIODevice::ReadWrite);
             QByteArray data = f.readAll();
             data[data.size() - 3] = data[data.size() - 3] == 'A' ? 'B' : 'A';
             f.seek(0);
             f.write(data);
         }},
        {"forgotten", [](const CAutoLoginStore& s) { s.Forget(); }},
        {"user removed", [&](const CAutoLoginStore&) { ASSERT_TRUE(users.UnregisterUser("op")); }},
    };
    MakeUsers();
    for (const auto& [what, change] : cases)
    {
        if (m_users.FindUserByName("op") == nullptr)
        {
            ASSERT_NE(m_users.RegisterUser("op", "oppw12", tagUserData::Operator), nullptr);
        }
        const CAutoLoginStore store = Store();
        ASSERT_TRUE(store.Remember(*m_users.FindUserByName("op"))) << what;
        change(store);
        uint32_t lsh = 0;
        EXPECT_FALSE(store.Recall(m_users, lsh)) << what;
    }
}

// Every named code maps to its text and back; codes without text give an empty text.
TEST(UserNames, CodesAndTextsRoundTrip)
{
    const int named[] = {1,   2,   3,   4,   5,   7,   8,   9,   12,  13,  14,  100,
                         200, 203, 300, 301, 302, 303, 400, 401, 402, 404, 500, 501};
    for (int code : named)
    {
        const QString text = PermissionTypeToString(static_cast<tagPermissionData::PermissionTypes>(code));
        EXPECT_FALSE(text.isEmpty()) << code;
        EXPECT_EQ(StringToPermissionType(text), code) << text.toStdString();
    }
    for (int code : {6, 10, 11, 101, 201, 202, 304, 403, 999})
    {
        EXPECT_TRUE(PermissionTypeToString(static_cast<tagPermissionData::PermissionTypes>(code)).isEmpty())
            << code;
    }
    EXPECT_EQ(PermissionTypeToString(static_cast<tagPermissionData::PermissionTypes>(404)),
              "Import | Export Configuration File");
    EXPECT_EQ(StringToPermissionType("preview"), tagPermissionData::NoPermission);

    const std::tuple<int, const char*> levels[] = {{0, "Super User"}, {1, "Administrator"}, {2, "Operator"}};
    for (const auto& [code, text] : levels)
    {
        EXPECT_EQ(UserLevelToString(static_cast<tagUserData::UserLevel>(code)), text);
        EXPECT_EQ(StringToUserLevel(text), code);
    }
    EXPECT_TRUE(UserLevelToString(static_cast<tagUserData::UserLevel>(3)).isEmpty());
    EXPECT_TRUE(UserLevelToString(static_cast<tagUserData::UserLevel>(-1)).isEmpty());
}

// A language change changes both directions: the old text no longer matches.
TEST(UserNames, FollowTheInstalledLanguage)
{
    class CGerman : public QTranslator
    {
    public:
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            return QByteArray(context) == "QObject" && QByteArray(source) == "Preview" ? "Vorschau"
                                                                                       : QString();
        }
        bool isEmpty() const override { return false; }
    } german;
    QCoreApplication::installTranslator(&german);
    EXPECT_EQ(PermissionTypeToString(static_cast<tagPermissionData::PermissionTypes>(1)), "Vorschau");
    EXPECT_EQ(StringToPermissionType("Vorschau"), 1);
    EXPECT_NE(StringToPermissionType("Preview"), 1);
    QCoreApplication::removeTranslator(&german);
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
