// Clips and picture captures of a player port, over the real player and stream
// analysis stand-ins, fed with generated streams.
#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Playback/Private/MediaFileName.h"
#include "module/Playback/Private/MediaFileProbe.h"
#include "module/Playback/Private/PlayStream.h"
#include "module/Public/Singleton.h"
#include "platform/StreamParse/StreamParse.h"

#include "support/GeneratedStream.h"
#include "support/LockedList.h"
#include "support/MediaProbe.h"
#include "support/TestDatabase.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

using namespace Dizid;
using DizidTest::CTempDir;
using DizidTest::ReadWholeFile;
using DizidTest::WaitFor;

namespace
{
namespace fs = std::filesystem;

constexpr std::int64_t kStartWallUs = 1700000039500000LL;
constexpr time_t kStart = static_cast<time_t>(kStartWallUs / 1000000);
constexpr std::size_t kHeader = 40;

constexpr uint64_t Code(uint32_t number, CErrorMgr::ErrorMgrSubModule sub = CErrorMgr::SubOwn)
{
    return CErrorMgr::CreateErrorCode(CErrorMgr::MainPlayback, sub, number);
}

const DizidTest::tagGeneratedStream& SmallStream()
{
    static const auto stream = DizidTest::MakeGeneratedStream(10, 50, kStartWallUs);
    return stream;
}

std::vector<uint8_t> Data(const DizidTest::tagGeneratedStream& stream)
{
    return std::vector<uint8_t>(stream.stream.begin() + kHeader, stream.stream.end());
}

// The clip notifications of a port, with the record read at each completion.
class CClipRecorder : public CObserver
{
public:
    explicit CClipRecorder(CPlayStream& port) : m_port(port) { RegisterWith(&port); }
    ~CClipRecorder() override { UnregisterWithAll(); }

    void Update() override
    {
        m_states.Add(m_port.GetState());
        if (m_port.GetState() == CPlayStream::ClipFileCompleted)
            m_clips.Add(m_port.GetClipFile());
    }
    std::vector<int> States() const { return m_states.Items(); }
    std::vector<tagClipFileData> Clips() const { return m_clips.Items(); }

private:
    CPlayStream& m_port;
    DizidTest::CLockedList<int> m_states;
    DizidTest::CLockedList<tagClipFileData> m_clips;
};

// A probe that opens every file, gives fixed times and may fail its picture.
class CFakeProbe : public CMediaFileProbe
{
public:
    static bool s_bOpens;
    static bool s_bPictures;
    bool StartPlay(const std::string&) override { return s_bOpens; }
    time_t GetFileBeginTime() const override { return kStart; }
    time_t GetFileEndTime() const override { return kStart + 2; }
    bool Snapshot(const std::string& path) override
    {
        return s_bPictures && DizidTest::WriteWholeFile(path, "jpeg");
    }
    void StopPlay() override {}
};
bool CFakeProbe::s_bOpens = true;
bool CFakeProbe::s_bPictures = true;

// Settings with their media folders in a temporary folder; a port and a clip parameter.
class PlayStreamClips : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(m_root / "video");
        fs::create_directories(m_root / "capture");
        CSystemCfgMgr* settings = CSingleton<CSystemCfgMgr>::Instance();
        settings->InitSystemMgr();
        settings->GetSystemCfg()->SetVideoFile(m_root / "video/");
        settings->GetSystemCfg()->SetCaptureFile(m_root / "capture/");
        m_param.iChannelLSH = 7;
        m_param.iStreamLSH = 9;
        m_param.strGroupName = "G";
        m_param.strCameraName = "C";
    }
    void TearDown() override
    {
        CMediaFileProbe::SetFactory(nullptr);
        CSingleton<CSystemCfgMgr>::Instance()->UninitSystemMgr();
    }

    static void UseFakeProbe(bool opens, bool pictures)
    {
        CFakeProbe::s_bOpens = opens;
        CFakeProbe::s_bPictures = pictures;
        CMediaFileProbe::SetFactory([] { return std::make_unique<CFakeProbe>(); });
    }
    bool PlayFile(const DizidTest::tagGeneratedStream& stream)
    {
        return m_port.Play(stream.stream.data(), kHeader, nullptr, false, false);
    }
    void Feed(const std::vector<uint8_t>& data, std::size_t piece = 4000)
    {
        for (std::size_t offset = 0; offset < data.size(); offset += piece)
        {
            const unsigned length = static_cast<unsigned>(std::min(piece, data.size() - offset));
            ASSERT_EQ(m_port.InputStreamData(data.data() + offset, length), CPlayStream::InputAccepted);
        }
    }
    // Every file below the root, by path relative to it.
    std::vector<std::string> Files()
    {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(m_root.Path()))
        {
            if (entry.is_regular_file())
                files.push_back(fs::relative(entry.path(), m_root.Path()).string());
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    DizidTest::CTestDatabase m_db;
    CTempDir m_root;
    ClipParam m_param;
    CPlayStream m_port;
};

