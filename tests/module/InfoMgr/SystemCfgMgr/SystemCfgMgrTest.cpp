#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Public/Error.h"
#include "support/TestDatabase.h"

using namespace Dizid;
using DizidTest::CTestDatabase;
using DizidTest::QueryColumn;

namespace
{

class SystemCfgMgr : public ::testing::Test
{
protected:
    void SetUp() override { m_mgr.InitSystemMgr(); }
    void TearDown() override { m_mgr.UninitSystemMgr(); }

    std::string UserRows() const
    {
        return QueryColumn(m_db.Path(), "SELECT COUNT(*) FROM TCfg_SystemParam WHERE ConfigType = 1").at(0);
    }
    CSystemCfg& Cfg() { return *m_mgr.GetSystemCfg(); }

    CTestDatabase m_db;
    CSystemCfgMgr m_mgr;
};

} // namespace

// A fresh database starts from the factory row; the same value again changes nothing.
TEST_F(SystemCfgMgr, StartsFromTheFactoryRow)
{
    EXPECT_TRUE(Cfg().IsDefault());
    tagSystemParamData data;
    ASSERT_TRUE(m_mgr.GetSystemParam(data));
    EXPECT_EQ(data.LogRetentionTime, 30u);
    EXPECT_EQ(GetText(data.VideoFile), "/Share/video/");

    Cfg().SetLogRetentionTime(30);
    Cfg().SetIsEnableToolBar(data.IsEnableToolBar);
    EXPECT_TRUE(Cfg().SetVideoFile("/Share/video/"));
    EXPECT_FALSE(Cfg().IsModified());
    EXPECT_FALSE(Cfg().IsVideoFileChanged());
    ASSERT_TRUE(Cfg().Save());
    EXPECT_EQ(UserRows(), "0");
    EXPECT_TRUE(Cfg().IsDefault());
}

// Refused values change nothing; a saved change makes the user's row, which a reset
// deletes again.
TEST_F(SystemCfgMgr, SettersSaveAndReset)
{
    using PathSetter = bool (CSystemCfg::*)(const std::string&);
    for (PathSetter setter :
         {&CSystemCfg::SetVideoFile, &CSystemCfg::SetCaptureFile, &CSystemCfg::SetDeviceConfigFile,
          &CSystemCfg::SetMotionSoundFile, &CSystemCfg::SetVideoAbnormalSoundFile,
          &CSystemCfg::SetAlarmInputSoundFile, &CSystemCfg::SetDeviceAbnormalSoundFile})
    {
        EXPECT_FALSE((Cfg().*setter)(""));
    }
    EXPECT_FALSE(Cfg().SetSyncTime("25:00:00"));
    EXPECT_FALSE(Cfg().SetSyncTime("08:30"));
    EXPECT_FALSE(Cfg().IsModified());

    ASSERT_TRUE(Cfg().SetSyncTime("08:30:00"));
    ASSERT_TRUE(Cfg().SetVideoFile("/media/rec/"));
    Cfg().SetNetworkPerformance(tagSystemParamData::PicQualityType(2));
    EXPECT_TRUE(Cfg().IsVideoFileChanged());
    EXPECT_TRUE(Cfg().IsNetworkPerformanceChanged());
    EXPECT_FALSE(Cfg().IsPlayPerformanceChanged());
    ASSERT_TRUE(Cfg().Save());
    EXPECT_FALSE(Cfg().IsModified());
    EXPECT_FALSE(Cfg().IsDefault());
    EXPECT_FALSE(Cfg().IsVideoFileChanged());
    EXPECT_FALSE(Cfg().IsNetworkPerformanceChanged());
    EXPECT_EQ(UserRows(), "1");

    // A restart reads the user's row.
    m_mgr.InitSystemMgr();
    EXPECT_FALSE(Cfg().IsDefault());
    EXPECT_EQ(GetText(Cfg().GetData().SyncTime), "08:30:00");
    EXPECT_EQ(GetText(Cfg().GetData().VideoFile), "/media/rec/");

    Cfg().SetLogRetentionTime(7);
    ASSERT_TRUE(Cfg().ResetDefault());
    EXPECT_TRUE(Cfg().IsDefault());
    EXPECT_FALSE(Cfg().IsModified());
    EXPECT_EQ(UserRows(), "0");
    EXPECT_EQ(Cfg().GetData().LogRetentionTime, 30u);
    EXPECT_EQ(GetText(Cfg().GetData().VideoFile), "/Share/video/");
}

// Pending changes are written when the settings are released.
TEST_F(SystemCfgMgr, ReleaseWritesPendingChanges)
{
    Cfg().SetInstantPlaybackTime(600);
    m_mgr.GetEmailCfg()->SetSMTPAddr("smtp.example.test");
    m_mgr.UninitSystemMgr();
    EXPECT_EQ(m_mgr.GetSystemCfg(), nullptr);
    tagSystemParamData data;
    EXPECT_FALSE(m_mgr.GetSystemParam(data));
    EXPECT_EQ(
        QueryColumn(m_db.Path(), "SELECT InstantPlaybackTime FROM TCfg_SystemParam WHERE ConfigType = 1")
            .at(0),
        "600");
    EXPECT_EQ(QueryColumn(m_db.Path(), "SELECT SMTPAddr FROM TCfg_Email").at(0), "smtp.example.test");
}

