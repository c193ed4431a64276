#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Public/ErrorMgr.h"
#include "module/Public/Singleton.h"
#include "support/TestDatabase.h"

using namespace Dizid;
using DizidTest::CTempDir;
using DizidTest::CTestDatabase;
using DizidTest::PathExists;
using DizidTest::WriteWholeFile;

namespace
{

const uint64_t kClipFailed =
    CErrorMgr::CreateErrorCode(CErrorMgr::MainInfoModel, CErrorMgr::SubOwn, CFileMgr::s_nDeleteClipFailed);
const uint64_t kSnapshotFailed = CErrorMgr::CreateErrorCode(CErrorMgr::MainInfoModel, CErrorMgr::SubOwn,
                                                            CFileMgr::s_nDeleteSnapshotFailed);
const time_t kTen = 1700000000; // some day at "10:00"

// Video and capture folders of the settings inside a temporary folder, with a
// folder outside them.
class FileMgr : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* folder : {"video", "capture", "outside", "video-other"})
            std::filesystem::create_directory(m_root / folder);
        CSystemCfgMgr* settings = CSingleton<CSystemCfgMgr>::Instance();
        settings->InitSystemMgr();
        settings->GetSystemCfg()->SetVideoFile(m_root / "video/");
        settings->GetSystemCfg()->SetCaptureFile(m_root / "capture");
    }
    void TearDown() override { CSingleton<CSystemCfgMgr>::Instance()->UninitSystemMgr(); }

    std::string File(const std::string& relative)
    {
        std::string path = m_root / relative;
        WriteWholeFile(path, "media");
        return path;
    }
    // The picture named as the recorder names it: the clip's own name with ".jpg".
    tagClipFileData Clip(const std::string& path, time_t start = kTen, time_t stop = kTen + 1800)
    {
        const std::string name = std::filesystem::path(path).stem().string() + ".jpg";
        return ClipWithPicture(path, name, start, stop);
    }
    tagClipFileData ClipWithPicture(const std::string& path, const std::string& picture, time_t start = kTen,
                                    time_t stop = kTen + 1800)
    {
        return m_files.AddClipFile(1, 2, tagClipFileData::FileTypes(0), start, "name", picture, path, start,
                                   stop, 5);
    }
    tagSnapshotFileData Snapshot(const std::string& path)
    {
        return m_files.AddSnapshotFile(1, 2, kTen, "name", path, 5);
    }
    bool HasClip(uint32_t lsh)
    {
        tagClipFileData clip;
        return m_files.FindClipFileByLSH(clip, lsh);
    }

    CTestDatabase m_db;
    CTempDir m_root;
    CFileMgr m_files;
};

} // namespace

// A clip goes with its file and the ".jpg" thumbnail of its ".mp4"; a file already
// gone counts as deleted; an unknown key is no error.
TEST_F(FileMgr, DeleteClipWithFileAndThumbnail)
{
    EXPECT_TRUE(m_files.DelClipFile(12345, true));

    tagClipFileData clip = Clip(File("video/rec.mp4"));
    std::string thumbnail = File("video/rec.jpg");
    ASSERT_NE(clip.LSH, INVALID_LSH);
    ASSERT_TRUE(m_files.DelClipFile(clip.LSH, true));
    EXPECT_FALSE(PathExists(m_root / "video/rec.mp4"));
    EXPECT_FALSE(PathExists(thumbnail));
    EXPECT_FALSE(HasClip(clip.LSH));

    tagClipFileData gone = Clip(m_root / "video/gone.mp4");
    thumbnail = File("video/gone.jpg");
    ASSERT_TRUE(m_files.DelClipFile(gone.LSH, true));
    EXPECT_FALSE(PathExists(thumbnail));
    EXPECT_FALSE(HasClip(gone.LSH));

    // Only an ".mp4" has a thumbnail.
    tagClipFileData other = Clip(File("video/rec.avi"));
    thumbnail = File("video/rec.jpg");
    ASSERT_TRUE(m_files.DelClipFile(other.LSH, true));
    EXPECT_TRUE(PathExists(thumbnail));

    // The picture the catalogue names goes, not the one named like the clip (another clip's
    // when the clip's name was taken as its recording ended); a clip without one deletes none.
    tagClipFileData renamed = ClipWithPicture(File("video/door.mp4"), "door_1.jpg");
    const std::string own = File("video/door_1.jpg");
    const std::string others = File("video/door.jpg");
    ASSERT_TRUE(m_files.DelClipFile(renamed.LSH, true));
    EXPECT_FALSE(PathExists(own));
    EXPECT_TRUE(PathExists(others));
    tagClipFileData none = ClipWithPicture(File("video/lobby.mp4"), "");
    const std::string lobby = File("video/lobby.jpg");
    ASSERT_TRUE(m_files.DelClipFile(none.LSH, true));
    EXPECT_TRUE(PathExists(lobby));
    tagClipFileData byPath = ClipWithPicture(File("video/yard.mp4"), "yard_2.jpg");
    const std::string yard = File("video/yard_2.jpg");
    const std::string yardOther = File("video/yard.jpg");
    ASSERT_TRUE(m_files.DelClipFileByPath(GetText(byPath.FilePath), true));
    EXPECT_FALSE(PathExists(yard));
    EXPECT_TRUE(PathExists(yardOther));

    // Without deleteFile only the row goes.
    tagClipFileData kept = Clip(File("video/kept.mp4"));
    ASSERT_TRUE(m_files.DelClipFile(kept.LSH, false));
    EXPECT_TRUE(PathExists(m_root / "video/kept.mp4"));
    EXPECT_FALSE(HasClip(kept.LSH));
}