// Offsets (in the data after the header) where key-frame packets begin.
std::vector<std::size_t> KeyFrameOffsets(const std::vector<uint8_t>& stream)
{
    std::vector<std::size_t> offsets;
    const int handle = StreamParseGetSafeHandle();
    StreamParseOpenStreamEx(handle, stream.data());
    StreamParseInputData(handle, stream.data() + kHeader, static_cast<unsigned>(stream.size() - kHeader));
    tagStreamParsePacket packet;
    while (StreamParseGetPacketEx(handle, &packet) == 0)
    {
        if (packet.nType == STREAMPARSE_PACKET_KEY)
            offsets.push_back(static_cast<std::size_t>(packet.llOffset));
    }
    StreamParseClose(handle);
    return offsets;
}

// The first packet of a clip file's data is a key frame.
bool StartsAtKeyFrame(const std::string& file)
{
    const int handle = StreamParseGetSafeHandle();
    StreamParseOpenStreamEx(handle, reinterpret_cast<const unsigned char*>(file.data()));
    StreamParseInputData(handle, reinterpret_cast<const unsigned char*>(file.data()) + kHeader,
                         static_cast<unsigned>(file.size() - kHeader));
    tagStreamParsePacket packet;
    int type = -1;
    while (type == -1 && StreamParseGetPacketEx(handle, &packet) == 0)
    {
        if (packet.nType == STREAMPARSE_PACKET_KEY || packet.nType == STREAMPARSE_PACKET_VIDEO)
            type = static_cast<int>(packet.nType);
    }
    StreamParseClose(handle);
    return type == STREAMPARSE_PACKET_KEY;
}
} // namespace

// ---- clips ----------------------------------------------------------------------

TEST_F(PlayStreamClips, RefusedOnLiveAndIdlePorts)
{
    EXPECT_FALSE(m_port.StartClips(m_param, kStart));
    EXPECT_EQ(m_port.GetLastErrorCode(), Code(CPlayStream::ErrRefused));
    ASSERT_TRUE(m_port.Play(SmallStream().stream.data(), kHeader, nullptr, true, true));
    EXPECT_FALSE(m_port.StartClips(m_param, kStart));
    EXPECT_EQ(m_port.GetLastErrorCode(), Code(CPlayStream::ErrRefused));
    m_port.StopClips();
    EXPECT_FALSE(m_port.IsClipping());
    EXPECT_TRUE(Files().empty());
}

// A clip started as playing begins holds the header and everything fed after
// it; it is renamed with the times of its pictures and gets a thumbnail.
TEST_F(PlayStreamClips, ClipStartedAtOnceHoldsTheHeaderAndWhatFollows)
{
    CClipRecorder recorder(m_port);
    ASSERT_TRUE(PlayFile(SmallStream()));
    ASSERT_TRUE(m_port.StartClips(m_param, kStart));
    EXPECT_TRUE(m_port.StartClips(m_param, kStart)); // already clipping
    Feed(Data(SmallStream()));
    m_port.StopClips();
    EXPECT_FALSE(m_port.IsClipping());

    ASSERT_EQ(recorder.States(), std::vector<int>{CPlayStream::ClipFileCompleted});
    const tagClipFileData clip = recorder.Clips().at(0);
    const std::string path = GetText(clip.FilePath);
    EXPECT_EQ(ReadWholeFile(path), std::string(SmallStream().stream.begin(), SmallStream().stream.end()));
    const std::string day = m_root / ("video/" + CMediaFileName::DayText(kStart) + "/");
    const std::string stem =
        "G_C_" + CMediaFileName::TimeText(kStart) + "_" + CMediaFileName::TimeText(kStart + 2);
    EXPECT_EQ(path.rfind(day + stem + "_", 0), 0u) << path;
    EXPECT_EQ(path.substr(path.size() - 4), ".mp4");
    EXPECT_EQ(GetText(clip.FileName), CMediaFileName::BaseName(path));
    EXPECT_EQ(GetText(clip.Picture), CMediaFileName::BaseName(path.substr(0, path.size() - 4) + ".jpg"));
    EXPECT_TRUE(DizidTest::PathExists(day + GetText(clip.Picture)));
    EXPECT_EQ(clip.LSH, INVALID_LSH);
    EXPECT_EQ(clip.ChannelLSH, 7u);
    EXPECT_EQ(clip.StreamLSH, 9u);
    EXPECT_EQ(clip.FileType, tagClipFileData::FileTypes(1));
    EXPECT_EQ(clip.FileStartTime, kStart);
    EXPECT_EQ(clip.FileStopTime, kStart + 2); // 50 frames from half a second before a minute
    EXPECT_EQ(clip.FileSize, SmallStream().stream.size());
    EXPECT_EQ(m_port.GetClipFilePath(), path);
    EXPECT_EQ(Files().size(), 2u); // the clip and its thumbnail, no temporary file left
}