// No e-mail row: port 25 and empty texts; the row appears at the first saved change,
// with the password encrypted; Clear deletes it.
TEST_F(SystemCfgMgr, EmailRow)
{
    CEmailCfg& mail = *m_mgr.GetEmailCfg();
    tagEmailData data = mail.GetData();
    EXPECT_EQ(data.SMTPPort, 25);
    EXPECT_EQ(GetText(data.SMTPAddr), "");
    EXPECT_TRUE(mail.SetSMTPPort(25));
    EXPECT_TRUE(mail.SetSMTPUserName(""));
    EXPECT_FALSE(mail.IsModified());

    mail.SetSMTPPwd("p@ss'word");
    mail.SetSMTPPort(465);
    mail.SetSSL(true);
    ASSERT_TRUE(mail.Save());
    std::string stored = QueryColumn(m_db.Path(), "SELECT SMTPPwd FROM TCfg_Email").at(0);
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("p@ss'word"), std::string::npos);

    m_mgr.InitSystemMgr();
    tagEmailData read;
    ASSERT_TRUE(m_mgr.GetEmail(read));
    EXPECT_EQ(GetText(read.SMTPPwd), "p@ss'word");
    EXPECT_EQ(read.SMTPPort, 465);
    EXPECT_TRUE(read.IsSSL);

    ASSERT_TRUE(m_mgr.GetEmailCfg()->Clear());
    EXPECT_EQ(QueryColumn(m_db.Path(), "SELECT COUNT(*) FROM TCfg_Email").at(0), "0");
    read = m_mgr.GetEmailCfg()->GetData();
    EXPECT_EQ(read.SMTPPort, 25);
    EXPECT_FALSE(read.IsSSL);
    EXPECT_EQ(GetText(read.SMTPPwd), "");
}

// A record handed in whole is taken only once the database holds it: a refused write leaves the
// settings and the account as they were, with nothing pending.
TEST_F(SystemCfgMgr, SaveRecordTakesTheRecordOnlyOnceWritten)
{
    DizidTest::CRecordingSink sink;
    DizidTest::RunSql(m_db.Path(),
                      "CREATE TRIGGER refuse_row BEFORE INSERT ON TCfg_SystemParam BEGIN SELECT "
                      "RAISE(ABORT, 'refused'); END; CREATE TRIGGER refuse_mail BEFORE INSERT ON "
                      "TCfg_Email BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    tagSystemParamData record = Cfg().GetData();
    record.LogRetentionTime = 7;
    EXPECT_FALSE(Cfg().SaveRecord(record));
    EXPECT_EQ(Cfg().GetData().LogRetentionTime, 30u);
    EXPECT_FALSE(Cfg().IsModified());
    EXPECT_TRUE(Cfg().IsDefault());
    CEmailCfg& mail = *m_mgr.GetEmailCfg();
    tagEmailData account = mail.GetData();
    SetText(account.SMTPAddr, "smtp.example.test");
    EXPECT_FALSE(mail.SaveRecord(account));
    EXPECT_EQ(GetText(mail.GetData().SMTPAddr), "");
    EXPECT_FALSE(mail.IsModified());

    DizidTest::RunSql(m_db.Path(), "DROP TRIGGER refuse_row; DROP TRIGGER refuse_mail;");
    ASSERT_TRUE(Cfg().SaveRecord(record));
    EXPECT_EQ(Cfg().GetData().LogRetentionTime, 7u);
    EXPECT_FALSE(Cfg().IsDefault());
    EXPECT_EQ(UserRows(), "1");
    ASSERT_TRUE(mail.SaveRecord(account));
    EXPECT_EQ(GetText(mail.GetData().SMTPAddr), "smtp.example.test");
    EXPECT_EQ(QueryColumn(m_db.Path(), "SELECT SMTPAddr FROM TCfg_Email").at(0), "smtp.example.test");
}

// Without any settings row the start fails with a data error and keeps nothing.
TEST_F(SystemCfgMgr, MissingSettingsRowsStopTheStart)
{
    m_mgr.UninitSystemMgr();
    DizidTest::RunSql(m_db.Path(), "DELETE FROM TCfg_SystemParam;");
    try
    {
        m_mgr.InitSystemMgr();
        ADD_FAILURE() << "no error";
    }
    catch (const CError& error)
    {
        EXPECT_EQ(error.GetErrorLevel1(), CError::DataInconsistent);
    }
    EXPECT_EQ(m_mgr.GetSystemCfg(), nullptr);
    EXPECT_EQ(m_mgr.GetEmailCfg(), nullptr);
}

// Readers on another thread always see a whole path, never a mix of two.
TEST_F(SystemCfgMgr, ReadersSeeConsistentCopies)
{
    const std::string first(200, 'a');
    const std::string second(150, 'b');
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::thread reader(
        [&]
        {
            while (!stop)
            {
                tagSystemParamData data;
                m_mgr.GetSystemParam(data);
                std::string path = GetText(data.VideoFile);
                if (path != first && path != second && path != "/Share/video/")
                    ++torn;
            }
        });
    for (int i = 0; i < 20000; ++i)
    {
        Cfg().SetVideoFile(i % 2 == 0 ? first : second);
    }
    stop = true;
    reader.join();
    EXPECT_EQ(torn.load(), 0);
}
