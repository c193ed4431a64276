// Synchronous playback: the remote playback windows of the playback page that show the same moment.
// A newly added window joins at the common time and speed, group commands reach every window, and a
// worker compares the times on screen every 500 ms, pausing any window 3 s or more ahead of the
// slowest until that one has caught up (rules: CSynPlaybackGroup).
//
// Ownership: the controllers are borrowed; the page removes one (DelPlaybackRemote or Clear)
// before destroying it.
// Threads: the page's user interface thread calls the operations; the worker runs the 500 ms pass.
// Both hold m_mutex while calling into the players, which take only their own locks.
// StopSyncPlayback ends the worker before taking m_mutex, so it must not be called with it held.
// Errors: the group's own refusals (a null controller, one already added) as Refused (3, 0, 0) in
// this object; a failed player command leaves the player's error in that window's controller and
// makes the group command return false (the other windows are still handled).
#pragma once

#include "module/Playback/Private/SynPlaybackGroup.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/BaseThread.h"
#include "module/Public/WorkerPause.h"
#include "platform/DOD/DOD.h"

#include <atomic>
#include <memory>
#include <vector>

namespace Dizid
{

class CPlaybackRemote;
class CSynRemoteMember;

class SynPlaybackRemote : public CBaseThread, public CBaseErrorCode
{
public:
    SynPlaybackRemote();
    // Stops the worker, resumes and forgets every window.
    ~SynPlaybackRemote() override;
    SynPlaybackRemote(const SynPlaybackRemote&) = delete;
    SynPlaybackRemote& operator=(const SynPlaybackRemote&) = delete;

    // Adds the window's controller; while running it is started (or moved) to the common time and
    // given the first window's speed step.  False (Refused) for null or a controller already added.
    bool AddPlaybackRemote(CPlaybackRemote* remote, void* window);
    // Nothing for null or a controller not added.
    void DelPlaybackRemote(CPlaybackRemote* remote);
    // StopSyncPlayback, then forgets every window.
    void Clear();

    // Starts the worker; false when it runs already or cannot start.
    bool StartSyncPlayback();
    // Ends the worker, then resumes every window's player.
    void StopSyncPlayback();
    bool IsSyncPlaying() const { return m_bRunning.load(); }

    // Every window jumps to t and the command pause ends; false (nothing done) when not running.
    bool SetSyncPlaybackTime(long t);
    bool SyncPause(bool pause);
    bool SyncFast();
    bool SyncSlow();
    bool SyncNormal();
    // Windows showing about the same moment step one frame, the others pause.
    bool SyncFrame();
    // Smallest time on screen; LONG_MAX when no window shows one.
    long GetSyncMinTime() const;
    // Whether the windows stand still by a group command (pause or frame step) rather than held
    // for the slowest; any thread, without waiting for the worker's pass.
    bool IsCommandHeld() const { return m_bCommandHeld.load(); }

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    // The adapter of remote, or null.
    CSynRemoteMember* Find(const CPlaybackRemote* remote) const;

    // Members in the order they were added.
    std::vector<std::unique_ptr<CSynRemoteMember>> m_vecRemotes;
    CSynPlaybackGroup m_group;
    mutable DOD_Mutex m_mutex;
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bCommandHeld{false}; // the group's suspension, as of the last command
    CWorkerPause m_pause;
};

} // namespace Dizid
