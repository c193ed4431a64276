// Synchronous playback of four cameras of one DVR against the simulator: the windows show the
// same second across a file boundary, and a window pushed ahead is held until the others catch up.
#include "PlaybackRemoteSimTest.h"

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Playback/Private/DezTime.h"
#include "module/Playback/SynPlaybackRemote.h"
#include "module/Public/Singleton.h"
#include "platform/Vudove/Vudove.h"
#include "support/ShownSpread.h"
#include "support/TempDir.h"
#include "support/TimeLimits.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <thread>

using namespace Dizid;
using namespace DizidTest;

namespace
{

using std::chrono::milliseconds;
using std::chrono::seconds;
using std::chrono::steady_clock;

constexpr size_t kWindows = 4;
constexpr long kSlotSeconds = 60; // one recording per minute and channel (sync-site.xml)

class CSynPlaybackIntegrationTest : public CSimInfoModelTest
{
protected:
    static void SetUpTestSuite()
    {
        s_sim = std::make_unique<Dizid::Test::CDevSimProcess>(DIZID_SYNC_PROFILE);
        std::string error;
        ASSERT_TRUE(s_sim->Start(&error)) << error;
    }

    void SetUp() override
    {
        CSimInfoModelTest::SetUp();
        CSystemCfgMgr* settings = CSingleton<CSystemCfgMgr>::Instance();
        settings->InitSystemMgr();
        settings->GetSystemCfg()->SetVideoFile(m_folder.Path() + "/video/");
        settings->GetSystemCfg()->SetCaptureFile(m_folder.Path() + "/capture/");
        for (int& window : m_windows)
            ASSERT_NE(RDX_RegisterSurface(&window, nullptr, nullptr), 0);
        m_device = AddDevice("dvr1");
        ASSERT_TRUE(m_device->Login());
        for (uint32_t i = 0; i < kWindows; ++i)
        {
            const CHandle<CChannel> channel = m_device->GetChannelByChanNo(i + 1);
            ASSERT_FALSE(channel.Empty());
            tagStreamData data;
            data.LSH = i + 1;
            data.ChannelLSH = channel->GetLSH();
            SetText(data.Name, "cam" + std::to_string(i + 1));
            m_cameras[i] = CRelinkableHandle<CStream>(new CStream(data, channel, nullptr), true);
        }
    }
    void TearDown() override
    {
        for (CPlaybackRemote& remote : m_remotes)
            remote.Disable(); // stopped while the SDK is still up
        for (auto& camera : m_cameras)
        {
            if (camera.Empty())
                continue;
            CStream* stream = camera.CurrentLink();
            camera.Unlink();
            delete stream;
        }
        for (int& window : m_windows)
            RDX_UnregisterSurface(&window);
        CSingleton<CSystemCfgMgr>::Instance()->UninitSystemMgr();
        CSimInfoModelTest::TearDown();
    }

    // The times on screen of every window.
    std::array<long, kWindows> Shown() const
    {
        std::array<long, kWindows> times{};
        for (size_t i = 0; i < kWindows; ++i)
            times[i] = m_remotes[i].m_player.GetOSDTime();
        return times;
    }
    static bool AllShowing(const std::array<long, kWindows>& times)
    {
        return std::none_of(times.begin(), times.end(), [](long t) { return t <= 0; });
    }

