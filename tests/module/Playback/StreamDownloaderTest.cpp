// The downloader against a scripted stream source and the real resuming file writer, fed with
// generated streams; a probe stand-in gives the files' times and thumbnails.
#include "module/Playback/StreamDownloader.h"
#include "module/InfoMgr/DataProcess/ClipFileDataProcess.h"
#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Playback/DVRContinuousFile.h"
#include "module/Playback/NVRContinuousFile.h"
#include "module/Playback/PlaybackError.h"
#include "module/Playback/Private/DownloadWriter.h"
#include "module/Playback/Private/MediaFileName.h"
#include "module/Playback/Private/MediaFileProbe.h"
#include "module/Playback/Private/StorageException.h"
#include "module/Playback/Private/StreamSource.h"
#include "module/Public/Observer.h"
#include "module/Public/Singleton.h"

#include "support/GeneratedStream.h"
#include "support/LockedList.h"
#include "support/TestDatabase.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

using namespace Dizid;
using DizidTest::CTempDir;
using DizidTest::ReadWholeFile;
using DizidTest::WaitFor;

namespace
{
namespace fs = std::filesystem;

constexpr std::size_t kHeader = 40;
constexpr long kDay1 = 1335859200; // around 1 May 2012
constexpr long kDay2 = kDay1 + 2 * 86400;
constexpr unsigned kNone = CObservableStreamDownloader::s_nNoValue;

constexpr uint64_t Own(PlaybackError::Number number)
{
    return PlaybackError::Own(number);
}

const DizidTest::tagGeneratedStream& Generated()
{
    static const auto made = DizidTest::MakeGeneratedStream(10, 120, int64_t(kDay1) * 1000000);
    return made;
}

const std::vector<uint8_t>& Stream()
{
    return Generated().stream;
}

// What a source was asked for at one start.
struct tagStart
{
    CPlaybackFile::Type kind;
    long begin;
    long end;
    int userID;
    unsigned channel;
    bool linked;
};

// Sends the generated stream in pieces on its own thread, as a device would, and ends as
// scripted: everything sent (100), broken after some pieces (200), or silent.
class CScriptedSource : public CStreamSource
{
public:
    struct tagScript
    {
        bool header = true;
        int breakAfter = -1;         // pieces sent before the stream breaks
        int stallAfter = -1;         // pieces sent before it goes silent
        bool holdBeforeData = false; // wait for Release() after the header
        bool holdBeforeEnd = false;  // wait for Release() before telling 100
        bool refuse = false;
    };

    ~CScriptedSource() override { Stop(); }

    void SetCallBack(CRemoteStream::DataCallBack callback, void* userData) override
    {
        m_callback = callback;
        m_user = userData;
    }
    bool StartByTime(const std::shared_ptr<CPlaybackFile>& file, int userID, unsigned channel) override
    {
        return Start(file, userID, channel, false);
    }
    bool StartByTime(const std::shared_ptr<CPlaybackFile>& file, int userID, unsigned channel,
                     const NVRParamEx&) override
    {
        return Start(file, userID, channel, true);
    }
    void Stop() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        m_pos = 0;
    }
    // The downloader neither pauses nor steps the speed.
    bool Pause(bool) override { return false; }
    bool SetPlaySpeedStep(int) override { return false; }
    int GetStreamPos() const override { return m_pos; }
    bool SetStreamSpeed(unsigned speed) override
    {
        m_speeds.Add(speed);
        return true;
    }
    int GetPlayHandle() const override { return m_thread.joinable() ? 7 : -1; }
    uint64_t GetLastErrorCode() const override { return PlaybackError::Sdk(23); }

    void Release()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_released;
        }
        m_wake.notify_all();
    }

    tagScript m_next;                 // the script of every following start
    std::vector<tagScript> m_scripts; // scripts of the first starts, in order, before m_next
    DizidTest::CLockedList<tagStart> m_starts;
    DizidTest::CLockedList<unsigned> m_speeds;
    std::atomic<int> m_piecesSent{0};