// With more than 2 MiB played, the clip starts at the oldest key frame of the
// last 2 MiB and goes on with everything fed after the request.
TEST_F(PlayStreamClips, PreRollStartsAtTheOldestKeyFrameWithinTheLast2MiB)
{
    static const auto large = DizidTest::MakeGeneratedStream(25, 340, kStartWallUs, 1280, 720);
    const std::vector<uint8_t> data = Data(large);
    ASSERT_GT(data.size(), CPlayStream::s_nSourceBufferSize + 200000)
        << "the stream must overflow the buffer";
    CClipRecorder recorder(m_port);
    ASSERT_TRUE(PlayFile(large));
    ASSERT_EQ(m_port.SetSpeedTo(3), 3); // the player reads faster than real time
    const std::size_t before = data.size() - 100000;
    Feed(std::vector<uint8_t>(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(before)), 64000);
    ASSERT_TRUE(m_port.StartClips(m_param, -1)); // the day comes from the key frame
    Feed(std::vector<uint8_t>(data.begin() + static_cast<std::ptrdiff_t>(before), data.end()), 64000);
    m_port.StopClips();

    ASSERT_EQ(recorder.Clips().size(), 1u);
    const std::string clip = ReadWholeFile(GetText(recorder.Clips()[0].FilePath));
    const std::size_t windowStart = before - CPlayStream::s_nSourceBufferSize;
    std::size_t expected = 0;
    for (std::size_t offset : KeyFrameOffsets(large.stream))
    {
        if (offset >= windowStart)
        {
            expected = offset;
            break;
        }
    }
    ASSERT_GE(expected, windowStart);
    EXPECT_EQ(clip.substr(0, kHeader), std::string(large.stream.begin(), large.stream.begin() + kHeader));
    EXPECT_EQ(clip.size() - kHeader, data.size() - expected);
    EXPECT_TRUE(clip.compare(kHeader, std::string::npos,
                             reinterpret_cast<const char*>(data.data()) + expected,
                             data.size() - expected) == 0);
    EXPECT_NE(GetText(recorder.Clips()[0].FilePath).find("/" + CMediaFileName::DayText(kStart) + "/"),
              std::string::npos);
}

// Past the size limit every file ends before a key frame and the next starts
// with the header and that key frame; all data reach some file.
TEST_F(PlayStreamClips, SplitsAtTheLimitOnKeyFrames)
{
    UseFakeProbe(true, true);
    CClipRecorder recorder(m_port);
    m_port.SetClipFileLimit(20000);
    ASSERT_TRUE(PlayFile(SmallStream()));
    ASSERT_TRUE(m_port.StartClips(m_param, kStart));
    Feed(Data(SmallStream()), 3000);
    m_port.StopClips();

    const std::vector<tagClipFileData> clips = recorder.Clips();
    ASSERT_GE(clips.size(), 3u);
    std::set<std::string> paths;
    std::size_t dataBytes = 0;
    for (const tagClipFileData& clip : clips)
    {
        const std::string file = ReadWholeFile(GetText(clip.FilePath));
        paths.insert(GetText(clip.FilePath));
        EXPECT_EQ(
            file.compare(0, kHeader,
                         std::string(SmallStream().stream.begin(), SmallStream().stream.begin() + kHeader)),
            0);
        if (&clip != &clips.front())
        {
            EXPECT_TRUE(StartsAtKeyFrame(file)) << GetText(clip.FilePath);
        }
        EXPECT_EQ(clip.FileSize, file.size());
        EXPECT_EQ(clip.CreateTime, clips.front().CreateTime);
        dataBytes += file.size() - kHeader;
    }
    EXPECT_EQ(paths.size(), clips.size());
    EXPECT_GE(dataBytes, Data(SmallStream()).size()); // a key frame cut across chunks may be in two files
    EXPECT_EQ(recorder.States(), std::vector<int>(clips.size(), CPlayStream::ClipFileCompleted));
}

