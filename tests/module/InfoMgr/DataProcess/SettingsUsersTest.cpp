#include <gtest/gtest.h>

#include <filesystem>

#include "DataTestHelpers.h"
#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/InfoMgr/DataProcess/EmailDataProcess.h"
#include "module/InfoMgr/DataProcess/PasswordStorageMgr.h"
#include "module/InfoMgr/DataProcess/PermissionDataProcess.h"
#include "module/InfoMgr/DataProcess/SpencialTablePassword.h"
#include "module/InfoMgr/DataProcess/SystemParamDataProcess.h"
#include "module/InfoMgr/DataProcess/UserDataProcess.h"
#include "module/InfoMgr/DataProcess/ZozAzoParser.h"
#include "support/TestDatabase.h"

#include <sys/stat.h>

using namespace Dizid;
using DizidTest::CTestDatabase;
using DizidTest::HostileTexts;
using DizidTest::Put;

// The installed file has the factory row (with the version) and no user's row;
// the user's row is written once and its texts survive hostile values.
TEST(SettingsTables, SystemParamRows)
{
    CTestDatabase db;
    tagSystemParamData record;
    EXPECT_FALSE(CSystemParamDataProcess::Select(record, 1));
    EXPECT_EQ(record.LogRetentionTime, 0u);
    EXPECT_EQ(GetText(record.SyncTime), "");
    ASSERT_TRUE(CSystemParamDataProcess::Select(record, 0));
    EXPECT_EQ(record.ConfigType, 0);
    EXPECT_EQ(record.DatabaseVersion, 100020000);
    EXPECT_EQ(CZozAzoParser::GetVersion(db.Path()), CZozAzoVersion(100020000));

    for (const std::string& text : HostileTexts())
    {
        tagSystemParamData mine;
        Put(mine.VideoFile, text);
        Put(mine.CaptureFile, text);
        Put(mine.DeviceConfigFile, text);
        Put(mine.MotionSoundFile, text);
        Put(mine.VideoAbnormalSoundFile, text);
        Put(mine.AlarmInputSoundFile, text);
        Put(mine.DeviceAbnormalSoundFile, text);
        Put(mine.SyncTime, text);
        mine.TVWallCycleTime = INVALID_LSH;
        mine.IsAutoLogin = true;
        ASSERT_TRUE(CSystemParamDataProcess::UpdateCustomize(mine));
        tagSystemParamData read;
        ASSERT_TRUE(CSystemParamDataProcess::Select(read, 1));
        EXPECT_SAME_TEXT(mine, read, VideoFile);
        EXPECT_SAME_TEXT(mine, read, CaptureFile);
        EXPECT_SAME_TEXT(mine, read, DeviceConfigFile);
        EXPECT_SAME_TEXT(mine, read, MotionSoundFile);
        EXPECT_SAME_TEXT(mine, read, VideoAbnormalSoundFile);
        EXPECT_SAME_TEXT(mine, read, AlarmInputSoundFile);
        EXPECT_SAME_TEXT(mine, read, DeviceAbnormalSoundFile);
        EXPECT_SAME_TEXT(mine, read, SyncTime);
        EXPECT_EQ(read.TVWallCycleTime, INVALID_LSH);
        EXPECT_TRUE(read.IsAutoLogin);
    }
    EXPECT_EQ(DizidTest::QueryColumn(db.Path(), "SELECT COUNT(*) FROM TCfg_SystemParam").at(0), "2");
    ASSERT_TRUE(CSystemParamDataProcess::Select(record, 0));
    EXPECT_EQ(GetText(record.VideoFile), "/Share/video/");
    ASSERT_TRUE(CSystemParamDataProcess::DeleteCustomize());
    EXPECT_FALSE(CSystemParamDataProcess::Select(record, 1));
}

