// The picture search and the picture cache against a scripted device.
#include "AnswerRecords.h"
#include "FakeSearchSdk.h"

#include "module/Playback/PlaybackError.h"
#include "module/Playback/PlaybackPicture.h"
#include "module/Playback/Private/CacheFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Dizid;
using namespace DizidTest;

namespace
{
constexpr long kBegin = 1700000000;

class PictureSearchTest : public ::testing::Test
{
protected:
    PictureSearchTest() : m_pictures(m_root.Path())
    {
        m_pictures.SetFindTiming(m_clock.Timing(std::chrono::seconds(5)));
        m_pictures.SetParams(5, 2);
    }

    static tagFakeSearch Pictures(long start, int n, unsigned int size = 100)
    {
        tagFakeSearch search;
        for (int i = 0; i < n; ++i)
            search.Found(PictureAnswer("pic" + std::to_string(i), start + i, size));
        return search;
    }

    CTempDir m_root;
    CFakeSearchSdk m_fake;
    tagFakeClock m_clock;
    CPlaybackPicture m_pictures;
    std::vector<CPictureFile*> m_found;
};
} // namespace

// The cache lives under the given root, per log-in and channel.
TEST_F(PictureSearchTest, CacheFolderIsPerLoginAndChannel)
{
    EXPECT_EQ(m_pictures.CacheDir(), m_root.Path() + "/PictureCache/5_2/");
    const std::string root = CPlaybackPicture::DefaultCacheRoot();
    EXPECT_EQ(root.back(), '/');
    EXPECT_NE(root.find("Dizid"), std::string::npos) << root;
}

// A full pass goes on one second after the last picture; every picture is listed with type 255.
TEST_F(PictureSearchTest, FullPassContinuesOneSecondOn)
{
    m_fake.AddSearch(Pictures(kBegin, DEZ_MAX_RESULTS_PER_SEARCH));
    m_fake.AddSearch(Pictures(kBegin + 5000, 2));
    ASSERT_TRUE(m_pictures.FindPicFiles(m_found, kBegin, kBegin + 9000, 1, "CARD-9"));
    ASSERT_EQ(m_found.size(), DEZ_MAX_RESULTS_PER_SEARCH + 2u);
    EXPECT_EQ(m_found[0]->m_nType, 255);
    EXPECT_EQ(m_found[0]->m_tTime, kBegin);
    const auto first = m_fake.ConditionAt<tagDEZ_FIND_PICTURE_PARAM>(0);
    EXPECT_EQ(first.size, 140u);
    EXPECT_EQ(first.channel, 2u);
    EXPECT_EQ(first.pictureType, 1);
    EXPECT_EQ(first.needCard, 1);
    EXPECT_STREQ(first.cardNumber, "CARD-9");
    EXPECT_EQ(FromDezTime(m_fake.ConditionAt<tagDEZ_FIND_PICTURE_PARAM>(1).start),
              kBegin + DEZ_MAX_RESULTS_PER_SEARCH);
}

// begin == end is searched; begin after end, a negative begin or no parameters are refused
// (Refused).
TEST_F(PictureSearchTest, RefusedRanges)
{
    m_fake.AddSearch(Pictures(kBegin, 1));
    EXPECT_TRUE(m_pictures.FindPicFiles(m_found, kBegin, kBegin, 255, ""));
    EXPECT_FALSE(m_pictures.FindPicFiles(m_found, kBegin + 1, kBegin, 255, ""));
    EXPECT_EQ(m_pictures.GetLastErrorCode(), PlaybackError::Own(PlaybackError::Refused));
    EXPECT_FALSE(m_pictures.FindPicFiles(m_found, -1, kBegin, 255, ""));
    CPlaybackPicture unset(m_root.Path());
    EXPECT_FALSE(unset.FindPicFiles(m_found, kBegin, kBegin + 1, 255, ""));
    EXPECT_EQ(unset.GetLastErrorCode(), PlaybackError::Own(PlaybackError::Refused));
    EXPECT_EQ(m_fake.opens, 1);
}

// Cancelling ends the search with 22; the pictures of earlier passes are kept and returned.
TEST_F(PictureSearchTest, CancelKeepsEarlierPasses)
{
    m_fake.AddSearch(Pictures(kBegin, DEZ_MAX_RESULTS_PER_SEARCH));
    tagFakeSearch second = Pictures(kBegin + 5000, 2);
    second.busyForever = true;
    m_fake.AddSearch(second);
    m_fake.onNext = [this]
    {
        if (m_fake.opens == 2 && m_fake.nexts > DEZ_MAX_RESULTS_PER_SEARCH + 5)
            m_pictures.m_bCancel = true;
    };
    EXPECT_FALSE(m_pictures.FindPicFiles(m_found, kBegin, kBegin + 9000, 255, ""));
    EXPECT_EQ(m_pictures.GetLastErrorCode(), PlaybackError::Own(PlaybackError::Cancelled));
    EXPECT_EQ(m_found.size(), DEZ_MAX_RESULTS_PER_SEARCH + 2u);
}

