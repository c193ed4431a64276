#include "platform/RecStore/RecStore.h"

#include "platform/StreamFormat/StreamDemuxer.h"
#include "support/GeneratedStream.h"

#include "support/FileMode.h"
#include "support/MediaProbe.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

using namespace StreamFormat;
using DizidTest::CTempDir;

namespace
{
constexpr std::int64_t kStartWallUs = 1700000000000000LL; // 2023-11-14
constexpr int kGop = 10;
constexpr int kFrames = 60;

const DizidTest::tagGeneratedStream& Source()
{
    static const DizidTest::tagGeneratedStream source =
        DizidTest::MakeGeneratedStream(kGop, kFrames, kStartWallUs);
    return source;
}

struct tagMessage
{
    unsigned int type;
    void* user;
    std::string path; // of a file record, or the text
    tagStoreFileRecord record;
};

// Every message of the stores, whichever thread delivers it.
class CMessageLog
{
public:
    static CMessageLog& Get()
    {
        static CMessageLog log;
        return log;
    }
    static int Callback(unsigned int type, char* data, unsigned int length, void* user)
    {
        tagMessage message{type, user, std::string(), {}};
        if (type == RECSTORE_MSG_FILE_CLOSED || type == RECSTORE_MSG_FILE_CREATED)
        {
            EXPECT_EQ(length, sizeof(tagStoreFileRecord));
            std::memcpy(&message.record, data, sizeof(message.record));
            message.path = data + 128; // where the closed file's path lies
        }
        else
        {
            EXPECT_EQ(std::strlen(data), length);
            message.path.assign(data, length);
        }
        std::lock_guard<std::mutex> lock(Get().m_mutex);
        Get().m_messages.push_back(message);
        return 1;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_messages.clear();
    }
    std::vector<tagMessage> Of(unsigned int type, void* user = nullptr, bool anyUser = true)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<tagMessage> found;
        for (const tagMessage& message : m_messages)
        {
            if (message.type == type && (anyUser || message.user == user))
                found.push_back(message);
        }
        return found;
    }

private:
    std::mutex m_mutex;
    std::vector<tagMessage> m_messages;
};

// A volume whose free space the test sets: each .mp4 file in the folder takes kFileCost.
struct tagFakeVolume
{
    static constexpr unsigned long long kFileCost = 40ull << 20;
    static constexpr unsigned long long kBase = 1ull << 40;
    std::atomic<unsigned long long> extraUsed{0};

    static bool Query(const char* folder, unsigned long long* freeBytes, void* user)
    {
        const auto* volume = static_cast<tagFakeVolume*>(user);
        unsigned long long used = volume->extraUsed.load();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        {
            if (entry.path().extension() == ".mp4")
                used += kFileCost;
        }
        *freeBytes = kBase - used;
        return true;
    }
};

std::vector<std::string> Mp4Files(const std::string& folder)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        if (entry.path().extension() == ".mp4")
            files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct tagFileContent
{
    int videoFrames = 0;
    int audioFrames = 0;
    bool startsWithKey = false;
    std::vector<std::int64_t> wallUs;
};

tagFileContent ReadFile(const std::string& path)
{
    tagFileContent content;
    CStreamDemuxer demuxer;
    EXPECT_TRUE(demuxer.OpenFile(path)) << path;
    tagDemuxedFrame frame;
    while (demuxer.Read(frame) == 1)
    {
        if (frame.kind == EMediaKind::Audio)
        {
            ++content.audioFrames;
            continue;
        }
        if (content.videoFrames++ == 0)
            content.startsWithKey = frame.key;
        content.wallUs.push_back(frame.wallUs);
    }
    return content;
}

