// Event playback against the simulator: play channels, the windows kept in step, a device's
// log-out, and the events of earlier searches freed once the players let go of them.
#include "FakeEventSource.h"
#include "SimDeviceSuite.h"

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Playback/PlaybackError.h"
#include "module/Playback/PlaybackEvent.h"
#include "module/Public/Singleton.h"
#include "support/TempDir.h"
#include "support/TimeLimits.h"
#include "support/WaitFor.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

using namespace Dizid;
using namespace DizidTest;

namespace
{
// Counts the pauses a player notifies.
class CPauseCounter : public CObserver
{
public:
    explicit CPauseCounter(CStreamPlayer& player) : m_player(player) { RegisterWith(&player); }
    ~CPauseCounter() override { UnregisterWithAll(); }
    void Update() override
    {
        if (m_player.GetState() == StreamPlayerNotice::Paused)
            ++m_pauses;
    }
    std::atomic<int> m_pauses{0};

private:
    CStreamPlayer& m_player;
};

class IntegrationEventPlay : public CSimDeviceSuite
{
protected:
    std::vector<void*> Windows(size_t count)
    {
        std::vector<void*> windows;
        for (size_t i = 0; i < count; ++i)
            windows.push_back(&m_windows[i]);
        return windows;
    }
    static std::vector<std::string> Names(size_t count)
    {
        std::vector<std::string> names;
        for (size_t i = 0; i < count; ++i)
            names.push_back("camera " + std::to_string(i + 1));
        return names;
    }
    bool Play(CPlaybackEvent& events, const std::vector<unsigned int>& channels)
    {
        return events.SetPlayChannels(channels, Windows(channels.size()), Names(channels.size()), "group");
    }

    static bool ShowsEverywhere(CPlaybackEvent& events, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            if (events.GetStreamPlayer(i)->GetOSDTime() == -1)
                return false;
        return true;
    }

    int m_windows[CPlaybackEvent::kMaxPlayChannels] = {};
};
} // namespace

// Channel lists are checked as a whole; a channel the device lacks leaves its window without a
// player; a log-out disables the players and downloaders of every window.
TEST_F(IntegrationEventPlay, PlayChannelsAreCheckedAndALogOutDisablesThem)
{
    CHandle<CDevice> device = LoggedIn("dvr1");
    CPlaybackEvent events;
    ASSERT_TRUE(events.FindEventFiles(device->GetChannelByChanNo(1), DayBegin(), DayEnd()));
    ASSERT_EQ(events.m_mapChannelFiles.count(1), 1u);
    const long t = events.m_mapChannelFiles.at(1).front()->m_tBeginTime;
    const uint64_t refused = PlaybackError::Own(PlaybackError::Refused);
    const uint64_t unset = PlaybackError::Own(PlaybackError::NoPlayerParameters);

    EXPECT_FALSE(Play(events, {1, 1, 1, 1, 1}));
    EXPECT_FALSE(events.SetPlayChannels({1, 1}, Windows(1), Names(2), "group"));
    EXPECT_FALSE(events.SetPlayChannels({1}, Windows(1), Names(2), "group"));
    EXPECT_FALSE(Play(events, {1, 2})); // channel 2 has no motion events in this search
    EXPECT_EQ(events.GetLastErrorCode(), refused);
    EXPECT_TRUE(events.m_vecChannels.empty());
    EXPECT_FALSE(events.StartPlayback(t));
    EXPECT_EQ(events.GetLastErrorCode(), refused);

    // A channel with events that the device does not have: its window stays unconfigured.
    events.m_mapChannelFiles[99] = events.m_mapChannelFiles.at(1);
    ASSERT_TRUE(Play(events, {1, 99})) << std::hex << events.GetLastErrorCode();
    EXPECT_EQ(events.m_vecChannels, (std::vector<unsigned int>{1, 99}));
    EXPECT_FALSE(events.GetStreamPlayer(1)->StartPlayback(t));
    EXPECT_EQ(events.GetStreamPlayer(1)->GetLastErrorCode(), unset);
    EXPECT_NE(events.GetStreamDownloader(1), nullptr);
    EXPECT_EQ(events.GetStreamDownloader(2), nullptr);
    EXPECT_EQ(events.GetStreamPlayer(4), nullptr);
    if (!events.GetStreamPlayer(0)->StartPlayback(t))
    {
        EXPECT_NE(events.GetStreamPlayer(0)->GetLastErrorCode(), unset);
    }

    // Window 0 given no window keeps nothing of channel 1's settings.
    events.GetStreamPlayer(0)->StopPlayback(false);
    ASSERT_TRUE(events.SetPlayChannels({1}, {nullptr}, Names(1), "group"));
    EXPECT_FALSE(events.GetStreamPlayer(0)->StartPlayback(t));
    EXPECT_EQ(events.GetStreamPlayer(0)->GetLastErrorCode(), unset);
    ASSERT_TRUE(Play(events, {1}));

    device->Logout();
    EXPECT_FALSE(events.IsPlaying());
    EXPECT_FALSE(events.GetStreamPlayer(0)->IsPlayback());
    EXPECT_FALSE(events.GetStreamPlayer(0)->StartPlayback(t));
    EXPECT_EQ(events.GetStreamPlayer(0)->GetLastErrorCode(), unset);
    EXPECT_FALSE(events.GetStreamDownloader(0)->DownloadByTime(events.m_mapChannelFiles.at(1), t, t + 10));
    EXPECT_EQ(events.GetStreamDownloader(0)->GetLastErrorCode(), refused);
    EXPECT_FALSE(Play(events, {1}));

    // Empty lists are taken: no play channel is left.
    ASSERT_TRUE(device->Login());
    ASSERT_TRUE(Play(events, {}));
    EXPECT_TRUE(events.m_vecChannels.empty());
    EXPECT_EQ(events.GetStreamDownloader(0), nullptr);
    EXPECT_FALSE(events.StartPlayback(t));
}

