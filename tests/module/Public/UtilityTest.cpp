#include "module/Public/Utility.h"
#include "platform/DOD/DOD.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <unistd.h>

using namespace Dizid;
using DizidTest::CTempDir;
using DizidTest::PathExists;
using DizidTest::WriteWholeFile;

TEST(Utility, CurExeDirIsExecutableFolderWithSeparatorFromEveryThread)
{
    char path[260];
    ASSERT_EQ(DOD_GetCurExePath(path, sizeof path), 0);
    const std::string exePath(path);
    const std::string expected = exePath.substr(0, exePath.rfind('/') + 1);

    std::vector<const std::string*> seen(4, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &GetCurExeDir(); });
    for (std::thread& t : threads)
        t.join();
    for (const std::string* dir : seen)
    {
        ASSERT_EQ(dir, &GetCurExeDir());
        EXPECT_EQ(*dir, expected);
    }
}

TEST(Utility, MakeFullPathDirCreatesFoldersUpToLastSeparator)
{
    CTempDir dir;
    MakeFullPathDir((dir / "a/b/c").c_str());
    EXPECT_TRUE(PathExists(dir / "a/b"));
    EXPECT_FALSE(PathExists(dir / "a/b/c"));

    MakeFullPathDir((dir / "a/b/c/").c_str());
    EXPECT_TRUE(PathExists(dir / "a/b/c"));

    MakeFullPathDir((dir / "x\\y\\").c_str());
    EXPECT_TRUE(PathExists(dir / "x/y"));

    const std::string tooLong = dir / (std::string(300, 'l') + "/");
    MakeFullPathDir(tooLong.c_str());
    EXPECT_FALSE(PathExists(tooLong));
    MakeFullPathDir(nullptr);
}

TEST(Utility, DeleteDirRemovesFileOrWholeTree)
{
    CTempDir dir;
    ASSERT_TRUE(WriteWholeFile(dir / "plain.txt", "x"));
    EXPECT_TRUE(DeleteDir((dir / "plain.txt").c_str()));
    EXPECT_FALSE(PathExists(dir / "plain.txt"));

    MakeFullPathDir((dir / "tree/sub/deeper/").c_str());
    ASSERT_TRUE(WriteWholeFile(dir / "tree/one", "1"));
    ASSERT_TRUE(WriteWholeFile(dir / "tree/sub/deeper/two", "2"));
    EXPECT_TRUE(DeleteDir((dir / "tree").c_str()));
    EXPECT_FALSE(PathExists(dir / "tree"));

    EXPECT_FALSE(DeleteDir((dir / "missing").c_str()));
    EXPECT_FALSE(DeleteDir(nullptr));
}

// A link inside (or as) the tree is removed itself; what it points to stays.
TEST(Utility, DeleteDirNeverFollowsLinks)
{
    CTempDir dir;
    MakeFullPathDir((dir / "outside/").c_str());
    ASSERT_TRUE(WriteWholeFile(dir / "outside/keep", "keep"));
    MakeFullPathDir((dir / "tree/").c_str());
    ASSERT_EQ(::symlink((dir / "outside").c_str(), (dir / "tree/link").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "outside").c_str(), (dir / "toplink").c_str()), 0);

    EXPECT_TRUE(DeleteDir((dir / "tree").c_str()));
    EXPECT_TRUE(DeleteDir((dir / "toplink").c_str()));
    EXPECT_FALSE(PathExists(dir / "tree"));
    EXPECT_FALSE(PathExists(dir / "toplink"));
    EXPECT_TRUE(PathExists(dir / "outside/keep"));
}