// A file that stays keeps its row, clip or picture, and sets the catalogue's error code.
TEST_F(FileMgr, FilesThatStay)
{
    // A folder named like the media file: unlink fails for every user.
    std::filesystem::create_directories(m_root / "video/stuck.mp4/inner");
    tagClipFileData clip = Clip(m_root / "video/stuck.mp4");
    EXPECT_FALSE(m_files.DelClipFile(clip.LSH, true));
    EXPECT_TRUE(HasClip(clip.LSH));
    EXPECT_EQ(m_files.GetLastErrorCode(), kClipFailed);

    std::filesystem::create_directories(m_root / "capture/stuck.jpg/inner");
    tagSnapshotFileData picture = Snapshot(m_root / "capture/stuck.jpg");
    EXPECT_FALSE(m_files.DelSnapshotFile(picture.LSH, true));
    tagSnapshotFileData read;
    EXPECT_TRUE(m_files.FindSnapshotFileByLSH(read, picture.LSH));
    EXPECT_EQ(m_files.GetLastErrorCode(), kSnapshotFailed);

    tagSnapshotFileData fine = Snapshot(File("capture/fine.jpg"));
    EXPECT_TRUE(m_files.DelSnapshotFile(fine.LSH, true));
    EXPECT_FALSE(PathExists(m_root / "capture/fine.jpg"));
}

// Catalogued paths outside the video and capture folders are never deleted, however
// they are written; a link inside is removed itself, never what it points to.
TEST_F(FileMgr, OnlyInsideTheMediaFolders)
{
    std::string outside = File("outside/victim.mp4");
    std::string outsideThumbnail = File("outside/victim.jpg");
    std::filesystem::create_directory_symlink(m_root / "outside", m_root / "video/linked");
    const std::string paths[] = {
        outside,
        m_root / "video/../outside/victim.mp4",
        m_root / "video/linked/victim.mp4",
        "outside/victim.mp4",
        File("video-other/victim.mp4"),
    };
    for (const std::string& path : paths)
    {
        tagClipFileData clip = Clip(path);
        EXPECT_FALSE(m_files.DelClipFile(clip.LSH, true)) << path;
        EXPECT_TRUE(HasClip(clip.LSH)) << path;
        EXPECT_EQ(m_files.GetLastErrorCode(), kClipFailed);
        EXPECT_FALSE(m_files.DelClipFileByPath(path, true)) << path;
        tagSnapshotFileData picture = Snapshot(path);
        EXPECT_FALSE(m_files.DelSnapshotFile(picture.LSH, true)) << path;
        EXPECT_TRUE(PathExists(outside)) << path;
        EXPECT_TRUE(PathExists(outsideThumbnail)) << path;
    }

    std::filesystem::create_symlink(outside, m_root / "capture/link.jpg");
    tagSnapshotFileData link = Snapshot(m_root / "capture/link.jpg");
    EXPECT_TRUE(m_files.DelSnapshotFile(link.LSH, true));
    EXPECT_FALSE(PathExists(m_root / "capture/link.jpg"));
    EXPECT_TRUE(PathExists(outside));
}