// The events of an earlier search stay while a window's player holds them, and go when the
// window is given the events of the new search.
TEST_F(IntegrationEventPlay, EarlierEventsGoOnceThePlayersLetGo)
{
    CHandle<CDevice> device = LoggedIn("dvr1");
    CPlaybackEvent events;
    ASSERT_TRUE(events.FindEventFiles(device->GetChannelByChanNo(1), DayBegin(), DayEnd()));
    ASSERT_TRUE(Play(events, {1}));
    const std::weak_ptr<const tagEventBatch> first = events.AcquireEvents();

    ASSERT_TRUE(events.FindEventFiles(device->GetChannelByChanNo(3), DayBegin(), DayEnd()));
    EXPECT_FALSE(first.expired());
    ASSERT_TRUE(Play(events, {3}));
    EXPECT_TRUE(first.expired());

    const std::weak_ptr<const tagEventBatch> second = events.AcquireEvents();
    ASSERT_TRUE(events.Clear());
    EXPECT_TRUE(second.expired());
    EXPECT_TRUE(events.m_vecChannels.empty());
}

// A motion event of the day plays: the window shows pictures of the event's stream span.
TEST_F(IntegrationEventPlay, PlaysAMotionEventOfTheDay)
{
    CHandle<CDevice> device = LoggedIn("dvr1");
    CPlaybackEvent events;
    ASSERT_TRUE(events.FindEventFiles(device->GetChannelByChanNo(2), DayBegin(), DayEnd()));
    ASSERT_FALSE(events.m_vecEventFiles.empty());
    const CPlaybackFile& event = *events.m_vecEventFiles.front();
    ASSERT_TRUE(Play(events, {2}));

    ASSERT_TRUE(events.StartPlayback(event.m_tBeginTime)) << std::hex << events.GetLastErrorCode();
    EXPECT_TRUE(events.IsPlaying());
    EXPECT_EQ(events.GetCurFileBegTime(), event.m_tBeginTime);
    ASSERT_TRUE(WaitFor([&] { return events.GetOSDTime() != -1; }));
    const long shown = events.GetOSDTime();
    EXPECT_GE(shown, event.GetStreamBegTime());
    EXPECT_LE(shown, event.GetStreamEndTime());

    events.StopPlayback();
    EXPECT_FALSE(events.IsPlaying());
    EXPECT_FALSE(events.GetStreamPlayer(0)->IsPlayback());
    EXPECT_EQ(events.GetCurFileBegTime(), CPlaybackEvent::kNoEventBegin);

    // The window's downloader fetches the event as the channel's.
    CTempDir root;
    CSystemCfgMgr* settings = CSingleton<CSystemCfgMgr>::Instance();
    settings->InitSystemMgr();
    settings->GetSystemCfg()->SetVideoFile(root.Path() + "/video/");
    CStreamDownloader* downloader = events.GetStreamDownloader(0);
    ASSERT_TRUE(downloader->Download({events.m_vecEventFiles.front()}, {}, {}));
    EXPECT_TRUE(WaitFor([&] { return !downloader->IsDownloading(); }, std::chrono::seconds(60)));
    EXPECT_TRUE(std::filesystem::exists(downloader->GetSavedPath())) << downloader->GetSavedPath();
    EXPECT_EQ(downloader->GetClipFile().ChannelLSH, device->GetChannelByChanNo(2)->GetLSH());
    settings->UninitSystemMgr();
}