// The e-mail row: defaults when empty, one row after two updates, password
// encrypted at rest and read back as entered.
TEST(SettingsTables, EmailRow)
{
    CTestDatabase db;
    tagEmailData mail;
    EXPECT_FALSE(CEmailDataProcess::Select(mail));
    EXPECT_EQ(mail.SMTPPort, 25);
    for (const std::string& text : HostileTexts())
    {
        tagEmailData mine;
        Put(mine.SMTPAddr, text);
        Put(mine.SMTPUserName, text);
        Put(mine.SMTPPwd, text);
        Put(mine.EmailFrom, text);
        Put(mine.EmailTo, text);
        mine.SMTPPort = 465;
        mine.IsSSL = true;
        ASSERT_TRUE(CEmailDataProcess::Update(mine));
        tagEmailData read;
        ASSERT_TRUE(CEmailDataProcess::Select(read));
        EXPECT_SAME_TEXT(mine, read, SMTPAddr);
        EXPECT_SAME_TEXT(mine, read, SMTPUserName);
        EXPECT_SAME_TEXT(mine, read, SMTPPwd);
        EXPECT_SAME_TEXT(mine, read, EmailFrom);
        EXPECT_SAME_TEXT(mine, read, EmailTo);
        EXPECT_EQ(read.SMTPPort, 465);
        EXPECT_TRUE(read.IsSSL);
    }
    EXPECT_EQ(DizidTest::QueryColumn(db.Path(), "SELECT COUNT(*) FROM TCfg_Email").at(0), "1");
    EXPECT_EQ(DizidTest::QueryColumn(db.Path(), "SELECT SMTPPwd FROM TCfg_Email").at(0).find("ab'%"),
              std::string::npos);
}

namespace
{
std::string StoredSmtpPassword(const CTestDatabase& db)
{
    const std::vector<std::string> stored =
        DizidTest::QueryColumn(db.Path(), "SELECT SMTPPwd FROM TCfg_Email");
    return stored.empty() ? std::string("<no row>") : stored[0];
}

void StoreMail(const std::string& password)
{
    tagEmailData mail;
    Put(mail.SMTPAddr, "smtp.example.test");
    Put(mail.SMTPUserName, "alarms");
    Put(mail.SMTPPwd, password);
    ASSERT_TRUE(CEmailDataProcess::Update(mail));
}

std::string ReadSmtpPassword()
{
    tagEmailData read;
    EXPECT_TRUE(CEmailDataProcess::Select(read));
    return GetText(read.SMTPPwd);
}

// Reads the row, whose password must read as empty, saves it with another recipient and the
// password left untyped, and checks the stored password stayed as it was; the row as read.
tagEmailData SaveWithThePasswordUntyped(const CTestDatabase& db)
{
    const std::string stored = StoredSmtpPassword(db);
    tagEmailData read;
    EXPECT_TRUE(CEmailDataProcess::Select(read));
    EXPECT_EQ(GetText(read.SMTPPwd), "");
    Put(read.EmailTo, "desk@example.test");
    EXPECT_TRUE(CEmailDataProcess::Update(read));
    EXPECT_EQ(StoredSmtpPassword(db), stored);
    return read;
}
} // namespace

// The SMTP password is bound to its row like the devices' passwords: a cipher text moved in
// from elsewhere (a device's, or its own under another row key) reads as empty and is kept as
// stored by a save that leaves it untyped; a password typed then replaces it.
TEST(SettingsTables, SwappedSmtpPasswordIsRefused)
{
    const std::pair<const char*, const char*> swaps[] = {
        {"a device's", "UPDATE TCfg_Email SET SMTPPwd = (SELECT UserPwd FROM TInfo_Device);"},
        {"its own in another row", "UPDATE TCfg_Email SET rowid = rowid + 1;"},
    };
    for (const auto& swap : swaps)
    {
        SCOPED_TRACE(swap.first);
        CTestDatabase db;
        tagDeviceData device;
        SetText(device.UserPwd, "device-secret");
        ASSERT_TRUE(CDeviceDataProcess::InsertInto(device));
        ASSERT_NO_FATAL_FAILURE(StoreMail("mail-secret"));
        ASSERT_EQ(ReadSmtpPassword(), "mail-secret");
        DizidTest::RunSql(db.Path(), swap.second);
        CBaseProcess::CloseSQLite3Conn(); // the next load converts again
        tagEmailData read = SaveWithThePasswordUntyped(db);
        Put(read.SMTPPwd, "typed");
        ASSERT_TRUE(CEmailDataProcess::Update(read));
        EXPECT_EQ(ReadSmtpPassword(), "typed");
    }
}

