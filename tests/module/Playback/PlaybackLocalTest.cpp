// Local file playback over the real player, on files the client writes: a
// header+data stream file and an .mp4 recorded by the recording store, both
// made from a generated stream at test time, and a plain .mp4 from FFmpeg.
#include "module/Playback/PlaybackLocal.h"
#include "module/Audio/SoundControler.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "platform/RecStore/RecStore.h"
#include "platform/StreamFormat/StreamHeader.h"
#include "platform/Vudove/PlayerTestSupport.h"
#include "support/GeneratedStream.h"
#include "support/MediaProbe.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

using namespace Dizid;

namespace
{
constexpr int kFrames = 100; // 4 s at 25 pictures a second
constexpr int kWidth = 160;
constexpr int kHeight = 120;

constexpr uint64_t Code(CErrorMgr::ErrorMgrSubModule subModule, uint32_t number)
{
    return CErrorMgr::CreateErrorCode(CErrorMgr::MainPlayback, subModule, number);
}

const DizidTest::tagGeneratedStream& Source()
{
    static const DizidTest::tagGeneratedStream made =
        DizidTest::MakeGeneratedStream(10, kFrames, VudoveTest::kStartWallUs, kWidth, kHeight);
    return made;
}

long Seconds(std::int64_t wallUs)
{
    return static_cast<long>(wallUs / 1000000);
}

std::string WriteStreamFile(const DizidTest::CTempDir& dir)
{
    const std::string path = dir / "stream.mp4";
    const auto& bytes = Source().stream;
    EXPECT_TRUE(DizidTest::WriteWholeFile(path, std::string(bytes.begin(), bytes.end())));
    return path;
}

// The store's closed-file message carries the recording's path.
int OnStoreMessage(unsigned int type, char* data, unsigned int, void* user)
{
    if (type == RECSTORE_MSG_FILE_CLOSED && user)
        *static_cast<std::string*>(user) = reinterpret_cast<tagStoreFileRecord*>(data)->szPath;
    return 1;
}

std::string RecordWithStore(const DizidTest::CTempDir& dir)
{
    CRecStore* store = nullptr;
    std::string path;
    EXPECT_TRUE(NewRecStoreClass(&store));
    tagStoreInfo info;
    info.pfnMessage = &OnStoreMessage;
    info.AddFolder((dir / "video").c_str());
    EXPECT_TRUE(store->InitStore(&info));
    EXPECT_TRUE(store->StartStore("cam_1", &path, nullptr));
    const auto& bytes = Source().stream;
    EXPECT_TRUE(store->InputStoreData("cam_1", RECSTORE_DATA_HEADER, bytes.data(),
                                      StreamFormat::kStreamHeaderSize, nullptr));
    for (std::size_t at = StreamFormat::kStreamHeaderSize; at < bytes.size(); at += 1500)
    {
        const auto length = static_cast<unsigned>(std::min<std::size_t>(1500, bytes.size() - at));
        store->InputStoreData("cam_1", 2, bytes.data() + at, length, nullptr);
    }
    EXPECT_TRUE(store->StopStore("cam_1", nullptr));
    DelRecStoreClass(&store);
    return path;
}

// Only digits, and exactly count of them (any number but none when count is 0).
bool AllDigits(const std::string& text, std::size_t count)
{
    return !text.empty() && (count == 0 || text.size() == count) &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsJpeg(const std::string& path)
{
    const std::string content = DizidTest::ReadWholeFile(path);
    return content.size() > 100 && static_cast<unsigned char>(content[0]) == 0xFF &&
           static_cast<unsigned char>(content[1]) == 0xD8;
}

// Records the player's notifications.
class CNoticeRecorder : public CObserver
{
public:
    explicit CNoticeRecorder(CPlaybackLocal& player) : m_player(player) { RegisterWith(&player); }
    ~CNoticeRecorder() override { UnregisterWithAll(); }
    void Update() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.push_back(m_player.GetState());
    }
    std::vector<int> States()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_states;
    }
    int Count(int state)
    {
        const auto states = States();
        return static_cast<int>(std::count(states.begin(), states.end(), state));
    }

private:
    CPlaybackLocal& m_player;
    std::mutex m_mutex;
    std::vector<int> m_states;
};

enum class EFileKind
{
    StreamFile,
    StoreRecording
};

class PlaybackLocalFile : public ::testing::TestWithParam<EFileKind>
{
protected:
    std::string MakeFile()
    {
        return GetParam() == EFileKind::StreamFile ? WriteStreamFile(m_dir) : RecordWithStore(m_dir);
    }
    DizidTest::CTempDir m_dir;
};
} // namespace

