// The database part of the program's start: which file ends up live, what is kept aside,
// what the user is told, and whether the core is started.
#include "DBTestFolder.h"

#include "module/InfoMgr/DataProcess/DBApp.h"
#include "module/Public/Error.h"
#include "module/Public/Singleton.h"
#include "ui/Public/DBImportThread/BaseProcessThread.h"
#include "ui/Public/DBProcess/DBStartup.h"
#include "ui/Public/DBProcess/DBTool.h"
#include "ui/Public/DBProcess/ResourceProcess.h"
#include "ui/Public/DBProcess/ZozAzoProcess.h"
#include "ui/widgets/base/ClientConfigMgr.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <functional>

namespace
{

using DizidTest::CDBTestFolder;
using DizidTest::kNewerVersion;
using DizidTest::kOlderVersion;
using DizidTest::kReferenceVersion;
using DizidTest::PathExists;

const std::string kOlder = std::to_string(kOlderVersion);
const std::string kReference = std::to_string(kReferenceVersion);
const std::string kNewer = std::to_string(kNewerVersion);

using DBStartupTest = DizidTest::CQtCoreTest;

// One start on a prepared folder, with the core's start and the busy runs counted.
struct tagStartRun
{
    bool ok = false;
    QString message;
    int coreStarts = 0;
    int busyRuns = 0;
};

tagStartRun Start(const CDBTestFolder& folder, std::function<void(int)> init = nullptr)
{
    tagStartRun run;
    CDBStartup startup(folder.QPath(""));
    startup.SetCoreInit(
        [&](int level)
        {
            ++run.coreStarts;
            EXPECT_EQ(level, 3);
            if (init)
                init(level);
        });
    startup.SetBusyRunner(
        [&](CBaseProcessThread& thread)
        {
            ++run.busyRuns;
            thread.start();
        });
    run.ok = startup.LoadDataBase(3, run.message);
    return run;
}

struct tagStartCase
{
    const char* name;
    const char* tool;
    std::function<void(CDBTestFolder&)> given;
    bool ok;
    std::function<QString(const CDBTestFolder&)> message;
    std::function<void(const CDBTestFolder&)> then;
    int busyRuns = 0;
    int timeLimitMs = 20000;
};

QString NoMessage(const CDBTestFolder&)
{
    return QString();
}

TEST_F(DBStartupTest, StartDecisionsLeaveTheRightFilesAndSayTheRightThing)
{
    const tagStartCase cases[] = {
        {"fresh installation", DizidTest::kToolFails, [](CDBTestFolder&) {}, true, NoMessage,
         [](const CDBTestFolder& f)
         {
             EXPECT_EQ(f.Version(f.Live()), kReference);
             EXPECT_EQ(f.Mode(f.Live()), 0600u);
             EXPECT_EQ(DizidTest::QueryColumn(f.Live(),
                                              "SELECT VideoFile FROM TCfg_SystemParam WHERE ConfigType = 0"),
                       std::vector<std::string>{Dizid::CDBApp::GetDefaultMediaBase() + "video/"});
         }},
        {"missing live and reference", DizidTest::kToolFails,
         [](CDBTestFolder& f) { std::filesystem::remove(f.Reference()); }, false,
         [](const CDBTestFolder&)
         { return QString("Failed to copy benchmark database, benchmark database is not existed."); },
         [](const CDBTestFolder& f) { EXPECT_FALSE(PathExists(f.Live())); }},
        {"live is no database", DizidTest::kToolFails,
         [](CDBTestFolder& f) { DizidTest::WriteWholeFile(f.Live(), "not a database"); }, true,
         [](const CDBTestFolder& f)
         {
             return QString("The database could not be read; it was kept as %1 and a new database was made.")
                 .arg(f.QPath(f.Names("ZozAzo.db.unreadable-").at(0)));
         },
         [](const CDBTestFolder& f)
         {
             EXPECT_EQ(f.Version(f.Live()), kReference);
             EXPECT_EQ(DizidTest::ReadWholeFile(f.Path(f.Names("ZozAzo.db.unreadable-").at(0))),
                       "not a database");
         }},
        {"staged copy of the reference version", DizidTest::kToolFails,
         [](CDBTestFolder& f)
         {
             f.MakeDatabase(f.Live(), kOlderVersion, "old live");
             f.MakeDatabase(f.Staged(), kReferenceVersion, "staged");
         },
         true, NoMessage,
         [](const CDBTestFolder& f)
         {
             EXPECT_EQ(f.Markers(f.Live()), std::vector<std::string>{"staged"});
             EXPECT_EQ(f.Mode(f.Live()), 0600u);
             EXPECT_FALSE(PathExists(f.Staged()));
         }},
        {"staged copy of another version", DizidTest::kToolFails,
         [](CDBTestFolder& f)
         {
             f.MakeDatabase(f.Live(), kReferenceVersion, "live");
             f.MakeDatabase(f.Staged(), kOlderVersion, "staged");
         },
         true, NoMessage,
         [](const CDBTestFolder& f)
         {
             EXPECT_EQ(f.Markers(f.Live()), std::vector<std::string>{"live"});
             EXPECT_EQ(f.Markers(f.Staged()), std::vector<std::string>{"staged"});
         }},
        {"staged copy unreadable", DizidTest::kToolFails,
         [](CDBTestFolder& f)
         {
             f.MakeDatabase(f.Live(), kReferenceVersion, "live");
             DizidTest::WriteWholeFile(f.Staged(), "junk");
         },
         true,
         [](const CDBTestFolder& f)
         {
             return QString("The waiting database copy could not be read; it was kept as %1.")
                 .arg(f.QPath("maintain/" + f.Names("ZozAzo.db.unreadable-", "maintain").at(0)));
         },
         [](const CDBTestFolder& f)
         {
             EXPECT_EQ(f.Markers(f.Live()), std::vector<std::string>{"live"});
             EXPECT_FALSE(PathExists(f.Staged()));
         }},
        {"older live upgraded", DizidTest::kToolReal,
         [](CDBTestFolder& f) { f.MakeDatabase(f.Live(), kOlderVersion, "kept"); }, true, NoMessage,
         [](const CDBTestFolder& f)
         {
             EXPECT_EQ(f.Version(f.Live()), kReference);
             EXPECT_EQ(f.Markers(f.Live()), std::vector<std::string>{"kept"});
             EXPECT_EQ(f.Mode(f.Live()), 0600u);
             EXPECT_FALSE(PathExists(f.Staged()));
             EXPECT_FALSE(PathExists(f.Live() + ".bak"));
         },
         1},
        {"older live, tool fails", DizidTest::kToolFails,
         [](CDBTestFolder& f) { f.MakeDatabase(f.Live(), kOlderVersion, "kept"); }, false,
         [](const CDBTestFolder&) { return QString("Failed to upgrade database, error code: 2"); },
         [](const CDBTestFolder& f)
         {
             EXPECT_EQ(f.Version(f.Live()), kOlder);
             EXPECT_EQ(f.Markers(f.Live()), std::vector<std::string>{"kept"});
             EXPECT_FALSE(PathExists(f.Staged()));
         },
         1},
        {"older live, tool past the time limit", DizidTest::kToolHangs,
         [](CDBTestFolder& f) { f.MakeDatabase(f.Live(), kOlderVersion, "kept"); }, false,
         [](const CDBTestFolder&) { return QString("Failed to upgrade database, error code: -2"); },
         [](const CDBTestFolder& f)
         {
             EXPECT_EQ(f.Version(f.Live()), kOlder);
             EXPECT_FALSE(PathExists(f.Staged()));
         },
         1, 300},
        {"newer live used as it is", DizidTest::kToolFails,
         [](CDBTestFolder& f) { f.MakeDatabase(f.Live(), kNewerVersion, "newer"); }, true, NoMessage,
         [](const CDBTestFolder& f) { EXPECT_EQ(f.Version(f.Live()), kNewer); }},
        {"read-only live", DizidTest::kToolFails,
         [](CDBTestFolder& f)
         {
             f.MakeDatabase(f.Live(), kReferenceVersion, "live");
             ::chmod(f.Live().c_str(), 0444);
         },
         false,
         [](const CDBTestFolder& f)
         { return QString("Database is not existed or read only.") + QString::fromStdString(f.Live()); },
         [](const CDBTestFolder& f) { EXPECT_EQ(f.Markers(f.Live()), std::vector<std::string>{"live"}); }},
        {"locked live", DizidTest::kToolFails,
         [](CDBTestFolder& f)
         {
             f.MakeDatabase(f.Live(), kReferenceVersion, "live");
             f.HoldLock(f.Live());
         },
         false,
         [](const CDBTestFolder& f)
         {
             return QString("The database is in use by another program, close it and start again: ") +
                    QString::fromStdString(f.Live());
         },
         [](const CDBTestFolder& f)
         {
             EXPECT_TRUE(f.Names("ZozAzo.db.unreadable-").empty());
             EXPECT_TRUE(PathExists(f.Live()));
         }},
        {"missing reference, current live", DizidTest::kToolFails,
         [](CDBTestFolder& f)
         {
             f.MakeDatabase(f.Live(), kReferenceVersion, "live");
             std::filesystem::remove(f.Reference());
         },
         true, NoMessage,
         [](const CDBTestFolder& f)
         {
             EXPECT_EQ(f.Markers(f.Live()), std::vector<std::string>{"live"});
             EXPECT_FALSE(PathExists(f.Reference()));
         }},
        {"unreadable reference never touched", DizidTest::kToolFails,
         [](CDBTestFolder& f)
         {
             f.MakeDatabase(f.Live(), kReferenceVersion, "live");
             DizidTest::WriteWholeFile(f.Reference(), "broken reference");
         },
         true, NoMessage,
         [](const CDBTestFolder& f)
         {
             EXPECT_EQ(DizidTest::ReadWholeFile(f.Reference()), "broken reference");
             EXPECT_EQ(f.Markers(f.Live()), std::vector<std::string>{"live"});
         }},
        {"staged resource database put in place", DizidTest::kToolFails,
         [](CDBTestFolder& f)
         {
             DizidTest::WriteWholeFile(f.Path("RodurareZor.db"), "old resource");
             f.MakeResourceDatabase(f.Path("maintain\\RodurareZor_Back.db"));
         },
         true, NoMessage,
         [](const CDBTestFolder& f)
         {
             EXPECT_TRUE(TransportResource::ResourceProcess::IsDB(f.QPath("RodurareZor.db")));
             EXPECT_FALSE(PathExists(f.Path("maintain\\RodurareZor_Back.db")));
         }},
        {"staged resource copy without its table dropped", DizidTest::kToolFails,
         [](CDBTestFolder& f)
         {
             DizidTest::WriteWholeFile(f.Path("RodurareZor.db"), "old resource");
             DizidTest::RunSql(f.Path("maintain\\RodurareZor_Back.db"), "CREATE TABLE Other(a);");
         },
         true, NoMessage,
         [](const CDBTestFolder& f)
         {
             EXPECT_EQ(DizidTest::ReadWholeFile(f.Path("RodurareZor.db")), "old resource");
             EXPECT_FALSE(PathExists(f.Path("maintain\\RodurareZor_Back.db")));
         }},
    };
    for (const tagStartCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDBTestFolder folder(c.tool);
        c.given(folder);
        CDBTool::SetTimeLimit(c.timeLimitMs);
        const tagStartRun run = Start(folder);
        EXPECT_EQ(run.ok, c.ok);
        EXPECT_EQ(run.message, c.message(folder));
        EXPECT_EQ(run.coreStarts, c.ok ? 1 : 0);
        EXPECT_EQ(run.busyRuns, c.busyRuns);
        c.then(folder);
    }
}

// While the database tool runs (a run a kill may cut short), nothing waits under the staged name:
// the next start would copy a plain reference copy over the live database.  A database that
// needs no upgrade is refused with a reason and leaves nothing behind.
TEST_F(DBStartupTest, WorkCopyTakesTheStagedNameOnlyWhenFinished)
{
    using Run = std::function<bool(QString&, const CDBTestFolder&)>;
    const struct
    {
        const char* name;
        int liveVersion;
        Run run;
        const char* error;
    } cases[] = {
        {"upgrade", kOlderVersion,
         [](QString& error, const CDBTestFolder&) { return ZozAzoProcess::UpdateDB(error); },
         "Failed to upgrade database, error code: 2"},
        {"import", kReferenceVersion,
         [](QString& error, const CDBTestFolder& f)
         { return ZozAzoProcess::Import(error, f.QPath("in.db")); },
         "Failed to import database, error code: 2"},
        {"import of an .mdb file", kReferenceVersion,
         [](QString& error, const CDBTestFolder& f)
         { return ZozAzoProcess::ImportMDB(error, f.QPath("in.mdb")); },
         "Failed to import database, error code: 2"},
        {"no upgrade needed", kReferenceVersion,
         [](QString& error, const CDBTestFolder&) { return ZozAzoProcess::UpdateDB(error); },
         "Failed to upgrade database, the database version is not lower than the benchmark database."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDBTestFolder folder(DizidTest::kToolFails);
        folder.MakeDatabase(folder.Live(), c.liveVersion, "live");
        folder.MakeDatabase(folder.Path("in.db"), kOlderVersion, "in");
        DizidTest::WriteWholeFile(folder.Path("in.mdb"), "mdb");
        // The tool fails with 9 when it finds a file under the staged name.
        folder.WriteTool(("[ -e '" + folder.Staged() + "' ] && exit 9\nexit 2\n").c_str());
        QString error;
        EXPECT_FALSE(c.run(error, folder));
        EXPECT_EQ(error, c.error);
        EXPECT_FALSE(PathExists(folder.Staged()));
        EXPECT_EQ(folder.Names("ZozAzo.db", "maintain"), std::vector<std::string>{"ZozAzo.db.benchmark"});
        EXPECT_EQ(folder.Markers(folder.Live()), std::vector<std::string>{"live"});
    }
}

// An import hands the tool a private copy of the file it checked, never the file itself: a file
// changed after its check (here by the tool, before it reads) is not what is imported, and the
// copy goes when the import ends.
TEST_F(DBStartupTest, ImportsHandTheToolTheCopyTheyChecked)
{
    const struct
    {
        const char* name;
        const char* file;
        std::function<bool(QString&, const QString&)> run;
    } cases[] = {
        {"import", "in.db", ZozAzoProcess::Import},
        {"import of an .mdb file", "in.mdb", ZozAzoProcess::ImportMDB},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDBTestFolder folder(DizidTest::kToolFails);
        folder.MakeDatabase(folder.Live(), kReferenceVersion, "live");
        folder.MakeDatabase(folder.Path("in.db"), kOlderVersion, "in");
        DizidTest::WriteWholeFile(folder.Path("in.mdb"), "mdb");
        const std::string original = folder.Path(c.file);
        const std::string before = DizidTest::ReadWholeFile(original);
        const std::string seen = folder.Path("seen");
        // The source is the tool's last but one argument.
        folder.WriteTool(("for a; do last2=\"$last1\"; last1=\"$a\"; done\n"
                          "echo \"$last2\" > '" +
                          seen +
                          ".path'\n"
                          "echo swapped > '" +
                          original +
                          "'\n"
                          "cat \"$last2\" > '" +
                          seen + "'\nexit 2\n")
                             .c_str());
        QString error;
        EXPECT_FALSE(c.run(error, QString::fromStdString(original)));
        EXPECT_EQ(error, "Failed to import database, error code: 2");
        EXPECT_EQ(DizidTest::ReadWholeFile(seen), before) << "the tool read the file after its check";
        std::string handed = DizidTest::ReadWholeFile(seen + ".path");
        handed.erase(handed.find_last_not_of('\n') + 1);
        EXPECT_NE(handed, original);
        EXPECT_FALSE(PathExists(handed)) << "the copy stays";
        EXPECT_EQ(folder.Names("ZozAzo.db", "maintain"), std::vector<std::string>{"ZozAzo.db.benchmark"});
    }
}

TEST_F(DBStartupTest, DatabaseFailuresOfTheCoreAreAnsweredOthersPassOn)
{
    const struct
    {
        int level1;
        int level2;
        const char* message;
    } cases[] = {
        {Dizid::CError::DatabaseFailed, 5,
         "Database exception occurs, please reinstall the database. code: 5"},
        {Dizid::CError::DataInconsistent, 7,
         "Database exception occurs, please reinstall the database. code: 7"},
    };
    for (const auto& c : cases)
    {
        CDBTestFolder folder;
        const tagStartRun run =
            Start(folder, [&](int) { throw Dizid::CError(c.level1, "failed", c.level2); });
        EXPECT_FALSE(run.ok);
        EXPECT_EQ(run.message, c.message);
    }
    CDBTestFolder folder;
    EXPECT_THROW(Start(folder, [](int) { throw Dizid::CError(Dizid::CError::ObserverFailed, "other", 0); }),
                 Dizid::CError);
}

TEST_F(DBStartupTest, MalformedDatabaseIsRepairedAndTakenIntoUseAtTheNextStart)
{
    CDBTestFolder folder;
    folder.MakeDatabase(folder.Live(), kReferenceVersion, "kept");
    DizidTest::DamageIndex(folder.Live());
    auto malformed = [](int) { throw Dizid::CError(Dizid::CError::DatabaseFailed, "malformed", 11); };

    const tagStartRun first = Start(folder, malformed);
    EXPECT_FALSE(first.ok);
    EXPECT_EQ(first.message, "Database disk image is malformed, try to repair.\nTake effect after reboot.");
    EXPECT_FALSE(PathExists(folder.Path("ZozAzo.db.repair.sql")));
    ASSERT_TRUE(PathExists(folder.Path("ZozAzo.db.repair.bak")));
    EXPECT_EQ(folder.Mode(folder.Path("ZozAzo.db.repair.bak")), 0600u);

    const tagStartRun second = Start(folder);
    EXPECT_TRUE(second.ok);
    const std::vector<std::string> aside = folder.Names("ZozAzo.db.malformed-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(second.message, QString("The repaired database is now in use; the damaged one was kept as %1.")
                                  .arg(folder.QPath(aside.front())));
    EXPECT_EQ(DizidTest::QueryColumn(folder.Live(), "PRAGMA integrity_check"),
              std::vector<std::string>{"ok"});
    EXPECT_EQ(folder.Markers(folder.Live()), std::vector<std::string>{"kept"});
    EXPECT_FALSE(PathExists(folder.Path("ZozAzo.db.repair.bak")));
}

TEST_F(DBStartupTest, RepairThatCannotWorkSaysSoAndLeavesNoRepairFile)
{
    const struct
    {
        const char* name;
        const char* program;
        const char* live;
        const char* message;
    } cases[] = {
        {"no repair program", "/nonexistent/sqlite3", nullptr,
         "Requires the application to repair a database."},
        {"nothing readable", "/usr/bin/sqlite3", "garbage garbage garbage",
         "Failed to repair the database, the damaged data cannot be read."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDBTestFolder folder;
        if (c.live)
            DizidTest::WriteWholeFile(folder.Live(), c.live);
        else
            folder.MakeDatabase(folder.Live(), kReferenceVersion);
        ZozAzoProcess::SetRepairProgram(c.program);
        QString error;
        EXPECT_FALSE(ZozAzoProcess::RepairDBDiskImage(error));
        EXPECT_EQ(error, c.message);
        EXPECT_FALSE(PathExists(folder.Path("ZozAzo.db.repair.bak")));
        EXPECT_FALSE(PathExists(folder.Path("ZozAzo.db.repair.sql")));
    }
}

TEST_F(DBStartupTest, ToolNameComesFromTheClientSettings)
{
    CDBTestFolder folder(DizidTest::kToolFails);
    ClientConfigMgr& settings = *Dizid::CSingleton<ClientConfigMgr>::Instance();
    CDBTool::Configure(folder.QPath(""), QString());
    settings.Clear();
    EXPECT_EQ(CDBTool::ToolPath(), QString()); // "RezEzuDiv" is not in this folder

    DizidTest::WriteWholeFile(folder.Path("Setup.xml"),
                              "<Setup><DBToolName><Value>FakeTool</Value></DBToolName></Setup>");
    ASSERT_TRUE(settings.LoadConfigXml(folder.QPath("Setup.xml")));
    EXPECT_EQ(CDBTool::ToolPath(), folder.QPath("FakeTool"));
    settings.Clear();
}

TEST_F(DBStartupTest, LogLevelSettingIsADecimalNumberOrZero)
{
    const std::pair<QString, int> cases[] = {{"3", 3},   {" 2 ", 2}, {"", 0},
                                             {"abc", 0}, {"3x", 0},  {"0x10", 0}};
    for (const auto& [text, level] : cases)
        EXPECT_EQ(CDBStartup::ParseLogLevel(text), level) << text.toStdString();
}

TEST_F(DBStartupTest, ToolOnlyRunsFromABareNameInTheApplicationFolder)
{
    CDBTestFolder folder(DizidTest::kToolFails);
    const struct
    {
        QString name;
        unsigned mode;
        bool accepted;
    } cases[] = {
        {"FakeTool", 0700, true},
        {"FakeTool", 0720, false},
        {"FakeTool", 0702, false},
        {"FakeTool", 0600, false},
        {"../FakeTool", 0700, false},
        {"/bin/sh", 0700, false},
        {"tmp/../FakeTool", 0700, false},
        {"", 0700, false},
        {"..", 0700, false},
        {"Fake Tool", 0700, false},
    };
    for (const auto& c : cases)
    {
        folder.WriteTool(DizidTest::kToolFails, c.mode);
        CDBTool::Configure(folder.QPath(""), c.name);
        EXPECT_EQ(!CDBTool::ToolPath().isEmpty(), c.accepted)
            << c.name.toStdString() << " " << std::oct << c.mode;
        EXPECT_EQ(CDBTool::Run({}), c.accepted ? 2 : int(CDBTool::NotStarted)) << c.name.toStdString();
    }
}

} // namespace
