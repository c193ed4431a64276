#include <gtest/gtest.h>

#include "module/InfoMgr/DataProcess/DBApp.h"
#include "module/InfoMgr/DataProcess/ZozAzoParser.h"
#include "module/Public/ErrorMgr.h"
#include "support/TestDatabase.h"

using namespace Dizid;
using DizidTest::BuildDatabase;
using DizidTest::CTempDir;
using DizidTest::DumpDatabase;
using DizidTest::QueryColumn;
using DizidTest::RunSql;

namespace
{

uint64_t DbCode(uint32_t number)
{
    return CErrorMgr::CreateErrorCode(CErrorMgr::MainDatabaseFiles, CErrorMgr::SubOwn, number);
}

std::string Database(const CTempDir& dir, const std::string& name, int version)
{
    std::string path = dir / name;
    BuildDatabase(path);
    RunSql(path, "UPDATE TCfg_SystemParam SET DatabaseVersion = " + std::to_string(version) +
                     " WHERE ConfigType = 0");
    return path;
}

} // namespace

TEST(ZozAzoVersion, PackedAndDottedForms)
{
    struct Packed
    {
        int value;
        const char* text;
    };
    for (Packed c : {Packed{102003004, "1.2.3.4"}, Packed{100020000, "1.0.2.0"},
                     Packed{100019999, "1.0.1.9999"}, Packed{-1, "0.0.0.0"}, Packed{0, "0.0.0.0"}})
    {
        EXPECT_EQ(CZozAzoVersion(c.value).ToString(), c.text) << c.value;
    }
    struct Dotted
    {
        const char* text;
        const char* expected;
    };
    for (Dotted c :
         {Dotted{"1.2.3.4", "1.2.3.4"}, Dotted{"1.0.2.9999", "1.0.2.9999"}, Dotted{"1.2.3.1000", "0.0.0.0"},
          Dotted{"21.0.0.0", "0.0.0.0"}, Dotted{"1.0.100.0", "0.0.0.0"}, Dotted{"1.2.3", "0.0.0.0"},
          Dotted{"1.2.3.4.5", "1.2.3.4"}, Dotted{"a.b.c.d", "0.0.0.0"}})
    {
        EXPECT_EQ(CZozAzoVersion(std::string(c.text)).ToString(), c.expected) << c.text;
    }
    EXPECT_LT(CZozAzoVersion(std::string("1.0.1.9999")), CZozAzoVersion(std::string("1.0.2.0")));
    EXPECT_GT(CZozAzoVersion(std::string("1.2.0.0")), CZozAzoVersion(std::string("1.1.999.999")));
    EXPECT_LT(CZozAzoVersion(), CZozAzoVersion(100010000));
}

// Probing files: a missing file is not created, a file without factory row says so.
TEST(ZozAzoVersion, ReadsFilesWithoutCreatingThem)
{
    CTempDir dir;
    EXPECT_FALSE(CZozAzoParser::GetVersion(dir / "none/ZozAzo.db").IsValid());
    EXPECT_FALSE(CZozAzoParser::GetLastErrorMsg().empty());
    EXPECT_FALSE(CZozAzoParser::GetVersion(dir / "missing.db").IsValid());
    EXPECT_FALSE(DizidTest::PathExists(dir / "missing.db"));

    std::string path = Database(dir, "a.db", 100020000);
    EXPECT_EQ(CZozAzoParser::GetVersion(path).ToString(), "1.0.2.0");
    RunSql(path, "DELETE FROM TCfg_SystemParam WHERE ConfigType = 0");
    EXPECT_FALSE(CZozAzoParser::GetVersion(path).IsValid());
    EXPECT_EQ(CZozAzoParser::GetLastErrorMsg(), "no datas in TCfg_SystemParam table.");

    CDBApp app;
    EXPECT_EQ(app.GetDBVersion(dir / "missing.db"), -1);
    EXPECT_EQ(app.GetLastErrorCode(), DbCode(CDBApp::s_nVersionUnreadable));
    EXPECT_FALSE(DizidTest::PathExists(dir / "missing.db"));
    EXPECT_TRUE(app.Compare(path, path));
}

// Default folders go below the user's own folder; a missing file is not created.
TEST(DBApp, ChangeDefaultSysPath)
{
    CTempDir dir;
    std::string path = Database(dir, "a.db", 100020000);
    CDBApp app;
    std::string base = CDBApp::GetDefaultMediaBase();
    EXPECT_NE(base.find("/Dizid/"), std::string::npos);
    EXPECT_NE(base.rfind("/Share/", 0), 0u);
    ASSERT_TRUE(app.ChangeDefaultSysPath(path, "/home/o'neil/Dizid/"));
    EXPECT_EQ(QueryColumn(path, "SELECT VideoFile FROM TCfg_SystemParam WHERE ConfigType = 0").at(0),
              "/home/o'neil/Dizid/video/");
    EXPECT_FALSE(app.ChangeDefaultSysPath(dir / "missing.db", base));
    EXPECT_EQ(app.GetLastErrorCode(), DbCode(CDBApp::s_nCompareFailed));
    EXPECT_FALSE(DizidTest::PathExists(dir / "missing.db"));
}