TEST_F(PlayStreamClips, ClipOfNothingButTheHeaderIsDropped)
{
    CClipRecorder recorder(m_port);
    ASSERT_TRUE(PlayFile(SmallStream()));
    ASSERT_TRUE(m_port.StartClips(m_param, kStart));
    m_port.Stop(); // ends the clip
    EXPECT_FALSE(m_port.IsClipping());
    EXPECT_TRUE(recorder.States().empty());
    EXPECT_TRUE(Files().empty()) << Files().front();
}

// Neither a failed thumbnail nor a file the player cannot read loses the clip:
// it is completed, named and reported, without the missing parts.
TEST_F(PlayStreamClips, FailedThumbnailOrTimesKeepTheVideo)
{
    struct tagCase
    {
        bool opens;
        std::string times;
    };
    for (const tagCase& each :
         {tagCase{true, CMediaFileName::TimeText(kStart) + "_" + CMediaFileName::TimeText(kStart + 2)},
          tagCase{false, "00000000000000_00000000000000"}})
    {
        UseFakeProbe(each.opens, false);
        CClipRecorder recorder(m_port);
        ASSERT_TRUE(PlayFile(SmallStream()));
        ASSERT_TRUE(m_port.StartClips(m_param, kStart));
        Feed(Data(SmallStream()));
        m_port.StopClips();

        ASSERT_EQ(recorder.States(), std::vector<int>{CPlayStream::ClipFileCompleted}) << each.opens;
        const tagClipFileData clip = recorder.Clips().at(0);
        const std::string path = GetText(clip.FilePath);
        EXPECT_EQ(ReadWholeFile(path).size(), SmallStream().stream.size());
        EXPECT_NE(path.find("G_C_" + each.times + "_"), std::string::npos) << path;
        EXPECT_EQ(GetText(clip.Picture), "");
        EXPECT_FALSE(DizidTest::PathExists(path.substr(0, path.size() - 4) + ".jpg"));
        fs::remove(path);
    }
}

// Group and camera names with separators and dots name files inside the day
// folders of the configured folders, nowhere else.
TEST_F(PlayStreamClips, NamesWithSlashesAndDotsStayInsideTheFolders)
{
    UseFakeProbe(true, true);
    m_param.strGroupName = "../../../outside";
    m_param.strCameraName = "a/../b\\c";
    CClipRecorder recorder(m_port);
    ASSERT_TRUE(PlayFile(SmallStream()));
    ASSERT_TRUE(m_port.StartClips(m_param, kStart));
    Feed(Data(SmallStream()));
    m_port.StopClips();
    ASSERT_TRUE(WaitFor([&] { return m_port.GetOSDTime() != -1; }));
    ASSERT_TRUE(m_port.Snapshot(m_param, ""));

    const std::string videoDay = "video/" + CMediaFileName::DayText(kStart) + "/";
    const std::string captureDay = "capture/" + CMediaFileName::DayText(m_port.GetOSDTime()) + "/";
    const std::vector<std::string> files = Files();
    ASSERT_EQ(files.size(), 3u);
    for (const std::string& file : files)
    {
        EXPECT_TRUE(file.rfind(videoDay + "_________outside_a____b_c_", 0) == 0 ||
                    file.rfind(captureDay + "_________outside_a____b_c_", 0) == 0)
            << file;
    }
    EXPECT_FALSE(DizidTest::PathExists(m_root / "outside"));
}

// ---- snapshots ------------------------------------------------------------------

TEST_F(PlayStreamClips, SnapshotIsRefusedWhenNoPictureCanCome)
{
    EXPECT_FALSE(m_port.Snapshot(m_param, ""));
    EXPECT_EQ(m_port.GetLastErrorCode(), Code(CPlayStream::ErrSnapshot));
    ASSERT_TRUE(PlayFile(SmallStream()));
    EXPECT_FALSE(m_port.Snapshot(m_param, "")); // nothing shown yet: no picture time
    EXPECT_EQ(m_port.GetLastErrorCode(), Code(CPlayStream::ErrSnapshot));
    Feed(Data(SmallStream()));
    ASSERT_TRUE(WaitFor([&] { return m_port.GetOSDTime() != -1; }));
    ASSERT_TRUE(m_port.Pause(true));
    EXPECT_FALSE(m_port.Snapshot(m_param, ""));
    EXPECT_EQ(m_port.GetLastErrorCode(), Code(CPlayStream::ErrSnapshot));
    EXPECT_TRUE(Files().empty());
}