// The writers' thumbnail maker: no window, the file's times, a JPEG of a shown picture.
TEST_P(PlaybackLocalFile, WindowlessThumbnailAndFileTimes)
{
    const std::string path = MakeFile();
    ASSERT_FALSE(path.empty());
    CPlaybackLocal player;
    CNoticeRecorder notices(player);
    ASSERT_TRUE(player.StartPlay(path, nullptr)) << player.GetLastErrorCode();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.GetFileBegin(), Seconds(Source().videoWallUs.front()));
    EXPECT_EQ(player.GetFileEnd(), Seconds(Source().videoWallUs.back()));
    EXPECT_EQ(player.GetFileTime(), 4u);

    const std::string thumb = m_dir / "thumb.jpg";
    ASSERT_TRUE(player.Snapshot(thumb)) << player.GetLastErrorCode();
    EXPECT_EQ(player.GetSnapPath(), thumb);
    EXPECT_TRUE(IsJpeg(thumb));
    const long shown = player.GetOSDTime();
    EXPECT_GE(shown, player.GetFileBegin());
    EXPECT_LE(shown, player.GetFileEnd());

    player.StopPlay();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.GetOSDTime(), -1);
    EXPECT_EQ(notices.States(), (std::vector<int>{CPlaybackLocal::PlayStarted, CPlaybackLocal::PlayStopped}));
}

// Position in percent, while paused, and the speed steps with their limits.
TEST_P(PlaybackLocalFile, PositionAndSpeedSteps)
{
    const std::string path = MakeFile();
    CPlaybackLocal player;
    CNoticeRecorder notices(player);
    ASSERT_TRUE(player.StartPlay(path, nullptr));
    ASSERT_TRUE(player.Pause(true));
    ASSERT_TRUE(player.SetPlayPos(50));
    ASSERT_TRUE(VudoveTest::WaitFor([&] { return player.GetPlayPos() >= 35; }));
    EXPECT_LE(player.GetPlayPos(), 70) << "a stream file seeks by bytes to the next key picture";
    EXPECT_FALSE(player.SetPlayPos(150)) << "out of the file";

    for (int step = 1; step <= CPlaybackLocal::s_nMaxSpeed; ++step)
    {
        ASSERT_TRUE(player.Fast());
        EXPECT_EQ(player.GetSpeed(), step);
    }
    EXPECT_FALSE(player.IsPaused()) << "a speed step leaves the pause";
    EXPECT_FALSE(player.Fast());
    EXPECT_EQ(player.GetLastErrorCode(), Code(CErrorMgr::SubOwn, 0));
    EXPECT_EQ(player.GetSpeed(), CPlaybackLocal::s_nMaxSpeed);

    ASSERT_TRUE(player.Normal());
    EXPECT_EQ(player.GetSpeed(), 0);
    for (int step = -1; step >= CPlaybackLocal::s_nMinSpeed; --step)
        ASSERT_TRUE(player.Slow());
    EXPECT_FALSE(player.Slow());
    ASSERT_TRUE(player.Frame());
    EXPECT_TRUE(player.IsOneByOne());
    ASSERT_TRUE(player.Normal());
    EXPECT_EQ(player.GetSpeed(), 0);
    EXPECT_FALSE(player.IsOneByOne());
    EXPECT_EQ(notices.Count(CPlaybackLocal::SpeededUp), 3 + 3);
    EXPECT_EQ(notices.Count(CPlaybackLocal::SlowedDown), 3 + 3);
    EXPECT_EQ(notices.Count(CPlaybackLocal::NormalPlay), 2);
    EXPECT_EQ(notices.Count(CPlaybackLocal::Paused), 1);
    EXPECT_EQ(notices.Count(CPlaybackLocal::FrameShown), 1);

    // At the top speed the 4 s file ends in about half a second.
    ASSERT_TRUE(player.SetPlayPos(75));
    for (int step = 0; step < CPlaybackLocal::s_nMaxSpeed; ++step)
        ASSERT_TRUE(player.Fast());
    EXPECT_TRUE(VudoveTest::WaitFor([&] { return notices.Count(CPlaybackLocal::FileEnded) == 1; }));
    EXPECT_TRUE(player.IsPlaying()) << "the end is only announced";
}

INSTANTIATE_TEST_SUITE_P(ClientFiles, PlaybackLocalFile,
                         ::testing::Values(EFileKind::StreamFile, EFileKind::StoreRecording),
                         [](const ::testing::TestParamInfo<EFileKind>& info)
                         { return info.param == EFileKind::StreamFile ? "StreamFile" : "StoreRecording"; });

