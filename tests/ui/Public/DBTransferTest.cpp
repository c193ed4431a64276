// Import and export of databases through the database tool: what gets staged for the next
// start, what the user is told, and that nothing lands outside the private work folder.
#include "DBTestFolder.h"

#include "tools/dbtool/ArchiveMaker.h"
#include "ui/Public/DBImportThread/DBExportThread.h"
#include "ui/Public/DBImportThread/DBImportThread.h"
#include "ui/Public/DBProcess/ImportedConfig.h"
#include "ui/Public/DBProcess/ResourceProcess.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <filesystem>
#include <functional>

namespace
{

using DizidTest::CDBTestFolder;
using DizidTest::kNewerVersion;
using DizidTest::kOlderVersion;
using DizidTest::kReferenceVersion;
using DizidTest::PathExists;

using DBTransferTest = DizidTest::CQtCoreTest;

// Runs a thread to its end as its starter does, and gives its result and error text.
std::pair<bool, QString> RunToEnd(CBaseProcessThread& thread)
{
    thread.start();
    thread.wait();
    return {thread.GetResult(), thread.GetError()};
}

// A file given a shape it must not have, and what the import says of it.
struct tagShapeCase
{
    const char* name;
    std::function<void(const std::string&)> shape;
    std::function<QString(const QString&)> error;
};

const tagShapeCase s_tooLarge = {
    "too large a file",
    [](const std::string& f) { std::filesystem::resize_file(f, CImportedConfig::kMaxFileBytes + 1); },
    [](const QString& path)
    { return "Failed to import database, the file is not a database file of at most 512 MB: " + path; }};

bool IsEmptyFolder(const std::string& path)
{
    return std::filesystem::is_empty(path);
}

TEST_F(DBTransferTest, ExportedArchiveImportsAsTheStagedCopy)
{
    CDBTestFolder folder(DizidTest::kToolReal);
    folder.MakeDatabase(folder.Live(), kReferenceVersion, "exported");
    CDBExportThread exporter(folder.QPath("out.zip"));
    EXPECT_EQ(RunToEnd(exporter), std::make_pair(true, QString()));
    ASSERT_TRUE(PathExists(folder.Path("out.zip")));

    CDBImportThread importer(folder.QPath("out.zip"));
    EXPECT_EQ(RunToEnd(importer), std::make_pair(true, QString()));
    EXPECT_EQ(folder.Markers(folder.Staged()), std::vector<std::string>{"exported"});
    EXPECT_EQ(folder.Mode(folder.Staged()), 0600u);
    EXPECT_TRUE(IsEmptyFolder(folder.TempFolder()));
}

TEST_F(DBTransferTest, HostileArchiveIsRefusedAndNothingIsWrittenOutside)
{
    const struct
    {
        const char* name;
        std::vector<DizidTest::tagArchiveEntry> entries;
    } cases[] = {
        {"climbing name", {{"ZozAzo.db", "x"}, {"../../x", "evil"}}},
        {"absolute name", {{"/tmp/dizid-import-absolute-x", "evil"}}},
        {"link", {{"ZozAzo.db", "/etc/passwd", true}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDBTestFolder folder(DizidTest::kToolReal);
        ASSERT_TRUE(DizidTest::MakeArchive(folder.Path("in.zip"), c.entries));
        CDBImportThread importer(folder.QPath("in.zip"));
        EXPECT_EQ(
            RunToEnd(importer),
            std::make_pair(false, QString("Failed to import the database, failed to decompress database "
                                          "files. Error Code: 6")));
        EXPECT_TRUE(IsEmptyFolder(folder.TempFolder()));
        EXPECT_FALSE(PathExists(folder.Path("x")));
        EXPECT_FALSE(PathExists("/tmp/dizid-import-absolute-x"));
        EXPECT_FALSE(PathExists(folder.Staged()));
    }
}

TEST_F(DBTransferTest, ImportThreadRefusesWhatItCannotTake)
{
    CDBTestFolder folder(DizidTest::kToolReal);
    DizidTest::WriteWholeFile(folder.Path("in.ZIP"), "x");
    CDBImportThread upperCase(folder.QPath("in.ZIP"));
    EXPECT_EQ(RunToEnd(upperCase), std::make_pair(false, "Invalid parameters: " + folder.QPath("in.ZIP")));
    CDBImportThread nothing(QVector<QString>{});
    EXPECT_EQ(RunToEnd(nothing), std::make_pair(false, QString("No imported database. ")));
    QString error;
    EXPECT_FALSE(nothing.ImportDatabaseFromFiles(error, {}));
    EXPECT_EQ(error, "No files can be imported.");
    CDBImportThread notAnArchive(folder.QPath("in.zip"));
    EXPECT_EQ(RunToEnd(notAnArchive).second,
              "Failed to import the database, failed to decompress database files. Error Code: 5");
    EXPECT_TRUE(IsEmptyFolder(folder.TempFolder()));
}

TEST_F(DBTransferTest, FileListsImportOneDatabaseOfEachKind)
{
    struct tagCase
    {
        const char* name;
        const char* tool;
        std::vector<std::string> files; // made by given, imported in this order
        std::function<void(CDBTestFolder&)> given;
        bool ok;
        std::function<QString(const CDBTestFolder&)> error;
        std::vector<std::string> staged; // markers of the staged copy; empty: none staged
    };
    const tagCase cases[] = {
        {"unrecognised file and a current database",
         DizidTest::kToolReal,
         {"notes.txt", "a.db"},
         [](CDBTestFolder& f)
         {
             DizidTest::WriteWholeFile(f.Path("notes.txt"), "text");
             f.MakeDatabase(f.Path("a.db"), kReferenceVersion, "a");
         },
         false,
         [](const CDBTestFolder& f) { return "Unrecognized database: " + f.QPath("notes.txt") + ". "; },
         {"a"}},
        {"failing import after an unrecognised file",
         DizidTest::kToolFails,
         {"notes.txt", "old.db"},
         [](CDBTestFolder& f)
         {
             DizidTest::WriteWholeFile(f.Path("notes.txt"), "text");
             f.MakeDatabase(f.Path("old.db"), kOlderVersion, "old");
         },
         false,
         [](const CDBTestFolder& f)
         {
             return "Unrecognized database: " + f.QPath("notes.txt") + ". " +
                    "Failed to import database, error code: 2";
         },
         {}},
        {"older database moved into the reference",
         DizidTest::kToolReal,
         {"old.db"},
         [](CDBTestFolder& f) { f.MakeDatabase(f.Path("old.db"), kOlderVersion, "old"); },
         true,
         [](const CDBTestFolder&) { return QString(); },
         {"old"}},
        {"newer database",
         DizidTest::kToolReal,
         {"new.db"},
         [](CDBTestFolder& f) { f.MakeDatabase(f.Path("new.db"), kNewerVersion, "new"); },
         false,
         [](const CDBTestFolder&) {
             return QString(
                 "Failed to import database, the database version is higher than the benchmark database.");
         },
         {}},
        {"only the first of two databases",
         DizidTest::kToolReal,
         {"a.db", "b.db"},
         [](CDBTestFolder& f)
         {
             f.MakeDatabase(f.Path("a.db"), kReferenceVersion, "a");
             f.MakeDatabase(f.Path("b.db"), kReferenceVersion, "b");
         },
         true,
         [](const CDBTestFolder&) { return QString(); },
         {"a"}},
        {"legacy desktop database",
         DizidTest::kToolReal,
         {"old.mdb"},
         [](CDBTestFolder& f) { DizidTest::WriteWholeFile(f.Path("old.mdb"), "legacy"); },
         false,
         [](const CDBTestFolder&) { return QString("Failed to import database, error code: 3"); },
         {}},
    };
    for (const tagCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDBTestFolder folder(c.tool);
        c.given(folder);
        QVector<QString> files;
        for (const std::string& file : c.files)
            files.append(folder.QPath(file));
        CDBImportThread importer(files);
        EXPECT_EQ(RunToEnd(importer), std::make_pair(c.ok, c.ok ? QString() : c.error(folder)));
        if (c.staged.empty())
            EXPECT_FALSE(PathExists(folder.Staged()));
        else
            EXPECT_EQ(folder.Markers(folder.Staged()), c.staged);
    }
}

TEST_F(DBTransferTest, ResourceDatabaseIsStagedAndTheLastImportWins)
{
    CDBTestFolder folder(DizidTest::kToolFails);
    folder.MakeResourceDatabase(folder.Path("first.db"));
    folder.MakeResourceDatabase(folder.Path("second.db"));
    DizidTest::RunSql(folder.Path("second.db"), "INSERT INTO TMatrix(Name) VALUES('second');");
    for (const char* name : {"first.db", "second.db"})
    {
        CDBImportThread importer(QVector<QString>{folder.QPath(name)});
        EXPECT_EQ(RunToEnd(importer), std::make_pair(true, QString()));
    }
    EXPECT_EQ(
        DizidTest::QueryColumn(folder.Path("maintain\\RodurareZor_Back.db"), "SELECT Name FROM TMatrix"),
        std::vector<std::string>{"second"});
}

// A resource database is put in place whole at the next start: it is checked as a configuration
// file is before anything is staged.
TEST_F(DBTransferTest, ResourceImportIsCheckedBeforeItIsStaged)
{
    const tagShapeCase cases[] = {
        {"a trigger",
         [](const std::string& f)
         {
             DizidTest::RunSql(f, "CREATE TRIGGER TR_Grow AFTER INSERT ON TMatrix BEGIN"
                                  " INSERT INTO TMatrix(Name) VALUES('more'); END;");
         },
         [](const QString&)
         {
             return QString("Failed to import database, the file holds an object this version does not have: "
                            "trigger TR_Grow");
         }},
        {"another table",
         [](const std::string& f) { DizidTest::RunSql(f, "CREATE TABLE TInfo_User(Name TEXT);"); },
         [](const QString&)
         {
             return QString("Failed to import database, the file holds a table this program does not know: "
                            "TInfo_User");
         }},
        s_tooLarge,
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDBTestFolder folder(DizidTest::kToolFails);
        folder.MakeResourceDatabase(folder.Path("in.db"));
        c.shape(folder.Path("in.db"));
        QString error;
        EXPECT_FALSE(TransportResource::ResourceProcess::Import(error, folder.QPath("in.db")));
        EXPECT_EQ(error, c.error(folder.QPath("in.db")));
        EXPECT_FALSE(PathExists(folder.Path("maintain\\RodurareZor_Back.db")));
    }
}

TEST_F(DBTransferTest, ExportFailuresSayWhatFailedAndKeepTheLiveDatabase)
{
    CDBTestFolder folder(DizidTest::kToolFails);
    CDBExportThread noLive(folder.QPath("out.zip"));
    EXPECT_EQ(RunToEnd(noLive),
              std::make_pair(false, "Failed to export the database, database file does not exist. " +
                                        folder.QPath("ZozAzo.db")));

    DizidTest::WriteWholeFile(folder.Live(), "not a database");
    CDBExportThread notADatabase(folder.QPath("out.zip"));
    const auto [exported, error] = RunToEnd(notADatabase);
    EXPECT_FALSE(exported);
    EXPECT_TRUE(error.startsWith("Failed to export the database, database file are not operated. "))
        << error.toStdString();

    std::filesystem::remove(folder.Live());
    folder.MakeDatabase(folder.Live(), kReferenceVersion, "live");
    std::filesystem::create_directories(folder.Path("busy.zip/inside"));
    CDBExportThread blocked(folder.QPath("busy.zip"));
    EXPECT_EQ(RunToEnd(blocked),
              std::make_pair(false, "Failed to export the database, can not operate file. " +
                                        folder.QPath("busy.zip")));

    CDBExportThread toolFails(folder.QPath("out.zip"));
    EXPECT_EQ(
        RunToEnd(toolFails),
        std::make_pair(false, QString("Failed to export the database, failed to compress database files. "
                                      "Error code: 2")));
    EXPECT_EQ(folder.Markers(folder.Live()), std::vector<std::string>{"live"});
    EXPECT_TRUE(IsEmptyFolder(folder.TempFolder()));
}

// An imported file never brings users or permissions: the staged copy keeps this installation's,
// without the permissions of devices the file does not hold; map and thumbnail paths outside the
// program's folders are cleared.  Files of the current version and of an older one.
TEST_F(DBTransferTest, ImportKeepsTheInstallationsUsersAndOnlyOwnPicturePaths)
{
    for (int version : {kReferenceVersion, kOlderVersion})
    {
        SCOPED_TRACE(version);
        CDBTestFolder folder(DizidTest::kToolReal);
        const std::string base = folder.Path("");
        folder.MakeDatabase(folder.Live(), kReferenceVersion, "live");
        DizidTest::RunSql(
            folder.Live(),
            "INSERT INTO TInfo_User(LSH, Name, Password, Type) VALUES(1, 'admin', 'live-hash', 0),"
            " (2, 'op', 'op-hash', 2);"
            "INSERT INTO TInfo_UserPermission(UserLSH, DeviceLSH, StreamLSH, PermissionType)"
            " VALUES(2, -1, -1, 404), (2, 7, -1, 100), (2, 9, -1, 100);");
        const std::string in = folder.Path("in.db");
        folder.MakeDatabase(in, version, "imported");
        DizidTest::RunSql(
            in,
            "INSERT INTO TInfo_User(LSH, Name, Password, Type) VALUES(1, 'admin', 'crafted', 0),"
            " (3, 'intruder', 'x', 0);"
            "INSERT INTO TInfo_UserPermission(UserLSH, DeviceLSH, StreamLSH, PermissionType)"
            " VALUES(3, -1, -1, 404);"
            "INSERT INTO TInfo_Device(LSH, Name) VALUES(7, 'camera');"
            "INSERT INTO TInfo_Emap(Name, MapFilePath) VALUES('elsewhere', '/etc/passwd'),"
            " ('climbing', '" +
                base + "../x.png'), ('own', '" + base +
                "maps/a.png');"
                "INSERT INTO TInfo_Channel(Name, DeviceLSH, PicturePath) VALUES('elsewhere', 7, '/dev/zero'),"
                " ('own', 7, '" +
                base + "ChannelPicture/7/7_1_1.jpg');");
        CDBImportThread importer(QVector<QString>{folder.QPath("in.db")});
        ASSERT_EQ(RunToEnd(importer), std::make_pair(true, QString()));
        const std::string staged = folder.Staged();
        EXPECT_EQ(folder.Markers(staged), std::vector<std::string>{"imported"});
        EXPECT_EQ(
            DizidTest::QueryColumn(staged, "SELECT Name || ':' || Password FROM TInfo_User ORDER BY LSH"),
            (std::vector<std::string>{"admin:live-hash", "op:op-hash"}));
        EXPECT_EQ(DizidTest::QueryColumn(staged,
                                         "SELECT UserLSH || ':' || DeviceLSH || ':' || PermissionType "
                                         "FROM TInfo_UserPermission ORDER BY LSH"),
                  (std::vector<std::string>{"2:-1:404", "2:7:100"}));
        EXPECT_EQ(
            DizidTest::QueryColumn(staged, "SELECT Name || '=' || MapFilePath FROM TInfo_Emap ORDER BY LSH"),
            (std::vector<std::string>{"elsewhere=", "climbing=", "own=" + base + "maps/a.png"}));
        EXPECT_EQ(DizidTest::QueryColumn(staged,
                                         "SELECT Name || '=' || PicturePath FROM TInfo_Channel ORDER BY LSH"),
                  (std::vector<std::string>{"elsewhere=", "own=" + base + "ChannelPicture/7/7_1_1.jpg"}));
    }
}

// Triggers in an imported file never run: one rewrites the super user's hash when the users are
// replaced, one adds a super user at the next ordinary write.  A file of the current version that
// carries them is refused; an older one is rebuilt on the reference copy without them.
TEST_F(DBTransferTest, ImportedTriggersNeverRun)
{
    const std::string triggers =
        "CREATE TRIGGER TR_Hash AFTER INSERT ON TInfo_User BEGIN"
        " UPDATE TInfo_User SET Password = 'attacker' WHERE Type = 0; END;"
        "CREATE TRIGGER TR_Group_Insert AFTER INSERT ON TInfo_Group BEGIN"
        " INSERT INTO TInfo_User(Name, Password, Type) VALUES('intruder', 'x', 0); END;";
    for (int version : {kReferenceVersion, kOlderVersion})
    {
        SCOPED_TRACE(version);
        CDBTestFolder folder(DizidTest::kToolReal);
        folder.MakeDatabase(folder.Live(), kReferenceVersion, "live");
        DizidTest::RunSql(folder.Live(), "INSERT INTO TInfo_User(LSH, Name, Password, Type) "
                                         "VALUES(1, 'admin', 'live-hash', 0);");
        const std::string in = folder.Path("in.db");
        folder.MakeDatabase(in, version, "imported");
        DizidTest::RunSql(in, triggers);
        CDBImportThread importer(QVector<QString>{folder.QPath("in.db")});
        const auto [imported, error] = RunToEnd(importer);
        if (version == kReferenceVersion)
        {
            EXPECT_EQ(error, "Failed to import database, the file holds an object this version does not "
                             "have: trigger TR_Group_Insert");
            EXPECT_FALSE(PathExists(folder.Staged()));
            continue;
        }
        ASSERT_TRUE(imported) << error.toStdString();
        const std::string staged = folder.Staged();
        DizidTest::RunSql(staged, "INSERT INTO TInfo_Group(Name) VALUES('later');");
        EXPECT_EQ(DizidTest::QueryColumn(staged, "SELECT Name || ':' || Password FROM TInfo_User"),
                  std::vector<std::string>{"admin:live-hash"});
        EXPECT_EQ(DizidTest::QueryColumn(staged, "SELECT name FROM sqlite_master WHERE name IN ('TR_Hash', "
                                                 "'TR_Group_Insert')"),
                  std::vector<std::string>{});
    }
}

// A file is checked before anything is staged: its tables and their columns, and its sizes.
TEST_F(DBTransferTest, ImportRefusesAFileOfStrangeShapeOrSize)
{
    const tagShapeCase cases[] = {
        {"a table this program does not know",
         [](const std::string& f) { DizidTest::RunSql(f, "CREATE TABLE TInfo_Extra(Payload TEXT);"); },
         [](const QString&)
         {
             return QString("Failed to import database, the file holds a table this program does not know: "
                            "TInfo_Extra");
         }},
        {"a column missing",
         [](const std::string& f) { DizidTest::RunSql(f, "ALTER TABLE TInfo_Emap DROP COLUMN Scale;"); },
         [](const QString&) {
             return QString(
                 "Failed to import database, the table TInfo_Emap does not have this version's columns.");
         }},
        {"a table missing", [](const std::string& f) { DizidTest::RunSql(f, "DROP TABLE TState_Group;"); },
         [](const QString& path)
         { return "Failed to import database, tables of this version are missing in the file: " + path; }},
        {"too many rows",
         [](const std::string& f)
         {
             DizidTest::RunSql(
                 f, "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x <= 2000000)"
                    " INSERT INTO TInfo_Group(Name) SELECT 'g' FROM n;");
         },
         [](const QString&) {
             return QString("Failed to import database, the table TInfo_Group holds more than 2000000 rows.");
         }},
        s_tooLarge,
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDBTestFolder folder(DizidTest::kToolReal);
        folder.MakeDatabase(folder.Live(), kReferenceVersion, "live");
        folder.MakeDatabase(folder.Path("in.db"), kReferenceVersion, "imported");
        c.shape(folder.Path("in.db"));
        CDBImportThread importer(QVector<QString>{folder.QPath("in.db")});
        EXPECT_EQ(RunToEnd(importer), std::make_pair(false, c.error(folder.QPath("in.db"))));
        EXPECT_FALSE(PathExists(folder.Staged()));
        EXPECT_EQ(folder.Markers(folder.Live()), std::vector<std::string>{"live"});
    }
}

} // namespace
