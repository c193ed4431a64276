// The remote playback controller against the simulator's sample site with real searches and
// playback: a day of a DVR channel and of the NVR channel recording it, playback from 10:00
// with the shown times, a jump, 4x speed, a download by time, and a channel disabled under a
// running playback and download.
#include "AnswerRecords.h"
#include "PlaybackRemoteSimTest.h"

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Playback/NVRContinuousFile.h"
#include "module/Playback/PlaybackError.h"
#include "module/Playback/Private/DezTime.h"
#include "module/Public/Singleton.h"
#include "platform/Vudove/Vudove.h"
#include "support/TempDir.h"
#include "support/TimeLimits.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

using namespace Dizid;
using namespace DizidTest;

namespace
{

using std::chrono::milliseconds;
using std::chrono::seconds;

class CPlaybackRemoteIntegrationTest : public CPlaybackRemoteSimTest
{
protected:
    void SetUp() override
    {
        CPlaybackRemoteSimTest::SetUp();
        CSystemCfgMgr* settings = CSingleton<CSystemCfgMgr>::Instance();
        settings->InitSystemMgr();
        settings->GetSystemCfg()->SetVideoFile(m_folder.Path() + "/video/");
        settings->GetSystemCfg()->SetCaptureFile(m_folder.Path() + "/capture/");
        ASSERT_NE(RDX_RegisterSurface(&m_window, nullptr, nullptr), 0);
    }
    void TearDown() override
    {
        RDX_UnregisterSurface(&m_window);
        CSingleton<CSystemCfgMgr>::Instance()->UninitSystemMgr();
        CPlaybackRemoteSimTest::TearDown();
    }

    // Binds the camera and searches the day from its midnight.
    bool SearchDay(CPlaybackRemote& remote, long day)
    {
        remote.SetStream(m_camera);
        return remote.FindRocordFiles(m_files, day, day + 86399, DEZ_RECTYPE_ALL, LockedType::All, "");
    }

    // Yesterday, whole and settled.
    long DayBegin() const { return LocalMidnight(LocalMidnight(static_cast<long>(std::time(nullptr))) - 1); }

    // Where the device list plays from for a start at t: t, or the next device recording's begin.
    static long DevicePlayTime(const std::vector<CPlaybackFile*>& files, long t)
    {
        std::vector<CPlaybackFile*> device;
        for (CPlaybackFile* file : files)
            if (file->GetFileType() == CPlaybackFile::DVRContinuous)
                device.push_back(file);
        CPlaybackFile::Position position;
        return CPlaybackFile::FindFileAndPos(position, device, t) ? position.second : -1;
    }

    // The time shown once it has moved (the first picture decoded).
    static long ShownTime(CPlaybackRemote& remote)
    {
        long shown = -1;
        WaitFor([&] { return (shown = remote.m_player.GetOSDTime()) > 0; }, seconds(8));
        return shown;
    }