// A snapshot needs a moving picture; without a path it goes to the day folder
// of the capture folder, named after the file and the picture's time.
TEST(PlaybackLocal, SnapshotRefusedWhenStillAndNamedInTheCaptureFolder)
{
    DizidTest::CTestDatabase database;
    DizidTest::CTempDir dir;
    CSystemCfgMgr* settings = CSingleton<CSystemCfgMgr>::Instance();
    settings->InitSystemMgr();
    settings->GetSystemCfg()->SetCaptureFile(dir / "capture"); // no final separator
    const std::string path = WriteStreamFile(dir);

    CPlaybackLocal player;
    EXPECT_FALSE(player.Snapshot(""));
    EXPECT_EQ(player.GetLastErrorCode(), Code(CErrorMgr::SubOwn, 12)) << "not playing";
    ASSERT_TRUE(player.StartPlay(path, nullptr));
    ASSERT_TRUE(player.Pause(true));
    EXPECT_FALSE(player.Snapshot(dir / "paused.jpg"));
    EXPECT_EQ(player.GetLastErrorCode(), Code(CErrorMgr::SubOwn, 12));
    ASSERT_TRUE(player.Frame());
    EXPECT_FALSE(player.Snapshot(dir / "stepping.jpg"));
    EXPECT_FALSE(std::filesystem::exists(dir / "paused.jpg"));

    ASSERT_TRUE(player.Normal());
    ASSERT_TRUE(VudoveTest::WaitFor([&] { return player.GetOSDTime() != -1; })) << "a picture with its time";
    ASSERT_TRUE(player.Snapshot("")) << player.GetLastErrorCode();
    const std::string written = player.GetSnapPath();
    EXPECT_TRUE(IsJpeg(written)) << written;
    // "<capture>/<YYYYMMDD>/stream_<YYYYMMDDhhmmss>_<clock>.jpg"
    const std::filesystem::path taken(written);
    EXPECT_EQ(taken.parent_path().parent_path().string(), dir / "capture");
    EXPECT_TRUE(AllDigits(taken.parent_path().filename().string(), 8)) << written;
    const std::string name = taken.filename().string();
    ASSERT_EQ(name.rfind("stream_", 0), 0u) << written;
    ASSERT_GT(name.size(), 27u) << written;
    EXPECT_TRUE(AllDigits(name.substr(7, 14), 14)) << written;
    EXPECT_EQ(name[21], '_') << written;
    EXPECT_TRUE(AllDigits(name.substr(22, name.size() - 22 - 4), 0)) << written;
    EXPECT_EQ(taken.extension(), ".jpg");
    settings->UninitSystemMgr();
}

// Wrong state and bad files: clear errors, nothing left open.
TEST(PlaybackLocal, RefusalsLeaveNothingOpen)
{
    DizidTest::CTempDir dir;
    const std::string notMedia = dir / "notes.mp4";
    ASSERT_TRUE(DizidTest::WriteWholeFile(notMedia, std::string(5000, 'x')));
    CPlaybackLocal player;
    ASSERT_GE(player.GetPort(), 0);
    EXPECT_FALSE(player.SetPlayPos(10));
    EXPECT_EQ(player.GetPlayPos(), 0);
    EXPECT_EQ(player.GetPlayedTime(), 0u);
    EXPECT_EQ(player.GetLastErrorCode(), 0u) << "position calls fail silently";

    struct tagCase
    {
        std::string path;
        uint64_t code;
    };
    for (const tagCase& refused :
         {tagCase{"", Code(CErrorMgr::SubOwn, 0)},
          tagCase{dir / "missing.mp4", Code(CErrorMgr::SubPlayer, RDX_ERR_OPEN_FILE)},
          tagCase{notMedia, Code(CErrorMgr::SubPlayer, RDX_ERR_OPEN_FILE)}})
    {
        EXPECT_FALSE(player.StartPlay(refused.path, nullptr)) << refused.path;
        EXPECT_EQ(player.GetLastErrorCode(), refused.code) << refused.path;
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_EQ(RDX_CloseFile(player.GetPort()), 0) << "no file left open";
    }
    const std::vector<std::function<bool()>> controls = {
        [&] { return player.Pause(true); },  [&] { return player.Frame(); },
        [&] { return player.Fast(); },       [&] { return player.Slow(); },
        [&] { return player.Normal(); },     [&] { return player.ThrowBFrame(1); },
        [&] { return player.OpenSound(); },  [&] { return player.SetDisplayRegion(0, 0, 1, 1); },
        [&] { return player.SetVolume(1); }, [&] { return player.RegisterDrawFun(nullptr, 0); }};
    for (std::size_t i = 0; i < controls.size(); ++i)
    {
        player.StartPlay(dir / "missing.mp4", nullptr); // an error of another kind first
        EXPECT_FALSE(controls[i]()) << i;
        EXPECT_EQ(player.GetLastErrorCode(), Code(CErrorMgr::SubOwn, 0)) << i;
    }

    // A good file after the refusals opens on the same port.
    ASSERT_TRUE(player.StartPlay(WriteStreamFile(dir), nullptr));
    EXPECT_TRUE(player.SetDisplayRegion(0.5f, 0.5f, 0.5f, 0.9f)) << "empty width: the whole picture";
}

