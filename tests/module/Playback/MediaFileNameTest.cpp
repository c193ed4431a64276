// Names and places of media files built from what users typed.
#include "module/Playback/Private/MediaFileName.h"

#include "support/FileMode.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace Dizid;
using DizidTest::CTempDir;
using DizidTest::PathExists;

namespace
{
struct tagNameCase
{
    const char* typed;
    const char* safe;
};
} // namespace

// Separators, dots and stray bytes never reach a file name; readable UTF-8 names stay readable.
TEST(MediaFileName, NamePartsAreReducedToSafeCharacters)
{
    const tagNameCase cases[] = {
        {"Lobby-2", "Lobby-2"},
        {"../../etc/passwd", "______etc_passwd"},
        {"a/b\\c", "a_b_c"},
        {"..", "__"},
        {"door cam.1", "door_cam_1"},
        {"\xe5\xa4\xa7\xe9\x97\xa8", "\xe5\xa4\xa7\xe9\x97\xa8"}, // UTF-8 text
        {"\xb4\xf3\xc3\xc5", "____"},                             // not UTF-8
        {"tab\tnew\nline", "tab_new_line"},
        {"", ""},
    };
    for (const tagNameCase& each : cases)
        EXPECT_EQ(CMediaFileName::SafeNamePart(each.typed), each.safe) << each.typed;

    const std::string longName(200, 'x');
    EXPECT_EQ(CMediaFileName::SafeNamePart(longName).size(), CMediaFileName::s_nMaxPartBytes);
    // A cut never splits a character.
    std::string wide;
    for (int i = 0; i < 30; ++i)
        wide += "\xe5\xa4\xa7";
    EXPECT_EQ(CMediaFileName::SafeNamePart(wide).size(), 63u);
}

TEST(MediaFileName, PathsOutsideTheFolderAreRecognised)
{
    CTempDir root;
    std::filesystem::create_directories(root / "media/20240101");
    std::filesystem::create_directory(root / "other");
    std::filesystem::create_directory_symlink(root / "other", root / "media/link");
    const std::string media = root / "media/";
    EXPECT_TRUE(CMediaFileName::IsInsideFolder(media, root / "media/20240101/a.jpg"));
    EXPECT_TRUE(CMediaFileName::IsInsideFolder(root / "media", root / "media/a.jpg"));
    EXPECT_FALSE(CMediaFileName::IsInsideFolder(media, root / "media/../other/a.jpg"));
    EXPECT_FALSE(CMediaFileName::IsInsideFolder(media, root / "media/link/a.jpg"));
    EXPECT_FALSE(CMediaFileName::IsInsideFolder(media, root / "mediaX/a.jpg"));
    EXPECT_FALSE(CMediaFileName::IsInsideFolder(media, root / "media/20240101/.."));
    EXPECT_FALSE(CMediaFileName::IsInsideFolder("", root / "media/a.jpg"));
}

// A taken name gets a suffix; nothing already there is touched.
TEST(MediaFileName, StemsAreReservedWithoutReplacingAnything)
{
    DizidTest::CUmaskGuard umask;
    CTempDir dir;
    ASSERT_TRUE(DizidTest::WriteWholeFile(dir / "clip.jpg", "old picture"));
    const std::string stem = CMediaFileName::ReserveStem(dir / "clip", {".mp4", ".jpg"});
    EXPECT_EQ(stem, dir / "clip-1");
    EXPECT_TRUE(PathExists(dir / "clip-1.mp4"));
    EXPECT_TRUE(PathExists(dir / "clip-1.jpg"));
    EXPECT_EQ(DizidTest::PermissionsOf(dir / "clip-1.jpg"), 0600); // the operator's alone
    EXPECT_FALSE(PathExists(dir / "clip.mp4"));                    // given back when its picture was taken
    EXPECT_EQ(DizidTest::ReadWholeFile(dir / "clip.jpg"), "old picture");
    EXPECT_EQ(CMediaFileName::ReserveStem(dir / "clip", {".mp4", ".jpg"}), dir / "clip-2");
    EXPECT_EQ(CMediaFileName::ReserveStem(dir / "missing/clip", {".jpg"}), "");
}

TEST(MediaFileName, TokensDifferAndTimesHaveFixedTexts)
{
    std::set<std::string> tokens;
    for (int i = 0; i < 1000; ++i)
        tokens.insert(CMediaFileName::UniqueToken());
    EXPECT_EQ(tokens.size(), 1000u);
    EXPECT_EQ(tokens.begin()->find('_'), std::string::npos);
    EXPECT_EQ(CMediaFileName::DayText(-5), "00000000");
    EXPECT_EQ(CMediaFileName::TimeText(-5), "00000000000000");
    EXPECT_EQ(CMediaFileName::TimeText(1700000000).size(), 14u);
}

TEST(MediaFileName, DayFoldersAreMadeInsideTheirBase)
{
    DizidTest::CUmaskGuard umask;
    CTempDir root;
    EXPECT_EQ(CMediaFileName::MakeDayFolder(root.Path(), "20240102"), root / "20240102/");
    EXPECT_TRUE(std::filesystem::is_directory(root / "20240102"));
    EXPECT_EQ(DizidTest::PermissionsOf(root / "20240102"), 0700);
    EXPECT_EQ(CMediaFileName::MakeDayFolder(root.Path() + "/", "../x"), root / "___x/");
    EXPECT_EQ(CMediaFileName::MakeDayFolder("", "20240102"), "");
}
