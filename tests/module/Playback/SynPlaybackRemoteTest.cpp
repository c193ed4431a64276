// Synchronous playback over real (unbound) remote playback controllers: the group's refusals, its
// worker's start and stop, removal, and failures of a window kept in that window's controller.
#include "module/Playback/SynPlaybackRemote.h"
#include "module/Playback/PlaybackError.h"
#include "module/Playback/PlaybackRemote.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Dizid;

// Null and a controller already added are refused with Refused (3, 0, 0); a removed controller can
// be added again; removing null or a stranger does nothing.
TEST(SynPlaybackRemoteTest, AddRefusesNullAndDuplicatesAndDeleteRemoves)
{
    CPlaybackRemote first, second; // outlive the group, which resumes them when it goes
    SynPlaybackRemote sync;
    EXPECT_FALSE(sync.AddPlaybackRemote(nullptr, nullptr));
    EXPECT_EQ(sync.GetLastErrorCode(), PlaybackError::Own(PlaybackError::Refused));

    ASSERT_TRUE(sync.AddPlaybackRemote(&first, nullptr));
    ASSERT_TRUE(sync.AddPlaybackRemote(&second, nullptr));
    EXPECT_FALSE(sync.AddPlaybackRemote(&first, nullptr));
    EXPECT_EQ(sync.GetLastErrorCode(), PlaybackError::Own(PlaybackError::Refused));

    sync.DelPlaybackRemote(nullptr);
    sync.DelPlaybackRemote(&first);
    sync.DelPlaybackRemote(&first);
    EXPECT_TRUE(sync.AddPlaybackRemote(&first, nullptr)) << "removed, so it may join again";
    EXPECT_FALSE(sync.AddPlaybackRemote(&second, nullptr)) << "the other one stayed";
    EXPECT_EQ(sync.GetSyncMinTime(), LONG_MAX) << "no window shows a picture";
}

// A jump needs the worker running; a window that cannot jump keeps its player's reason, and the
// group reports the jump done.  Stopping makes jumps refused again; Clear forgets the windows.
TEST(SynPlaybackRemoteTest, JumpOnlyWhileRunningAndWindowFailuresStayInTheWindow)
{
    CPlaybackRemote first, second; // outlive the group, which resumes them when it goes
    SynPlaybackRemote sync;
    ASSERT_TRUE(sync.AddPlaybackRemote(&first, nullptr));
    EXPECT_FALSE(sync.SetSyncPlaybackTime(1000));
    EXPECT_EQ(first.GetLastErrorCode(), 0u) << "nothing was moved";

    ASSERT_TRUE(sync.StartSyncPlayback());
    EXPECT_TRUE(sync.IsSyncPlaying());
    EXPECT_FALSE(sync.StartSyncPlayback()) << "already running";
    ASSERT_TRUE(sync.AddPlaybackRemote(&second, nullptr)) << "a window that cannot start still joins";
    EXPECT_TRUE(sync.SetSyncPlaybackTime(1000));
    EXPECT_EQ(first.GetLastErrorCode(), PlaybackError::Own(PlaybackError::NoPlayerParameters));
    EXPECT_EQ(second.GetLastErrorCode(), PlaybackError::Own(PlaybackError::NoPlayerParameters));
    EXPECT_TRUE(sync.SyncPause(true)) << "no window is busy";

    sync.StopSyncPlayback();
    EXPECT_FALSE(sync.IsSyncPlaying());
    EXPECT_FALSE(sync.SetSyncPlaybackTime(1000));
    ASSERT_TRUE(sync.StartSyncPlayback()) << "starts again after a stop";
    sync.Clear();
    EXPECT_FALSE(sync.IsSyncPlaying());
    EXPECT_TRUE(sync.AddPlaybackRemote(&first, nullptr)) << "cleared";
}
