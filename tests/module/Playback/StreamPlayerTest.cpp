// The stream players over the real player port, fed by a scripted remote stream; the mixed
// player's choice of source as a table.
#include "module/Playback/StreamPlayer.h"
#include "FakeStreamSource.h"
#include "StreamPlayerRecorder.h"
#include "module/InfoMgr/FileMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Playback/DVRContinuousFile.h"
#include "module/Playback/DVREventFile.h"
#include "module/Playback/MixStreamPlayerEx.h"
#include "module/Playback/MixStreamPlayerParamEx.h"
#include "module/Playback/NVRContinuousFile.h"
#include "module/Playback/PlaybackError.h"
#include "module/Playback/Private/MediaFileProbe.h"
#include "module/Playback/Private/MixSourceChoice.h"
#include "module/Public/Singleton.h"
#include "platform/Vudove/PlayerTestSupport.h"
#include "support/TestDatabase.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>

using namespace Dizid;
using DizidTest::CFakeStreamSource;
using Step = CFakeStreamSource::Step;

namespace
{

constexpr unsigned kShortHeaderWaitMs = 400;

using CPlayerRecorder = DizidTest::CStreamPlayerRecorder;

const VudoveTest::tagTestStream& Stream()
{
    static const VudoveTest::tagTestStream stream = VudoveTest::MakeStream(10);
    return stream;
}

// The players with a scripted source.
class CTestStreamPlayer : public CStreamPlayer
{
public:
    explicit CTestStreamPlayer(CFakeStreamSource*& source, bool saveToCatalogue = false)
        : CStreamPlayer(saveToCatalogue, Make(source), kShortHeaderWaitMs)
    {
    }
    // The worker ends while this part still exists: it calls virtual members to the end.
    ~CTestStreamPlayer() override
    {
        StopPlayback(true);
        EndThread();
    }
    static std::unique_ptr<CStreamSource> Make(CFakeStreamSource*& source)
    {
        auto made = std::make_unique<CFakeStreamSource>(Stream().header, Stream().data);
        source = made.get();
        return made;
    }
};

class CTestMixPlayer : public CMixStreamPlayerEx
{
public:
    explicit CTestMixPlayer(CFakeStreamSource*& source)
        : CMixStreamPlayerEx(false, CTestStreamPlayer::Make(source), kShortHeaderWaitMs)
    {
    }
    ~CTestMixPlayer() override
    {
        StopPlayback(true);
        EndThread();
    }
};

uint64_t Own(PlaybackError::Number number)
{
    return PlaybackError::Own(number);
}

class StreamPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(RDX_RegisterSurface(&m_window, nullptr, nullptr), 0); }
    void TearDown() override { RDX_UnregisterSurface(&m_window); }

    CStreamPlayerParam* Param(int userID = 1) const
    {
        return new CStreamPlayerParam(const_cast<int*>(&m_window), userID, 3, 10, 20, "group", "camera");
    }
    CMixStreamPlayerParam* MixParam(int nvrUserID, bool pcnvr) const
    {
        return new CMixStreamPlayerParamEx(const_cast<int*>(&m_window), 1, 3, 10, 20, "group", "camera",
                                           nvrUserID, 9, pcnvr, 8000, "127.0.0.5", "SERIAL5");
    }

    // player plays one device file, 10 to 20, from its beginning.
    void PlayOneFile(CStreamPlayer& player, std::vector<std::unique_ptr<CPlaybackFile>>& files) const
    {
        files.push_back(Device(10, 20));
        ASSERT_TRUE(player.SetParams(Param()));
        ASSERT_TRUE(player.SetPlaybackFiles(List(files)));
        ASSERT_TRUE(player.StartPlayback(10));
    }
    static std::unique_ptr<CPlaybackFile> Device(long begin, long end)
    {
        return std::make_unique<CDVRContinuousFile>("dev", 1000, begin, end, 0, false);
    }
    static std::unique_ptr<CPlaybackFile> NVR(long begin, long end, bool pcnvr = false)
    {
        return std::make_unique<CNVRContinuousFile>("nvr", 1000, begin, end, 0, false, pcnvr);
    }
    static CPlaybackFile::List List(const std::vector<std::unique_ptr<CPlaybackFile>>& files)
    {
        CPlaybackFile::List list;
        for (const auto& file : files)
            list.push_back(file.get());
        return list;
    }

    int m_window = 0;
};

} // namespace

