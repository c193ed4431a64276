// The stream player with the program's remote stream against the simulator: a recording of a
// DVR channel played from 10:00 shows 10:00 and goes on at the pace asked; the next file, the
// end of the list, a device that sends no header and a link that breaks.
#include "ProfileLoader.h"
#include "RecordingPlan.h"
#include "StreamPlayerRecorder.h"

#include "module/Playback/DVRContinuousFile.h"
#include "module/Playback/PlaybackError.h"
#include "module/Playback/Private/DezTime.h"
#include "module/Playback/StreamPlayer.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "platform/Vudove/Vudove.h"
#include "support/DevSimTestSuite.h"
#include "support/StallProbe.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

using namespace Dizid;
using namespace std::chrono_literals;
using Dizid::Test::EPlaybackFault;

namespace
{

constexpr uint32_t kChannel = 1;

std::string PlaybackSite()
{
    return Dizid::Test::CDevSimProcess::TestProfile("playback-site.xml");
}

long Now()
{
    return static_cast<long>(std::time(nullptr));
}

DevSim::CRecordingPlan Plan()
{
    DevSim::tagSiteProfile site;
    std::string error;
    if (!DevSim::CProfileLoader::LoadFile(PlaybackSite(), site, error))
        throw std::runtime_error(error);
    for (const auto& profile : site.devices)
        if (profile.name == "dvr1")
            return DevSim::CRecordingPlan::ForDevice(profile);
    throw std::out_of_range("dvr1");
}

// 10:00 of the latest settled day whose channel records the whole minute from 10:00 on.
long TenOClock()
{
    const DevSim::CRecordingPlan plan = Plan();
    long midnight = LocalMidnight(Now());
    for (int day = 1; day < 28; ++day)
    {
        midnight = LocalMidnight(midnight - 1);
        const long ten = midnight + 10 * 3600;
        const auto segment = plan.SegmentAt(kChannel, ten, Now());
        if (segment && segment->begin == ten && segment->end >= ten + 60)
            return ten;
    }
    throw std::runtime_error("no day records 10:00");
}

using CPlayerRecorder = DizidTest::CStreamPlayerRecorder;

class IntegrationStreamPlayer
    : public Dizid::Test::CDevSimLoginSuite<Dizid::Test::tagProfileSite<PlaybackSite>>
{
protected:
    void SetUp() override
    {
        CDevSimLoginSuite::SetUp();
        ASSERT_NE(RDX_RegisterSurface(&m_window, nullptr, nullptr), 0);
        m_userID = LoggedIn("dvr1");
    }
    void TearDown() override
    {
        Sim().SetPlaybackFault("dvr1", EPlaybackFault::Normal);
        m_player.reset();
        RDX_UnregisterSurface(&m_window);
        CDevSimLoginSuite::TearDown();
    }

    // A player of dvr1's channel over files made of the given spans.
    CStreamPlayer& Player(const std::vector<std::pair<long, long>>& spans)
    {
        m_player = std::make_unique<CStreamPlayer>(false);
        m_recorder = std::make_unique<CPlayerRecorder>(*m_player);
        CPlaybackFile::List list;
        for (const auto& span : spans)
        {
            m_files.push_back(
                std::make_unique<CDVRContinuousFile>("file", 1000, span.first, span.second, 0, false));
            list.push_back(m_files.back().get());
        }
        EXPECT_TRUE(
            m_player->SetParams(new CStreamPlayerParam(&m_window, m_userID, kChannel, 1, 2, "g", "c")));
        EXPECT_TRUE(m_player->SetPlaybackFiles(list));
        return *m_player;
    }
    CPlayerRecorder& Recorder() { return *m_recorder; }

    // The picture time once it reaches at least t (-1 when it did not in time).
    static long WaitForPicture(CStreamPlayer& player, long t, std::chrono::milliseconds limit = 10s)
    {
        long shown = -1;
        DizidTest::WaitFor(
            [&]
            {
                shown = player.GetOSDTime();
                return shown >= t;
            },
            limit);
        return shown >= t ? shown : -1;
    }

    // The device's playback links settle at count.
    static bool LinksBecome(int count)
    {
        return DizidTest::WaitFor([&] { return Sim().PlaybackCount("dvr1") == count; }, 5s);
    }

    int m_window = 0;
    int m_userID = -1;
    std::vector<std::unique_ptr<CPlaybackFile>> m_files;
    std::unique_ptr<CPlayerRecorder> m_recorder;
    std::unique_ptr<CStreamPlayer> m_player;
};

} // namespace