    CTempDir m_folder;
    int m_window = 0;
    std::vector<CPlaybackFile*> m_files;
};

// A day of dvr1 channel 1 and of the nvr1 channel that records it, merged; playback from 10:00
// shows 10:00 onward; a jump shows the new time; 4x speed runs the shown time faster.
TEST_F(CPlaybackRemoteIntegrationTest, SearchesADayAndPlaysFromTen)
{
    CPlaybackRemote remote;
    CRemoteStates states(remote);
    const long day = DayBegin();
    ASSERT_TRUE(SearchDay(remote, day)) << remote.GetLastErrorCode();
    size_t device = 0, nvr = 0;
    for (size_t i = 0; i < m_files.size(); ++i)
    {
        (m_files[i]->GetFileType() == CPlaybackFile::DVRContinuous ? device : nvr)++;
        if (i > 0)
        {
            EXPECT_LE(m_files[i - 1]->m_tBeginTime, m_files[i]->m_tBeginTime);
        }
    }
    EXPECT_GT(device, 0u);
    EXPECT_GT(nvr, 0u);

    const long ten = day + 10 * 3600;
    const long from = DevicePlayTime(m_files, ten);
    ASSERT_NE(-1, from);
    ASSERT_TRUE(remote.StartPlayback(&m_window, from)) << remote.GetLastErrorCode();
    const long first = ShownTime(remote);
    EXPECT_GE(first, from);
    EXPECT_LE(first, from + 2);
    // Two seconds on, at the normal pace: no sooner than one second later.
    const auto shownSince = std::chrono::steady_clock::now();
    ASSERT_TRUE(WaitFor([&] { return remote.m_player.GetOSDTime() >= first + 2; }, Stretched(seconds(3))))
        << remote.m_player.GetOSDTime();
    EXPECT_GE(std::chrono::steady_clock::now() - shownSince, std::chrono::milliseconds(900));

    // 4x (two steps up) until 30 s of pictures from the start have been shown, the shown time
    // never going back.
    ASSERT_TRUE(remote.Fast()) << remote.GetLastErrorCode();
    ASSERT_TRUE(remote.Fast()) << remote.GetLastErrorCode();
    const long beforeFast = remote.m_player.GetOSDTime();
    const auto fastSince = std::chrono::steady_clock::now();
    long previous = beforeFast;
    bool monotonic = true;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            const long now = remote.m_player.GetOSDTime();
            monotonic = monotonic && now >= previous;
            previous = now;
            return now >= from + 30;
        },
        seconds(15)))
        << remote.m_player.GetOSDTime();
    EXPECT_TRUE(monotonic);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - fastSince).count();
    const double rate = static_cast<double>(previous - beforeFast) / wall;
    EXPECT_GE(rate, 2.5) << previous - beforeFast << " s in " << wall;
    EXPECT_LE(rate, 6.0) << previous - beforeFast << " s in " << wall;

    // A jump half an hour on (wherever the lists continue from there).
    const long target = from + 1800;
    ASSERT_TRUE(remote.SetPlaybackTime(target)) << remote.GetLastErrorCode();
    ASSERT_TRUE(WaitFor([&] { return remote.m_player.GetOSDTime() >= target; }, seconds(8)))
        << remote.m_player.GetOSDTime();
    EXPECT_LE(remote.m_player.GetOSDTime(), target + 3600);

    remote.StopPlayback();
    EXPECT_EQ(-1, remote.m_player.GetOSDTime());
    EXPECT_TRUE(states.Has(CPlaybackRemote::PlaybackStarted));
    EXPECT_TRUE(states.Has(CPlaybackRemote::PlaybackNextFile));
    EXPECT_TRUE(states.Has(CPlaybackRemote::PlaybackFaster));
    EXPECT_TRUE(states.Has(CPlaybackRemote::PlaybackStopped));
    EXPECT_FALSE(states.m_bForeignData);

    // With the player idle, the next search is allowed again.
    EXPECT_TRUE(SearchDay(remote, day));
}

// While playing: a jump to the next motion hit of a motion search, a label at the shown time,
// and sound for the window.
TEST_F(CPlaybackRemoteIntegrationTest, JumpsToMotionHitsLabelsAndSound)
{
    CPlaybackRemote remote;
    CRemoteStates states(remote);
    const long day = DayBegin();
    ASSERT_TRUE(SearchDay(remote, day)) << remote.GetLastErrorCode();
    auto area = std::make_unique<tagMotionArea>();
    std::memset(area->cells, 1, sizeof area->cells);
    std::vector<CPlaybackFile*> hits;
    ASSERT_TRUE(remote.FindSmartFiles(hits, day, day + 86399, area->cells, 3)) << remote.GetLastErrorCode();
    ASSERT_GE(hits.size(), 2u);
    EXPECT_EQ(-1, remote.PlaybackToNextSmartFile()); // nothing on screen yet

    const long from = DevicePlayTime(m_files, hits[0]->m_tBeginTime - 60);
    ASSERT_NE(-1, from);
    ASSERT_TRUE(remote.StartPlayback(&m_window, from)) << remote.GetLastErrorCode();
    const long shown = ShownTime(remote);
    ASSERT_GT(shown, 0);
    std::vector<CPlaybackRemote::tagSpan> spans;
    for (const CPlaybackFile* hit : hits)
        spans.push_back({hit->m_tBeginTime, hit->m_tEndTime});
    uint64_t error = 0;
    const long expected = CPlaybackRemote::NextSmartTarget(spans, remote.m_player.GetOSDTime(), error);
    ASSERT_NE(-1, expected);
    EXPECT_EQ(expected, remote.PlaybackToNextSmartFile()) << remote.GetLastErrorCode();
    EXPECT_TRUE(WaitFor([&] { return remote.m_player.GetOSDTime() >= expected; }, seconds(8)));
    EXPECT_TRUE(remote.HasPrevSmartFile(remote.m_player.GetOSDTime()) == (expected > spans.front().end + 5));

    CPlaybackFile* label = remote.InsertLabelFile("door");
    ASSERT_NE(nullptr, label) << remote.GetLastErrorCode();
    EXPECT_LE(std::labs(label->m_tBeginTime - remote.m_player.GetOSDTime()), 2);

    ASSERT_TRUE(remote.OpenSound()) << remote.GetLastErrorCode();
    EXPECT_TRUE(states.Has(CPlaybackRemote::SoundOpened));
    EXPECT_TRUE(remote.SetVolume(100)) << remote.GetLastErrorCode();
    EXPECT_TRUE(states.Has(CPlaybackRemote::VolumeChanged));
    remote.StopPlayback();
}