// A newer source is refused and the target keeps every byte of its content.
TEST(DBApp, ImportRefusesNewerSource)
{
    CTempDir dir;
    std::string source = Database(dir, "src.db", 100020000);
    std::string target = Database(dir, "dst.db", 100010000);
    std::string before = DumpDatabase(target);
    CDBApp app;
    EXPECT_FALSE(app.ImportData(source, target, 0));
    EXPECT_EQ(app.GetLastErrorCode(), DbCode(CDBApp::s_nImportFailed));
    EXPECT_EQ(app.GetErrorMsg(),
              "The version of source DB  is higher than tagert DB.Source DB version: 100020000, "
              "target DB version: 100010000");
    EXPECT_EQ(DumpDatabase(target), before);
}

// Values arrive as they were: quotes, NULLs in integer columns, blobs and reals;
// the target's factory row stays and the user's row becomes the source's.
TEST(DBApp, ImportCopiesValuesUnchanged)
{
    CTempDir dir;
    std::string source = Database(dir, "src.db", 100020000);
    std::string target = Database(dir, "dst.db", 100020000);
    RunSql(source,
           "INSERT INTO TInfo_Group (LSH, Name, GroupIndex, Sequence) VALUES (7, 'it''s; --%s', NULL, NULL);"
           "INSERT INTO TInfo_Emap (Name, GroupLSH, MapFilePath, Scale) VALUES (x'00FF27', NULL, 'p', "
           "0.1234567891);"
           "INSERT INTO TCfg_SystemParam (ConfigType, VideoFile) VALUES (1, 'mine''s');"
           "UPDATE TCfg_SystemParam SET VideoFile = 'source factory' WHERE ConfigType = 0;");
    RunSql(target, "INSERT INTO TInfo_Group (Name) VALUES ('old');");
    CDBApp app;
    ASSERT_TRUE(app.ImportData(source, target, 0)) << app.GetErrorMsg();
    EXPECT_EQ(
        QueryColumn(target, "SELECT quote(Name) || quote(GroupIndex) || quote(Sequence) FROM TInfo_Group"),
        std::vector<std::string>{"'it''s; --%s'NULLNULL"});
    EXPECT_EQ(QueryColumn(target, "SELECT quote(Name) || quote(GroupLSH) || quote(Scale) FROM TInfo_Emap"),
              std::vector<std::string>{"X'00FF27'NULL0.1234567891"});
    EXPECT_EQ(QueryColumn(target, "SELECT VideoFile FROM TCfg_SystemParam ORDER BY ConfigType"),
              (std::vector<std::string>{"/Share/video/", "mine's"}));
    EXPECT_EQ(QueryColumn(target, "SELECT COUNT(*) FROM TCfg_RecordingTime").at(0),
              QueryColumn(source, "SELECT COUNT(*) FROM TCfg_RecordingTime").at(0));
}

// Level 1 keeps the target's alarm and system logs and replaces its operation log;
// old operation codes are renumbered across 1.0.1.0 / 1.0.1.1 only.
TEST(DBApp, ImportLevelsAndRenumbering)
{
    struct Case
    {
        int sourceVersion;
        const char* codes;
    };
    for (Case c : {Case{100010000, "10,601,1900"}, Case{100010001, "10,33,94"}})
    {
        CTempDir dir;
        std::string source = Database(dir, "src.db", c.sourceVersion);
        std::string target = Database(dir, "dst.db", 100020000);
        RunSql(source, "INSERT INTO TLog_Operation (LogType) VALUES (10), (33), (94);"
                       "INSERT INTO TLog_Alarm (Content) VALUES ('source');");
        RunSql(target, "INSERT INTO TLog_Operation (LogType) VALUES (5);"
                       "INSERT INTO TLog_Alarm (Content) VALUES ('target');"
                       "INSERT INTO TLog_System (Content) VALUES ('target');");
        CDBApp app;
        ASSERT_TRUE(app.ImportData(source, target, 1)) << app.GetErrorMsg();
        EXPECT_EQ(QueryColumn(target, "SELECT group_concat(LogType) FROM (SELECT LogType FROM TLog_Operation "
                                      "ORDER BY LogType)")
                      .at(0),
                  c.codes);
        EXPECT_EQ(QueryColumn(target, "SELECT Content FROM TLog_Alarm"), std::vector<std::string>{"target"});
        EXPECT_EQ(QueryColumn(target, "SELECT Content FROM TLog_System"), std::vector<std::string>{"target"});
    }
}