// While the key file is unusable the SMTP password is unknown, not empty: a save keeps its
// cipher text, a new password is refused with nothing written, and once the key is usable
// again the password decrypts as before.
TEST(SettingsTables, UnusableKeyKeepsTheSmtpPassword)
{
    CTestDatabase db;
    ASSERT_NO_FATAL_FAILURE(StoreMail("mail-secret"));
    const std::string cipherText = StoredSmtpPassword(db);
    CBaseProcess::CloseSQLite3Conn(); // forgets the loaded key
    ASSERT_EQ(chmod(CBaseProcess::GetKeyFilePath().c_str(), 0644), 0);

    tagEmailData read = SaveWithThePasswordUntyped(db);
    Put(read.EmailTo, "not stored");
    Put(read.SMTPPwd, "second");
    EXPECT_FALSE(CEmailDataProcess::Update(read));
    EXPECT_EQ(StoredSmtpPassword(db), cipherText);

    ASSERT_EQ(chmod(CBaseProcess::GetKeyFilePath().c_str(), 0600), 0);
    CBaseProcess::CloseSQLite3Conn();
    ASSERT_TRUE(CEmailDataProcess::Select(read));
    EXPECT_EQ(GetText(read.SMTPPwd), "mail-secret");
    EXPECT_EQ(GetText(read.EmailTo), "desk@example.test");
}

// SMTP passwords written before they were bound to the row (bound to the column, to nothing,
// or in clear) are read, and bound to the row when the table is first loaded at the first start
// of this version (the mark beside the database removed for each form).
TEST(SettingsTables, OlderSmtpPasswordFormsAreReadAndRebound)
{
    CTestDatabase db;
    ASSERT_NO_FATAL_FAILURE(StoreMail(""));
    for (const std::string& older : DizidTest::OlderSecretForms("old-secret", "TCfg_Email.SMTPPwd"))
    {
        SCOPED_TRACE(older);
        ASSERT_FALSE(older.empty());
        DizidTest::RunSql(db.Path(), "UPDATE TCfg_Email SET SMTPPwd = '" + older + "';");
        CBaseProcess::CloseSQLite3Conn();
        std::filesystem::remove(db.File(CBaseProcess::s_szRowsBoundFile));
        EXPECT_EQ(ReadSmtpPassword(), "old-secret");
        const std::string rebound = StoredSmtpPassword(db);
        EXPECT_NE(rebound, older);
        EXPECT_EQ(rebound.find("old-secret"), std::string::npos);
        // Bound to the row now: under another row key it no longer decrypts.
        DizidTest::RunSql(db.Path(), "UPDATE TCfg_Email SET rowid = rowid + 1;");
        EXPECT_EQ(ReadSmtpPassword(), "");
    }
}

// User passwords are stored as hashes and verified; a plain-text password from an
// older database is hashed on first read; names and times round-trip.
TEST(UserTables, UsersAndPasswords)
{
    CTestDatabase db;
    for (const std::string& text : HostileTexts())
    {
        tagUserData user;
        Put(user.Name, text);
        std::string password = text.substr(0, 64);
        SetText(user.Password, password);
        user.LastLoginTime = -1;
        ASSERT_TRUE(CUserDataProcess::InsertInto(user));
        std::vector<tagUserData> users;
        ASSERT_TRUE(CUserDataProcess::SelectAll(users));
        ASSERT_EQ(users.size(), 1u);
        EXPECT_SAME_TEXT(user, users[0], Name);
        EXPECT_EQ(users[0].LastLoginTime, -1);
        EXPECT_NE(GetText(users[0].Password), password);
        EXPECT_TRUE(CUserDataProcess::VerifyPassword(GetText(users[0].Password), password));
        EXPECT_FALSE(CUserDataProcess::VerifyPassword(GetText(users[0].Password), password + "x"));
        // Writing the record back keeps the stored hash.
        ASSERT_TRUE(CUserDataProcess::Update(users[0]));
        std::vector<tagUserData> again;
        ASSERT_TRUE(CUserDataProcess::SelectAll(again));
        EXPECT_EQ(GetText(again[0].Password), GetText(users[0].Password));
        ASSERT_TRUE(CUserDataProcess::DeleteAll());
    }
    EXPECT_EQ(DizidTest::QueryColumn(db.Path(), "SELECT LastLoginTime FROM TInfo_User").size(), 0u);

    CTestDatabase legacy;
    DizidTest::RunSql(legacy.Path(),
                      "INSERT INTO TInfo_User (Name, Password, Type, LoginTimes, LastLoginTime) "
                      "VALUES ('admin', 'old''pw', 0, 3, '0000-00-00 00:00:00')");
    std::vector<tagUserData> users;
    ASSERT_TRUE(CUserDataProcess::SelectAll(users));
    ASSERT_EQ(users.size(), 1u);
    EXPECT_TRUE(CUserDataProcess::VerifyPassword(GetText(users[0].Password), "old'pw"));
    EXPECT_NE(DizidTest::QueryColumn(legacy.Path(), "SELECT Password FROM TInfo_User").at(0), "old'pw");
}