TEST(Utility, IsStrTimeValidAcceptsOnlyTimesOfDay)
{
    const struct
    {
        const char* text;
        bool valid;
    } cases[] = {
        {"7:5:9", true},        {"23:59:59", true},  {"00:00:00", true},   {"24:00:00", false},
        {"12:60:00", false},    {"12:00:60", false}, {"1a:00:00", false},  {"12:00", false},
        {"12:00:00:00", false}, {"::", false},       {"012:00:00", false}, {"", false},
        {"12:00:0", true},      {" 1:00:00", false}, {"12:00:00 ", false}, {"-1:00:00", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsStrTimeValid(c.text), c.valid) << "'" << c.text << "'";
    EXPECT_FALSE(IsStrTimeValid(nullptr));
}

TEST(Utility, CheckIPStrConvertsDottedAddresses)
{
    const struct
    {
        const char* text;
        bool valid;
        unsigned long address;
    } cases[] = {
        {"10.0.0.1", true, 167772161UL},
        {"", true, 0},
        {"255.255.255.255", true, 4294967295UL},
        {" 1 . 2 . 3 . 4 ", true, 0x01020304UL},
        {"192.168.1.256", false, 0},
        {"1.2.3", false, 0},
        {"1.2.3.4.5", false, 0},
        {"1..2.3", false, 0}, // a missing number is not read as 0
        {"1 2.3.4.5", false, 0},
        {"a.b.c.d", false, 0},
        {"-1.2.3.4", false, 0},
        {"99999999999999999999.1.1.1", false, 0}, // no overflow on long digit runs
    };
    for (const auto& c : cases)
    {
        std::string text = c.text;
        unsigned long address = 12345;
        EXPECT_EQ(checkIPStr(&text[0], &address), c.valid) << "'" << c.text << "'";
        EXPECT_EQ(address, c.address) << "'" << c.text << "'";
    }
}

TEST(Utility, GetAddressByNameGivesLoopbackTexts)
{
    EXPECT_EQ(GetAddressByName("127.0.0.1"), std::vector<std::string>{"127.0.0.1"});
    EXPECT_EQ(GetAddressByName("::1"), std::vector<std::string>{"0000:0000:0000:0000:0000:0000:0000:0001"});
    EXPECT_TRUE(GetAddressByName("").empty());

    const std::vector<std::string> local = GetAddressByName("localhost");
    ASSERT_FALSE(local.empty());
    for (const std::string& text : local)
        EXPECT_TRUE(text.rfind("127.", 0) == 0 || text == "0000:0000:0000:0000:0000:0000:0000:0001") << text;
}

TEST(Utility, PagefileUsageIsZeroHere)
{
    EXPECT_EQ(GetProcessPagefileUsage(), 0u);
}

// A device's name is cut at its field and loses the control characters that would break lines.
TEST(Utility, DeviceFieldTextKeepsTheFieldWithoutControlCharacters)
{
    struct
    {
        const char* field;
        std::size_t size;
        std::string expected;
    } cases[] = {
        {"Gate", 32, "Gate"},
        {"Gate\r\nYard\x7F\tEnd", 32, "GateYardEnd"},
        {"ABCDEFGH", 4, "ABCD"},                              // a full field has no terminating zero
        {"<img src=/dev/zero>", 32, "<img src=/dev/zero>"},   // markup stays text; the UI shows it plainly
        {"\xD6\xD0\xCE\xC4", 32, "\xE4\xB8\xAD\xE6\x96\x87"}, // GBK, kept as UTF-8
        // A UTF-8 name loses what the user interface's filter drops: C1 controls, bidirectional
        // overrides, separators, soft hyphens and tag characters.
        {"cam\xE2\x80\xAE"
         "1gpj\xC2\x85.exe",
         32, "cam1gpj.exe"},
        {"a\xE2\x80\xA8"
         "b\xC2\xAD"
         "c\xF3\xA0\x81\x81"
         "d",
         32, "abcd"},
        {"", 32, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeviceFieldText(c.field, c.size), c.expected) << c.field;
}

// A name that is not valid UTF-8 is decoded before it is filtered: a stray byte (shown as U+FFFD)
// leaves no bidirectional mark, C1 control or invisible filler in, nor does a GBK run beside them.
TEST(Utility, DeviceFieldTextFiltersNamesThatAreNotValidUtf8)
{
    const std::string replacement = "\xEF\xBF\xBD";
    const struct
    {
        std::string field;
        std::string expected;
    } cases[] = {
        {"\xFF"
         "ab\xE2\x80\xAE"
         "cd\xC2\x9B",
         replacement + "abcd"},
        {"\xFF\xE2\x80\xAE"
         "x",
         replacement + "x"}, // the stray byte and the override in one run
        {"\xD6\xD0"
         "a\xE2\x80\xAE"
         "b\xC2\x85"
         "c\xCE\xC4",
         "\xE4\xB8\xAD"
         "abc\xE6\x96\x87"}, // GBK beside an override and a C1 control
        {"\xFF\xFF"
         "z",
         replacement + replacement + "z"}, // one replacement a byte
        // The fillers, the vowel separator, annotation marks and variation selectors, with a stray byte.
        {"\x80"
         "h\xE3\x85\xA4"
         "i\xE1\x85\x9F"
         "j\xEF\xBE\xA0"
         "k\xE1\xA0\x8E"
         "l\xEF\xBF\xB9\xEF\xBF\xBB"
         "m\xEF\xB8\x8F"
         "n\xF3\xA0\x84\x80"
         "o",
         replacement + "hijklmno"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeviceFieldText(c.field.data(), c.field.size()), c.expected) << c.field;
    // Valid UTF-8 loses the same characters.
    const std::string valid = "p\xE3\x85\xA4q\xEF\xB8\x8Fr\xF3\xA0\x87\xAF";
    EXPECT_EQ(DeviceFieldText(valid.data(), valid.size()), "pqr");
}