// A file sent completely and taken by the port gives way to the next (whole) file with 2;
// after the last file 6 ends the playback; a new start gets a running worker again.
TEST_F(StreamPlayerTest, GoesOnWithTheNextFileAndEndsWithTheList)
{
    CFakeStreamSource* source = nullptr;
    CTestStreamPlayer player(source);
    CPlayerRecorder recorder(player);
    std::vector<std::unique_ptr<CPlaybackFile>> files;
    files.push_back(Device(10, 20));
    files.push_back(Device(30, 40));
    ASSERT_TRUE(player.SetParams(Param()));
    ASSERT_TRUE(player.SetPlaybackFiles(List(files)));

    source->Script({Step::SendAndFinish, Step::SendAndFinish});
    ASSERT_TRUE(player.StartPlayback(15)) << player.GetLastErrorCode();
    ASSERT_TRUE(recorder.WaitFor(StreamPlayerNotice::ListEnded));
    EXPECT_FALSE(player.IsPlayback());
    EXPECT_FALSE(source->Running());
    EXPECT_EQ(recorder.States(),
              (std::vector<int>{StreamPlayerNotice::PlaybackStarted, StreamPlayerNotice::FileChanged,
                                StreamPlayerNotice::ListEnded}));
    const auto starts = source->Starts();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].begin, 15); // cut where the start asked
    EXPECT_EQ(starts[0].end, 20);
    EXPECT_EQ(starts[1].begin, 30); // the next file whole
    EXPECT_EQ(starts[0].userID, 1);
    EXPECT_EQ(starts[0].channel, 3u);

    source->Script({Step::SendAndFinish});
    ASSERT_TRUE(player.StartPlayback(35));
    EXPECT_TRUE(DizidTest::WaitFor([&] { return recorder.Count(StreamPlayerNotice::ListEnded) == 2; }))
        << "the worker of the new start ended the list again";
}

// Position 200 is a broken link: the worker stops with 7.
TEST_F(StreamPlayerTest, BrokenStreamStopsWithAnException)
{
    CFakeStreamSource* source = nullptr;
    CTestStreamPlayer player(source);
    CPlayerRecorder recorder(player);
    std::vector<std::unique_ptr<CPlaybackFile>> files;
    ASSERT_NO_FATAL_FAILURE(PlayOneFile(player, files));
    source->Break();
    ASSERT_TRUE(recorder.WaitFor(StreamPlayerNotice::PlaybackException));
    EXPECT_FALSE(player.IsPlayback());
    EXPECT_FALSE(source->Running());
    EXPECT_EQ(player.GetOSDTime(), -1);
}

// No header in time: the start fails with GetStreamFailed and notifies HeaderTimeout; a refused
// request passes the SDK's code on; the device offline fails with DVROffline without a request.
TEST_F(StreamPlayerTest, StartFailures)
{
    CFakeStreamSource* source = nullptr;
    CTestStreamPlayer player(source);
    CPlayerRecorder recorder(player);
    std::vector<std::unique_ptr<CPlaybackFile>> files;
    files.push_back(Device(10, 20));
    files.push_back(Device(30, 40));
    EXPECT_FALSE(player.StartPlayback(10));
    EXPECT_EQ(player.GetLastErrorCode(), Own(PlaybackError::NoPlayerParameters));
    ASSERT_TRUE(player.SetParams(Param()));
    ASSERT_TRUE(player.SetPlaybackFiles(List(files)));

    source->Script({Step::NoHeader});
    EXPECT_FALSE(player.StartPlayback(10));
    EXPECT_EQ(player.GetLastErrorCode(), Own(PlaybackError::GetStreamFailed));
    EXPECT_EQ(recorder.States(), std::vector<int>{StreamPlayerNotice::HeaderTimeout});
    EXPECT_FALSE(player.IsPlayback());
    EXPECT_FALSE(source->Running());

    source->Script({Step::Refuse});
    EXPECT_FALSE(player.StartPlayback(10));
    EXPECT_EQ(player.GetLastErrorCode(), PlaybackError::Sdk(CFakeStreamSource::kRefusedNumber));

    // [10-20, 30-40]: 25 plays the second file from 30, 45 finds nothing.
    ASSERT_TRUE(player.StartPlayback(25));
    EXPECT_EQ(source->Starts().back().begin, 30);
    ASSERT_NE(player.GetCurPlayFile(), nullptr);
    EXPECT_EQ(player.GetCurPlayFile().get(), files[1].get());
    EXPECT_FALSE(player.SetParams(Param())) << "refused while playing";
    EXPECT_EQ(player.GetLastErrorCode(), Own(PlaybackError::NeedStopPlaying));
    EXPECT_FALSE(player.StartPlayback(45));
    EXPECT_EQ(player.GetLastErrorCode(), Own(PlaybackError::NoFileAtTime));
    EXPECT_FALSE(player.IsPlayback());

    const std::size_t requests = source->StartCount();
    player.Disable();
    ASSERT_TRUE(player.SetParams(Param(-1)));
    EXPECT_FALSE(player.StartPlayback(10));
    EXPECT_EQ(player.GetLastErrorCode(), Own(PlaybackError::DVROffline));
    EXPECT_EQ(source->StartCount(), requests);

    EXPECT_FALSE(player.SetParams(new CStreamPlayerParam(nullptr, 1, 3, 10, 20, "g", "c")));
    EXPECT_EQ(player.GetLastErrorCode(), Own(PlaybackError::InvalidPlayParameters));
}