// Permissions grouped by code, the existence checks and the duplicate rules.
TEST(UserTables, Permissions)
{
    CTestDatabase db;
    const uint32_t user = 4;
    ASSERT_TRUE(CPermissionDataProcess::InsertPermisWithStreamLSH(user, 1, 7));
    ASSERT_TRUE(CPermissionDataProcess::InsertPermisWithStreamLSH(user, 1, 3));
    ASSERT_TRUE(CPermissionDataProcess::InsertPermisWithDeviceLSH(user, 100, 2));
    EXPECT_FALSE(CPermissionDataProcess::InsertPermisWithDeviceLSH(user, 100, 2));
    ASSERT_TRUE(CPermissionDataProcess::InsertPermis(user, 300));
    EXPECT_FALSE(CPermissionDataProcess::InsertPermis(user, 300));
    std::vector<tagPermissionWrap> wraps;
    ASSERT_TRUE(CPermissionDataProcess::SelectByUserLSH(wraps, user));
    ASSERT_EQ(wraps.size(), 3u);
    EXPECT_EQ(wraps[0].PermissionType, 1);
    EXPECT_EQ(wraps[0].targets, (std::vector<uint32_t>{3, 7}));
    EXPECT_EQ(wraps[1].targets, (std::vector<uint32_t>{2}));
    EXPECT_TRUE(wraps[2].targets.empty());
    EXPECT_TRUE(CPermissionDataProcess::HasPermis(user, 1));
    EXPECT_TRUE(CPermissionDataProcess::HasPermisWithStreamLSH(user, 1, 7));
    EXPECT_FALSE(CPermissionDataProcess::HasPermisWithDeviceLSH(user, 100, 9));

    ASSERT_TRUE(CPermissionDataProcess::ReplaceAll(user, {wraps[1]}));
    ASSERT_TRUE(CPermissionDataProcess::SelectByUserLSH(wraps, user));
    ASSERT_EQ(wraps.size(), 1u);
    EXPECT_EQ(wraps[0].PermissionType, 100);
    ASSERT_TRUE(CPermissionDataProcess::Delete(user));
    ASSERT_TRUE(CPermissionDataProcess::SelectByUserLSH(wraps, user));
    EXPECT_TRUE(wraps.empty());
}

// The remembered log-in: table created with one empty row, values encrypted as
// Base64 without "=", an equal pair writes nothing, undecryptable reads as empty.
TEST(UserTables, RememberedLogin)
{
    CTestDatabase db;
    {
        CPasswordStorageMgr store;
        EXPECT_EQ(store.GetUser(), "");
        EXPECT_EQ(DizidTest::QueryColumn(db.Path(), "SELECT Size1 FROM TSpecial1"),
                  std::vector<std::string>{"0"});
        store.SetUserAndPassword("oper'ator", "p%s;--");
    }
    std::vector<std::string> symbol = DizidTest::QueryColumn(db.Path(), "SELECT Symbol1 FROM TSpecial1");
    ASSERT_EQ(symbol.size(), 1u);
    EXPECT_EQ(symbol[0].find('='), std::string::npos);
    EXPECT_EQ(symbol[0].find("oper"), std::string::npos);
    EXPECT_EQ(DizidTest::QueryColumn(db.Path(), "SELECT Size1 FROM TSpecial1").at(0), "9");
    {
        CPasswordStorageMgr store;
        EXPECT_EQ(store.GetUser(), "oper'ator");
        EXPECT_EQ(store.GetPassword(), "p%s;--");
        DizidTest::RunSql(db.Path(), "UPDATE TSpecial1 SET Size2 = 77");
        store.SetUserAndPassword("oper'ator", "p%s;--");
        EXPECT_EQ(DizidTest::QueryColumn(db.Path(), "SELECT Size2 FROM TSpecial1").at(0), "77");
    }
    EXPECT_EQ(DizidTest::QueryColumn(db.Path(), "SELECT COUNT(*) FROM TSpecial1").at(0), "1");
    // Another installation's key cannot read it: empty values, no crash.
    DizidTest::RunSql(db.Path(), "UPDATE TSpecial1 SET Size2 = 6");
    CBaseProcess::CloseSQLite3Conn();
    ASSERT_EQ(std::remove(db.File("ZozAzo.key").c_str()), 0);
    CPasswordStorageMgr stranger;
    EXPECT_EQ(stranger.GetUser(), "");
    EXPECT_EQ(stranger.GetPassword(), "");
}