// Windows on one alarm event show it together; one switched to another channel joins the
// others; the device's log-out ends it all.  (How the windows are held in step is shown with
// fake streams below, where no machine load can change the pace.)
TEST_F(IntegrationEventPlay, WindowsOfAnAlarmPlayTogether)
{
    CHandle<CDevice> device = LoggedIn("dvr1");
    std::vector<CHandle<CAlarmIn>> inputs;
    device->GetAlarmIns(inputs);
    ASSERT_FALSE(inputs.empty());
    CPlaybackEvent events;
    const CPlaybackFile* event = nullptr;
    std::vector<unsigned int> channels;
    for (const CHandle<CAlarmIn>& input : inputs)
    {
        ASSERT_TRUE(events.FindEventFiles(input, DayBegin(), DayEnd()));
        for (const CPlaybackFile* found : events.m_vecEventFiles)
        {
            std::vector<unsigned int> involved;
            for (const auto& [channel, files] : events.m_mapChannelFiles)
                if (std::find(files.begin(), files.end(), found) != files.end())
                    involved.push_back(channel);
            if (involved.size() > channels.size())
            {
                event = found;
                channels = involved;
            }
        }
        if (channels.size() >= 2)
            break;
    }
    ASSERT_GE(channels.size(), 2u) << "no alarm of the day recorded on two channels";
    ASSERT_TRUE(Play(events, channels));
    ASSERT_TRUE(events.StartPlayback(event->m_tBeginTime)) << std::hex << events.GetLastErrorCode();
    ASSERT_TRUE(WaitFor([&] { return ShowsEverywhere(events, channels.size()); }));

    for (size_t i = 0; i < channels.size(); ++i)
    {
        const long shown = events.GetStreamPlayer(i)->GetOSDTime();
        EXPECT_GE(shown, event->GetStreamBegTime()) << i;
        EXPECT_LE(shown, event->GetStreamEndTime()) << i;
    }

    // Window 0 switched to the channel of window 1 joins the same event at the others' time.
    const long before = events.GetOSDTime();
    ASSERT_TRUE(events.SwitchChannel(0, channels[1], "switched")) << std::hex << events.GetLastErrorCode();
    EXPECT_EQ(events.m_vecChannels[0], channels[1]);
    ASSERT_TRUE(events.GetStreamPlayer(0)->GetCurPlayFile());
    EXPECT_EQ(events.GetStreamPlayer(0)->GetCurPlayFile()->m_tBeginTime, event->m_tBeginTime);
    ASSERT_TRUE(WaitFor([&] { return events.GetStreamPlayer(0)->GetOSDTime() != -1; }));
    EXPECT_GE(events.GetStreamPlayer(0)->GetOSDTime(), before - 1);

    // Paused, the thread leaves the windows alone; the log-out stops and disables everything.
    ASSERT_TRUE(events.Pause(true));
    EXPECT_TRUE(events.IsPlaying());
    device->Logout();
    EXPECT_FALSE(events.IsPlaying());
    for (size_t i = 0; i < channels.size(); ++i)
        EXPECT_FALSE(events.GetStreamPlayer(i)->IsPlayback()) << i;
    EXPECT_FALSE(events.Pause(false));
}

namespace
{
// Devices and searches from the simulator, the windows' media from fake sources.
class IntegrationEventSync : public IntegrationEventPlay
{
protected:
    CPlaybackEvent::SourceFactory Sources()
    {
        return [this] { return std::make_unique<CFakeEventSource>(m_shared, m_made++); };
    }
    static long Spread(CPlaybackEvent& events, const std::vector<size_t>& windows)
    {
        long low = -1;
        long high = -1;
        for (size_t i : windows)
        {
            const long shown = events.GetStreamPlayer(i)->GetOSDTime();
            if (shown == -1)
                continue;
            low = low == -1 ? shown : std::min(low, shown);
            high = std::max(high, shown);
        }
        return high - low;
    }