// Once the whole stream was shown no further picture comes: the capture gives
// up after a second and leaves no file behind.
TEST_F(PlayStreamClips, SnapshotGivesUpWhenNoPictureIsShownWithinASecond)
{
    ASSERT_TRUE(PlayFile(SmallStream()));
    ASSERT_TRUE(m_port.SetSpeedTo(3));
    Feed(Data(SmallStream()));
    ASSERT_TRUE(WaitFor([&] { return m_port.GetOSDTime() >= kStart + 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(m_port.Snapshot(m_param, ""));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    EXPECT_EQ(m_port.GetLastErrorCode(), Code(CPlayStream::ErrSnapshot));
    EXPECT_TRUE(Files().empty());
}

// ---- with the catalogue and the FFmpeg tools -----------------------------------

TEST_F(PlayStreamClips, IntegrationSnapshotWritesADecodableJpegThatIsCatalogued)
{
    ASSERT_EQ(DizidTest::MissingFFmpegTools(), "");
    static const auto stream = DizidTest::MakeGeneratedStream(25, 100, kStartWallUs);
    ASSERT_TRUE(PlayFile(stream));
    Feed(Data(stream));
    ASSERT_TRUE(WaitFor([&] { return m_port.GetOSDTime() != -1; }));
    ASSERT_TRUE(m_port.Snapshot(m_param, ""));

    const tagSnapshotFileData shot = m_port.GetSnapshotFile();
    const std::string path = GetText(shot.FilePath);
    EXPECT_EQ(DizidTest::DecodeErrors(path), "");
    const DizidTest::tagToolRun probe =
        DizidTest::RunTool({"ffprobe", "-v", "error", "-show_entries", "stream=codec_name,width,height",
                            "-of", "csv=p=0", path});
    EXPECT_EQ(probe.output, "mjpeg,160,120\n");
    EXPECT_EQ(shot.FileSize, fs::file_size(path));
    EXPECT_NE(GetText(shot.FileName).find("G_C_"), std::string::npos);

    CFileMgr files;
    const tagSnapshotFileData stored = files.AddSnapshotFile(shot.ChannelLSH, shot.StreamLSH, shot.CreateTime,
                                                             GetText(shot.FileName), path, shot.FileSize);
    ASSERT_NE(stored.LSH, INVALID_LSH);
    tagSnapshotFileData found;
    ASSERT_TRUE(files.FindSnapshotFileByLSH(found, stored.LSH));
    EXPECT_EQ(GetText(found.FilePath), path);
    EXPECT_EQ(found.StreamLSH, 9u);
}

TEST_F(PlayStreamClips, IntegrationClipIsCataloguedAndPlays)
{
    ASSERT_EQ(DizidTest::MissingFFmpegTools(), "");
    static const auto stream = DizidTest::MakeGeneratedStream(25, 100, kStartWallUs);
    CClipRecorder recorder(m_port);
    ASSERT_TRUE(PlayFile(stream));
    ASSERT_TRUE(m_port.StartClips(m_param, kStart));
    Feed(Data(stream));
    m_port.StopClips();
    ASSERT_EQ(recorder.Clips().size(), 1u);
    const tagClipFileData clip = recorder.Clips()[0];

    CFileMgr files;
    const tagClipFileData stored = files.AddClipFile(
        clip.ChannelLSH, clip.StreamLSH, clip.FileType, clip.CreateTime, GetText(clip.FileName),
        GetText(clip.Picture), GetText(clip.FilePath), clip.FileStartTime, clip.FileStopTime, clip.FileSize);
    tagClipFileData found;
    ASSERT_TRUE(files.FindClipFileByLSH(found, stored.LSH));
    const std::string path = GetText(found.FilePath);
    EXPECT_NEAR(DizidTest::ProbeDuration(path), 4.0, 0.2);
    EXPECT_EQ(DizidTest::DecodeErrors(path), "");
    const std::string thumbnail = fs::path(path).parent_path() / GetText(found.Picture);
    EXPECT_EQ(DizidTest::DecodeErrors(thumbnail), "");
}