private:
    bool Start(const std::shared_ptr<CPlaybackFile>& file, int userID, unsigned channel, bool linked)
    {
        m_starts.Add({file->GetFileType(), file->m_tBeginTime, file->m_tEndTime, userID, channel, linked});
        tagScript script = m_next;
        if (!m_scripts.empty())
        {
            script = m_scripts.front();
            m_scripts.erase(m_scripts.begin());
        }
        if (script.refuse)
            return false;
        m_stop = false;
        m_released = 0;
        m_pos = 0;
        m_thread = std::thread([this, script] { Send(script); });
        return true;
    }
    // True when stopped meanwhile.
    bool Hold(int releases)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait(lock, [&] { return m_stop || m_released >= releases; });
        return m_stop;
    }
    void Send(const tagScript& script)
    {
        const std::vector<uint8_t>& stream = Stream();
        if (!script.header)
            return;
        m_callback(7, 1, const_cast<uint8_t*>(stream.data()), kHeader, m_user);
        int holds = 0;
        if (script.holdBeforeData && Hold(++holds))
            return;
        const std::size_t piece = 3000;
        int pieces = 0;
        for (std::size_t offset = kHeader; offset < stream.size(); offset += piece, ++pieces)
        {
            if (pieces == script.breakAfter)
            {
                m_pos = 200;
                return;
            }
            if (pieces == script.stallAfter || m_stop)
                return;
            const unsigned length = static_cast<unsigned>(std::min(piece, stream.size() - offset));
            m_callback(7, 2, const_cast<uint8_t*>(stream.data() + offset), length, m_user);
            ++m_piecesSent;
            m_pos = static_cast<int>(offset * 99 / stream.size());
        }
        if (script.holdBeforeEnd && Hold(++holds))
            return;
        m_pos = 100;
    }

    CRemoteStream::DataCallBack m_callback = nullptr;
    void* m_user = nullptr;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_stop{false}; // read by the sending thread without the lock
    int m_released = 0;
    std::atomic<int> m_pos{0};
};

// The resuming file writer whose disk fills up after a number of bytes: the write that
// crosses the limit stores what fits and fails, as a full disk does.
class CFillingWriter : public CDownloadWriter
{
public:
    explicit CFillingWriter(uint64_t room) : m_room(room) {}
    bool StartStorage(const std::string& path) override
    {
        m_path = path;
        return m_writer->StartStorage(path);
    }
    unsigned InputData(const unsigned char* data, unsigned length) override
    {
        const uint64_t used = m_writer->GetWritten();
        if (used + length <= m_room)
            return m_writer->InputData(data, length);
        m_writer->InputData(data, static_cast<unsigned>(m_room - used));
        throw CStorageException();
    }
    void StopStorage() override { m_writer->StopStorage(); }
    uint64_t GetWritten() const override { return m_writer->GetWritten(); }
    uint64_t GetLastErrorCode() const override { return m_writer->GetLastErrorCode(); }

private:
    std::unique_ptr<CDownloadWriter> m_writer = CDownloadWriter::CreateStorage();
    uint64_t m_room;
    std::string m_path;
};

// Opens every file, tells the span it was given and writes a small picture.
class CFakeProbe : public CMediaFileProbe
{
public:
    static inline std::atomic<bool> s_bOpens{true};
    static inline std::atomic<long> s_tBegin{kDay1};
    static inline std::atomic<long> s_tEnd{kDay1 + 1800};
    bool StartPlay(const std::string&) override { return s_bOpens; }
    time_t GetFileBeginTime() const override { return s_tBegin; }
    time_t GetFileEndTime() const override { return s_tEnd; }
    bool Snapshot(const std::string& path) override { return DizidTest::WriteWholeFile(path, "jpeg"); }
    void StopPlay() override {}
};

// Every notification with what the user interface reads while it is delivered.
struct tagNotice
{
    int state;
    unsigned value;
    int curIndex;
    int lastIndex;
    int progress;
};

class CNoticeRecorder : public CObserver
{
public:
    explicit CNoticeRecorder(CStreamDownloader& downloader) : m_downloader(downloader)
    {
        RegisterWith(&downloader);
    }
    ~CNoticeRecorder() override { UnregisterWithAll(); }
    void Update() override
    {
        m_notices.Add({m_downloader.GetState(), m_downloader.GetValue(), m_downloader.GetCurIndex(),
                       m_downloader.GetLastIndex(), m_downloader.GetTotalDownloadPos()});
    }
    std::vector<int> States() const
    {
        std::vector<int> states;
        for (const tagNotice& notice : m_notices.Items())
            states.push_back(notice.state);
        return states;
    }
    tagNotice Last() const { return m_notices.Items().back(); }
    bool Ended() const
    {
        const std::vector<int> states = States();
        return !states.empty() && (states.back() == 3 || states.back() == 4 || states.back() == 2);
    }

private:
    CStreamDownloader& m_downloader;
    DizidTest::CLockedList<tagNotice> m_notices;
};

class StreamDownloaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(m_root / "video");
        CSystemCfgMgr* settings = CSingleton<CSystemCfgMgr>::Instance();
        settings->InitSystemMgr();
        settings->GetSystemCfg()->SetVideoFile(m_root / "video/");
        CFakeProbe::s_bOpens = true;
        CMediaFileProbe::SetFactory([] { return std::make_unique<CFakeProbe>(); });
    }
    void TearDown() override
    {
        CMediaFileProbe::SetFactory(nullptr);
        CSingleton<CSystemCfgMgr>::Instance()->UninitSystemMgr();
    }

    // A downloader on a scripted source (m_source) and the given writer, with parameters for
    // camera "Cam 1" of group "Lobby".
    std::unique_ptr<CStreamDownloader>
    Make(std::unique_ptr<CDownloadWriter> writer = CDownloadWriter::CreateStorage(), int nvrLogin = 4)
    {
        auto source = std::make_unique<CScriptedSource>();
        m_source = source.get();
        auto downloader = std::make_unique<CStreamDownloader>(std::move(source), std::move(writer));
        EXPECT_TRUE(downloader->SetParams(new CStreamDownloaderParam(
            {{CPlaybackFile::DVRContinuous, 3}, {CPlaybackFile::NVRContinuous, nvrLogin}},
            {{CPlaybackFile::DVRContinuous, 2}, {CPlaybackFile::NVRContinuous, 33}}, 9, 7, "Lobby",
            "Cam 1")));
        return downloader;
    }
    static std::vector<tagClipFileData> Rows()
    {
        std::vector<tagClipFileData> rows;
        CSingleton<CFileMgr>::Instance()->FindClipFilesByStream(rows, 0, 0x7fffffff, 9);
        return rows;
    }
    std::vector<std::string> Files(const std::string& extension) const
    {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(m_root / "video"))
        {
            if (entry.is_regular_file() && entry.path().extension() == extension)
                files.push_back(fs::relative(entry.path(), m_root / "video").string());
        }
        std::sort(files.begin(), files.end());
        return files;
    }
    std::size_t FileCount() const
    {
        std::size_t count = 0;
        for (const auto& entry : fs::recursive_directory_iterator(m_root / "video"))
            count += entry.is_regular_file() ? 1 : 0;
        return count;
    }

    DizidTest::CTestDatabase m_db;
    CTempDir m_root;
    CScriptedSource* m_source = nullptr;
    CDVRContinuousFile m_first{"a", 100000, kDay1, kDay1 + 1800, 0, false};
    CDVRContinuousFile m_second{"b", 100000, kDay2, kDay2 + 1800, 0, false};
};

// Two files: 5, 1 from the start, 6, 5 after the first, 6, 3 at the end; each file named by
// camera and times in the day folder of its record, with a thumbnail and a catalogue row
// whose size is the file's; a speed limit is set at every file.
TEST_F(StreamDownloaderTest, FileListJobNotifiesInOrderAndSavesEveryFile)
{
    auto downloader = Make();
    CNoticeRecorder notices(*downloader);
    ASSERT_TRUE(downloader->SetDownloadSpeed(512)); // kept for the files to come
    ASSERT_TRUE(downloader->Download({&m_first, &m_second}, {}, {}));
    ASSERT_TRUE(WaitFor([&] { return notices.Ended(); }));
    EXPECT_EQ(notices.States(), (std::vector<int>{5, 1, 6, 5, 6, 3}));
    EXPECT_EQ(notices.Last().progress, 100);
    EXPECT_EQ(notices.Last().lastIndex, 1);
    EXPECT_EQ(notices.Last().curIndex, -1);
    EXPECT_EQ(m_source->m_speeds.Items(), (std::vector<unsigned>{512, 512}));

    const std::vector<tagClipFileData> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    const std::string times =
        "_" + CMediaFileName::TimeText(kDay1) + "_" + CMediaFileName::TimeText(kDay1 + 1800) + "_";
    for (std::size_t i = 0; i < 2; ++i)
    {
        const long day = i == 0 ? kDay1 : kDay2;
        const std::string path = GetText(rows[i].FilePath);
        const std::string folder = m_root / ("video/" + CMediaFileName::DayText(day) + "/");
        EXPECT_EQ(path.rfind(folder + "Lobby_Cam_1" + times, 0), 0u) << path;
        EXPECT_EQ(path.substr(path.size() - 4), ".mp4");
        EXPECT_EQ(ReadWholeFile(path), std::string(Stream().begin(), Stream().end()));
        EXPECT_EQ(rows[i].FileSize, Stream().size());
        EXPECT_EQ(rows[i].FileType, tagClipFileData::FileTypes(1));
        EXPECT_EQ(rows[i].ChannelLSH, 7u);
        EXPECT_TRUE(DizidTest::PathExists(folder + GetText(rows[i].Picture)));
    }
    EXPECT_EQ(Files(".mp4").size(), 2u);
    EXPECT_EQ(Files(".jpg").size(), 2u);
    EXPECT_EQ(FileCount(), 4u); // no temporary file left
    EXPECT_EQ(downloader->GetTotalDownloadPos(), 100);
}