    CFakeEventSource::tagShared m_shared;
    size_t m_made = 0;
};
} // namespace

// Four windows on one event: one made faster is held back, one moved on to a later event waits
// there, one switched joins the others with its speed; pause holds all; a log-out ends it.
TEST_F(IntegrationEventSync, FourWindowsStayInStep)
{
    CHandle<CDevice> device = LoggedIn("dvr1");
    m_shared.seconds = 40;
    CPlaybackEvent events(Devices(), Sources());
    ASSERT_TRUE(events.FindEventFiles(device->GetChannelByChanNo(1), DayBegin(), DayEnd()));
    const CPlaybackFile::List files = events.m_mapChannelFiles.at(1);
    ASSERT_GE(files.size(), 2u);
    ASSERT_TRUE(Play(events, {1, 1, 1, 1}));
    ASSERT_TRUE(events.StartPlayback(files[0]->m_tBeginTime)) << std::hex << events.GetLastErrorCode();
    ASSERT_TRUE(WaitFor([&] { return ShowsEverywhere(events, 4); }));
    for (const auto& start : m_shared.Starts())
        EXPECT_EQ(start.streamBegin, files[0]->GetStreamBegTime());

    // Window 1 four times as fast would be far ahead within seconds (18 in the 6 sampled).  Held
    // at three seconds ahead, it runs on until the thread's next pass sees it; in the thread
    // sanitizer build those passes come later.
    const long widestAllowed = kTimeLimitStretch > 1 ? 12 : 7;
    CPauseCounter held1(*events.GetStreamPlayer(1));
    ASSERT_GT(events.GetStreamPlayer(1)->SetSpeedTo(2), 0);
    long widest = 0;
    for (int sample = 0; sample < 24; ++sample)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        widest = std::max(widest, Spread(events, {0, 1, 2, 3}));
    }
    EXPECT_GT(held1.m_pauses.load(), 0);
    EXPECT_LE(widest, widestAllowed);

    // Window 2 moved on to the next event waits there for the others while they go on.  The
    // seek returns with the new stream's port open; the hold wanted is the one on that port (a
    // hold during the seek held the port before it), and it may come before the port's first
    // picture.  A picture the port was already showing as the hold came is let finish before
    // the held time is read.
    CStreamPlayer& moved = *events.GetStreamPlayer(2);
    ASSERT_TRUE(moved.SetPlaybackTime(files[1]->m_tBeginTime));
    ASSERT_TRUE(WaitFor([&] { return moved.IsPaused(); }));
    const auto movesOn = [&events](long from)
    { return WaitFor([&] { return events.GetStreamPlayer(0)->GetOSDTime() >= from + 2; }); };
    ASSERT_TRUE(movesOn(events.GetStreamPlayer(0)->GetOSDTime()));
    const long waiting = moved.GetOSDTime();
    EXPECT_TRUE(waiting == -1 || waiting >= files[1]->GetStreamBegTime()) << waiting;
    ASSERT_TRUE(movesOn(events.GetStreamPlayer(0)->GetOSDTime()));
    EXPECT_EQ(moved.GetOSDTime(), waiting);
    EXPECT_TRUE(moved.IsPaused());
    EXPECT_EQ(events.GetCurFileBegTime(), files[0]->m_tBeginTime);

    // Window 3 switched (to the same channel) joins the event at the earliest time shown, at
    // the speed it had.
    ASSERT_GT(events.GetStreamPlayer(3)->SetSpeedTo(1), 0);
    const size_t startsBefore = m_shared.Starts().size();
    const long shownBefore = events.GetOSDTime();
    ASSERT_TRUE(events.SwitchChannel(3, 1, "switched")) << std::hex << events.GetLastErrorCode();
    const auto starts = m_shared.Starts();
    ASSERT_EQ(starts.size(), startsBefore + 1);
    EXPECT_EQ(starts.back().source, 3u);
    EXPECT_EQ(starts.back().eventBegin, files[0]->m_tBeginTime);
    EXPECT_GE(starts.back().streamBegin, shownBefore);
    EXPECT_LE(starts.back().streamBegin, shownBefore + 2);
    EXPECT_EQ(events.GetStreamPlayer(3)->GetSpeedStep(), 1);

    // Paused, nothing moves; a log-out stops and disables every window.
    ASSERT_TRUE(events.Pause(true));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const long paused = events.GetStreamPlayer(0)->GetOSDTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    EXPECT_EQ(events.GetStreamPlayer(0)->GetOSDTime(), paused);
    ASSERT_TRUE(events.Frame());
    ASSERT_TRUE(events.Normal());
    device->Logout();
    EXPECT_FALSE(events.IsPlaying());
    for (size_t i = 0; i < 4; ++i)
        EXPECT_FALSE(events.GetStreamPlayer(i)->IsPlayback()) << i;
    EXPECT_FALSE(events.Pause(false));
}