// A search refused while playing; a channel disabled under a running playback and download stops
// both as exceptions, the download's with the saved part's catalogue id.
TEST_F(CPlaybackRemoteIntegrationTest, ChannelDisabledStopsPlaybackAndDownload)
{
    CPlaybackRemote remote;
    CRemoteStates states(remote);
    const long day = DayBegin();
    ASSERT_TRUE(SearchDay(remote, day)) << remote.GetLastErrorCode();
    const long from = DevicePlayTime(m_files, day + 10 * 3600);
    ASSERT_NE(-1, from);
    EXPECT_FALSE(remote.StartDownloadByTime(from, from));
    EXPECT_EQ(PlaybackError::Own(PlaybackError::Refused), remote.GetLastErrorCode());
    ASSERT_TRUE(remote.StartPlayback(&m_window, from)) << remote.GetLastErrorCode();
    ASSERT_TRUE(remote.StartDownloadByTime(from, from + 3600)) << remote.GetLastErrorCode();
    EXPECT_TRUE(states.Has(CPlaybackRemote::DownloadStarted));

    std::vector<CPlaybackFile*> again;
    EXPECT_FALSE(remote.FindRocordFiles(again, day, day + 86399, DEZ_RECTYPE_ALL, LockedType::All, ""));
    EXPECT_EQ(PlaybackError::Own(PlaybackError::Refused), remote.GetLastErrorCode());

    ASSERT_TRUE(WaitFor([&] { return remote.m_downloader.GetReceived() > 0; }, seconds(8)));
    Channel(1)->Disable();
    EXPECT_TRUE(states.Has(CPlaybackRemote::PlaybackException));
    EXPECT_TRUE(states.Has(CPlaybackRemote::DownloadException));
    EXPECT_NE(CObservablePlaybackRemote::kNoValue, states.ValueOf(CPlaybackRemote::DownloadException));
    EXPECT_FALSE(remote.m_player.IsPlayback());
    EXPECT_FALSE(remote.m_downloader.IsDownloading());
    EXPECT_FALSE(states.m_bForeignData);
    Channel(1)->Enable();
}

} // namespace

namespace
{
// A channel disabled under a controller that only searched, or whose playback was stopped, tells
// no exception: nothing was playing.
TEST_F(CPlaybackRemoteIntegrationTest, ChannelDisabledWithoutPlaybackTellsNoException)
{
    CPlaybackRemote remote;
    CRemoteStates states(remote);
    const long day = DayBegin();
    ASSERT_TRUE(SearchDay(remote, day)) << remote.GetLastErrorCode();
    Channel(1)->Disable();
    Channel(1)->Enable();
    const long from = DevicePlayTime(m_files, day + 10 * 3600);
    ASSERT_TRUE(remote.StartPlayback(&m_window, from)) << remote.GetLastErrorCode();
    remote.StopPlayback();
    EXPECT_TRUE(states.Has(CPlaybackRemote::PlaybackStopped));
    Channel(1)->Disable();
    EXPECT_FALSE(states.Has(CPlaybackRemote::PlaybackException));
    Channel(1)->Enable();
}
} // namespace