// A file whose times and thumbnail cannot be made is still kept and catalogued.
TEST_F(StreamDownloaderTest, FileThatCannotBeOpenedIsKeptAndCatalogued)
{
    CFakeProbe::s_bOpens = false;
    auto downloader = Make();
    CNoticeRecorder notices(*downloader);
    ASSERT_TRUE(downloader->Download({&m_first}, {}, {}));
    ASSERT_TRUE(WaitFor([&] { return notices.Ended(); }));
    EXPECT_EQ(notices.States(), (std::vector<int>{5, 1, 6, 3}));
    const std::vector<tagClipFileData> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(ReadWholeFile(GetText(rows[0].FilePath)), std::string(Stream().begin(), Stream().end()));
    EXPECT_EQ(rows[0].FileStartTime, kDay1); // the record's span when the file tells none
    EXPECT_EQ(GetText(rows[0].Picture), std::string());
    EXPECT_EQ(Files(".jpg").size(), 0u);
}

// Progress is 0 before data and stays at 99 once the bytes received reach or pass the estimate,
// until the job is done; a stop by request keeps the files received so far, catalogued, and
// notifies StateStopped.
TEST_F(StreamDownloaderTest, ProgressStaysBelow100UntilDoneAndStopKeepsWhatCame)
{
    const unsigned half = static_cast<unsigned>(Stream().size() / 2);
    CDVRContinuousFile first{"a", half, kDay1, kDay1 + 1800, 0, false};
    CDVRContinuousFile second{"b",  static_cast<unsigned>(Stream().size()) - half, kDay2, kDay2 + 1800, 0,
                              false};
    auto downloader = Make();
    CNoticeRecorder notices(*downloader);
    CScriptedSource::tagScript held;
    held.holdBeforeData = true;
    held.holdBeforeEnd = true;
    m_source->m_next = held;
    ASSERT_TRUE(downloader->Download({&first, &second}, {}, {}));
    EXPECT_EQ(downloader->GetTotal(), Stream().size());
    EXPECT_EQ(downloader->GetTotalDownloadPos(), 0); // the header only
    m_source->Release();
    ASSERT_TRUE(WaitFor([&] { return downloader->GetReceived() == Stream().size(); }));
    EXPECT_EQ(downloader->GetTotalDownloadPos(), 99); // all the estimate, but not done
    m_source->Release(); // the first file ends, the second starts and is held before its data
    ASSERT_TRUE(WaitFor([&] { return notices.States().size() == 4; }));
    m_source->Release();
    ASSERT_TRUE(WaitFor([&] { return downloader->GetReceived() == 2 * Stream().size(); }));
    EXPECT_EQ(downloader->GetTotalDownloadPos(), 99);

    downloader->StopDownload(false);
    EXPECT_EQ(notices.States(), (std::vector<int>{5, 1, 6, 5, 2}));
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(notices.Last().value, Rows()[1].LSH); // the stop tells the row it saved
    EXPECT_EQ(Files(".mp4").size(), 2u);
    EXPECT_EQ(downloader->GetTotalDownloadPos(), 99);
    EXPECT_FALSE(downloader->IsDownloading());
}