// From 10:00 the pictures show 10:00 and go on at one second a second; a seek shows the new
// time; at step 2 the pictures run about four times as fast, as the device now sends them.
TEST_F(IntegrationStreamPlayer, PlaysFromTenOClockSeeksAndRunsFourTimesAsFast)
{
    const long ten = TenOClock();
    CStreamPlayer& player = Player({{ten, ten + 60}});
    ASSERT_TRUE(player.StartPlayback(ten)) << player.GetLastErrorCode();
    const long first = WaitForPicture(player, ten);
    ASSERT_NE(first, -1) << "a picture of 10:00";
    EXPECT_LE(first, ten + 1);

    const auto before = std::chrono::steady_clock::now();
    const long at = player.GetOSDTime();
    std::this_thread::sleep_for(2s);
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    const long played = player.GetOSDTime() - at;
    EXPECT_GE(played, real - 1.5);
    EXPECT_LE(played, real + 1.5);

    ASSERT_TRUE(player.SetPlaybackTime(ten + 20));
    const long sought = WaitForPicture(player, ten + 20, 5s);
    EXPECT_NE(sought, -1);
    EXPECT_LE(sought, ten + 22);
    EXPECT_TRUE(LinksBecome(1)) << "the stream before the seek was closed";

    EXPECT_EQ(player.SetSpeedTo(2), 2);
    ASSERT_NE(WaitForPicture(player, sought + 1, 5s), -1);
    const long fastFrom = player.GetOSDTime();
    const auto fastBegin = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(2500ms);
    const double fastReal =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - fastBegin).count();
    const long fastPlayed = player.GetOSDTime() - fastFrom;
    EXPECT_GE(fastPlayed, 4 * fastReal - 3) << "about four seconds of recording a second";
    EXPECT_LE(fastPlayed, 4 * fastReal + 3);
    EXPECT_FALSE(Recorder().Saw(StreamPlayerNotice::PlaybackException));
    player.StopPlayback(false);
    EXPECT_EQ(Recorder().States().back(), StreamPlayerNotice::PlaybackStopped);
    EXPECT_TRUE(LinksBecome(0));
}

// Once a short file is sent and shown, the next file follows (FileChanged) and the list's end
// stops (ListEnded).
TEST_F(IntegrationStreamPlayer, GoesOnWithTheNextFileAndEndsTheList)
{
    const long ten = TenOClock();
    CStreamPlayer& player = Player({{ten, ten + 2}, {ten + 30, ten + 32}});
    ASSERT_TRUE(player.StartPlayback(ten)) << player.GetLastErrorCode();
    ASSERT_TRUE(DizidTest::WaitFor([&] { return Recorder().Saw(StreamPlayerNotice::ListEnded); }, 15s));
    EXPECT_EQ(Recorder().States(),
              (std::vector<int>{StreamPlayerNotice::PlaybackStarted, StreamPlayerNotice::FileChanged,
                                StreamPlayerNotice::ListEnded}));
    EXPECT_FALSE(player.IsPlayback());
    EXPECT_TRUE(LinksBecome(0));
}

// A pause asked while the worker's start of the next file waits for the device's answer comes
// back at once, and the next file, once started, plays paused.  The device holds the start's
// request for 1.5 s after it reached it.
TEST_F(IntegrationStreamPlayer, APauseNeverWaitsForTheNextFilesStart)
{
    const long ten = TenOClock();
    CStreamPlayer& player = Player({{ten, ten + 2}, {ten + 30, ten + 60}});
    ASSERT_TRUE(player.StartPlayback(ten)) << player.GetLastErrorCode();
    ASSERT_NE(WaitForPicture(player, ten), -1);
    ASSERT_TRUE(Sim().Stall("dvr1", 20000));
    struct tagUnstall
    {
        ~tagUnstall() { Sim().Stall("dvr1", 0); }
    } unstall;
    ASSERT_TRUE(DizidTest::WaitFor([] { return DizidTest::HoldsStalledAnswer(Sim(), "dvr1"); }, 15s))
        << "the next file's start never reached the device";
    auto release = std::async(std::launch::async,
                              []
                              {
                                  std::this_thread::sleep_for(1500ms);
                                  return Sim().Stall("dvr1", 0);
                              });
    const auto before = std::chrono::steady_clock::now();
    player.Pause(true);
    const auto pausedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before)
            .count();
    EXPECT_LT(pausedMs, 500) << "the pause waited for the device";
    ASSERT_TRUE(release.get());
    ASSERT_TRUE(Recorder().WaitFor(StreamPlayerNotice::FileChanged, 10s));
    EXPECT_TRUE(player.IsPaused());
    const uint64_t checks = Sim().PlaybackTally("dvr1").pausedChecks;
    EXPECT_TRUE(DizidTest::WaitFor([&] { return Sim().PlaybackTally("dvr1").pausedChecks > checks; }))
        << "the device was never told to hold the next file";
    player.StopPlayback(false);
    EXPECT_TRUE(LinksBecome(0));
}

// A device that sends no header: the start gives up after 5000 ms with 14 and 18.  A link that
// breaks while playing ends the playback with 7.
TEST_F(IntegrationStreamPlayer, NoHeaderAndABrokenLink)
{
    const long ten = TenOClock();
    CStreamPlayer& player = Player({{ten, ten + 60}});
    ASSERT_TRUE(Sim().SetPlaybackFault("dvr1", EPlaybackFault::NoHeader));
    const auto before = std::chrono::steady_clock::now();
    EXPECT_FALSE(player.StartPlayback(ten));
    EXPECT_GE(std::chrono::steady_clock::now() - before, 4900ms);
    EXPECT_EQ(player.GetLastErrorCode(), PlaybackError::Own(PlaybackError::GetStreamFailed));
    EXPECT_EQ(Recorder().States(), std::vector<int>{StreamPlayerNotice::HeaderTimeout});
    EXPECT_TRUE(LinksBecome(0)) << "the silent stream was closed";

    ASSERT_TRUE(Sim().SetPlaybackFault("dvr1", EPlaybackFault::Break));
    ASSERT_TRUE(player.StartPlayback(ten)) << player.GetLastErrorCode();
    ASSERT_TRUE(
        DizidTest::WaitFor([&] { return Recorder().Saw(StreamPlayerNotice::PlaybackException); }, 10s));
    EXPECT_FALSE(player.IsPlayback());
}