// Pause and speed reach the port and then the device, each notified once; a seek fetches
// the new stream at the step reached; a seek behind the list breaks off.
TEST_F(StreamPlayerTest, ControlsReachTheDeviceAndNotifyOnce)
{
    CFakeStreamSource* source = nullptr;
    CTestStreamPlayer player(source);
    CPlayerRecorder recorder(player);
    std::vector<std::unique_ptr<CPlaybackFile>> files;
    ASSERT_NO_FATAL_FAILURE(PlayOneFile(player, files));

    EXPECT_TRUE(player.Pause(false));
    EXPECT_TRUE(player.Pause(true));
    EXPECT_TRUE(player.Pause(true));
    EXPECT_EQ(recorder.Count(StreamPlayerNotice::Paused), 1);
    EXPECT_EQ(recorder.Count(StreamPlayerNotice::Resumed), 0);
    // A control only tries the stream's lock: while the worker's step holds it, the pace reaches
    // the device at that step's end.
    EXPECT_TRUE(DizidTest::WaitFor([&] { return source->Pauses() == std::vector<bool>{true}; }))
        << ::testing::PrintToString(source->Pauses());
    EXPECT_TRUE(player.Pause(false));
    EXPECT_EQ(recorder.Count(StreamPlayerNotice::Resumed), 1);
    EXPECT_TRUE(DizidTest::WaitFor(
        [&] {
            return source->Pauses() == std::vector<bool>{true, false};
        }))
        << ::testing::PrintToString(source->Pauses());

    EXPECT_EQ(player.SetSpeedTo(2), 2);
    EXPECT_EQ(player.SetSpeedTo(2), 0);
    EXPECT_EQ(recorder.Count(StreamPlayerNotice::Faster), 1);
    EXPECT_EQ(player.GetSpeedStep(), 2);
    EXPECT_TRUE(DizidTest::WaitFor(
        [&] { return !source->SpeedSteps().empty() && source->SpeedSteps().back() == 2; }));

    ASSERT_TRUE(player.SetPlaybackTime(15));
    EXPECT_EQ(source->Starts().back().begin, 15);
    EXPECT_EQ(source->SpeedSteps().back(), 2) << "the new stream runs at the step shown";
    EXPECT_EQ(player.GetSpeedStep(), 2);
    EXPECT_TRUE(player.Normal());
    EXPECT_TRUE(DizidTest::WaitFor([&] { return source->SpeedSteps().back() == 0; }));
    EXPECT_EQ(recorder.Count(StreamPlayerNotice::FileChanged), 1);

    // Behind the last file: the playback breaks off (PlaybackException).
    EXPECT_FALSE(player.SetPlaybackTime(25));
    EXPECT_EQ(player.GetLastErrorCode(), Own(PlaybackError::NoFileAtTime));
    EXPECT_EQ(recorder.States().back(), StreamPlayerNotice::PlaybackException);
    EXPECT_FALSE(player.IsPlayback());
    EXPECT_FALSE(source->Running());
    EXPECT_EQ(player.GetSpeedStep(), 0);
}

// The worker waits for the next file's header without the control lock: pause and seek
// answer at once, and the overtaken fetch changes nothing when its wait ends.
TEST_F(StreamPlayerTest, ControlsDoNotWaitForTheWorkersFetch)
{
    CFakeStreamSource* source = nullptr;
    CTestStreamPlayer player(source);
    CPlayerRecorder recorder(player);
    std::vector<std::unique_ptr<CPlaybackFile>> files;
    files.push_back(Device(10, 20));
    files.push_back(Device(30, 40));
    ASSERT_TRUE(player.SetParams(Param()));
    ASSERT_TRUE(player.SetPlaybackFiles(List(files)));

    source->Script({Step::SendAndFinish, Step::NoHeader, Step::SendAndHold});
    ASSERT_TRUE(player.StartPlayback(10));
    ASSERT_TRUE(DizidTest::WaitFor([&] { return source->StartCount() == 2; })) << "the worker fetches file 2";

    const auto before = std::chrono::steady_clock::now();
    player.Pause(true); // the port may have ended the stream: the answer is what counts
    ASSERT_TRUE(player.SetPlaybackTime(12)) << player.GetLastErrorCode();
    const auto took = std::chrono::steady_clock::now() - before;
    EXPECT_LT(took, std::chrono::milliseconds(kShortHeaderWaitMs)) << "did not wait for the worker's fetch";

    std::this_thread::sleep_for(std::chrono::milliseconds(kShortHeaderWaitMs + 200));
    EXPECT_TRUE(player.IsPlayback());
    EXPECT_EQ(player.GetCurPlayFile().get(), files[0].get());
    EXPECT_EQ(recorder.Count(StreamPlayerNotice::HeaderTimeout), 0);
    EXPECT_EQ(recorder.Count(StreamPlayerNotice::PlaybackException), 0);
    EXPECT_EQ(source->StartCount(), 3u);
    EXPECT_TRUE(source->Running());
}