// The writer whose closing fails from the given call on (up to another), as a file that cannot be
// finished.
class CFailingCloseWriter : public CDownloadWriter
{
public:
    explicit CFailingCloseWriter(int failFrom, int failTo = INT_MAX) : m_failFrom(failFrom), m_failTo(failTo)
    {
    }
    bool StartStorage(const std::string& path) override { return m_writer->StartStorage(path); }
    unsigned InputData(const unsigned char* data, unsigned length) override
    {
        return m_writer->InputData(data, length);
    }
    void StopStorage() override
    {
        m_writer->StopStorage();
        ++m_closes;
        if (m_closes >= m_failFrom && m_closes <= m_failTo)
            throw CStorageException();
    }
    uint64_t GetWritten() const override { return m_writer->GetWritten(); }
    uint64_t GetLastErrorCode() const override { return m_writer->GetLastErrorCode(); }

private:
    std::unique_ptr<CDownloadWriter> m_writer = CDownloadWriter::CreateStorage();
    int m_failFrom;
    int m_failTo;
    int m_closes = 0;
};

// A stop whose own save failed says so (no row), never naming the file saved before it, which a
// later resume would then write into.
TEST_F(StreamDownloaderTest, StopWhoseSaveFailedNamesNoRow)
{
    auto downloader = Make(std::make_unique<CFailingCloseWriter>(2));
    CNoticeRecorder notices(*downloader);
    CScriptedSource::tagScript held;
    held.holdBeforeEnd = true;
    m_source->m_scripts = {CScriptedSource::tagScript{}};
    m_source->m_next = held;
    ASSERT_TRUE(downloader->Download({&m_first, &m_second}, {}, {}));
    ASSERT_TRUE(WaitFor([&] { return notices.States().size() == 4; })); // 5, 1, 6, 5
    ASSERT_EQ(Rows().size(), 1u);
    downloader->StopDownload(false);
    EXPECT_EQ(notices.States(), (std::vector<int>{5, 1, 6, 5, 2}));
    EXPECT_EQ(notices.Last().value, kNone);
    EXPECT_EQ(Rows().size(), 1u);
}

// A file of the list that could not be saved gets no "done"; the job goes on with the next file
// and ends with an exception naming the unsaved file, not the one saved after it.
TEST_F(StreamDownloaderTest, UnsavedFileIsTheOneTheJobsExceptionNames)
{
    auto downloader = Make(std::make_unique<CFailingCloseWriter>(1, 1));
    CNoticeRecorder notices(*downloader);
    ASSERT_TRUE(downloader->Download({&m_first, &m_second}, {}, {}));
    ASSERT_TRUE(WaitFor([&] { return notices.Ended(); }));
    EXPECT_EQ(notices.States(), (std::vector<int>{5, 1, 5, 6, 4}));
    EXPECT_EQ(notices.Last().lastIndex, 0);
    EXPECT_EQ(Rows().size(), 1u);
}

// A full disk ends the file where it is: the part written stays, catalogued with the file's
// own size, and the job ends with an exception carrying that row, never with "all done".
TEST_F(StreamDownloaderTest, DiskFullEndsTheJobWithAnExceptionAndKeepsThePart)
{
    const uint64_t room = Stream().size() / 2;
    auto downloader = Make(std::make_unique<CFillingWriter>(room));
    CNoticeRecorder notices(*downloader);
    ASSERT_TRUE(downloader->Download({&m_first, &m_second}, {}, {}));
    ASSERT_TRUE(WaitFor([&] { return notices.Ended(); }));
    EXPECT_EQ(notices.States(), (std::vector<int>{5, 1, 4}));
    const std::vector<tagClipFileData> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(notices.Last().value, rows[0].LSH);
    EXPECT_LT(notices.Last().progress, 100);
    const std::string kept = ReadWholeFile(GetText(rows[0].FilePath));
    EXPECT_EQ(kept.size(), room);
    EXPECT_EQ(kept, std::string(Stream().begin(), Stream().begin() + static_cast<std::ptrdiff_t>(room)));
    EXPECT_EQ(rows[0].FileSize, room);
    EXPECT_EQ(m_source->m_starts.Items().size(), 1u); // the second file was not begun
}