    CTempDir m_folder;
    std::array<int, kWindows> m_windows{};
    CHandle<CDevice> m_device;
    std::array<CRelinkableHandle<CStream>, kWindows> m_cameras;
    std::array<CPlaybackRemote, kWindows> m_remotes; // outlive the group of each test
    std::array<std::vector<CPlaybackFile*>, kWindows> m_files;
};

// Windows joining a running group start at the first window's time; jumped together, the four
// stay within a second of each other for a minute while each goes on into its next recording; a window pushed
// 6 s ahead is paused and resumed once the others reach it.
TEST_F(CSynPlaybackIntegrationTest, FourCamerasStayTogether)
{
    const long day = LocalMidnight(LocalMidnight(static_cast<long>(std::time(nullptr))) - 1);
    for (size_t i = 0; i < kWindows; ++i)
    {
        m_remotes[i].SetStream(m_cameras[i]);
        ASSERT_TRUE(
            m_remotes[i].FindRocordFiles(m_files[i], day, day + 86399, DEZ_RECTYPE_ALL, LockedType::All, ""))
            << m_remotes[i].GetLastErrorCode();
    }
    // A few seconds before the files of 10:00 end.
    const long boundary = day + 10 * 3600 + kSlotSeconds;
    const long from = boundary - 4;

    // As the page does: the first window plays, synchronous mode goes on, the others join.
    SynPlaybackRemote sync;
    ASSERT_TRUE(sync.AddPlaybackRemote(&m_remotes[0], &m_windows[0]));
    EXPECT_FALSE(m_remotes[0].m_player.IsPlayback()) << "not running: adding starts nothing";
    ASSERT_TRUE(sync.StartSyncPlayback());
    ASSERT_TRUE(m_remotes[0].StartPlayback(&m_windows[0], from)) << m_remotes[0].GetLastErrorCode();
    ASSERT_TRUE(WaitFor([&] { return m_remotes[0].m_player.GetOSDTime() > 0; }, seconds(10)));
    for (size_t i = 1; i < kWindows; ++i)
        ASSERT_TRUE(sync.AddPlaybackRemote(&m_remotes[i], &m_windows[i]));
    ASSERT_TRUE(WaitFor([&] { return AllShowing(Shown()); }, seconds(10)));
    EXPECT_LE(ShownSpread(Shown()), 2) << "joined at the common time";

    ASSERT_TRUE(sync.SetSyncPlaybackTime(from));
    ASSERT_TRUE(WaitFor(
        [&]
        {
            const auto times = Shown();
            return std::all_of(times.begin(), times.end(),
                               [&](long t) { return t >= from && t <= from + 2; });
        },
        seconds(10)));
    // A window that changes files waits for the next file's first picture, and the windows change
    // files a few hundred milliseconds apart: so a wider spread is allowed for less than one pass
    // of the group, never more than 2 s.  In the thread sanitizer build the group's passes and a
    // file's first picture come later: a window may fall one second further behind, for longer.
    const long widestAllowed = kTimeLimitStretch > 1 ? 3 : 2;
    long widest = 0;
    milliseconds longestApart{0};
    auto apartSince = steady_clock::time_point::max();
    const auto end = steady_clock::now() + seconds(60);
    while (steady_clock::now() < end)
    {
        const long spread = ShownSpread(Shown());
        const auto now = steady_clock::now();
        widest = std::max(widest, spread);
        if (spread <= 1)
            apartSince = steady_clock::time_point::max();
        else if (apartSince == steady_clock::time_point::max())
            apartSince = now;
        else
            longestApart = std::max(longestApart, std::chrono::duration_cast<milliseconds>(now - apartSince));
        std::this_thread::sleep_for(milliseconds(50));
    }
    EXPECT_LE(widest, widestAllowed);
    EXPECT_LT(longestApart, Stretched(milliseconds(500))) << "the windows drifted apart";
    EXPECT_GE(sync.GetSyncMinTime(), boundary + 4) << "every window went on into the next file";

    CRemoteStates states(m_remotes[2]);
    const long ahead = sync.GetSyncMinTime() + 6;
    ASSERT_TRUE(m_remotes[2].SetPlaybackTime(ahead));
    ASSERT_TRUE(WaitFor([&] { return states.Has(CPlaybackRemote::PlaybackPaused); }, seconds(5)));
    EXPECT_LE(m_remotes[2].m_player.GetOSDTime(), ahead + 1) << "held, not playing on";
    ASSERT_TRUE(WaitFor([&] { return states.Has(CPlaybackRemote::PlaybackResumed); }, seconds(12)));
    // The resumed window needs its next picture to show the group's time: on a loaded machine that
    // picture can take seconds, so the limit only bounds a window that never rejoins.
    EXPECT_TRUE(WaitFor([&] { return ShownSpread(Shown()) <= 1; }, seconds(10))) << ShownSpread(Shown());

    sync.StopSyncPlayback();
    EXPECT_FALSE(sync.SetSyncPlaybackTime(from));
    sync.Clear();
}

} // namespace