// A catalogued file already gone counts as deleted wherever it lay: a clip or picture kept
// in an earlier media folder, or one outside them, leaves the browser; nothing there is touched.
TEST_F(FileMgr, GoneOutsideTheMediaFolders)
{
    const std::string thumbnail = File("outside/old.jpg");
    const std::string paths[] = {
        m_root / "outside/old.mp4",
        m_root / "earlier-media/old.mp4",
        m_root / "video/../outside/old.mp4",
    };
    for (const std::string& path : paths)
    {
        tagClipFileData clip = Clip(path);
        EXPECT_TRUE(m_files.DelClipFile(clip.LSH, true)) << path;
        EXPECT_FALSE(HasClip(clip.LSH)) << path;
        Clip(path);
        EXPECT_TRUE(m_files.DelClipFileByPath(path, true)) << path;
        tagSnapshotFileData picture = Snapshot(path);
        EXPECT_TRUE(m_files.DelSnapshotFile(picture.LSH, true)) << path;
        tagSnapshotFileData read;
        EXPECT_FALSE(m_files.FindSnapshotFileByLSH(read, picture.LSH)) << path;
        EXPECT_TRUE(PathExists(thumbnail)) << path;
    }

    // A dangling link outside is still something there: it stays, and so does its row.
    std::filesystem::create_symlink(m_root / "nowhere", m_root / "outside/dangling.mp4");
    tagClipFileData link = Clip(m_root / "outside/dangling.mp4");
    EXPECT_FALSE(m_files.DelClipFile(link.LSH, true));
    EXPECT_TRUE(HasClip(link.LSH));
    EXPECT_TRUE(std::filesystem::is_symlink(m_root / "outside/dangling.mp4"));
}

// Deleting by path removes every row of that path first.
TEST_F(FileMgr, DeleteByPath)
{
    EXPECT_FALSE(m_files.DelClipFileByPath("", true));
    std::string path = File("video/twice.mp4");
    tagClipFileData first = Clip(path);
    tagClipFileData second = Clip(path);
    ASSERT_TRUE(m_files.DelClipFileByPath(path, false));
    EXPECT_FALSE(HasClip(first.LSH));
    EXPECT_FALSE(HasClip(second.LSH));
    EXPECT_TRUE(PathExists(path));

    tagClipFileData third = Clip(path);
    std::string thumbnail = File("video/twice.jpg");
    ASSERT_TRUE(m_files.DelClipFileByPath(path, true));
    EXPECT_FALSE(HasClip(third.LSH));
    EXPECT_FALSE(PathExists(path));
    EXPECT_FALSE(PathExists(thumbnail));
}

// One camera's search looks at the recorded span, the several-camera search at the
// creation time.
TEST_F(FileMgr, Searches)
{
    Clip(m_root / "video/a.mp4", kTen, kTen + 1800);
    Snapshot(m_root / "capture/a.jpg");
    std::vector<tagClipFileData> clips(3);
    m_files.FindClipFilesByStream(clips, kTen + 1200, kTen + 3600, 2);
    EXPECT_EQ(clips.size(), 1u);
    m_files.FindClipFilesByStreams(clips, kTen + 1200, kTen + 3600, {2});
    EXPECT_TRUE(clips.empty());
    m_files.FindClipFilesByStreams(clips, kTen - 10, kTen + 10, {9, 2});
    EXPECT_EQ(clips.size(), 1u);
    m_files.FindClipFilesByStreams(clips, kTen - 10, kTen + 10, {});
    EXPECT_TRUE(clips.empty());

    std::vector<tagSnapshotFileData> pictures;
    m_files.FindSnapshotFilesByStream(pictures, kTen - 10, kTen + 10, 2);
    EXPECT_EQ(pictures.size(), 1u);
    m_files.FindSnapshotFilesByStreams(pictures, kTen - 10, kTen + 10, {});
    EXPECT_TRUE(pictures.empty());
}