// A device sending more than the record asked for is cut at the record's size (and the
// allowance): the part up to it is kept and catalogued, and the job ends with its own state.
TEST_F(StreamDownloaderTest, OversizedFileIsCutAtItsLimit)
{
    auto downloader = Make();
    downloader->SetSizeAllowance(0);
    CNoticeRecorder notices(*downloader);
    CDVRContinuousFile small{"s", 10000, kDay1, kDay1 + 60, 0, false};
    ASSERT_LT(10000u, Stream().size());
    ASSERT_TRUE(downloader->Download({&small, &m_second}, {}, {}));
    ASSERT_TRUE(WaitFor([&] { return !notices.States().empty() && notices.States().back() == 7; }));
    EXPECT_EQ(notices.States(), (std::vector<int>{5, 1, 7}));
    const std::vector<tagClipFileData> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(notices.Last().value, rows[0].LSH);
    const std::string kept = ReadWholeFile(GetText(rows[0].FilePath));
    EXPECT_EQ(kept, std::string(Stream().begin(), Stream().begin() + 10000));
    EXPECT_EQ(m_source->m_starts.Items().size(), 1u); // the second file was not begun
}

// A device that goes on sending pictures after the end of the record asked for: the file ends
// with its own state, holding the part up to there, and the job ends.
TEST_F(StreamDownloaderTest, PicturesPastTheAskedSpanEndTheFileWithItsOwnState)
{
    const std::vector<int64_t>& times = Generated().videoWallUs;
    ASSERT_GT(times.back() - times.front(), 2000000); // at least two whole seconds of pictures
    auto downloader = Make();
    downloader->SetSpanSlack(0);
    CNoticeRecorder notices(*downloader);
    const long lastSecond = kDay1 + 1; // pictures of the third second are past it
    CDVRContinuousFile shortRecord{"s", static_cast<unsigned>(Stream().size()), kDay1, lastSecond, 0, false};
    ASSERT_TRUE(downloader->Download({&shortRecord, &m_second}, {}, {}));
    ASSERT_TRUE(WaitFor([&] { return !notices.States().empty() && notices.States().back() == 8; }));
    EXPECT_EQ(notices.States(), (std::vector<int>{5, 1, 8}));
    const std::vector<tagClipFileData> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(notices.Last().value, rows[0].LSH);
    const std::string kept = ReadWholeFile(GetText(rows[0].FilePath));
    EXPECT_GT(kept.size(), kHeader);
    EXPECT_LT(kept.size(), Stream().size());
    EXPECT_EQ(kept,
              std::string(Stream().begin(), Stream().begin() + static_cast<std::ptrdiff_t>(kept.size())));
    EXPECT_EQ(m_source->m_starts.Items().size(), 1u); // the second file was not begun
}

// The free space of the video folder's file system is watched while a file comes in: below the
// limit the job ends with its own state and the part is kept; unknown space or no limit goes on.
TEST_F(StreamDownloaderTest, FreeSpaceBelowTheLimitEndsTheJob)
{
    struct tagCase
    {
        int64_t free;
        uint64_t limit;
        int lastState;
    };
    const tagCase cases[] = {
        {100, 1000, 9},  // below the limit
        {1000, 1000, 3}, // equal is enough
        {-1, 1000, 3},   // unknown: the download goes on
        {100, 0, 3},     // no limit
    };
    for (const tagCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "free " << c.free << " limit " << c.limit);
        auto downloader = Make();
        std::atomic<int> queries{0};
        std::string folder;
        downloader->SetSpaceQuery(
            [&](const std::string& asked)
            {
                folder = asked;
                ++queries;
                return c.free;
            });
        downloader->SetFreeSpaceLimit(c.limit);
        m_source->m_next.holdBeforeEnd = true;
        CNoticeRecorder notices(*downloader);
        ASSERT_TRUE(downloader->Download({&m_first}, {}, {}));
        if (c.limit != 0)
        {
            ASSERT_TRUE(WaitFor([&] { return queries.load() > 0 || notices.Ended(); }));
        }
        if (c.lastState != 9)
            m_source->Release();
        ASSERT_TRUE(WaitFor([&] { return notices.States().size() > 2; }));
        EXPECT_EQ(notices.States().back(), c.lastState);
        downloader.reset();
        m_source = nullptr;
        if (c.limit != 0)
        {
            EXPECT_EQ(folder.rfind(std::string(m_root / "video"), 0), 0u) << folder;
        }
        else
        {
            EXPECT_EQ(queries.load(), 0);
        }
    }
    EXPECT_EQ(Rows().size(), 4u); // every run kept its file
}