// A pause holds across a seek: given while the seek waits for its new stream's header, the port
// the seek opens keeps it and shows nothing of the new stream until resumed; given before the
// seek, the device's new stream is paused too.
TEST_F(StreamPlayerTest, PauseHoldsAcrossASeek)
{
    CFakeStreamSource* source = nullptr;
    CTestStreamPlayer player(source);
    CPlayerRecorder recorder(player);
    std::vector<std::unique_ptr<CPlaybackFile>> files;
    ASSERT_NO_FATAL_FAILURE(PlayOneFile(player, files));
    const auto delivered = [this]
    {
        RDX_SURFACE_STATS stats{};
        EXPECT_NE(RDX_GetSurfaceStats(&m_window, &stats), 0);
        return stats.delivered;
    };

    source->Script({Step::HoldHeader});
    auto seek = std::async(std::launch::async, [&player] { return player.SetPlaybackTime(15); });
    ASSERT_TRUE(DizidTest::WaitFor([&] { return source->StartCount() == 2; })) << "the seek's stream started";
    ASSERT_TRUE(player.Pause(true)) << "the port shown before the seek takes the pause";
    source->ReleaseHeader();
    ASSERT_TRUE(seek.get()) << player.GetLastErrorCode();
    // The pause reaches the device now or, while the seek holds the stream, when it ends.
    EXPECT_TRUE(DizidTest::WaitFor([&] { return source->Pauses() == std::vector<bool>{true}; }))
        << "the new stream is paused";
    const unsigned long long shownAtSeek = delivered();
    EXPECT_TRUE(player.IsPaused()) << "the port the seek opened holds";
    ASSERT_TRUE(DizidTest::WaitFor([&] { return source->GetStreamPos() == 50; })) << "all sent to the port";
    EXPECT_EQ(delivered(), shownAtSeek) << "nothing new shown while paused";
    EXPECT_EQ(source->Pauses(), std::vector<bool>{true}) << "the device was not resumed";
    EXPECT_EQ(recorder.Count(StreamPlayerNotice::Paused), 1);
    EXPECT_EQ(recorder.Count(StreamPlayerNotice::Resumed), 0);

    ASSERT_TRUE(player.Pause(false));
    EXPECT_FALSE(player.IsPaused());
    EXPECT_TRUE(DizidTest::WaitFor([&] { return source->Pauses() == std::vector<bool>{true, false}; }));
    EXPECT_TRUE(DizidTest::WaitFor([&] { return delivered() > shownAtSeek; }))
        << "resumed, the new stream shows";

    // Paused before the seek: the new stream starts unpaused and is paused once its port holds.
    ASSERT_TRUE(player.Pause(true));
    ASSERT_TRUE(player.SetPlaybackTime(12)) << player.GetLastErrorCode();
    EXPECT_TRUE(player.IsPaused());
    EXPECT_EQ(source->StartCount(), 3u);
    EXPECT_EQ(source->Pauses(), (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(recorder.Count(StreamPlayerNotice::Paused), 2);
}

// Finished clip files get fixed times from a probe that does not play them.
class CClipProbe : public CMediaFileProbe
{
public:
    bool StartPlay(const std::string&) override { return true; }
    time_t GetFileBeginTime() const override { return 1000; }
    time_t GetFileEndTime() const override { return 1002; }
    bool Snapshot(const std::string&) override { return false; }
    void StopPlay() override {}
};

// An observer that, when a clip was saved, asks the player from another thread and waits for
// the answer, as one that hands work to a thread of its own may: no player lock may be held.
class CCallBackObserver : public CObserver
{
public:
    explicit CCallBackObserver(CStreamPlayer& player) : m_player(player) { RegisterWith(&player); }
    ~CCallBackObserver() override { UnregisterWithAll(); }
    void Update() override
    {
        if (m_player.GetState() != StreamPlayerNotice::ClipSaved)
            return;
        m_saved.push_back(m_player.GetClipFile());
        auto asked = std::async(std::launch::async, [this] { return m_player.GetOSDTime(); });
        if (asked.wait_for(std::chrono::seconds(2)) != std::future_status::ready)
        {
            m_blocked = true;
            m_stuck.push_back(std::move(asked)); // answers once the lock is released
        }
    }
    std::atomic<bool> m_blocked{false};
    // The clip record read at each ClipSaved.
    std::vector<tagClipFileData> m_saved;

private:
    CStreamPlayer& m_player;
    std::vector<std::future<long>> m_stuck;
};

// A clip started in one file goes on into the next; each finished part is notified and, on a
// catalogue-saving player, stored in the catalogue.  Observers may call back
// from another thread.
TEST_F(StreamPlayerTest, ClipGoesOnIntoTheNextFileAndIsCatalogued)
{
    DizidTest::CTestDatabase database;
    DizidTest::CTempDir dir;
    CSystemCfgMgr* settings = CSingleton<CSystemCfgMgr>::Instance();
    settings->InitSystemMgr();
    settings->GetSystemCfg()->SetVideoFile(dir / "video/");
    settings->GetSystemCfg()->SetCaptureFile(dir / "capture/");
    CMediaFileProbe::SetFactory([] { return std::make_unique<CClipProbe>(); });
    std::vector<tagClipFileData> saved;
    {
        CFakeStreamSource* source = nullptr;
        CTestStreamPlayer player(source, true);
        CPlayerRecorder recorder(player);
        CCallBackObserver callBack(player);
        std::vector<std::unique_ptr<CPlaybackFile>> files;
        files.push_back(Device(1000, 1020));
        files.push_back(Device(1030, 1040));
        ASSERT_TRUE(player.SetParams(Param()));
        ASSERT_TRUE(player.SetPlaybackFiles(List(files)));
        ASSERT_TRUE(player.StartPlayback(1000));
        ASSERT_TRUE(DizidTest::WaitFor([&] { return player.GetOSDTime() != -1; })) << "pictures to clip";
        ASSERT_TRUE(player.StartClips()) << player.GetLastErrorCode();
        EXPECT_TRUE(player.StartClips()) << "running already";

        source->Finish();
        ASSERT_TRUE(recorder.WaitFor(StreamPlayerNotice::FileChanged));
        EXPECT_TRUE(player.IsClipping());
        ASSERT_TRUE(DizidTest::WaitFor([&] { return player.GetOSDTime() != -1; }));
        player.StopClips();
        EXPECT_FALSE(player.IsClipping());
        EXPECT_EQ(recorder.Count(StreamPlayerNotice::ClipStarted), 1);
        EXPECT_EQ(recorder.Count(StreamPlayerNotice::ClipStopped), 1);
        EXPECT_EQ(recorder.Count(StreamPlayerNotice::ClipSaved), 2) << "one part per file";
        EXPECT_FALSE(callBack.m_blocked) << "notified while a player lock was held";
        player.StopPlayback(false);
        saved = callBack.m_saved;
    }
    std::vector<tagClipFileData> rows;
    CSingleton<CFileMgr>::Instance()->FindClipFilesByStream(rows, 0, 4000000000, 10);
    EXPECT_EQ(rows.size(), 2u);
    for (const tagClipFileData& row : rows)
        EXPECT_EQ(row.ChannelLSH, 20u);
    // Each notification hands over the row just catalogued, with its key.
    ASSERT_EQ(saved.size(), rows.size());
    std::vector<uint32_t> notified;
    std::vector<uint32_t> stored;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_NE(saved[i].LSH, INVALID_LSH);
        EXPECT_STRNE(saved[i].FilePath, "");
        notified.push_back(saved[i].LSH);
        stored.push_back(rows[i].LSH);
    }
    std::sort(notified.begin(), notified.end());
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(notified, stored);
    CMediaFileProbe::SetFactory(nullptr);
    settings->UninitSystemMgr();
}

// The sound goes with the player that took it last, stays across a seek, and closes with a
// stop; a player that does not play or lost the sound is refused.
TEST_F(StreamPlayerTest, SoundFollowsThePlayerThatTookItLast)
{
    CFakeStreamSource* firstSource = nullptr;
    CFakeStreamSource* secondSource = nullptr;
    CTestStreamPlayer first(firstSource);
    CTestStreamPlayer second(secondSource);
    CPlayerRecorder notices(first);
    std::vector<std::unique_ptr<CPlaybackFile>> files;
    files.push_back(Device(10, 20));
    for (CTestStreamPlayer* player : {&first, &second})
    {
        ASSERT_TRUE(player->SetParams(Param()));
        ASSERT_TRUE(player->SetPlaybackFiles(List(files)));
    }
    EXPECT_FALSE(first.OpenSound()) << "not playing";
    EXPECT_EQ(first.GetLastErrorCode(), Own(PlaybackError::Refused));
    firstSource->Script({Step::SendAndHold, Step::SendAndHold});
    secondSource->Script({Step::SendAndHold});
    ASSERT_TRUE(first.StartPlayback(10)) << first.GetLastErrorCode();
    ASSERT_TRUE(second.StartPlayback(10)) << second.GetLastErrorCode();

    ASSERT_TRUE(first.OpenSound()) << first.GetLastErrorCode();
    EXPECT_TRUE(first.HasSound());
    ASSERT_TRUE(first.SetVolume(0x4321));
    EXPECT_EQ(first.GetVolume(), 0x4321);
    ASSERT_TRUE(first.SetPlaybackTime(15));
    EXPECT_TRUE(first.HasSound()) << "kept across the seek";

    ASSERT_TRUE(second.OpenSound());
    EXPECT_FALSE(first.HasSound()) << "taken by the other player";
    EXPECT_FALSE(first.SetVolume(1));
    EXPECT_EQ(second.GetVolume(), 0x4321) << "one volume for the one sound output";
    EXPECT_TRUE(notices.Saw(StreamPlayerNotice::SoundOpened));
    EXPECT_TRUE(notices.Saw(StreamPlayerNotice::VolumeChanged));
    // Other notices of the playing player may come after it: the close only has to follow the open.
    EXPECT_TRUE(DizidTest::WaitFor(
        [&]
        {
            const std::vector<int> states = notices.States();
            const auto opened = std::find(states.rbegin(), states.rend(), StreamPlayerNotice::SoundOpened);
            return std::find(states.rbegin(), opened, StreamPlayerNotice::SoundClosed) != opened;
        },
        std::chrono::seconds(10)));

    CPlayerRecorder secondNotices(second);
    second.StopPlayback(false);
    EXPECT_FALSE(second.HasSound());
    EXPECT_TRUE(secondNotices.Saw(StreamPlayerNotice::SoundClosed)) << "a stop closes the sound";
    EXPECT_EQ(RDX_GetSoundPort(), -1);
    EXPECT_FALSE(second.CloseSound());
    first.StopPlayback(false);
}

// A seek has told its observers what became of the sound before it returns: a call made after the
// seek (another player taking the sound) is never reported ahead of the seek's own notices, or
// the window would show sound on the player that lost it.
class CSeekNoticeWatch : public CObserver
{
public:
    explicit CSeekNoticeWatch(CStreamPlayer& player) : m_player(player) { RegisterWith(&player); }
    ~CSeekNoticeWatch() override { UnregisterWithAll(); }

    void Update() override
    {
        if (!m_seeking || m_player.GetState() != StreamPlayerNotice::SoundOpened)
            return;
        // The stream's thread reopens the port with the sound: give the seek the time to come
        // back before this notice went out, which it must not.
        const bool returned =
            DizidTest::WaitFor([this] { return m_seekReturned.load(); }, std::chrono::milliseconds(150));
        m_reportedAfterReturn = m_reportedAfterReturn || returned;
        ++m_reopenNotices;
    }

    std::atomic<bool> m_seeking{false};
    std::atomic<bool> m_seekReturned{false};
    std::atomic<bool> m_reportedAfterReturn{false};
    std::atomic<int> m_reopenNotices{0};

private:
    CStreamPlayer& m_player;
};

TEST_F(StreamPlayerTest, ASeekReportsTheKeptSoundBeforeItReturns)
{
    CFakeStreamSource* source = nullptr;
    CTestStreamPlayer player(source);
    std::vector<std::unique_ptr<CPlaybackFile>> files;
    files.push_back(Device(10, 20));
    ASSERT_TRUE(player.SetParams(Param()));
    ASSERT_TRUE(player.SetPlaybackFiles(List(files)));
    source->Script({Step::SendAndHold, Step::SendAndHold});
    ASSERT_TRUE(player.StartPlayback(10)) << player.GetLastErrorCode();
    ASSERT_TRUE(player.OpenSound()) << player.GetLastErrorCode();
    CSeekNoticeWatch watch(player);

    watch.m_seeking = true;
    ASSERT_TRUE(player.SetPlaybackTime(15)) << player.GetLastErrorCode();
    watch.m_seekReturned = true;
    EXPECT_EQ(watch.m_reopenNotices.load(), 1) << "the seek's sound notice went out before it returned";
    EXPECT_FALSE(watch.m_reportedAfterReturn.load());
    EXPECT_TRUE(player.HasSound());
    player.StopPlayback(false);
}

// ---- the mixed player ----

struct tagChoiceCase
{
    const char* name;
    std::vector<std::pair<long, long>> device;
    std::vector<std::pair<long, long>> nvr;
    int deviceIndex; // before the locate
    int nvrIndex;
    long t;
    bool nvrFirst;
    tagMixChoice::Source source;
    long position;
    int deviceAfter;
    int nvrAfter;
};

void PrintTo(const tagChoiceCase& c, std::ostream* os)
{
    *os << c.name;
}

class MixSourceChoiceTest : public ::testing::TestWithParam<tagChoiceCase>
{
};

TEST_P(MixSourceChoiceTest, ChoosesTheSource)
{
    const tagChoiceCase& c = GetParam();
    std::vector<std::unique_ptr<CPlaybackFile>> owned;
    CPlaybackFile::List device;
    CPlaybackFile::List nvr;
    for (const auto& span : c.device)
    {
        owned.push_back(std::make_unique<CDVRContinuousFile>("d", 1, span.first, span.second, 0, false));
        device.push_back(owned.back().get());
    }
    for (const auto& span : c.nvr)
    {
        owned.push_back(
            std::make_unique<CNVRContinuousFile>("n", 1, span.first, span.second, 0, false, false));
        nvr.push_back(owned.back().get());
    }
    const tagMixChoice choice = ChooseMixSource(device, c.deviceIndex, nvr, c.nvrIndex, c.t, c.nvrFirst);
    EXPECT_EQ(choice.source, c.source);
    EXPECT_EQ(choice.position, c.position);
    EXPECT_EQ(choice.deviceIndex, c.deviceAfter);
    EXPECT_EQ(choice.nvrIndex, c.nvrAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MixSourceChoiceTest,
    ::testing::Values(
        tagChoiceCase{"BothCoverDevicePreferred",
                      {{0, 100}},
                      {{50, 150}},
                      0,
                      0,
                      60,
                      false,
                      tagMixChoice::Device,
                      60,
                      0,
                      0},
        tagChoiceCase{
            "BothCoverNVRPreferred", {{0, 100}}, {{50, 150}}, 0, 0, 60, true, tagMixChoice::NVR, 60, 0, 0},
        tagChoiceCase{"AfterDeviceEndNVRCovers",
                      {{0, 100}},
                      {{50, 150}},
                      0,
                      0,
                      101,
                      false,
                      tagMixChoice::NVR,
                      101,
                      -1,
                      0},
        tagChoiceCase{
            "OnlyDeviceCovers", {{0, 100}}, {{50, 150}}, 0, 0, 10, true, tagMixChoice::Device, 10, 0, 0},
        tagChoiceCase{"GapEarlierNVRBegin",
                      {{0, 10}, {40, 50}},
                      {{20, 30}},
                      0,
                      0,
                      15,
                      false,
                      tagMixChoice::NVR,
                      20,
                      1,
                      0},
        tagChoiceCase{"GapEarlierDeviceBegin",
                      {{0, 10}, {40, 50}},
                      {{20, 30}},
                      0,
                      0,
                      35,
                      true,
                      tagMixChoice::Device,
                      40,
                      1,
                      -1},
        tagChoiceCase{
            "GapEqualBeginsNVRFirst", {{40, 50}}, {{40, 60}}, 0, 0, 30, true, tagMixChoice::NVR, 40, 0, 0},
        tagChoiceCase{"GapEqualBeginsDeviceFirst",
                      {{40, 50}},
                      {{40, 60}},
                      0,
                      0,
                      30,
                      false,
                      tagMixChoice::Device,
                      40,
                      0,
                      0},
        tagChoiceCase{"ListOutOfPlayIsSkipped",
                      {{0, 100}},
                      {{50, 150}},
                      0,
                      -1,
                      60,
                      true,
                      tagMixChoice::Device,
                      60,
                      0,
                      -1},
        tagChoiceCase{
            "NegativeTimeIsSearched", {{0, 100}}, {}, 0, 0, -5, false, tagMixChoice::Device, 0, 0, -1},
        tagChoiceCase{
            "NothingAfter", {{0, 100}}, {{50, 150}}, 0, 0, 150, false, tagMixChoice::None, -1, -1, -1}),
    [](const ::testing::TestParamInfo<tagChoiceCase>& info) { return std::string(info.param.name); });

// Device [0-100], NVR [50-150]: 60 plays the device's file, its end goes on with the NVR's at
// 100, whose end closes the list (ListEnded).  A start at -1 fails with InvalidPlayParameters.
TEST_F(StreamPlayerTest, MixedPlayerGoesFromTheDeviceToTheNVR)
{
    CFakeStreamSource* source = nullptr;
    CTestMixPlayer player(source);
    CPlayerRecorder recorder(player);
    std::vector<std::unique_ptr<CPlaybackFile>> device;
    std::vector<std::unique_ptr<CPlaybackFile>> nvr;
    device.push_back(Device(0, 100));
    nvr.push_back(NVR(50, 150));
    EXPECT_FALSE(player.SetParams(Param())) << "the mixed player wants its own parameters";
    EXPECT_EQ(player.GetLastErrorCode(), Own(PlaybackError::InvalidPlayParameters));
    ASSERT_TRUE(player.SetParams(MixParam(7, false)));
    ASSERT_TRUE(player.SetPlaybackFiles(List(device), List(nvr)));
    EXPECT_FALSE(player.StartPlayback(-1));
    EXPECT_EQ(player.GetLastErrorCode(), Own(PlaybackError::InvalidPlayParameters));

    source->Script({Step::SendAndFinish, Step::SendAndFinish});
    ASSERT_TRUE(player.StartPlayback(60)) << player.GetLastErrorCode();
    ASSERT_TRUE(recorder.WaitFor(StreamPlayerNotice::ListEnded));
    const auto starts = source->Starts();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].type, CPlaybackFile::DVRContinuous);
    EXPECT_EQ(starts[0].begin, 60);
    EXPECT_EQ(starts[0].userID, 1);
    EXPECT_EQ(starts[1].type, CPlaybackFile::NVRContinuous);
    EXPECT_EQ(starts[1].begin, 100);
    EXPECT_EQ(starts[1].userID, 7);
    EXPECT_EQ(starts[1].channel, 9u) << "the camera's channel on the NVR";
    EXPECT_FALSE(starts[1].pcnvr);
    EXPECT_FALSE(player.IsPlayback());
    EXPECT_EQ(player.GetCurPlayFile(), nullptr);
}