template <typename Condition>
bool WaitFor(Condition condition)
{
    for (int i = 0; i < 400 && !condition(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

class RecStoreTest : public ::testing::Test
{
protected:
    void SetUp() override { CMessageLog::Get().Clear(); }
    void TearDown() override { DelRecStoreClass(&m_pStore); }

    std::string Folder() const { return m_dir / "video"; }

    // A store on the test folder; the recorder's own set-up, adjusted by tune.
    template <typename Tune>
    CRecStore* MakeStore(Tune tune)
    {
        EXPECT_TRUE(NewRecStoreClass(&m_pStore));
        tagStoreInfo info;
        info.nMaxRecordings = 64;
        info.byOverwrite = 1;
        info.pfnMessage = &CMessageLog::Callback;
        info.AddFolder(Folder().c_str());
        info.nFileSizeGiB = 1;
        info.nFreeSpaceMiB = 1024;
        info.byDayFolders = 1;
        info.nCheckIntervalMs = 20;
        info.pfnFreeSpace = &tagFakeVolume::Query;
        info.pSpaceUser = &m_volume;
        tune(info);
        EXPECT_TRUE(m_pStore->InitStore(&info));
        return m_pStore;
    }
    CRecStore* MakeStore()
    {
        return MakeStore([](tagStoreInfo&) {});
    }

    // A recording could start now (it is stopped again at once, writing nothing).
    bool CanStart()
    {
        if (!m_pStore->StartStore("probe", nullptr, nullptr))
            return false;
        return m_pStore->StopStore("probe", nullptr);
    }

    // Feeds the source in uneven chunks, the header first.
    void Feed(const std::string& key, std::size_t chunk = 1500, std::size_t from = 0,
              std::size_t to = std::string::npos)
    {
        const std::vector<std::uint8_t>& stream = Source().stream;
        to = std::min(to, stream.size());
        if (from == 0)
        {
            ASSERT_TRUE(m_pStore->InputStoreData(key.c_str(), RECSTORE_DATA_HEADER, stream.data(),
                                                 kStreamHeaderSize, nullptr));
            from = kStreamHeaderSize;
        }
        for (std::size_t at = from; at < to; at += chunk)
        {
            const auto length = static_cast<unsigned int>(std::min(chunk, to - at));
            m_pStore->InputStoreData(key.c_str(), 2, stream.data() + at, length, nullptr);
        }
    }

    void Record(const std::string& key, void* user)
    {
        ASSERT_TRUE(m_pStore->StartStore(key.c_str(), user, nullptr));
        Feed(key);
        ASSERT_TRUE(m_pStore->StopStore(key.c_str(), nullptr));
    }

    CTempDir m_dir;
    tagFakeVolume m_volume;
    CRecStore* m_pStore = nullptr;
};
} // namespace

// The recording is one .mp4 named by the store in a day folder, announced when
// made and when closed (path at byte 128), holding every frame from the first
// key frame with the frames' own time records.
TEST_F(RecStoreTest, RecordingBecomesAnMp4ThatKeepsTheFramesTimes)
{
    const DizidTest::CUmaskGuard usualMask;
    MakeStore();
    int user = 0;
    Record("192.168.1.64_8000_1_7_-1", &user);

    const auto created = CMessageLog::Get().Of(RECSTORE_MSG_FILE_CREATED, &user, false);
    const auto closed = CMessageLog::Get().Of(RECSTORE_MSG_FILE_CLOSED, &user, false);
    ASSERT_EQ(created.size(), 1u);
    ASSERT_EQ(closed.size(), 1u);
    const std::string path = closed[0].path;
    EXPECT_EQ(created[0].path, path);
    EXPECT_EQ(Mp4Files(Folder()), std::vector<std::string>{path});
    EXPECT_EQ(std::filesystem::path(path).filename().string().rfind("192.168.1.64_8000_1_7_-1_", 0), 0u)
        << path;
    EXPECT_EQ(closed[0].record.nCloseReason, static_cast<unsigned>(RECSTORE_CLOSE_STOPPED));
    EXPECT_EQ(closed[0].record.nVideoFrames, static_cast<unsigned>(kFrames));
    EXPECT_EQ(closed[0].record.ullFileSize, std::filesystem::file_size(path));
    EXPECT_EQ(DizidTest::PermissionsOf(path), 0600) << "recordings are the operator's";
    EXPECT_EQ(DizidTest::PermissionsOf(Folder()), 0700);
    EXPECT_NEAR(closed[0].record.llStartTimeUs, kStartWallUs, 20);
    EXPECT_STREQ(closed[0].record.szKey, "192.168.1.64_8000_1_7_-1");

    const tagFileContent content = ReadFile(path);
    EXPECT_EQ(content.videoFrames, kFrames);
    EXPECT_TRUE(content.startsWithKey);
    EXPECT_GT(content.audioFrames, 0);
    ASSERT_EQ(content.wallUs.size(), Source().videoWallUs.size());
    for (std::size_t i = 0; i < content.wallUs.size(); ++i)
        EXPECT_NEAR(content.wallUs[i], Source().videoWallUs[i], 1000) << i;
}

// Past the size limit the file ends at the next key frame and the next file
// begins with it: no frame lost, every file playable from its start.
TEST_F(RecStoreTest, FilesSplitAtTheNextKeyFramePastTheSizeLimit)
{
    MakeStore([](tagStoreInfo& info) { info.ullFileSizeBytes = 12000; });
    int user = 0;
    Record("split", &user);

    const auto closed = CMessageLog::Get().Of(RECSTORE_MSG_FILE_CLOSED, &user, false);
    ASSERT_GE(closed.size(), 3u);
    int frames = 0;
    for (std::size_t i = 0; i < closed.size(); ++i)
    {
        const tagFileContent content = ReadFile(closed[i].path);
        EXPECT_TRUE(content.startsWithKey) << i;
        EXPECT_EQ(content.videoFrames % kGop == 0 || i + 1 == closed.size(), true) << i;
        EXPECT_EQ(static_cast<unsigned>(content.videoFrames), closed[i].record.nVideoFrames);
        EXPECT_EQ(
            closed[i].record.nCloseReason,
            static_cast<unsigned>(i + 1 < closed.size() ? RECSTORE_CLOSE_SIZE : RECSTORE_CLOSE_STOPPED));
        frames += content.videoFrames;
    }
    EXPECT_EQ(frames, kFrames);
}

TEST_F(RecStoreTest, RecordingsOfDifferentKeysRunSideBySide)
{
    MakeStore();
    constexpr int kRecordings = 4;
    int users[kRecordings] = {};
    std::vector<std::thread> threads;
    for (int i = 0; i < kRecordings; ++i)
    {
        threads.emplace_back(
            [this, i, &users]
            {
                const std::string key = "camera_" + std::to_string(i);
                Record(key, &users[i]);
            });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < kRecordings; ++i)
    {
        const auto closed = CMessageLog::Get().Of(RECSTORE_MSG_FILE_CLOSED, &users[i], false);
        ASSERT_EQ(closed.size(), 1u) << i;
        EXPECT_EQ(ReadFile(closed[0].path).videoFrames, kFrames) << i;
    }
}

// Data before the first key frame are not written: a file always starts playable.
TEST_F(RecStoreTest, RecordingStartedMidStreamBeginsAtTheNextKeyFrame)
{
    MakeStore();
    int user = 0;
    ASSERT_TRUE(m_pStore->StartStore("late", &user, nullptr));
    ASSERT_TRUE(m_pStore->InputStoreData("late", RECSTORE_DATA_HEADER, Source().stream.data(),
                                         kStreamHeaderSize, nullptr));
    Feed("late", 1000, Source().stream.size() / 3);
    ASSERT_TRUE(m_pStore->StopStore("late", nullptr));

    const auto closed = CMessageLog::Get().Of(RECSTORE_MSG_FILE_CLOSED, &user, false);
    ASSERT_EQ(closed.size(), 1u);
    const tagFileContent content = ReadFile(closed[0].path);
    EXPECT_TRUE(content.startsWithKey);
    EXPECT_EQ(content.videoFrames % kGop, 0);
    EXPECT_GT(content.videoFrames, 0);
}

TEST_F(RecStoreTest, RefusesWhatItCannotDo)
{
    ASSERT_TRUE(NewRecStoreClass(&m_pStore));
    EXPECT_FALSE(m_pStore->StartStore("key", nullptr, nullptr));
    EXPECT_EQ(m_pStore->GetStoreLastError(), RECSTORE_ERR_NOT_INIT);
    tagStoreInfo noFolder;
    EXPECT_FALSE(m_pStore->InitStore(&noFolder));
    EXPECT_EQ(m_pStore->GetStoreLastError(), RECSTORE_ERR_PARAMETER);
    DelRecStoreClass(&m_pStore);
    EXPECT_EQ(m_pStore, nullptr);
    EXPECT_FALSE(DelRecStoreClass(&m_pStore));

    MakeStore([](tagStoreInfo& info) { info.nMaxRecordings = 2; });
    EXPECT_TRUE(m_pStore->StartStore("a", nullptr, nullptr));
    EXPECT_FALSE(m_pStore->StartStore("a", nullptr, nullptr));
    EXPECT_EQ(m_pStore->GetStoreLastError(), RECSTORE_ERR_KEY_RECORDING);
    EXPECT_TRUE(m_pStore->StartStore("b", nullptr, nullptr));
    EXPECT_FALSE(m_pStore->StartStore("c", nullptr, nullptr)) << "two at most";
    EXPECT_EQ(m_pStore->GetStoreLastError(), RECSTORE_ERR_PARAMETER);
    EXPECT_FALSE(m_pStore->StartStore("", nullptr, nullptr));
    EXPECT_FALSE(m_pStore->InputStoreData("unknown", 2, Source().stream.data(), 10, nullptr));
    EXPECT_EQ(m_pStore->GetStoreLastError(), RECSTORE_ERR_PARAMETER);
    EXPECT_FALSE(m_pStore->InputStoreData("a", RECSTORE_DATA_HEADER, Source().stream.data() + 1, 40, nullptr))
        << "not a stream header";
    EXPECT_TRUE(m_pStore->StopStore("a", nullptr));
    EXPECT_FALSE(m_pStore->StopStore("a", nullptr));
    EXPECT_TRUE(CMessageLog::Get().Of(RECSTORE_MSG_FILE_CLOSED).empty()) << "nothing was written";
}

// A key is device text: it never leads a file out of the folder.
TEST_F(RecStoreTest, KeysBecomeSafeFileNames)
{
    MakeStore([](tagStoreInfo& info) { info.byDayFolders = 0; });
    int user = 0;
    Record("../../etc/x:y z", &user);
    const auto closed = CMessageLog::Get().Of(RECSTORE_MSG_FILE_CLOSED, &user, false);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(std::filesystem::path(closed[0].path).parent_path().string(), Folder());
    EXPECT_EQ(std::filesystem::path(closed[0].path).filename().string().rfind("_._.._etc_x_y_z_", 0), 0u)
        << closed[0].path;
}

// Below the free-space limit, without leave to delete: every recording closes
// its file and says so once, new recordings are refused, and writing resumes
// at a key frame once space is back.
TEST_F(RecStoreTest, FullVolumeIsAnnouncedOnceAndRecordingResumesWhenSpaceReturns)
{
    MakeStore(
        [](tagStoreInfo& info)
        {
            info.byOverwrite = 0;
            info.ullFreeSpaceBytes = tagFakeVolume::kBase - 60 * (1ull << 20);
        });
    int user = 0;
    const std::size_t half = Source().stream.size() / 2;
    ASSERT_TRUE(m_pStore->StartStore("full", &user, nullptr));
    Feed("full", 1500, 0, half);
    ASSERT_EQ(CMessageLog::Get().Of(RECSTORE_MSG_FILE_CREATED, &user, false).size(), 1u);

    m_volume.extraUsed = 200ull << 20;
    ASSERT_TRUE(WaitFor([this] { return !CanStart(); }));
    EXPECT_EQ(m_pStore->GetStoreLastError(), RECSTORE_ERR_DISK_FULL);
    Feed("full", 1500, half, half + (Source().stream.size() - half) / 2);
    const auto full = CMessageLog::Get().Of(RECSTORE_MSG_DISK_FULL, &user, false);
    ASSERT_EQ(full.size(), 1u) << "announced once";
    EXPECT_EQ(full[0].path, Folder());
    const auto closed = CMessageLog::Get().Of(RECSTORE_MSG_FILE_CLOSED, &user, false);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].record.nCloseReason, static_cast<unsigned>(RECSTORE_CLOSE_DISK_FULL));

    m_volume.extraUsed = 0;
    ASSERT_TRUE(WaitFor([this] { return CanStart(); }));
    Feed("full", 1500, half + (Source().stream.size() - half) / 2);
    ASSERT_TRUE(m_pStore->StopStore("full", nullptr));
    const auto files = CMessageLog::Get().Of(RECSTORE_MSG_FILE_CLOSED, &user, false);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_TRUE(ReadFile(files[1].path).startsWithKey);
    EXPECT_TRUE(CMessageLog::Get().Of(RECSTORE_MSG_FILE_DELETED).empty()) << "no leave to delete";
}