// A file broken off is saved and its row offered; continuing it reopens the file, appends after
// its last packet (the result is the whole stream once) and updates the same row.
TEST_F(StreamDownloaderTest, BrokenFileIsContinuedIntoTheSameFileAndRow)
{
    unsigned row = kNone;
    {
        auto downloader = Make();
        CNoticeRecorder notices(*downloader);
        CScriptedSource::tagScript broken;
        broken.breakAfter = 10;
        m_source->m_next = broken;
        ASSERT_TRUE(downloader->Download({&m_first}, {}, {}));
        ASSERT_TRUE(WaitFor([&] { return notices.Ended(); }));
        EXPECT_EQ(notices.States(), (std::vector<int>{5, 1, 4}));
        row = notices.Last().value;
    }
    ASSERT_EQ(Rows().size(), 1u);
    ASSERT_EQ(Rows()[0].LSH, row);
    const std::string path = GetText(Rows()[0].FilePath);
    const std::size_t partSize = ReadWholeFile(path).size();
    ASSERT_LT(partSize, Stream().size());

    CFakeProbe::s_tEnd = kDay1 + 900; // where the part ends
    auto downloader = Make();
    CNoticeRecorder notices(*downloader);
    ASSERT_TRUE(downloader->Download({&m_second, &m_first}, {1}, {row}));
    ASSERT_TRUE(WaitFor([&] { return notices.Ended(); }));
    EXPECT_EQ(notices.States(), (std::vector<int>{5, 1, 6, 5, 6, 3}));
    EXPECT_EQ(ReadWholeFile(path), std::string(Stream().begin(), Stream().end()));
    const std::vector<tagClipFileData> rows = Rows();
    ASSERT_EQ(rows.size(), 2u); // one new (the other file), one updated
    const auto continued =
        std::find_if(rows.begin(), rows.end(), [&](const tagClipFileData& r) { return r.LSH == row; });
    ASSERT_NE(continued, rows.end());
    EXPECT_EQ(continued->FileSize, Stream().size());
    EXPECT_EQ(notices.Last().curIndex, -1);
    const std::vector<tagStart> starts = m_source->m_starts.Items();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1].begin, kDay1 + 900); // asked from the part's end on
    EXPECT_EQ(Files(".jpg").size(), 2u);     // no second thumbnail for the continued file
}

// A source that sends no header: the start fails with GetStreamFailed after 5 s, leaves no file and
// notifies nothing.  One that stops sending midway ends the job as an exception.
TEST_F(StreamDownloaderTest, SilentSourceFailsTheStartOrEndsTheJob)
{
    auto downloader = Make();
    CNoticeRecorder notices(*downloader);
    CScriptedSource::tagScript silent;
    silent.header = false;
    m_source->m_scripts = {silent};
    EXPECT_FALSE(downloader->Download({&m_first}, {}, {}));
    EXPECT_EQ(downloader->GetLastErrorCode(), Own(PlaybackError::GetStreamFailed));
    EXPECT_TRUE(notices.States().empty());
    EXPECT_EQ(FileCount(), 0u);
    EXPECT_FALSE(downloader->IsDownloading());

    CScriptedSource::tagScript stalls;
    stalls.stallAfter = 3;
    m_source->m_next = stalls;
    downloader->SetStallTimeout(300);
    ASSERT_TRUE(downloader->Download({&m_first}, {}, {}));
    ASSERT_TRUE(WaitFor([&] { return notices.Ended(); }));
    EXPECT_EQ(notices.States(), (std::vector<int>{5, 1, 4}));
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(notices.Last().value, Rows()[0].LSH);
}

