// The database tool as the client runs it: a separate program, judged by its exit code
// and by the files it leaves.
#include "tools/dbtool/ArchiveMaker.h"

#include "DbArchive.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>

extern char** environ;

namespace
{

using DizidTest::CTempDir;
using DizidTest::PathExists;

int RunTool(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), DIZID_DBTOOL_BINARY);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::size_t CountEntries(const std::string& folder)
{
    std::size_t count = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(folder);
         it != std::filesystem::recursive_directory_iterator(); ++it)
        ++count;
    return count;
}

TEST(DbArchiveNames, OnlyNamesInsideTheFolderPass)
{
    const struct
    {
        const char* name;
        bool safe;
    } cases[] = {
        {"ZozAzo.db", true}, {"sub/ZozAzo.db", true},
        {"sub/", true},      {"a..b.db", true},
        {"../x", false},     {"sub/../../x", false},
        {"..", false},       {"/etc/passwd", false},
        {"./x", false},      {"sub//x", false},
        {"..\\x", false},    {"C:x", false},
        {"x\n.db", false},   {"", false},
        {"sub/..", false},   {"sub/./x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DbTool::IsSafeEntryName(c.name), c.safe) << c.name;
}

TEST(DbTool, ArchiveRoundTripKeepsTheBytesAndMakesOwnerOnlyFiles)
{
    CTempDir dir;
    const std::string content(200000, 'q');
    ASSERT_TRUE(DizidTest::WriteWholeFile(dir / "ZozAzo.db", content));
    ASSERT_EQ(RunTool({"-compress", dir / "ZozAzo.db", dir / "out.zip"}), 1);
    ASSERT_EQ(RunTool({"-decompress", dir / "out.zip", dir / "unpacked"}), 1);
    EXPECT_EQ(DizidTest::ReadWholeFile(dir / "unpacked/ZozAzo.db"), content);
    struct stat st;
    ASSERT_EQ(stat((dir / "unpacked").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(stat((dir / "unpacked/ZozAzo.db").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Unpacking never goes into a folder that exists already.
    EXPECT_EQ(RunTool({"-decompress", dir / "out.zip", dir / "unpacked"}), 5);
}

TEST(DbTool, FoldersInsideAnArchiveUnpackOwnerOnly)
{
    CTempDir dir;
    ASSERT_TRUE(DizidTest::MakeArchive(
        dir / "in.zip", {{"maintain/", ""}, {"maintain/ZozAzo.db", "db"}, {"deep/er/x.db", "x"}}));
    ASSERT_EQ(RunTool({"-decompress", dir / "in.zip", dir / "unpacked"}), 1);
    std::size_t seen = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir / "unpacked"))
    {
        struct stat st;
        ASSERT_EQ(lstat(entry.path().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 077, 0u) << entry.path();
        ++seen;
    }
    EXPECT_EQ(seen, 5u);
}

TEST(DbTool, HostileArchivesAreRefusedAndWriteNothing)
{
    const struct
    {
        const char* what;
        std::vector<DizidTest::tagArchiveEntry> entries;
        std::vector<std::string> options;
    } cases[] = {
        {"climbing name", {{"ok.db", "fine"}, {"../x", "evil"}}, {}},
        {"climbing later", {{"sub/../../x", "evil"}}, {}},
        {"absolute name", {{"ok.db", "fine"}, {"/tmp/dizid-dbtool-absolute-x", "evil"}}, {}},
        {"link", {{"link.db", "/etc/passwd", true}}, {}},
        {"backslash name", {{"..\\x", "evil"}}, {}},
        {"oversized entry", {{"big.db", std::string(4096, 'b')}}, {"-max-entry=1024"}},
    };
    for (const auto& c : cases)
    {
        CTempDir dir;
        ASSERT_TRUE(DizidTest::MakeArchive(dir / "in.zip", c.entries)) << c.what;
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), {"-decompress", dir / "in.zip", dir / "work/files"});
        std::filesystem::create_directory(dir / "work");
        EXPECT_EQ(RunTool(arguments), 6) << c.what;
        EXPECT_EQ(CountEntries(dir / "work"), 0u) << c.what;
        EXPECT_FALSE(PathExists(dir / "x")) << c.what;
        EXPECT_FALSE(PathExists("/tmp/dizid-dbtool-absolute-x")) << c.what;
    }
}

TEST(DbTool, UpdateMovesDataOfAnOlderDatabaseAndRefusesANewerOne)
{
    CTempDir dir;
    DizidTest::BuildDatabase(dir / "old.db");
    DizidTest::RunSql(dir / "old.db",
                      "UPDATE TCfg_SystemParam SET DatabaseVersion = 100010000 WHERE ConfigType = 0;"
                      "INSERT INTO TInfo_Group(Name) VALUES('kept group');");
    DizidTest::BuildDatabase(dir / "new.db");
    ASSERT_EQ(RunTool({"-update", "-level=1", dir / "old.db", dir / "new.db"}), 1);
    auto names = DizidTest::QueryColumn(dir / "new.db", "SELECT Name FROM TInfo_Group");
    EXPECT_NE(std::find(names.begin(), names.end(), "kept group"), names.end());
    EXPECT_EQ(DizidTest::QueryColumn(dir / "new.db",
                                     "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0"),
              std::vector<std::string>{"100020000"});

    const std::string before = DizidTest::DumpDatabase(dir / "old.db");
    EXPECT_EQ(RunTool({"-update", "-level=1", dir / "new.db", dir / "old.db"}), 4);
    EXPECT_EQ(DizidTest::DumpDatabase(dir / "old.db"), before);
}

TEST(DbTool, UnusableCommandsHaveTheirOwnExitCodes)
{
    CTempDir dir;
    const struct
    {
        std::vector<std::string> arguments;
        int code;
    } cases[] = {
        {{}, 2},
        {{"-update", "-level=x", "a", "b"}, 2},
        {{"-compress", "only-one"}, 2},
        {{"-from4k", dir / "old.mdb", dir / "new.db"}, 3},
        {{"-decompress", dir / "missing.zip", dir / "f"}, 5},
        {{"-update", "-level=1", dir / "missing.db", dir / "other.db"}, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunTool(c.arguments), c.code) << (c.arguments.empty() ? "" : c.arguments.front());
    EXPECT_FALSE(PathExists(dir / "new.db"));
    EXPECT_FALSE(PathExists(dir / "f"));
}

} // namespace