// A second start stops the first file; the sound follows the player that took it last.
TEST(PlaybackLocal, RestartAndSoundHandOver)
{
    DizidTest::CTempDir dir;
    const std::string path = WriteStreamFile(dir);
    CPlaybackLocal first;
    CPlaybackLocal second;
    CNoticeRecorder notices(first);
    ASSERT_TRUE(first.StartPlay(path, nullptr));
    ASSERT_TRUE(first.StartPlay(path, nullptr));
    EXPECT_EQ(notices.States(), (std::vector<int>{CPlaybackLocal::PlayStarted, CPlaybackLocal::PlayStopped,
                                                  CPlaybackLocal::PlayStarted}));
    ASSERT_TRUE(second.StartPlay(path, nullptr));

    ASSERT_TRUE(first.OpenSound());
    EXPECT_TRUE(first.HasSound());
    ASSERT_TRUE(first.SetVolume(0x1234));
    EXPECT_EQ(first.GetVolume(), 0x1234);
    ASSERT_TRUE(second.OpenSound());
    EXPECT_FALSE(first.HasSound()) << "taken by the other player";
    EXPECT_FALSE(first.SetVolume(1));
    EXPECT_EQ(notices.Count(CPlaybackLocal::SoundOpened), 1);
    EXPECT_EQ(notices.Count(CPlaybackLocal::VolumeChanged), 1);
    EXPECT_EQ(notices.Count(CPlaybackLocal::SoundClosed), 1);
    second.StopPlay();
    EXPECT_FALSE(second.HasSound());
    EXPECT_EQ(RDX_GetSoundPort(), -1);
}

// An observer hearing the stop may wait for another thread that stops the same player: the stop
// notice comes with the player's lock released.
TEST(PlaybackLocal, StopNoticeComesWithTheLockReleased)
{
    class CStopElsewhere : public CObserver
    {
    public:
        explicit CStopElsewhere(CPlaybackLocal& player) : m_player(player) { RegisterWith(&player); }
        ~CStopElsewhere() override
        {
            UnregisterWithAll();
            if (m_other.joinable())
                m_other.join();
        }
        void Update() override
        {
            if (m_player.GetState() != CPlaybackLocal::PlayStopped || m_other.joinable())
                return;
            auto done = std::make_shared<std::promise<void>>();
            std::future<void> returned = done->get_future();
            m_other = std::thread([this, done] { m_player.StopPlay(), done->set_value(); });
            m_otherReturned = returned.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        }
        bool m_otherReturned = false;

    private:
        CPlaybackLocal& m_player;
        std::thread m_other;
    };
    DizidTest::CTempDir dir;
    CPlaybackLocal player;
    CStopElsewhere observer(player);
    ASSERT_TRUE(player.StartPlay(WriteStreamFile(dir), nullptr));
    player.StopPlay();
    EXPECT_TRUE(observer.m_otherReturned) << "the other thread's stop waited for the notice";
}

// Any file FFmpeg reads plays; one without time records gives no begin or end.
TEST(PlaybackLocal, PlainFFmpegFileHasNoAbsoluteTimes)
{
    ASSERT_EQ(DizidTest::MissingFFmpegTools(), "");
    DizidTest::CTempDir dir;
    const std::string path = dir / "plain.mp4";
    const auto made = DizidTest::RunTool({"ffmpeg", "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                                          "testsrc=size=160x120:rate=25:duration=2", "-c:v", "mpeg4", path});
    ASSERT_EQ(made.exitCode, 0) << made.output;
    CPlaybackLocal player;
    ASSERT_TRUE(player.StartPlay(path, nullptr)) << player.GetLastErrorCode();
    EXPECT_EQ(player.GetFileBegin(), -1);
    EXPECT_EQ(player.GetFileEnd(), -1);
    EXPECT_EQ(player.GetFileTime(), 2u);
    ASSERT_TRUE(player.Snapshot(dir / "plain.jpg")) << player.GetLastErrorCode();
    EXPECT_TRUE(IsJpeg(dir / "plain.jpg"));
    EXPECT_EQ(player.GetOSDTime(), -1);
}