// With leave to delete, the oldest files the store made go first (across a
// restart of the store), each announced with its path; other files stay.
TEST_F(RecStoreTest, ShortSpaceDeletesTheOldestStoreFilesFirst)
{
    const std::string foreign = Folder() + "/clip_of_the_user.mp4";
    MakeStore([](tagStoreInfo& info) { info.byOverwrite = 0; });
    int user = 0;
    Record("first", &user);
    Record("second", &user);
    DelRecStoreClass(&m_pStore);
    ASSERT_TRUE(DizidTest::WriteWholeFile(foreign, "not the store's"));
    const auto written = CMessageLog::Get().Of(RECSTORE_MSG_FILE_CLOSED, &user, false);
    ASSERT_EQ(written.size(), 2u);

    // With the user's clip three files cost 120 MiB, more than the limit lets
    // be used: the oldest goes at once, the next when the third recording is done.
    MakeStore([](tagStoreInfo& info) { info.ullFreeSpaceBytes = tagFakeVolume::kBase - 100 * (1ull << 20); });
    Record("third", &user);
    ASSERT_TRUE(WaitFor([] { return CMessageLog::Get().Of(RECSTORE_MSG_FILE_DELETED).size() >= 2; }));
    const auto deleted = CMessageLog::Get().Of(RECSTORE_MSG_FILE_DELETED);
    ASSERT_EQ(deleted.size(), 2u);
    EXPECT_EQ(deleted[0].path, written[0].path);
    EXPECT_EQ(deleted[1].path, written[1].path);
    EXPECT_EQ(deleted[0].user, nullptr);
    EXPECT_FALSE(DizidTest::PathExists(written[0].path));
    EXPECT_TRUE(DizidTest::PathExists(foreign));
    EXPECT_EQ(Mp4Files(Folder()).size(), 2u);
}

// Every file the store writes opens and decodes in the FFmpeg tools, with the
// duration of what was recorded.
TEST_F(RecStoreTest, IntegrationEveryFilePlaysInFFmpegTools)
{
    ASSERT_EQ(DizidTest::MissingFFmpegTools(), "");
    MakeStore([](tagStoreInfo& info) { info.ullFileSizeBytes = 30000; });
    int user = 0;
    Record("probe", &user);
    const auto closed = CMessageLog::Get().Of(RECSTORE_MSG_FILE_CLOSED, &user, false);
    ASSERT_GE(closed.size(), 2u);
    double total = 0;
    for (const tagMessage& file : closed)
    {
        const double seconds = DizidTest::ProbeDuration(file.path);
        EXPECT_NEAR(seconds, file.record.nVideoFrames / 25.0, 0.25) << file.path;
        EXPECT_EQ(DizidTest::DecodeErrors(file.path), "") << file.path;
        total += seconds;
    }
    EXPECT_NEAR(total, kFrames / 25.0, 0.5);
}