// When every window has played its last event the playback ends by itself, and starts again.
TEST_F(IntegrationEventSync, PlaybackEndsWhenEveryWindowFinished)
{
    CHandle<CDevice> device = LoggedIn("dvr1");
    m_shared.seconds = 2;
    m_shared.finish = true;
    CPlaybackEvent events(Devices(), Sources());
    ASSERT_TRUE(events.FindEventFiles(device->GetChannelByChanNo(1), DayBegin(), DayEnd()));
    CPlaybackFile* last = events.m_mapChannelFiles.at(1).back();
    events.m_mapChannelFiles.at(1) = {last};
    ASSERT_TRUE(Play(events, {1, 1}));
    const size_t startsBefore = m_shared.Starts().size();
    ASSERT_TRUE(events.StartPlayback(last->m_tBeginTime));
    // Both windows were started; whether the playback still runs now depends on the machine's
    // pace (a two-second event may already be over in one window while the other starts).
    EXPECT_EQ(m_shared.Starts().size(), startsBefore + 2);
    ASSERT_TRUE(WaitFor([&] { return !events.IsPlaying(); }, std::chrono::seconds(20)));
    EXPECT_FALSE(events.GetStreamPlayer(0)->IsPlayback());
    EXPECT_FALSE(events.GetStreamPlayer(1)->IsPlayback());

    // Started again with a long event: on a loaded machine a two-second one can end in one window
    // while the other still waits for its header, and the playback would rightly be over.
    m_shared.seconds = 40;
    ASSERT_TRUE(events.StartPlayback(last->m_tBeginTime));
    EXPECT_TRUE(events.IsPlaying());
    events.StopPlayback();
    EXPECT_FALSE(events.IsPlaying());
}

// Refused requests leave a running playback running; a seek while stopped starts the windows
// as playback, so that stopping stops them.
TEST_F(IntegrationEventSync, RefusalsAndASeekWhileStopped)
{
    CHandle<CDevice> device = LoggedIn("dvr1");
    CPlaybackEvent events(Devices(), Sources());
    ASSERT_TRUE(events.FindEventFiles(device->GetChannelByChanNo(1), DayBegin(), DayEnd()));
    const long t = events.m_mapChannelFiles.at(1).front()->m_tBeginTime;
    ASSERT_TRUE(Play(events, {1, 1}));
    EXPECT_FALSE(events.Pause(true));
    EXPECT_FALSE(events.Frame());
    EXPECT_FALSE(events.Normal());

    ASSERT_TRUE(events.SetPlaybackTime(t));
    EXPECT_TRUE(events.IsPlaying());
    EXPECT_TRUE(events.GetStreamPlayer(1)->IsPlayback());

    const uint64_t refused = PlaybackError::Own(PlaybackError::Refused);
    EXPECT_FALSE(Play(events, {1, 1, 1, 1, 1}));
    EXPECT_FALSE(events.SwitchChannel(2, 1, "beyond the windows"));
    EXPECT_EQ(events.GetLastErrorCode(), refused);
    EXPECT_FALSE(events.SwitchChannel(0, 2, "no events"));
    EXPECT_FALSE(events.StartClips(2));
    EXPECT_FALSE(events.Snapshot(2));
    EXPECT_TRUE(events.IsPlaying());
    EXPECT_TRUE(events.GetStreamPlayer(0)->IsPlayback());
    EXPECT_FALSE(events.FindEventFiles(device->GetChannelByChanNo(3), DayBegin(), DayEnd()));
    EXPECT_EQ(events.GetLastErrorCode(), refused);
    EXPECT_FALSE(events.Clear());

    events.StopPlayback();
    EXPECT_FALSE(events.IsPlaying());
    EXPECT_FALSE(events.GetStreamPlayer(0)->IsPlayback());
    EXPECT_FALSE(events.GetStreamPlayer(1)->IsPlayback());
}