// Files that meet (one ends where the next begins) follow each other without losing a second.
TEST_F(StreamPlayerTest, MixedPlayerGoesOnWhereMeetingFilesJoin)
{
    CFakeStreamSource* source = nullptr;
    CTestMixPlayer player(source);
    CPlayerRecorder recorder(player);
    std::vector<std::unique_ptr<CPlaybackFile>> device;
    device.push_back(Device(0, 60));
    device.push_back(Device(60, 120));
    ASSERT_TRUE(player.SetParams(MixParam(7, false)));
    ASSERT_TRUE(player.SetPlaybackFiles(List(device), {}));
    source->Script({Step::SendAndFinish, Step::SendAndFinish});
    ASSERT_TRUE(player.StartPlayback(10)) << player.GetLastErrorCode();
    ASSERT_TRUE(recorder.WaitFor(StreamPlayerNotice::ListEnded));
    const auto starts = source->Starts();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].begin, 10);
    EXPECT_EQ(starts[1].begin, 60);
}

// A PC-NVR record is asked for with the device's channel and its port, address and identifier;
// with the NVR offline an NVR file fails with NVROffline before any request.
TEST_F(StreamPlayerTest, MixedPlayerAsksThePCNVRAndKnowsTheNVROffline)
{
    CFakeStreamSource* source = nullptr;
    CTestMixPlayer player(source);
    std::vector<std::unique_ptr<CPlaybackFile>> nvr;
    nvr.push_back(NVR(50, 150, true));
    ASSERT_TRUE(player.SetParams(MixParam(7, true)));
    ASSERT_TRUE(player.SetPlaybackFiles({}, List(nvr)));
    ASSERT_TRUE(player.StartPlayback(-5)) << "other negative times are searched";
    const auto start = source->Starts().back();
    EXPECT_EQ(start.begin, 50);
    EXPECT_TRUE(start.pcnvr);
    EXPECT_EQ(start.channel, 3u);
    EXPECT_EQ(start.param.m_wPort, 8000);
    EXPECT_EQ(start.param.m_strAddress, "127.0.0.5");
    EXPECT_EQ(start.param.m_strIdentifier, "SERIAL5");
    ASSERT_NE(player.GetCurPlayFile(), nullptr);
    EXPECT_EQ(player.GetCurPlayFile()->m_tBeginTime, 50);

    player.Disable();
    ASSERT_TRUE(player.SetParams(MixParam(-1, true)));
    const std::size_t requests = source->StartCount();
    EXPECT_FALSE(player.StartPlayback(60));
    EXPECT_EQ(player.GetLastErrorCode(), Own(PlaybackError::NVROffline));
    EXPECT_EQ(source->StartCount(), requests);
    EXPECT_FALSE(player.IsPlayback());
}

// Event playback plays one whole event record with its stream asked from the time given.
TEST_F(StreamPlayerTest, PlaysOneEventFromTheTimeGiven)
{
    CFakeStreamSource* source = nullptr;
    CTestStreamPlayer player(source);
    std::vector<std::unique_ptr<CPlaybackFile>> files;
    files.push_back(std::make_unique<CDVREventFile>(100, 200));
    ASSERT_TRUE(player.SetParams(Param()));
    ASSERT_TRUE(player.SetPlaybackFiles(List(files)));
    EXPECT_FALSE(player.StartPlayback(1, 90));
    EXPECT_EQ(player.GetLastErrorCode(), Own(PlaybackError::InvalidPlayParameters));
    ASSERT_TRUE(player.StartPlayback(0, 90)) << player.GetLastErrorCode();
    const auto start = source->Starts().back();
    EXPECT_EQ(start.type, CPlaybackFile::DVREvent);
    EXPECT_EQ(start.streamBegin, 90);
    EXPECT_EQ(start.begin, 100);
    EXPECT_EQ(player.GetCurPlayFile().get(), files[0].get());
}