// Time ranges: device 0-3599 and NVR 1800-5399 from the range start; the NVR record is chosen
// wherever it covers the time when NVR recordings are preferred.
TEST_F(StreamDownloaderTest, TimeRangePicksRecordsByTimeAndPreference)
{
    CDVRContinuousFile device{"d", 360000, kDay1, kDay1 + 3599, 0, false};
    CNVRContinuousFile nvr{"n", 360000, kDay1 + 1800, kDay1 + 5399, 0, false, false};
    struct tagCase
    {
        long begin;
        bool preferNVR;
        std::vector<tagStart> starts;
    };
    const std::vector<tagCase> cases = {
        {0,
         false,
         {{CPlaybackFile::DVRContinuous, kDay1, kDay1 + 3599, 3, 2, false},
          {CPlaybackFile::NVRContinuous, kDay1 + 3599, kDay1 + 5399, 4, 33, false}}},
        {1800,
         false,
         {{CPlaybackFile::DVRContinuous, kDay1 + 1800, kDay1 + 3599, 3, 2, false},
          {CPlaybackFile::NVRContinuous, kDay1 + 3599, kDay1 + 5399, 4, 33, false}}},
        {1800, true, {{CPlaybackFile::NVRContinuous, kDay1 + 1800, kDay1 + 5399, 4, 33, false}}},
    };
    for (const tagCase& c : cases)
    {
        CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg()->SetPlaybackPriority(
            tagSystemParamData::PlaybackPriorities(c.preferNVR ? 1 : 0));
        auto downloader = Make();
        CNoticeRecorder notices(*downloader);
        ASSERT_TRUE(downloader->DownloadByTime({&device, &nvr}, kDay1 + c.begin, kDay1 + 5399));
        ASSERT_TRUE(WaitFor([&] { return notices.Ended(); }));
        std::vector<int> expected{1};
        expected.insert(expected.end(), c.starts.size(), 6);
        expected.push_back(3);
        EXPECT_EQ(notices.States(), expected) << c.begin << " " << c.preferNVR;
        const std::vector<tagStart> starts = m_source->m_starts.Items();
        ASSERT_EQ(starts.size(), c.starts.size());
        EXPECT_EQ(m_source->m_speeds.Items(), std::vector<unsigned>(c.starts.size(), 0u)); // full speed
        for (std::size_t i = 0; i < starts.size(); ++i)
        {
            EXPECT_EQ(starts[i].kind, c.starts[i].kind);
            EXPECT_EQ(starts[i].begin, c.starts[i].begin) << i;
            EXPECT_EQ(starts[i].end, c.starts[i].end) << i;
            EXPECT_EQ(starts[i].userID, c.starts[i].userID);
            EXPECT_EQ(starts[i].channel, c.starts[i].channel);
        }
    }
}

// Refusals: each leaves the downloader idle with the error code it names (0: unchanged).
TEST_F(StreamDownloaderTest, RefusedStarts)
{
    CNVRContinuousFile nvr{"n", 1000, kDay1, kDay1 + 60, 0, false, false};
    auto downloader = Make(CDownloadWriter::CreateStorage(), -1);
    EXPECT_FALSE(downloader->Download({&m_first}, {0}, {}));
    EXPECT_EQ(downloader->GetLastErrorCode(), 0u);
    EXPECT_FALSE(downloader->Download({}, {}, {}));
    EXPECT_FALSE(downloader->DownloadByTime({&m_first}, kDay1 + 10, kDay1));
    EXPECT_EQ(downloader->GetLastErrorCode(), Own(PlaybackError::Refused));
    EXPECT_FALSE(downloader->Download({&nvr}, {}, {}));
    EXPECT_EQ(downloader->GetLastErrorCode(), Own(PlaybackError::NVROffline));
    CScriptedSource::tagScript refuse;
    refuse.refuse = true;
    m_source->m_scripts = {refuse};
    EXPECT_FALSE(downloader->Download({&m_first}, {}, {}));
    EXPECT_EQ(downloader->GetLastErrorCode(), PlaybackError::Sdk(23));
    EXPECT_EQ(FileCount(), 0u); // the new file is removed again

    CScriptedSource::tagScript held;
    held.holdBeforeData = true;
    m_source->m_next = held;
    ASSERT_TRUE(downloader->Download({&m_first}, {}, {}));
    EXPECT_FALSE(downloader->SetParams(new CStreamDownloaderParam({}, {}, 1, 1, "g", "c")));
    EXPECT_EQ(downloader->GetLastErrorCode(), Own(PlaybackError::Refused));
    downloader->Disable();
    EXPECT_FALSE(downloader->Download({&m_first}, {}, {}));
    EXPECT_FALSE(downloader->IsDownloading());
}

} // namespace