// A picture is fetched once and then served from the cache; only the bytes the device gave are
// written, into a buffer of the listed size.
TEST_F(PictureSearchTest, FetchOnceWritingTheReturnedBytes)
{
    m_fake.AddSearch(Pictures(kBegin, 2, 1000));
    ASSERT_TRUE(m_pictures.FindPicFiles(m_found, kBegin, kBegin + 60, 255, ""));
    m_fake.pictureBytes.assign(10, 'J');
    std::string path;
    ASSERT_TRUE(m_pictures.GetFilePath(path, 1));
    EXPECT_EQ(m_fake.pictureNames, std::vector<std::string>{"pic1"});
    EXPECT_EQ(m_fake.pictureBuffers, std::vector<unsigned int>{1000});
    EXPECT_EQ(ReadWholeFile(path), std::string(10, 'J'));
    EXPECT_EQ(path.rfind(m_pictures.CacheDir(), 0), 0u);
    std::string again;
    ASSERT_TRUE(m_pictures.GetFilePath(again, 1));
    EXPECT_EQ(again, path);
    EXPECT_EQ(m_fake.pictureNames.size(), 1u);

    EXPECT_FALSE(m_pictures.GetFilePath(path, 2));
    EXPECT_EQ(m_pictures.GetLastErrorCode(), PlaybackError::Own(PlaybackError::Refused));
    m_fake.pictureBytes.assign(2000, 'X');
    EXPECT_FALSE(m_pictures.GetFilePath(path, 0));
    EXPECT_EQ(m_pictures.GetLastErrorCode(), PlaybackError::Sdk(m_fake.failError));
}

// A device's picture name with "../" (or a path, or nothing usable) still lands in the cache folder,
// and a huge listed size asks for no more than the cap.
TEST_F(PictureSearchTest, DeviceNamesStayInTheCache)
{
    m_fake.AddSearch(tagFakeSearch()
                         .Found(PictureAnswer("../../escape", kBegin, 4000000000u))
                         .Found(PictureAnswer("/etc/passwd", kBegin + 1, 10))
                         .Found(PictureAnswer("..", kBegin + 2, 10)));
    ASSERT_TRUE(m_pictures.FindPicFiles(m_found, kBegin, kBegin + 60, 255, ""));
    m_fake.pictureBytes.assign(10, 'J');
    for (unsigned long i = 0; i < 3; ++i)
    {
        std::string path;
        ASSERT_TRUE(m_pictures.GetFilePath(path, i)) << i;
        EXPECT_EQ(std::filesystem::path(path).parent_path().string() + "/", m_pictures.CacheDir()) << path;
        EXPECT_TRUE(PathExists(path));
    }
    EXPECT_EQ(m_fake.pictureBuffers[0], CPlaybackPicture::kMaxPictureBytes);
    EXPECT_FALSE(PathExists(m_root / "escape.jpg"));
    EXPECT_FALSE(PathExists(m_root / "PictureCache/escape.jpg"));

    EXPECT_EQ(SafeBaseName("../../escape"), "escape");
    EXPECT_EQ(SafeBaseName("a\\b\\..\\c d"), "c_d");
    EXPECT_EQ(SafeBaseName(".."), "picture");
    EXPECT_EQ(SafeBaseName("...hidden"), "hidden");
    EXPECT_FALSE(IsDirectlyInside(m_pictures.CacheDir(), m_pictures.CacheDir() + "../x.jpg"));
    EXPECT_TRUE(IsDirectlyInside(m_pictures.CacheDir(), m_pictures.CacheDir() + "x.jpg"));
}

// SetParams with another channel deletes the previous cache folder before switching.
TEST_F(PictureSearchTest, SetParamsDropsTheOldCache)
{
    m_fake.AddSearch(Pictures(kBegin, 1));
    ASSERT_TRUE(m_pictures.FindPicFiles(m_found, kBegin, kBegin + 60, 255, ""));
    m_fake.pictureBytes.assign(10, 'J');
    std::string path;
    ASSERT_TRUE(m_pictures.GetFilePath(path, 0));
    const std::string oldFolder = m_pictures.CacheDir();
    m_pictures.SetParams(5, 3);
    EXPECT_FALSE(PathExists(oldFolder));
    EXPECT_EQ(m_pictures.CacheDir(), m_root.Path() + "/PictureCache/5_3/");
    EXPECT_FALSE(m_pictures.GetFilePath(path, 0)) << "the list went with the old setting";
}