// Schedules of databases before 1.0.1.0 are converted; a source whose template
// count is not a multiple of 11 changes no schedule.
TEST(DBApp, ImportScheduleConversion)
{
    CTempDir dir;
    std::string source = Database(dir, "src.db", 100009999);
    std::string target = Database(dir, "dst.db", 100020000);
    RunSql(source, "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) "
                   "VALUES ('01:00:00', '02:00:00', 0, (14 - 1) * 8 + 1 + 2);");
    CDBApp app;
    ASSERT_TRUE(app.ImportData(source, target, 0)) << app.GetErrorMsg();
    EXPECT_EQ(QueryColumn(target, "SELECT BeginTime || RecordType FROM TCfg_RecordingTime WHERE "
                                  "RecordScheduleLSH = 107"),
              std::vector<std::string>{"01:00:003"});

    std::string odd = Database(dir, "odd.db", 100009999);
    RunSql(odd, "DELETE FROM TCfg_RecordSchedule WHERE TemplateNo > 54;"
                "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) "
                "VALUES ('05:00:00', '06:00:00', 0, 100);");
    std::string fresh = Database(dir, "fresh.db", 100020000);
    std::string before = QueryColumn(fresh, "SELECT group_concat(BeginTime || RecordScheduleLSH) FROM "
                                            "TCfg_RecordingTime")
                             .at(0);
    ASSERT_TRUE(app.ImportData(odd, fresh, 0));
    EXPECT_EQ(
        QueryColumn(fresh, "SELECT group_concat(BeginTime || RecordScheduleLSH) FROM TCfg_RecordingTime")
            .at(0),
        before);
}

// A copy that fails part way, and a source with an unknown or malicious table name,
// leave the target as it was.
TEST(DBApp, FailedImportLeavesTargetUnchanged)
{
    CTempDir dir;
    std::string target = Database(dir, "dst.db", 100020000);
    RunSql(target, "INSERT INTO TInfo_Group (Name) VALUES ('keep');"
                   "INSERT INTO TInfo_User (Name) VALUES ('keep');"
                   "INSERT INTO TLog_Operation (LogType) VALUES (5);");
    std::string before = DumpDatabase(target);

    std::string extra = Database(dir, "extra.db", 100020000);
    RunSql(extra, "INSERT INTO TInfo_User (Name) VALUES ('new');"
                  "ALTER TABLE TInfo_Stream ADD COLUMN Extra INTEGER;"
                  "INSERT INTO TInfo_Stream (Name, Extra) VALUES ('s', 1);");
    CDBApp app;
    EXPECT_FALSE(app.ImportData(extra, target, 0));
    EXPECT_EQ(app.GetLastErrorCode(), DbCode(CDBApp::s_nImportFailed));
    EXPECT_NE(app.GetErrorMsg().find("Extra"), std::string::npos);
    EXPECT_EQ(DumpDatabase(target), before);

    for (const char* name : {"Unknown", "x\"; DROP TABLE TInfo_User; --"})
    {
        std::string odd = Database(dir, std::string("odd") + std::to_string(name[0]) + ".db", 100020000);
        std::string quoted = std::string(name);
        std::string escaped;
        for (char ch : quoted)
        {
            escaped += ch;
            if (ch == '"')
                escaped += '"';
        }
        RunSql(odd, "CREATE TABLE \"" + escaped + "\" (a); INSERT INTO TInfo_User (Name) VALUES ('new');");
        EXPECT_FALSE(app.ImportData(odd, target, 0)) << name;
        EXPECT_NE(app.GetErrorMsg().find("Unknown table"), std::string::npos);
        EXPECT_EQ(DumpDatabase(target), before);
    }

    std::string notDb = dir / "text.db";
    DizidTest::WriteWholeFile(notDb, std::string(2048, 'q'));
    EXPECT_FALSE(app.ImportData(notDb, target, 0));
    EXPECT_EQ(DizidTest::ReadWholeFile(notDb), std::string(2048, 'q'));
    EXPECT_EQ(DumpDatabase(target), before);
}

// A database installed before the servers' certificates gets their columns, keeps its rows, and
// takes the writes that need them; twice is once.
TEST(DBApp, CompleteSchemaAddsWhatLaterWritesNeed)
{
    CTempDir dir;
    const std::string path = Database(dir, "old.db", 100020000);
    RunSql(path,
           "ALTER TABLE TInfo_SMS DROP COLUMN CertFingerprint; ALTER TABLE TInfo_SMS DROP COLUMN PlainRtsp; "
           "INSERT INTO TInfo_SMS (Name, Address, Port, Protocol) VALUES ('sms1', '127.0.0.1', 11119, 0)");
    const std::string write =
        "INSERT INTO TInfo_SMS (Name, Address, Port, Protocol, CertFingerprint, PlainRtsp) "
        "VALUES ('sms2', '127.0.0.1', 11120, 0, 'AB:CD', 1)";
    EXPECT_ANY_THROW(RunSql(path, write)) << "the old shape refuses the new writes";

    CDBApp app;
    ASSERT_TRUE(app.CompleteSchema(path)) << app.GetErrorMsg();
    ASSERT_TRUE(app.CompleteSchema(path)) << app.GetErrorMsg();
    RunSql(path, write);
    EXPECT_EQ(
        QueryColumn(path, "SELECT Name || '/' || IFNULL(CertFingerprint, '-') FROM TInfo_SMS ORDER BY LSH"),
        (std::vector<std::string>{"sms1/-", "sms2/AB:CD"}));
    EXPECT_EQ(app.GetDBVersion(path), 100020000) << "the version stays";
}
